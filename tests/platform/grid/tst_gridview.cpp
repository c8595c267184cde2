// The grid widget under real mouse and key events, unshown from the user.
#include "platform/grid/view.h"
#include "platform/image/jpeg.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace Grid;

// Drives a real View with mouse and key events and checks the outcome in its model, its signals
// and its child widgets. Around every case, init builds a fresh view with six records and cleanup
// destroys it, so no selection, filter or pending edit carries over. The helpers translate a
// record and column into a point on screen, because events need pixels while the checks are
// written in records. Editing depends on keyboard focus, so the window has to be shown and active
// before a case starts. Some commits and repaints are queued, and event processing or a retrying
// check must come before their result is read.
class TstGridView : public QObject {
    Q_OBJECT

    std::unique_ptr<View> view;
    // The tester watches the model inside view, so it has to go first. Being declared after view
    // gives that order at destruction, and cleanup repeats it explicitly.
    std::unique_ptr<QAbstractItemModelTester> tester;
    // Column indexes as looked up by init. They are logical and stay valid when columns are moved
    // on screen, so a case may reorder the headings and still use them.
    int COLCNT = -1, CHKBOX = -1, MEMNME = -1, YEADAT = -1, MAKCDE = -1, MAKNME = -1, SUNAMT = -1;

    static void addColumns(View &v)
    {
        // The band numbers returned here tie columns to a heading above them. The first band holds
        // six columns in a row and the second only SUNAMT, which the export case uses to split a
        // band.
        const int first = v.addBand("거래처");
        const int second = v.addBand("운임");
        v.addColumn({.name = "COLCNT", .caption = "행번", .width = 40, .kind = Kind::Integer, .format = "#,#", .band = first});
        v.addColumn({.name = "CHKBOX", .caption = "지정", .width = 40, .editable = true, .kind = Kind::Boolean,
                     .editor = Editor::CheckBox, .band = first});
        v.addColumn({.name = "MEMNME", .caption = "수취인", .width = 90, .editable = true, .band = first});
        v.addColumn({.name = "YEADAT", .caption = "예정일", .width = 90, .editable = true, .editor = Editor::Date, .band = first});
        v.addColumn({.name = "MAKCDE", .caption = "제조사\n코드", .width = 90, .editable = true, .editor = Editor::Picker,
                     .band = first});
        v.addColumn({.name = "MAKNME", .caption = "제조사명", .width = 100, .band = first});
        v.addColumn({.name = "SUNAMT", .caption = "선불비", .width = 80, .editable = true, .kind = Kind::Number,
                     .editor = Editor::Currency, .format = "#,#", .cellAlignment = Qt::AlignRight | Qt::AlignVCenter,
                     .band = second, .footer = Summary::Sum});
    }

    // Looks the row up afresh on each call, so the same record is found after a sort. An index
    // kept from before the sort would not serve for this.
    QModelIndex cell(int record, int c) const { return view->model()->index(view->model()->rowOf(record), c); }
    // The point is in viewport coordinates, which is why the mouse events are sent to the viewport
    // and not to the table view itself.
    QPoint centre(int record, int c) const { return view->tableView()->visualRect(cell(record, c)).center(); }
    QWidget *viewport() const { return view->tableView()->viewport(); }
    void click(int record, int c, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(viewport(), button, modifiers, centre(record, c));
    }
    // Key presses carrying any text, Hangul too.
    static void typeText(QWidget *widget, const QString &text)
    {
        // The key code is left unknown and the character travels as the event's text. Each one is
        // a separate key click, so a widget that reacts to text changes reacts once per character.
        for (QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // Opens the cell's editor with F2 and types over its text; Enter commits.
    void type(int record, int c, const QString &text)
    {
        view->setFocusedCell(record, c);
        // The key goes to the table, but the editor it opens takes the focus. The keys that follow
        // are therefore sent to whatever widget has the focus now.
        QTest::keyClick(view->tableView(), Qt::Key_F2);
        auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        // A failure here leaves this helper only; the calling case is marked as failed but goes on
        // with its next statement.
        QVERIFY(edit);
        // The old text is removed by key before typing, so an empty text argument really empties
        // the cell.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();   // the editor commits on a queued call
    }

private slots:
    void init()
    {
        view = std::make_unique<View>();
        // Attached before the columns are added, so the tester also watches the model while its
        // columns are being set up.
        tester = std::make_unique<QAbstractItemModelTester>(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        addColumns(*view);
        Model *m = view->model();
        COLCNT = view->ColIndexByName(u"COLCNT");
        CHKBOX = view->ColIndexByName(u"CHKBOX");
        MEMNME = view->ColIndexByName(u"MEMNME");
        YEADAT = view->ColIndexByName(u"YEADAT");
        MAKCDE = view->ColIndexByName(u"MAKCDE");
        MAKNME = view->ColIndexByName(u"MAKNME");
        SUNAMT = view->ColIndexByName(u"SUNAMT");
        m->beginUpdate();
        m->setRecordCount(6);
        for (int r = 0; r < 6; ++r) {
            // The shown line number is the record number plus one: record 4 shows 5. Checks on
            // exported text rely on this shift.
            m->setValue(r, COLCNT, r + 1);
            m->setText(r, MEMNME, QString("수취인%1").arg(r));
            m->setText(r, YEADAT, "2026-12-01");
            // The amounts run from 1000 to 6000, so they are distinct, sort in record order and
            // add up to 21000.
            m->setNumber(r, SUNAMT, 1000.0 * (r + 1));
        }
        m->endUpdate();
        // The seven columns add up to 530 pixels, so they fit in this width and the cells can be
        // clicked without scrolling sideways.
        view->resize(900, 400);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->activateWindow();
        // QApplication::focusWidget gives a widget only while one of the application's windows is
        // active, and the editing helper depends on it.
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
    }
    void cleanup()
    {
        tester.reset();
        view.reset();
    }

    void layoutRoundTrip()
    {
        QSignalSpy moved(view.get(), &View::columnMoved);
        QSignalSpy resized(view.get(), &View::columnResized);
        QHeaderView *header = view->tableView()->horizontalHeader();
        // SUNAMT goes from the last place to the second, and the columns in between shift right by
        // one. The change is made on the header itself, so the view has to notice it from the
        // header's signals.
        header->moveSection(header->visualIndex(SUNAMT), 1);   // as a drag of the heading does
        header->resizeSection(MEMNME, 150);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(resized.count(), 1);
        // A hidden column keeps its place and its width in both texts: MAKNME is still listed with
        // 100, although a hidden header section itself has size 0.
        view->setColumnVisible(MAKNME, false);
        const QString order = view->columnOrderText();
        const QString sizes = view->columnSizeText();
        QCOMPARE(order, QString("COLCNT:0,SUNAMT:1,CHKBOX:2,MEMNME:3,YEADAT:4,MAKCDE:5,MAKNME:6"));
        QCOMPARE(sizes, QString("COLCNT:40,SUNAMT:80,CHKBOX:40,MEMNME:150,YEADAT:90,MAKCDE:90,MAKNME:100"));

        View other;
        addColumns(other);
        QSignalSpy otherMoved(&other, &View::columnMoved);
        // The second view starts from the default layout and must produce the same two texts after
        // restoring them. This holds without the view ever being shown.
        other.restoreLayout(order, sizes);
        QCOMPARE(other.columnOrderText(), order);
        QCOMPARE(other.columnSizeText(), sizes);
        QCOMPARE(otherMoved.count(), 0);   // restoring is not a user's move

        // Unknown names and bad numbers are passed over; unnamed columns keep their places.
        View third;
        addColumns(third);
        // GONE does not use up position 0, so SUNAMT still lands there and COLCNT, which is not
        // named, follows at 1. "x" and "wide" are no numbers, so MEMNME keeps its width of 90.
        third.restoreLayout("GONE:0,SUNAMT:0,MEMNME:x", "MEMNME:wide,SUNAMT:120");
        QCOMPARE(third.columnAt(0), third.ColIndexByName(u"SUNAMT"));
        QCOMPARE(third.columnAt(1), third.ColIndexByName(u"COLCNT"));
        QCOMPARE(third.columnWidth(third.ColIndexByName(u"SUNAMT")), 120);
        QCOMPARE(third.columnWidth(third.ColIndexByName(u"MEMNME")), 90);
    }

    void selectionInSelectionOrder()
    {
        view->setMultiSelect(true);
        QSignalSpy changed(view.get(), &View::selectionChanged);
        click(3, MEMNME);
        click(1, MEMNME, Qt::ControlModifier);
        // The Control click made record 1 the anchor, so the range is 1 to 4. Records 3 and 1 are
        // already in the list and keep their places; 4 is added as the clicked one, then 2.
        click(4, MEMNME, Qt::ShiftModifier);   // the clicked row, then the rest of the range from the anchor
        QCOMPARE(view->selectedRecords(), (QList<int>{3, 1, 4, 2}));
        QVERIFY(changed.count() >= 3);
        QCOMPARE(view->focusedRecord(), 4);
        QCOMPARE(view->focusedColumn(), MEMNME);
        // A Control click on a selected record takes it out, yet the focus still moves there. That
        // is why record 2 has the focus below without being selected.
        click(2, MEMNME, Qt::ControlModifier);
        QCOMPARE(view->selectedRecords(), (QList<int>{3, 1, 4}));

        // Sorting keeps the selection and the focus on the same records.
        view->model()->sortBy(SUNAMT, Qt::DescendingOrder);
        QCOMPARE(view->selectedRecords(), (QList<int>{3, 1, 4}));
        QCOMPARE(view->focusedRecord(), 2);
        // The view keeps its own list of records, and the table's selection has to follow it to
        // the new rows: after the descending sort record 4 is in row 1.
        QVERIFY(view->tableView()->selectionModel()->isRowSelected(view->model()->rowOf(4), {}));

        // A right click inside the selection keeps it and tells where it was.
        QSignalSpy clicked(view.get(), &View::cellClicked);
        click(1, MAKNME, {}, Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked[0][0].toInt(), 1);
        QCOMPARE(clicked[0][1].toInt(), MAKNME);
        QCOMPARE(clicked[0][2].value<Qt::MouseButton>(), Qt::RightButton);
        // The position is reported in global coordinates, ready for opening a menu there.
        QCOMPARE(clicked[0][3].toPoint(), viewport()->mapToGlobal(centre(1, MAKNME)));
        QCOMPARE(view->selectedCount(), 3);
        // Record 5 is outside the selection, so the right click replaces the selection with it.
        click(5, MAKNME, {}, Qt::RightButton);
        QCOMPARE(view->selectedRecords(), QList<int>{5});

        // Records removed from the grid leave the selection; later ones move up.
        view->selectRecord(4);
        view->model()->removeRecord(0);
        QCOMPARE(view->selectedRecords(), (QList<int>{4, 3}));
    }

    void ctrlCCopiesFocusedCell()
    {
        view->setFocusedCell(2, SUNAMT);
        QTest::keyClick(view->tableView(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("3000"));   // the value, not its display format
        view->setFocusedCell(1, MEMNME);
        QTest::keyClick(view->tableView(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("수취인1"));
        QVERIFY(!view->hasPendingEdit());   // the key opened no editor
    }

    void typedValuesAndValidation()
    {
        QSignalSpy changed(view.get(), &View::valueChanged);
        // The handler gets the value by reference before it is stored. Returning false refuses it,
        // while changing it and returning true stores the changed value.
        view->setValidateHandler([this](int record, int c, QVariant &value) {
            if (c == MEMNME)
                return value.toString() != "거부";
            if (c == MAKCDE) {
                // A typed maker code must name a maker; an unknown code empties both cells.
                const bool known = value.toString() == "M01";
                // The name column is read-only for the user, but the model still takes values for
                // it from code.
                view->model()->setText(record, MAKNME, known ? "제조사1" : "");
                // An unknown code is not refused. It is replaced by an empty text and accepted, so
                // no editor reopens and both cells end up empty.
                if (!known)
                    value = QString();
            }
            return true;
        });
        type(1, MEMNME, "홍길동");
        QCOMPARE(view->model()->text(1, MEMNME), QString("홍길동"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].toInt(), 1);

        type(1, MEMNME, "거부");
        QCOMPARE(view->model()->text(1, MEMNME), QString("홍길동"));
        QCOMPARE(changed.count(), 1);
        // The editor comes back later, through the event loop, so the check retries for a while
        // instead of looking once.
        QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));   // the editor is back with the typed text
        QCOMPARE(qobject_cast<QLineEdit *>(QApplication::focusWidget())->text(), QString("거부"));
        // Closes the reopened editor and drops the refused text; otherwise the next typing would
        // begin with that editor still open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        type(2, MAKCDE, "M01");
        QCOMPARE(view->model()->text(2, MAKCDE), QString("M01"));
        QCOMPARE(view->model()->text(2, MAKNME), QString("제조사1"));
        type(2, MAKCDE, "M99");
        QCOMPARE(view->model()->text(2, MAKCDE), QString());
        QCOMPARE(view->model()->text(2, MAKNME), QString());

        type(3, YEADAT, "20261340");   // no such date: the old value stays
        QCOMPARE(view->model()->text(3, YEADAT), QString("2026-12-01"));
        // Digits without separators are taken as year, month and day and stored with dashes. An
        // empty text is also accepted and clears the date.
        type(3, YEADAT, "20261231");
        QCOMPARE(view->model()->text(3, YEADAT), QString("2026-12-31"));
        type(3, YEADAT, "");
        QCOMPARE(view->model()->text(3, YEADAT), QString());

        type(4, SUNAMT, "2500");
        QCOMPARE(view->model()->number(4, SUNAMT), 2500.0);
        QCOMPARE(view->tableView()->horizontalHeader()->count(), 7);
        // The line break in the caption is kept for the heading; an export turns it into a space.
        QCOMPARE(view->model()->headerData(MAKCDE, Qt::Horizontal).toString(), QString("제조사\n코드"));

        // A column made read-only at run time opens no editor.
        view->model()->setEditable(MEMNME, false);
        view->setFocusedCell(0, MEMNME);
        QTest::keyClick(view->tableView(), Qt::Key_F2);
        QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    }

    void checkBoxButtonAndEditingHook()
    {
        QSignalSpy toggled(view.get(), &View::checkToggled);
        // One click on the box changes the value without opening an editor first. The cell was
        // never set, which counts as unticked, so the first click ticks it.
        click(2, CHKBOX);
        QCOMPARE(toggled.count(), 1);
        QVERIFY(toggled[0][2].toBool());
        QVERIFY(view->model()->boolean(2, CHKBOX));
        // A handler that only allows ticking sets the box back at once.
        connect(view.get(), &View::checkToggled, this, [this](int record, int c, bool checked) {
            if (!checked)
                view->model()->setValue(record, c, true);
        });
        click(2, CHKBOX);
        QCOMPARE(toggled.count(), 2);
        QVERIFY(!toggled[1][2].toBool());
        QVERIFY(view->model()->boolean(2, CHKBOX));

        // The hook also governs the check box: the click on record 3 gives no signal.
        view->model()->setEditingAllowedHook([](int record, int) { return record != 3; });
        click(3, CHKBOX);
        QCOMPARE(toggled.count(), 2);

        QSignalSpy buttons(view.get(), &View::buttonClicked);
        const QRect rect = view->tableView()->visualRect(cell(1, MAKCDE));
        // The button sits at the right end of the cell, so the click lands five pixels inside that
        // edge. Record 1 was not focused before, which shows that the first click already reaches
        // the button.
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 5, rect.center().y()));
        QCOMPARE(buttons.count(), 1);
        QCOMPARE(buttons[0][0].toInt(), 1);
        QCOMPARE(buttons[0][1].toInt(), MAKCDE);
    }

    void postCancelAndEnter()
    {
        QSignalSpy posted(view.get(), &View::beforePost);
        type(0, MEMNME, "가");
        // Enter has put the text into the model, but the record as a whole is still open. It is
        // posted when the focus leaves it or when post is called.
        QVERIFY(view->hasPendingEdit());
        click(1, MEMNME);   // leaving the record posts it
        QCOMPARE(posted.count(), 1);
        QCOMPARE(posted[0][0].toInt(), 0);

        // A pending edit in an open editor is posted from code before a bulk loop.
        view->setFocusedCell(1, MEMNME);
        QTest::keyClick(view->tableView(), Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), "X");
        // The typed text is still in the open editor here. post first commits it to the cell and
        // then posts the record, so both checks hold without leaving the cell.
        view->post();
        QCOMPARE(view->model()->text(1, MEMNME), QString("X"));
        QCOMPARE(posted.count(), 2);

        type(2, MEMNME, "바뀜");
        // The new text was already in the model, so cancelling has to bring back the value from
        // before the edit, not merely close an editor.
        view->cancelEdit();
        QCOMPARE(view->model()->text(2, MEMNME), QString("수취인2"));
        const int fresh = view->appendNewRecord();
        QCOMPARE(fresh, 6);
        QCOMPARE(view->focusedRecord(), 6);
        // For a record that was just appended, cancelling removes the whole record. Neither cancel
        // emits beforePost, so the count stays at two.
        view->cancelEdit();
        QCOMPARE(view->model()->recordCount(), 6);
        QCOMPARE(posted.count(), 2);

        view->setEnterMovesToNextCell(true);
        view->setFocusedCell(0, MAKCDE);
        // The move goes to the next column even when that one is read-only, as MAKNME is.
        QTest::keyClick(view->tableView(), Qt::Key_Return);
        QCOMPARE(view->focusedColumn(), MAKNME);
        type(0, MEMNME, "다음");   // Enter in an editor commits and moves on
        QCOMPARE(view->model()->text(0, MEMNME), QString("다음"));
        QCOMPARE(view->focusedColumn(), YEADAT);
    }

    void filterRowFooterAndFilteredCount()
    {
        view->setFilterRowVisible(true);
        view->setFooterVisible(true);
        QSignalSpy filter(view.get(), &View::filterChanged);
        // The filter editors are found by object name, made of the column name and "_filter".
        // Renaming a column therefore changes what this lookup needs.
        auto *edit = view->findChild<QLineEdit *>("MEMNME_filter");
        QVERIFY(edit && edit->isVisible());
        typeText(edit, "인4");
        QCOMPARE(view->model()->filteredCount(), 1);
        // The filter is applied at every character. The first one matches all six records and
        // still signals, so two characters give two signals.
        QCOMPARE(filter.count(), 2);
        // The sum follows the filter: record 4 alone has 5000, and emptying the editor brings back
        // the full 21000.
        QCOMPARE(view->model()->sum(SUNAMT), 5000.0);
        edit->clear();
        QCOMPARE(view->model()->filteredCount(), 6);
        QCOMPARE(view->model()->sum(SUNAMT), 21000.0);
        view->model()->setHeaderFilter(MEMNME, "수취인2");
        QCOMPARE(view->model()->filteredRecords(), std::vector<int>{2});
        // The filter row sits between the heading and the rows.
        const QRect header = view->tableView()->horizontalHeader()->geometry();
        QVERIFY(edit->mapTo(view->tableView(), QPoint(0, 0)).y() >= header.bottom());
        QVERIFY(viewport()->geometry().top() > edit->mapTo(view->tableView(), QPoint(0, 0)).y());
        // and follows its column when the rows scroll sideways
        view->resize(300, 400);
        QCoreApplication::processEvents();
        const int before = edit->x();
        view->tableView()->horizontalScrollBar()->setValue(view->tableView()->horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QVERIFY(edit->x() < before);
        // The editor's left edge has to equal the scrolled position of its column, not merely lie
        // further left than before.
        QCOMPARE(edit->x(), view->tableView()->horizontalHeader()->sectionViewportPosition(MEMNME));
    }

    void exportWithBandsAndHeadings()
    {
        view->setMultiSelect(true);
        view->setColumnVisible(MAKNME, false);
        view->moveColumn(SUNAMT, 1);
        view->model()->sortBy(SUNAMT, Qt::DescendingOrder);
        // This text occurs in all six names, so the filter takes nothing away yet. It narrows the
        // rows only together with the condition added at the end.
        view->model()->addCondition(MEMNME, Match::Contains, "인");
        // Record 1 is selected before record 4, the reverse of their order on screen, so the
        // export can be told apart from the selection order.
        view->selectRecord(1);
        view->selectRecord(4);
        auto all = view->exportSource(ExportRows::All);
        const QList<ExportColumn> columns = all->columns();
        // The hidden MAKNME is left out and the others follow their order on screen: SUNAMT is
        // second and MAKCDE last, at index 5.
        QCOMPARE(columns.size(), 6);
        QCOMPARE(columns[1].name, QString("SUNAMT"));
        QCOMPARE(columns[5].caption, QString("제조사 코드"));
        const QList<ExportBand> bands = all->bands();
        // The runs are COLCNT, then SUNAMT, then the four columns from CHKBOX to MAKCDE. The first
        // and the third belong to the same band but are no longer adjacent.
        QCOMPARE(bands.size(), 3);   // moving SUNAMT splits the first band in two runs
        QCOMPARE(bands[0].caption, QString("거래처"));
        QCOMPARE(bands[1].caption, QString("운임"));
        QCOMPARE(bands[1].firstColumn, 1);
        QCOMPARE(bands[2].columnCount, 4);
        QCOMPARE(all->rowCount(), 6);
        // An exported cell has both its formatted text and its plain value. The first row is
        // record 5, as the amounts are sorted downwards.
        QCOMPARE(all->text(0, 1), QString("6,000"));
        QCOMPARE(all->value(0, 1).toDouble(), 6000.0);
        auto selected = view->exportSource(ExportRows::Selected);
        QCOMPARE(selected->rowCount(), 2);
        // Record 4 has the higher amount and comes first; its line number is 5.
        QCOMPARE(selected->text(0, 0), QString("5"));   // display order, not selection order
        view->model()->addCondition(COLCNT, Match::Equals, "3");
        QCOMPARE(view->exportSource(ExportRows::Filtered)->rowCount(), 1);
    }

    void masterDetailByRowHeader()
    {
        view->model()->setDetailColumns({{.name = "dITMCDE", .caption = "상품코드", .width = 100}});
        QSignalSpy expanding(view.get(), &View::detailExpanding);
        connect(view.get(), &View::detailExpanding, this, [](int, Model *detail) {
            // The handler sets a fixed count, so two lines result however often the record is
            // expanded.
            detail->setRecordCount(2);
            detail->setText(0, 0, "A");
            detail->setText(1, 0, "B");
        });
        view->model()->setRecordCount(6);   // the row header with its expanders shows from now on
        QHeaderView *rows = view->tableView()->verticalHeader();
        QCoreApplication::processEvents();
        QVERIFY(rows->isVisible() && rows->width() > 0);
        // The click goes to the middle of row 1 in the row header. No detail is open yet, so row 1
        // is also record 1.
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, QPoint(rows->width() / 2, rows->sectionViewportPosition(1) + rows->sectionSize(1) / 2));
        QCOMPARE(expanding.count(), 1);
        QCOMPARE(expanding[0][0].toInt(), 1);
        QVERIFY(view->model()->isExpanded(1));
        const int detailRow = view->model()->detailRowOf(1);
        QCOMPARE(detailRow, 2);
        // The detail row has to be taller than an ordinary row, because the nested table is placed
        // inside it.
        QVERIFY(rows->sectionSize(detailRow) > rows->defaultSectionSize());
        auto nested = viewport()->findChildren<QTableView *>();
        QCOMPARE(nested.size(), 1);
        QCOMPARE(nested[0]->model()->rowCount(), 2);
        QVERIFY(nested[0]->isVisible());
        // Removing the master record also takes its nested table away. The check follows with no
        // event processing in between, so the removal must be immediate.
        view->model()->removeRecord(1);
        QCOMPARE(viewport()->findChildren<QTableView *>().size(), 0);
    }
    void radioDropDownSortAndGroupHeadings()
    {
        Model *m = view->model();
        // With itemValues the cell stores the value and shows the item in the same position: the
        // third choice is stored as "2" and shown by its caption.
        const int statjn = view->addColumn({.name = "STATJN", .caption = "등록설정", .width = 240, .editable = true,
                                            .editor = Editor::RadioGroup, .items = {"진행", "취소및변경", "완료"},
                                            .itemValues = {"0", "1", "2"}});
        // Without itemValues the text of the chosen item is itself what gets stored.
        const int kind = view->addColumn({.name = "BAEGBN", .caption = "배송방법", .width = 90, .editable = true,
                                          .editor = Editor::DropDown, .items = {"택배", "설치"}});
        // Moving the columns to the front changes their place on screen, while statjn and kind
        // remain valid as model columns.
        view->moveColumn(statjn, 0);
        view->moveColumn(kind, 1);
        QSignalSpy changed(view.get(), &View::valueChanged);
        const QRect radio = view->tableView()->visualRect(cell(2, statjn));
        // Three choices share the 240 pixels, so one takes 80. Five sixths of the width is 200,
        // the middle of the third choice.
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, QPoint(radio.left() + radio.width() * 5 / 6, radio.center().y()));
        QCOMPARE(m->text(2, statjn), QString("2"));
        QCOMPARE(m->displayText(2, statjn), QString("완료"));
        QCOMPARE(changed.count(), 1);

        view->setFocusedCell(2, kind);
        QTest::keyClick(view->tableView(), Qt::Key_F2);
        auto *combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
        QVERIFY(combo);
        QTest::keyClick(combo, Qt::Key_Down);   // from no choice to the first item
        QTest::keyClick(combo, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(m->text(2, kind), QString("택배"));

        // A click on a heading sorts by that column.
        view->setSortingEnabled(true);
        QHeaderView *header = view->tableView()->horizontalHeader();
        const int x = header->sectionViewportPosition(SUNAMT) + header->sectionSize(SUNAMT) / 2;
        // The click is in the middle of the heading, away from its edges, where dragging changes
        // the width and the filter drop-down opens.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        QCOMPARE(m->sortColumn(), SUNAMT);

        // A heading row per group; a click on it folds the group away.
        for (int r = 0; r < m->recordCount(); ++r)
            m->setText(r, kind, r % 2 ? "택배" : "설치");
        m->groupBy(kind);
        // Six records in two groups of three plus two headings make eight rows. Folding the first
        // group hides three and leaves five, while all six records still pass the filter.
        QCOMPARE(m->rowCount(), 8);
        QTest::mouseClick(viewport(), Qt::LeftButton, {},
                          QPoint(20, view->tableView()->rowViewportPosition(0) + 5));
        QCOMPARE(m->rowCount(), 5);
        QCOMPARE(m->filteredCount(), 6);
    }
    void headerFilterFromTheHeading()
    {
        view->setHeaderFiltersEnabled(true);
        view->setSortingEnabled(true);
        QSignalSpy filter(view.get(), &View::filterChanged);
        QHeaderView *header = view->tableView()->horizontalHeader();
        const int right = header->sectionViewportPosition(MEMNME) + header->sectionSize(MEMNME);
        // The drop-down offers the column's values; choosing one filters on it.
        QTimer::singleShot(0, this, [] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *action : menu->actions())
                if (action->text() == "수취인3")
                    action->trigger();
            // Closes the menu even when no entry matched; a menu left open would keep the click
            // below from returning.
            menu->close();
        });
        // Seven pixels inside the right edge of the heading is where the drop-down opens, in
        // contrast to a click in the middle, which sorts.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(right - 7, header->height() / 2));
        QCOMPARE(filter.count(), 1);
        QCOMPARE(view->model()->headerFilter(MEMNME), QString("수취인3"));
        QCOMPARE(view->model()->filteredRecords(), std::vector<int>{3});
        QCOMPARE(view->model()->sortColumn(), -1);   // the drop-down is not a sort click
    }

    // A picture column takes JPEG bytes or an image, draws it into the cell
    // keeping its proportions, is never edited and stays out of exports.
    void pictureCells()
    {
        View v;
        v.addColumn({.name = "PRDCDE", .caption = "모델코드", .width = 60});
        const int pic = v.addColumn({.name = "PRDIMG", .caption = "사진", .width = 100, .editable = true,
                                     .kind = Kind::Picture});
        v.setRowHeight(70);
        QImage red(200, 100, QImage::Format_RGB32);
        red.fill(Qt::red);
        Model *m = v.model();
        m->setRecordCount(3);
        // Bytes and images both end up as an image in the model, so reading the value gives a
        // QImage either way. The sizes are the original ones; fitting into the cell happens in
        // drawing.
        m->setValue(0, pic, Image::encodeJpeg(red));
        m->setValue(1, pic, red.scaled(50, 100));
        QCOMPARE(m->value(0, pic).value<QImage>().size(), QSize(200, 100));
        QCOMPARE(m->value(1, pic).value<QImage>().size(), QSize(50, 100));
        QVERIFY(m->value(2, pic).isNull());
        QCOMPARE(m->text(0, pic), QString());
        // The column is declared editable, but being a picture column overrides that.
        QVERIFY(!m->isEditingAllowed(0, pic));
        const QList<ExportColumn> exported = v.exportSource(ExportRows::All)->columns();
        QCOMPARE(exported.size(), 1);
        QCOMPARE(exported[0].name, QString("PRDCDE"));

        v.resize(300, 300);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QImage shot = v.tableView()->viewport()->grab().toImage();
        auto isRed = [&](QPoint p) {
            // The limits leave room for the small colour shifts that JPEG coding and scaling
            // bring; an exact comparison with red would not hold.
            const QColor c = shot.pixelColor(p);
            return c.red() > 200 && c.green() < 80 && c.blue() < 80;
        };
        auto rect = [&](int record) { return v.tableView()->visualRect(v.model()->index(v.model()->rowOf(record), pic)); };
        // 200 x 100 in a cell about 98 x 68: full width, half the height, centred.
        const QRect wide = rect(0);
        QVERIFY(isRed(wide.center()));
        QVERIFY(isRed(QPoint(wide.left() + 3, wide.center().y())));
        // Scaled to 98 x 49, the picture leaves about nine pixels free above and below, so a point
        // four pixels down shows the background.
        QVERIFY(!isRed(QPoint(wide.center().x(), wide.top() + 4)));
        // 50 x 100: full height, a third of the width, centred.
        const QRect tall = rect(1);
        QVERIFY(isRed(tall.center()));
        // Scaled to 34 x 68, the picture leaves about 32 pixels free on either side, so a point
        // four pixels in from the left is background.
        QVERIFY(!isRed(QPoint(tall.left() + 4, tall.center().y())));
        QVERIFY(!isRed(rect(2).center()));
    }
};

// Real widgets need a QApplication, which this main creates before the cases run.
QTEST_MAIN(TstGridView)
#include "tst_gridview.moc"
