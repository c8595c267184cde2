#pragma once
// What a spreadsheet or CSV writer needs of a grid: its visible columns and
// rows in display order, with the band row and the heading row above them.
#include "platform/grid/column.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace Grid {

enum class ExportRows { All, Filtered, Selected };

struct ExportColumn {
    QString name;
    QString caption;     // one line: line breaks of the heading become blanks
    int width = 0;       // pixels
    Kind kind = Kind::Text;
    QString format;
    Qt::Alignment alignment;
};

// A run of adjacent exported columns under one band caption.
struct ExportBand {
    QString caption;
    int firstColumn = 0;
    int columnCount = 0;
};

class ExportSource {
public:
    virtual ~ExportSource() = default;
    virtual QList<ExportColumn> columns() const = 0;
    virtual QList<ExportBand> bands() const = 0;        // empty when the grid has no bands
    virtual int rowCount() const = 0;
    virtual QVariant value(int row, int column) const = 0;   // typed: text, number, bool
    virtual QString text(int row, int column) const = 0;     // as the grid shows it
};

} // namespace Grid
