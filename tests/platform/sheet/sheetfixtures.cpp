#include "sheetfixtures.h"

#include <QFile>
#include <zip.h>

namespace SheetFixtures {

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
        if (!src || zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) < 0) {
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

bool writeForeignXlsx(const QString &path)
{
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
    const QByteArray workbook =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><workbook " + ns + ">"
        "<workbookPr defaultThemeVersion=\"124226\"/>"
        "<bookViews><workbookView xWindow=\"0\" yWindow=\"0\" windowWidth=\"20000\" windowHeight=\"9000\" activeTab=\"1\"/></bookViews>"
        "<sheets><sheet name=\"목록\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"주문\" sheetId=\"2\" r:id=\"rId2\"/></sheets>"
        "</workbook>";
    const QByteArray workbookRels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/>"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"/xl/worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "</Relationships>";
    const QByteArray styles =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><styleSheet " + ns + ">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"176\" formatCode=\"yyyy\\-mm\\-dd;@\"/></numFmts>"
        "<cellXfs count=\"5\"><xf numFmtId=\"0\" fontId=\"0\"/><xf numFmtId=\"14\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"176\" applyNumberFormat=\"1\"/><xf numFmtId=\"0\" fillId=\"2\"/><xf numFmtId=\"4\"/></cellXfs>"
        "</styleSheet>";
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

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace SheetFixtures
