/*
 * Maps a format to its reader and reads a workbook by what its content shows it to be, with one
 * shared way out for reads that fail.
 */
#include "platform/sheet/reader.h"

#include "platform/sheet/internal.h"

namespace Sheet {

std::unique_ptr<Reader> makeReader(Format format)
{
    switch (format) {
    case Format::Xlsx:
        return Internal::makeXlsxReader();
    case Format::Xls:
        return Internal::makeXlsReader();
    case Format::Csv:
        return Internal::makeCsvReader();
    case Format::Tsv:
    // Tab-separated text can be written but has no reader, so callers have to check for null.
    case Format::Unknown:
        break;
    }
    return nullptr;
}

std::optional<Workbook> readWorkbook(const QString &path, QString *error)
{
    const Format format = detectFormat(path);
    auto reader = format == Format::Xlsx || format == Format::Xls ? makeReader(format) : nullptr;
    if (!reader) {
        if (error)
            *error = QStringLiteral("%1 is not an .xlsx or .xls workbook").arg(path);
        return std::nullopt;
    }
    Workbook book;
    if (!reader->read(path, book, error))
        return std::nullopt;
    return book;
}

namespace Internal {
bool readFailed(Workbook &book, QString *error, const QString &why)
{
    if (error)
        *error = why;
    // Also drops the sheets and styles a reader had filled in before it failed.
    book = Workbook();
    return false;
}
}  // namespace Internal

}  // namespace Sheet
