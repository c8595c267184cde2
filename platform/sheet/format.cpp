/*
 * Tells a workbook's format in two independent ways: from the first bytes of an existing file, or
 * from the ending of a file name alone.
 */
#include "platform/sheet/format.h"

#include <QFile>

namespace Sheet {

Format detectFormat(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Format::Unknown;
    const QByteArray head = f.read(8);
    if (head.startsWith(QByteArrayLiteral("PK\x03\x04")))
        return Format::Xlsx;
    // The whole head is compared, so a file shorter than eight bytes never matches here.
    if (head == QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return Format::Xls;
    return Format::Unknown;
}

Format formatForFileName(const QString &path)
{
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return Format::Xls;
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return Format::Csv;
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return Format::Tsv;
    return Format::Xlsx;
}

}  // namespace Sheet
