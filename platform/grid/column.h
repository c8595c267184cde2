#pragma once
// A grid column as a screen declares it: its name is the data field it shows.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace Grid {

// How a column stores and compares its values. A Picture column holds
// images (set as a QImage or as JPEG bytes), drawn into the cell keeping
// their proportions; it is never edited and never exported.
enum class Kind { Text, Integer, Number, Boolean, Date, Picture };

// The editor a cell opens (or draws, for check boxes, buttons and radio groups).
enum class Editor {
    Text,
    Mask,        // text with an input mask (Column::mask)
    Currency,    // number typed as text, right-aligned
    Date,        // "YYYY-MM-DD"; an invalid entry keeps the old value
    CheckBox,
    Button,      // text with a button at its right
    ButtonOnly,  // drawn as its button only
    Picker,      // a typed code with a button that opens a lookup
    DropDown,    // one of Column::items
    RadioGroup   // one of Column::items, stored as the matching Column::itemValues entry
};

enum class Summary { None, Sum, Count };

struct Column {
    QString name;
    QString caption;               // "\n" or "\r" breaks the heading into lines
    int width = 80;
    bool visible = true;
    bool editable = false;
    Kind kind = Kind::Text;
    Editor editor = Editor::Text;
    QString format;                // display format of numbers: "#,#", "#,0", "#,###.00", "%12.0n"
    QString mask;                  // input mask of Editor::Mask
    int maxLength = 0;             // characters the cell editor takes at most; 0: no limit
    bool hint = false;             // the cell's whole text is its tooltip (texts wider than the column)
    QStringList items;             // drop-down and radio-group captions
    QVariantList itemValues;       // radio-group values, one per item; empty: the item's index
    Qt::Alignment headerAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment cellAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    int band = -1;                 // index of the band the column sits under, -1 none
    QColor background;             // cell style; invalid: the view's own
    QColor foreground;
    QColor headerForeground;
    Summary footer = Summary::None;
    QString footerFormat;          // display format of the footer value; empty: the column's
};

// Colours a custom-draw hook may set for one cell.
struct CellStyle {
    QColor background;
    QColor foreground;
};

} // namespace Grid
