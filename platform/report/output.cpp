#include "platform/report/output.h"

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

bool paintAll(const Document &doc, QPagedPaintDevice &device, int from, int to)
{
    QPainter painter;
    if (!device.setPageLayout(doc.pageLayout()) || !painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF full(QPointF(0, 0), QSizeF(device.width(), device.height()));
    for (int i = from; i <= to; ++i) {
        if (i > from && !device.newPage())
            return false;
        renderPage(painter, doc, i, full);
    }
    return painter.end();
}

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

bool writePdf(const Document &doc, const QString &path, const QString &creator)
{
    if (doc.pages.empty())
        return false;
    QPdfWriter writer(path);
    writer.setTitle(doc.title);
    writer.setCreator(creator);
    writer.setResolution(600);
    return paintAll(doc, writer, 0, int(doc.pages.size()) - 1);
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

bool printWithDialog(const Document &doc, QWidget *parent, const QString &printerName,
                     int currentPage)
{
    const QString name = printerName.isEmpty() ? currentPrinter() : resolvePrinter(printerName);
    if (!printToPdfDir().isEmpty())
        return print(doc, name);
    const int count = int(doc.pages.size());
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
    if (printer.printRange() == QPrinter::Selection || printer.printRange() == QPrinter::CurrentPage)
        printer.setFromTo(currentPage, currentPage);
    else if (printer.printRange() == QPrinter::AllPages)
        printer.setFromTo(1, count);
    return print(doc, printer);
}

} // namespace Report
