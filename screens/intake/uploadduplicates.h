#pragma once
// The duplicate search of the bulk upload: rows of kind "1" with a valid
// phone and an order number are keyed on order number + phone digits +
// courier waybill number; a key stored on the server already lists all its
// rows, a key repeated in the sheet lists its second and later rows.
#include "screens/intake/duplicatehost.h"
#include "screens/intake/uploadrules.h"

#include <QHash>
#include <QList>
#include <functional>

namespace Upload {

struct UploadRow {
    QString number;     // the grid's row-number cell
    RowValues values;
};

// The label of a stored order with these values, "" when none; throws when
// the server could not answer (so a failed call never reads as "no duplicate").
using StoredOrderLookup = std::function<QString(const QString &order, const QString &phone, const QString &waybill)>;

struct DuplicateFind {
    QList<TDuplicateGroup> groups;
    int duplicates = 0;   // rows listed in the groups
};

// The key of a row, "" when the row takes no part in the search.
QString DuplicateKey(const RowValues &row);

// `known` keeps the server's answers per key across calls (a re-check after
// an edit asks only for keys not asked before).
DuplicateFind FindDuplicates(const QList<UploadRow> &rows, const StoredOrderLookup &stored,
                             QHash<QString, bool> *known);

} // namespace Upload
