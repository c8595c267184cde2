// The grid draws its lines itself: the pixels must be those the table view
// would draw, scrolled, with a hidden column and rows below the last one.
#include "gridfixture.h"

#include <QScrollBar>
#include <QTest>

namespace {

// The same grid drawing its lines the table view's own way.
class ViewLinesGrid : public TqdGrid {
public:
    using TqdGrid::TqdGrid;

protected:
    void paintEvent(QPaintEvent *event) override { QTableView::paintEvent(event); }
};

QImage drawn(bool viewLines, int scrollTo)
{
    GridForm f;
    if (viewLines) {
        delete f.grid;
        f.grid = new ViewLinesGrid(f.area);
        f.grid->setGeometry(0, 0, 800, 480);
    }
    for (int c = 0; c < 12; ++c) {
        const QByteArray field = "F" + QByteArray::number(c);
        TqdGridColAttr col = gridCol(field.constData(), field.constData(), c % 3 == 0 ? dttNumber : dttText);
        col.Width = 70 + 9 * c;
        col.Visible = c != 4;
        f.add(col);
    }
    if (!f.init())
        return {};
    if (viewLines)
        f.grid->setGridStyle(Qt::SolidLine);
    QList<QVariantList> rows;
    for (int r = 0; r < 60; ++r) {
        QVariantList row;
        for (int c = 0; c < 12; ++c)
            row << (c % 3 == 0 ? QVariant(r * 10.5 + c) : QVariant(QStringLiteral("셀 %1-%2").arg(r).arg(c)));
        rows << row;
    }
    f.fill(rows);
    f.show();
    f.grid->verticalScrollBar()->setValue(scrollTo);
    f.grid->horizontalScrollBar()->setValue(scrollTo * 7);
    QCoreApplication::processEvents();
    return f.grid->viewport()->grab().toImage();
}

} // namespace

class TestGridLines : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheView_data()
    {
        QTest::addColumn<int>("scrollTo");
        QTest::newRow("top") << 0;
        QTest::newRow("scrolled") << 13;
        QTest::newRow("end") << 1000;   // the last rows, empty space below
    }
    void sameAsTheView()
    {
        QFETCH(int, scrollTo);
        const QImage own = drawn(false, scrollTo);
        const QImage view = drawn(true, scrollTo);
        QVERIFY(!own.isNull());
        QCOMPARE(own.size(), view.size());
        QVERIFY(own == view);
    }
};

QTEST_MAIN(TestGridLines)
#include "tst_gridlines.moc"
