// Reading order sheets through a layout, from small .xls and .xlsx files made
// by the spreadsheet writer: the heading check, title rows, the end at the
// first empty row, the order-number times and the items listed across.
#include "screens/intake/uploadsheet.h"

#include "platform/sheet/writer.h"

#include <QTemporaryDir>
#include <QTest>

using Upload::SheetLayout;

namespace {

// Builds small workbooks on disk, reads them back with Upload::ReadOrderSheet and compares the
// outcome with fixed expectations. Each test takes the four-column layout from layout(), adjusts
// its own copy where needed, and passes it on with the path that writeSheet() returns. The tests
// share no state: each has its own temporary folder, which must stay alive until the read is done.
SheetLayout layout()
{
    SheetLayout l;
    l.sampleNames = {"주문번호", "수화인명", "주소", "상품명"};
    l.fields = {{"1", "ORDCDE", "A", "주문번호"},
                {"2", "MEMNME", "B", "수화인명"},
                {"3", "OWNAD1", "C", "주소"},
                {"22", "ITMLST", "D", "상품명"}};
    return l;
}

// Writes `rows` (row 1 first) into a workbook of the given format.
QString writeSheet(const QTemporaryDir &dir, const QString &name, const QList<QStringList> &rows,
                   Sheet::Format format)
{
    // Returns the path instead of a result to check, so a failed write ends the run through
    // qFatal; QVERIFY would need a void function.
    Sheet::Workbook book;
    Sheet::Worksheet &s = book.addSheet("Sheet1");
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty())
                s.setText(r + 1, c + 1, rows[r][c]);
    const QString path = dir.filePath(name);
    if (!Sheet::writeWorkbook(book, path, format))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

const QStringList kHeading{"주문번호", "수화인명", "주소", "상품명"};

} // namespace

class TestUploadSheet : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs readsBothFormats() once for each row added here. The format travels as an int
    // and is cast back at the call, so the enum needs no metatype registration.
    void readsBothFormats_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("xlsx") << int(Sheet::Format::Xlsx);
        QTest::newRow("xls") << int(Sheet::Format::Xls);
    }
    void readsBothFormats()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        // The name "o" has no extension in either run, so the read has to succeed without a suffix
        // that tells the format.
        const QString path = writeSheet(dir, "o", {kHeading,
                                                   {"2024-05-01 오후 12:30:00", "홍?길동", " 서울 ", "사과"},
                                                   {"2024-05-01 오전 12:05:00", "김", "부산", "배"},
                                                   {"2024-05-01 오후 1:05:00", "이", "대구", "감"},
                                                   {},
                                                   {"X-9", "after the gap", "", ""}},
                                        Sheet::Format(format));
        const auto read = Upload::ReadOrderSheet(path, layout());
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.rows.size(), 3);   // the rows after the empty one are not read
        // The question mark inside the name is dropped, and the blanks around the address below
        // are trimmed.
        QCOMPARE(read.rows[0].value("MEMNME"), QStringLiteral("홍길동"));
        QCOMPARE(read.rows[0].value("OWNAD1"), QStringLiteral("서울"));
        // The 12-hour clock turns at twelve: 오후 12:30 stays 12:30, 오전 12:05 becomes 00:05 and 오후
        // 1:05 becomes 13:05.
        QCOMPARE(read.rows[0].value("ORDCDE"), QStringLiteral("2024-05-01 12:30:00"));
        QCOMPARE(read.rows[1].value("ORDCDE"), QStringLiteral("2024-05-01 00:05:00"));
        QCOMPARE(read.rows[2].value("ORDCDE"), QStringLiteral("2024-05-01 13:05:00"));
    }

    void refusals()
    {
        QTemporaryDir dir;
        auto read = Upload::ReadOrderSheet(
            writeSheet(dir, "h.xlsx", {{"주문번호", "받는분", "", "상품명"}, {"1", "a", "b", "c"}},
                       Sheet::Format::Xlsx),
            layout());
        QVERIFY(!read.ok);
        // The message quotes the heading found in the sheet (받는분), not the one the layout expects
        // (수화인명).
        QCOMPARE(read.message, QStringLiteral("주문서 양식과 매칭된 양식이 맞지 않습니다.받는분칼럼을 확인해 보세요."));

        // An empty heading cell passes.
        read = Upload::ReadOrderSheet(
            writeSheet(dir, "e.xlsx", {{"주문번호", "", "주소", "상품명"}, {"1", "a", "b", "c"}}, Sheet::Format::Xlsx),
            layout());
        QVERIFY(read.ok);
        QCOMPARE(read.rows.size(), 1);

        QFile text(dir.filePath("t.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("주문번호,수화인명\n1,a\n");
        // Closing flushes the buffered text, so the read by file name below sees the whole
        // content.
        text.close();
        read = Upload::ReadOrderSheet(text.fileName(), layout());
        QVERIFY(!read.ok);
        QCOMPARE(read.message, QStringLiteral("엑셀 형식(XLSX, XLS) 로 저장된 파일이 아닙니다. "
                                              "원본 파일을 열어서 엑셀형식으로 저장해 주세요."));
    }

    void emptyFirstDataRowReadsEmpty()
    {
        QTemporaryDir dir;
        const auto read = Upload::ReadOrderSheet(
            writeSheet(dir, "z.xls", {kHeading, {}, {"1", "a", "b", "c"}}, Sheet::Format::Xls), layout());
        // A gap directly under the heading is a successful read with no rows, even though row 3
        // holds data.
        QVERIFY(read.ok);
        QCOMPARE(read.rows.size(), 0);
    }

    void titleRowsReadTheSameRows()
    {
        QTemporaryDir dir;
        const QList<QStringList> data{kHeading, {"1", "a", "b", "c"}, {"2", "d", "e", "f"}};
        SheetLayout withTitles = layout();
        // Both workbooks are read with the flag set, so it must also accept a sheet whose heading
        // is already in row 1.
        withTitles.titleRows = true;
        const auto plain = Upload::ReadOrderSheet(writeSheet(dir, "p.xlsx", data, Sheet::Format::Xlsx), withTitles);
        const auto titled = Upload::ReadOrderSheet(
            writeSheet(dir, "t.xlsx", QList<QStringList>{{"주문 목록"}, {}} + data, Sheet::Format::Xlsx), withTitles);
        QVERIFY2(titled.ok, qPrintable(titled.message));
        // Counted from 1: the title is row 1, the blank row 2, the heading row 3.
        QCOMPARE(titled.headingRow, 3);
        QCOMPARE(titled.rows, plain.rows);
        QCOMPARE(titled.rows.size(), 2);
    }

    void itemsListedAcross()
    {
        QTemporaryDir dir;
        SheetLayout across = layout();
        across.itemList = true;
        const auto read = Upload::ReadOrderSheet(
            writeSheet(dir, "i.xlsx", {kHeading, {"1", "a", "b", "사과", "", "배", "감"}}, Sheet::Format::Xlsx), across);
        QVERIFY(read.ok);
        // Items run from column D to the right. The blank column E is skipped and leaves no
        // doubled "$" between 사과 and 배.
        QCOMPARE(read.rows[0].value("ITMLST"), QStringLiteral("사과$배$감"));
    }
};

// Runs on QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestUploadSheet)
#include "tst_uploadsheet.moc"
