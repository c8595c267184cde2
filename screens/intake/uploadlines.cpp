/*
 * Turns one checked sheet row into the values of its labels, one set of L222, L333 and L111_JOBS
 * rows per box. BuildLabels takes each cell by column name, sends it through the cleaning,
 * removal-word and byte-cut helpers, and lists the results in the column order of the INSERT
 * texts. What the cells leave open comes from the payment rule and from the company columns and
 * item prices in the context. BoxCount tells the caller how many label numbers to pass in. Nothing
 * is kept between calls.
 */
#include "screens/intake/uploadlines.h"

#include "core/data/kdm.h"
#include "platform/text/codepage.h"

namespace Upload {

// "?" becomes a blank so that its neighbours stay apart, while quotes and line breaks close up:
// "A?B" gives "A B", but a cell broken over two lines is joined.
QString CleanText(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char('"'));
    s.replace(QLatin1Char('?'), QLatin1Char(' '));
    s.remove(QLatin1Char('\''));
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    s.replace(QChar(0xB52E), QChar(0xB525));   // 딮 -> 딥
    s.replace(QChar(0xC0FE), QChar(0xC0F5));   // 샾 -> 샵
    return s;
}

// Words go in list order, each from the result of the one before: with "ab$cd", "cabd" loses "ab"
// and then the "cd" this leaves. Matching is case-sensitive, and an empty list changes nothing.
QString DeleteWords(const QString &text, const QString &words)
{
    QString s = text;
    for (const QString &w : words.split(QLatin1Char('$'), Qt::SkipEmptyParts))
        s.remove(w);
    return s;
}

QString CutBytes(const QString &text, int bytes) { return CodePage::leftBytes(text, bytes); }

// The size is tested before cutting, so a text that just fits gets no dots. With limit 100 and
// keep 98, a text of 101 bytes becomes at most 98 plus two dots, again 100.
QString CutOption(const QString &text, int limit, int keep)
{
    if (CodePage::byteLength(text) <= limit)
        return text;
    return CodePage::leftBytes(text, keep) + QStringLiteral("..");
}

// The cell is first read as a code, then the code is adapted to the order kind. "신용" reads as "3",
// which stays for kind "1" and turns into "1" for kinds "2" and "3". "착불" and "02" give "2", which
// no kind changes. An empty cell in an existing column gives an empty code.
QString PaymentKind(const QString &cell, bool hasColumn, const QString &kind)
{
    QString pay;
    const QString v = cell.trimmed();
    if (!hasColumn)
        pay = kind == QLatin1String("1") ? QStringLiteral("3") : QString();
    else if (v == QLatin1String("1") || v == QLatin1String("2") || v == QLatin1String("3"))
        pay = v;
    else if (!v.isEmpty())
        pay = v == QStringLiteral("착불") || v == QLatin1String("02") ? QStringLiteral("2") : QStringLiteral("3");
    const bool returnKind = kind == QLatin1String("2") || kind == QLatin1String("3");
    if (pay == QLatin1String("1") && kind == QLatin1String("1"))
        pay = QStringLiteral("3");
    else if (pay == QLatin1String("3") && returnKind)
        pay = QStringLiteral("1");
    return pay;
}

// The junchk cases are tested first, so with "Y" and kind "3", "6" or "7" the seller menu has no
// say and allocated stays true. The seller case clears allocated, which makes BuildLabels leave
// JUUHAK empty.
CompanyColumns CompanyKindColumns(const QString &kind, const QString &junchk, bool sellerMenu)
{
    CompanyColumns c;
    if (junchk == QLatin1String("Y") && kind == QLatin1String("3")) {
        c.pancde = c.devcde = true;
    } else if (junchk == QLatin1String("Y") && kind == QLatin1String("6")) {
        c.makcde = c.devcde = true;
    } else if (junchk == QLatin1String("Y") && kind == QLatin1String("7")) {
        c.makcde = c.devcde = c.pancde = true;
    } else if (sellerMenu) {
        c.pancde = true;
        c.allocated = false;
    } else {
        c.devcde = true;
    }
    return c;
}

namespace {

// BuildLabels lists its l222 values in exactly this order. A column added, dropped or moved here
// needs the same change there and in kL222Columns, or values land in the wrong columns.
const char *const kL222[kL222Columns] = {
    "BACODE", "ADDDAT", "DEVCDE", "DEVSLN", "ADMCHH", "ADMSER", "ORDCDE", "SHPCDE", "ORDQTY", "ORDAMT",
    "ITMLST", "ITMOPT", "ITMOP1", "MEMNME", "OWNZIP", "OWNADD", "OWNAD1", "OWNAD2", "OWNTEL", "MODTEL",
    "ADMEMO", "ADMEM2", "ENTCDE", "WIPGBN", "PIKCHK", "MATCDE", "ORDNME", "ENTTME", "MACHUL", "SANSAN",
    "JUUNME", "STATUS", "BOXQTY", "GUNYOK", "BASONM", "BAEGBN", "SUNAMT", "CHKAMT", "PRDAMT", "GIIAMT",
    "YEADAT", "REGDAT", "REGNME", "CSSNME", "IPPDAT", "BAEDAT", "PANCDE", "MAKCDE", "CUSCDE", "JUUHAK",
    "SOLORD", "JANGNM", "BRDNME", "GOODAT", "JUUTEL", "JUUMOD", "PRDBAK", "GIMEMO", "DUNCDE"};
// Ordered as BuildLabels appends l111: label, options, four plain cells, then ORCDAT, its flag and
// the box text, 1 + 12 + 4 + 3 = 20.
const char *const kL111[kL111Columns] = {"BACODE", "GIOPT1", "GIOPT2", "GIOPT3", "GIOPT4", "GIOPT5", "GIOPT6",
                                         "GIOPT7", "GIOPT8", "GIOPT9", "GIOPT10", "GIOPT11", "GIOPT12", "SAUNPM",
                                         "MAECHE", "PRDCDE", "MAEDAT", "ORCDAT", "ORDCNL", "BOXSTR"};

// Writes one "?" per name, so the statement takes exactly `count` values in array order. Names go
// into the text itself and therefore come from constants, not from cells.
QString insertOf(const char *table, const char *const *columns, int count)
{
    QStringList names, marks;
    for (int i = 0; i < count; ++i) {
        names << QString::fromLatin1(columns[i]);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(QString::fromLatin1(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

QString removeAll(QString s, const QString &chars)
{
    for (const QChar c : chars)
        s.remove(c);
    return s;
}

// A number cell: "," removed, the fallback when empty or unreadable.
double numberOf(const QString &cell, double fallback)
{
    // A readable zero is not replaced: with fallback 1, an empty cell gives 1, "1,200" gives 1200
    // and "0" stays 0.
    const QString v = removeAll(cell.trimmed(), QStringLiteral(","));
    bool ok = false;
    const double d = v.toDouble(&ok);
    return v.isEmpty() || !ok ? fallback : d;
}

// A phone as stored: the first line, date separators out, digits only.
QString phoneOf(const QString &cell, const QString &words)
{
    QString s = cell.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\r'), 0, 0).trimmed();
    s = TfKDM::StripDateChars(s);
    s = TfKDM::FormatTelNo(s, s);
    // The removal words are matched before DigitsOnly runs; afterwards a word with letters or
    // dashes would find nothing to match.
    return DigitsOnly(DeleteWords(s, words));
}

} // namespace

QString L222Insert() { return insertOf("L222", kL222, kL222Columns); }
QString L333Insert() { return QStringLiteral("INSERT INTO L333 (BACODE, ORDCDE, MATCDE, DCJDAT) VALUES (?, ?, ?, ?)"); }
QString L111Insert() { return insertOf("L111_JOBS", kL111, kL111Columns); }

// toInt gives 0 for text it cannot read, so "abc", "2.5" and negative counts also end up as 1.
int BoxCount(const RowValues &row)
{
    const int n = row.value(QStringLiteral("BOXQTY")).trimmed().toInt();
    return n < 1 ? 1 : n;
}

int RowBatch(const RowValues &row, int batch)
{
    return OrderKind(row.value(QStringLiteral("PIKCHK"))) == QLatin1String("1") ? batch : 996;
}

// The labels of a row differ in label number, "-n" suffix, BOXQTY and BOXSTR; the other values
// repeat. An empty label list gives an empty result. With a null ctx.layout no column counts as
// mapped and no removal words apply.
QList<LabelRows> BuildLabels(const LineContext &ctx, const RowValues &row, const QStringList &labels,
                             const QString &match, int admser, int batch)
{
    const UploadLayout *layout = ctx.layout;
    auto v = [&row](const char *c) { return row.value(QString::fromLatin1(c)); };
    auto words = [layout](const char *c) {
        return layout ? layout->removals.value(QString::fromLatin1(c)) : QString();
    };
    // Asks the layout, not the row, so a mapped column with an empty cell still counts as present.
    auto has = [layout](const char *c) { return layout && layout->field(QString::fromLatin1(c)); };
    auto cleaned = [&](const char *c, int bytes) {
        const QString s = CleanText(v(c));
        return bytes > 0 ? CutBytes(s, bytes) : s;
    };

    const QString kind = OrderKind(v("PIKCHK"));
    QString order = CutBytes(removeAll(v("ORDCDE"), QStringLiteral("'\"")), 50);
    // CheckRow accepts a row without an ORDCDE column if JANGNM is there; such a row takes its
    // first label number as order number.
    if (!has("ORDCDE") && has("JANGNM"))
        order = labels.value(0);
    // Quotes go before the removal words, so words are compared with the quote-free name. The
    // result is also the key into ctx.items, whose names must have this same form.
    const QString item = removeAll(DeleteWords(removeAll(v("ITMLST"), QStringLiteral("'\"")), words("ITMLST")),
                                   QStringLiteral("\\"));
    const auto itemText = [&](const char *c) {
        return removeAll(DeleteWords(removeAll(v(c), QStringLiteral("'\"")), words(c)), QStringLiteral("\\"));
    };
    const QString name =
        CutBytes(removeAll(DeleteWords(v("MEMNME"), words("MEMNME")), QStringLiteral("\\\"'")), 30);
    const QString zip = DeleteWords(removeAll(v("OWNZIP"), QStringLiteral("/., -")), words("OWNZIP"));
    const auto address = [&](const char *c, int bytes) {
        return CutBytes(removeAll(DeleteWords(CleanText(v(c)), words(c)), QStringLiteral("\\")), bytes);
    };
    const QString ad1 = address("OWNAD1", 120), ad2 = address("OWNAD2", 70);
    // 120 + 1 + 70 can reach 191 bytes, hence the cut to 190. Trimming drops the joining blank
    // when either part is empty.
    const QString fullAddress = CutBytes((ad1 + QLatin1Char(' ') + ad2).trimmed(), 190);
    const QString tel = phoneOf(v("OWNTEL"), words("OWNTEL"));
    QString mobile = phoneOf(v("MODTEL"), words("MODTEL"));
    // The phone stands in when the layout has no MODTEL column; a mapped cell that is empty is
    // left empty here.
    if (!has("MODTEL") && mobile.isEmpty())
        mobile = tel;
    const QString yeadat = CutBytes(removeAll(CleanText(v("YEADAT")), QStringLiteral("-")), 16);
    const ItemPrices prices = ctx.items.value(item);
    double sunamt = numberOf(v("SUNAMT"), 0), chkamt = numberOf(v("CHKAMT"), 0);
    // Zero counts as not given, whether typed or empty: a cell of "0" with 2500 in the item master
    // is stored as 2500. An item the master lacks has zero prices, so the charge stays 0.
    if (sunamt == 0)
        sunamt = prices.sunamt;
    if (chkamt == 0)
        chkamt = prices.chkamt;
    const QString orcdat = removeAll(v("ORCDAT"), QStringLiteral("\\"));
    const CompanyColumns &cc = ctx.columns;
    const QString company = ctx.company;
    const int boxes = int(labels.size());

    QList<LabelRows> out;
    for (int b = 0; b < boxes; ++b) {
        // The first label keeps the plain codes, the next ones get "-2", "-3" and so on. The
        // suffix is added after the 50-byte cut, so a long order number cannot lose it.
        const QString suffix = b == 0 ? QString() : QStringLiteral("-%1").arg(b + 1);
        const QString label = labels.at(b);
        const QString lineOrder = order + suffix, lineMatch = match + suffix;
        LabelRows rows;
        // The order is that of kL222. BOXQTY holds the box count on the first label and 0 on the
        // rest, so a sum over the rows counts each box once: three boxes give 3, 0, 0. PRDAMT
        // comes from the cell, PRDBAK from the item master.
        rows.l222 = {label,
                     ctx.createDate,
                     cc.devcde ? company : QString(),
                     ctx.layoutNo,
                     batch,
                     admser,
                     lineOrder,
                     QString(),
                     int(numberOf(v("ORDQTY"), 1)),
                     qint64(numberOf(v("ORDAMT"), 0)),
                     item,
                     itemText("ITMOPT"),
                     itemText("ITMOP1"),
                     name,
                     zip,
                     fullAddress,
                     ad1,
                     ad2,
                     tel,
                     mobile,
                     address("ADMEMO", 200),
                     address("ADMEM2", 80),
                     ctx.partner,
                     PaymentKind(v("WIPGBN"), has("WIPGBN"), kind),
                     kind,
                     lineMatch,
                     CutBytes(removeAll(CleanText(v("ORDNME")), QStringLiteral("\\")), 50),
                     ctx.entryTime,
                     cleaned("MACHUL", 40),
                     cleaned("SANSAN", 50),
                     cleaned("JUUNME", 40),
                     cleaned("STATUS", 20),
                     b == 0 ? boxes : 0,
                     cleaned("GUNYOK", 20),
                     cleaned("BASONM", 30),
                     CutBytes(CleanText(v("BAEGBN").trimmed()), 1),
                     qint64(sunamt),
                     chkamt,
                     qint64(numberOf(v("PRDAMT"), 0)),
                     qint64(numberOf(v("GIIAMT"), 0)),
                     yeadat,
                     cleaned("REGDAT", 16),
                     cleaned("REGNME", 40),
                     cleaned("CSSNME", 20),
                     cleaned("IPPDAT", 8),
                     removeAll(CleanText(v("BAEDAT")), QStringLiteral("/.-")),
                     cc.pancde ? company : QString(),
                     cc.makcde ? company : QString(),
                     company,
                     cc.allocated ? ctx.createDate : QString(),
                     removeAll(v("SOLORD"), QStringLiteral("'\"")),
                     cleaned("JANGNM", 30),
                     cleaned("BRDNME", 40),
                     CutBytes(removeAll(CleanText(v("GOODAT")), QStringLiteral("-/")), 16),
                     CutBytes(removeAll(CleanText(v("JUUTEL")), QStringLiteral("-")), 40),
                     CutBytes(removeAll(CleanText(v("JUUMOD")), QStringLiteral("-")), 16),
                     qint64(prices.prdamt),
                     address("GIMEMO", 80),
                     removeAll(CleanText(v("DUNCDE")), QStringLiteral("\\"))};
        rows.l333 = {label, lineOrder, lineMatch, yeadat};
        rows.l111 << label;
        for (int o = 1; o <= 12; ++o) {
            const QByteArray column = "GIOPT" + QByteArray::number(o);
            QString opt = removeAll(v(column.constData()), QStringLiteral("\\"));
            if (o <= 3)
                opt = CleanText(opt);
            rows.l111 << (o <= 2 ? CutOption(opt, 100, 98) : o <= 9 ? CutOption(opt, 60, 58) : CutOption(opt, 40, 40));
        }
        for (const char *c : {"SAUNPM", "MAECHE", "PRDCDE", "MAEDAT"})
            rows.l111 << removeAll(v(c), QStringLiteral("\\"));
        // ORDCNL is derived: "Y" as soon as ORCDAT has text. BOXSTR is total and position, so the
        // second of three boxes reads "3-2".
        rows.l111 << orcdat << (orcdat.isEmpty() ? QStringLiteral("N") : QStringLiteral("Y"))
                  << QStringLiteral("%1-%2").arg(boxes).arg(b + 1);
        out.append(rows);
    }
    return out;
}

} // namespace Upload
