#pragma once
// Reading rendered PDF files back as a user's tools would: poppler-utils for
// page count, size, text and page images, zbarimg for the barcodes.

#include "../barcode/zbar.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace PdfTools {

inline QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pageCount(const QString &pdf)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Page size in mm (the PDF keeps whole points, so within 0.4 mm).
inline QSizeF pageSizeMm(const QString &pdf, int page = 1)
{
    const QString info = run("pdfinfo", {"-f", QString::number(page), "-l", QString::number(page), pdf});
    const auto m = QRegularExpression(QStringLiteral("size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    if (!m.hasMatch())
        return {};
    auto mm = [](const QString &pts) { return pts.toDouble() / 72 * 25.4; };
    return QSizeF(mm(m.captured(1)), mm(m.captured(2)));
}

inline bool sameSize(const QSizeF &a, const QSizeF &b)
{
    return qAbs(a.width() - b.width()) < 0.4 && qAbs(a.height() - b.height()) < 0.4;
}

inline QString text(const QString &pdf, int page)
{
    return run("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
}

inline QImage pageImage(const QString &pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath("page");
    run("pdftoppm", {"-r", QString::number(dpi), "-gray", "-png", "-singlefile", "-f",
                     QString::number(page), "-l", QString::number(page), pdf, stem});
    return QImage(stem + ".png");
}

inline QStringList barcodes(const QString &pdf, int page, int dpi = 400)
{
    return zbarDecode(pageImage(pdf, page, dpi));
}

} // namespace PdfTools
