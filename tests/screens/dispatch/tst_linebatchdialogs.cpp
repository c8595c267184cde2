// The batch dialogs over the line screens against the private database
// through the middleware: which cells they write in each view, what reaches
// the database in the confirmed view (and the confirmation they run there),
// rows hidden by the host's filter, and a host without a column they need.
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "screens/dispatch/JW7116.h"
#include "screens/dispatch/LB5140.h"
#include "screens/dispatch/LB5143.h"
#include "screens/dispatch/LB5240.h"
#include "screens/masters/radiogroup.h"
#include "zonefixture.h"

#include "core/framework/qdpopedit.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// A host whose grid lacks the driver columns.
class BareHost : public QWidget, public TLineBatchHost {
public:
    // Builds one checked row, enough for a dialog to have something to write. BAESAB and BAENME
    // are left out on purpose, so a driver run meets a missing column.
    BareHost(const QString &company) : m_company(company)
    {
        m_grid = new Grid::View(this);
        // The order of this list fixes the column indexes: 0 is CHKBOX and 2 is TARDEV, which the
        // calls after the loop use as plain numbers.
        for (const char *field : {"CHKBOX", "BACODE", "TARDEV", "TARNME"}) {
            Grid::Column col;
            col.name = QString::fromLatin1(field);
            if (col.name == QLatin1String("CHKBOX"))
                col.kind = Grid::Kind::Boolean;
            m_grid->addColumn(col);
        }
        m_grid->model()->setRecordCount(1);
        m_grid->model()->setBoolean(0, 0, true);
        m_grid->model()->setText(0, 2, QStringLiteral("X"));
    }
    Grid::View *BatchGrid() const override { return m_grid; }
    int BatchView() const override { return 0; }
    QString BatchCompany() const override { return m_company; }
    // Counts the reports of a finished run, so a test can tell that a failed one sent none.
    void BatchDone(bool) override { ++done; }
    int done = 0;

private:
    QString m_company;
    Grid::View *m_grid;
};

} // namespace

// Opens the batch dialogs from three real screens and from BareHost. Each test prepares lines in
// the database, checks rows, opens a dialog and lets run() enter a code. cells() then shows what
// the dialog did to the grid, and stored() what reached the database. The two answers differ by
// view, since the open view changes cells while the confirmed view writes at once.
class TestLineBatchDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ITEMS_REQUIRE_SERVICES();
        qputenv("TALVORIN_SETTINGS_DIR", m_settings.filePath(QStringLiteral("settings")).toUtf8());
        m_kdm = connectDataModule();
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<ZoneFixture>(QStringLiteral("QJW"));
        clearLines();
        // C1 is the carrier of the lines and employs both drivers. O1 and O2 are the other
        // carriers, M1 the maker, V1 and T1 the sellers and K1 the contractor.
        fx->company("C1", QStringLiteral("배송일"), "2");
        fx->company("O1", QStringLiteral("택배사"), "3");
        fx->company("O2", QStringLiteral("설치사"), "3");
        fx->company("M1", QStringLiteral("제조일"), "5");
        fx->company("V1", QStringLiteral("판매일"), "1");
        fx->company("T1", QStringLiteral("여행일"), "A");
        fx->company("K1", QStringLiteral("수탁일"), "B");
        // Marks O1 as a parcel carrier. O2 is left as it is, which gives the carrier test one
        // company for each delivery way.
        TestDb::exec(fx->db, QStringLiteral("UPDATE I101 SET BAEGBN = '1' WHERE SABUNN = ?"), {c("O1")});
        fx->driver("C1", "B1", QStringLiteral("기사일"));
        fx->driver("C1", "B2", QStringLiteral("기사이"));
        signIn(QStringLiteral("슈퍼"));
    }
    void cleanup()
    {
        // Runs while fx is still there, since the deletes need its connection.
        clearLines();
        fx.reset();
        script.reset();
    }

    void driverAndCarrierInTheOpenView();
    void driverInTheConfirmedViewRunsTheConfirmation();
    void makersCarriersAndContractors();
    void missingColumnFailsTheRun();

private:
    QString c(const char *s) const { return fx->code(s); }
    void clearLines()
    {
        if (!fx)
            return;
        // The same prefix rule as in line(): labels and order codes begin with QJW, and rows
        // without it would stay behind.
        for (const char *sql : {"DELETE FROM L222 WHERE BACODE LIKE 'QJW%'", "DELETE FROM L333 WHERE ORDCDE LIKE 'QJW%'",
                                "DELETE FROM L111_JOBS WHERE BACODE LIKE 'QJW%'"})
            TestDb::exec(fx->db, QString::fromLatin1(sql));
    }
    // One line of carrier C1 and seller `seller`, registered and confirmed
    // for shipment today unless `confirmed` is false.
    void line(int n, const QString &item = QStringLiteral("냉장고"), const char *seller = "V1", bool confirmed = true)
    {
        const QString no = QString::number(n);
        // BAEGBN '3' is what the grid shows as "설치" before any dialog has run. The flag
        // `confirmed` is bound as 1 or 0 and decides whether JUUHAK gets today's date or stays
        // empty. Maker and driver are not set, so a new line reads "QJWL1||0|" in stored().
        TestDb::exec(fx->db,
                     QStringLiteral("INSERT INTO L222 (BACODE, ADDDAT, DEVCDE, ADMCHH, ADMSER, ORDCDE, MATCDE, MEMNME, OWNADD, "
                                    "ITMLST, BAEGBN, JUUHAK, PANCDE, BOXQTY) VALUES (?, DATE_FORMAT(CURDATE(), '%Y%m%d'), ?, 1, "
                                    "?, ?, ?, '수취인', '주소', ?, '3', IF(?, DATE_FORMAT(CURDATE(), '%Y%m%d'), ''), ?, 1)"),
                     {QStringLiteral("QJWL") + no, c("C1"), n, QStringLiteral("QJWO") + no, QStringLiteral("QJWM") + no, item,
                      confirmed ? 1 : 0, c(seller)});
        TestDb::exec(fx->db, QStringLiteral("INSERT INTO L333 (ORDCDE, MATCDE, BACODE) VALUES (?, ?, ?)"),
                     {QStringLiteral("QJWO") + no, QStringLiteral("QJWM") + no, QStringLiteral("QJWL") + no});
        TestDb::exec(fx->db, QStringLiteral("INSERT INTO L111_JOBS (BACODE) VALUES (?)"), {QStringLiteral("QJWL") + no});
    }
    // A template because the three screens share these control names. The company field means the
    // carrier on LB5143 but the seller on LB5140 and LB5240, so the code passed must fit the
    // screen.
    template <class S> void open(S &s, const char *company, int view)
    {
        QVERIFY(showActive(s));
        child<TqdPopEdit>(s, "DEVCDE_SA")->setText(c(company));
        child<TRadioGroup>(s, "cxRadio")->SetItemIndexQuietly(view);
        child<QPushButton>(s, "finda")->click();
    }
    template <class S> int recordOf(S &s, int n)
    {
        for (int r = 0; r < s.GridView()->model()->recordCount(); ++r)
            if (s.CellText(r, "BACODE") == QStringLiteral("QJWL") + QString::number(n))
                return r;
        return -1;
    }
    template <class S> void check(S &s, int n)
    {
        s.GridView()->model()->setBoolean(recordOf(s, n), s.GridView()->ColIndexByName(u"CHKBOX"), true);
    }
    // Enters the code into the open dialog and presses "등 록".
    void run(QWidget *dialog, const char *edit, const QString &code)
    {
        QVERIFY(dialog && dialog->isVisible());
        child<TqdPopEdit>(*dialog, edit)->setText(code);
        child<QPushButton>(*dialog, "cxButton1")->click();
    }
    // The fixture's lines as "label|maker|allocation date today|driver".
    QString stored()
    {
        // Maker and date come from L222 and the driver from L333, joined on order and material
        // code. A line whose driver was confirmed today reads "QJWL1||1|" followed by the driver's
        // code.
        return fx->rows(QStringLiteral("SELECT A.BACODE, A.MAKCDE, A.CHLHAK = DATE_FORMAT(NOW(), '%Y%m%d'), C.BAESAB "
                                       "FROM L222 A JOIN L333 C ON C.ORDCDE = A.ORDCDE AND C.MATCDE = A.MATCDE "
                                       "WHERE A.BACODE LIKE 'QJW%' ORDER BY A.BACODE"))
            .join(u';');
    }
    template <class S> QString cells(S &s, int n, std::initializer_list<const char *> fields)
    {
        // Joins the named cells and adds the check state as a last part. Five empty cells of a
        // checked row therefore give "|||||checked".
        QStringList out;
        for (const char *f : fields)
            out << s.CellText(recordOf(s, n), f);
        out << (s.Checked(recordOf(s, n)) ? QStringLiteral("checked") : QStringLiteral("-"));
        return out.join(u'|');
    }

    QTemporaryDir m_settings;
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<ZoneFixture> fx;
    std::unique_ptr<DialogScript> script;
};

void TestLineBatchDialogs::driverAndCarrierInTheOpenView()
{
    line(1);
    line(2);
    line(3, QStringLiteral("세탁기"));
    const QString before = stored();
    TfLB5143 s;
    open(s, "C1", 0);
    QCOMPARE(s.GridView()->model()->recordCount(), 3);
    s.SetCellText(recordOf(s, 1), "TARDEV", c("O2"));
    s.SetCellText(recordOf(s, 1), "TARNME", QStringLiteral("설치사"));
    for (int n : {1, 2, 3})
        check(s, n);
    // Line 3 is checked but hidden by the filter.
    Grid::Model *m = s.GridView()->model();
    m->setHeaderFilter(m->ColIndexByName(u"ITMLST"), QStringLiteral("냉장고"));

    // The driver replaces the other carrier; the checks stay.
    script->answer("Yes\n");
    s.OpenBatchDialog(1);
    QCOMPARE(s.BatchDialog()->windowTitle(), QStringLiteral("배송사원일괄등록-[JW7116]"));
    QVERIFY(s.BatchDialog()->isModal());
    run(s.BatchDialog(), "SABUNN_SA", c("B1"));
    QVERIFY(!s.BatchDialog()->isVisible());
    // Deduced as an initializer list whose array lives as long as the variable, so it can be
    // handed to cells() repeatedly.
    const auto driverCells = {"BAESAB", "BAENME", "TARDEV", "TARNME", "CHLHAK"};
    QCOMPARE(cells(s, 1, driverCells), QStringLiteral("%1|기사일||||checked").arg(c("B1")));
    QCOMPARE(cells(s, 2, driverCells), QStringLiteral("%1|기사일||||checked").arg(c("B1")));
    QCOMPARE(cells(s, 3, driverCells), QStringLiteral("|||||checked"));
    // An update left open would keep the grid's model in its updating state after the dialog has
    // closed.
    QVERIFY(!m->isUpdating());
    // With "권역지정후 체크 풀림" the driver unchecks its rows.
    child<QCheckBox>(s, "chk_bunruudel")->setChecked(true);
    script->answer("Yes\n");
    s.OpenBatchDialog(1);
    run(s.BatchDialog(), "SABUNN_SA", c("B2"));
    QCOMPARE(cells(s, 1, driverCells), QStringLiteral("%1|기사이||||-").arg(c("B2")));
    QVERIFY(s.Checked(recordOf(s, 3)));
    // Turned off again so that the unchecking seen in the carrier runs can't be put down to this
    // option.
    child<QCheckBox>(s, "chk_bunruudel")->setChecked(false);

    // The other carrier replaces the driver, always unchecks, and brings its
    // delivery way: a parcel carrier "택배", any other "설치".
    const auto carrierCells = {"TARDEV", "TARNME", "BAESAB", "BAENME", "BAEGBN"};
    for (const char *carrier : {"O1", "O2"}) {
        // Each carrier run unchecks its rows, so they have to be checked again for the second
        // round.
        for (int n : {1, 2})
            check(s, n);
        script->answer("Yes\n");
        s.OpenBatchDialog(2);
        QCOMPARE(s.BatchDialog()->windowTitle(), QStringLiteral("타배송사일괄등록-[JW7119]"));
        run(s.BatchDialog(), "DEVCDE_SA", c(carrier));
        const QString way = QString::fromLatin1(carrier) == QLatin1String("O1") ? QStringLiteral("택배") : QStringLiteral("설치");
        const QString name = QString::fromLatin1(carrier) == QLatin1String("O1") ? QStringLiteral("택배사") : QStringLiteral("설치사");
        QCOMPARE(cells(s, 2, carrierCells), QStringLiteral("%1|%2|||%3|-").arg(c(carrier), name, way));
    }
    // The hidden line still has "설치" from its insert, and its carrier and driver cells are empty.
    // Neither round touched it.
    QCOMPARE(cells(s, 3, carrierCells), QStringLiteral("||||설치|checked"));
    // An empty code does nothing; nothing reached the database.
    check(s, 1);
    script->answer("Yes\n");
    s.OpenBatchDialog(2);
    run(s.BatchDialog(), "DEVCDE_SA", QString());
    // With an empty code the dialog stays open, whereas a completed run closes it.
    QVERIFY(s.BatchDialog()->isVisible());
    QCOMPARE(stored(), before);
}

void TestLineBatchDialogs::driverInTheConfirmedViewRunsTheConfirmation()
{
    for (int n = 1; n <= 3; ++n)
        line(n);
    // Lines with a driver already are listed in "지정완료".
    TestDb::exec(fx->db, QStringLiteral("UPDATE L333 SET BAESAB = ? WHERE ORDCDE LIKE 'QJWO%'"), {c("B2")});
    TfLB5143 s;
    open(s, "C1", 1);
    QCOMPARE(s.GridView()->model()->recordCount(), 3);
    check(s, 1);
    check(s, 2);
    script->answer("Yes\n");
    s.OpenBatchDialog(1);
    run(s.BatchDialog(), "SABUNN_SA", c("B1"));
    QCOMPARE(messages(*script).last(), QStringLiteral("완료 되었습니다."));
    QCOMPARE(stored(), QStringLiteral("QJWL1||1|%1;QJWL2||1|%1;QJWL3||0|%2").arg(c("B1"), c("B2")));
    // The host searched again after the write.
    QCOMPARE(s.GridView()->model()->recordCount(), 3);
    // The new search builds the rows afresh, so the check mark from before the run is gone.
    QVERIFY(!s.Checked(recordOf(s, 1)));

    // With no checked row nothing is written and the message still comes.
    const QString before = stored();
    // Counted before the dialog opens, so the comparison below covers both the opening and the
    // run: two more messages, the last being the completion.
    const int said = messages(*script).size();
    // The entry refuses without a checked row, so the dialog is opened while
    // one is checked and run after it is unchecked.
    check(s, 3);
    script->answer("Yes\n");
    s.OpenBatchDialog(1);
    s.SetChecks(true, false);
    run(s.BatchDialog(), "SABUNN_SA", c("B1"));
    QCOMPARE(messages(*script).size(), said + 2);
    QCOMPARE(messages(*script).last(), QStringLiteral("완료 되었습니다."));
    QCOMPARE(stored(), before);
}

void TestLineBatchDialogs::makersCarriersAndContractors()
{
    line(1);
    line(2);
    line(3, QStringLiteral("냉장고"), "T1", false);
    line(4, QStringLiteral("냉장고"), "T1", false);
    // On the zone allocation, the maker is written at once in the confirmed
    // view and only into the cells in the open one.
    {
        TfLB5143 s;
        open(s, "C1", 0);
        check(s, 1);
        s.OpenBatchDialog(0);
        QCOMPARE(s.BatchDialog()->windowTitle(), QStringLiteral("제조사일괄등록-[JW7215]"));
        run(s.BatchDialog(), "DEVCDE_SA", c("M1"));
        QCOMPARE(cells(s, 1, {"MAKCDE", "MAKNME"}), QStringLiteral("%1|제조일|-").arg(c("M1")));
        QCOMPARE(stored(), QStringLiteral("QJWL1||0|;QJWL2||0|;QJWL3||0|;QJWL4||0|"));
        TestDb::exec(fx->db, QStringLiteral("UPDATE L333 SET BAESAB = ? WHERE ORDCDE = 'QJWO2'"), {c("B2")});
        child<TRadioGroup>(s, "cxRadio")->SetItemIndex(1);
        check(s, 2);
        script->answer("Yes\n");
        s.OpenBatchDialog(0);
        run(s.BatchDialog(), "DEVCDE_SA", c("M1"));
        QCOMPARE(stored(), QStringLiteral("QJWL1||0|;QJWL2|%1|0|%2;QJWL3||0|;QJWL4||0|").arg(c("M1"), c("B2")));
    }
    // On the shipment confirmation: the maker likewise, the carrier in the cells only.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L222 SET MAKCDE = '' WHERE BACODE LIKE 'QJW%'"));
    {
        TfLB5140 s;
        open(s, "V1", 1);
        QCOMPARE(s.GridView()->model()->recordCount(), 2);
        check(s, 1);
        // The numbers are the screen's own: here 1 opens the maker and 0 the carrier, while on
        // LB5143 0 is the maker, 1 the driver and 2 the other carrier.
        s.OpenBatchDialog(1);
        QCOMPARE(s.findChild<QWidget *>(QStringLiteral("fJW7115"))->windowTitle(), QStringLiteral("제조사일괄등록-[JW7115]"));
        run(s.findChild<QWidget *>(QStringLiteral("fJW7115")), "DEVCDE_SA", c("M1"));
        QCOMPARE(stored(), QStringLiteral("QJWL1|%1|0|;QJWL2||0|%2;QJWL3||0|;QJWL4||0|").arg(c("M1"), c("B2")));
        check(s, 1);
        check(s, 2);
        s.OpenBatchDialog(0);
        run(s.findChild<QWidget *>(QStringLiteral("fJW7111")), "DEVCDE_SA", c("O1"));
        QCOMPARE(cells(s, 2, {"DEVCDE", "DEVNME", "BAEGBN"}), QStringLiteral("%1|택배사|택배|-").arg(c("O1")));
        // All four lines still have C1, although the grid now shows O1 for the checked ones.
        QCOMPARE(fx->rows(QStringLiteral("SELECT DISTINCT DEVCDE FROM L222 WHERE BACODE LIKE 'QJW%'")), QStringList{c("C1")});
    }
    // On the contractor allocation: the contractor in the cells only.
    TfLB5240 s;
    open(s, "T1", 0);
    QCOMPARE(s.GridView()->model()->recordCount(), 2);
    check(s, 3);
    s.cxButton6Click();
    QCOMPARE(s.BatchDialog()->windowTitle(), QStringLiteral("수탁사일괄등록-[JW7211]"));
    run(s.BatchDialog(), "DEVCDE_SA", c("K1"));
    QCOMPARE(cells(s, 3, {"DEVCDE", "DEVNME"}), QStringLiteral("%1|수탁일|-").arg(c("K1")));
    QCOMPARE(cells(s, 4, {"DEVCDE", "DEVNME"}), QStringLiteral("%1|배송일|-").arg(c("C1")));
    QCOMPARE(fx->rows(QStringLiteral("SELECT DISTINCT DEVCDE FROM L222 WHERE BACODE LIKE 'QJW%'")), QStringList{c("C1")});
}

void TestLineBatchDialogs::missingColumnFailsTheRun()
{
    BareHost host(c("C1"));
    QVERIFY(showActive(host));
    // The host is passed twice, as the parent widget and as the batch interface. As a child of
    // host, the dialog is deleted with it at the end of the test.
    auto *dialog = new TfJW7116(&host, &host);
    dialog->show();
    run(dialog, "SABUNN_SA", c("B1"));
    QCOMPARE(messages(*script).last(), QStringLiteral("데이터 업데이트 오류 : 다시 실행해 주시기 바랍니다"));
    // Even a failed run has to close the model's update, keep the dialog open for another try and
    // leave BatchDone uncalled.
    QVERIFY(!host.BatchGrid()->model()->isUpdating());
    QVERIFY(dialog->isVisible());
    QCOMPARE(host.done, 0);
}

QTEST_MAIN(TestLineBatchDialogs)
#include "tst_linebatchdialogs.moc"
