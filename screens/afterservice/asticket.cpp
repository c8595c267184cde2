/*
 * Works out rights, keys and money for repair tickets. Number and ParseNumber turn a date and
 * serial into the shown number and back, while Compute rounds the screen's values into an Amounts
 * whose total, VAT and supply value always fit together. Apart from the base customer code and the
 * rights level, which read settings, the session and the database, the functions depend only on
 * their arguments and can be called in any order.
 */
#include "screens/afterservice/asticket.h"

#include "core/data/kdm.h"
#include "core/data/session.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace AsTicket {

QString BaseCustomerCode() { return Settings::read(kBaseCustomerCode); }

int RightsLevel()
{
    // Only a user of the A/S customer itself has level 0 or 1; an empty
    // customer code (staff, a company without an agency row) is not it.
    const bool ownCustomer = !Session.AsCustomerCode.isEmpty() && Session.CompanyCode == Session.AsCustomerCode;
    const bool headAdmin = fKDM->GetSqlStr(QStringLiteral("SELECT SANGWI FROM TALVRDB.L001 WHERE USERID = ?"),
                                           {Session.UserId})
                           == QLatin1String("Y");
    // Level 2 is never returned, so comparisons have to allow for the gap between 1 and 3.
    return ownCustomer ? (headAdmin ? 0 : 1) : (headAdmin ? 3 : 4);
}

QString Number(const QString &date, int serial)
{
    return date + QLatin1Char('-') + QString::number(serial).rightJustified(3, QLatin1Char('0'));
}

bool ParseNumber(const QString &number, QString *date, int *serial)
{
    const qsizetype dash = number.indexOf(QLatin1Char('-'));
    // Also catches a missing dash, where indexOf gives -1.
    if (dash != 8)
        return false;
    const QString day = number.left(8), rest = number.mid(9);
    bool ok = false;
    const int n = rest.toInt(&ok);
    // toInt() alone would accept a sign, as in "+7", so the characters are checked as well.
    if (!ok || n <= 0 || rest.isEmpty() || !std::all_of(day.begin(), day.end(), [](QChar c) { return c.isDigit(); })
        || !std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    // The outputs are written only on success, and either pointer may be null.
    if (date)
        *date = day;
    if (serial)
        *serial = n;
    return true;
}

namespace {

qint64 whole(double v) { return qint64(std::nearbyint(v)); }

} // namespace

Amounts Compute(const QString &feeKind, double labour, const QList<LineAmount> &lines, double callOut, double other,
                double accessories, double discount)
{
    Amounts a;
    a.callOut = whole(callOut);
    a.other = whole(other);
    a.accessories = whole(accessories);
    a.discount = whole(discount);
    if (feeKind == QLatin1String("1")) {
        a.labour = whole(labour);
        // Lines are summed first and rounded once: two lines of 0.5 give 1, whereas rounding each
        // would give 0.
        double parts = 0, exchange = 0;
        for (const LineAmount &l : lines) {
            parts += l.consumerPrice;
            exchange += l.exchangeDiff;
        }
        a.parts = whole(parts);
        a.exchange = whole(exchange);
    }
    // Labour 10000, parts 5000 and discount 1000 give a total of 14000, VAT 1272 and supply 12728.
    // Taking the supply as the remainder keeps the two adding up to the total.
    a.total = a.labour + a.callOut + a.parts + a.exchange + a.other + a.accessories - a.discount;
    a.vat = a.total / 11; // whole-number division: truncated
    a.supply = a.total - a.vat;
    return a;
}

qint64 ShownVat(double total) { return whole(total / 11.0); }

QString PeriodOfUse(const QString &from, const QString &to)
{
    const QDate a = QDate::fromString(from, QStringLiteral("yyyyMMdd"));
    const QDate b = QDate::fromString(to, QStringLiteral("yyyyMMdd"));
    if (from.size() != 8 || to.size() != 8 || !a.isValid() || !b.isValid())
        return {};
    int years = b.year() - a.year(), months = b.month() - a.month(), days = b.day() - a.day();
    if (days < 0) {
        // Borrow the length of the month before the later date's month.
        days += b.addMonths(-1).daysInMonth();
        --months;
    }
    // Runs after the day borrow, which may lower the months. From 20241110 to 20250310, 1 year and
    // -8 months become 4 months: "04개월 00일".
    if (months < 0) {
        months += 12;
        --years;
    }
    auto two = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
    QString text = QStringLiteral("사용기간 : ");
    if (years > 0)
        text += two(years) + QStringLiteral("년 ");
    if (months > 0)
        text += two(months) + QStringLiteral("개월 ");
    return text + two(days) + QStringLiteral("일");
}

QString WithoutQuotes(QString text)
{
    text.remove(QLatin1Char('\''));
    text.remove(QLatin1Char('"'));
    return text;
}

} // namespace AsTicket
