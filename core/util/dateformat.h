#pragma once
// Date and time texts in the legacy platform's patterns, which the screens
// pass around ("YYYYMMDD", "HH:MM", "YYYYMMDD HHNN", "yyyy-mm-dd"): letters
// in any case; y year (yy two digits, yyyy four), m month (mm padded, mmm and
// mmmm names) or minutes right after an h, d day (ddddd the short date
// format), h hour, n minute, s second, z millisecond; "/" is the date
// separator and ":" the time separator; text in quotes is literal.
#include <QDate>
#include <QDateTime>
#include <QString>

struct TFormatSettings {
    QChar DateSeparator = QLatin1Char('-');
    QString ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    QChar TimeSeparator = QLatin1Char(':');
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
};

// Process-wide formats; the data module sets the date ones when it is created.
extern TFormatSettings FormatSettings;

QString FormatDateTime(const QString &pattern, const QDateTime &value);
// The date in the short date format.
QString DateToStr(const QDate &date);
