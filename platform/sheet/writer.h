#pragma once
// Writing workbooks: one interface over .xlsx, .xls (BIFF8) and the text
// exports. A writer either replaces the file whole or leaves it untouched.
#include "platform/sheet/format.h"
#include "platform/sheet/workbook.h"

#include <QList>
#include <QStringList>
#include <memory>

namespace Sheet {

class Writer {
public:
    virtual ~Writer() = default;
    virtual bool write(const Workbook &book, const QString &path, QString *error) = 0;
};

// Text exports: UTF-8 with a byte-order mark (spreadsheet programs then open
// Hangul correctly), one line per row, CR LF line ends.
struct TextOptions {
    QChar separator = QLatin1Char(',');
    bool quoteAll = true;            // every value in double quotes ("" inside)
    bool trailingSeparator = false;  // every value followed by the separator
    bool byteOrderMark = true;
};
TextOptions csvOptions();  // "a","b"
TextOptions tsvOptions();  // a<TAB>b<TAB> (each value followed by a tab, no quotes)

// Xlsx and Xls write every sheet; Csv and Tsv the active sheet.
std::unique_ptr<Writer> makeWriter(Format format);
std::unique_ptr<Writer> makeTextWriter(const TextOptions &options);

bool writeWorkbook(const Workbook &book, const QString &path, Format format, QString *error = nullptr);
bool writeTextTable(const QList<QStringList> &rows, const QString &path, const TextOptions &options,
                    QString *error = nullptr);

}  // namespace Sheet
