// The grid without a server: Init's checks and messages, column lookup by
// name, display of the buffer by data type and mask, sorting by heading with
// the pinned row-number column, the clipboard text, and a grid held by a
// container that is no data area (through the grid's host interface alone).
#include "../framework/dialogscript.h"
#include "core/framework/qdgridhost.h"
#include "gridfixture.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QtTest>

class TestQdGrid : public QObject {
    Q_OBJECT
private slots:
    void initChecks_data();
    void initChecks();
    void colIndexByName();
    void displayByTypeAndMask();
    void showBufferAndDeleteBufferRow();
    void sortByHeadingCycle();
    void pinnedRowNumberColumn_data();
    void pinnedRowNumberColumn();
    void sortKeepsCurrentRow();
    void clipboardText();
    void modelIsConsistent();
    void cellColourHook();
    void rowSelection();
    void hostOtherThanAnArea();
};

namespace {

// A container that gives a grid what it needs without being a data area.
class FakeHost : public QWidget, public TqdGridHost {
public:
    using QWidget::QWidget;
    QWidget *AreaWidget() override { return this; }
    TqdNavigator *GetNavigator() const override { return nav; }
    QString GetTableName() const override { return QStringLiteral("TFAKE"); }
    TAreaMode GetAreaMode() override { return amDG; }
    // Without a navigator the host counts as browsing; the master in the test below has none.
    TStateMode GetStateMode() override { return nav ? nav->GetCurStateMode() : smBrowse; }
    TqdGridHost *MasterHost() const override { return master; }
    // No connection, so whatever the test does with the grid has to work without a database.
    Net::TRequest *Connection() const override { return nullptr; }
    void SetRecordCount(int) override {}
    bool ExecuteKind(int) override { return false; }
    // The flag is ignored: both edit lists are the same keys.
    QList<TqdBoundEdit *> Edits(bool) const override { return keys; }
    QList<TqdBoundEdit *> KeyEdits() override { return keys; }
    // Only counts the calls, so that the test can tell how often Init asks for the keys.
    void BuildKeys() override { ++keysBuilt; }
    TqdNavigator *nav = nullptr;
    FakeHost *master = nullptr;
    QList<TqdBoundEdit *> keys;
    int keysBuilt = 0;
};

} // namespace

void TestQdGrid::initChecks_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    QTest::newRow("nil grid record") << 0 << false << "Init 첫번째 파라미터(TqdGridAttr)가 Nil입니다.";
    QTest::newRow("nil column records") << 1 << false << "Init 두번째 파라미터(TqdGridColAttrs)가 Nil입니다.";
    QTest::newRow("nil parent area") << 2 << false << "TqdGridColAttrs의 ParentArea가 Nil입니다.";
    // LinkWorkR is left unset both here and in the next row; only the grid type differs, and only
    // the entry grid is refused.
    QTest::newRow("entry grid outside without LinkWorkR")
        << 3 << false << "GridType=gtEntry이고 EntryType이 etOutARec,etOutBatch인 \n경우에는 LinkWorkR이 Nil일수는 없습니다.";
    QTest::newRow("browse grid outside without LinkWorkR") << 4 << true << "";
}

void TestQdGrid::initChecks()
{
    QFETCH(int, which);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    // Collects the message boxes in its journal, where their title, text and kind are checked
    // below.
    DialogScript script;
    GridForm f;
    f.add(gridCol("A", "A"));
    bool result = false;
    // Each case starts from the valid settings of GridForm and spoils a single one, except case 4,
    // which also turns the grid into a browse grid to make the outside entry type acceptable.
    switch (which) {
    case 0: result = f.grid->Init(nullptr, &f.cols); break;
    case 1: result = f.grid->Init(&f.gridAttr, nullptr); break;
    case 2: f.gridAttr.ParentArea = nullptr; result = f.init(); break;
    case 3: f.gridAttr.EntryType = etOutBatch; result = f.init(); break;
    case 4: f.gridAttr.GridType = gtBrowse; f.gridAttr.EntryType = etOutBatch; result = f.init(); break;
    }
    QCOMPARE(result, ok);
    const auto journal = script.journal();
    // A successful Init must also be silent, so the journal is checked before leaving.
    if (ok) {
        QVERIFY(journal.isEmpty());
        return;
    }
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal[0]["title"].toString(), QStringLiteral("개발자Error"));
    // Line breaks in the box may come as carriage returns, while the expected text is written with
    // newlines.
    QCOMPARE(journal[0]["text"].toString().replace('\r', '\n'), text);
    QCOMPARE(journal[0]["kind"].toInt(), 0);
}

void TestQdGrid::colIndexByName()
{
    GridForm f;
    f.add(gridCol("A", "A"));
    f.add(gridCol("CUSCDE", "거래처"));
    f.add(gridCol("KORNME", "성명"));
    QVERIFY(f.init());
    // The lookup is case-sensitive: CUSCDE exists, but its lower-case spelling gives the same -1
    // as an unknown name. Found columns count from 0.
    QCOMPARE(f.grid->ColIndexByName(QStringLiteral("cuscde")), -1);
    QCOMPARE(f.grid->ColIndexByName(QStringLiteral("NOPE")), -1);
    QCOMPARE(f.grid->ColIndexByName(QStringLiteral("KORNME")), 2);
    QCOMPARE(f.grid->Cols(), 3);
    QCOMPARE(f.grid->Rows(), 0);
    QCOMPARE(f.grid->GetStateMode(), smBrowse);
}

void TestQdGrid::displayByTypeAndMask()
{
    GridForm f;
    TqdGridColAttr amount = gridCol("AMT", "금액", dttNumber);
    amount.Mask = QStringLiteral("#,##0");
    f.add(amount);
    f.add(gridCol("PLAIN", "수", dttNumber));
    TqdGridColAttr date = gridCol("DAT", "일자", dttDate);
    date.Mask = QStringLiteral("####-##-##");
    f.add(date);
    f.add(gridCol("CHK", "체크", dttCheck));
    f.add(gridCol("TXT", "텍스트"));
    QVERIFY(f.init());
    // The second row leaves values unassigned or empty to show what each type displays for them.
    f.fill({{1234567.0, 1234.5, QStringLiteral("20261231"), QStringLiteral("Y"), QStringLiteral("x")},
            {QVariant(), QVariant(), QString(), QStringLiteral("N"), QVariant()}});
    // CellText takes column first, then row, both from 1. The mask adds the grouping here, while
    // the unmasked number below keeps its plain form.
    QCOMPARE(f.grid->CellText(1, 1), QStringLiteral("1,234,567"));
    QCOMPARE(f.grid->CellText(2, 1), QStringLiteral("1234.5"));
    QCOMPARE(f.grid->CellText(3, 1), QStringLiteral("2026-12-31"));
    QCOMPARE(f.grid->CellText(4, 1), QStringLiteral("1"));
    // An unassigned number shows as 0 in an existing record.
    QCOMPARE(f.grid->CellText(1, 2), QStringLiteral("0"));
    // An empty date shows nothing, not the bare dashes of its mask.
    QCOMPARE(f.grid->CellText(3, 2), QString());
    QCOMPARE(f.grid->CellText(4, 2), QStringLiteral("0"));
    QCOMPARE(f.grid->CellText(5, 2), QString());
    // The model counts from 0, row first, so this is the check column of the first row, called (4,
    // 1) above.
    QCOMPARE(f.grid->model()->index(0, 3).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // A grid with no record shows nothing while browsing.
    f.grid->ClearRows();
    // The same column showed 0 for an unassigned number; without a record it must be blank,
    // although the buffer still has a row.
    QCOMPARE(f.grid->CellText(1, 1), QString());
}

void TestQdGrid::showBufferAndDeleteBufferRow()
{
    GridForm f;
    f.add(gridCol("A", "A"));
    QVERIFY(f.init());
    f.fill({{"a"}, {"b"}, {"c"}});
    QCOMPARE(f.grid->RecordCount(), 3);
    QCOMPARE(f.grid->Rows(), 3);
    // After a load the snapshot holds the values of the first row.
    QCOMPARE(f.grid->Snapshot.value(0).toString(), QStringLiteral("a"));
    // Takes a row counted from 0 and works on the buffer, whose later rows move up.
    f.grid->DeleteBufferRow(0);
    QCOMPARE(f.grid->Buffer[0].toVector(), (QVector<QVariant>{QStringLiteral("b"), QStringLiteral("c")}));
    // With no columns left in the buffer at all, showing it has to give zero records and not fail.
    f.grid->Buffer.clear();
    QCOMPARE(f.grid->ShowBuffer(), 0);
    QCOMPARE(f.grid->Rows(), 0);
    f.grid->AllocBuffer();
    // Deleting the only row keeps it and empties it, so an allocated buffer has at least one row
    // to write to.
    f.grid->DeleteBufferRow(0);
    QCOMPARE(f.grid->Buffer[0].size(), 1);
    QVERIFY(!f.grid->Buffer[0][0].isValid());

    // Records appended to the buffer are shown without reloading the others;
    // an empty grid shows its whole buffer.
    f.fill({{"a"}, {"b"}});
    f.grid->setCurrentIndex(f.grid->model()->index(1, 0));
    // Adds buffer row 2, which is written next and becomes visible as data row 3 only through
    // ShowAppended. The return value is the new total, not the number of added rows.
    f.grid->AppendBufferRow();
    f.grid->Buffer[0][2] = QStringLiteral("c");
    QCOMPARE(f.grid->ShowAppended(), 3);
    QCOMPARE(f.grid->RecordCount(), 3);
    QCOMPARE(f.grid->model()->rowCount(), 3);
    QCOMPARE(f.grid->CellText(1, 3), QStringLiteral("c"));
    // The current row was set to model row 1, that is data row 2, and appending must not move it.
    QCOMPARE(f.grid->CurrentDataRow(), 2);
    f.grid->DeleteAllRows();
    // DeleteAllRows leaves a first buffer row that can be written at once; ShowAppended then turns
    // it into the first record.
    f.grid->Buffer[0][0] = QStringLiteral("d");
    QCOMPARE(f.grid->ShowAppended(), 1);
    QCOMPARE(f.grid->CellText(1, 1), QStringLiteral("d"));
}

void TestQdGrid::sortByHeadingCycle()
{
    GridForm f;
    f.add(gridCol("NUM", "수", dttNumber));
    f.add(gridCol("TXT", "텍스트"));
    QVERIFY(f.init());
    // The same figures as numbers and as texts give different orders: 9, 10, 100 by value, but 10,
    // 100, 9 by characters.
    f.fill({{10.0, "10"}, {9.0, "9"}, {100.0, "100"}});
    auto column = [&](int c) {
        QStringList out;
        for (const QVariant &v : f.grid->Buffer[c].toVector())
            out << v.toString();
        return out.join(',');
    };
    QHeaderView *h = f.grid->horizontalHeader();
    // Emitting the header's signal stands for the mouse click, so the window need not be shown.
    emit h->sectionClicked(0);
    QCOMPARE(column(0), QStringLiteral("9,10,100"));
    emit h->sectionClicked(0);
    QCOMPARE(column(0), QStringLiteral("100,10,9"));
    // The third click only clears the sort picture; the rows stay in the descending order of the
    // second.
    emit h->sectionClicked(0);
    QCOMPARE(column(0), QStringLiteral("100,10,9"));
    QCOMPARE(f.grid->SortPicture(1), spNone);
    emit h->sectionClicked(0);
    QCOMPARE(column(0), QStringLiteral("9,10,100"));
    // Another heading starts its own cycle with ascending order and takes the picture away from
    // the first one.
    emit h->sectionClicked(1);
    QCOMPARE(column(1), QStringLiteral("10,100,9"));
    QCOMPARE(f.grid->SortPicture(1), spNone);
    QCOMPARE(f.grid->SortPicture(2), spDown);
    // Switched off: the picture still cycles, the rows stay.
    f.grid->SortEnabled = false;
    emit h->sectionClicked(0);
    // The order left by the text sort is still there; a sort by number would have given 9, 10,
    // 100.
    QCOMPARE(column(0), QStringLiteral("10,100,9"));
}

void TestQdGrid::pinnedRowNumberColumn_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("afterDescending");
    // The caption decides how the numbers behave. Under the first heading they read 1, 2, 3 after
    // either sort; under the second they run backwards after a descending one.
    QTest::newRow("행번") << "행번" << "1,2,3";
    QTest::newRow("순번") << "순번" << "3,2,1";
}

void TestQdGrid::pinnedRowNumberColumn()
{
    QFETCH(QString, heading);
    QFETCH(QString, afterDescending);
    GridForm f;
    TqdGridColAttr no = gridCol("NO", "", dttNumber);
    no.Caption = heading;
    no.ColKind = 5;
    no.SaveKind = 2;
    no.SortFlag = 1;
    f.add(no);
    f.add(gridCol("TXT", "텍스트"));
    QVERIFY(f.init());
    f.fill({{1, "b"}, {2, "c"}, {3, "a"}});
    // Reads the buffer and not the displayed text, so the check covers the values themselves.
    auto numbers = [&] {
        QStringList out;
        for (const QVariant &v : f.grid->Buffer[0].toVector())
            out << v.toString();
        return out.join(',');
    };
    // The texts become a, b, c. Numbers that travelled with their rows would read 3, 1, 2, so the
    // pinned column is evidently kept apart from the rows.
    emit f.grid->horizontalHeader()->sectionClicked(1);
    QCOMPARE(numbers(), QStringLiteral("1,2,3"));
    QCOMPARE(f.grid->Buffer[1][0].toString(), QStringLiteral("a"));
    emit f.grid->horizontalHeader()->sectionClicked(1);
    // Descending gives c, b, a. Travelling numbers would read 2, 1, 3, which neither heading
    // expects.
    QCOMPARE(f.grid->Buffer[1][0].toString(), QStringLiteral("c"));
    QCOMPARE(numbers(), afterDescending);
}

void TestQdGrid::sortKeepsCurrentRow()
{
    GridForm f;
    f.add(gridCol("TXT", "텍스트"));
    QVERIFY(f.init());
    f.fill({{"b"}, {"c"}, {"a"}});
    // Names the record "c" through the snapshot alone, without moving the cursor. The sort then
    // has to find the current row by these values: ascending order puts "c" third.
    f.grid->Snapshot = {QStringLiteral("c")};
    emit f.grid->horizontalHeader()->sectionClicked(0);
    QCOMPARE(f.grid->CurrentDataRow(), 3);
    QCOMPARE(f.grid->Snapshot.value(0).toString(), QStringLiteral("c"));
}

void TestQdGrid::clipboardText()
{
    GridForm f;
    f.add(gridCol("A", "A"));
    TqdGridColAttr hidden = gridCol("B", "B");
    hidden.Visible = false;
    f.add(hidden);
    f.add(gridCol("C", "C", dttCheck));
    f.add(gridCol("D", "D"));
    QVERIFY(f.init());
    f.fill({{"x\ny", "h", "Y", ""}});
    // A heading line comes first, then one line per record, with tabs between cells and CR LF at
    // the end. The hidden column is left out, the line break inside the first cell is removed, the
    // check mark becomes 1 and the empty cell a single blank.
    QCOMPARE(f.grid->ClipboardText(), QStringLiteral("A\tC\tD\r\nxy\t1\t \r\n"));
}

void TestQdGrid::modelIsConsistent()
{
    GridForm f;
    f.add(gridCol("A", "A"));
    f.add(gridCol("N", "N", dttNumber));
    QVERIFY(f.init());
    // Attached before the first fill, so it checks the model at each change signal: filling an
    // empty grid, clearing it and filling it again.
    QAbstractItemModelTester tester(f.grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    f.fill({{"a", 1.0}, {"b", 2.0}});
    f.grid->ClearRows();
    f.fill({{"c", 3.0}});
}

namespace {

// The colour painted in the middle of a cell's left edge (clear of its text).
QColor paintedAt(TqdGrid *grid, int row, int col)
{
    // Row and column count from 0 here, as in the model, unlike the arguments of the colour hook.
    const QRect cell = grid->visualRect(grid->model()->index(row, col));
    const QImage image = grid->viewport()->grab().toImage();
    return image.pixelColor(cell.left() + 1, cell.center().y());
}

} // namespace

void TestQdGrid::cellColourHook()
{
    GridForm f;
    TqdGridColAttr red = gridCol("A", "A");
    red.Color = clRed;
    f.add(red);
    f.add(gridCol("B", "B"));
    f.gridAttr.GridType = gtBrowse;
    QVERIFY(f.init());
    f.fill({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // Without a current cell no highlight covers the colours that are read from the picture.
    f.grid->setCurrentIndex({});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QAbstractItemModel *m = f.grid->model();
    // Taken from a cell without any colour of its own, before the hook is set; later cells are
    // compared with it.
    const QColor base = paintedAt(f.grid, 1, 1);
    // Unset: the column's colours.
    QCOMPARE(m->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(!m->index(1, 1).data(Qt::BackgroundRole).isValid());
    QCOMPARE(paintedAt(f.grid, 1, 0), QColor(Qt::red));

    // Set: asked per cell with 1-based column and row, the column's colours coming in.
    QList<std::tuple<int, int, TColor>> asked;
    // Both colours are passed by reference: they arrive with the column's colours and leave with
    // what is to be painted. A cell the hook does not touch keeps its column's look.
    f.grid->OnCellColor = [&](TqdGrid *, int colNo, int dataRow, TColor &background, TColor &fontColor) {
        asked << std::make_tuple(colNo, dataRow, background);
        if (dataRow == 2 && colNo == 2) {
            background = TColor(0xFF0000);   // BGR: blue
            fontColor = clWhite;
        }
        if (dataRow == 3 && colNo == 1)
            background = clNone;             // the grid's own colour in place of the column's
    };
    f.grid->viewport()->update();
    QCOMPARE(m->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(m->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    // This cell was asked about but left alone; its column has no colour, so the model reports
    // none.
    QVERIFY(!m->index(0, 1).data(Qt::BackgroundRole).isValid());
    QCOMPARE(paintedAt(f.grid, 1, 1), QColor(Qt::blue));
    QCOMPARE(paintedAt(f.grid, 0, 1), base);
    // The red column shows the grid's own colour in this one cell, because the hook replaced red
    // with clNone.
    QCOMPARE(paintedAt(f.grid, 2, 0), base);
    QCOMPARE(paintedAt(f.grid, 0, 0), QColor(Qt::red));
    // Shows that the column's red reached the hook as the incoming background; the next line shows
    // clNone for a column without a colour.
    QVERIFY(asked.contains(std::make_tuple(1, 2, clRed)));
    QVERIFY(asked.contains(std::make_tuple(2, 2, clNone)));
}

void TestQdGrid::rowSelection()
{
    GridForm f;
    f.add(gridCol("A", "A"));
    f.add(gridCol("B", "B"));
    QVERIFY(f.init());
    f.fill({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
    f.show();
    // Clicks and keys with modifiers act on the focused grid, so the window has to be active
    // first.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QVERIFY(!f.grid->verticalHeader()->isVisible());
    // Takes the row from 0 and clicks in the second column, while SelectedRows counts from 1:
    // click(2) selects row 3.
    const auto click = [&](int row, Qt::KeyboardModifiers mods = {}) {
        const QRect cell = f.grid->visualRect(f.grid->model()->index(row, 1));
        QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, mods, cell.center());
    };
    // Off: one cell, its row.
    click(0);
    // With row selection off, Control does not add to the selection; the second click replaces the
    // first.
    click(2, Qt::ControlModifier);
    QCOMPARE(f.grid->SelectedRows(), QList<int>{3});

    f.grid->SetRowSelect(true);
    QVERIFY(f.grid->RowSelect());
    // The row heading appears together with the mode and numbers the rows from 1.
    QVERIFY(f.grid->verticalHeader()->isVisible());
    QCOMPARE(f.grid->model()->headerData(3, Qt::Vertical).toInt(), 4);
    click(0);
    click(2, Qt::ControlModifier);
    QCOMPARE(f.grid->SelectedRows(), (QList<int>{1, 3}));
    QVERIFY(f.grid->selectionModel()->isRowSelected(2, {}));   // the whole row
    // Shift extends from row 3, the last row clicked, and leaves the separately chosen row 1
    // selected.
    click(3, Qt::ShiftModifier);
    QCOMPARE(f.grid->SelectedRows(), (QList<int>{1, 3, 4}));
    // Moving up with Shift shrinks the range back to its starting row 3 and again spares row 1.
    QTest::keyClick(f.grid, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(f.grid->SelectedRows(), (QList<int>{1, 3}));
    // A reload selects only its current row; switching off goes back to one cell.
    f.fill({{"x", "9"}, {"y", "8"}});
    QCOMPARE(f.grid->SelectedRows(), QList<int>{f.grid->CurrentDataRow()});
    f.grid->SetRowSelect(false);
    QVERIFY(!f.grid->verticalHeader()->isVisible());
    click(0);
    // With the mode off again Shift selects no range, only the clicked row.
    click(1, Qt::ShiftModifier);
    QCOMPARE(f.grid->SelectedRows(), QList<int>{2});
}

void TestQdGrid::hostOtherThanAnArea()
{
    QWidget window;
    auto *nav = new TqdNavigator(&window);
    auto *master = new FakeHost(&window);
    // A real edit on a host that is no data area; the grid can reach it only through the key list
    // set below.
    auto *key = new TqdEdit(master);
    TqdEditAttr k;
    k.FieldName = QStringLiteral("MSTCDE");
    k.KeyKind = 0;
    QVERIFY(key->Init(&k));
    key->setText(QStringLiteral("M9"));
    master->keys = {key};
    auto *host = new FakeHost(&window);
    host->nav = nav;
    // The grid finds the master's keys by way of its own host's MasterHost.
    host->master = master;
    host->setGeometry(0, 0, 400, 300);
    auto *grid = new TqdGrid(host);
    grid->setGeometry(0, 0, 400, 300);
    TqdGridAttr ga;
    ga.ParentArea = host;
    ga.GridType = gtEntry;
    ga.EntryType = etInGrid;
    TqdGridColAttrs cols;
    // Carries the same field name as the master's key edit, from which a new row gets its value.
    cols.Add(gridCol("MSTCDE", "마스터", dttText, 1));
    cols.Add(gridCol("TXT", "텍스트"));
    QVERIFY(grid->Init(&ga, &cols));
    QCOMPARE(grid->TableName(), QStringLiteral("TFAKE"));
    QCOMPARE(grid->Navigator(), nav);
    // Init must have the master build its key list, and do so once.
    QCOMPARE(master->keysBuilt, 1);
    window.show();
    // Disabled by hand, so that the check after CancelEdit shows that cancelling enables it again.
    master->setEnabled(false);
    QVERIFY(grid->NewRecord());
    QCOMPARE(nav->GetCurStateMode(), smInsert);
    // The new row starts with the text of the master's key edit, without any typing.
    QCOMPARE(grid->Buffer[0][0].toString(), QStringLiteral("M9"));
    grid->CancelEdit();
    QCOMPARE(nav->GetCurStateMode(), smBrowse);
    QVERIFY(master->isEnabled());
    // Cancelling an insert removes the new row, which leaves the grid as empty as before.
    QCOMPARE(grid->Rows(), 0);
}

QTEST_MAIN(TestQdGrid)
#include "tst_qdgrid.moc"
