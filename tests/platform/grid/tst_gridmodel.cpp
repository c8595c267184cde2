// The grid's records, formats, filters, order, groups and detail levels.
#include "platform/grid/format.h"
#include "platform/grid/layout.h"
#include "platform/grid/model.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>
#include <QTest>

using namespace Grid;

// Fills a small in-memory model and checks, without a window, what its records, formats, filters,
// sorting, groups, detail levels and hooks give back. Most cases start from the five records that
// fill writes, and many read the result through labels, which lists the passing records in display
// order. Two kinds of number run through the checks: a record number says where data is stored, a
// row number where it is shown, and sorting, filtering, heading rows and detail rows make the two
// differ. A case that needs a Model builds its own, so the cases can run in any order.
class TstGridModel : public QObject {
    Q_OBJECT

    // Five shipment lines: label, receiver, amount, checked.
    static void fill(Model &m)
    {
        // The order of these calls fixes the column indexes 0 to 3, which the cases use as plain
        // numbers. A further column has to go after them, as grouping does with its own.
        m.addColumn({.name = "BACODE", .caption = "입고라벨번호"});
        m.addColumn({.name = "MEMNME", .caption = "수취인"});
        m.addColumn({.name = "SUNAMT", .caption = "선불비", .kind = Kind::Number, .format = "#,#"});
        m.addColumn({.name = "CHKBOX", .caption = "지정", .kind = Kind::Boolean});
        // Record 1 has the amount "0" and record 3 has none. The blank display, the empty value
        // and the place of both records in the sort by amount depend on that difference.
        const char *rows[][3] = {{"L5", "김철수", "3000"}, {"L2", "이영희", "0"}, {"L9", "박철민", "1500"},
                                 {"L1", "최수진", ""}, {"L7", "김영수", "2500"}};
        // Inside the bracket the new records and their values are held back from watchers, which
        // see one reset at the matching endUpdate.
        m.beginUpdate();
        m.setRecordCount(5);
        for (int r = 0; r < 5; ++r) {
            m.setText(r, 0, QString::fromUtf8(rows[r][0]));
            m.setText(r, 1, QString::fromUtf8(rows[r][1]));
            // The amount goes in as text and the Number column converts it: "1500" reads back as
            // 1500.0, while "" leaves the value invalid instead of 0.
            m.setValue(r, 2, QString::fromUtf8(rows[r][2]));
        }
        m.endUpdate();
    }

    static QStringList labels(const Model &m)
    {
        QStringList out;
        // These are record numbers in display order, so one result shows both which records pass
        // and how they are sorted. Members of a collapsed group are still among them.
        for (int r : m.filteredRecords())
            out << m.text(r, 0);
        return out;
    }

private slots:
    void formats_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        // A '#' shows a digit only when there is one, so zero leaves nothing to show; the '0' in
        // "#,0" below forces the digit.
        QTest::newRow("#,# zero is blank") << 0.0 << "#,#" << "";
        QTest::newRow("#,# groups") << 1234567.0 << "#,#" << "1,234,567";
        QTest::newRow("#,0 zero") << 0.0 << "#,0" << "0";
        QTest::newRow("#,##0 negative") << -4500.0 << "#,##0" << "-4,500";
        QTest::newRow("#,###.00") << 1234.5 << "#,###.00" << "1,234.50";
        QTest::newRow("#,##0.## trims zeros") << 12.5 << "#,##0.##" << "12.5";
        QTest::newRow("#,##0.## whole") << 100.0 << "#,##0.##" << "100";
        // The width counts the separator too: "12,345" is six characters, so six spaces bring it
        // to twelve. In the next row "-1.50" already fills its five and gets none.
        QTest::newRow("%12.0n") << 12345.0 << "%12.0n" << "      12,345";
        QTest::newRow("%5.2f") << -1.5 << "%5.2f" << "-1.50";
        QTest::newRow("no format") << 42.0 << "" << "42";
        // The grid shows what the edits and lookups show: one formatter, rounding
        // half away from zero on the decimal form.
        QTest::newRow("rounds like the edits") << 1.005 << "#,##0.00" << "1.01";
        // A negative number takes the part after the semicolon, which supplies its own marking: -5
        // becomes "(5)" with no minus sign.
        QTest::newRow("sections") << -5.0 << "#,##0;(#,##0)" << "(5)";
    }
    void formats()
    {
        QFETCH(double, value);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QCOMPARE(formatNumber(value, format), shown);
    }

    void recordsAndColumnsByName()
    {
        Model m;
        // The tester listens to the model's signals for the rest of the case and reports a failure
        // when rows, indexes or signals contradict each other.
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fill(m);
        QCOMPARE(m.ColIndexByName(u"SUNAMT"), 2);
        QCOMPARE(m.ColIndexByName(u"NOSUCH"), -1);
        QCOMPARE(m.recordCount(), 5);
        QCOMPARE(m.displayText(1, 2), QString());          // 0 under "#,#"
        QCOMPARE(m.displayText(0, 2), QString("3,000"));
        QVERIFY(!m.value(3, 2).isValid());                  // an empty number stays empty
        QCOMPARE(m.value(2, 2).toDouble(), 1500.0);
        m.setValue(0, 1, QString("홍길동"));
        m.setValue(0, 1, QString("홍"));                     // shorter text overwrites in place
        QCOMPARE(m.text(0, 1), QString("홍"));
        // A Boolean column takes the text "Y" as true, and the view side sees it through the check
        // state role.
        m.setValue(0, 3, "Y");
        QVERIFY(m.boolean(0, 3));
        QCOMPARE(m.index(0, 3).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // The result is the number of the first new record: with five present, the two new ones
        // are 5 and 6.
        const int first = m.appendRecords(2);
        QCOMPARE(first, 5);
        QCOMPARE(m.rowCount(), 7);
        // Removing a record renumbers those after it: L9 moves from 2 to 1. Record numbers kept
        // across a removal therefore point elsewhere.
        m.removeRecord(1);
        QCOMPARE(m.text(1, 0), QString("L9"));
        // Clearing drops the records but keeps the column definitions, so the model can be
        // refilled at once.
        m.clear();
        QCOMPARE(m.rowCount(), 0);
        QCOMPARE(m.columns(), 4);
    }

    void filters_data()
    {
        QTest::addColumn<QList<Condition>>("conditions");
        QTest::addColumn<QStringList>("passing");
        QTest::newRow("equals") << QList<Condition>{{1, Match::Equals, "이영희"}} << QStringList{"L2"};
        QTest::newRow("begins with") << QList<Condition>{{1, Match::BeginsWith, "김"}} << QStringList{"L5", "L7"};
        QTest::newRow("contains") << QList<Condition>{{1, Match::Contains, "수"}} << QStringList{"L5", "L1", "L7"};
        QTest::newRow("and-ed") << QList<Condition>{{1, Match::Contains, "수"}, {1, Match::BeginsWith, "김"}}
                                << QStringList{"L5", "L7"};
        QTest::newRow("no case") << QList<Condition>{{0, Match::Equals, "l9"}} << QStringList{"L9"};
        // A number is matched by its formatted text, so 1500 is found as "1,500" with the
        // separator.
        QTest::newRow("number by shown text") << QList<Condition>{{2, Match::Equals, "1,500"}} << QStringList{"L9"};
        QTest::newRow("same twice") << QList<Condition>{{1, Match::Contains, "철"}, {1, Match::Contains, "철"}}
                                    << QStringList{"L5", "L9"};
    }
    void filters()
    {
        QFETCH(QList<Condition>, conditions);
        QFETCH(QStringList, passing);
        Model m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fill(m);
        QSignalSpy changed(&m, &Model::filterChanged);
        // The whole list is added in one call and signals once, even in the rows with two
        // conditions. Conditions narrow each other, so a repeated one changes nothing.
        m.addConditions(conditions);
        QCOMPARE(changed.count(), 1);
        QVERIFY(m.isFiltered());
        QCOMPARE(labels(m), passing);
        QCOMPARE(m.rowCount(), int(passing.size()));
        QVERIFY(m.isColumnFiltered(conditions.first().column));
        m.clearFilter();
        QVERIFY(!m.isFiltered());
        QCOMPARE(m.filteredCount(), 5);
    }

    void userFiltersSortAndSums()
    {
        Model m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fill(m);
        m.sortBy(2, Qt::DescendingOrder);
        QCOMPARE(labels(m), (QStringList{"L5", "L7", "L9", "L2", "L1"}));   // the empty amount last
        // The text of the filter row matches anywhere in the cell, and the earlier sort stays in
        // force for the records that are left.
        m.setFilterRowText(1, "수");
        QCOMPARE(labels(m), (QStringList{"L5", "L7", "L1"}));
        // The sum covers the passing records: 3000 + 2500, with the empty amount adding nothing.
        QCOMPARE(m.sum(2), 5500.0);
        // A header filter works together with the filter row, and a record must satisfy both.
        m.setHeaderFilter(1, "김영수");
        QCOMPARE(labels(m), QStringList{"L7"});
        QVERIFY(m.distinctTexts(1).contains("이영희"));   // offered whatever the filter
        // An empty text removes a user filter. The two kinds are stored apart, so both have to be
        // emptied before isFiltered turns false.
        m.setHeaderFilter(1, QString());
        m.setFilterRowText(1, QString());
        QVERIFY(!m.isFiltered());
        m.sortBy(0);
        QCOMPARE(labels(m), (QStringList{"L1", "L2", "L5", "L7", "L9"}));
        // L1 is record 3 but sorts to the top, so recordAt(0) gives 3 and rowOf(3) gives 0.
        QCOMPARE(m.recordAt(0), 3);
        QCOMPARE(m.rowOf(3), 0);
        // Column -1 ends the sorting and brings back the order in which the records were stored.
        m.sortBy(-1);
        QCOMPARE(labels(m), (QStringList{"L5", "L2", "L9", "L1", "L7"}));
    }

    void grouping()
    {
        Model m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fill(m);
        const int family = m.addColumn({.name = "FAMILY", .caption = "성"});
        for (int r = 0; r < m.recordCount(); ++r)
            m.setText(r, family, m.text(r, 1).left(1));
        // Grouping arranges the groups by their value; this sort by label decides the order inside
        // a group, which puts L5 before L7.
        m.sortBy(0);
        m.groupBy(family);
        // 김 (L5, L7), 박 (L9), 이 (L2), 최 (L1): a heading row before each group.
        QCOMPARE(m.rowCount(), 9);
        QCOMPARE(m.rowKind(0), RowKind::Group);
        QCOMPARE(m.groupRecordCount(0), 2);
        QCOMPARE(m.index(0, 0).data().toString(), QString("성 : 김 (2)"));
        QCOMPARE(m.text(m.recordAt(1), 0), QString("L5"));
        QCOMPARE(m.text(m.recordAt(2), 0), QString("L7"));
        // Row 0 is the heading. Folding it hides its two records and keeps the heading itself, so
        // nine rows become seven.
        m.setGroupExpanded(0, false);
        QCOMPARE(m.rowCount(), 7);
        QCOMPARE(m.filteredCount(), 5);   // records of a collapsed group still pass
        QCOMPARE(labels(m), (QStringList{"L5", "L7", "L9", "L2", "L1"}));
        m.groupBy(-1);
        QCOMPARE(m.rowCount(), 5);
    }

    void masterDetail()
    {
        Model m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fill(m);
        m.setDetailColumns({{.name = "dITMCDE", .caption = "상품코드", .width = 100},
                            {.name = "dORDQTY", .caption = "상품수량", .kind = Kind::Integer, .format = "#,#"}});
        // The handler runs inside setExpanded, so the lines are there when that call returns. It
        // appends record + 1 lines, which for record 2 makes three, the last with quantity 30.
        connect(&m, &Model::detailExpanding, this, [](int record, Model *detail) {
            for (int i = 0; i <= record; ++i) {
                const int line = detail->appendRecord();
                detail->setText(line, 0, QString("ITEM%1").arg(i));
                detail->setValue(line, 1, 10 * (i + 1));
            }
        });
        QSignalSpy expanding(&m, &Model::detailExpanding);
        m.setExpanded(2, true);
        QCOMPARE(expanding.count(), 1);
        QCOMPARE(m.rowCount(), 6);
        // The detail takes a row of its own right below its master. That row belongs to no record,
        // hence the -1 from recordAt.
        QCOMPARE(m.detailRowOf(2), 3);
        QCOMPARE(m.rowKind(3), RowKind::Detail);
        QCOMPARE(m.recordAt(3), -1);
        QCOMPARE(m.detail(2)->recordCount(), 3);
        QCOMPARE(m.detail(2)->displayText(2, 1), QString("30"));
        m.setExpanded(2, false);
        // The handler only appends, so a count that stays at three shows that the detail is
        // emptied before it is filled again; otherwise it would reach six.
        m.setExpanded(2, true);   // filled anew at every expansion
        QCOMPARE(m.detail(2)->recordCount(), 3);
        m.setExpanded(2, false);
        QCOMPARE(m.rowCount(), 5);
        QCOMPARE(m.detailRowOf(2), -1);
    }

    void updateBracketHoldsSignals()
    {
        Model m;
        fill(m);
        QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&m, &QAbstractItemModel::dataChanged);
        m.beginUpdate();
        m.beginUpdate();
        m.setRecordCount(1000);
        for (int r = 0; r < 1000; ++r)
            m.setNumber(r, 2, r);
        // Brackets nest. This call closes the inner one, so nothing is signalled until the outer
        // one ends, and then as a single reset with no dataChanged.
        m.endUpdate();
        QCOMPARE(resets.count(), 0);
        m.endUpdate();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(changes.count(), 0);
        m.setNumber(0, 2, 7);
        QCOMPARE(changes.count(), 1);
    }

    void layoutTexts()
    {
        QCOMPARE(layoutText({{"COLCNT", 0}, {"HPYCAL", 1}}), QString("COLCNT:0,HPYCAL:1"));
        // Besides ':' the parser takes ';', '+' and '.' between name and number. "BAD:x" has no
        // number and the doubled comma no entry, so four of the six pieces remain.
        const QList<LayoutEntry> entries = parseLayoutText("COLCNT:0,HPYCAL;1,BAD:x,SUNAMT+12,,ORDCDE.3");
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries[1].name, QString("HPYCAL"));
        QCOMPARE(entries[2].number, 12);
        QCOMPARE(entries[3].name, QString("ORDCDE"));
        QVERIFY(parseLayoutText(QString()).isEmpty());
    }

    void hooksDecideTextColourAndEditing()
    {
        Model m;
        fill(m);
        m.setEditable(1, true);
        m.setColumnStyle(2, QColor(0xBA, 0xFC, 0xD9), QColor());
        // The hook can override the look of a single cell; record 2 is L9. It asks for the
        // record's stored text, which the "*" added by the display hook below does not alter.
        m.setCellStyleHook([&m](int record, int c, CellStyle &style) {
            if (c == 1 && m.text(record, 0) == "L9")
                style = {Qt::yellow, Qt::black};
        });
        m.setDisplayTextHook([](int, int c, const QString &text) { return c == 0 ? text + "*" : text; });
        // Editing needs both the column's editable flag and the consent of this hook: L1 is
        // refused in an editable column, and column 0 stays read-only although the hook allows L5.
        m.setEditingAllowedHook([&m](int record, int) { return m.text(record, 0) != "L1"; });
        QCOMPARE(m.index(2, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
        QVERIFY(!m.index(0, 1).data(Qt::BackgroundRole).isValid());
        QCOMPARE(m.index(0, 2).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xBA, 0xFC, 0xD9));
        QCOMPARE(m.index(0, 0).data().toString(), QString("L5*"));
        QVERIFY(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
        QVERIFY(!(m.flags(m.index(3, 1)) & Qt::ItemIsEditable));
        QVERIFY(!(m.flags(m.index(0, 0)) & Qt::ItemIsEditable));
    }
};

// This main creates a QCoreApplication only, so a case that needs a widget cannot run here.
QTEST_GUILESS_MAIN(TstGridModel)
#include "tst_gridmodel.moc"
