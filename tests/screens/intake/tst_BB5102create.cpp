// The order creation of the bulk upload against the private database: the
// lines, states and extras of boxes and bundled receivers, the batch, the
// widths, a failure that stores nothing and keeps the grid, and the board
// opened on the new batch.
#include "intakefixture.h"
#include "screens/intake/BB5102.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpopedit.h"
#include "platform/sheet/writer.h"
#include "platform/text/codepage.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// The layout's sample headings, sheet columns A..L.
const QStringList kHeading{"주문번호", "수취인", "전화", "주소", "주소2", "구분", "박스", "운임", "송장", "예정일", "옵션10", "수량"};
// Parallel to kHeading: entry i is the field fed by sheet column 'A' + i, so "05" at index 2 reads
// column C. Both lists and the cells of row() must keep the same order.
const QStringList kFields{"11", "01", "05", "03", "04", "14", "25", "15", "16", "38", "44-10", "12"};

// Headings go to sheet row 1 and data row r to sheet row r + 2, as the sheet counts from 1. Empty
// cells are not written at all. The file lives only as long as dir.
QString writeSheet(const QTemporaryDir &dir, const QString &name, const QList<QStringList> &rows)
{
    Sheet::Workbook book;
    Sheet::Worksheet &s = book.addSheet("Sheet1");
    s.setText(1, 1, kHeading[0]);
    for (int c = 0; c < kHeading.size(); ++c)
        s.setText(1, c + 1, kHeading[c]);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty())
                s.setText(r + 2, c + 1, rows[r][c]);
    const QString path = dir.filePath(name);
    if (!Sheet::writeWorkbook(book, path, Sheet::Format::Xlsx))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// order, name, tel, address, address 2, kind, boxes, payment, waybill, scheduled, option 10, quantity
QStringList row(const QString &order, const QString &tel = "0212345678", const QString &ad2 = "",
                const QString &kind = "1", const QString &boxes = "1", const QString &waybill = "")
{
    // Tests overwrite single cells by index, 1 for the name and 10 for option 10, so the order
    // here is fixed. Unless a test passes another phone or second address line, two rows describe
    // the same receiver.
    return {order, "홍길동", tel, "서울 중구 세종대로", ad2, kind, boxes, "", waybill, "2024-06-01", "", ""};
}

} // namespace

// Each test writes a sheet, lets LoadFile run the whole creation and reads the tables back. Order
// lines stay until cleanupTestCase, so the tests keep apart by company or order-number prefix.
class TestBB5102Create : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        // Rows left by a run that broke off would be counted along with the new ones.
        cleanupTestCase();
        exec("INSERT INTO I101 (SAUPNM, CMPNME, GUUBUN, SABUNN, JUNCHK) VALUES "
             "('TIV1', '생성시험', '2', 'TIV1', 'N'), ('TIVA', '생성여행', 'A', 'TIVA', 'N')");
        for (const char *company : {"TIV1", "TIVA"}) {
            TestDb::exec(m_fx->db(), "INSERT INTO B117 (DEVCDE, DEVSLN, LAYNME, FRTOUT) VALUES (?, 1, '생성양식', 'Y')",
                         {company});
            // One mapping row and one heading row per sheet column: i = 2 stores field 05 with
            // letter C in B118, and position 3 with letter C in B119.
            for (int i = 0; i < kFields.size(); ++i) {
                const QString letter(QChar('A' + i));
                TestDb::exec(m_fx->db(),
                             "INSERT INTO B118 (DEVCDE, DEVSLN, MATCDE, EXLCDE, EXLNME) VALUES (?, 1, ?, ?, ?)",
                             {company, kFields[i], letter, kHeading[i]});
                TestDb::exec(m_fx->db(),
                             "INSERT INTO B119 (DEVCDE, DEVSLN, EXLSER, EXLCDE, EXLNME) VALUES (?, 1, ?, ?, ?)",
                             {company, i + 1, letter, kHeading[i]});
            }
        }
    }
    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        exec("DROP TRIGGER IF EXISTS TIV_L111_FAIL");
        exec("DELETE FROM I101 WHERE SAUPNM IN ('TIV1', 'TIVA')");
        for (const char *t : {"B117", "B118", "B119"})
            TestDb::exec(m_fx->db(), QString("DELETE FROM %1 WHERE DEVCDE IN ('TIV1', 'TIVA')").arg(t));
        // L333 and L111_JOBS rows are found through the BACODE of the companies' L222 lines, so
        // L222 has to go last; deleted first, it would leave the others unreachable.
        exec("DELETE FROM L333 WHERE BACODE IN (SELECT BACODE FROM L222 WHERE CUSCDE IN ('TIV1', 'TIVA'))");
        exec("DELETE FROM L111_JOBS WHERE BACODE IN (SELECT BACODE FROM L222 WHERE CUSCDE IN ('TIV1', 'TIVA'))");
        exec("DELETE FROM L222 WHERE CUSCDE IN ('TIV1', 'TIVA')");
    }
    void init() { SettingsFixture::signIn("슈퍼"); }

    void createsTheLinesOfEveryRow()
    {
        DialogScript script;
        script.answer("No\n");
        auto w = screen("TIV1");
        QStringList longName = row("TIVN");
        longName[1] = QString(29, 'n') + "가";   // 31 bytes, the 30th starting the syllable
        longName[10] = QString(45, 'o');
        w->LoadFile(writeSheet(m_dir, "create.xlsx",
                               {row("TIVA1", "0211112222", "", "1", "3"),
                                row("TIVB1", "0233334444", "101동 202호"), row("TIVB2", "0233334444", "101동202호"),
                                row("TIVR1", "0255556666", "", "2"), row("TIVR2", "0255556666", "", "2"),
                                row("TIVA7", "0277778888", "", "1", "1", "W1"),
                                row("TIVA7", "0277778888", "", "1", "1", "W2"), longName}));
        QCOMPARE(m_dialogs, QStringList{"fBB5101W"});   // its OK started the creation
        QCOMPARE(dialogTexts(script), QString("완료 되었습니다. 전체배송 상회조회를 하시겠습니까?"));
        QCOMPARE(w->DataRows(), 0);   // cleared after the commit

        // Three boxes: suffixed order numbers and match codes, the count on the first label.
        const Net::DataSet boxes = m_fx->db().Open(
            "SELECT L.ORDCDE, L.MATCDE, L.BOXQTY, L.ADMSER, J.BOXSTR, S.DCJDAT FROM L222 L "
            "JOIN L111_JOBS J ON J.BACODE = L.BACODE JOIN L333 S ON S.BACODE = L.BACODE "
            "WHERE L.CUSCDE = 'TIV1' AND L.ORDCDE LIKE 'TIVA1%' ORDER BY L.ORDCDE");
        QCOMPARE(boxes.rowCount(), 3);
        const QString m = boxes.text(0, 1);
        // The match code is generated, so its shape is checked first; the value then serves to
        // build the expected codes of the other boxes.
        QVERIFY2(QRegularExpression("^3\\d{9}153$").match(m).hasMatch(), qPrintable(m));
        QStringList got;
        for (int r = 0; r < 3; ++r)
            got << QStringList{boxes.text(r, 0), boxes.text(r, 1), boxes.text(r, 2), boxes.text(r, 4), boxes.text(r, 5)}
                       .join('/');
        // The first box keeps the plain order number and match code; boxes 2 and 3 append -2 and
        // -3 to both. BOXQTY is 3, 0, 0, so a sum over the lines still gives three boxes, while
        // BOXSTR counts from 3-1 to 3-3.
        QCOMPARE(got, QStringList({"TIVA1/" + m + "/3/3-1/20240601", "TIVA1-2/" + m + "-2/0/3-2/20240601",
                                   "TIVA1-3/" + m + "-3/0/3-3/20240601"}));
        QCOMPARE(m_fx->count("SELECT COUNT(DISTINCT ADMSER) FROM L222 WHERE CUSCDE = 'TIV1' AND ORDCDE LIKE 'TIVA1%'"), 1);

        // Bundling: line 2 differing in blanks shares, returns never do.
        QCOMPARE(m_fx->count("SELECT COUNT(DISTINCT MATCDE) FROM L222 WHERE CUSCDE = 'TIV1' AND ORDCDE LIKE 'TIVB%'"), 1);
        // Both returns have the same phone and address, which on kind "1" would give one match
        // code; kind "2" gives each its own.
        QCOMPARE(m_fx->count("SELECT COUNT(DISTINCT MATCDE) FROM L222 WHERE CUSCDE = 'TIV1' AND ORDCDE LIKE 'TIVR%'"), 2);
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(DISTINCT ADMCHH) FROM L222 WHERE CUSCDE = 'TIV1' AND ORDCDE LIKE 'TIVR%'"),
                 QString("996"));
        // The returns go to batch 996, so the upload's own batch number is read from a bundled
        // line, and the label must show that one.
        const QString batch = m_fx->one("SELECT MAX(ADMCHH) FROM L222 WHERE CUSCDE = 'TIV1' AND ORDCDE = 'TIVB1'");
        QVERIFY(batch != "996" && batch.toInt() > 0);
        QCOMPARE(w->lbladmchh->text(), batch + "차 ");

        // One order to one receiver twice: two lines, one delivery state.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L222 WHERE CUSCDE = 'TIV1' AND ORDCDE = 'TIVA7'"), 2);
        QCOMPARE(m_fx->count("SELECT COUNT(DISTINCT MATCDE) FROM L222 WHERE CUSCDE = 'TIV1' AND ORDCDE = 'TIVA7'"), 1);
        // The waybills W1 and W2 keep the two lines apart: each has its own L111_JOBS row, though
        // they share the match code.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L111_JOBS J JOIN L222 L ON L.BACODE = J.BACODE "
                             "WHERE L.CUSCDE = 'TIV1' AND L.ORDCDE = 'TIVA7'"),
                 2);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L333 WHERE ORDCDE = 'TIVA7' AND MATCDE IN "
                             "(SELECT MATCDE FROM L222 WHERE CUSCDE = 'TIV1')"),
                 1);

        // Widths, defaults, the entry time and the carrier's columns.
        const Net::DataSet n = m_fx->db().Open(
            "SELECT L.MEMNME, J.GIOPT10, L.ORDQTY, L.ENTTME, L.DEVCDE, L.PANCDE, L.JUUHAK, L.ADDDAT, L.WIPGBN "
            "FROM L222 L JOIN L111_JOBS J ON J.BACODE = L.BACODE WHERE L.CUSCDE = 'TIV1' AND L.ORDCDE = 'TIVN'");
        QCOMPARE(n.rowCount(), 1);
        // The name is limited to 30 bytes. A cut at 30 would split the two-byte syllable, so it is
        // dropped whole and the 29 letters stay.
        QCOMPARE(CodePage::byteLength(n.text(0, 0)), 29);
        // The 45 characters come back as 40 and two dots, which mark the text as shortened.
        QCOMPARE(n.text(0, 1), QString(40, 'o') + "..");
        QCOMPARE(n.text(0, 2), QString("1"));
        QVERIFY(QRegularExpression("^\\d{8} \\d\\d:\\d\\d:\\d\\d$").match(n.text(0, 3)).hasMatch());
        // JUUHAK is compared with ADDDAT of the same row, so the check needs no date of its own.
        // Under the carrier menu the company lands in DEVCDE and PANCDE stays empty.
        QCOMPARE(n.text(0, 4) + "/" + n.text(0, 5) + "/" + (n.text(0, 6) == n.text(0, 7) ? "today" : n.text(0, 6)),
                 QString("TIV1//today"));
        QCOMPARE(n.text(0, 8), QString("3"));   // an empty payment on kind "1"
    }

    void aFailedStatementStoresNothing()
    {
        exec("CREATE TRIGGER TIV_L111_FAIL BEFORE INSERT ON L111_JOBS FOR EACH ROW BEGIN "
             "IF NEW.GIOPT10 = 'fail' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by the test'; END IF; END");
        DialogScript script;
        auto w = screen("TIV1");
        QStringList failing = row("TIVF3");
        failing[10] = "fail";
        w->LoadFile(writeSheet(m_dir, "fail.xlsx", {row("TIVF1"), row("TIVF2", "0299998888"), failing}));
        // Dropped before the first check, since a failed check leaves the function and the trigger
        // would then stay until cleanupTestCase.
        exec("DROP TRIGGER IF EXISTS TIV_L111_FAIL");
        // TIVF3 is the third data row and sits in sheet row 4 below the heading, which is the
        // number in the message.
        QCOMPARE(dialogTexts(script),
                 QString("4번째 작업중 에러가 발생하였습니다. \n확인하시고 이후자료부터 작업을 진행하여 주세요. "));
        // TIVF1 and TIVF2 are valid by themselves; zero lines means that one refused row takes the
        // whole upload with it.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L222 WHERE ORDCDE LIKE 'TIVF%'"), 0);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L333 WHERE ORDCDE LIKE 'TIVF%'"), 0);
        QCOMPARE(w->DataRows(), 3);   // every row kept
    }

    void yesOpensTheBoardOnTheNewBatch()
    {
        DialogScript script;
        script.answer("Yes\n");
        auto w = screen("TIVA");
        w->LoadFile(writeSheet(m_dir, "board.xlsx", {row("TIVT1"), row("TIVT2", "0298765432")}));
        const QString batch = m_fx->one("SELECT MAX(ADMCHH) FROM L222 WHERE CUSCDE = 'TIVA'");
        QWidget *board = nullptr;
        // The test holds no pointer to the board, so it is searched by class name among the
        // top-level windows, and only a visible one counts.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->inherits("TfLI5235") && top->isVisible())
                board = top;
        QVERIFY(board);
        QCOMPARE(board->findChild<QComboBox *>("ADMCHH_SA")->currentText(), batch);
        QCOMPARE(board->findChild<TqdNumEdit *>("NumTotCount")->Value(), 2.0);
        board->close();
    }

private:
    void exec(const char *sql) { TestDb::exec(m_fx->db(), QString::fromUtf8(sql)); }

    // Builds a screen filled in as if the user had chosen layout 1 of the company, ready for
    // LoadFile.
    std::unique_ptr<TfBB5102> screen(const QString &company)
    {
        auto w = std::make_unique<TfBB5102>(nullptr);
        // The travel agency sells its lines; the carrier delivers its own.
        w->setProperty("MenuCaption", company == "TIVA" ? TfBB5102::kSellerMenu : TfBB5102::kCarrierMenu);
        w->DEVCDE_SA->setText(company);
        w->DEVNME_SA->setText("생성시험");
        w->DEVSLN_SA->setText("1");
        w->DEVSLNDSC_SA->setText("생성양식");
        m_dialogs.clear();
        // Stands in for the dialogs: it notes the object name and answers OK at once, so the load
        // runs on without anyone clicking. It must be set before LoadFile. The names go to
        // m_dialogs, which starts empty for each screen.
        w->RunDialog = [this](TSuperForm *dialog) {
            m_dialogs << dialog->objectName();
            return int(mrOk);
        };
        return w;
    }

    std::unique_ptr<SettingsFixture> m_fx;
    // Removed with its files when the test object goes; each test uses its own file name in it.
    QTemporaryDir m_dir;
    QStringList m_dialogs;
};

QTEST_MAIN(TestBB5102Create)
#include "tst_BB5102create.moc"
