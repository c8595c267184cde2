#include "platform/sheet/writer.h"

#include "platform/sheet/internal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Sheet {

std::unique_ptr<Writer> makeWriter(Format format)
{
    switch (format) {
    case Format::Xlsx:
        return Internal::makeXlsxWriter();
    case Format::Xls:
        return Internal::makeXlsWriter();
    case Format::Csv:
        return makeTextWriter(csvOptions());
    case Format::Tsv:
        return makeTextWriter(tsvOptions());
    case Format::Unknown:
        break;
    }
    return nullptr;
}

bool writeWorkbook(const Workbook &book, const QString &path, Format format, QString *error)
{
    auto writer = makeWriter(format);
    if (!writer) {
        if (error)
            *error = QStringLiteral("no writer for this format");
        return false;
    }
    return writer->write(book, path, error);
}

namespace Internal {

bool saveFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

bool replaceFile(const QString &temporary, const QString &path, QString *error)
{
    // rename(2) replaces an existing file in one step.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        return false;
    }
    return true;
}

}  // namespace Internal
}  // namespace Sheet
