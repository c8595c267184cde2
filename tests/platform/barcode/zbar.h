#pragma once
// Decodes the barcodes of an image with zbarimg, as a scanner would.

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

inline QStringList zbarDecode(const QImage &image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.png");
    if (!image.save(path))
        return {};
    QProcess p;
    p.start("zbarimg", {"--quiet", "--raw", path});
    p.waitForFinished(60000);
    QStringList out = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    out.sort();
    return out;
}
