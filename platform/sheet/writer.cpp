/*
 * Picks the writer for a format and runs it over a workbook; both text formats share one writer
 * and differ in the options it gets.
 */
#include "platform/sheet/writer.h"

#include "platform/sheet/internal.h"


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
    // For Unknown the call ends here, before the path is touched.
    if (!writer) {
        if (error)
            *error = QStringLiteral("no writer for this format");
        return false;
    }
    return writer->write(book, path, error);
}

}  // namespace Sheet
