#pragma once
// A grid's export to a file: the screens' grids (any QAbstractItemModel) with
// their band headings. Spreadsheets get the band headings in row 1 (merged
// over their columns), the column headings in row 2 and the data from row 3,
// which is also the layout the bulk registrations read back; without bands
// the column headings take row 1. Text exports get the column headings and
// the rows.
#include "platform/sheet/format.h"
#include "platform/sheet/workbook.h"

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;

namespace Sheet {

struct ExportBand {
    QString caption;
    int columns = 1;  // how many of the exported columns it spans, left to right
};

struct ExportLayout {
    QList<int> columns;        // model columns in export order (empty: every column)
    QList<ExportBand> bands;   // empty: no band row
    QList<int> widths;         // column widths in pixels of the grid, per exported column
    QStringList numberFormats; // per exported column: the number format of its numbers ("#,##0"); empty: General
    QString sheetName = QStringLiteral("Sheet1");
};

// The workbook of the export. Numbers stay numbers (Qt's numeric values),
// everything else is written as its display text.
Workbook tableWorkbook(const QAbstractItemModel &model, const ExportLayout &layout);
// Writes the export in the given format (Xls, Xlsx, Csv or Tsv).
bool exportTable(const QAbstractItemModel &model, const ExportLayout &layout, const QString &path,
                 Format format, QString *error = nullptr);

}  // namespace Sheet
