// The client settings against the private database through the middleware:
// the tabs each user kind sees and prngbn written on show, the load of a
// customer, the register and delete pairs, the carriers save as one unit of
// work (answered Yes, No, and failing half way), the option titles, and the
// print flags of every invoice form saved and read back.
#include "core/framework/qdedit.h"
#include "fixturedb.h"
#include "core/framework/qdpopedit.h"
#include "core/shell/placeholders.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/view.h"
#include "platform/settings/store.h"
#include "screens/masters/PE0001.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/radiogroup.h"
#include "settingsfixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

const char *kCustomer = "TSC01";

// Gives the first record whose displayed text equals the value, or -1 if there is none. Coded
// columns have to be matched by their shown text, for example 택배 and not the stored 1.
int recordOf(Grid::View *grid, const QString &column, const QString &value)
{
    for (int r = 0; r < grid->model()->recordCount(); ++r)
        if (CellText(grid, r, column) == value)
            return r;
    return -1;
}

QStringList column(Grid::View *grid, const QString &name)
{
    QStringList out;
    for (int r = 0; r < grid->model()->recordCount(); ++r)
        out << CellText(grid, r, name);
    return out;
}

} // namespace

// The four companies in I101 stay for the whole run, and init empties the tables that hang on them
// before each test and data row. The tests drive the screen through its widgets and then check the
// tables with statements of their own, so a wrong write cannot hide behind a correct display.
class TestPE0001 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        MASTERS_REQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        cleanupTestCase();
        // The companies differ in GUUBUN, which decides the list they are offered in: TSV01 (2)
        // and TSV02 (3) are carriers for a seller, TSB01 (B) is a land company for a travel
        // seller. TSC01 is the customer whose settings are edited. BAEGBN 1 is shown as 택배, an
        // empty one as 설치배송.
        TestDb::exec(m_fx->db(), "INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN, BAEGBN) VALUES "
                        "('TS-E1', 'TSC01', 'TS판매처', '1', ''), ('TS-E2', 'TSV01', 'TS가배송', '2', '1'), "
                        "('TS-E3', 'TSV02', 'TS나배송', '3', ''), ('TS-E4', 'TSB01', 'TS랜드', 'B', '')");
    }

    void init()
    {
        if (!m_fx)
            return;
        // All six tables carry the customer in CUSCDE, so one statement serves them all. The table
        // name cannot be a bound parameter and is put into the text from this fixed list.
        for (const char *table : {"L005", "L006", "L007", "L008", "C006", "B005"})
            TestDb::exec(m_fx->db(), QStringLiteral("DELETE FROM %1 WHERE CUSCDE LIKE 'TS%'").arg(QLatin1String(table)));
        // These two flags sit on the customer's own I101 row, which outlives the single test, so
        // they are reset here and not deleted.
        TestDb::exec(m_fx->db(), "UPDATE I101 SET WITGBN = '', PYOGUM = '' WHERE SAUPNM = 'TS-E1'");
    }

    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        // init clears the dependent tables before the companies go. At the start of a run its
        // UPDATE may simply match no row.
        init();
        TestDb::exec(m_fx->db(), "DELETE FROM I101 WHERE SAUPNM LIKE 'TS-E%'");
    }

    void tabsByUserKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("visible");   // one letter per tab: carriers, makers, sellers, print, options
        // The index counts all five tabs, hidden ones included: the mall's first visible tab is S,
        // the third letter, hence 2.
        QTest::addColumn<int>("active");
        QTest::addColumn<QString>("carriersTitle");
        QTest::newRow("super user") << "슈퍼" << "CMSPO" << 1 << "외주/위탁 배송사 지정";
        QTest::newRow("mall") << "쇼핑몰" << "--S-O" << 2 << "외주/위탁 배송사 지정";
        QTest::newRow("travel seller") << "여행사/판매" << "C----" << 0 << "외주사 지정";
        QTest::newRow("maker") << "제조사" << "C--PO" << 0 << "외주/위탁 배송사 지정";
        QTest::newRow("maker and vendor carrier") << "제조/벤더/배송" << "C--PO" << 0 << "외주/위탁 배송사 지정";
        QTest::newRow("seller") << "판매자" << "CM-PO" << 0 << "외주/위탁 배송사 지정";
        QTest::newRow("travel land") << "여행사/랜드" << "CMSPO" << 1 << "외주/위탁 배송사 지정";
    }

    void tabsByUserKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, visible);
        QFETCH(int, active);
        QFETCH(QString, carriersTitle);
        DialogScript script;
        const bool staff = kind == "슈퍼";
        // Staff sign in without a company and so start with an empty, editable customer. The other
        // kinds are held to their own code.
        SettingsFixture::signIn(kind, staff ? QString() : kCustomer, "TS판매처");
        // With the old value removed, the Y read back below can only have been written while the
        // screen was opened.
        Settings::Store(Settings::Key::TalvorinInfo).remove("prngbn");
        TfPE0001 w(nullptr);
        w.show();
        QCOMPARE(Settings::Store(Settings::Key::TalvorinInfo).text("prngbn"), QString("Y"));
        QString shown;
        // A tab counts as shown only if it is both visible and enabled; otherwise its place is
        // taken by a dash. A mall thus gives --S-O.
        for (int t = 0; t < 5; ++t)
            shown += w.PageControl1->isTabVisible(t) && w.PageControl1->isTabEnabled(t) ? QString("CMSPO")[t] : '-';
        QCOMPARE(shown, visible);
        QCOMPARE(w.PageControl1->currentIndex(), active);
        QCOMPARE(w.PageControl1->tabText(0), carriersTitle);
        QCOMPARE(w.DEVCDE_SA->isEnabled(), staff);
        QCOMPARE(w.DEVCDE_SA->text(), staff ? QString() : QString(kCustomer));
        QVERIFY(script.journal().isEmpty());
    }

    // A seller's screen: the load of a customer without print row, the empty
    // WITGBN that shows outsourcing only after the find, and a save on the
    // makers tab that writes nothing.
    void loadOfASeller()
    {
        DialogScript script;
        SettingsFixture::signIn("판매자", kCustomer, "TS판매처");
        // L006 gets a row but L008 does not, so the find meets a customer with a maker and without
        // print settings.
        TestDb::exec(m_fx->db(), "INSERT INTO L006 (CUSCDE, MAKCDE, MAKNME) VALUES ('TSC01', 'TSX01', 'TS제조')");
        TfPE0001 w(nullptr);
        w.show();
        QCOMPARE(w.GubunRG->ItemIndex(), 0);
        // isHidden reports the widget's own state and not whether its tab is in front, so the
        // check holds whichever page is current.
        QVERIFY(w.CarrierBox->isHidden());
        w.findaClick();
        // WITGBN is empty after init. The switch stands at 0 when the screen opens and goes to 1,
        // with the carrier box, once the customer has been read.
        QCOMPARE(w.GubunRG->ItemIndex(), 1);
        QVERIFY(!w.CarrierBox->isHidden());
        // Without an L008 row every print switch falls to index 1, the same position that is
        // stored as N in the round trip below. No invoice forms are listed then.
        for (TRadioGroup *rg : {w.Prn01RG, w.Prn02RG, w.Prn07RG, w.Prn08RG, w.InvoiceRG})
            QCOMPARE(rg->ItemIndex(), 1);
        QVERIFY(w.InvoiceItems.isEmpty());
        QVERIFY(!w.InvoiceForms->isEnabled());
        QVERIFY(column(w.DevGrid, "DEVCDE").contains("TSV01"));
        QVERIFY(!column(w.DevGrid, "DEVCDE").contains("TSB01"));
        QCOMPARE(CellText(w.DevGrid, recordOf(w.DevGrid, "DEVCDE", "TSV01"), "BAEGBN"), QString("택배"));
        QCOMPARE(CellText(w.DevGrid, recordOf(w.DevGrid, "DEVCDE", "TSV02"), "BAEGBN"), QString("설치배송"));
        QCOMPARE(column(w.TarMakGrid, "TARMAK"), QStringList{"TSX01"});
        QCOMPARE(column(w.OptGrid, "OPTCDE").mid(0, 2), (QStringList{"GIOPT1", "GIOPT2"}));

        // The save button works on the current tab, so the tab has to be chosen first. On the
        // makers tab it reports success, yet L006 keeps its one row and L008 stays empty.
        w.PageControl1->setCurrentIndex(TfPE0001::tabMakers);
        w.cxButton10Click();
        QCOMPARE(journalTexts(script), QStringList{"등록되었습니다. "});
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L006 WHERE CUSCDE = 'TSC01'"), 1);
        QCOMPARE(m_fx->one("SELECT COUNT(*) FROM L008 WHERE CUSCDE = 'TSC01'"), QString("0"));
    }

    void travelSellerPicksLandCompanies()
    {
        SettingsFixture::signIn("여행사/판매", kCustomer, "TS판매처");
        TfPE0001 w(nullptr);
        w.show();
        w.Load();
        QCOMPARE(w.DevGrid->model()->column(0).caption, QString("코드"));
        QCOMPARE(w.TarDevGrid->model()->column(2).caption, QString("회사명"));
        // The reverse of the seller's list: the land company is offered and the carrier is not.
        QVERIFY(column(w.DevGrid, "DEVCDE").contains("TSB01"));
        QVERIFY(!column(w.DevGrid, "DEVCDE").contains("TSV01"));
        QCOMPARE(w.BgnordRG->title(), QString("수탁사분류기준"));
        QVERIFY(!w.BgnordRG->isEnabled());
    }

    void registerAndDeleteCarriers()
    {
        DialogScript script;
        SettingsFixture::signIn("슈퍼");
        TfPE0001 w(nullptr);
        w.show();
        w.DEVCDE_SA->setText(kCustomer);
        w.Load();
        auto *reg = w.findChild<QPushButton *>("RegDevB");
        // Registering takes the focused record of the left grid, so the focus must be set before
        // the click.
        w.DevGrid->setFocusedRecord(recordOf(w.DevGrid, "DEVCDE", "TSV01"));
        reg->click();
        // Name and BAEGBN are copied from the company into L005. WITGBN was empty and becomes 1
        // with this first carrier.
        QCOMPARE(m_fx->one("SELECT CONCAT(DEVNME, '/', BAEGBN) FROM L005 WHERE CUSCDE = 'TSC01' AND DEVCDE = 'TSV01'"),
                 QString("TS가배송/1"));
        QCOMPARE(m_fx->one("SELECT WITGBN FROM I101 WHERE SAUPNM = 'TS-E1'"), QString("1"));

        // The flag is changed behind the screen's back to see that registering a second carrier
        // leaves it at 0. The first registration, which met an empty flag, set it to 1.
        TestDb::exec(m_fx->db(), "UPDATE I101 SET WITGBN = '0' WHERE SAUPNM = 'TS-E1'");
        w.DevGrid->setFocusedRecord(recordOf(w.DevGrid, "DEVCDE", "TSV02"));
        reg->click();
        QCOMPARE(m_fx->one("SELECT CONCAT(DEVNME, '/', BAEGBN) FROM L005 WHERE CUSCDE = 'TSC01' AND DEVCDE = 'TSV02'"),
                 QString("TS나배송/"));
        QCOMPARE(m_fx->one("SELECT WITGBN FROM I101 WHERE SAUPNM = 'TS-E1'"), QString("0"));
        QCOMPARE(column(w.TarDevGrid, "BAEGB2"), (QStringList{"택배", "설치배송"}));

        // The focus is still on TSV02, so this click repeats the pair. It is answered with a
        // message box and L005 stays at two rows.
        reg->click();   // TSV02 again
        QCOMPARE(journalTexts(script), QStringList{" 이미등록된 배송사 입니다."});
        QCOMPARE(script.journal().first().value("dialog").toString(), QString("box"));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L005 WHERE CUSCDE = 'TSC01'"), 2);

        // Deleting goes by the focused record of the right grid, whose code column is TARDEV and
        // not DEVCDE. The other carrier and WITGBN stay as they were.
        w.TarDevGrid->setFocusedRecord(recordOf(w.TarDevGrid, "TARDEV", "TSV01"));
        w.findChild<QPushButton *>("DelDevB")->click();
        QCOMPARE(column(w.TarDevGrid, "TARDEV"), QStringList{"TSV02"});
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(DEVCDE) FROM L005 WHERE CUSCDE = 'TSC01'"), QString("TSV02"));
        QCOMPARE(m_fx->one("SELECT WITGBN FROM I101 WHERE SAUPNM = 'TS-E1'"), QString("0"));
    }

    // The carriers save: "전량 자체 처리" answered Yes leaves the customer as
    // its own single carrier; No still writes C006 and PYOGUM; a failure half
    // way leaves every row as it was and says the save failed.
    void carriersSave_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("carriers");
        QTest::addColumn<QString>("witgbn");
        QTest::addColumn<QString>("bgnord");
        QTest::addColumn<QString>("message");
        // Yes replaces TSV01 with the customer itself, BAEGBN empty, and sets WITGBN to 0. No
        // keeps the carrier and the flag, but BGNORD is still saved as 1.
        QTest::newRow("yes") << QByteArray("Yes") << "TS판매처" << "TSC01:TS판매처:" << "0" << "1" << "등록되었습니다. ";
        QTest::newRow("no") << QByteArray("No") << "TS판매처" << "TSV01:TS가배송:1" << "X" << "1" << "등록되었습니다. ";
        QTest::newRow("failing insert") << QByteArray("Yes") << QString(120, QChar(u'가')) << "TSV01:TS가배송:1" << "X"
                                        << "<none>" << "데이타가 저장이 안되었습니다";
    }

    void carriersSave()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, name);
        QFETCH(QString, carriers);
        QFETCH(QString, witgbn);
        QFETCH(QString, bgnord);
        QFETCH(QString, message);
        TestDb::exec(m_fx->db(), "INSERT INTO L005 (CUSCDE, DEVCDE, DEVNME, BAEGBN) VALUES ('TSC01', 'TSV01', 'TS가배송', '1')");
        // X is a marker unlike the 0 and 1 seen elsewhere, so a flag left alone can be told from
        // one written again.
        TestDb::exec(m_fx->db(), "UPDATE I101 SET WITGBN = 'X' WHERE SAUPNM = 'TS-E1'");
        DialogScript script;
        script.answer(answer + "\n\n");
        SettingsFixture::signIn("슈퍼");
        TfPE0001 w(nullptr);
        w.show();
        w.DEVCDE_SA->setText(kCustomer);
        // Code and name are typed in without a load. The name matters because it becomes the
        // DEVNME of the customer's own carrier after Yes.
        w.DEVNME_SA->setText(name);
        w.PageControl1->setCurrentIndex(TfPE0001::tabCarriers);
        // Index 0 together with the save brings up the question. The other two inputs do not
        // depend on its answer: index 1 is stored as BGNORD 1 and the tick as PYOGUM Y.
        w.GubunRG->SetItemIndex(0);
        w.BgnordRG->SetItemIndex(1);
        w.PyogumCB->setChecked(true);
        w.cxButton10Click();
        // Both dialogs are expected in this order and no third one: the question first, then the
        // outcome.
        QCOMPARE(journalTexts(script),
                 (QStringList{" 외주로 할당된 배송사를 모두 삭제하고 자체배송사로 지정하시겠습니까  ..?", message}));
        QCOMPARE(script.journal().first().value("title").toString(), QString("변경"));
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(CONCAT(DEVCDE, ':', DEVNME, ':', BAEGBN)) FROM L005 "
                           "WHERE CUSCDE = 'TSC01'"),
                 carriers);
        QCOMPARE(m_fx->one("SELECT WITGBN FROM I101 WHERE SAUPNM = 'TS-E1'"), witgbn);
        QCOMPARE(m_fx->one("SELECT BGNORD FROM C006 WHERE CUSCDE = 'TSC01'"), bgnord);
        // PYOGUM belongs to the same unit of work. After the failure it is still the empty value
        // set by init, otherwise it is Y.
        QCOMPARE(m_fx->one("SELECT PYOGUM FROM I101 WHERE SAUPNM = 'TS-E1'"),
                 bgnord == "<none>" ? QString("") : QString("Y"));
    }

    void optionTitlesSave()
    {
        DialogScript script;
        // One title exists beforehand, so the save has to remove a row as well as add one.
        TestDb::exec(m_fx->db(), "INSERT INTO B005 (CUSCDE, OPTCDE, OPTNME) VALUES ('TSC01', 'GIOPT3', '예전이름')");
        SettingsFixture::signIn("판매자", kCustomer, "TS판매처");
        TfPE0001 w(nullptr);
        w.show();
        w.Load();
        Grid::Model *m = w.OptGrid->model();
        const int name = m->ColIndexByName(u"OPTNME");
        QCOMPARE(CellText(w.OptGrid, recordOf(w.OptGrid, "OPTCDE", "GIOPT3"), "OPTNME"), QString("예전이름"));
        // Three cases in one save: a title with blanks around it is stored trimmed, one of blanks
        // only gets no row, and an emptied one loses the row it had. Only GIOPT1=색상 is left.
        m->setText(recordOf(w.OptGrid, "OPTCDE", "GIOPT1"), name, "  색상 ");
        m->setText(recordOf(w.OptGrid, "OPTCDE", "GIOPT2"), name, "   ");
        m->setText(recordOf(w.OptGrid, "OPTCDE", "GIOPT3"), name, "");
        w.PageControl1->setCurrentIndex(TfPE0001::tabOptions);
        w.cxButton10Click();
        QCOMPARE(journalTexts(script), QStringList{"등록되었습니다. "});
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(CONCAT(OPTCDE, '=', OPTNME)) FROM B005 WHERE CUSCDE = 'TSC01'"),
                 QString("GIOPT1=색상"));
    }

    // Every invoice form, chosen after the invoice switch was turned on,
    // is stored in its own column (PRNC11 included) and read back ticked.
    void printFlagsRoundTrip_data()
    {
        QTest::addColumn<QString>("code");   // empty: invoices not used
        // The codes come from the screen's own list, so a form added there gets a test row without
        // a change here.
        for (const QString &code : TfPE0001::InvoiceCodes())
            QTest::newRow(qPrintable("form " + code)) << code;
        QTest::newRow("no invoices") << QString();
    }

    void printFlagsRoundTrip()
    {
        QFETCH(QString, code);
        DialogScript script;
        SettingsFixture::signIn("판매자", kCustomer, "TS판매처");
        {
            // This window is gone before the second one opens, so the values checked at the end
            // must have come from the database.
            TfPE0001 w(nullptr);
            w.show();
            w.Load();
            w.PageControl1->setCurrentIndex(TfPE0001::tabPrint);
            w.Prn01RG->SetItemIndex(0);
            w.Prn07RG->SetItemIndex(0);
            w.InvoiceRG->SetItemIndex(0);   // as the user turns it on: the forms are listed anew
            QCOMPARE(w.InvoiceItems.size(), qsizetype(8));
            // Every box is set, not just the wanted one, so that exactly one is ticked whatever
            // the defaults are. The empty code matches no form and ticks none.
            for (QCheckBox *item : w.InvoiceItems)
                item->setChecked(item->property("code").toString() == code);
            // Turned off only after the forms were listed, so the save is checked with the forms
            // already built and the switch back at index 1.
            if (code.isEmpty())
                w.InvoiceRG->SetItemIndex(1);
            w.cxButton10Click();
        }
        QCOMPARE(journalTexts(script), QStringList{"등록되었습니다. "});
        QStringList expected;
        // Columns 01 and 07 are Y in every run because their switches were set to index 0 above.
        // The chosen form adds its own column: code 11 gives Y,N,N,N,N,N,Y,N,N,N,Y,N.
        for (const char *c : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}) {
            const QString col = QString::fromLatin1(c);
            expected << (col == code || col == "01" || col == "07" ? "Y" : "N");
        }
        QCOMPARE(m_fx->one("SELECT CONCAT_WS(',', PRNC01, PRNC02, PRNC03, PRNC04, PRNC05, PRNC06, PRNC07, PRNC08, "
                           "PRNC09, PRNC10, PRNC11, PRNC12) FROM L008 WHERE CUSCDE = 'TSC01'"),
                 expected.join(','));

        TfPE0001 again(nullptr);
        again.show();
        again.Load();
        // The switch is read back as on when a form was stored and as off when none was; there is
        // no separate check of a column for it here.
        QCOMPARE(again.InvoiceRG->ItemIndex(), code.isEmpty() ? 1 : 0);
        QCOMPARE(again.InvoiceForms->isEnabled(), !code.isEmpty());
        QStringList ticked;
        for (QCheckBox *item : again.InvoiceItems)
            if (item->isChecked())
                ticked << item->property("code").toString();
        QCOMPARE(ticked, code.isEmpty() ? QStringList{} : QStringList{code});
        QCOMPARE(again.Prn01RG->ItemIndex(), 0);
        // This switch was not touched in the first window and acts as the counterpart to the two
        // that were turned on.
        QCOMPARE(again.Prn02RG->ItemIndex(), 1);
        QCOMPARE(again.Prn07RG->ItemIndex(), 0);
    }

    // The print flags cannot be read (a session-only L008 without its
    // columns hides the real one): a plain failure message, never the
    // statement or the server's text.
    void printFlagsReadFailure()
    {
        DialogScript script;
        SettingsFixture::signIn("판매자", kCustomer, "TS판매처");
        // The temporary table hides the real one for this session only, so the screen's read must
        // run in the same session to fail.
        TestDb::exec(m_fx->db(), "CREATE TEMPORARY TABLE L008 (X INT)");
        {
            TfPE0001 w(nullptr);
            w.show();
            w.Load();
        }
        // Dropped before the first check, because a failing check leaves the function at once and
        // the table would stay. The next init deletes from L008 by CUSCDE, a column this table
        // does not have. The word TEMPORARY keeps the real table out of reach of the drop.
        TestDb::exec(m_fx->db(), "DROP TEMPORARY TABLE L008");
        const QStringList texts = journalTexts(script);
        QVERIFY(!texts.isEmpty());
        // The number of messages is left open, but each must be exactly this text, so a server
        // error added to it would fail.
        for (const QString &text : texts)
            QCOMPARE(text, QString("출력설정을 읽지 못했습니다."));
    }

    // The shell's stand-in registered later does not take the name over.
    void takesOverTheShellsPlaceholder()
    {
        SettingsFixture::signIn("슈퍼");
        Shell::registerStartScreenPlaceholders();
        // The screen is created without a parent, so the test owns it and the smart pointer
        // deletes it.
        std::unique_ptr<QWidget> screen(Shell::createScreen("TfPE0001", nullptr));
        QVERIFY(qobject_cast<TfPE0001 *>(screen.get()));
        QCOMPARE(Shell::screenClassFor("PE0001"), QString("TfPE0001"));
    }

    void customerRequired()
    {
        DialogScript script;
        SettingsFixture::signIn("슈퍼");
        TfPE0001 w(nullptr);
        w.show();
        // A staff user starts with no customer, so both the save on this tab and the registration
        // of a maker have to stop at the check.
        w.PageControl1->setCurrentIndex(TfPE0001::tabPrint);
        w.cxButton10Click();
        w.findChild<QPushButton *>("RegMakB")->click();
        // QStringList(2, text) is a list of two equal entries, one message for each button.
        QCOMPARE(journalTexts(script), (QStringList(2, "업체코드를  등록해 주세요. ")));
        // A save that passed the check would have left a row with an empty customer code, which
        // the cleanup by the TS prefix would not remove.
        QCOMPARE(m_fx->one("SELECT COUNT(*) FROM L008 WHERE CUSCDE = ''"), QString("0"));
    }

private:
    std::unique_ptr<SettingsFixture> m_fx;
};

QTEST_MAIN(TestPE0001)
#include "tst_PE0001.moc"
