/*
 * Turns a Qt item model into a styled workbook or into plain rows of display text. exportTable()
 * picks the way: comma- and tab-separated text goes straight to writeTextTable(), other formats
 * pass through tableWorkbook() and writeWorkbook(). Both ways take their columns from
 * exportedColumns() and their captions from heading(), so they agree on what is exported and in
 * which order. Bands, widths and number formats matter to the workbook alone.
 */
#include "platform/sheet/tableexport.h"

#include "platform/sheet/celltext.h"
#include "platform/sheet/writer.h"

#include <QAbstractItemModel>
#include <QMetaType>

namespace Sheet {

namespace {

QList<int> exportedColumns(const QAbstractItemModel &model, const ExportLayout &layout)
{
    if (!layout.columns.isEmpty())
        return layout.columns;
    QList<int> all;
    for (int c = 0; c < model.columnCount(); ++c)
        all << c;
    return all;
}

// The type of the value decides, not its content: a string "12" is exported as text, and so is a
// bool.
bool isNumber(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

QString heading(const QAbstractItemModel &model, int column)
{
    return model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

}  // namespace

Workbook tableWorkbook(const QAbstractItemModel &model, const ExportLayout &layout)
{
    Workbook book;
    Worksheet &sheet = book.addSheet(layout.sheetName);
    const QList<int> columns = exportedColumns(model, layout);
    Style head;
    head.bold = true;
    head.fill = 0xDCDCDC;
    head.border = true;
    head.align = HAlign::Center;
    const int headStyle = book.addStyle(head);
    Style body;
    body.border = true;
    const int bodyStyle = book.addStyle(body);
    QList<int> numberStyles;
    // A column without an entry in numberFormats gets an empty format; its style then equals the
    // body style, and addStyle() answers that index instead of adding another.
    for (int i = 0; i < columns.size(); ++i) {
        Style numbers = body;
        numbers.numberFormat = layout.numberFormats.value(i);
        numberStyles << book.addStyle(numbers);
    }

    int row = 1;
    if (!layout.bands.isEmpty()) {
        int col = 1;
        for (const ExportBand &band : layout.bands) {
            // A band takes at least one column. Bands of 2 and 3 columns cover columns 1 to 2 and
            // 3 to 5, as col moves on by the span.
            const int span = std::max(1, band.columns);
            sheet.setText(row, col, band.caption, headStyle);
            // Every cell under the merged heading carries its own fill and border, so the covered
            // ones are styled too.
            for (int c = col + 1; c < col + span; ++c)
                sheet.setBlank(row, c, headStyle);
            if (span > 1)
                sheet.merge({row, col, row, col + span - 1});
            col += span;
        }
        ++row;
    }
    for (int i = 0; i < columns.size(); ++i) {
        sheet.setText(row, i + 1, heading(model, columns[i]), headStyle);
        // 70 pixels become a width of 10 characters; a missing, zero or negative width leaves the
        // column at its default.
        if (i < layout.widths.size() && layout.widths[i] > 0)
            sheet.setColumnWidth(i + 1, i + 1, layout.widths[i] / 7.0);  // pixels of the grid's font
    }
    ++row;
    for (int r = 0; r < model.rowCount(); ++r, ++row) {
        for (int i = 0; i < columns.size(); ++i) {
            const QModelIndex index = model.index(r, columns[i]);
            // The edit role gives the number itself, where the display role may give it already
            // formatted as text.
            const QVariant edit = model.data(index, Qt::EditRole);
            if (isNumber(edit))
                sheet.setNumber(row, i + 1, edit.toDouble(), numberStyles[i]);
            else
                sheet.setText(row, i + 1, model.data(index, Qt::DisplayRole).toString(), bodyStyle);
        }
    }
    return book;
}

bool exportTable(const QAbstractItemModel &model, const ExportLayout &layout, const QString &path,
                 Format format, QString *error)
{
    if (format == Format::Csv || format == Format::Tsv) {
        const QList<int> columns = exportedColumns(model, layout);
        QList<QStringList> rows;
        QStringList head;
        for (int c : columns)
            head << heading(model, c);
        rows << head;
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList line;
            for (int c : columns)
                line << model.data(model.index(r, c), Qt::DisplayRole).toString();
            rows << line;
        }
        return writeTextTable(rows, path, format == Format::Csv ? csvOptions() : tsvOptions(), error);
    }
    return writeWorkbook(tableWorkbook(model, layout), path, format, error);
}

}  // namespace Sheet
