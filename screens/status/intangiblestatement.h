#pragma once
// The count and page statements of the intangible-goods board, built from
// its conditions alone (no connection, no session), so the benchmark runs
// the very statement the board runs. Only lines whose consignor company is a
// travel agency or land operator (I101 kind "A" or "B") are listed.
#include "screens/status/boardstatement.h"

#include <QString>
#include <QVariantList>

namespace IntangibleBoard {

// The date the period applies to: the items of ComboBox1 in order.
enum class DateKind { Registered, Completed, AgencyCancelled, MallCancelled };

struct Conditions {
    DateKind dateKind = DateKind::Registered;
    QString fromDate, toDate;           // YYYYMMDD
    QString consignee, mall, customer, consignor, order;
    QString batch;                      // digits only, else empty
    QString orderFrom, orderTo;         // customer order dates, both or neither
    QString agency;                     // I101.BIZSAB of the customer
    bool edi = false;
};

// The items of the date-kind box, in order; -1 for a text that is none of them.
const QStringList &DateKindItems();
int DateKindIndex(const QString &text);

// count(*) as M.
StatusBoard::Statement CountStatement(const Conditions &c);
// The rows in the board's order; the caller appends the offset and page
// size as two more parameters (the statement ends in "LIMIT ?, ?").
// `today` (YYYYMMDD) gives MIICNT, the days since registration.
StatusBoard::Statement PageStatement(const Conditions &c, const QString &today);

} // namespace IntangibleBoard
