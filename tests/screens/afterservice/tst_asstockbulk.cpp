// The stock entry screens' bulk tab against the private database through
// the middleware, with scripted file dialogs and small workbooks made here
// (and two written by another spreadsheet program): the templates, the
// checks of an upload, a booking of consecutive serials in one transaction,
// and the failures that book nothing and can be tried again.
#include "asfixture.h"
#include "core/framework/qdcaledit.h"
#include "platform/sheet/format.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/writer.h"
#include "screens/afterservice/AS3001.h"
#include "screens/afterservice/AS3011.h"
#include "screens/afterservice/AS3021.h"
#include "screens/afterservice/asticket.h"

#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The one day every booking is expected under. It matches the clock that init() freezes on the
// connection, and openBulk() enters it as the from-date.
const QString kDay = QStringLiteral("20310712");

// Codes other than the first two give the stock move screen, so a mistyped code in a data row
// would test AS3021 instead of failing.
std::unique_ptr<TAsStockEntry> make(const QString &code)
{
    if (code == QLatin1String("AS3001"))
        return std::make_unique<TfAS3001>();
    if (code == QLatin1String("AS3011"))
        return std::make_unique<TfAS3011>();
    return std::make_unique<TfAS3021>();
}

// A workbook of one sheet whose rows are given as texts ("" leaves a cell out).
bool writeSheet(const QString &path, const QList<QStringList> &rows, Sheet::Format format = Sheet::Format::Xlsx)
{
    Sheet::Workbook book;
    Sheet::Worksheet &s = book.addSheet(QStringLiteral("Sheet1"));
    // Sheet cells count from 1 and the lists from 0. An empty list writes no cell but keeps its
    // place, so the list after it still lands one row further down.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty())
                s.setText(r + 1, c + 1, rows[r][c]);
    return Sheet::writeWorkbook(book, path, format);
}

// Also used as the first row of the issue and move uploads below, whose own templates have other
// headings. The errors expected there start at row 2, so the heading texts don't matter to those
// cases.
const QStringList kReceiptHeader{"거래처코드", "입고일자(YYYYMMDD)", "품목코드", "입고수량", "입고대리점",
                                 "유무상(0.무상 1.유상)", "비고사항"};

} // namespace

// Each test row gets a fresh fixture, dialog script and empty stock tables, while the data module
// and the temporary directories last for the whole run. A test writes a workbook, opens a screen
// with openBulk(), then drives it through upload() and book(). Results are read from three sides:
// the script's messages, the marks in grd2 and the rows in the database.
class TestAsStockBulk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        // Set before the data module connects and before init() writes a setting, so that the base
        // customer goes to a temporary directory.
        qputenv("TALVORIN_SETTINGS_DIR", m_settings.path().toUtf8());
        m_kdm = connectDataModule();
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<AsFixture>(QStringLiteral("TVSB"));
        // Needs fx, which runs the statements. It comes before the test as well as after it,
        // because rows left by an aborted run would shift the serials and counts expected below.
        clearStock();
        C = fx->code("C");
        A1 = fx->code("A1");
        A2 = fx->code("A2");
        Settings::write(AsTicket::kBaseCustomerCode, C);
        // The name ends in the last two characters of the code: TVSBA2 becomes 센터A2, which
        // goodUploadIsBookedOnce() looks for in the grid.
        for (const QString &a : {A1, A2})
            fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS05 (CUSCDE, DEVCDE, DEVNME) VALUES (?, ?, ?)"),
                     {C, a, QStringLiteral("센터") + a.right(2)});
        // The first item code is all digits on purpose: an upload can then hold it as a number
        // cell and must still find 도어.
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS01 (CUSCDE, PRDCDE, PRDNME) VALUES "
                                "(?, '100234', '도어'), (?, 'SB2', '기판')"),
                 {C, C});
        signInPartner(C, QStringLiteral("재고고객"), C);
        // Freezes NOW() for this connection only. UNIX_TIMESTAMP reads the text in the session's
        // time zone, so the server's clock shows 09:30 on kDay whatever that zone is.
        m_kdm->db->Exec(QStringLiteral("SET timestamp = UNIX_TIMESTAMP('2031-07-12 09:30:00')"));
    }
    void cleanup()
    {
        // A failed check returns from the test function at once, so a hook set there could still
        // be in place here and would break the next test's commits.
        m_kdm->db->setFaultHook({});
        // Must run before fx is reset, since clearStock() works through it.
        TestDb::quietly("stock rows", [this] { clearStock(); });
        fx.reset();
        script.reset();
    }

    void templatePerScreen_data();
    void templatePerScreen();
    void checksListEveryBadRow_data();
    void checksListEveryBadRow();
    void goodUploadIsBookedOnce_data();
    void goodUploadIsBookedOnce();
    void failuresBookNothingAndCanBeRetried();

private:
    void clearStock()
    {
        // Deletes by the fixture's prefix rather than by C, so it doesn't depend on the codes
        // init() fills in later.
        for (const char *t : {"AS20", "AS21", "AS22"})
            fx->exec(QStringLiteral("DELETE FROM TALVR_AS_DB.%1 WHERE CUSCDE LIKE 'TVSB%'").arg(QLatin1String(t)));
    }
    QStringList receipts()
    {
        // Each row comes back as one text with its columns joined by "|". Ordering by day and
        // serial puts rows seeded with low serials ahead of the booked ones.
        return fx->rows(QStringLiteral("SELECT CUSCDE, WIPDAT, WIPSER, PRDCDE, WIPQTY, FEEGBN, DEVCDE, REMARK "
                                       "FROM TALVR_AS_DB.AS20 WHERE CUSCDE LIKE 'TVSB%' ORDER BY WIPDAT, WIPSER"));
    }
    // Opens the screen on its bulk tab with a from-date set.
    static void openBulk(TAsStockEntry &s)
    {
        // A QVERIFY here would return from this helper only and let the test go on with a hidden
        // screen; qFatal ends the run.
        if (!showActive(s))
            qFatal("screen not shown");
        child<QTabWidget>(s, "PC")->setCurrentIndex(1);
        child<TqdCalEdit>(s, "STRDAT_SA")->SetText(kDay);
    }
    void upload(TAsStockEntry &s, const QString &path)
    {
        // The answer has to be waiting before the click, because the file dialog asks for it while
        // the click is being handled.
        script->answer(path.toUtf8() + "\n");
        child<QToolButton>(s, "bExcelCX")->click();
        QCoreApplication::processEvents();
    }
    void book(TAsStockEntry &s)
    {
        child<QPushButton>(s, "bSaveCX")->click();
        QCoreApplication::processEvents();
    }
    // One text per record of the grid, in grid order; an empty text is a row not marked as saved.
    static QStringList marks(TqdGrid *g)
    {
        QStringList out;
        const int c = g->ColIndexByName(QStringLiteral("CHKGBN"));
        for (int r = 0; r < g->RecordCount(); ++r)
            out << g->GetCell(c, r).toString();
        return out;
    }
    QString file(const char *name) const { return m_files.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_settings, m_files;
    // Declared before fx, so it is destroyed after it if a run ends without cleanup().
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<AsFixture> fx;
    std::unique_ptr<DialogScript> script;
    QString C, A1, A2;
};

void TestAsStockBulk::templatePerScreen_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("receipt") << "AS3001" << "입고 엑셀등록양식" << kReceiptHeader;
    QTest::newRow("issue") << "AS3011" << "출고 엑셀등록양식"
                           << QStringList{"거래처코드", "출고일자(YYYYMMDD)", "품목코드", "출고수량", "출고대리점",
                                          "유무상(0.무상 1.유상)", "비고사항"};
    // The move has two agencies, and its fee column comes before them. Columns 5 to 7 therefore
    // mean something else than in the receipt and issue layouts.
    QTest::newRow("move") << "AS3021" << "재고이동 엑셀등록양식"
                          << QStringList{"거래처코드", "이동일자(YYYYMMDD)", "품목코드", "이동수량",
                                         "유무상(0.무상 1.유상)", "출고대리점", "입고대리점", "비고사항"};
}

void TestAsStockBulk::templatePerScreen()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QStringList, headers);
    auto s = make(code);
    openBulk(*s);
    // Typed with its extension already there, to show that the screen appends another: the file
    // becomes a.xls.xls.
    const QString typed = file("a.xls");
    script->answer(typed.toUtf8() + "\n");
    // Triggers the action directly, so no popup menu has to be opened and closed.
    child<QToolButton>(*s, "bExcelCX")->menu()->actions().first()->trigger();
    const QList<QJsonObject> journal = script->journal();
    QCOMPARE(journal.first().value("title").toString(), QStringLiteral("Save Xls File"));
    // The proposed name ends in the frozen server time as yyMMddHHmm: 2031-07-12 09:30 gives
    // 3107120930.
    QCOMPARE(journal.first().value("text").toString(), name + QStringLiteral("3107120930"));
    QCOMPARE(journal.last().value("text").toString(), QStringLiteral("양식 파일 생성을 완료하였습니다.."));

    // ".xls" always goes behind the name; the file is a binary workbook
    // holding one sheet with the header row and nothing else.
    const QString written = typed + QStringLiteral(".xls");
    QVERIFY(QFile::exists(written));
    QCOMPARE(Sheet::detectFormat(written), Sheet::Format::Xls);
    const auto book = Sheet::readWorkbook(written);
    QVERIFY(book);
    QCOMPARE(book->sheetCount(), 1);
    const Sheet::Worksheet &sheet = book->sheet(0);
    QCOMPARE(sheet.name(), QStringLiteral("Sheet1"));
    QCOMPARE(sheet.lastRow(), 1);
    QCOMPARE(sheet.lastColumn(), int(headers.size()));
    QStringList row1;
    for (int c = 1; c <= sheet.lastColumn(); ++c)
        row1 << sheet.text(1, c);
    QCOMPARE(row1, headers);

    // The same cells through another spreadsheet program.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // Comes after the checks with the program's own reader, so those have passed even where the
    // row is reported as skipped.
    if (soffice.isEmpty())
        QSKIP("LibreOffice is not installed: the read-back by another program is left out");
    QProcess p;
    p.setWorkingDirectory(m_files.path());
    // A profile of its own keeps this run apart from a LibreOffice that is already open and from
    // the user's settings. The filter's numbers ask for comma, double quote and UTF-8, which is
    // how the file is read back below.
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + m_files.filePath(QStringLiteral("lo")),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                      QStringLiteral("--outdir"), m_files.path(), written});
    QVERIFY(p.waitForFinished(120000));
    // The converter replaces only the last extension, so a.xls.xls becomes a.xls.csv.
    QFile csv(m_files.filePath(QStringLiteral("a.xls.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // No heading contains a comma or a quote, so a plain join equals the CSV line; trimmed() drops
    // the line end.
    QCOMPARE(QString::fromUtf8(csv.readAll()).trimmed(), headers.join(u','));
}

void TestAsStockBulk::checksListEveryBadRow_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("errors");
    // Written out because Qt Test calls this function before init(), when C and A1 may still be
    // empty.
    const QString c = QStringLiteral("TVSBC"), a1 = QStringLiteral("TVSBA1");
    // Row 2 is good and isn't listed. Row 3 has two errors, which share one line under the sheet's
    // row number.
    QTest::newRow("unknown item, fee 2")
        << "AS3001"
        << QList<QStringList>{kReceiptHeader, {c, "", "SB2", "1", a1, "0", ""}, {c, "", "NOPE", "1", a1, "2", ""}}
        << "3 열 - 품목코드 ,유무상 오류 입니다.";
    // A blank row with data after it is not skipped: it is reported with each field that is
    // checked. The customer and the date are not among them, and the good row leaves its date
    // empty too.
    QTest::newRow("empty receipt row")
        << "AS3001" << QList<QStringList>{kReceiptHeader, {}, {c, "", "SB2", "1", a1, "1", ""}}
        << "2 열 - 품목코드 ,대리점 ,입고수량 ,유무상 오류 입니다.";
    QTest::newRow("empty move row")
        << "AS3021" << QList<QStringList>{kReceiptHeader, {}, {c, "", "SB2", "1", "0", a1, a1, ""}}
        << "2 열 - 품목코드 ,이동수량 ,유무상 ,출고대리점 ,입고대리점 오류 입니다.";
    // Zero is refused at upload already. A quantity that is no number gets past this check and
    // fails only when booked, as failuresBookNothingAndCanBeRetried() shows.
    QTest::newRow("issue of 0")
        << "AS3011" << QList<QStringList>{kReceiptHeader, {c, "", "SB2", "0", a1, "1", ""}}
        << "2 열 - 출고수량 오류 입니다.";
}

void TestAsStockBulk::checksListEveryBadRow()
{
    QFETCH(QString, code);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, errors);
    const QString path = file("check.xlsx");
    QVERIFY(writeSheet(path, rows));
    auto s = make(code);
    openBulk(*s);
    upload(*s, path);
    QCOMPARE(child<QPlainTextEdit>(*s, "Memo1")->toPlainText(), errors);
    // One bad row keeps the whole sheet out of the grid, the good rows included, so the booking
    // that follows has nothing to write.
    QCOMPARE(child<TqdGrid>(*s, "grd2")->RecordCount(), 0);
    book(*s);
    QCOMPARE(fx->rows(QStringLiteral("SELECT COUNT(*) FROM TALVR_AS_DB.AS20 WHERE CUSCDE LIKE 'TVSB%'")),
             QStringList{"0"});
}

void TestAsStockBulk::goodUploadIsBookedOnce_data()
{
    QTest::addColumn<QString>("made");
    QTest::newRow("xlsx") << "xlsx";
    // The name says xlsx and the content is the binary format, so this row passes only if the
    // format is told from the content.
    QTest::newRow("xls named .xlsx") << "xls";
    QTest::newRow("xlsx of another program") << "foreign.xlsx";
    QTest::newRow("xls of another program") << "foreign.xls";
}

void TestAsStockBulk::goodUploadIsBookedOnce()
{
    QFETCH(QString, made);
    const QString path = file("upload.xlsx");
    // The data rows share this path, and QFile::copy refuses to overwrite an existing file.
    QFile::remove(path);
    if (made.startsWith(QLatin1String("foreign"))) {
        // Written by LibreOffice Calc from the same cells: the item a number
        // cell, the date in column B a date cell.
        const QString source = qEnvironmentVariable("TALVORIN_SOURCE_DIR")
                               + QStringLiteral("/tests/screens/afterservice/data/stockupload.") + made.mid(8);
        QVERIFY(QFile::exists(source));
        QVERIFY(QFile::copy(source, path));
    } else {
        Sheet::Workbook wb;
        Sheet::Worksheet &s = wb.addSheet(QStringLiteral("Sheet1"));
        for (int c = 0; c < kReceiptHeader.size(); ++c)
            s.setText(1, c + 1, kReceiptHeader[c]);
        const int dateStyle = wb.addStyle({.numberFormat = QStringLiteral("yyyy-mm-dd")});
        // Column B gets the day numbers 47002 to 47004, three different days. The rows are
        // nevertheless expected under kDay: the from-date on the screen decides, not the sheet.
        for (int r = 2; r <= 4; ++r) {
            s.setText(r, 1, C);
            s.setNumber(r, 2, 47000 + r, dateStyle, true);
        }
        s.setNumber(2, 3, 100234);
        // A text with a thousands separator, to be stored as 1200. The remark below has blanks
        // around it and is stored without them.
        s.setText(2, 4, QStringLiteral("1,200"));
        s.setText(2, 5, A1);
        s.setText(2, 6, QStringLiteral("0"));
        s.setText(2, 7, QStringLiteral(" 첫줄 "));
        // The quantity equals the sheet row, 3 and 4, so the stored rows show whether the order of
        // the sheet was kept.
        for (int r : {3, 4}) {
            s.setText(r, 3, QStringLiteral("SB2"));
            s.setNumber(r, 4, r);
            s.setText(r, 5, A2);
            s.setText(r, 6, QStringLiteral("1"));
        }
        QVERIFY(Sheet::writeWorkbook(wb, path, made == QLatin1String("xls") ? Sheet::Format::Xls : Sheet::Format::Xlsx));
    }
    // Serials 1 and 2 of the day are taken beforehand, so the three uploaded rows must get 3, 4
    // and 5.
    fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS20 (CUSCDE, WIPDAT, WIPSER, PRDCDE, WIPQTY) VALUES "
                            "(?, ?, 1, 'SB2', 1), (?, ?, 2, 'SB2', 1)"),
             {C, kDay, C, kDay});
    TfAS3001 s;
    openBulk(s);
    upload(s, path);
    auto *grd2 = child<TqdGrid>(s, "grd2");
    QCOMPARE(grd2->RecordCount(), 3);
    // The sheet holds codes only; the item and agency names are filled in by the upload, before
    // anything is booked.
    QCOMPARE(grd2->GetCell(grd2->ColIndexByName(QStringLiteral("PRDNME")), 0).toString(), QStringLiteral("도어"));
    QCOMPARE(grd2->GetCell(grd2->ColIndexByName(QStringLiteral("DEVNME")), 1).toString(), QStringLiteral("센터A2"));
    book(s);
    QCOMPARE(messages(*script).last(), QStringLiteral("입고 엑셀일괄등록이 완료 되었습니다."));
    const QStringList stored = receipts();
    QCOMPARE(stored.size(), 5);
    // mid(2) leaves out the two seeded rows.
    QCOMPARE(stored.mid(2), (QStringList{C + QStringLiteral("|20310712|3|100234|1200|0|") + A1 + QStringLiteral("|첫줄"),
                                         C + QStringLiteral("|20310712|4|SB2|3|1|") + A2 + QStringLiteral("|"),
                                         C + QStringLiteral("|20310712|5|SB2|4|1|") + A2 + QStringLiteral("|")}));
    QCOMPARE(marks(grd2), (QStringList{"저장완료", "저장완료", "저장완료"}));
    // The rows are still in the grid but marked as saved, so a second click must be refused and
    // the count stay at five.
    book(s);
    QCOMPARE(messages(*script).last(), QStringLiteral("이미 입고처리되었습니다. 새로 작업하세요"));
    QCOMPARE(receipts().size(), 5);
}

void TestAsStockBulk::failuresBookNothingAndCanBeRetried()
{
    const QString path = file("retry.xlsx");
    const QString c = C;
    // The first row is good and the second is not, so an empty table afterwards shows that the
    // first was not kept on its own.
    QVERIFY(writeSheet(path, {kReceiptHeader, {c, "", "SB2", "2", A1, "0", ""}, {c, "", "SB2", "abc", A1, "0", ""}}));
    TfAS3001 s;
    openBulk(s);
    auto *grd2 = child<TqdGrid>(s, "grd2");
    const QString failed = QStringLiteral("입고 엑셀일괄등록중 에러가 발생하였습니다.");

    // A quantity that is no number: nothing booked, no row marked.
    upload(s, path);
    QCOMPARE(grd2->RecordCount(), 2);
    book(s);
    QCOMPARE(messages(*script).last(), failed);
    QCOMPARE(receipts().size(), 0);
    QCOMPARE(marks(grd2), (QStringList{"", ""}));

    // Corrected and uploaded again, a commit that fails books nothing and is not reported done.
    QVERIFY(writeSheet(path, {kReceiptHeader, {c, "", "SB2", "2", A1, "0", ""}, {c, "", "SB2", "5", A1, "0", ""}}));
    upload(s, path);
    // Only the commit is made to fail; the inserts before it go through. This tests that the marks
    // and the success message wait for the commit.
    m_kdm->db->setFaultHook([](Net::TRequest::Call call, const QString &) { return call == Net::TRequest::Call::Commit; });
    book(s);
    m_kdm->db->setFaultHook({});
    QCOMPARE(messages(*script).last(), failed);
    QCOMPARE(receipts().size(), 0);
    QCOMPARE(marks(grd2), (QStringList{"", ""}));
    // No new upload: the unmarked rows in the grid are enough to try again, and two stored rows,
    // not four, show that the failed attempt left nothing.
    book(s);
    QCOMPARE(messages(*script).last(), QStringLiteral("입고 엑셀일괄등록이 완료 되었습니다."));
    QCOMPARE(receipts().size(), 2);

    // A text file is no workbook; a header-only sheet leaves nothing to book.
    const QString text = file("note.xlsx");
    QFile f(text);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("just text\n");
    f.close();
    upload(s, text);
    QCOMPARE(messages(*script).last(),
             QStringLiteral("엑셀 형식(XLSX, XLS) 로 저장된 파일이 아닙니다. 원본 파일을 열어서 엑셀형식으로 저장해 주세요."));
    QVERIFY(writeSheet(path, {kReceiptHeader}));
    upload(s, path);
    QCOMPARE(grd2->RecordCount(), 0);
    // The last message could be one from an earlier step, so the number of messages is compared to
    // show that the click said nothing.
    const qsizetype said = messages(*script).size();
    book(s);
    QCOMPARE(messages(*script).size(), said);
    QCOMPARE(receipts().size(), 2);
}

QTEST_MAIN(TestAsStockBulk)
#include "tst_asstockbulk.moc"
