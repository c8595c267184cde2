#pragma once
// The lookup statement and what the lookup window and the code checks make
// of it. The form every screen writes:
//   Select SABUNN[거래처코드], CMPNME[거래처명] from I101 WHERE GUUBUN = :GUUBUN
// one SELECT, the code column first and the name column second, a heading in
// square brackets right behind a column (it becomes a comment before the
// statement reaches the server), an optional WHERE as the last clause but for
// GROUP BY or ORDER BY, and every outside value bound through a ":NAME"
// placeholder. The text is turned to upper case except inside string
// literals and quoted names, which keep their letters. WHERE, GROUP and
// ORDER are found as whole words, in any letter case, outside literals and
// comments. Conditions added to a statement's own WHERE are joined with AND
// to the statement's conditions in parentheses.
#include "core/framework/lookupsql.h"

#include <QString>
#include <QStringList>

namespace Net {
class TQueryMan;
class TRequest;
} // namespace Net

// Every occurrence of `ch` replaced by `with`; a text of two characters or
// fewer comes back unchanged.
QString ReplaceChar(const QString &text, QChar ch, QChar with);

namespace Lookup {

// Placeholders the window's search and the code checks add.
inline constexpr const char *kFindParam = "LOOKUP_FIND";
inline constexpr const char *kCodeParam = "LOOKUP_CODE";

// Upper case outside string literals and quoted names.
QString UpperOutsideLiterals(const QString &sql);
// The captions in their order (one entry per "]"), each "[" turned into "/*"
// and each "]" into "*/" outside string literals.
QStringList ExtractCaptions(QString &sql);
// Where `word` starts as a whole word at or after `from`, outside literals
// and comments, in any letter case; -1 when it does not occur.
int FindKeyword(const QString &sql, const QString &word, int from = 0);
// The code column: the name right behind "select" (blanks before it allowed),
// up to a blank, a "[" or a comma ("CDEKEY [코드]" and "Select  CDEKEY[코드]"
// both give CDEKEY).
QString CodeColumn(const QString &sql);

// What the window loads: upper case, captions taken out into `captions` and
// turned into comments, and " ORDER BY 1 " appended when the statement has
// neither GROUP nor ORDER.
TLookupSql OpenStatement(const TLookupSql &sql, QStringList *captions);
// The window's search on its base statement: by code the code field begins
// with `text`, by name the name field contains it.
TLookupSql SearchStatement(const TLookupSql &base, const QString &codeField, const QString &nameField, bool byCode,
                           const QString &text);
// The code check: upper case, "*" removed, cut before ORDER BY, the condition
// "code column = the code" added, captions turned into comments.
TLookupSql CodeStatement(const TLookupSql &sql, const QString &code);

// Puts the statement on the dataset with its values bound (not opened).
void Apply(Net::TQueryMan &query, const TLookupSql &sql);
// Runs the code check of `code` on the connection (connecting it first when
// needed): true when a row was found, with the name (second field) of the
// first. A statement that cannot be opened throws Net::NetError.
bool FindCode(Net::TRequest *connection, const TLookupSql &sql, const QString &code, QString *name);

} // namespace Lookup
