// The after-service code masters against the private database through the
// middleware, for a partner user whose company is the A/S customer C (and
// customer X beside it): the duplicate code per customer, saves that update
// or move exactly their row, the lookups over the customer's own codes or
// every customer's, the new rows' values from the search area, the input
// lengths, the delete question and a write the server refuses.
#include "../../core/qdgrid/gridfixture.h"
#include "asfixture.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/popdefault.h"
#include "platform/net/queryman.h"
#include "screens/afterservice/AS1001.h"
#include "screens/afterservice/AS1002.h"
#include "screens/afterservice/AS1004.h"
#include "screens/afterservice/AS1006.h"

namespace {

const QString kInUse = QStringLiteral("이미 사용하는 품목코드 입니다.");
const QString kNotSaved = QStringLiteral("데이타가 저장이 안되었습니다");

} // namespace

class TestAsCodeMasters : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_kdm = connectDataModule();
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<AsFixture>(QStringLiteral("TVAS"));
        C = fx->code("C");
        X = fx->code("X");
        fx->company("C", QStringLiteral("에이에스고객"));
        fx->company("X", QStringLiteral("남의고객"));
        fx->otherCode(C, "A-S34", QStringLiteral("TB1"), QStringLiteral("브랜드"), QStringLiteral("브랜드일"));
        fx->otherCode(C, "A-S34", QStringLiteral("TB2"), QStringLiteral("브랜드"), QStringLiteral("브랜드이"));
        fx->otherCode(C, "A-S35", QStringLiteral("TP1"), QStringLiteral("PD구분"), QStringLiteral("대형"));
        fx->otherCode(X, "A-S34", QStringLiteral("TXB"), QStringLiteral("브랜드"), QStringLiteral("남의브랜드"));
        signInPartner(C, QStringLiteral("에이에스고객"), C);
    }
    void cleanup()
    {
        TestDb::quietly("trigger", [this] { fx->exec(QStringLiteral("DROP TRIGGER IF EXISTS TALVR_AS_DB.TVAS_AS01_FAIL")); });
        fx.reset();
        script.reset();
    }

    void itemCodeIsUsedOncePerCustomer();
    void itemLookupsOfTheCustomerOrOfEveryCustomer();
    void partsTakeTheirKindFromTheSearchArea();
    void otherCodesOfAKindWithTheirLengths();
    void agenciesAreListedAtShow();
    void userWithoutAnAfterServiceCustomer();
    void deleteAsksAndRefusedWritesStayOpen();

private:
    void item(const QString &customer, const char *code, const QString &name, const char *brand, int price = 0)
    {
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS01 (CUSCDE, PRDCDE, PRDNME, BRNDCD, PD_GBN, PANAMT) "
                                "VALUES (?, ?, ?, ?, 'TP1', ?)"),
                 {customer, QString::fromLatin1(code), name, QString::fromLatin1(brand), price});
    }
    QStringList items(const QString &customer)
    {
        return fx->rows(QStringLiteral("SELECT PRDCDE, PRDNME, BRNDCD, PANAMT FROM TALVR_AS_DB.AS01 WHERE CUSCDE = ? "
                                       "ORDER BY PRDCDE"),
                        {customer});
    }
    // The data row whose column `field` holds `value` (0 when none).
    static int rowOf(TqdGrid *grd, const char *field, const QString &value)
    {
        const int c = grd->ColIndexByName(QString::fromLatin1(field));
        for (int r = 0; r < grd->Rows(); ++r)
            if (grd->GetCell(c, r).toString() == value)
                return r + 1;
        return 0;
    }
    static QString cell(TqdGrid *grd, const char *field, int dataRow)
    {
        return grd->GetCell(grd->ColIndexByName(QString::fromLatin1(field)), dataRow - 1).toString();
    }
    // What typing `text` into the cell's editor leaves there (the editor is closed, the cell unchanged).
    static QString typedText(TqdGrid *grd, int colNo, int dataRow, const QString &text)
    {
        grd->setCurrentIndex(grd->model()->index(dataRow - 1, colNo - 1));
        grd->edit(grd->currentIndex());
        QLineEdit *editor = openEditor(grd);
        if (!editor)
            return QStringLiteral("<no editor>");
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        typeText(editor, text);
        const QString typed = editor->text();
        emit grd->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        QCoreApplication::processEvents();
        return typed;
    }
    // Shows the screen and answers its grid.
    static TqdGrid *openGrid(QWidget &s)
    {
        if (!showActive(s))
            qFatal("screen not shown");
        return child<TqdGrid>(s, "grd");
    }
    static QStringList popupCodes(TfPopDefault *popup)
    {
        QStringList out;
        for (int r = 0; r < popup->Dataset()->RecordCount(); ++r)
            out << popup->Dataset()->Data().text(r, 0);
        return out;
    }
    // Picks `code` in the next lookup window and notes every code it listed.
    // `meanwhile` runs while the window is open, before the choice.
    static void pickInPopup(const QString &code, QStringList *listed, std::function<void()> meanwhile = {})
    {
        whenModal([code, listed, meanwhile](QWidget *w) {
            auto *popup = qobject_cast<TfPopDefault *>(w);
            if (!popup)
                return;
            if (meanwhile)
                meanwhile();
            *listed = popupCodes(popup);
            popup->SetCurrentRow(int(listed->indexOf(code)));
            QTest::keyClick(popup->List(), Qt::Key_Return);
        });
    }

    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<AsFixture> fx;
    std::unique_ptr<DialogScript> script;
    QString C, X;
};

void TestAsCodeMasters::itemCodeIsUsedOncePerCustomer()
{
    item(C, "M1", QStringLiteral("냉장고"), "TB1", 1000);
    item(C, "M9", QStringLiteral("50% 할인"), "TB1");
    item(X, "M2", QStringLiteral("남의모델"), "TXB");
    TfAS1001 s;
    TqdGrid *grd = openGrid(s);
    QCOMPARE(s.windowTitle(), QStringLiteral("품목코드등록-[AS1001]"));
    QCOMPARE(s.geometry().size(), QSize(800, 700));
    auto *cus = child<TqdPopEdit>(s, "CUSCDE_SA");
    QCOMPARE(cus->text(), C);
    QVERIFY(!cus->isEnabled());
    QCOMPARE(child<TqdEdit>(s, "CUSNME_SA")->text(), QStringLiteral("에이에스고객"));

    press(s, "FindB");
    QCOMPARE(grd->RecordCount(), 2);
    const int m1 = rowOf(grd, "PRDCDE", "M1");
    QCOMPARE(cell(grd, "BRNDCDDSC", m1), QStringLiteral("브랜드일"));
    QCOMPARE(cell(grd, "PD_GBNDSC", m1), QStringLiteral("대형"));
    // The model name is searched as typed: "%" is no wildcard.
    child<TqdEdit>(s, "PRDNME_SA")->setText(QStringLiteral("%"));
    press(s, "FindB");
    QCOMPARE(grd->RecordCount(), 1);
    QCOMPARE(cell(grd, "PRDCDE", 1), QStringLiteral("M9"));
    child<TqdEdit>(s, "PRDNME_SA")->clear();
    press(s, "FindB");
    QCOMPARE(grd->RecordCount(), 2);

    // A new row with a code C has: refused, nothing written, cursor on the code.
    grd->setFocus();
    press(s, "NewB");
    const int row = grd->Rows();
    QCOMPARE(row, 3);
    QCOMPARE(cell(grd, "CUSCDE", row), C);
    typeCell(grd, 2, row, QStringLiteral("M1"));
    typeCell(grd, 3, row, QStringLiteral("새모델"));
    typeCell(grd, 5, row, QStringLiteral("TB1"));
    QCOMPARE(cell(grd, "BRNDCDDSC", row), QStringLiteral("브랜드일"));
    press(s, "SaveB");
    QCOMPARE(messages(*script).last(), kInUse);
    QCOMPARE(grd->CurrentDataCol(), 2);
    QCOMPARE(grd->CurrentDataRow(), row);
    QCOMPARE(grd->GetStateMode(), smInsert);
    QCOMPARE(items(C).size(), 2);

    // The code another customer uses is free for C.
    typeCell(grd, 2, row, QStringLiteral("M2"));
    press(s, "SaveB");
    QCOMPARE(items(C), (QStringList{"M1|냉장고|TB1|1000", "M2|새모델|TB1|0", "M9|50% 할인|TB1|0"}));
    QCOMPARE(items(X), QStringList{"M2|남의모델|TXB|0"});

    // Only the name edited: that row is updated and no other.
    typeCell(grd, 3, m1, QStringLiteral("냉장고2"));
    press(s, "SaveB");
    QCOMPARE(items(C), (QStringList{"M1|냉장고2|TB1|1000", "M2|새모델|TB1|0", "M9|50% 할인|TB1|0"}));

    // A free code moves the row with its values; a used one is refused.
    typeCell(grd, 2, m1, QStringLiteral("M3"));
    press(s, "SaveB");
    QCOMPARE(items(C), (QStringList{"M2|새모델|TB1|0", "M3|냉장고2|TB1|1000", "M9|50% 할인|TB1|0"}));
    typeCell(grd, 2, m1, QStringLiteral("M9"));
    press(s, "SaveB");
    QCOMPARE(messages(*script).last(), kInUse);
    QCOMPARE(grd->CurrentDataCol(), 2);
    press(s, "CancelB");
    QCOMPARE(cell(grd, "PRDCDE", m1), QStringLiteral("M3"));
    QCOMPARE(items(C).size(), 3);
    QCOMPARE(items(X).size(), 1);
}

void TestAsCodeMasters::itemLookupsOfTheCustomerOrOfEveryCustomer()
{
    item(C, "M1", QStringLiteral("냉장고"), "TB1");
    item(C, "M5", QStringLiteral("옛모델"), "TXB"); // a brand that is no code of C
    TfAS1001 s;
    TqdGrid *grd = openGrid(s);
    press(s, "FindB");
    QCOMPARE(grd->RecordCount(), 2);

    // Saving a row whose brand is not one of C's: the row check refuses it.
    const int m5 = rowOf(grd, "PRDCDE", "M5");
    typeCell(grd, 3, m5, QStringLiteral("옛모델2"));
    press(s, "SaveB");
    QCOMPARE(messages(*script).last(), QStringLiteral("브랜드 칼럼의 코드값은 유효하지 않습니다."));
    QCOMPARE(grd->GetStateMode(), smEdit);
    QVERIFY(grd->RowEditing());
    QCOMPARE(items(C).last(), QStringLiteral("M5|옛모델|TXB|0"));
    press(s, "CancelB");

    // The grid's brand lookup lists C's brands only; the name lands beside the code.
    const int m1 = rowOf(grd, "PRDCDE", "M1");
    QStringList listed;
    pickInPopup(QStringLiteral("TB2"), &listed);
    grd->setCurrentIndex(grd->model()->index(m1 - 1, 4));
    grd->edit(grd->currentIndex());
    QLineEdit *editor = openEditor(grd);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_F1);
    QCOMPARE(listed, (QStringList{"TB1", "TB2"}));
    QCOMPARE(cell(grd, "BRNDCD", m1), QStringLiteral("TB2"));
    QCOMPARE(cell(grd, "BRNDCDDSC", m1), QStringLiteral("브랜드이"));
    press(s, "SaveB");
    QCOMPARE(items(C).first(), QStringLiteral("M1|냉장고|TB2|0"));

    // The cell editor closed and freed while the lookup window is open (its
    // focus went to the window): the choice still lands in the cell.
    pickInPopup(QStringLiteral("TB1"), &listed, [grd] {
        if (QLineEdit *open = openEditor(grd)) {
            emit grd->itemDelegate()->closeEditor(open, QAbstractItemDelegate::NoHint);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    });
    grd->setCurrentIndex(grd->model()->index(m1 - 1, 4));
    grd->edit(grd->currentIndex());
    editor = openEditor(grd);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_F1);
    QCOMPARE(cell(grd, "BRNDCD", m1), QStringLiteral("TB1"));
    QCOMPARE(cell(grd, "BRNDCDDSC", m1), QStringLiteral("브랜드일"));
    press(s, "SaveB");
    QCOMPARE(items(C).first(), QStringLiteral("M1|냉장고|TB1|0"));

    // The search area's brand lookup lists every customer's brands and
    // leaves the screen browsing.
    pickInPopup(QStringLiteral("TXB"), &listed);
    child<TqdPopEdit>(s, "BRNDCD_SA")->ButtonClick();
    QVERIFY(listed.contains(QStringLiteral("TB1")));
    QVERIFY(listed.contains(QStringLiteral("TXB")));
    QCOMPARE(child<TqdEdit>(s, "BRNDNM_SA")->text(), QStringLiteral("남의브랜드"));
    QCOMPARE(s.Navigator()->GetCurStateMode(), smBrowse);
    press(s, "FindB");
    QCOMPARE(grd->RecordCount(), 1);
    QCOMPARE(cell(grd, "PRDCDE", 1), QStringLiteral("M5"));
}

void TestAsCodeMasters::partsTakeTheirKindFromTheSearchArea()
{
    fx->otherCode(C, "A-S00", QStringLiteral("T01"), QStringLiteral("부품종류"), QStringLiteral("기구"));
    fx->otherCode(C, "A-S00", QStringLiteral("T02"), QStringLiteral("부품종류"), QStringLiteral("전장"));
    fx->otherCode(X, "A-S00", QStringLiteral("T01"), QStringLiteral("부품종류"), QStringLiteral("남기구"));
    fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS02 (CUSCDE, PARTCD, PARTGB, PARTNM, PARTAM) "
                            "VALUES (?, 'P1', 'T01', '도어', 35000)"),
             {C});
    auto parts = [this] {
        return fx->rows(QStringLiteral("SELECT PARTCD, PARTGB, PARTNM, PARTAM FROM TALVR_AS_DB.AS02 WHERE CUSCDE = ? "
                                       "ORDER BY PARTCD, PARTGB"),
                        {C});
    };
    TfAS1002 s;
    TqdGrid *grd = openGrid(s);
    press(s, "FindB");
    // One row per part, with the customer's own name of its kind.
    QCOMPARE(grd->RecordCount(), 1);
    QCOMPARE(cell(grd, "PARTGN", 1), QStringLiteral("기구"));

    child<TqdPopEdit>(s, "PARTGB_SA")->setText(QStringLiteral("T02"));
    child<TqdEdit>(s, "PARTGN_SA")->setText(QStringLiteral("전장"));
    grd->setFocus();
    press(s, "NewB");
    const int row = grd->Rows();
    QCOMPARE(cell(grd, "CUSCDE", row), C);
    QCOMPARE(cell(grd, "PARTGB", row), QStringLiteral("T02"));
    QCOMPARE(cell(grd, "PARTGN", row), QStringLiteral("전장"));
    // The same part code with another kind is refused.
    typeCell(grd, 2, row, QStringLiteral("P1"));
    press(s, "SaveB");
    QCOMPARE(messages(*script).last(), kInUse);
    QCOMPARE(parts(), QStringList{"P1|T01|도어|35000"});
    // A part kind takes three characters, a supply price nine digits.
    QCOMPARE(typedText(grd, 4, row, QStringLiteral("T023")), QStringLiteral("T02"));
    QCOMPARE(typedText(grd, 6, row, QStringLiteral("1234567890")), QStringLiteral("123456789"));
    typeCell(grd, 2, row, QStringLiteral("P2"));
    typeCell(grd, 6, row, QStringLiteral("123456789"));
    press(s, "SaveB");
    QCOMPARE(parts(), (QStringList{"P1|T01|도어|35000", "P2|T02||123456789"}));

    // A saved part's kind changed: exactly one row, of the new kind.
    const int p1 = rowOf(grd, "PARTCD", "P1");
    typeCell(grd, 4, p1, QStringLiteral("T02"));
    QCOMPARE(cell(grd, "PARTGN", p1), QStringLiteral("전장"));
    press(s, "SaveB");
    QCOMPARE(parts(), (QStringList{"P1|T02|도어|35000", "P2|T02||123456789"}));
}

void TestAsCodeMasters::otherCodesOfAKindWithTheirLengths()
{
    fx->otherCode(C, "A-S01", QStringLiteral("A-S27"), QStringLiteral("코드종류"), QStringLiteral("공임"));
    fx->otherCode(C, "A-S27", QStringLiteral("01"), QStringLiteral("공임"), QStringLiteral("기본공임"), 15000);
    auto fees = [this] {
        return fx->rows(QStringLiteral("SELECT JOBNME, CDEKEY, CDENME, NUMRFD FROM TALVR_AS_DB.AS04 WHERE CUSCDE = ? "
                                       "AND JOBCDE = 'A-S27' ORDER BY CDEKEY"),
                        {C});
    };
    TfAS1004 s;
    TqdGrid *grd = openGrid(s);
    press(s, "FindB");
    QCOMPARE(messages(*script).last(), QStringLiteral("코드구분를 입력하세요.\n"));
    QCOMPARE(grd->RecordCount(), 0);

    child<TqdPopEdit>(s, "JOBCDE_SA")->setText(QStringLiteral("A-S27"));
    child<TqdEdit>(s, "JOBNME_SA")->setText(QStringLiteral("공임"));
    press(s, "FindB");
    QCOMPARE(grd->RecordCount(), 1);
    QCOMPARE(grd->CellText(7, 1), QStringLiteral("15000"));
    // The seeded fee survives saving the row's name.
    typeCell(grd, 5, 1, QStringLiteral("기본공임2"));
    press(s, "SaveB");
    QCOMPARE(fees(), QStringList{"공임|01|기본공임2|15000"});

    grd->setFocus();
    press(s, "NewB");
    const int row = grd->Rows();
    QCOMPARE(cell(grd, "JOBCDE", row), QStringLiteral("A-S27"));
    QCOMPARE(cell(grd, "JOBNME", row), QStringLiteral("공임"));
    QCOMPARE(typedText(grd, 4, row, QStringLiteral("0123")), QStringLiteral("012"));
    QCOMPARE(typedText(grd, 7, row, QStringLiteral("1234567890")), QStringLiteral("123456789"));
    typeCell(grd, 4, row, QStringLiteral("01"));
    typeCell(grd, 5, row, QStringLiteral("중복"));
    press(s, "SaveB");
    QCOMPARE(messages(*script).last(), kInUse);
    typeCell(grd, 4, row, QStringLiteral("02"));
    typeCell(grd, 7, row, QStringLiteral("150000"));
    press(s, "SaveB");
    QCOMPARE(fees(), (QStringList{"공임|01|기본공임2|15000", "공임|02|중복|150000"}));
    const int second = rowOf(grd, "CDEKEY", "02");
    typeCell(grd, 7, second, QStringLiteral("123456789"));
    press(s, "SaveB");
    QCOMPARE(fees().last(), QStringLiteral("공임|02|중복|123456789"));
}

void TestAsCodeMasters::agenciesAreListedAtShow()
{
    fx->company("A1", QStringLiteral("에이전시일"));
    fx->company("A2", QStringLiteral("에이전시이"));
    fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS05 (CUSCDE, DEVCDE, DEVNME) VALUES (?, ?, '센터일')"),
             {C, fx->code("A1")});
    TfAS1006 s;
    TqdGrid *grd = openGrid(s);
    QCOMPARE(grd->RecordCount(), 1);
    QCOMPARE(cell(grd, "DEVNM2", 1), QStringLiteral("에이전시일"));

    grd->setFocus();
    press(s, "NewB");
    const int row = grd->Rows();
    typeCell(grd, 2, row, fx->code("A2"));
    QCOMPARE(cell(grd, "DEVNM2", row), QStringLiteral("에이전시이"));
    press(s, "SaveB");
    QCOMPARE(messages(*script).last(), QStringLiteral("AS대리점명 칼럼은 필수입력입니다."));
    QCOMPARE(grd->GetStateMode(), smInsert);
    typeCell(grd, 4, row, QStringLiteral("센터이"));
    press(s, "SaveB");
    QCOMPARE(fx->rows(QStringLiteral("SELECT DEVCDE, DEVNME FROM TALVR_AS_DB.AS05 WHERE CUSCDE = ? ORDER BY DEVCDE"),
                      {C}),
             (QStringList{fx->code("A1") + "|센터일", fx->code("A2") + "|센터이"}));
}

void TestAsCodeMasters::userWithoutAnAfterServiceCustomer()
{
    signInPartner(fx->code("N"), QStringLiteral("무관업체"), QString());
    TfAS1001 s;
    TqdGrid *grd = openGrid(s);
    QCOMPARE(child<TqdPopEdit>(s, "CUSCDE_SA")->text(), QString());
    press(s, "FindB");
    QCOMPARE(messages(*script).last(), QStringLiteral("거래처코드를 입력하세요.\n"));
    // Nothing to list or add: the grid takes no row.
    QVERIFY(!grd->isEnabled());
    press(s, "NewB");
    QCOMPARE(grd->Rows(), 0);
    QCOMPARE(s.Navigator()->GetCurStateMode(), smBrowse);
}

void TestAsCodeMasters::deleteAsksAndRefusedWritesStayOpen()
{
    item(C, "M1", QStringLiteral("냉장고"), "TB1");
    item(C, "M9", QStringLiteral("세탁기"), "TB1");
    item(X, "M1", QStringLiteral("남의냉장고"), "TXB");
    TfAS1001 s;
    TqdGrid *grd = openGrid(s);
    press(s, "FindB");
    const int m1 = rowOf(grd, "PRDCDE", "M1");
    grd->setCurrentIndex(grd->model()->index(m1 - 1, 2));
    grd->setFocus();

    script->answer("No\n");
    press(s, "DeleteB");
    const QJsonObject asked = script->journal().last();
    QCOMPARE(asked.value("text").toString(), QStringLiteral("자료를 삭제 하시겠습니까..?"));
    QCOMPARE(asked.value("title").toString(), QStringLiteral("삭제"));
    QCOMPARE(items(C).size(), 2);
    QCOMPARE(grd->RecordCount(), 2);

    script->answer("Yes\n");
    press(s, "DeleteB");
    QCOMPARE(items(C), QStringList{"M9|세탁기|TB1|0"});
    QCOMPARE(items(X), QStringList{"M1|남의냉장고|TXB|0"});
    QCOMPARE(grd->RecordCount(), 1);

    // Leaving the grid for the search area saves the open row.
    typeCell(grd, 3, 1, QStringLiteral("세탁기3"));
    child<TqdEdit>(s, "PRDNME_SA")->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(items(C), QStringList{"M9|세탁기3|TB1|0"});
    QCOMPARE(grd->GetStateMode(), smBrowse);
    grd->setFocus();

    // A write the server refuses: said, the row stays in editing on its code.
    fx->exec(QStringLiteral("CREATE TRIGGER TALVR_AS_DB.TVAS_AS01_FAIL BEFORE UPDATE ON TALVR_AS_DB.AS01 "
                            "FOR EACH ROW BEGIN IF OLD.CUSCDE = '%1' THEN SIGNAL SQLSTATE '45000' "
                            "SET MESSAGE_TEXT = 'refused by the test'; END IF; END")
                 .arg(C));
    typeCell(grd, 3, 1, QStringLiteral("세탁기2"));
    press(s, "SaveB");
    QCOMPARE(messages(*script).last(), kNotSaved);
    QCOMPARE(grd->GetStateMode(), smEdit);
    QVERIFY(grd->RowEditing());
    QCOMPARE(grd->CurrentDataCol(), 2);
    QCOMPARE(items(C), QStringList{"M9|세탁기3|TB1|0"});
}

QTEST_MAIN(TestAsCodeMasters)
#include "tst_ascodemasters.moc"
