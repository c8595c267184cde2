#pragma once
// Reading a customer's order sheet through an upload layout: the heading
// check against the layout's sample, the optional title rows, the data rows
// up to the first empty one, and each mapped field's cell cleaned as the
// upload grid takes it. No statements: the screen reads the layout and hands
// it in.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace Upload {

// One mapped field of the layout.
struct LayoutField {
    QString code;        // the field code ("B-031")
    QString target;      // the shipment-line column it fills (MEMNME, ORDCDE, ...)
    QString letters;     // the sheet column ("A", "AB")
    QString sampleName;  // the sample heading the field was mapped from
};

struct SheetLayout {
    QList<LayoutField> fields;  // in the layout's field order
    QStringList sampleNames;    // the sample's headings in column order
    bool titleRows = false;     // FRTOUT "N": title rows may precede the heading row
    bool itemList = false;      // PGAROO "Y": items listed across the columns
};

struct SheetRead {
    bool ok = false;
    QString message;                     // why the sheet was refused
    QList<QHash<QString, QString>> rows; // per data row: target column -> cell text
    int headingRow = 0;                  // the sheet row of the headings
};

// Cells the item column gathers when the items are listed across.
inline constexpr int kItemListCells = 51;

SheetRead ReadOrderSheet(const QString &path, const SheetLayout &layout);

} // namespace Upload
