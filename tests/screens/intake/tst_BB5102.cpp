// The bulk upload screen on small sheets of a registered layout: the grid
// with its captions and error texts, the refusals of a sheet, the row
// deletes, and which dialog a load ends in (duplicates, confirmation).
#include "intakefixture.h"
#include "screens/intake/BB5101W.h"
#include "screens/intake/BB5102.h"
#include "screens/intake/BB5102W.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/sheet/writer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// The layout's sample headings, in sheet columns A..J.
const QStringList kHeading{"주문번호", "수취인", "전화", "핸드폰", "주소", "수량", "입고일", "예정일", "등록일", "상품명"};

// cells() must keep the order of kHeading, because the position in the list decides the sheet
// column.
struct Row {
    QString order, name, tel, mobile, address, qty, received, scheduled, registered, item;
    QStringList cells() const { return {order, name, tel, mobile, address, qty, received, scheduled, registered, item}; }
};

// Passes the row checks as it stands, with quantity and dates empty. Tests spoil single fields of
// it to provoke one error at a time.
Row good(const QString &order) { return {order, "홍길동", "0212345678", "01012345678", "서울 중구", "", "", "", "", "사과"}; }

QString writeSheet(const QTemporaryDir &dir, const QString &name, const QList<QStringList> &rows)
{
    Sheet::Workbook book;
    Sheet::Worksheet &s = book.addSheet("Sheet1");
    // Sheet cells count from 1. Empty strings are not written at all, so an empty list gives a
    // truly empty row and a cleared heading a missing cell.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty())
                s.setText(r + 1, c + 1, rows[r][c]);
    const QString path = dir.filePath(name);
    // A name ending in ".xlsx" does not end in ".xls", so the test tells the two apart.
    const auto format = name.endsWith(".xls") ? Sheet::Format::Xls : Sheet::Format::Xlsx;
    if (!Sheet::writeWorkbook(book, path, format))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QList<QStringList> sheet(const QList<Row> &rows)
{
    QList<QStringList> out{kHeading};
    for (const Row &r : rows)
        out << r.cells();
    return out;
}

} // namespace

// The tests share one company with a registered layout, TIU1, and one without, TIU2. The follow-up
// dialogs of a load are not shown: screen() replaces RunDialog with a recorder, and the tests
// compare what it noted down.
class TestBB5102 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        // Removes rows left by an interrupted run before the inserts. It needs m_fx, so it cannot
        // be called earlier; QtTest calls it again at the end.
        cleanupTestCase();
        exec("INSERT INTO I101 (SAUPNM, CMPNME, GUUBUN, SABUNN, JUNCHK) VALUES "
             "('TIU1', '업로드시험', '1', 'TIU1', 'N'), ('TIU2', '양식없음', '1', 'TIU2', 'N')");
        exec("INSERT INTO B117 (DEVCDE, DEVSLN, LAYNME, FRTOUT) VALUES ('TIU1', 1, '시험양식', 'Y')");
        // Paired by position with kHeading and the letters from A. For i = 1 the layout gets field
        // 01, column B and the heading 수취인, and B119 gets the serial number 2.
        const QStringList fields{"11", "01", "05", "06", "03", "12", "43", "38", "39", "22"};
        for (int i = 0; i < fields.size(); ++i) {
            const QString letter(QChar('A' + i));
            TestDb::exec(m_fx->db(), "INSERT INTO B118 (DEVCDE, DEVSLN, MATCDE, EXLCDE, EXLNME) VALUES ('TIU1', 1, ?, ?, ?)",
                         {fields[i], letter, kHeading[i]});
            TestDb::exec(m_fx->db(), "INSERT INTO B119 (DEVCDE, DEVSLN, EXLSER, EXLCDE, EXLNME) VALUES ('TIU1', 1, ?, ?, ?)",
                         {i + 1, letter, kHeading[i]});
        }
        // The company's own title for one column; the first test expects it in the caption row in
        // place of a standard one.
        exec("INSERT INTO B005 (CUSCDE, OPTCDE, OPTNME) VALUES ('TIU1', 'MEMNME', '받는분')");
        // An order that is already stored, for the duplicate test.
        exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, OWNTEL) VALUES ('TIUB1', 'TIUSTORED', 'TIUM1', '010-1111-2222')");
    }
    void cleanupTestCase()
    {
        // m_fx is still null when initTestCase() ended before creating it.
        if (!m_fx)
            return;
        exec("DELETE FROM I101 WHERE SAUPNM IN ('TIU1', 'TIU2')");
        exec("DELETE FROM B117 WHERE DEVCDE LIKE 'TIU%'");
        exec("DELETE FROM B118 WHERE DEVCDE LIKE 'TIU%'");
        exec("DELETE FROM B119 WHERE DEVCDE LIKE 'TIU%'");
        exec("DELETE FROM B005 WHERE CUSCDE LIKE 'TIU%'");
        exec("DELETE FROM L222 WHERE BACODE LIKE 'TIUB%'");
    }
    void init()
    {
        SettingsFixture::signIn("슈퍼");
        m_dialogs.clear();
    }

    void loadFillsTheGridAndChecksEveryRow()
    {
        DialogScript script;
        auto w = screen();
        Row noName = good("TIU-2"), noNameNoAddress = good("TIU-3"), badDay = good("TIU-4"), badTel = good("TIU-5");
        noName.name.clear();
        noNameNoAddress.name.clear();
        noNameNoAddress.address.clear();
        badDay.scheduled = "2024-02-30";
        badTel.tel = "abc";
        badTel.mobile = "010-9999-8888";
        // Values that are accepted but rewritten: the afternoon time in the order number becomes
        // 13:05:00, "23.05.01" becomes 20230501, and "501" becomes 0501 of the current year.
        Row dates = good("2024-05-01 오후 1:05:00");
        dates.received = "23.05.01";
        dates.registered = "501";
        Row dashes = good("TIU-7");
        dashes.received = "2023-05-01";
        // Grid row 1 holds the captions, so sheet entry n lands in grid row n + 1: badTel is the
        // fifth entry and is read as row 6, dates as row 7 and dashes as row 8.
        w->LoadFile(writeSheet(m_dir, "checks.xlsx", sheet({good("TIU-1"), noName, noNameNoAddress, badDay, badTel, dates, dashes})));

        QCOMPARE(w->DataRows(), 7);
        QCOMPARE(w->ExpectedRows(), 7);
        // Row 1: the captions (the company's own title first), headings the sheet letters.
        QCOMPARE(w->Cell(1, "MEMNME"), QString("받는분"));
        QCOMPARE(w->Cell(1, "OWNAD1"), QString("수화인주소1"));
        QCOMPARE(w->grd->model()->headerData(w->grd->ColIndexByName("MEMNME"), Qt::Horizontal).toString(), QString("B"));
        const QStringList errors{"", "수화인명 에러", "수화인주소 에러, 수화인 에러", ", 예정일이 날짜 형식이 아닙니다.", "", "", ""};
        for (int i = 0; i < errors.size(); ++i)
            QCOMPARE(w->Cell(i + 2, "ERRMSG"), errors[i]);
        QCOMPARE(w->Cell(6, "OWNTEL"), QString("010-9999-8888"));   // the mobile took the bad phone's place
        QCOMPARE(w->Cell(7, "IPPDAT"), QString("20230501"));
        QCOMPARE(w->Cell(8, "IPPDAT"), QString("20230501"));
        // The year comes from the server's clock, so a different local date does not matter.
        const QString year = m_fx->kdm->GetServerTime("YYYY");
        QCOMPARE(w->Cell(7, "REGDAT"), year + "0501");
        QCOMPARE(w->Cell(7, "ORDCDE"), QString("2024-05-01 13:05:00"));
        // The label counts data rows without the caption row: 2, 3, 4 are the grid rows 3, 4 and
        // 5.
        QCOMPARE(w->LblErrLine->text(), QString(", 2, 3, 4"));
        QVERIFY(m_dialogs.isEmpty());   // errors left: no dialog
        QVERIFY(script.journal().isEmpty());

        // The error buttons step through the error rows.
        w->grd->GotoCell(1, 1);
        w->SpeedButton2Click();
        QCOMPARE(w->grd->CurrentDataRow(), 3);
        w->SpeedButton2Click();
        QCOMPARE(w->grd->CurrentDataRow(), 4);
        w->SpeedButton1Click();
        QCOMPARE(w->grd->CurrentDataRow(), 3);

        // A corrected row is checked again when it is left.
        w->grd->Buffer[w->grd->ColIndexByName("MEMNME")][2] = QString("김철수");
        w->RecheckRow(3);
        QCOMPARE(w->Cell(3, "ERRMSG"), QString());
        QCOMPARE(w->LblErrLine->text(), QString(", 3, 4"));
    }

    void sheetRefusals_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        QStringList other = kHeading;
        other[1] = "받는사람";
        QStringList blank = kHeading;
        blank[1].clear();
        QTest::newRow("heading differs")
            << writeSheet(m_dir, "h.xlsx", {other, good("TIU-1").cells()})
            << "주문서 양식과 매칭된 양식이 맞지 않습니다.받는사람칼럼을 확인해 보세요." << 0;
        QTest::newRow("empty heading passes") << writeSheet(m_dir, "e.xls", {blank, good("TIU-1").cells()}) << "" << 1;
        // The empty list leaves sheet row 2 blank. Nothing is loaded, although a good row follows,
        // and no message appears.
        QTest::newRow("first data row empty") << writeSheet(m_dir, "f.xlsx", {kHeading, {}, good("TIU-1").cells()}) << ""
                                             << 0;
        QFile text(m_dir.filePath("orders.txt"));
        text.open(QIODevice::WriteOnly);
        text.write("not a workbook");
        text.close();
        QTest::newRow("text file") << text.fileName()
                                   << "엑셀 형식(XLSX, XLS) 로 저장된 파일이 아닙니다. 원본 파일을 열어서 엑셀형식으로 저장해 주세요."
                                   << 0;
    }
    void sheetRefusals()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(int, rows);
        DialogScript script;
        auto w = screen();
        w->LoadFile(file);
        // An accepted sheet also ends in a dialog, but that one goes through RunDialog and not
        // into the script's journal, so the expected text stays empty.
        QCOMPARE(dialogTexts(script), message);
        QCOMPARE(w->DataRows(), rows);
    }

    void titleRowsLoadTheSameRows()
    {
        // With this setting the heading row is found below the two title lines, in sheet row 3.
        exec("UPDATE B117 SET FRTOUT = 'N' WHERE DEVCDE = 'TIU1'");
        DialogScript script;
        auto w = screen();
        QList<QStringList> rows{{"주문 목록"}, {"2024년 5월"}};
        rows << sheet({good("TIU-1"), good("TIU-2")});
        w->LoadFile(writeSheet(m_dir, "titles.xlsx", rows));
        // Set back before the first comparison: a failed QCOMPARE leaves the function, and the
        // later tests would then run with the changed layout.
        exec("UPDATE B117 SET FRTOUT = 'Y' WHERE DEVCDE = 'TIU1'");
        QCOMPARE(dialogTexts(script), QString());
        QCOMPARE(w->DataRows(), 2);
        QCOMPARE(w->Cell(2, "ORDCDE"), QString("TIU-1"));
        QCOMPARE(w->Cell(3, "ORDCDE"), QString("TIU-2"));
    }

    void rangeDelete_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("left");   // the row numbers left
        // The answer counts grid rows including the captions, so a range from 1 is refused. "2,3"
        // removes the data rows numbered 1 and 2, and what is left keeps its numbers 3 and 4.
        QTest::newRow("caption row") << "1,3" << "첫열은 삭제하실 수 없습니다." << "1,2,3,4";
        QTest::newRow("letters") << "a,b" << "숫자만 입력가능합니다." << "1,2,3,4";
        QTest::newRow("three parts") << "1,2,3" << "범위선택 오류입니다." << "1,2,3,4";
        QTest::newRow("rows 2-3") << "2,3" << "" << "3,4";
    }
    void rangeDelete()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(QString, left);
        Row bad = good("TIU-1");
        bad.name.clear();
        auto w = screen();
        {
            DialogScript quiet;
            w->LoadFile(writeSheet(m_dir, "del.xlsx", sheet({bad, good("TIU-2"), bad, good("TIU-4")})));
        }
        QCOMPARE(w->LblErrLine->text(), QString(", 1, 3"));
        DialogScript script;
        // The answer has to be ready before the click, because N2Click() asks for the range while
        // it runs.
        script.answer(answer.toUtf8() + "\n");
        w->N2Click();
        const QStringList texts = journalTexts(script);
        // The question for the range is itself in the journal. A successful delete therefore
        // leaves exactly one text, and a refusal adds its message as the last one.
        QCOMPARE(texts.value(texts.size() - 1) == message || (message.isEmpty() && texts.size() == 1), true);
        QStringList numbers;
        for (int r = 2; r <= w->DataRows() + 1; ++r)
            numbers << w->Cell(r, "COLCNT");
        QCOMPARE(numbers.join(','), left);
        // The error in data row 1 went with its row; the one in row 3 is still listed under its
        // old number.
        if (message.isEmpty())
            QCOMPARE(w->LblErrLine->text(), QString(", 3"));
    }

    void singleDeleteNeverTakesTheCaptionRow()
    {
        DialogScript script;
        auto w = screen();
        Row bad = good("TIU-1");
        bad.name.clear();
        w->LoadFile(writeSheet(m_dir, "one.xlsx", sheet({bad, good("TIU-2")})));
        // The second argument is the row: row 1 is the caption row, where the delete must do
        // nothing, and row 2 below is the faulty data row.
        w->grd->GotoCell(3, 1);
        w->N1Click();
        QCOMPARE(w->DataRows(), 2);
        w->grd->GotoCell(3, 2);
        w->N1Click();
        QCOMPARE(w->DataRows(), 1);
        QCOMPARE(w->LblErrLine->text(), QString());
        // No error left: the confirmation is offered.
        QCOMPARE(m_dialogs, QStringList{"fBB5101W"});
    }

    void duplicatesOpenTheDuplicateDialog()
    {
        DialogScript script;
        auto w = screen();
        Row stored = good("TIUSTORED");
        // The same digits as the phone stored in L222, written without dashes.
        stored.tel = "01011112222";
        w->LoadFile(writeSheet(m_dir, "dup.xls", sheet({stored, good("TIU-R"), good("TIU-S"), good("TIU-R")})));
        QCOMPARE(m_dialogs, QStringList{"fBB5102W"});
        // Each group shows the order number and the row in SUNSER: the stored order is row 1, and
        // TIU-R is listed with row 4, its second occurrence. TIU-S occurs once and is missing.
        QCOMPARE(m_groups, QStringList({"TIUSTORED=1", "TIU-R=4"}));
        QCOMPARE(m_counters, QString("2/2"));
        QVERIFY(script.journal().isEmpty());

        // A clean sheet goes to the confirmation.
        m_dialogs.clear();
        w->LoadFile(writeSheet(m_dir, "clean.xlsx", sheet({good("TIU-A"), good("TIU-B")})));
        QCOMPARE(m_dialogs, QStringList{"fBB5101W"});
    }

    void companyWithoutLayouts()
    {
        DialogScript script;
        // Agrees in advance to the question whether to open the layout settings.
        script.answer("Yes\n");
        auto w = screen();
        w->DEVCDE_SA->setText("TIU2");
        w->DEVNME_SA->setText("양식없음");
        w->laprintClick();
        QCOMPARE(dialogTexts(script), QString(" 등록된 매칭 타입이 없습니다. 엑셀레이아웃 설정으로 가서 등록하시겠습까. "));
        QWidget *layouts = nullptr;
        // This window does not pass through RunDialog, so it is looked up among the application's
        // top-level windows by its object name.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == "fBE1118" && top->isVisible())
                layouts = top;
        QVERIFY(layouts);
        QCOMPARE(layouts->findChild<TqdPopEdit *>("DEVCDE_SA")->text(), QString("TIU2"));
        layouts->close();
    }

private:
    void exec(const char *sql) { TestDb::exec(m_fx->db(), QString::fromUtf8(sql)); }

    // Gives a screen with the company and its layout already filled in, ready for LoadFile().
    std::unique_ptr<TfBB5102> screen()
    {
        auto w = std::make_unique<TfBB5102>(nullptr);
        w->DEVCDE_SA->setText("TIU1");
        w->DEVNME_SA->setText("업로드시험");
        w->DEVSLN_SA->setText("1");
        w->DEVSLNDSC_SA->setText("시험양식");
        // Stands in for showing a dialog: it notes the name and answers with cancel. For the
        // duplicate dialog it also copies the groups and counters, here, while the dialog
        // certainly exists.
        w->RunDialog = [this](TSuperForm *dialog) {
            m_dialogs << dialog->objectName();
            if (auto *dup = qobject_cast<TfBB5102W *>(dialog)) {
                m_groups.clear();
                Grid::Model *m = dup->cxGrid1TableView1->model();
                for (int r = 0; r < m->recordCount(); ++r)
                    m_groups << m->text(r, m->ColIndexByName(u"ORDCDE")) + "=" + m->text(r, m->ColIndexByName(u"SUNSER"));
                m_counters = dup->NumTotCount->text() + "/" + dup->NumCurCount->text();
            }
            return int(mrCancel);
        };
        return w;
    }

    std::unique_ptr<SettingsFixture> m_fx;
    // Belongs to the test object, so sheets written by a _data function still exist when the test
    // itself loads them.
    QTemporaryDir m_dir;
    QStringList m_dialogs, m_groups;
    QString m_counters;
};

QTEST_MAIN(TestBB5102)
#include "tst_BB5102.moc"
