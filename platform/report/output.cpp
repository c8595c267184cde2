#include "platform/report/output.h"

#include "platform/report/internal.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace Report {
namespace {

QString g_currentPrinter;
PrintDialogStandIn g_printDialogStandIn;

// The document's page layout goes in before the painter begins, because an active painter blocks
// the change, and before width and height are read, because they depend on it.
bool paintAll(const Document &doc, QPagedPaintDevice &device, int from, int to)
{
    QPainter painter;
    if (!device.setPageLayout(doc.pageLayout()) || !painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF full(QPointF(0, 0), QSizeF(device.width(), device.height()));
    // Pictures are decoded ahead only while this object lives, so it has to outlast the loop, and
    // its range must match the loop's.
    const Internal::PictureReadAhead pictures(doc, from, to);
    for (int i = from; i <= to; ++i) {
        // The device starts out on its first page, so a new one is asked for only between pages;
        // otherwise the job would open with a blank sheet.
        if (i > from && !device.newPage())
            return false;
        renderPage(painter, doc, i, full);
    }
    return painter.end();
}

// Takes the highest number present plus one, so gaps stay open: with print-0001.pdf and
// print-0003.pdf the next is print-0004.pdf.
QString nextPdfJob(const QString &dir)
{
    QDir folder(dir);
    folder.mkpath(QStringLiteral("."));
    static const QRegularExpression pattern(QStringLiteral("^print-(\\d+)\\.pdf$"));
    int last = 0;
    for (const QString &name : folder.entryList({QStringLiteral("print-*.pdf")}, QDir::Files)) {
        const auto m = pattern.match(name);
        if (m.hasMatch())
            last = qMax(last, m.captured(1).toInt());
    }
    return folder.filePath(QStringLiteral("print-%1.pdf").arg(last + 1, 4, 10, QChar(u'0')));
}

// Pages from..to (0-based; to -1: the last).
bool writePdf(const Document &doc, const QString &path, const QString &creator, int from = 0, int to = -1)
{
    if (doc.pages.empty())
        return false;
    const int last = int(doc.pages.size()) - 1;
    QPdfWriter writer(path);
    writer.setTitle(doc.title);
    writer.setCreator(creator);
    writer.setResolution(600);
    // The end is not let below the start: with five pages, 2 to 9 becomes 2 to 4, and 2 to 0
    // becomes index 2 alone.
    return paintAll(doc, writer, qBound(0, from, last), to < 0 ? last : qBound(qBound(0, from, last), to, last));
}

} // namespace

QString printToPdfDir()
{
    return qEnvironmentVariable("TALVORIN_PRINT_TO_PDF_DIR");
}

bool exportPdf(const Document &doc, const QString &path)
{
    return writePdf(doc, path, QStringLiteral("Talvorin"));
}

QStringList installedPrinters()
{
    return QPrinterInfo::availablePrinterNames();
}

QString defaultPrinter()
{
    return QPrinterInfo::defaultPrinterName();
}

QString currentPrinter()
{
    return resolvePrinter(g_currentPrinter);
}

void setCurrentPrinter(const QString &name)
{
    g_currentPrinter = name;
}

QString resolvePrinter(const QString &name)
{
    if (!name.isEmpty() && installedPrinters().contains(name))
        return name;
    return defaultPrinter();
}

bool print(const Document &doc, QPrinter &printer)
{
    if (doc.pages.empty())
        return false;
    printer.setFullPage(true);
    printer.setDocName(doc.title);
    int from = 0;
    int to = int(doc.pages.size()) - 1;
    // A first page of 0 means that no range was set. Pages 3 to 20 of a ten-page document become
    // indexes 2 to 9.
    if (printer.printRange() != QPrinter::AllPages && printer.fromPage() > 0) {
        from = qBound(0, printer.fromPage() - 1, to);
        to = qBound(from, printer.toPage() - 1, to);
    }
    return paintAll(doc, printer, from, to);
}

bool print(const Document &doc, const QString &printerName)
{
    const QString name = printerName.isEmpty() ? currentPrinter() : resolvePrinter(printerName);
    const QString pdfDir = printToPdfDir();
    if (!pdfDir.isEmpty())
        return writePdf(doc, nextPdfJob(pdfDir), QStringLiteral("Talvorin print job: %1").arg(name));
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    return print(doc, printer);
}

void setPrintDialogStandIn(PrintDialogStandIn standIn)
{
    g_printDialogStandIn = std::move(standIn);
}

bool printWithDialog(const Document &doc, QWidget *parent, const QString &printerName,
                     int currentPage)
{
    const QString name = printerName.isEmpty() ? currentPrinter() : resolvePrinter(printerName);
    const int count = int(doc.pages.size());
    int from = 1;
    int to = count;
    // Asked before the PDF folder is looked at, so that a scripted page range also reaches the
    // PDF.
    const std::optional<bool> scripted =
        g_printDialogStandIn ? g_printDialogStandIn(count, currentPage, &from, &to) : std::nullopt;
    if (scripted) {
        if (!*scripted)
            return false;
        if (const QString pdfDir = printToPdfDir(); !pdfDir.isEmpty())
            return writePdf(doc, nextPdfJob(pdfDir), QStringLiteral("Talvorin print job: %1").arg(name), from - 1,
                            to - 1);
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull())
            return false;
        QPrinter printer(info, QPrinter::HighResolution);
        // Without this the printer would stay at all pages and print would ignore the numbers set
        // next.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
        return print(doc, printer);
    }
    if (!printToPdfDir().isEmpty())
        return print(doc, name);
    QPrinter printer(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    printer.setFromTo(1, count);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, count);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintPageRange;
    if (currentPage >= 1 && currentPage <= count)
        options |= QAbstractPrintDialog::PrintSelection | QAbstractPrintDialog::PrintCurrentPage;
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // These two choices carry no page numbers of their own, so the shown page is put in as a range
    // of one for print to read. They are offered only when currentPage is a page that exists.
    if (printer.printRange() == QPrinter::Selection || printer.printRange() == QPrinter::CurrentPage)
        printer.setFromTo(currentPage, currentPage);
    else if (printer.printRange() == QPrinter::AllPages)
        printer.setFromTo(1, count);
    return print(doc, printer);
}

} // namespace Report
