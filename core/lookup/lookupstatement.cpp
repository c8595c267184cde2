/*
 * Builds the variants of a lookup statement and runs the check of a single code. OpenStatement
 * prepares the full list and its captions, SearchStatement adds a LIKE condition to a base
 * statement, and CodeStatement narrows the statement to one code, which FindCode binds through
 * Apply and opens. Captions stand in brackets behind the columns and become SQL comments, so the
 * server ignores them. The scanning helpers step over quoted text through skipAt, so a bracket or
 * keyword inside a literal has no effect.
 */
#include "core/lookup/lookupstatement.h"

#include "platform/net/queryman.h"
#include "platform/net/request.h"

namespace {

// Bracket and case handling skips literals only. The keyword search skips comments too, since a
// caption turned into a comment may hold a word such as ORDER.
enum class Skip { Literals, LiteralsAndComments };

// When a string literal or quoted name (or, with comments, a comment) starts
// at s[i], the index just behind it (the text's end when it is not closed);
// otherwise i.
int skipAt(const QString &s, int i, Skip what)
{
    const int n = int(s.size());
    const QChar c = s[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
        int j = i + 1;
        while (j < n) {
            // A backslash hides the next character except in backtick names, so 'a\'b' is one
            // literal. As the last character it moves j past n, which ends the loop with n as the
            // answer.
            if (s[j] == QLatin1Char('\\') && c != QLatin1Char('`')) {
                j += 2;
                continue;
            }
            if (s[j] == c) {
                if (j + 1 < n && s[j + 1] == c) {   // a doubled quote stays inside
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (what == Skip::Literals)
        return i;
    if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
        const int end = int(s.indexOf(QLatin1String("*/"), i + 2));
        return end < 0 ? n : end + 2;
    }
    // Two dashes open a comment only with white space behind them, as in MySQL, so 5--3 stays an
    // expression.
    const bool dashes = c == QLatin1Char('-') && i + 2 < n && s[i + 1] == QLatin1Char('-') && s[i + 2].isSpace();
    if (c == QLatin1Char('#') || dashes) {
        const int end = int(s.indexOf(QLatin1Char('\n'), i));
        return end < 0 ? n : end + 1;
    }
    return i;
}

// Underscore and dollar belong to the word, which keeps ORDER_NO from being found as ORDER.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// The text with every character outside literals passed through `map`.
template <class Map> QString mapOutside(const QString &s, Map map)
{
    QString out;
    out.reserve(s.size() + 8);
    for (int i = 0; i < s.size();) {
        const int end = skipAt(s, i, Skip::Literals);
        // A literal is copied whole and unmapped; one that is not closed reaches to the text's
        // end.
        if (end != i) {
            out += QStringView(s).mid(i, end - i);
            i = end;
            continue;
        }
        map(out, s[i]);
        ++i;
    }
    return out;
}

// Replaces every `ch` outside literals by `with`.
QString replaceOutside(const QString &s, QChar ch, const QString &with)
{
    return mapOutside(s, [&](QString &out, QChar c) {
        if (c == ch)
            out += with;
        else
            out += c;
    });
}

QString bracketsToComments(const QString &s)
{
    return replaceOutside(replaceOutside(s, QLatin1Char('['), QStringLiteral("/*")), QLatin1Char(']'),
                          QStringLiteral("*/"));
}

// The end of the statement's WHERE clause that starts at `whereAt`: the
// first GROUP or ORDER behind it, else the text's end.
int whereClauseEnd(const QString &s, int whereAt)
{
    int end = int(s.size());
    for (const char *word : {"GROUP", "ORDER"}) {
        // Five is the length of WHERE, so the search begins right behind it.
        const int at = Lookup::FindKeyword(s, QLatin1String(word), whereAt + 5);
        if (at >= 0 && at < end)
            end = at;
    }
    return end;
}

// Adds `condition` to the statement. With a WHERE of its own the statement's
// conditions go into parentheses and the condition joins them with AND, in
// front of them (`inFront`, the window's search) or behind them (the code
// checks); without one it becomes a WHERE in front of GROUP or ORDER, or at
// the end.
QString addCondition(const QString &s, const QString &condition, bool inFront)
{
    const int whereAt = Lookup::FindKeyword(s, QStringLiteral("WHERE"));
    if (whereAt < 0) {
        // The -5 cancels the offset added in whereClauseEnd, so the search starts at 0 and covers
        // the whole statement.
        const int end = whereClauseEnd(s, -5);
        return s.left(end) + QStringLiteral(" WHERE ") + condition + QLatin1Char(' ') + s.mid(end);
    }
    const int from = whereAt + 5;
    const int end = whereClauseEnd(s, whereAt);
    // The parentheses keep an OR together: A=1 OR B=2 joined with C becomes (A=1 OR B=2) AND C.
    // Without them AND would bind to B=2 alone.
    const QString own = QStringLiteral(" (") + s.mid(from, end - from).trimmed() + QLatin1Char(')');
    const QString joined = inFront ? QLatin1Char(' ') + condition + QStringLiteral(" AND") + own
                                   : own + QStringLiteral(" AND ") + condition;
    return s.left(from) + joined + QLatin1Char(' ') + s.mid(end);
}

} // namespace

QString ReplaceChar(const QString &text, QChar ch, QChar with)
{
    // Texts of up to two characters come back unchanged, even when they contain ch.
    if (text.size() <= 2)
        return text;
    QString out = text;
    out.replace(ch, with);
    return out;
}

namespace Lookup {

// Literals keep their case because they are data. Parameter names are raised with the rest, which
// is why Apply compares them without regard to case.
QString UpperOutsideLiterals(const QString &sql)
{
    return mapOutside(sql, [](QString &out, QChar c) { out += c.toUpper(); });
}

QStringList ExtractCaptions(QString &sql)
{
    QStringList captions;
    QString collected;
    bool collecting = false;
    for (int i = 0; i < sql.size();) {
        const int end = skipAt(sql, i, Skip::Literals);
        if (end != i) {
            if (collecting)
                collected += QStringView(sql).mid(i, end - i);
            i = end;
            continue;
        }
        const QChar c = sql[i++];
        if (c == QLatin1Char('[')) {
            collecting = true;
        } else if (c == QLatin1Char(']')) {
            collecting = false;
            // An empty pair of brackets still adds an entry, so the captions behind it keep their
            // positions.
            captions << collected;
            collected.clear();
        } else if (collecting) {
            collected += c;
        }
    }
    // Done after the loop, which needs the brackets to find the captions.
    sql = bracketsToComments(sql);
    return captions;
}

int FindKeyword(const QString &sql, const QString &word, int from)
{
    const int n = int(sql.size());
    const int w = int(word.size());
    for (int i = std::max(0, from); i < n;) {
        const int end = skipAt(sql, i, Skip::LiteralsAndComments);
        if (end != i) {
            i = end;
            continue;
        }
        if (isWordChar(sql[i])) {
            int j = i;
            while (j < n && isWordChar(sql[j]))
                ++j;
            // Only a whole word matches: ORDERS has six characters and is passed over when looking
            // for ORDER.
            if (j - i == w && QStringView(sql).mid(i, w).compare(word, Qt::CaseInsensitive) == 0)
                return i;
            i = j;
            continue;
        }
        ++i;
    }
    return -1;
}

// Takes the first select item up to a space, bracket or comma: SELECT A.CODE[No], A.NAME gives
// A.CODE. Empty when the text does not start with select.
QString CodeColumn(const QString &sql)
{
    const QString s = sql.trimmed();
    if (!s.startsWith(QLatin1String("select"), Qt::CaseInsensitive))
        return {};
    int i = 6;
    while (i < s.size() && s[i].isSpace())
        ++i;
    int j = i;
    while (j < s.size() && !s[j].isSpace() && s[j] != QLatin1Char('[') && s[j] != QLatin1Char(','))
        ++j;
    return s.mid(i, j - i);
}

TLookupSql OpenStatement(const TLookupSql &sql, QStringList *captions)
{
    TLookupSql out = sql;
    out.Text = UpperOutsideLiterals(sql.Text);
    const QStringList found = ExtractCaptions(out.Text);
    if (captions)
        *captions = found;
    // Tested after the captions became comments, so a caption containing ORDER does not suppress
    // the default sort by the first column.
    if (FindKeyword(out.Text, QStringLiteral("GROUP")) < 0 && FindKeyword(out.Text, QStringLiteral("ORDER")) < 0)
        out.Text += QStringLiteral(" ORDER BY 1 ");
    return out;
}

TLookupSql SearchStatement(const TLookupSql &base, const QString &codeField, const QString &nameField, bool byCode,
                           const QString &text)
{
    // Works on a copy, so repeated searches from the same base do not pile up conditions.
    TLookupSql out = base;
    const QString param = QLatin1Char(':') + QLatin1String(kFindParam);
    out.Text = addCondition(base.Text, (byCode ? codeField : nameField) + QStringLiteral(" LIKE ") + param, true);
    // A code is matched from its start and a name anywhere: 12 becomes 12% for a code and %12% for
    // a name.
    out.Params.insert(QLatin1String(kFindParam),
                      byCode ? text + QLatin1Char('%') : QLatin1Char('%') + text + QLatin1Char('%'));
    return out;
}

TLookupSql CodeStatement(const TLookupSql &sql, const QString &code)
{
    TLookupSql out = sql;
    // Asterisks must go before bracketsToComments runs, or the closing marks of the new comments
    // would lose theirs.
    QString s = replaceOutside(UpperOutsideLiterals(sql.Text), QLatin1Char('*'), QString());
    const int orderAt = FindKeyword(s, QStringLiteral("ORDER"));
    // Cuts ORDER and all behind it; a GROUP in front of it stays, and addCondition puts the
    // condition ahead of that.
    if (orderAt >= 0)
        s.truncate(orderAt);
    // Read while the brackets are still there, because CodeColumn stops at a bracket but not at a
    // comment mark.
    const QString column = CodeColumn(s);
    s = addCondition(s, column + QStringLiteral(" = :") + QLatin1String(kCodeParam), false);
    out.Text = bracketsToComments(s);
    out.Params.insert(QLatin1String(kCodeParam), code);
    return out;
}

void Apply(Net::TQueryMan &query, const TLookupSql &sql)
{
    query.setSQL(sql.Text);
    // Walks the names the query knows, so entries it does not use are ignored and names without an
    // entry are left unset.
    for (const QString &name : query.ParamNames()) {
        for (auto it = sql.Params.cbegin(); it != sql.Params.cend(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
                query.setParam(name, it.value());
                break;
            }
        }
    }
}

// Answers whether a row exists; on false, name keeps its old value. Failures to connect or open
// are not caught here.
bool FindCode(Net::TRequest *connection, const TLookupSql &sql, const QString &code, QString *name)
{
    // Connects on demand; a null connection is passed on to the query as it is.
    if (connection && !connection->Connected())
        connection->Connect();
    Net::TQueryMan query(connection);
    Apply(query, CodeStatement(sql, code));
    query.Open();
    if (query.RecordCount() == 0)
        return false;
    if (name)
        *name = query.FieldCount() > 1 ? query.Fields(1).AsString() : QString();
    return true;
}

} // namespace Lookup
