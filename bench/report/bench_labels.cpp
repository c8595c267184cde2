// Prepares and writes two-column labels with Code 128 barcodes to PDF, and
// draws the same objects straight onto a QPdfWriter with QPainter in the same
// run; prints labels per second for both and their ratio (target: the engine
// takes at most 1.5 times as long).
#include "bench/headless.h"
#include "platform/barcode/barcode.h"
#include "platform/fonts/fonts.h"
#include "platform/report/engine.h"
#include "platform/report/output.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Field values of label i by field name, the same for both runs. Numbers are padded to a minimum
// width: label 7 gets matcde_1 4000000000007 and bacode_1 B00007, and numbers above 99999 simply
// make the barcode longer.
QHash<QString, QString> label(int i)
{
    return {{"matcde_1", QString("40%1").arg(i, 11, 10, QChar('0'))},
            {"bacode_1", QString("B%1").arg(i, 5, 10, QChar('0'))},
            {"adddat_1", "등록:24.03.15"}, {"ippdat_1", "입고:03.17"}, {"prndat_1", "출력:03-18"},
            {"title_1", "매출처"}, {"machul_1", "가온상사"}, {"title_2", "생산처"},
            {"sansan_1", "바다가구"}, {"title_3", "수량"}, {"ordqty_1", "1"}, {"title_4", "박스"},
            {"boxqty_1", "2"}, {"siidoo_1", "서울특별시 강남"}, {"memnme_1", QString("수취인%1").arg(i)},
            {"devnme_1", "가온->바다"}, {"itmlst_1", "의자[빨강] 원목 식탁 세트 4인용"}};
}

double engineSeconds(const Report::Template &tpl, int count, const QString &path)
{
    // The rows exist before the clock starts, so the engine's time covers filling the data set,
    // preparing the pages and writing the PDF.
    std::vector<QHash<QString, QString>> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back(label(i));
    QElapsedTimer t;
    t.start();
    Report::RowsDataSet ds(std::move(rows));
    const Report::Document doc = Report::prepare(tpl, ds);
    if (!Report::exportPdf(doc, path))
        std::fprintf(stderr, "engine: PDF not written\n");
    return double(t.nsecsElapsed()) / 1e9;
}

// The same page drawn by hand: every object of the band at its place, the
// fonts of the substitution table, the bars of the encoder.
double directSeconds(const Report::Template &tpl, int count, const QString &path)
{
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Zero margins put the painter's origin at the corner of the paper, so template millimetres
    // can be used as page positions.
    writer.setPageMargins(QMarginsF());
    QPainter p(&writer);
    p.setRenderHint(QPainter::Antialiasing);
    // At 600 dpi this is about 23.62 pixels per mm, so the second column at 105 mm, or 10500
    // units, lands near pixel 2480.
    const double unit = writer.resolution() / 25.4;  // device pixels per mm
    p.scale(unit / 100, unit / 100);                  // draw in hundredths of a mm
    // One font per template object, keyed by its address; this holds because the template stays
    // unchanged and alive during the run.
    QHash<const Report::Object *, QFont> fonts;
    auto font = [&fonts](const Report::Object &o) {
        auto it = fonts.find(&o);
        if (it == fonts.end()) {
            QFont f = Fonts::font(o.font, o.size, o.bold);
            // Under the painter's scale a font pixel is one hundredth of a mm. 10 pt becomes 10 *
            // 25.4 / 72 * 100 = 352.8, rounded to 353.
            f.setPixelSize(qRound(o.size * 25.4 / 72 * 100));
            it = fonts.insert(&o, f);
        }
        return *it;
    };
    QFont barcodeText = Fonts::font(u"Arial", 10);
    barcodeText.setPixelSize(qRound(10 * 25.4 / 72 * 100));
    // Moves a rectangle from label to page position and from mm to drawing units: x = 2 on a label
    // at 105 gives 10700.
    auto r = [](const QRectF &mm, QPointF at) {
        return QRectF((mm.x() + at.x()) * 100, (mm.y() + at.y()) * 100, mm.width() * 100, mm.height() * 100);
    };
    const Report::Band &band = tpl.data.band;
    const int perPage = 12;
    // Rounds up: 1000 labels need 1011 / 12 = 84 pages, the last with 4 labels.
    const int pages = (count + perPage - 1) / perPage;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        const Report::Object &header = tpl.pageHeader->objects.front();
        p.setFont(font(header));
        p.setPen(Qt::black);
        p.drawText(r(header.rect, {}), Qt::AlignLeft | Qt::TextSingleLine,
                   QString("%1 of %2").arg(page + 1).arg(pages));
        for (int k = 0; k < perPage && page * perPage + k < count; ++k) {
            const auto row = label(page * perPage + k + 1);
            // Fills the left column downwards, then the right. The integer division comes first: k
            // = 7 gives column 1, row 1, so 105 mm across and 13 + 44 = 57 mm down.
            const QPointF at(k / 6 * 105.0, 13 + k % 6 * 44.0);
            for (const Report::Object &o : band.objects) {
                switch (o.kind) {
                case Report::ObjectKind::Frame:
                    p.setPen(QPen(Qt::black, o.lineWidth * 100));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(r(o.rect, at));
                    break;
                case Report::ObjectKind::Line:
                    p.setPen(QPen(Qt::black, o.lineWidth * 100));
                    // The line is the diagonal of its rectangle, so a zero height makes it
                    // horizontal and a zero width vertical.
                    p.drawLine(r(o.rect, at).topLeft(), r(o.rect, at).bottomRight());
                    break;
                case Report::ObjectKind::Text:
                    p.setFont(font(o));
                    p.setPen(Qt::black);
                    p.drawText(r(o.rect, at), (o.wrap ? Qt::TextWordWrap : Qt::TextSingleLine),
                               row.value(o.field));
                    break;
                case Report::ObjectKind::Barcode: {
                    const QString data = row.value(o.field);
                    const auto modules = *Barcode::code128A(data);
                    const QRectF box = r(o.rect, at);
                    // Leaves ten empty modules at either side of the bars. With 101 modules in a
                    // box 6050 units wide, one module is 6050 / 121 = 50 units.
                    const double w = box.width() / double(modules.size() + 20);
                    for (size_t i = 0; i < modules.size();) {
                        // Draws neighbouring dark modules as one bar, since antialiased rectangles
                        // that merely touch can show a pale seam. Modules 1 1 0 1 give a bar two
                        // wide, a gap and a bar one wide.
                        size_t run = 1;
                        while (i + run < modules.size() && modules[i + run] == modules[i])
                            ++run;
                        if (modules[i])
                            p.fillRect(QRectF(box.x() + (double(i) + 10) * w, box.y(), double(run) * w,
                                              box.height() / 2),
                                       Qt::black);
                        i += run;
                    }
                    p.setFont(barcodeText);
                    // Bars take the upper half of the box, the text the lower.
                    p.drawText(QRectF(box.x(), box.center().y(), box.width(), box.height() / 2),
                               Qt::AlignHCenter | Qt::TextSingleLine, data);
                    break;
                }
                case Report::ObjectKind::Picture:
                    break;
                }
            }
        }
    }
    // Ending the painter finishes the PDF, which must happen before the clock is read to be
    // counted.
    p.end();
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    QString error;
    const auto tpl = Report::loadTemplate(":/templates/label_a4_12.json", &error);
    if (!tpl) {
        std::fprintf(stderr, "template: %s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir dir;
    double engine = 1e9, direct = 1e9;
    // Best of three, alternating, so both see the same warm caches.
    for (int round = 0; round < 3; ++round) {
        engine = qMin(engine, engineSeconds(*tpl, count, dir.filePath("engine.pdf")));
        direct = qMin(direct, directSeconds(*tpl, count, dir.filePath("direct.pdf")));
    }
    std::printf("labels: %d (two columns, Code 128 set A, A4)\n", count);
    std::printf("engine (prepare + PDF):  %8.0f labels/s  %.3f s\n", count / engine, engine);
    std::printf("direct QPainter on PDF:  %8.0f labels/s  %.3f s\n", count / direct, direct);
    // The target is printed for the reader only; missing it leaves the exit status at 0.
    std::printf("engine / direct time:    %8.2f  (target <= 1.50)\n", engine / direct);
    return 0;
}
