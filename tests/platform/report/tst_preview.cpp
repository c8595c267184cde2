// The preview window pages and zooms by its buttons and keys.
#include "platform/report/preview.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

namespace {

// The pages are left as default-constructed, since the test looks only at page numbers and zoom
// and needs nothing but their count.
Report::Document pages(int count)
{
    Report::Document doc;
    doc.title = "preview";
    doc.pages.resize(size_t(count));
    return doc;
}

} // namespace

class TstPreview : public QObject {
    Q_OBJECT
private slots:
    void pagingAndZoom()
    {
        Report::PreviewWindow window(pages(4));
        auto *view = window.view();
        // QVERIFY2 returns from the lambda only, so a missing button records a failure while the
        // checks after the click still run.
        auto click = [&](const char *name) {
            auto *b = window.findChild<QToolButton *>(name);
            QVERIFY2(b, name);
            QTest::mouseClick(b, Qt::LeftButton);
        };
        auto *status = window.findChild<QLabel *>("PageStatus");
        QCOMPARE(view->page(), 1);
        QCOMPARE(status->text(), QString("1 / 4"));
        click("bt_Prev");
        QCOMPARE(view->page(), 1);
        click("bt_Next");
        click("bt_Next");
        QCOMPARE(view->page(), 3);
        click("bt_Last");
        QCOMPARE(status->text(), QString("4 / 4"));
        QTest::keyClick(view, Qt::Key_PageDown);
        QCOMPARE(view->page(), 4);
        QTest::keyClick(view, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(view->page(), 1);
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(view->page(), 4);
        // A page past the end is clamped to the last one: 9 becomes 4.
        view->setPage(9);
        QCOMPARE(view->page(), 4);

        // Zoom moves in steps of 10, so five clicks from 100 give 150.
        for (int i = 0; i < 5; ++i)
            click("bt_ZoomIn");
        QCOMPARE(view->zoom(), 150.0);
        // A zoom of 1 is ignored rather than clamped to a lower limit, so 150 stays.
        view->setZoom(1);
        QCOMPARE(view->zoom(), 150.0);
        click("bt_ZoomOut");
        QCOMPARE(view->zoom(), 140.0);
    }
};

QTEST_MAIN(TstPreview)
#include "tst_preview.moc"
