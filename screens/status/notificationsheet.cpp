/*
 * Builds an upload workbook in memory from the board's grid. NotificationWorkbook first registers
 * its styles and writes the fixed guide and heading rows, then walks the records once, skipping
 * closed ones and appending a row for each of the others. For such a record it derives one
 * tracking link and hands it, with the record's texts, to NotificationMessage, which only joins
 * strings. Nothing is saved here: the caller receives the finished workbook by value, and the grid
 * is only read.
 */
#include "screens/status/notificationsheet.h"

#include "core/util/colors.h"
#include "platform/grid/model.h"
#include "screens/status/boardstatus.h"
#include "screens/status/trackingbrowser.h"

namespace StatusBoard {

namespace {

// The sheet's colours as the upload service's template gives them (BGR).
constexpr TColor kGuideTitleBgr = 4849813, kGuideBgr = 8224255, kHeadingBgr = 10900224;

// Turns a BGR colour into the 0xRRGGBB number the sheet styles take. The mask drops the alpha byte
// that rgb() puts on top. For example the heading colour 10900224 is 0xA65300 in BGR order and
// comes out as 0x0053A6.
std::int64_t Rgb(TColor bgr)
{
    return std::int64_t(BgrToColor(bgr).rgb() & 0xFFFFFF);
}

QString GuideText()
{
    return QStringList{
        QStringLiteral("* 전화번호란에는 \"-\" 없이 숫자만 입력"),
        QStringLiteral("* 템플릿 내용은 변수를 변경하여 완전한 템플릿 메시지 내용으로 모두 입력"),
        QStringLiteral("* 버튼의 경우 해당 템플릿 버튼 중 WL(웹링크)/AL(앱링크) 링크 부분만 변수 변경하여 입력(최대 255자)"),
        QString(),
        QStringLiteral("- WL(웹링크) : 모바일 링크 입력, pc 링크는 등록시에 입력한 경우에만 입력 가능"),
        QStringLiteral("- AL(앱링크) : android 스킴, ios 스킴 입력"),
        QString(),
        QStringLiteral("*** 엑셀 서식을 변경하여 업로드할 경우 데이터가 다르게 보내질 수 있습니다. 서식 그대로 "
                       "발송해주시기 바랍니다. ")}
        .join(QLatin1Char('\n'));
}

// Keeps the digits in their order and drops everything else, so "010-1234-5678" becomes
// "01012345678", the form the guide text asks for. A text without digits gives an empty string.
QString Digits(const QString &text)
{
    QString out;
    for (QChar ch : text)
        if (ch.isDigit())
            out += ch;
    return out;
}

} // namespace

// The fixed wording and line breaks are part of the message, since the guide asks for the complete
// template text with only its variables replaced. The quantity follows the goods text directly, so
// goods "컵" with quantity 2 reads "컵2개". Values go in as given; orderDate is not reformatted.
QString NotificationMessage(const QString &seller, const QString &orderDate, const QString &goods, qint64 quantity,
                            const QString &match, const QString &link, const QString &companyPhone)
{
    const QChar lf = QLatin1Char('\n');
    return seller + QStringLiteral("배송안내") + lf + QStringLiteral(" 고객님께서 ") + seller +
           QStringLiteral("쇼핑몰에서 주문하신 상품이 정상적으로 접수되었습니다. ") + lf + QStringLiteral("-주문접수일:") +
           orderDate + lf + QStringLiteral("-상품명(수량):") + goods + QString::number(quantity) + QStringLiteral("개") +
           lf + QStringLiteral("-송장번호: ") + match + lf + QStringLiteral("-주문배송조회:") + lf + link + lf + lf +
           QStringLiteral("저희 상품을 구매해 주셔서 감사합니다.") + lf + QStringLiteral("오늘 하루 멋진 날 되세요.") + lf +
           lf + QStringLiteral("-고객센터:") + companyPhone;
}

Sheet::Workbook NotificationWorkbook(const Grid::Model &rows, const QString &sheetName)
{
    Sheet::Workbook book;
    Sheet::Worksheet &sheet = book.addSheet(sheetName);
    Sheet::Style base;
    base.fontName = QStringLiteral("Arial");
    base.fontSize = 9;
    Sheet::Style wrapped = base;
    wrapped.wrap = true;
    Sheet::Style title = base;
    title.fill = Rgb(kGuideTitleBgr);
    Sheet::Style guide = wrapped;
    guide.fill = Rgb(kGuideBgr);
    Sheet::Style heading = base;
    heading.fill = Rgb(kHeadingBgr);
    heading.fontColor = 0xFFFFFF;
    heading.align = Sheet::HAlign::Center;
    heading.border = true;
    // addStyle returns the number by which cells refer to a style, so each Style must be complete
    // before it is added here. The copies above build on each other: guide inherits the wrapping
    // from wrapped, and all of them inherit font and size from base.
    const int baseStyle = book.addStyle(base), wrapStyle = book.addStyle(wrapped), titleStyle = book.addStyle(title),
              guideStyle = book.addStyle(guide), headingStyle = book.addStyle(heading);

    sheet.setRowHeight(1, 13);
    sheet.setRowHeight(2, 20);
    sheet.setColumnWidth(1, 1, 14, baseStyle);
    sheet.setColumnWidth(2, 2, 40, baseStyle);
    sheet.setColumnWidth(3, 4, 20, baseStyle);
    // Rows and columns count from 1, and a range reads first row, first column, last row, last
    // column. The second cell of each merged pair is written blank with the same style, so the
    // whole merged area is formatted and not just its first cell.
    sheet.merge({1, 1, 1, 2});
    sheet.setText(1, 1, QStringLiteral("* 필독 가이드 (최대 6만건까지 가능))"), titleStyle);
    sheet.setBlank(1, 2, titleStyle);
    sheet.merge({2, 1, 2, 2});
    sheet.setText(2, 1, GuideText(), guideStyle);
    sheet.setBlank(2, 2, guideStyle);
    // The first two headings each span rows 3 and 4, while the button heading spans columns 3 and
    // 4 of row 3, with its two link headings below it.
    for (const Sheet::Range &r : {Sheet::Range{3, 1, 4, 1}, Sheet::Range{3, 2, 4, 2}, Sheet::Range{3, 3, 3, 4}})
        sheet.merge(r);
    // All eight heading cells get the style first and the labels are written afterwards, so the
    // labels are the last write to their cells. Cells (4,1), (4,2) and (3,4) lie under a merge and
    // stay blank.
    for (int row = 3; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col)
            sheet.setBlank(row, col, headingStyle);
    sheet.setText(3, 1, QStringLiteral("전화번호"), headingStyle);
    sheet.setText(3, 2, QStringLiteral("템플릿 내용"), headingStyle);
    sheet.setText(3, 3, QStringLiteral("버튼1"), headingStyle);
    sheet.setText(4, 3, QStringLiteral("모바일링크"), headingStyle);
    sheet.setText(4, 4, QStringLiteral("PC 링크"), headingStyle);

    const auto column = [&rows](const char16_t *name) { return rows.ColIndexByName(name); };
    const int status = column(u"STATUS"), seller = column(u"PANNME"), date = column(u"ADDDAT"),
              quantity = column(u"ORDQTY"), goods = column(u"ITMLST"), match = column(u"MATCDE"),
              phone = column(u"CMPTEL"), mobile = column(u"MODTEL");
    // The sheet row advances apart from the record index, so skipped records leave no gap: of
    // records 0, 1 and 2 with 1 closed, the others land in rows 5 and 6.
    int out = 5;
    for (int r = 0; r < rows.recordCount(); ++r) {
        if (IsClosedStatus(rows.text(r, status)))
            continue;
        const QString link = TrackingPageUrl(rows.text(r, match));
        sheet.setText(out, 1, Digits(rows.text(r, mobile)), baseStyle);
        // Reading the quantity through double lets a text such as "3.00" count as 3, where a
        // direct integer parse would yield 0. A fraction is cut off, and an empty or unreadable
        // text becomes 0.
        sheet.setText(out, 2,
                      NotificationMessage(rows.text(r, seller), rows.text(r, date), rows.text(r, goods),
                                          qint64(rows.text(r, quantity).toDouble()), rows.text(r, match), link,
                                          rows.text(r, phone)),
                      wrapStyle);
        sheet.setText(out, 3, link, baseStyle);
        sheet.setText(out, 4, link, baseStyle);
        ++out;
    }
    return book;
}

} // namespace StatusBoard
