// Writing .xlsx through libxlsxwriter.
#include "platform/sheet/celltext.h"
#include "platform/files/atomicfile.h"
#include "platform/sheet/internal.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace Sheet::Internal {

namespace {

// Writes a workbook to a temporary file in the target's folder and then puts that file in the
// target's place, so a failed write leaves the existing target alone. write() handles the files,
// while writeTo() builds the library's workbook and passes each sheet to writeSheet(). Styles are
// translated by format() on first use and shared by all sheets through m_formats, whose pointers
// are valid only until the workbook is closed. The first failure stops the work, and its text
// travels back through why.
class XlsxWriter final : public Writer {
public:
    bool write(const Workbook &book, const QString &path, QString *error) override
    {
        // libxlsxwriter writes the file itself: let it write a temporary one
        // beside the target and move it over the target only when complete.
        QTemporaryFile temp(QFileInfo(path).absoluteDir().filePath(QStringLiteral(".sheet-XXXXXX.xlsx")));
        // Opening creates the file and settles its unique name, which fileName() can give only
        // afterwards. Closing it again keeps the file on disk, and the library then writes to that
        // path.
        if (!temp.open()) {
            if (error)
                *error = temp.errorString();
            return false;
        }
        const QString tempPath = temp.fileName();
        temp.close();

        QString why;
        if (!writeTo(book, QFile::encodeName(tempPath), why)) {
            if (error)
                *error = why;
            return false;  // the QTemporaryFile removes what was written
        }
        // The destructor must no longer delete the file, which is now handed to
        // replaceAtomically(). That call also provides the result and any error text.
        temp.setAutoRemove(false);
        return Files::replaceAtomically(tempPath, path, error);
    }

private:
    bool writeTo(const Workbook &book, const QByteArray &file, QString &why)
    {
        lxw_workbook_options options{};
        lxw_workbook *wb = workbook_new_opt(file.constData(), &options);
        if (!wb) {
            why = QStringLiteral("cannot create the workbook");
            return false;
        }
        // Formats belong to the library's workbook and die with it, so the cache starts empty for
        // each one; a pointer left from an earlier write would dangle.
        m_formats.assign(book.styles().size(), nullptr);
        bool ok = true;
        for (int i = 0; i < book.sheetCount() && ok; ++i)
            ok = writeSheet(wb, book, book.sheet(i), i == book.activeSheetIndex(), why);
        // A book without sheets still gives a file with one sheet; the null name lets the library
        // choose the name.
        if (book.sheetCount() == 0 && ok)
            ok = workbook_add_worksheet(wb, nullptr) != nullptr;
        // Runs after a failed sheet as well, because nothing else frees the workbook. In that case
        // its own result is ignored, so why keeps the first error.
        const lxw_error closed = workbook_close(wb);  // also frees the workbook
        if (ok && closed != LXW_NO_ERROR) {
            why = QString::fromUtf8(lxw_strerror(closed));
            ok = false;
        }
        return ok;
    }

    // Returns the library's format for a style index, creating it once however many cells share
    // it. Index 0 and indexes outside the style list give null, which the library takes as its
    // default format.
    lxw_format *format(lxw_workbook *wb, const Workbook &book, int index)
    {
        if (index <= 0 || index >= int(m_formats.size()))
            return nullptr;
        if (m_formats[index])
            return m_formats[index];
        const Style &s = book.styles()[index];
        lxw_format *f = workbook_add_format(wb);
        if (!s.fontName.isEmpty())
            format_set_font_name(f, s.fontName.toUtf8().constData());
        if (s.fontSize > 0)
            format_set_font_size(f, s.fontSize);
        if (s.bold)
            format_set_bold(f);
        // A negative colour, here and for the fill, means the style sets none.
        if (s.fontColor >= 0)
            format_set_font_color(f, lxw_color_t(s.fontColor));
        if (s.fill >= 0) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, lxw_color_t(s.fill));
        }
        if (s.border)
            format_set_border(f, LXW_BORDER_THIN);
        switch (s.align) {
        case HAlign::Left: format_set_align(f, LXW_ALIGN_LEFT); break;
        case HAlign::Center: format_set_align(f, LXW_ALIGN_CENTER); break;
        case HAlign::Right: format_set_align(f, LXW_ALIGN_RIGHT); break;
        case HAlign::General: break;
        }
        if (s.wrap)
            format_set_text_wrap(f);
        if (!s.numberFormat.isEmpty())
            format_set_num_format(f, s.numberFormat.toUtf8().constData());
        m_formats[index] = f;
        return f;
    }

    bool writeSheet(lxw_workbook *wb, const Workbook &book, const Worksheet &sheet, bool active, QString &why)
    {
        const QByteArray name = sheet.name().toUtf8();
        // The library refuses names that are too long, repeated or contain forbidden characters by
        // returning null. An empty name is passed as null, so the library picks a default one.
        lxw_worksheet *ws = workbook_add_worksheet(wb, name.isEmpty() ? nullptr : name.constData());
        if (!ws) {
            why = QStringLiteral("invalid or repeated sheet name \"%1\"").arg(sheet.name());
            return false;
        }
        if (active)
            worksheet_activate(ws);
        // The model counts rows and columns from 1, the library from 0: columns 2 to 4 become 1 to
        // 3. A column without a width of its own keeps the default width but still gets its style.
        for (const auto &col : sheet.columns())
            worksheet_set_column(ws, lxw_col_t(col.firstCol - 1), lxw_col_t(col.lastCol - 1),
                                 col.width > 0 ? col.width : LXW_DEF_COL_WIDTH, format(wb, book, col.style));
        for (const auto &[row, height] : sheet.rowHeights())
            worksheet_set_row(ws, lxw_row_t(row - 1), height, nullptr);
        // Merges have to come before the cells. Merging writes the first cell as text and the
        // others as blanks, and the cell loop below then overwrites the first one with its real
        // kind, so a number in a merged range stays a number.
        for (const Range &m : sheet.merges()) {
            const Cell &c = sheet.cell(m.firstRow, m.firstCol);
            const QByteArray text = c.kind == CellKind::Text ? sheet.string(c.text).toUtf8() : QByteArray();
            if (worksheet_merge_range(ws, lxw_row_t(m.firstRow - 1), lxw_col_t(m.firstCol - 1),
                                      lxw_row_t(m.lastRow - 1), lxw_col_t(m.lastCol - 1), text.constData(),
                                      format(wb, book, c.style)) != LXW_NO_ERROR) {
                why = QStringLiteral("invalid merged range");
                return false;
            }
        }
        const int last = sheet.lastRow();
        for (int r = 1; r <= last; ++r) {
            const int cols = sheet.rowLength(r);
            for (int col = 1; col <= cols; ++col) {
                const Cell &c = sheet.cell(r, col);
                // A cell without a style takes its column's, because a cell written without a
                // format would not show the column's format.
                lxw_format *f = format(wb, book, c.style ? c.style : sheet.columnStyle(col));
                const auto row0 = lxw_row_t(r - 1);
                const auto col0 = lxw_col_t(col - 1);
                lxw_error e = LXW_NO_ERROR;
                switch (c.kind) {
                case CellKind::Text:
                    e = worksheet_write_string(ws, row0, col0, sheet.string(c.text).toUtf8().constData(), f);
                    break;
                case CellKind::Number:
                    e = worksheet_write_number(ws, row0, col0, c.number, f);
                    break;
                case CellKind::Boolean:
                    e = worksheet_write_boolean(ws, row0, col0, c.number != 0, f);
                    break;
                case CellKind::Error:
                    // The library has no call for error cells, so the error is written as a
                    // formula made of its text: code 0x07 becomes "=#DIV/0!".
                    e = worksheet_write_formula(ws, row0, col0,
                                                ('=' + errorText(int(c.number))).toUtf8().constData(), f);
                    break;
                case CellKind::Empty:
                    // Only formatted empty cells are written; an empty cell without a format would
                    // leave nothing in the file.
                    if (f)
                        e = worksheet_write_blank(ws, row0, col0, f);
                    break;
                }
                // One refused cell, for instance a string longer than the format allows, fails the
                // whole write instead of silently dropping content.
                if (e != LXW_NO_ERROR) {
                    why = QString::fromUtf8(lxw_strerror(e));
                    return false;
                }
            }
        }
        return true;
    }

    // Indexed like the book's styles; an entry stays null until format() first needs it.
    std::vector<lxw_format *> m_formats;
};

}  // namespace

std::unique_ptr<Writer> makeXlsxWriter()
{
    return std::make_unique<XlsxWriter>();
}

}  // namespace Sheet::Internal
