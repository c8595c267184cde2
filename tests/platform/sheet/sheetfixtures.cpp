/*
 * Builds the spreadsheet inputs for tests: xlsx packages put together from literal XML, a workbook
 * filled through the Sheet API, and raw BIFF8 and BIFF5 record streams. Both xlsx writers hand a
 * list of named parts to one zip helper. The xls streams are composed from a small byte builder
 * whose output is wrapped into records, and the records are joined into a globals block followed
 * by the sheets. The globals block stores the absolute offset of each sheet, so sizes must be
 * known before it is finished. Two last helpers read files and zip parts back for checking.
 */
#include "sheetfixtures.h"

#include "platform/sheet/celltext.h"

#include <QFile>
#include <QStringEncoder>
#include <zip.h>

namespace SheetFixtures {

// Writes the parts in list order and replaces a file already at the path. Returns true only if
// zip_close succeeds, because libzip does the actual writing there.
bool writeZip(const QString &path, const QList<std::pair<QString, QByteArray>> &parts)
{
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z)
        return false;
    for (const auto &[name, bytes] : parts) {
        // libzip reads the buffer at close time: hand it a copy it frees itself.
        void *copy = malloc(size_t(bytes.size()));
        memcpy(copy, bytes.constData(), size_t(bytes.size()));
        zip_source_t *src = zip_source_buffer(z, copy, zip_uint64_t(bytes.size()), 1);
        // Discarding drops the pending changes, so a failed part leaves no half-written archive.
        if (!src || zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) < 0) {
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

bool writeForeignXlsx(const QString &path)
{
    // Both namespaces go on the root elements: the default one for the sheet markup, r for the ids
    // that tie a sheet to its relationship.
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    const QByteArray contentTypes =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "</Types>";
    const QByteArray rootRels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    // activeTab counts from 0, so 1 selects the second sheet. A sheet's file is found through
    // r:id, not through its position or sheetId.
    const QByteArray workbook =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><workbook " + ns + ">"
        "<workbookPr defaultThemeVersion=\"124226\"/>"
        "<bookViews><workbookView xWindow=\"0\" yWindow=\"0\" windowWidth=\"20000\" windowHeight=\"9000\" activeTab=\"1\"/></bookViews>"
        "<sheets><sheet name=\"목록\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"주문\" sheetId=\"2\" r:id=\"rId2\"/></sheets>"
        "</workbook>";
    // The ids are deliberately out of order, and sheet 1 has a target starting at the package root
    // while the others are relative to xl/. A reader must look up by id and resolve both forms.
    const QByteArray workbookRels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/>"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"/xl/worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "</Relationships>";
    // A cell's s attribute is a zero-based index into cellXfs. Entries 1 and 2 are dates, one by
    // built-in format 14 and one by custom format 176; entry 3 has only a fill and entry 4 a
    // built-in number format. So C3 with s="1" and value 45047 is 2023-05-01, and C5 with s="2"
    // and 44927.5 is noon on 2023-01-01.
    const QByteArray styles =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><styleSheet " + ns + ">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"176\" formatCode=\"yyyy\\-mm\\-dd;@\"/></numFmts>"
        "<cellXfs count=\"5\"><xf numFmtId=\"0\" fontId=\"0\"/><xf numFmtId=\"14\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"176\" applyNumberFormat=\"1\"/><xf numFmtId=\"0\" fillId=\"2\"/><xf numFmtId=\"4\"/></cellXfs>"
        "</styleSheet>";
    // Cells of type s refer to these by zero-based index. String 1 is split over two formatted
    // runs that join to "수화인 이름", string 2 carries a phonetic guide that is not part of its text,
    // and string 3 is a single space that xml:space keeps.
    const QByteArray strings =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><sst " + ns + " count=\"4\" uniqueCount=\"4\">"
        "<si><t>주문번호</t></si>"
        "<si><r><rPr><b/></rPr><t>수화인</t></r><r><t xml:space=\"preserve\"> 이름</t></r></si>"
        "<si><t>홍길동</t><rPh sb=\"0\" eb=\"3\"><t>ホン</t></rPh><phoneticPr fontId=\"1\"/></si>"
        "<si><t xml:space=\"preserve\"> </t></si>"
        "</sst>";
    // Row 1 is left out: the used range starts at row 2.
    const QByteArray sheet2 =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><worksheet " + ns + ">"
        "<dimension ref=\"A2:C7\"/><sheetData>"
        "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"B2\" t=\"s\"><v>1</v></c><c r=\"C2\" t=\"s\"><v>3</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>12345</v></c><c r=\"B3\" t=\"s\"><v>2</v></c><c r=\"C3\" s=\"1\"><v>45047</v></c></row>"
        "<row r=\"4\"/>"
        "<row r=\"5\"><c r=\"A5\" s=\"4\"><v>1234.5678</v></c><c r=\"B5\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>"
        "<c r=\"C5\" s=\"2\"><v>44927.5</v></c></row>"
        "<row r=\"6\"><c r=\"A6\" t=\"b\"><v>1</v></c><c r=\"B6\" t=\"inlineStr\"><is><t>인라인_x000D_</t></is></c>"
        "<c r=\"C6\" t=\"str\"><f>\"계\"&amp;\"산\"</f><v>계산</v></c></row>"
        "<row r=\"7\"><c r=\"A7\" s=\"3\"/></row>"
        "</sheetData></worksheet>";
    const QByteArray sheet1 =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><worksheet " + ns + ">"
        "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>첫 시트</t></is></c></row></sheetData></worksheet>";
    return writeZip(path, {{QStringLiteral("[Content_Types].xml"), contentTypes},
                           {QStringLiteral("_rels/.rels"), rootRels},
                           {QStringLiteral("xl/workbook.xml"), workbook},
                           {QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRels},
                           {QStringLiteral("xl/styles.xml"), styles},
                           {QStringLiteral("xl/sharedStrings.xml"), strings},
                           {QStringLiteral("xl/worksheets/sheet1.xml"), sheet1},
                           {QStringLiteral("xl/worksheets/sheet2.xml"), sheet2}});
}

using namespace Sheet;

// Covers the kinds of cell a writer has to handle: text, number, date, boolean and error, plus a
// merge, column widths, a row height and a second, active sheet. Each style is registered first,
// and the returned index is what the cells take.
Sheet::Workbook sampleBook()
{
    Workbook b;
    Worksheet &first = b.addSheet(QStringLiteral("20240105"));
    Style head;
    head.fontName = QStringLiteral("Arial");
    head.fontSize = 9;
    head.bold = true;
    head.fill = 0xD9D9D9;
    head.border = true;
    head.align = HAlign::Center;
    const int headStyle = b.addStyle(head);
    Style textStyle;
    textStyle.numberFormat = QStringLiteral("@");
    const int asText = b.addStyle(textStyle);
    Style money;
    money.numberFormat = QStringLiteral("#,##0");
    const int moneyStyle = b.addStyle(money);
    Style date;
    date.numberFormat = QStringLiteral("yyyy-mm-dd");
    const int dateStyle = b.addStyle(date);

    first.setText(1, 1, QStringLiteral("거래처(정보를 주는 쪽)"), headStyle);
    first.merge({1, 1, 1, 3});
    first.setText(2, 1, QStringLiteral("행번"), headStyle);
    first.setText(2, 2, QStringLiteral("품목명"), headStyle);
    first.setText(2, 3, QStringLiteral("제품비"), headStyle);
    first.setNumber(3, 1, 1);
    // Kept as text under the "@" format, because as a number 0012 would lose its leading zeros.
    first.setText(3, 2, QStringLiteral("0012"), asText);
    first.setNumber(3, 3, 1234567, moneyStyle);
    first.setNumber(4, 3, dateToSerial(QDate(2024, 1, 5)), dateStyle, true);
    first.setBoolean(5, 1, false);
    first.setError(5, 2, 0x2A);
    first.setColumnWidth(1, 1, 6);
    first.setColumnWidth(2, 3, 20);
    first.setRowHeight(1, 24);
    // The first sheet is complete by now, so its reference is not used after the book has grown.
    // The active index below counts from 0 and means this sheet.
    Worksheet &second = b.addSheet(QStringLiteral("둘째"));
    second.setText(2, 2, QStringLiteral("활성"));
    b.setActiveSheet(1);
    return b;
}

namespace {

// Appends values in little-endian order and returns itself, so that calls chain in the order of
// the record's fields. For example u16(0x0600) adds the bytes 00 06.
struct Bytes {
    QByteArray b;
    Bytes &u8(int v) { b.append(char(v)); return *this; }
    Bytes &u16(int v) { u8(v & 0xFF); return u8((v >> 8) & 0xFF); }
    Bytes &u32(quint32 v) { u16(int(v & 0xFFFF)); return u16(int(v >> 16)); }
    // Copies the double as it lies in memory, which matches the file format on a little-endian
    // host.
    Bytes &f64(double v) { QByteArray x(8, '\0'); memcpy(x.data(), &v, 8); b += x; return *this; }
    // A BIFF8 string: 16-bit character count, a flag byte of 1 for 16-bit characters, then the
    // UTF-16 units. "끝" becomes 01 00 01 5D B0.
    Bytes &wide(const QString &s) { u16(int(s.size())).u8(1); for (QChar c : s) u16(c.unicode()); return *this; }
};

// Puts the four-byte header, id and data length, before the data. The length field has 16 bits, so
// longer content must be split by the caller, as the string table does with its 0x003C record.
QByteArray record(int id, const QByteArray &data)
{
    return Bytes().u16(id).u16(int(data.size())).b + data;
}

// Opens a BIFF8 substream; kind 0x0005 is the workbook globals and 0x0010 a worksheet.
QByteArray bof(int kind)
{
    return record(0x0809, Bytes().u16(0x0600).u16(kind).u16(0x18AF).u16(0x07CD).u32(0).u32(0x0406).b);
}

// result must be exactly 8 bytes, either a double or the output of special(), since the fields
// after it are found by position.
QByteArray formula(int row, int col, int xf, const QByteArray &result)
{
    // The formula itself is the constant 1 (tInt); only the cached result counts.
    return record(0x0006, Bytes().u16(row).u16(col).u16(xf).b + result + Bytes().u16(0).u32(0).u16(3).u8(0x1E).u16(1).b);
}

// The closing 0xFFFF tells a reader that these 8 bytes are no double. The first byte then gives
// the type: 0 is text that follows in a record of its own, 1 a boolean and 2 an error code, the
// last two with their value in the third byte.
QByteArray special(int kind, int value)  // a non-numeric formula result
{
    return Bytes().u8(kind).u8(0).u8(value).u8(0).u8(0).u8(0).u16(0xFFFF).b;
}

}  // namespace

// Rows and columns in these records count from 0. The window record in the globals names tab 2 as
// active, which is "주문" only because the chart tab takes index 1.
QByteArray foreignXlsStream()
{
    QByteArray globals = bof(0x0005) + record(0x0042, Bytes().u16(0x04B0).b)
        + record(0x003D, Bytes().u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x38).u16(2).u16(0).u16(1).u16(0x258).b);
    for (int i = 0; i < 4; ++i)
        globals += record(0x0031, Bytes().u16(200).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(0).u8(0)
                                      .u8(5).u8(0).b + QByteArray("Arial"));
    // Cells refer to formats by position. These fifteen style entries fill indexes 0 to 14, so the
    // two cell formats added after them become 15, general, and 16, date format 14. Adding or
    // dropping one here would shift the format of every cell below.
    const QByteArray styleXf = Bytes().u16(0).u16(0).u16(0xFFF5).u8(0x20).u8(0).u8(0).u8(0).u32(0).u32(0).u16(0x20C0).b;
    for (int i = 0; i < 15; ++i)
        globals += record(0x00E0, styleXf);
    globals += record(0x00E0, Bytes().u16(0).u16(0).u16(1).u8(0x20).u8(0).u8(0).u8(0).u32(0).u32(0).u16(0x20C0).b);
    globals += record(0x00E0, Bytes().u16(0).u16(14).u16(1).u8(0x20).u8(0).u8(0).u8(0xFC).u32(0).u32(0).u16(0x20C0).b);

    const QByteArray sheet1 = bof(0x0010) + record(0x0200, Bytes().u32(0).u32(1).u16(0).u16(1).u16(0).b)
        + record(0x00FD, Bytes().u16(0).u16(0).u16(15).u32(0).b) + record(0x000A, {});
    // In these packed numbers the low two bits are flags, and bit 1 marks an integer in the upper
    // 30 bits: 12345 is stored as 12345 * 4 + 2 = 49382. Here both bits are 0, so the value is the
    // top of a double.
    const quint32 rk15 = 0x3FF80000;  // 1.5: the top 30 bits of the double
    // One row per storage form: shared string, packed number, a run of packed numbers over columns
    // 0 and 1, formulas with number, text, error and boolean results, a run of blanks, and a label
    // with its text inline. The 0x0207 record must come right after the formula whose text it
    // holds. Row 6 is absent, and the dimension record gives the end row 10 and end column 3 as
    // one past the last.
    const QByteArray sheet2 = bof(0x0010)
        + record(0x0200, Bytes().u32(0).u32(10).u16(0).u16(3).u16(0).b)
        + record(0x00FD, Bytes().u16(0).u16(0).u16(15).u32(1).b)
        + record(0x027E, Bytes().u16(1).u16(0).u16(15).u32((12345u << 2) | 2u).b)
        + record(0x00BD, Bytes().u16(2).u16(0).u16(15).u32((7u << 2) | 2u).u16(15).u32(rk15).u16(1).b)
        + formula(3, 0, 16, Bytes().f64(45047).b)
        + formula(3, 1, 15, special(0, 0)) + record(0x0207, Bytes().wide(QStringLiteral("계산")).b)
        + formula(3, 2, 15, special(2, 0x07))
        + formula(4, 0, 15, special(1, 1))
        + record(0x00BE, Bytes().u16(5).u16(0).u16(15).u16(15).u16(15).u16(2).b)
        + record(0x00FD, Bytes().u16(7).u16(1).u16(15).u32(2).b)
        + record(0x00FD, Bytes().u16(8).u16(0).u16(15).u32(3).b)
        + record(0x00FD, Bytes().u16(8).u16(1).u16(15).u32(4).b)
        + record(0x00FD, Bytes().u16(8).u16(2).u16(15).u32(5).b)
        + record(0x0204, Bytes().u16(9).u16(0).u16(15).b + Bytes().wide(QStringLiteral("라벨")).b)
        + record(0x000A, {});
    // Strings 3 and 4 carry rich-text runs and a phonetic block; string 5
    // starts in 8-bit characters and goes on in a CONTINUE record in 16-bit ones.
    const QByteArray sst = record(0x00FC, Bytes().u32(6).u32(6).wide(QStringLiteral("첫 시트"))
                                              .wide(QStringLiteral("주문번호")).wide(QStringLiteral("끝")).b
                                              + Bytes().u16(2).u8(0x09).u16(1).u16(0xAD75).u16(0xC740)
                                                    .u16(0).u16(5).b
                                              + Bytes().u16(2).u8(0x04).u32(6).u8('O').u8('K')
                                                    .u16(1).u16(2).u16(3).b
                                              + Bytes().u16(5).u8(0x00).u8('A').u8('B').u8('C').b)
        + record(0x003C, Bytes().u8(0x01).u16(0xAC00).u16(0xB098).b);
    // Sheet names have a one-byte length, unlike other strings, so mid(3) cuts the 16-bit count
    // and the flag that wide() puts in front, and both are written by hand.
    const auto boundSheet = [](quint32 offset, const QString &name, int kind) {
        return record(0x0085, Bytes().u32(offset).u8(0).u8(kind).u8(int(name.size())).u8(1).b
                                  + Bytes().wide(name).b.mid(3));
    };
    // A chart tab between the two sheets: it counts for the active tab.
    const QByteArray chart = record(0x0809, Bytes().u16(0x0600).u16(0x0020).u16(0x18AF).u16(0x07CD).u32(0).u32(0x0406).b)
        + record(0x000A, {});
    // The offset field has a fixed width, so records built with offset 0 have their final size.
    // This breaks the circle in which the offsets depend on the length of the records that hold
    // them.
    const qsizetype boundSize = boundSheet(0, QStringLiteral("목록"), 0).size()
        + boundSheet(0, QStringLiteral("차트"), 2).size() + boundSheet(0, QStringLiteral("주문"), 0).size();
    // The 4 is the closing 0x000A record, which is a header without data. This must be computed
    // before globals grows, or the sheet records would be counted twice.
    const qsizetype first = globals.size() + boundSize + sst.size() + 4;
    globals += boundSheet(quint32(first), QStringLiteral("목록"), 0)
        + boundSheet(quint32(first + sheet1.size()), QStringLiteral("차트"), 2)
        + boundSheet(quint32(first + sheet1.size() + chart.size()), QStringLiteral("주문"), 0) + sst + record(0x000A, {});
    // The order has to match the offsets stored above: sheet, chart, sheet.
    return globals + sheet1 + chart + sheet2;
}

// The same idea in the older BIFF5 layout: text is code page 949 bytes inside the cell records,
// with no shared string table, and the start record and the row bounds are shorter. With no chart
// tab, active tab 1 is the second sheet.
QByteArray biff5Stream()
{
    // The lookup by name depends on the converters that the Qt build provides.
    QStringEncoder cp949("windows-949");
    const auto bof5 = [](int kind) {
        return record(0x0809, Bytes().u16(0x0500).u16(kind).u16(0x0DBB).u16(0x07CC).b);
    };
    // The length counts encoded bytes, not characters: "첫 시트" has 4 characters but takes 7 bytes,
    // two for each Hangul syllable and one for the space.
    const auto label = [&](int row, int col, const QString &text) {
        const QByteArray bytes = cp949.encode(text);
        return record(0x0204, Bytes().u16(row).u16(col).u16(15).u16(int(bytes.size())).b + bytes);
    };
    QByteArray globals = bof5(0x0005) + record(0x0042, Bytes().u16(949).b)
        + record(0x003D, Bytes().u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x38).u16(1).u16(0).u16(1).u16(0x258).b);
    for (int i = 0; i < 4; ++i)
        globals += record(0x0031, Bytes().u16(200).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(0).u8(0)
                                      .u8(5).b + QByteArray("Arial"));
    const QByteArray xf = Bytes().u16(0).u16(0).u16(0xFFF5).u16(0x20).u32(0).u32(0).u16(0).b;
    for (int i = 0; i < 15; ++i)
        globals += record(0x00E0, xf);
    // As in the BIFF8 stream, fifteen entries come first, so these are formats 15, general, and
    // 16, date.
    globals += record(0x00E0, Bytes().u16(0).u16(0).u16(1).u16(0x20).u32(0).u32(0).u16(0).b);
    globals += record(0x00E0, Bytes().u16(0).u16(14).u16(1).u16(0x20).u32(0).u32(0).u16(0).b);
    const QByteArray sheet1 = bof5(0x0010) + record(0x0200, Bytes().u16(0).u16(1).u16(0).u16(1).u16(0).b)
        + label(0, 0, QStringLiteral("첫 시트")) + record(0x000A, {});
    // In the 0x0205 records the last byte tells how to read the one before it: 1 makes 0x07 an
    // error code, 0 makes 1 the boolean true.
    const QByteArray sheet2 = bof5(0x0010) + record(0x0200, Bytes().u16(0).u16(3).u16(0).u16(2).u16(0).b)
        + label(0, 0, QStringLiteral("주문번호"))
        + record(0x0203, Bytes().u16(1).u16(0).u16(15).f64(1234.5678).b)
        + record(0x0203, Bytes().u16(1).u16(1).u16(16).f64(45047).b)
        + record(0x0205, Bytes().u16(2).u16(0).u16(15).u8(0x07).u8(1).b)
        + record(0x0205, Bytes().u16(2).u16(1).u16(15).u8(1).u8(0).b)
        + record(0x000A, {});
    const auto boundSheet = [&](quint32 offset, const QString &name) {
        const QByteArray bytes = cp949.encode(name);
        return record(0x0085, Bytes().u32(offset).u8(0).u8(0).u8(int(bytes.size())).b + bytes);
    };
    const qsizetype boundSize = boundSheet(0, QStringLiteral("목록")).size() + boundSheet(0, QStringLiteral("주문")).size();
    // As above, but with no string table to count; the 4 is again the empty closing record.
    const qsizetype first = globals.size() + boundSize + 4;
    globals += boundSheet(quint32(first), QStringLiteral("목록"))
        + boundSheet(quint32(first + sheet1.size()), QStringLiteral("주문")) + record(0x000A, {});
    return globals + sheet1 + sheet2;
}

// sheetData is put in as raw XML, so the caller must escape it and supply whole row elements. The
// package has no styles or shared strings, so cells must hold their values themselves, and with no
// root relationships a reader has to find xl/workbook.xml by its name.
bool writeMinimalXlsx(const QString &path, const QByteArray &sheetData)
{
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    return writeZip(path, {
        {QStringLiteral("xl/workbook.xml"),
         "<workbook " + ns + "><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet " + ns + "><sheetData>" + sheetData + "</sheetData></worksheet>"}});
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Collects the whole unpacked part before searching, so a match that straddles two 4096-byte reads
// is still found. An archive that does not open gives false, as does a missing part when bytes is
// not empty.
bool zipPartContains(const QString &path, const QString &part, const QByteArray &bytes)
{
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!z)
        return false;
    QByteArray data;
    if (zip_file_t *f = zip_fopen(z, part.toUtf8().constData(), 0)) {
        char buffer[4096];
        zip_int64_t n;
        while ((n = zip_fread(f, buffer, sizeof buffer)) > 0)
            data.append(buffer, qsizetype(n));
        zip_fclose(f);
    }
    // Nothing was changed, so discarding simply closes the archive without a write.
    zip_discard(z);
    return data.contains(bytes);
}

}  // namespace SheetFixtures
