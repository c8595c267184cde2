// A banded grid written through the spreadsheet layer and read back: band row,
// heading row, then the rows the export asked for in display order.
#include "platform/grid/exportmodel.h"
#include "platform/grid/view.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/tableexport.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Grid;

// Fills a small grid of two bands and three records, takes an export source from the view, wraps
// it in an ExportModel and writes that to a temporary file. The spreadsheet formats are read back
// cell by cell, while the CSV is searched as text. Between them the two tests cover exporting
// every row and exporting only the filtered ones.
class TstGridExport : public QObject {
    Q_OBJECT

    static void fill(View &v)
    {
        const int customer = v.addBand("거래처(정보를 주는 쪽)");
        const int freight = v.addBand("운임");
        // This hidden column is not exported but still takes index 0 in the grid's model, so the
        // item name is column 1 there.
        v.addColumn({.name = "NUMBER", .caption = "행번", .visible = false, .kind = Kind::Integer, .band = customer});
        v.addColumn({.name = "ITMLST", .caption = "품목명", .band = customer});
        v.addColumn({.name = "PRDAMT", .caption = "제품비", .kind = Kind::Number, .format = "#,###.00", .band = freight});
        v.addColumn({.name = "SUNAMT", .caption = "선불\n비", .kind = Kind::Number, .format = "#,#", .band = freight});
        Model *m = v.model();
        m->setRecordCount(3);
        const char *items[] = {"세탁기", "냉장고", "에어컨"};
        for (int r = 0; r < 3; ++r) {
            m->setText(r, 1, QString::fromUtf8(items[r]));
            // Gives 1000.5, 2001 and 3001.5, values that identify the record after sorting or
            // filtering.
            m->setNumber(r, 2, 1000.5 * (r + 1));
            m->setNumber(r, 3, r * 500);
        }
    }

    static Sheet::ExportLayout layoutOf(const ExportModel &model)
    {
        Sheet::ExportLayout layout;
        // The bands come from the export source, not the view, so their column counts fit the
        // exported columns: the customer band spans one, since its other column is hidden.
        for (const ExportBand &band : model.source().bands())
            layout.bands.append({band.caption, band.columnCount});
        layout.widths = model.widths();
        return layout;
    }

private slots:
    void readBack_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("xlsx") << int(Sheet::Format::Xlsx);
        QTest::newRow("xls") << int(Sheet::Format::Xls);
    }
    void readBack()
    {
        QFETCH(int, format);
        View view;
        fill(view);
        view.model()->sortBy(1);   // 냉장고, 세탁기, 에어컨
        // Would leave one row of three, yet ExportRows::All must ignore it.
        view.model()->addCondition(1, Match::Equals, "세탁기");
        ExportModel model(view.exportSource(ExportRows::All));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTemporaryDir dir;
        // The extension names no spreadsheet format, so the writer depends on the format argument
        // and the reader gets no hint from the name.
        const QString path = dir.filePath("grid.out");
        QString error;
        QVERIFY2(Sheet::exportTable(model, layoutOf(model), path, Sheet::Format(format), &error), qPrintable(error));
        const std::optional<Sheet::Workbook> book = Sheet::readWorkbook(path, &error);
        QVERIFY2(book, qPrintable(error));
        const Sheet::Worksheet &sheet = book->sheet(0);
        QCOMPARE(sheet.text(1, 1), QString("거래처(정보를 주는 쪽)"));
        QCOMPARE(sheet.text(1, 2), QString("운임"));
        QCOMPARE(sheet.text(2, 1), QString("품목명"));
        // The line break inside the caption "선불\n비" becomes a space in the heading cell.
        QCOMPARE(sheet.text(2, 3), QString("선불 비"));
        QCOMPARE(sheet.text(3, 1), QString("냉장고"));   // every row, in display order, filter or not
        QCOMPARE(sheet.text(5, 1), QString("에어컨"));
        QCOMPARE(sheet.cell(3, 2).kind, Sheet::CellKind::Number);
        // The first data row is 냉장고, filled as record 1: 1000.5 * 2 = 2001. It must arrive as a
        // number and not as formatted text.
        QCOMPARE(sheet.cell(3, 2).number, 2001.0);
    }

    void csvOfFilteredRows()
    {
        View view;
        fill(view);
        // Only 에어컨 contains this syllable.
        view.model()->addCondition(1, Match::Contains, "컨");
        ExportModel model(view.exportSource(ExportRows::Filtered));
        QTemporaryDir dir;
        const QString path = dir.filePath("grid.csv");
        QVERIFY(Sheet::exportTable(model, {}, path, Sheet::Format::Csv));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.contains("에어컨"));
        QVERIFY(!text.contains("세탁기"));
        // The amount of record 2 is 1000.5 * 3 = 3001.5; the test accepts it with or without the
        // column's format applied.
        QVERIFY(text.contains("3,001.50") || text.contains("3001.5"));
    }
};

QTEST_MAIN(TstGridExport)
#include "tst_gridexport.moc"
