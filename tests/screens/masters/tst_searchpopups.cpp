// The search popups against the private database through the middleware:
// each popup is opened as its openers do (created with the screen as owner,
// shown modally, the chosen row read by field name from qry, freed); the
// zip search's byte rule; empty lists that cannot be chosen from; the code
// list's conditions on the caller's statement.
#include "core/dialogs/msgdialog.h"
#include "fixturedb.h"
#include "core/framework/qdedit.h"
#include "platform/net/queryman.h"
#include "screens/masters/LI5700.h"
#include "screens/masters/LI5702.h"
#include "screens/masters/LI5703.h"
#include "screens/masters/LI9700.h"
#include "screens/masters/LI9701.h"
#include "screens/masters/pocxgrid.h"
#include "screens/masters/popupgrid.h"
#include "screens/masters/radiogroup.h"
#include "settingsfixture.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {

// Run before the inserts and again at the end. Each pattern has to cover the keys initTestCase
// uses (TPD01 falls under DEVCDE LIKE 'TP%', TP-P1 under SAUPNM LIKE 'TP-P%'); a new fixture row
// outside them would stay in the database.
const char *kCleanup[] = {
    "DELETE FROM J701 WHERE ZIPCDE LIKE 'TP%'",
    "DELETE FROM T003 WHERE DEVCDE LIKE 'TP%'",
    "DELETE FROM J104 WHERE JOBCDE IN ('B-002', 'TP-1') AND CDEKEY LIKE 'TP%'",
    "DELETE FROM I101 WHERE SAUPNM LIKE 'TP-P%'",
};

// Runs `act` once the popup's modal loop is running and answers its result.
template <class Popup, class Act>
int runModal(Popup &popup, Act act)
{
    // The timer is queued before ShowModal blocks and fires from the loop that call starts. With
    // the popup as context object the call is dropped if the popup is destroyed first. The act has
    // to close the popup itself, as nothing else here ends the loop.
    QTimer::singleShot(0, &popup, act);
    return popup.ShowModal();
}

void pressEnter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

// Typed text, Hangul included (QTest's key clicks take Latin-1 only).
void type(QWidget *w, const QString &text)
{
    // One key press per UTF-16 unit, without a release. A Hangul syllable is a single unit, so it
    // arrives whole; the key code is 0, and the receiver has only the text to go by.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
    }
}

} // namespace

// The rows inserted by initTestCase serve all the tests, which only read them. The tables may hold
// further rows, so counts over a whole table are compared with a COUNT of their own, and fixed
// numbers are used only for searches that name the TP rows.
class TestSearchPopups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        MASTERS_REQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        // Clears what an interrupted run may have left. It has to come after m_fx is set, because
        // the cleanup returns at once without it.
        cleanupTestCase();
        Net::TRequest &db = m_fx->db();
        // In the zip, carrier and B-002 pairs the higher code is inserted first, while
        // openerProtocol expects TP001, TPD01 and TPM01 on top; the order of insertion would not
        // give that.
        TestDb::exec(db, "INSERT INTO J701 (ZIPCDE, ZIPADD, BUNJI1, DONGNM) VALUES ('TP002', '늪샘시 늪샘리', '2-2', '늪샘리'), "
                "('TP001', '늪샘시 늪샘골', '1-1', '늪샘골'), ('TP003', '칠삼구일시', '3', '7391동')");
        TestDb::exec(db, "INSERT INTO T003 (DEVCDE, DEVNME) VALUES ('TPD02', 'TP배송나'), ('TPD01', 'TP배송가')");
        TestDb::exec(db, "INSERT INTO J104 (JOBCDE, CDEKEY, CDENME) VALUES ('B-002', 'TPM02', 'TP몰나'), "
                "('B-002', 'TPM01', 'TP몰가'), ('TP-1', 'TPK01', 'TP코드하나'), ('TP-1', 'TPK02', 'TP코드둘')");
        // The third row matches the name TP쇼핑 but has GUUBUN '1', so a mall search that lost its
        // GUUBUN condition would find 3 rows where 2 are expected.
        TestDb::exec(db, "INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('TP-P1', 'TPML1', 'TP쇼핑가', '4'), "
                "('TP-P2', 'TPML2', 'TP쇼핑나', '4'), ('TP-P3', 'TPSL1', 'TP쇼핑판매', '1')");
    }

    void cleanupTestCase()
    {
        // m_fx is null when initTestCase ended before making it; then there is no connection to
        // delete through.
        if (!m_fx)
            return;
        for (const char *sql : kCleanup)
            TestDb::exec(m_fx->db(), QString::fromLatin1(sql));
    }

    // The family of three, each opened as its openers do; the chosen row is
    // read by its field names from qry after the modal use.
    void openerProtocol_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("codeField");
        QTest::addColumn<QString>("nameField");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("zip code") << "LI5700" << "늪샘" << "ZIPCDE" << "ZIPADD" << "TP001" << "늪샘시 늪샘골";
        QTest::newRow("carrier") << "LI5702" << "TP배송" << "CDEKEY" << "CDENME" << "TPD01" << "TP배송가";
        QTest::newRow("mall") << "LI5703" << "TP몰" << "CDEKEY" << "CDENME" << "TPM01" << "TP몰가";
    }

    void openerProtocol()
    {
        QFETCH(QString, popup);
        QFETCH(QString, typed);
        QFETCH(QString, codeField);
        QFETCH(QString, nameField);
        QFETCH(QString, code);
        QFETCH(QString, name);
        DialogScript script;
        QWidget screen;
        // The casts give the branches of the conditional one pointer type. The popup is a child of
        // screen, but the explicit delete below takes it out of the parent's list first, so it is
        // not freed twice.
        TfSearchPopup *p = popup == "LI5700"   ? static_cast<TfSearchPopup *>(new TfLI5700(&screen))
                           : popup == "LI5702" ? static_cast<TfSearchPopup *>(new TfLI5702(&screen))
                                               : new TfLI5703(&screen);
        QCOMPARE(p->CA->ButtonCaption(Nick1B), QString("선택(F6)"));
        // Choosing is disabled until a first search has run; the same bit is checked as set after
        // Enter in the search box.
        QVERIFY(!(p->CA->GetEnableSet() & NickBit(Nick1B)));
        QVERIFY(p->SearchEdit->text().isEmpty());
        const int result = runModal(*p, [p, typed] {
            p->SearchEdit->setText(typed);
            pressEnter(p->SearchEdit);
            QVERIFY(p->CA->GetEnableSet() & NickBit(Nick1B));
            // For the carrier, Down goes to TPD02 and Up back to TPD01. The record of qry must end
            // on the first row with the grid, or the fields read after the modal use would be
            // those of TPD02.
            QTest::keyClick(p->tsGrid1->tableView(), Qt::Key_Down);   // the second row, then back up
            QTest::keyClick(p->tsGrid1->tableView(), Qt::Key_Up);
            pressEnter(p->tsGrid1->tableView());
        });
        QCOMPARE(result, int(mrOk));
        // Read while the popup is still alive: qry belongs to it and is gone after the delete.
        QCOMPARE(p->qry->FieldByName(codeField).AsString(), code);
        QCOMPARE(p->qry->FieldByName(nameField).AsString(), name);
        QCOMPARE(p->qry->RecordCount(), 2);
        delete p;
        QVERIFY(script.journal().isEmpty());
    }

    void zipSearchCountsLegacyBytes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rows");   // -1: refused with the message
        // A Hangul syllable takes two bytes in the legacy code page and a digit one: 늪 is 2 and
        // 739 is 3, both refused; 늪샘 and 7391 are 4 each and searched. The limit is thus 4 bytes,
        // although the message speaks of two letters.
        QTest::newRow("one syllable") << "늪" << -1;
        QTest::newRow("three letters") << "739" << -1;
        QTest::newRow("two syllables") << "늪샘" << 2;
        QTest::newRow("four digits") << "7391" << 1;
    }

    void zipSearchCountsLegacyBytes()
    {
        QFETCH(QString, typed);
        QFETCH(int, rows);
        DialogScript script;
        TfLI5700 p(nullptr);
        p.SearchEdit->setText(typed);
        p.DoFind();
        if (rows < 0) {
            QCOMPARE(journalTexts(script), QStringList{"동이름은 두자이상 입력하시고 조회하세요."});
            // The refusal must come before the statement is opened, hence the check that qry is
            // still inactive.
            QCOMPARE(script.journal().first().value("title").toString(), QString(" ◈ 우편번호 검색"));
            QVERIFY(!p.qry->Active());
        } else {
            QVERIFY(script.journal().isEmpty());
            QCOMPARE(p.qry->RecordCount(), rows);
            QCOMPARE(p.qry->FieldByName("ADDRES").AsString(), p.qry->FieldByName("ZIPADD").AsString());
        }
    }

    // An empty carrier search lists every carrier by name; after a search
    // that finds nothing the select button stays enabled but chooses nothing.
    void emptyListsCannotBeChosen()
    {
        DialogScript script;
        TfLI5702 p(nullptr);
        p.DoFind();
        QCOMPARE(p.qry->RecordCount(), m_fx->count("SELECT COUNT(*) FROM T003"));
        QStringList names;
        for (p.qry->First(); !p.qry->Eof(); p.qry->Next())
            names << p.qry->FieldByName("CDENME").AsString();
        // The two names must be direct neighbours in the list, 가 before 나. Other carriers may
        // stand around them, so no absolute position is checked.
        QCOMPARE(names.indexOf("TP배송가") + 1, names.indexOf("TP배송나"));

        p.SearchEdit->setText("없는배송사이름");
        p.DoFind();
        QCOMPARE(p.tsGrid1->RowCount(), 0);
        QVERIFY(p.CA->GetEnableSet() & NickBit(Nick1B));
        // Both ways of choosing are tried on the empty list, the button's action and Enter in the
        // grid. ModalResult stays 0, so the popup would stay open; only DoClose sets a result.
        p.DoNick1();
        pressEnter(p.tsGrid1->tableView());
        QCOMPARE(p.ModalResult(), 0);
        p.DoClose();
        QCOMPARE(p.ModalResult(), int(mrCancel));
    }

    void codeListConditions_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("codes");
        // The caller's statement has no ORDER BY. TPK02 comes first because the list goes by name,
        // and TP코드둘 sorts before TP코드하나.
        QTest::newRow("empty: the caller's statement") << 1 << "" << QStringList{"TPK02", "TPK01"};
        // Option 0 compares the code, option 1 a part of the name. The lower-case letters find
        // TPK01 because the edit turns them into capitals.
        QTest::newRow("by code") << 0 << "tpk01" << QStringList{"TPK01"};
        QTest::newRow("by part of the name") << 1 << "하나" << QStringList{"TPK01"};
        // The quote has to reach the database as data: no name contains one, so the list is empty
        // and the statement does not fail.
        QTest::newRow("a quote is a value") << 1 << "'" << QStringList{};
    }

    void codeListConditions()
    {
        QFETCH(int, option);
        QFETCH(QString, typed);
        QFETCH(QStringList, codes);
        QLineEdit owner;
        // The edit given to the constructor is also the target: choosing writes the code into its
        // text.
        TfLI9701 p(&owner);
        p.SqlText = "select CDEKEY AS CDEKEY, CDENME as CDENME from J104 WHERE JOBCDE = 'TP-1'";
        p.OpenList();
        QCOMPARE(p.qry->RecordCount(), 2);
        auto *edit = p.findChild<QLineEdit *>("CDENME_SA");
        // Sent as key events and not by setText, because the change to upper case is part of
        // typing.
        type(edit, typed);   // typed letters turn upper case
        p.findChild<TRadioGroup *>("SearchOption")->SetItemIndex(option);
        p.Search();
        QStringList found;
        for (p.qry->First(); !p.qry->Eof(); p.qry->Next())
            found << p.qry->FieldByName("CDEKEY").AsString();
        QCOMPARE(found, codes);
        // The loop above left qry past its last record; the selection takes the current one, so it
        // is put back on the first.
        p.qry->First();
        p.findChild<QPushButton *>("SelectB")->click();
        QCOMPARE(p.result(), codes.isEmpty() ? 0 : int(mrOk));
        // value(0) gives an empty string for an empty list, so in the quote case the owner's text
        // must be untouched and the result 0.
        QCOMPARE(owner.text(), codes.value(0));
    }

    void codeListWords()
    {
        QCOMPARE(TfLI9701::CollapseBlanks("a   b  c d"), QString("a b c d"));
        QCOMPARE(TfLI9701::SplitWords("a b c", " "), (QStringList{"a", "b", "c"}));
        // Empty pieces are kept: the trailing comma yields a third, empty word.
        QCOMPARE(TfLI9701::SplitWords("a,b,", ","), (QStringList{"a", "b", ""}));
    }

    void mallListSearchesAlsoEmpty()
    {
        TfLI9700 p(nullptr);
        p.OpenList();
        QCOMPARE(p.qry->RecordCount(), m_fx->count("SELECT COUNT(*) FROM I101 WHERE GUUBUN = '4'"));
        auto *option = p.findChild<TRadioGroup *>("SearchOption");
        option->SetItemIndex(0);
        p.Search();
        // An empty box is still a condition here. By code (option 0) it asks for SABUNN = '', by
        // name (option 1) it matches every mall, so the two counts differ from each other whenever
        // malls have a code.
        QCOMPARE(p.qry->RecordCount(), m_fx->count("SELECT COUNT(*) FROM I101 WHERE GUUBUN = '4' AND SABUNN = ''"));
        option->SetItemIndex(1);
        p.Search();
        QCOMPARE(p.qry->RecordCount(), m_fx->count("SELECT COUNT(*) FROM I101 WHERE GUUBUN = '4'"));
        p.findChild<QLineEdit *>("CDENME_SA")->setText("TP쇼핑");
        p.Search();
        QCOMPARE(p.qry->RecordCount(), 2);
        // No new search is made for the modal use: Enter takes the first of the two rows the last
        // search left.
        const int result = runModal(p, [&p] { pressEnter(p.findChild<TPopupGrid *>()->tableView()); });
        QCOMPARE(result, int(mrOk));
        QCOMPARE(p.qry->FieldByName("CDEKEY").AsString(), QString("TPML1"));
        QCOMPARE(p.qry->FieldByName("CDENME").AsString(), QString("TP쇼핑가"));
    }

    void codeValueListOpensTheOpenersStatement()
    {
        QWidget screen;
        auto *p = new Tfpocxgrid(&screen);
        // Only the text is set here. The two rows seen inside the modal loop show that the popup
        // opens the statement itself when it is shown.
        p->qry->setSQL("SELECT CDEKEY, CDENME FROM J104 WHERE JOBCDE = 'TP-1' ORDER BY CDEKEY");
        const int result = runModal(*p, [p] {
            QCOMPARE(p->tsGrid1->RowCount(), 2);
            pressEnter(p->tsGrid1->tableView());   // only a double click chooses
            QCOMPARE(p->ModalResult(), 0);
            // Emitting the signal moves no focus as a real double click would, so the record is
            // focused first. Records count from 0: with ORDER BY CDEKEY, record 1 is TPK02.
            p->tsGrid1->setFocusedRecord(1);
            emit p->tsGrid1->cellDoubleClicked(1, 0);
        });
        QCOMPARE(result, int(mrOk));
        QCOMPARE(p->qry->FieldByName("CDEKEY").AsString(), QString("TPK02"));
        QCOMPARE(p->qry->FieldByName("CDENME").AsString(), QString("TP코드둘"));
        delete p;
    }

    void placementIsPulledInsideTheScreen()
    {
        TfLI5702 p(nullptr);
        p.resize(300, 200);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // A position that fits is kept exactly as asked.
        PlacePopup(&p, {10, 20});
        QCOMPARE(p.pos(), QPoint(10, 20));
        // On a screen of 1920 x 1080 this asks for 1870, 1070; the 300 x 200 popup has to be moved
        // to 1620, 880 to end at the edges.
        PlacePopup(&p, {screen.width() - 50, screen.height() - 10});
        // QRect's right() and bottom() are the last pixel inside, one less than left plus width,
        // hence the + 1.
        QCOMPARE(p.frameGeometry().right() + 1, screen.width());
        QCOMPARE(p.frameGeometry().bottom() + 1, screen.height());
    }

private:
    std::unique_ptr<SettingsFixture> m_fx;
};

QTEST_MAIN(TestSearchPopups)
#include "tst_searchpopups.moc"
