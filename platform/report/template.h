#pragma once
// A report template: the page, its bands and the objects on them, all in
// millimetres. Templates are plain data, read from JSON files; a form may
// adjust its copy (margins from the settings, a group's new-page switch)
// before preparing it.

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace Report {

enum class ObjectKind { Text, Line, Frame, Picture, Barcode };
enum class Symbology { Code128A, Code39 };

// "Print in this colour when the field holds this value."
struct Highlight {
    QString field;
    QString equals;
    QColor color = Qt::red;
};

struct Object {
    ObjectKind kind = ObjectKind::Text;
    QString name;
    QRectF rect;           // left, top, width, height from the band's top left; a line runs
                           // from rect.topLeft() to rect.bottomRight()
    QString field;         // value of this dataset field ...
    QString text;          // ... or this text, with [field], [PAGE#] and [TOTALPAGES#] expanded
    QString font = QStringLiteral("HY견고딕");
    double size = 8;       // points
    bool bold = false;
    bool underline = false;
    QColor color = Qt::black;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;     // word wrap inside the box; otherwise one line cut at the box
    bool autoSize = false; // the box takes the width of its text
    bool hidden = false;
    std::optional<Highlight> highlight;
    double lineWidth = 0.2;  // mm, lines and frames
    Symbology symbology = Symbology::Code128A;
    bool humanReadable = false;  // barcode text under the bars
    QString textFont = QStringLiteral("Arial");
    double textSize = 10;
    QImage picture;        // decoded when the template is read
};

struct Band {
    QString name;
    double height = 0;
    bool visible = true;
    bool startNewPage = false;  // data bands: each record after the first on a page
    std::vector<Object> objects;
};

struct Group {
    QString condition;          // dataset field whose change starts a new group
    bool startNewPage = false;
    bool reprint = false;       // header printed again at the top of every page
    Band header;
    Band footer;
};

// A data band over a dataset, its groups (outermost first) and the detail
// sections run for each of its records. A detail over the same dataset walks
// the same cursor from its first record.
struct DataSection {
    QString dataset = QStringLiteral("ds1");
    std::vector<Group> groups;
    Band band;
    std::vector<DataSection> details;
};

struct PageSetup {
    QSizeF paper{210, 297};     // paper as it comes out of the printer, portrait sense
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins;          // mm; left and top may be negative
    int columns = 1;
    double columnWidth = 0;     // mm; 0: the printable width
    // Absolute layout: one band per record with controls at fixed places;
    // per-print offsets are given in units of this many mm.
    bool absolute = false;
    double offsetUnit = 0.2205;

    QSizeF size() const;  // the page as drawn: the paper turned by the orientation
};

struct Template {
    QString name;
    QString title;
    PageSetup page;
    std::optional<Band> pageHeader;
    std::optional<Band> pageFooter;
    DataSection data;
};

// Reads a template from a JSON file path or a Qt resource (":/..."). Pictures
// are looked up beside the file. Gives nothing and says why on failure.
std::optional<Template> loadTemplate(const QString &path, QString *error = nullptr);
std::optional<Template> parseTemplate(const QByteArray &json, const QString &baseDir,
                                      QString *error = nullptr);

} // namespace Report
