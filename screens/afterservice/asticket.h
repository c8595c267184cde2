#pragma once
// What every after-service screen shares about tickets: the one A/S customer
// code of the installation (setting AsBaseCustomerCode), the ticket number
// and its key, the amounts of a ticket and its repair lines, and the period
// of use of a product.
#include "platform/settings/store.h"

#include <QList>
#include <QString>

namespace AsTicket {

// The customer under which the parts stock, the ticket photos and the stock
// screens' lookups are kept.
inline const Settings::Entry<QString> kBaseCustomerCode{Settings::Key::TalvorinInfo, "AsBaseCustomerCode",
                                                        QStringLiteral("6000278")};
QString BaseCustomerCode();

// The signed-in user's rights level on the ticket screens, fixed when a
// screen is shown: 0/1 users of the A/S customer itself (head administrator
// or not), 3/4 agency users. Below level 0 a user changes only the tickets
// his company holds (YIGCDE).
int RightsLevel();

// "YYYYMMDD-007": the reception date, "-" and the serial padded to three digits.
QString Number(const QString &date, int serial);
// The key of a ticket number: the 8 digits before the "-" and the whole
// number after it (so "20250310-1000" is serial 1000). False for anything else.
bool ParseNumber(const QString &number, QString *date, int *serial);

// What a repair line adds to the amounts.
struct LineAmount {
    double consumerPrice = 0; // GNRAMT (the quantity is not multiplied)
    double exchangeDiff = 0;  // CHNCHA
};

struct Amounts {
    qint64 labour = 0, callOut = 0, parts = 0, exchange = 0, other = 0, accessories = 0, discount = 0;
    qint64 supply = 0, vat = 0, total = 0;
};

// The stored amounts: free (fee kind not "1") counts no labour, parts or
// exchange difference; the VAT is the total divided by 11, truncated; the
// supply value the total less the VAT. Screen values are rounded to whole
// numbers, halves to the even neighbour.
Amounts Compute(const QString &feeKind, double labour, const QList<LineAmount> &lines, double callOut, double other,
                double accessories, double discount);
// The VAT the screen shows while an amount is edited: total / 11 rounded,
// halves to even (6 shows 1).
qint64 ShownVat(double total);

// Memo and special note are stored without single and double quotes.
QString WithoutQuotes(QString text);

// "사용기간 : " and the time from `from` to `to` ("YYYYMMDD" both): years
// "NN년 ", months "NN개월 " (each left out when zero) and days "NN일"; empty
// unless both dates have 8 digits.
QString PeriodOfUse(const QString &from, const QString &to);

} // namespace AsTicket
