#pragma once
// The statements of the CS progress inquiry, built from its conditions
// alone (no connection, no session), with every value bound by name
// (":P1", ":P2", ...). The benchmark builds the same statements.
#include "core/framework/lookupsql.h"

#include <QString>
#include <QVariantList>
#include <utility>
#include <vector>

namespace CsProgress {

struct Statement {
    QString sql;
    QVariantList params;   // the values of :P1, :P2, ... in order
};

// Who the user may see: the customer code a partner's search requires of
// A.CUSCDE (empty: none) and the agency whose customers an agency user is
// limited to (empty: none).
struct Restriction {
    QString customer;
    QString agency;
};

// The shipment search of the first tab.
struct ShipmentSearch {
    QString name, phone, order, label;   // trimmed; empty adds no condition
    bool beginsWith = false;            // "like 조건사용"
    QString dateColumn;                 // "A.ADDDAT", "A.JUUHAK" or "G.BAEDAT"
};

// The consultation-line search of the second tab.
struct LineSearch {
    QString from, to;     // YYYYMMDD of the line's CSSDAT
    QString progress;     // "1", "2" or empty for both
    QString customer;     // J.CUSCDE, empty: any
    QString type;         // CSSCDE, empty: any
};

// The date column by the period kind (0 registration, 1 delivery) and the
// kind of the customer company (I101.GUUBUN; empty for staff).
QString DateColumn(int periodKind, const QString &companyKind);

// The calendar months of a period, oldest first: the first from `from` to
// the end of its month, the last up to `to`, at most 13. A from-date after
// the to-date gives its first chunk only, which finds nothing. (The screen
// runs one statement ordered by month instead of one per month: the person
// conditions have no index, so each month's statement would scan the
// table again; the benchmark compares both.)
std::vector<std::pair<QString, QString>> MonthChunks(const QString &from, const QString &to);

// The label statement: one label, restrictions kept, nothing else.
Statement LabelStatement(const QString &label, const Restriction &r);
// The shipment search over a period; `byMonth` orders the rows by the month
// of the date column (oldest first), else they come in the server's order.
Statement RangeStatement(const ShipmentSearch &s, const Restriction &r, const QString &from, const QString &to,
                         bool byMonth);
// The consultation-line statement of the second tab.
Statement LineStatement(const LineSearch &s, const Restriction &r);

// The consultation types a user may choose (J104 "C-032" marked "Y"),
// "배송지연" sorted first: the lookup of the search field and of the lines.
TLookupSql TypeLookup();

} // namespace CsProgress
