#pragma once
// The statements of the whole-delivery status board: the count with its sum
// of sale prices, and the page statement. Built from the search conditions
// alone (no connection, no session), so the screen and the benchmark run the
// same text. Every value is a '?' parameter, in the order of `params`.
//
// The page statement picks its page before it joins: an inner select reads
// the labels of the page from L222 in the board's order (ADDDAT, ADMCHH,
// ADMSER, BACODE), which the board indexes give without sorting, with limit
// and offset, joining only what its conditions need; the outer statement
// joins those labels to the delivery states, names and extras.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace StatusBoard {

// Which date the period filters.
enum class DateKind { Registered, Received, StaffRelease, Delivered, Cancelled, ManualDone, MallCancelled, Scheduled };

// The date kind of a search-area item ("등록일자" ...); Registered for any other text.
DateKind DateKindOf(const QString &item);
// The items of the date drop-down, in their order.
QStringList DateKindItems();

// The L222 company column a board kind filters ("판매자전체배송상황조회" PANCDE, ...; else CUSCDE).
QString CompanyColumn(const QString &boardKind);

struct Statement {
    QString sql;
    QVariantList params;
};

// The search as the screen has worked it out: dates final, numbers resolved
// to labels. Empty texts add no condition.
struct Conditions {
    QString companyColumn = QStringLiteral("CUSCDE");
    QString company;
    QString fromDate, toDate;     // YYYYMMDD
    DateKind dateKind = DateKind::Registered;
    bool byRegistration = false;  // a person search: the period is ADDDAT whatever the kind
    QString mallName, receiver, seller, maker, orderer;
    QString batch;                // digits only
    QString orderPrefix;          // order number search
    bool labelSearch = false;     // mall order or waybill number: A.BACODE = label
    QString label;                // empty with labelSearch matches no line
    QString orderFrom, orderTo;   // customer order date range, both set
    bool consigned = false;
    bool edi = false;
    QString phoneDigits;
    QString agency;               // an agency user's code: only its customers' lines
};

// COUNT(*) AS M, SUM(A.ORDAMT) AS ORDAMT over the matching lines.
Statement CountStatement(const Conditions &c);
// The page statement without its limit values: append the offset and the
// page size to `params` before running it.
Statement PageStatement(const Conditions &c);
// Its inner select alone: the page's labels in the board's order (the same
// limit values to append).
Statement PageLabelsStatement(const Conditions &c);
// The same result fields for the lines of the given labels, in the board's
// order: the floor the benchmark holds the page against.
Statement LabelsStatement(const QStringList &labels);

} // namespace StatusBoard
