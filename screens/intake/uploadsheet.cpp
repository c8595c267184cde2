/*
 * Reads an order workbook into rows keyed by target column. ReadOrderSheet opens the file, settles
 * the heading row, compares the headings with the sample, then walks down to the first empty row
 * and cleans the mapped cells. An unreadable file or a heading that does not fit ends it early
 * with a message. The ok flag is set at the very end, so a caller has to test it before using the
 * rows.
 */
#include "screens/intake/uploadsheet.h"

#include "core/data/kdm.h"
#include "platform/sheet/celltext.h"
#include "platform/sheet/reader.h"
#include "screens/intake/uploadrules.h"

namespace Upload {

namespace {

QString cell(const Sheet::Workbook &book, const Sheet::Worksheet &sheet, int row, int col)
{
    return Sheet::cellText(book, sheet, row, col, Sheet::TextRule::Plain);
}

bool rowIsEmpty(const Sheet::Workbook &book, const Sheet::Worksheet &sheet, int row, int lastCol)
{
    for (int c = 1; c <= lastCol; ++c)
        if (!cell(book, sheet, row, c).trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

SheetRead ReadOrderSheet(const QString &path, const SheetLayout &layout)
{
    SheetRead out;
    const auto book = Sheet::readWorkbook(path);
    if (!book || !book->activeSheet()) {
        out.message = QStringLiteral("엑셀 형식(XLSX, XLS) 로 저장된 파일이 아닙니다. "
                                     "원본 파일을 열어서 엑셀형식으로 저장해 주세요.");
        return out;
    }
    const Sheet::Worksheet &sheet = *book->activeSheet();
    const int lastRow = sheet.lastRow();
    const int lastCol = sheet.lastColumn();

    // The heading row: the first row, or with title rows the first row whose
    // receiver-name cell holds that field's sample heading.
    int heading = 1;
    // If no MEMNME field has a usable column letter, or no cell matches its heading, row 1 remains
    // the heading.
    if (layout.titleRows) {
        int receiverCol = 0;
        QString receiverName;
        for (const LayoutField &f : layout.fields)
            if (f.target == QStringLiteral("MEMNME")) {
                receiverCol = TfKDM::ColLettersToIndex(f.letters);
                receiverName = f.sampleName;
            }
        if (receiverCol > 0) {
            for (int r = 1; r <= lastRow; ++r)
                if (CleanHeading(FillText(cell(*book, sheet, r, receiverCol))) == CleanHeading(receiverName)) {
                    heading = r;
                    break;
                }
        }
    }
    out.headingRow = heading;

    if (lastRow >= heading && !rowIsEmpty(*book, sheet, heading, lastCol)) {
        // Sheet columns count from 1, the sample list from 0. Columns beyond the sample's headings
        // are not compared.
        for (int c = 1; c <= lastCol && c <= layout.sampleNames.size(); ++c) {
            const QString text = cell(*book, sheet, heading, c);
            if (!HeadingFits(text, layout.sampleNames.at(c - 1))) {
                out.message = QStringLiteral("주문서 양식과 매칭된 양식이 맞지 않습니다.") + text +
                              QStringLiteral("칼럼을 확인해 보세요.");
                return out;
            }
        }
    }

    // Whatever follows the first empty row is not read. With the heading in row 3, data starts in
    // row 4.
    for (int r = heading + 1; r <= lastRow && !rowIsEmpty(*book, sheet, r, lastCol); ++r) {
        QHash<QString, QString> row;
        for (const LayoutField &f : layout.fields) {
            const int col = TfKDM::ColLettersToIndex(f.letters);
            if (col <= 0 || f.target.isEmpty())
                continue;
            QString value;
            if (layout.itemList && f.target == QStringLiteral("ITMLST")) {
                QStringList items;
                // Starts at the mapped column, so column 5 covers 5 to 55. Empty cells are skipped
                // and leave no double "$".
                for (int c = col; c < col + kItemListCells; ++c) {
                    const QString item = FillText(cell(*book, sheet, r, c));
                    if (!item.isEmpty())
                        items << item;
                }
                value = items.join(QLatin1Char('$'));
            } else {
                value = FillText(cell(*book, sheet, r, col));
                if (f.target == QStringLiteral("ORDCDE"))
                    value = OrderNumberTime(value);
            }
            // An empty value is inserted too, so the key still shows that the field is mapped. Of
            // two fields with one target, the later wins.
            row.insert(f.target, value);
        }
        out.rows.append(row);
    }
    out.ok = true;
    return out;
}

} // namespace Upload
