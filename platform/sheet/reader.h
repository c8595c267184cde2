#pragma once
// Reading workbooks: one interface over .xlsx, .xls and comma-separated text.
#include "platform/sheet/format.h"
#include "platform/sheet/workbook.h"

#include <memory>
#include <optional>

namespace Sheet {

class Reader {
public:
    virtual ~Reader() = default;
    // Fills `book` from the file; false with a reason in `error` when the
    // file cannot be read as this format (the book is then left empty).
    virtual bool read(const QString &path, Workbook &book, QString *error) = 0;
};

std::unique_ptr<Reader> makeReader(Format format);

// Reads a workbook whose format is told by its content (.xlsx or .xls);
// nothing when it is neither or cannot be read, with the reason in `error`.
std::optional<Workbook> readWorkbook(const QString &path, QString *error = nullptr);

}  // namespace Sheet
