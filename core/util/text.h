#pragma once
// Text routines shared by the screens and the framework: cleaning, padding,
// splitting and the character classes of codes and passwords. Lengths of
// LPadZero and RPadHigh are bytes of the legacy code page (CP949).
#include <QString>
#include <QStringList>

QString DelString(const QString &text, const QString &part);
QString DelSpace(const QString &text);
// `newText` must not contain `oldText` (the search restarts at the beginning).
QString ReplaceString(const QString &text, const QString &oldText, const QString &newText);
QString StripBracketPart(const QString &text);
QString LPadZero(const QString &text, int length);
// Appends the character 0xFF, the upper bound of a text range.
QString RPadHigh(const QString &text, int length);
QStringList SplitString(const QString &text, QChar separator);
QString DeleteWords(const QString &text, const QString &wordList);
QString GetToken(const QString &text, int index);
int TokenCount(const QString &text);

bool IsHangulChar(QChar c);
bool IsAlphaChar(QChar c);
bool IsSpecialChar(QChar c);
bool IsNumber(const QString &text);
QString KeepValidChars(const QString &text);

// Trim as the legacy platform did: drops every character up to the blank
// (control characters included) at both ends.
QString TrimLegacy(const QString &text);

// Free texts saved by the item screens: grave accent and apostrophe become
// "′", comma "，" and double quotation mark "″" (their look-alikes of the
// legacy code page), so that the texts never carry those four characters.
QString ReplaceLookAlikes(const QString &text);

// The LIKE pattern of "contains `text`" for a bound parameter: "%", the text
// with "\", "%" and "_" escaped by a backslash (MySQL's default escape), "%".
QString LikeContains(const QString &text);
// The same for "begins with `text`": the escaped text, "%".
QString LikeBegins(const QString &text);
