#pragma once
// A prepared report: pages of plain primitives (text runs, lines, frames,
// pictures, barcode modules) in millimetres, or, for a report read back from
// a prepared-report file, the recorded drawing of each page.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPicture>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace Report {

struct Primitive {
    enum Kind { Text, Line, Frame, Picture, Bars };
    Kind kind = Text;
    QRectF rect;             // mm on the page; a line from topLeft() to bottomRight()
    QString text;
    QString font;            // designed family, resolved through the font table
    double size = 8;         // points
    bool bold = false;
    bool underline = false;
    QColor color = Qt::black;
    int flags = 0;           // Qt::Alignment and Qt::TextFlag of a text run
    double lineWidth = 0.2;  // mm
    std::vector<bool> modules;  // bars: dark modules left to right, fitted to rect
    QImage image;
    // A picture of a record: read from this file each time the page is
    // drawn, so that a document of many photos holds none of them decoded.
    QString imageFile;
};

struct Page {
    std::vector<Primitive> items;
    QPicture picture;          // drawing of a page read from a file
    bool recorded = false;     // true: draw `picture`, not `items`
};

struct Document {
    QString title;
    QSizeF paper{210, 297};    // mm, portrait sense, as the template gave it
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::vector<Page> pages;

    QSizeF pageSize() const;   // mm, as drawn
    QPageLayout pageLayout() const;  // exact paper size, no margins
};

// The one renderer: draws a page so that it fills `target` (device units of
// the painter). Preview, printing, PDF and pictures all come through here.
void renderPage(QPainter &painter, const Document &doc, int page, const QRectF &target);

// The drawing of a page as a picture in hundredths of a millimetre, as the
// prepared-report file keeps it.
QPicture recordPage(const Document &doc, int page);

// One page as an image of the given resolution, white background.
QImage renderImage(const Document &doc, int page, double dpi);

} // namespace Report
