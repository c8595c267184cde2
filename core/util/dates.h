#pragma once
// Date arithmetic on the system's date texts "YYYYMMDD". AddDays, DaysBetween
// and DaysInMonth throw EConvertError on a text that is not a date or month;
// callers test with IsValidDate first.
#include <QDate>
#include <QString>

bool IsValidDate(const QString &text);
QString AddDays(const QString &date, int days);
double DaysBetween(const QString &date1, const QString &date2);
bool IsInDayRange(const QString &date1, const QString &date2, int days);
QString DaysInMonth(const QString &yearMonth);
bool IsLeapYear(int year);

// "YYYYMMDD" to a date; throws EConvertError.
QDate ParseDate8(const QString &date);
// Whole number of the text; throws EConvertError ("is not a valid integer value").
qint64 StrToInt64Legacy(const QString &text);
