/*
 * Builds SQL for one row from a list of edits, keeping values apart from the text as numbered
 * parameters. BuildAreaStatement picks a builder by kind; each builder walks the fields in order,
 * filters them by SaveKind and KeyKind, and calls Bind for each value, so marker numbers follow
 * the order of the Bind calls. The finished statement goes to a query through ApplyTo or becomes
 * readable text through Rendered. UPDATE, DELETE and the key test need at least one key field that
 * passes their filter, because their WHERE clause consists of key conditions alone.
 */
#include "core/framework/areastatements.h"

#include "core/data/sqlquote.h"
#include "core/framework/attr.h"
#include "core/framework/qdboundedit.h"
#include "platform/net/queryman.h"

#include <QRegularExpression>
#include <QWidget>
#include <cmath>

QString TqdStatement::Bind(const QVariant &value)
{
    // Append before taking the size: the first value lands at index 0 and gets ":P1".
    Values.append(value);
    return QStringLiteral(":P%1").arg(Values.size());
}

QString SqlNumberText(double value)
{
    // Infinity and NaN have no numeric literal in SQL, so they become 0.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    // Exponent notation is rewritten as plain decimals with the same 15 significant digits. For
    // 0.00001 the exponent is -5, so 19 decimals are printed and trimmed to "0.00001"; for 1e15
    // the precision is 0 and the text is "1000000000000000". Zero never gets here, so the
    // logarithm is defined.
    if (text.contains(QLatin1Char('e'))) {
        const int exponent = int(std::floor(std::log10(std::fabs(value))));
        text = QString::number(value, 'f', std::max(0, 14 - exponent));
        // Zeros are trimmed only after a point; otherwise 1e15 would shrink to 1.
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

namespace {

// The variant's type decides the quoting, so a builder that binds a number as a string gets it
// quoted here.
QString literal(const QVariant &v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return SqlNumberText(v.toDouble());
    return SqlQuote(v.toString());
}

} // namespace

// Replaces the markers in one pass over Sql. Inserted values are not scanned again, so a text
// value that contains ":P1" stays as it is.
QString TqdStatement::Rendered() const
{
    QString out;
    out.reserve(Sql.size() + Values.size() * 8);
    for (qsizetype i = 0; i < Sql.size(); ++i) {
        if (Sql[i] == QLatin1Char(':') && i + 1 < Sql.size() && Sql[i + 1] == QLatin1Char('P')) {
            qsizetype j = i + 2;
            // Reads all the digits, so ":P12" is not mistaken for ":P1" followed by a 2.
            while (j < Sql.size() && Sql[j].isDigit())
                ++j;
            const int n = Sql.mid(i + 2, j - i - 2).toInt();
            // A marker without digits or with a number outside the list is copied through
            // unchanged.
            if (j > i + 2 && n >= 1 && n <= Values.size()) {
                out += literal(Values[n - 1]);
                i = j - 1;
                continue;
            }
        }
        out += Sql[i];
    }
    return out;
}

void TqdStatement::ApplyTo(Net::TQueryMan &query) const
{
    query.setSQL(Sql);
    // Parameter names leave out the colon: Values[0] is set as "P1".
    for (int i = 0; i < Values.size(); ++i)
        query.setParam(QStringLiteral("P%1").arg(i + 1), Values[i]);
}

namespace {

bool isNumberEdit(const TqdBoundEdit *e) { return e->EditKind() == TqdEditKind::Number; }

// The value of an edit in INSERT, UPDATE and SELECT: the number of a number
// edit, else the text (a date edit's eight digits, or its displayed text in
// the variants that write it so).
QVariant valueOf(TqdBoundEdit *e, bool datesDisplayed, bool previous)
{
    // The widget's own text property takes precedence over PlainText when the edit has a widget.
    // Previous values keep their stored form even in the display style.
    if (e->EditKind() == TqdEditKind::Date && datesDisplayed && !previous) {
        QString shown = e->PlainText();
        if (auto *w = e->EditWidget())
            shown = w->property("text").toString();
        return shown;
    }
    return previous ? e->PreviousValue() : e->CurrentValue();
}

// "=" and the bound value: a number plain, a text as a literal.
QString assign(TqdStatement &st, TqdBoundEdit *e, const QVariant &v)
{
    if (isNumberEdit(e))
        return QStringLiteral("=") + st.Bind(v.toDouble());
    return QStringLiteral("=") + st.Bind(v.toString());
}

// Key kinds 0 and 1 both identify the row; higher kinds don't.
bool isKey(const TqdBoundEdit *e) { return e->Binding().KeyKind <= 1; }

// Columns and values grow in the same loop so that they stay paired. A text field CDE and a number
// field QTY give "INSERT INTO T (CDE,QTY) VALUES(:P1,:P2)".
TqdStatement buildInsert(const QString &table, const QList<TqdStatementField> &fields, const TqdStatementStyle &s)
{
    TqdStatement st;
    QString cols, vals;
    bool first = true;
    for (const auto &f : fields) {
        if (f.Edit->Binding().SaveKind != 0)
            continue;
        cols += (first ? QString() : QStringLiteral(",")) + f.Edit->Binding().FieldName;
        const QVariant v = valueOf(f.Edit, s.DatesAsDisplayed, false);
        if (isNumberEdit(f.Edit))
            vals += (first ? QStringLiteral(" ") : QStringLiteral(",")) + st.Bind(v.toDouble());
        else
            vals += (first ? QString() : QStringLiteral(",")) + st.Bind(v.toString());
        first = false;
    }
    st.Sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + cols + QStringLiteral(") VALUES(")
             + vals + QStringLiteral(")");
    return st;
}

// Key fields appear in both SET and WHERE and are bound twice, each time with the current value.
// With CDE as key: "UPDATE T SET CDE=:P1,QTY=:P2 WHERE CDE=:P3".
TqdStatement buildUpdate(const QString &table, const QList<TqdStatementField> &fields, const TqdStatementStyle &s)
{
    TqdStatement st;
    QStringList sets, conds;
    for (const auto &f : fields) {
        if (f.Edit->Binding().SaveKind != 0)
            continue;
        sets << f.Edit->Binding().FieldName + assign(st, f.Edit, valueOf(f.Edit, s.DatesAsDisplayed, false));
    }
    for (const auto &f : fields) {
        if (f.Edit->Binding().SaveKind != 0 || !isKey(f.Edit))
            continue;
        conds << f.Edit->Binding().FieldName + assign(st, f.Edit, valueOf(f.Edit, s.DatesAsDisplayed, false));
    }
    st.Sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QLatin1Char(','))
             + QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" and "));
    return st;
}

TqdStatement buildDelete(const QString &table, const QList<TqdStatementField> &fields, const TqdStatementStyle &s)
{
    TqdStatement st;
    QStringList conds;
    for (const auto &f : fields) {
        if (f.Edit->Binding().SaveKind != 0 || !isKey(f.Edit))
            continue;
        // The previous value finds the stored row even after the user has typed another key into
        // the edit; DeleteByCurrent switches to what the edit holds now.
        const QVariant v = s.DeleteByCurrent ? valueOf(f.Edit, s.DatesAsDisplayed, false) : f.Edit->PreviousValue();
        conds << f.Edit->Binding().FieldName + assign(st, f.Edit, v);
    }
    st.Sql = QStringLiteral("DELETE FROM ") + table + QStringLiteral("  WHERE ") + conds.join(QStringLiteral(" and "));
    return st;
}

// Reads the row by its key and joins the code tables of lookup edits. Columns carry their table's
// name because joined tables can share field names.
TqdStatement buildSelect(const QString &table, const QList<TqdStatementField> &fields, const TqdStatementStyle &s)
{
    TqdStatement st;
    QStringList cols, from{table}, conds;
    for (const auto &f : fields) {
        const auto &b = f.Edit->Binding();
        const bool lookup = f.Edit->EditKind() == TqdEditKind::Lookup;
        // Read-only fields (SaveKind 1) are selected too, unlike in INSERT and UPDATE. Key kind 3
        // drops a field unless it is a lookup.
        if (b.SaveKind > 1 || (b.KeyKind == 3 && !lookup))
            continue;
        cols << table + QLatin1Char('.') + b.FieldName;
        if (isKey(f.Edit)) {
            QVariant v = valueOf(f.Edit, s.DatesAsDisplayed, false);
            // Binding the number as text makes Rendered quote it, where the other builders leave
            // numbers plain.
            if (isNumberEdit(f.Edit))
                v = SqlNumberText(v.toDouble());   // quoted here too
            conds << table + QLatin1Char('.') + b.FieldName + QLatin1Char('=') + st.Bind(v.toString());
        }
        const TqdLookupJoin &j = f.Join;
        if (!lookup || j.TableCode.isEmpty() || j.CodeField.isEmpty())
            continue;
        if (j.TableCode == QLatin1String("J104")) {
            if (!j.NameField.isEmpty())
                cols << QStringLiteral("J104.CDENME AS ") + j.NameField;
            if (!from.contains(QStringLiteral("J104")))
                from << QStringLiteral("J104");
            // Two conditions pin the common-code row: its code group equals the bound CodeKind,
            // and its CDEKEY equals the field of the main table.
            conds << QStringLiteral("J104.") + j.CodeField + QLatin1Char('=') + st.Bind(j.CodeKind);
            conds << table + QLatin1Char('.') + b.FieldName + QStringLiteral("=J104.CDEKEY ");
        } else {
            cols << j.TableCode + QLatin1Char('.') + j.CodeField;
            if (!from.contains(j.TableCode))
                from << j.TableCode;
            // Other code tables are joined on a column with the same name as the edit's field;
            // CodeField only supplies the extra column to read.
            conds << table + QLatin1Char('.') + b.FieldName + QLatin1Char('=') + j.TableCode + QLatin1Char('.')
                         + b.FieldName;
        }
    }
    st.Sql = QStringLiteral("SELECT ") + cols.join(QLatin1Char(',')) + QStringLiteral(" From ")
             + from.join(QLatin1Char(',')) + QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" and "));
    return st;
}

// A plain number as the key test writes a number-typed text edit.
bool isPlainNumber(const QString &text)
{
    // Accepts "-12.50" but not "", ".5", "+5" or "1e5", which stay texts.
    static const QRegularExpression re(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return re.match(text).hasMatch();
}

// Looks for a row with the keys now in the edits. Unlike the other builders it ignores SaveKind,
// so read-only keys take part as well.
TqdStatement buildKeyTest(const QString &table, const QList<TqdStatementField> &fields, const TqdStatementStyle &s)
{
    TqdStatement st;
    QString sql = QStringLiteral("Select * From ") + table + QStringLiteral(" Where");
    bool first = true;
    for (const auto &f : fields) {
        if (!isKey(f.Edit))
            continue;
        sql += (first ? QString() : QStringLiteral(" and")) + QLatin1Char(' ') + f.Edit->Binding().FieldName;
        first = false;
        if (isNumberEdit(f.Edit)) {
            sql += QStringLiteral(" =") + st.Bind(f.Edit->CurrentValue().toDouble());
            continue;
        }
        QString text = f.Edit->PlainText();
        if (f.Edit->EditKind() == TqdEditKind::Date && s.KeyTestDatesAsDisplayed)
            text = valueOf(f.Edit, true, false).toString().trimmed();
        // A text edit typed as number is compared as a number when its content allows: "12.50"
        // binds 12.5, while "12A" binds as text.
        if (f.Edit->EditKind() == TqdEditKind::Text && f.Edit->Binding().DataType == dttNumber && isPlainNumber(text))
            sql += QStringLiteral(" =") + st.Bind(text.toDouble());
        else
            sql += QStringLiteral(" =") + st.Bind(text);
    }
    st.Sql = sql;
    return st;
}

} // namespace

TqdStatement BuildAreaStatement(int kind, const QString &table, const QList<TqdStatementField> &fields,
                                const TqdStatementStyle &style)
{
    switch (kind) {
    case skInsert: return buildInsert(table, fields, style);
    case skUpdate: return buildUpdate(table, fields, style);
    case skDelete: return buildDelete(table, fields, style);
    case skSelect: return buildSelect(table, fields, style);
    case skKeyTest: return buildKeyTest(table, fields, style);
    // An unknown kind gives an empty statement, which IsEmpty() reports.
    default: return {};
    }
}
