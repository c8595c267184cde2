// The lookup window, the openers and the code check against the private
// database through the middleware: loading with headings, the starting row,
// search by code prefix and by a part of the name, bound values with quotes
// and Hangul, the code check, the choice as the user's change, the keys and
// the window staying open under its own message box. The table is a
// temporary table of the test's own connection.
#include "../areas/areafixture.h"
#include "fixturedb.h"
#include "../framework/dialogscript.h"
#include "../qdgrid/gridfixture.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/calendar1.h"
#include "core/framework/popcalendar.h"
#include "core/lookup/editpopup.h"
#include "core/lookup/gridpopup.h"
#include "core/lookup/popdefault.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "testenv.h"
#include "testsignin.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QtTest>
#include <functional>

// The tests share one signed-in connection, m_db, and the TEMPORARY table made on it, which no
// other connection can see. Qt Test calls initTestCase first, so the table is filled before a test
// slot runs. The slots read the table and do not change it, so the expected codes and row numbers
// hold in whatever order they run. Popups and forms are made anew inside the slots.
class TestLookupDb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void openLoadsTheWholeResultWithItsHeadings();
    void startingRow_data();
    void startingRow();
    void searchByCodeOrName();
    void quotesAndHangulFindTheirRowOnly();
    void codeCheck();
    void pickedCodeMakesTheScreenDirty();
    void typedCodeSurvivesItsOwnLookup();
    void pickedDateMakesTheScreenDirty();
    void keysTitleAndOwnMessageBox();
    void gridLookupCells();

private:
    QStringList codes(TfPopDefault &popup);
    std::unique_ptr<TfPopDefault> open(const TLookupSql &sql, const QString &searchText = {});

    // Popups and forms are given this object's address, so it has to outlive them. The temporary
    // table lasts as long as this connection does.
    Net::TRequest m_db;
};

namespace {

// The text in brackets is a column's heading. There is no ORDER BY here, so opening adds an order
// by the first column, and row numbers follow the codes: row 0 is AB0001, row 2 is CD0003, row 5
// is ZZ0006.
const QString kList = QStringLiteral("Select CODE[코드], NAME[코드명] from TVL_CODES");

// Runs `act` on the modal window once it is up (the caller then blocks in
// it); a window that a failed check left open is closed after a while.
void whenModal(std::function<void(QWidget *)> act)
{
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, poll] {
        // The window appears only after the caller has gone on to its blocking call, so a first
        // look may find none; it looks again every 10 ms.
        QWidget *w = QApplication::activeModalWidget();
        if (!w) {
            QTimer::singleShot(10, *poll);
            return;
        }
        // A failed QVERIFY inside `act` returns from `act` alone and would leave the caller
        // blocked in the modal loop. The dialog is the timer's context object, so the timer is
        // dropped if the dialog is destroyed first.
        if (auto *dialog = qobject_cast<QDialog *>(w))
            QTimer::singleShot(10000, dialog, [dialog] { dialog->done(0); });
        act(w);
    };
    // The first look waits for an event loop, normally that of the modal window. That is why
    // whenModal has to be called before the call that blocks, and once for each window.
    QTimer::singleShot(0, *poll);
}

// A form with a code edit, the name edit it fills and a date edit, bound to TVL_CODES. `form` has
// to stay the first member: members are initialised in order of declaration, and the three edits
// are created on its panel.
struct LookupForm {
    AreaForm form{QStringLiteral("TVL_CODES"), amDR};
    TqdEdit *name = addText(form.panel, "NAME", "이름", 4, 1);
    TqdPopEdit *code = new TqdPopEdit(form.panel);
    TqdCalEdit *date = addDate(form.panel, "REGDAT", "등록일");
    TqdPopEditAttr attr;

    LookupForm(Net::TRequest *db, const TLookupSql &query)
    {
        code->setObjectName(QStringLiteral("CODE"));
        code->setGeometry(100, 10, 120, 21);
        date->setGeometry(100, 40, 120, 21);
        name->setGeometry(240, 10, 200, 21);
        attr.FieldName = QStringLiteral("CODE");
        attr.Caption = QStringLiteral("코드");
        attr.Length = 6;
        attr.Query = query;
        attr.TableCode = QStringLiteral("TVL_CODES");
        attr.NameEdit = name;
        // Init is given a pointer to attr, so the fields are filled in before it. A test that
        // changes attr.Query afterwards calls Init again.
        code->Init(&attr);
        form.nav->SetDataSource(db);
        form.init();
    }
    // Keyboard focus needs an active window, so the window is shown and active before the focus is
    // set. Both steps wait, because the window system may answer late.
    void show(QWidget *focus)
    {
        form.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        focus->setFocus();
        QTRY_VERIFY(focus->hasFocus());
    }
};

// The form active again after a modal window, the focus where it was.
void backToForm(LookupForm &f)
{
    // After a modal window closes, activation can come back with a delay. Tests call this before
    // they compare the texts or move the focus on, so that they do not act on a form that is still
    // inactive.
    QApplication::setActiveWindow(&f.form.window);
    QTRY_VERIFY(f.code->hasFocus());
}

} // namespace

void TestLookupDb::initTestCase()
{
    TALVORIN_QREQUIRE_SERVICES();
    m_db.setHost(QString::fromStdString(TestEnv::netHost()));
    m_db.setPort(TestEnv::netPort());
    m_db.setPassword(QString::fromStdString(TestEnv::netPassword()));
    m_db.setPingInterval(0);
    m_db.Connect();
    TestEnv::signIn(m_db);
    // CODE holds 6 characters, the same as attr.Length of the form's code edit. AMT has two
    // decimals, so 1.5 is stored as 1.50.
    TestDb::exec(m_db, QStringLiteral("CREATE TEMPORARY TABLE TVL_CODES (CODE CHAR(6) NOT NULL DEFAULT '', "
                             "NAME VARCHAR(40) NOT NULL DEFAULT '', KIND CHAR(2) NOT NULL DEFAULT '', "
                             "AMT DECIMAL(12,2) NOT NULL DEFAULT 0, PRIMARY KEY (CODE))"));
    // Six rows of four bound values; being bound, the quotes in the names need no escaping. The
    // rows are picked for the searches: CD0003 has AB in its name but not in its code, ZZ0004 and
    // ZZ0005 differ in name only by the double quotes around 김, and ZZ0006 has an empty name. K1
    // covers three rows, K2 two and K3 one.
    TestDb::exec(m_db, QStringLiteral("INSERT INTO TVL_CODES VALUES (?,?,?,?),(?,?,?,?),(?,?,?,?),(?,?,?,?),(?,?,?,?),(?,?,?,?)"),
              {"AB0001", "가나상사", "K1", 1.5,                   //
               "AB0002", "다라ABC", "K1", 2,                      //
               "CD0003", "마바AB물산", "K1", 3.25,                //
               "ZZ0004", "O'Brien \"김\" 상회", "K2", 4,         //
               "ZZ0005", "O'Brien 김 상회", "K2", 5,              //
               "ZZ0006", "", "K3", 0});
    InstallLookupHooks();
}

// Gives the first column of the rows now loaded, in dataset order, so a comparison with it checks
// the order as well as the content. After a Search it gives the narrowed result.
QStringList TestLookupDb::codes(TfPopDefault &popup)
{
    QStringList out;
    Net::TQueryMan *q = popup.Dataset();
    for (int r = 0; r < q->RecordCount(); ++r)
        out << q->Data().text(r, 0);
    return out;
}

// Connection and search text are set before OpenQuery, which loads the rows and picks the starting
// row from that text. The window is not shown; its dataset, list and model can be read without
// that. It has no parent, so the returned pointer owns it.
std::unique_ptr<TfPopDefault> TestLookupDb::open(const TLookupSql &sql, const QString &searchText)
{
    auto popup = std::make_unique<TfPopDefault>(nullptr);
    popup->SetConnection(&m_db);
    popup->SetSearchText(searchText);
    popup->OpenQuery(sql);
    return popup;
}

void TestLookupDb::openLoadsTheWholeResultWithItsHeadings()
{
    auto popup = open(kList);
    QCOMPARE(codes(*popup).size(), 6);
    QVERIFY(popup->BaseStatement().Text.endsWith(QStringLiteral(" ORDER BY 1 ")));
    // The heading stays in the statement as an SQL comment, which the server ignores, so the
    // column is still named CODE.
    QVERIFY(popup->BaseStatement().Text.contains(QStringLiteral("CODE/*코드*/")));
    QHeaderView *head = popup->List()->horizontalHeader();
    QAbstractItemModel *model = popup->List()->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("코드"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("코드명"));
    QCOMPARE(head->sectionSize(0), 100);
    // The first column has a fixed width and the last takes what is left: in a list 400 wide it
    // would be 400 - 100 - 21 = 279.
    QCOMPARE(head->sectionSize(1), popup->List()->width() - 100 - 21);
    // The tester checks the model's consistency and reports a breach as a test failure. It is
    // declared after the popup and so is destroyed before the model it watches.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Three columns, no captions, its own order: field names, "확정", currency format.
    auto second = open(QStringLiteral("select CODE, NAME, AMT from TVL_CODES order by CODE desc"));
    QCOMPARE(second->BaseStatement().Text.contains(QStringLiteral("ORDER BY 1")), false);
    // Descending by code, the rows run ZZ0006, ZZ0005, ZZ0004, CD0003, AB0002, AB0001. The amounts
    // below therefore belong to AB0001 in row 5 and CD0003 in row 3.
    QCOMPARE(codes(*second).first(), QStringLiteral("ZZ0006"));
    model = second->List()->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("CODE"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("확정"));
    QCOMPARE(second->List()->horizontalHeader()->sectionSize(2), 70);
    // The stored 1.50 is shown without its closing zero, while 3.25 keeps both decimals.
    QCOMPARE(model->index(5, 2).data().toString(), QStringLiteral("1.5"));
    QCOMPARE(model->index(3, 2).data().toString(), QStringLiteral("3.25"));
    // With no captions given, the code and name fields are still the first two columns of the
    // statement.
    QCOMPARE(second->CodeField(), QStringLiteral("CODE"));
    QCOMPARE(second->NameField(), QStringLiteral("NAME"));
}

void TestLookupDb::startingRow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::newRow("a name") << QStringLiteral("다라ABC") << QStringLiteral("AB0002");
    // No name equals 마. In code order 가나상사 and 다라ABC sort before it, so 마바AB물산 is the first that
    // is not less.
    QTest::newRow("the first not less") << QStringLiteral("마") << QStringLiteral("CD0003");
    // No name is less than the empty text, so the rule of the row above would stop at AB0001.
    // ZZ0006 shows that an equal name goes before it.
    QTest::newRow("empty: the empty name") << QString() << QStringLiteral("ZZ0006");
}

void TestLookupDb::startingRow()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    auto popup = open(kList, text);
    QCOMPARE(popup->CurrentCode(), code);
    // The list's current index and the popup's own row number have to agree, since a choice may be
    // made through either.
    QCOMPARE(popup->List()->currentIndex().row(), popup->CurrentRow());
    // The current row is white on the selection colour.
    const QModelIndex cell = popup->List()->model()->index(popup->CurrentRow(), 0);
    QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(), QColor(135, 166, 231));
    QCOMPARE(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
}

void TestLookupDb::searchByCodeOrName()
{
    // The statement's own conditions hold an OR: the search must not loosen them.
    TLookupSql sql(kList + QStringLiteral(" where KIND = :K1 or KIND = :K2"));
    // K1 and K3 leave out the two K2 rows, ZZ0004 and ZZ0005.
    sql.Bind(QStringLiteral("K1"), "K1").Bind(QStringLiteral("K2"), "K3");
    auto popup = open(sql);
    QCOMPARE(codes(*popup), (QStringList{"AB0001", "AB0002", "CD0003", "ZZ0006"}));
    // The searches run one after another on the same popup. By code the text is a prefix; by name
    // it may stand anywhere, so AB finds 다라ABC and 마바AB물산. An empty text by name finds the whole
    // opened result, the empty name included. ZZ0004 exists but is of kind K2: if the statement's
    // OR were not kept in parentheses, the K3 row ZZ0006 would slip in here.
    const struct {
        bool byCode;
        const char *text;
        QStringList found;
    } searches[] = {
        {true, "AB", {"AB0001", "AB0002"}},
        {false, "AB", {"AB0002", "CD0003"}},
        {true, "CD", {"CD0003"}},   // starts again from the opened statement
        {false, "", {"AB0001", "AB0002", "CD0003", "ZZ0006"}},
        {true, "ZZ0004", {}},
    };
    for (const auto &s : searches) {
        popup->SetSearchByCode(s.byCode);
        popup->SearchEdit()->setText(QString::fromUtf8(s.text));
        popup->Search();
        QCOMPARE(codes(*popup), s.found);
        // A search puts the current row on the first hit, or on -1 when nothing is found.
        QCOMPARE(popup->CurrentRow(), s.found.isEmpty() ? -1 : 0);
    }
}

void TestLookupDb::quotesAndHangulFindTheirRowOnly()
{
    const QString tricky = QStringLiteral("O'Brien \"김\" 상회");
    TLookupSql byName(kList + QStringLiteral(" WHERE NAME = :NAME"));
    byName.Bind(QStringLiteral("NAME"), tricky);
    auto popup = open(byName);
    QCOMPARE(codes(*popup), QStringList{"ZZ0004"});
    QCOMPARE(popup->CurrentName(), tricky);

    // A literal of the statement keeps its letters (the comparison is binary).
    auto literal = open(QStringLiteral("select CODE[코드], NAME[명] from tvl_codes where binary NAME = 'O''Brien 김 상회'"));
    // ZZ0005 is the one name that matches byte for byte; ZZ0004 has quotes around 김. An
    // upper-cased O'BRIEN would find nothing. Outside the literal, tvl_codes does become
    // TVL_CODES.
    QCOMPARE(codes(*literal), QStringList{"ZZ0005"});

    auto all = open(kList);
    all->SetSearchByCode(false);
    // The quotes are part of the searched text, so ZZ0005, whose name has 김 without them, is not
    // found.
    all->SearchEdit()->setText(QStringLiteral("\"김\""));
    all->Search();
    QCOMPARE(codes(*all), QStringList{"ZZ0004"});

    LookupForm f(&m_db, kList);
    // The whole text is compared as one code, and no row has it. Were it pasted into the
    // statement, its OR would be true for each row.
    f.code->setText(QStringLiteral("ZZ0004' OR '1'='1"));
    QVERIFY(!CheckPopEditCode(&m_db, kList, f.code, f.name));
    f.code->setText(QStringLiteral("ZZ0004"));
    QVERIFY(CheckPopEditCode(&m_db, byName, f.code, f.name));
    QCOMPARE(f.name->text(), tricky);
    // ZZ0005 is in the table, but its name is not the one bound in byName. The check adds the code
    // to the statement's own condition and does not replace it.
    f.code->setText(QStringLiteral("ZZ0005"));
    QVERIFY(!CheckPopEditCode(&m_db, byName, f.code, f.name));
}

void TestLookupDb::codeCheck()
{
    LookupForm f(&m_db, kList + QStringLiteral(" order by NAME"));
    f.code->setText(QStringLiteral("AB0002"));
    QVERIFY(CheckPopEditCode(&m_db, f.attr.Query, f.code, f.name));
    QCOMPARE(f.name->text(), QStringLiteral("다라ABC"));
    // An unknown code empties both the code and the name, so each later check has to set its text
    // again.
    f.code->setText(QStringLiteral("XX9999"));
    QVERIFY(!CheckPopEditCode(&m_db, f.attr.Query, f.code, f.name));
    QCOMPARE(f.code->text(), QString());
    QCOMPARE(f.name->text(), QString());

    // A statement that cannot run is passed on to the caller...
    const TLookupSql broken(QStringLiteral("select CODE[코드], NAME from TVL_MISSING"));
    f.code->setText(QStringLiteral("AB0001"));
    QVERIFY_THROWS_EXCEPTION(Net::NetError, CheckPopEditCode(&m_db, broken, f.code, f.name));
    // ...and when the edit is left, it ends in the error box; the focus stays.
    DialogScript script;
    LookupForm g(&m_db, broken);
    g.show(g.code);
    // The check runs inside setFocus, before it returns, so the journal already holds its one
    // entry on the next line. The focus comes back to the code edit later, hence the waiting check
    // at the end.
    g.code->setText(QStringLiteral("AB0001"));
    g.date->setFocus();
    QCOMPARE(script.journal().size(), 1);
    QVERIFY(script.journal().value(0).value("text").toString().startsWith(Net::kDataOpenError));
    QTRY_VERIFY(g.code->hasFocus());
}

void TestLookupDb::pickedCodeMakesTheScreenDirty()
{
    LookupForm f(&m_db, kList);
    f.show(f.code);
    QCOMPARE(f.form.nav->GetCurStateMode(), smBrowse);
    QString title;
    // The window is there only while ButtonClick runs, so its table code is copied out and
    // compared afterwards. The same pattern of queueing the keys first and then opening is used in
    // the tests below.
    whenModal([&title](QWidget *w) {
        auto *popup = qobject_cast<TfPopDefault *>(w);
        QVERIFY(popup);
        title = popup->TableCode();
        // Row 2 in code order is CD0003; Return in the list chooses it.
        popup->SetCurrentRow(2);
        QTest::keyClick(popup->List(), Qt::Key_Return);
    });
    f.code->ButtonClick();
    QCOMPARE(title, QStringLiteral("TVL_CODES"));
    QCOMPARE(f.code->text(), QStringLiteral("CD0003"));
    QCOMPARE(f.name->text(), QStringLiteral("마바AB물산"));
    // A picked code has to count like typed input: the edit is dirty, the navigator goes from
    // browse to edit, and the save button can be used.
    QVERIFY(f.code->Dirty());
    QCOMPARE(f.form.nav->GetCurStateMode(), smEdit);
    QVERIFY(f.form.nav->Button(SaveB)->isEnabled());

    // Choosing in an empty list empties the name only.
    f.attr.Query = TLookupSql(kList + QStringLiteral(" where CODE = 'none'"));
    // Init passes the changed query on to the edit. No row has the code 'none', so the window
    // opens with an empty list.
    f.code->Init(&f.attr);
    whenModal([](QWidget *w) { QTest::keyClick(static_cast<TfPopDefault *>(w)->List(), Qt::Key_Return); });
    f.code->ButtonClick();
    QCOMPARE(f.code->text(), QStringLiteral("CD0003"));
    QCOMPARE(f.name->text(), QString());
}

void TestLookupDb::typedCodeSurvivesItsOwnLookup()
{
    LookupForm f(&m_db, kList);
    f.show(f.code);
    QTest::keyClicks(f.code, QStringLiteral("AB"));
    QString seen;
    whenModal([&](QWidget *w) {
        // Events still pending from the opening are handled before the text is read. Had losing
        // the focus to the lookup started the code check, AB would be gone by now, since it is no
        // full code and the check empties unknown ones.
        QCoreApplication::processEvents();
        seen = f.code->text();
        auto *popup = static_cast<TfPopDefault *>(w);
        popup->SetCurrentRow(1);
        QTest::keyClick(popup->List(), Qt::Key_Return);
    });
    // keyClick returns only when the window is closed, so `seen` has been filled by then.
    QTest::keyClick(f.code, Qt::Key_F1);
    QCOMPARE(seen, QStringLiteral("AB"));
    backToForm(f);
    QCOMPARE(f.code->text(), QStringLiteral("AB0002"));
    QCOMPARE(f.name->text(), QStringLiteral("다라ABC"));
    // Cancelled, the lookup leaves the partly typed code as it was.
    f.code->clear();
    QTest::keyClicks(f.code, QStringLiteral("CD"));
    whenModal([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    f.code->ButtonClick();
    backToForm(f);
    QCOMPARE(f.code->text(), QStringLiteral("CD"));
    // Leaving for another control still checks the code.
    f.date->setFocus();
    // The window is gone, so this is an ordinary change of focus: CD is no code in the table, both
    // edits are emptied and the focus returns to the code.
    QCOMPARE(f.code->text(), QString());
    QCOMPARE(f.name->text(), QString());
    QTRY_VERIFY(f.code->hasFocus());
}

void TestLookupDb::pickedDateMakesTheScreenDirty()
{
    LookupForm f(&m_db, kList);
    f.show(f.date);
    whenModal([](QWidget *w) {
        auto *calendar = qobject_cast<TfPopCalendar *>(w);
        QVERIFY(calendar);
        QTest::keyClick(calendar->Calendar(), Qt::Key_Return);
    });
    f.date->ButtonClick();
    // The edit started empty and the test sets no date, so only the length of the result, 8
    // characters, is compared, not the day.
    QCOMPARE(f.date->Text().size(), 8);
    QVERIFY(f.date->Dirty());
    QCOMPARE(f.form.nav->GetCurStateMode(), smEdit);
}

void TestLookupDb::keysTitleAndOwnMessageBox()
{
    QWidget window;
    // The small window sits in the bottom right corner, where a popup below it would not fit. On a
    // 1920 x 1080 screen with its origin at 0,0 the corner is 1919,1079 and the window starts at
    // 1769,1019.
    window.setGeometry(QGuiApplication::primaryScreen()->geometry().bottomRight().x() - 150,
                       QGuiApplication::primaryScreen()->geometry().bottomRight().y() - 60, 140, 50);
    auto *edit = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The popup is on the stack but has a parent. It is declared after `window`, so it is
    // destroyed first and takes itself out of its parent before the parent deletes its children.
    TfPopDefault popup(edit);
    popup.SetConnection(&m_db);
    popup.SetTableCode(QStringLiteral("J104-C-032"));
    popup.OpenQuery(kList);
    // Both flags start false and are checked after ShowModal. If the steps inside the window break
    // off early, the test still fails.
    bool openUnderBox = false;
    bool boxWasActive = false;
    whenModal([&](QWidget *w) {
        QVERIFY(w == &popup);
        QVERIFY(popup.geometry().right() < QGuiApplication::primaryScreen()->geometry().right() + 1);
        QVERIFY(popup.geometry().bottom() < QGuiApplication::primaryScreen()->geometry().bottom() + 1);
        // The title shows the table code without its leading J104-.
        QCOMPARE(popup.TitleCaption(), QStringLiteral(" ◈ 관리코드조회 [C-032]"));
        QTRY_VERIFY(popup.List()->hasFocus());
        // ShowProgramError blocks until its box is closed, so the closing is queued before the
        // call. By then the box, not the popup, is the active modal widget.
        QTimer::singleShot(200, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxWasActive = QApplication::activeWindow() == box;
                box->done(QMessageBox::Ok);
            }
        });
        ShowProgramError(&popup, std::runtime_error("검색 실패"));
        // Gives the popup time to react to the closing of the box; it must still be visible
        // afterwards.
        QTest::qWait(50);
        openUnderBox = popup.isVisible();
        QTest::keyClick(popup.List(), Qt::Key_Escape);   // to the search edit
        QVERIFY(popup.isVisible());
        QCOMPARE(popup.focusWidget(), popup.SearchEdit());
        // Escape works in two steps: in the list it only moves the focus to the search edit, and
        // there it cancels the window.
        QTest::keyClick(popup.SearchEdit(), Qt::Key_Escape);
    });
    QCOMPARE(popup.ShowModal(), int(mrCancel));
    QVERIFY(boxWasActive);
    QVERIFY(openUnderBox);
}

void TestLookupDb::gridLookupCells()
{
    GridForm f(QStringLiteral("TVL_CODES"));
    f.nav->SetDataSource(&m_db);
    TqdGridColAttr code = gridCol("CODE", "코드");
    code.ColKind = 0;
    // With this setting F1 on a cell of the column opens the lookup on PopupSql, as the test does
    // further down.
    code.PopKind = 1;
    code.PopupSql = kList;
    code.PopupTable = QStringLiteral("TVL_CODES");
    f.add(code);
    // The name column stands directly after the code column: the lookup starts from its text and
    // writes the picked name back to it.
    f.add(gridCol("NAME", "명칭"));
    TqdGridColAttr date = gridCol("DAT", "일자", dttDate);
    date.ColKind = 0;
    date.PopKind = 2;
    f.add(date);
    QVERIFY(f.init());
    f.show();
    // The code in the second row does not exist, and its date is written with dashes, unlike the
    // first row's. The checks below need both differences.
    f.fill({{"AB0001", "가나상사", "20240131"}, {"ZZ0004' OR '1'='1", "", "2024-02-29"}});
    // Row and column count from 1 here: 1, 1 is AB0001. A code that is not found gives an empty
    // name.
    QCOMPARE(f.grid->CheckPopupCode(&m_db, kList, 1, 1), QStringLiteral("가나상사"));
    QCOMPARE(f.grid->CheckPopupCode(&m_db, kList, 2, 1), QString());

    // F1 on the code cell: the window searches from the name beside it.
    QString searched;
    whenModal([&searched](QWidget *w) {
        auto *popup = static_cast<TfPopDefault *>(w);
        searched = popup->SearchText();
        popup->SetCurrentRow(2);
        QTest::keyClick(popup->List(), Qt::Key_Return);
    });
    f.grid->setCurrentIndex(f.grid->model()->index(0, 0));
    QTest::keyClick(f.grid, Qt::Key_F1);
    QCOMPARE(searched, QStringLiteral("가나상사"));
    // Buffer is indexed by column and then by row, so [1][0] is the name in the first row.
    QCOMPARE(f.grid->Buffer[0][0].toString(), QStringLiteral("CD0003"));
    QCOMPARE(f.grid->Buffer[1][0].toString(), QStringLiteral("마바AB물산"));

    // Cancelled: false; a statement that cannot run: the message and false.
    QString name, picked = QStringLiteral("kept");
    whenModal([](QWidget *w) { QTest::keyClick(static_cast<TfPopDefault *>(w)->SearchEdit(), Qt::Key_Escape); });
    QVERIFY(!GridPopup(&m_db, kList, f.grid, QStringLiteral("TVL_CODES"), name, picked));
    // The script is set up before the failing lookup, whose error message is then read from its
    // journal.
    DialogScript script;
    QVERIFY(!GridPopup(&m_db, TLookupSql(QStringLiteral("select A, B from TVL_MISSING")), f.grid,
                       QStringLiteral("TVL_CODES"), name, picked));
    // Neither the cancelled nor the failed lookup may touch the caller's value.
    QCOMPARE(picked, QStringLiteral("kept"));
    QCOMPARE(script.journal().value(0).value("text").toString(), QStringLiteral("Popup시 에러입니다."));
    QCOMPARE(script.journal().value(0).value("title").toString(), QStringLiteral("Popup조회Error"));

    // The calendar writes the date back in the cell's own form.
    for (int row : {0, 1}) {
        // whenModal serves one window, so it is queued again for each row. Return takes the date
        // the calendar opened with, which is the one in the cell.
        whenModal([](QWidget *w) { QTest::keyClick(static_cast<TfPopCalendar *>(w)->Calendar(), Qt::Key_Return); });
        f.grid->setCurrentIndex(f.grid->model()->index(row, 2));
        QVERIFY(GridCalendarPopup(f.grid, picked));
        QCOMPARE(picked, row == 0 ? QStringLiteral("20240131") : QStringLiteral("2024-02-29"));
    }
}

// The Q_OBJECT class is defined in this .cpp, so its generated meta-object code is included below,
// after the class.
QTEST_MAIN(TestLookupDb)
#include "tst_lookupdb.moc"
