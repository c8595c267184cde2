// The demonstration screen as a screen is used: typing switches the navigator
// to edit, F4 saves through the message dialog, F6 picks a date in the
// calendar popup, Enter walks the declared field order.
#include "core/demo/demoscreen.h"
#include "core/framework/calendar1.h"
#include "core/framework/popcalendar.h"
#include "core/framework/qdnavigator.h"
#include "dialogscript.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

class TstDemoScreen : public QObject {
    Q_OBJECT
private slots:
    void editSaveAndPick()
    {
        DialogScript script;
        TfDemo demo;
        demo.show();
        demo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&demo));
        auto *ca = demo.findChild<TqdNavigator *>("CA");
        auto *code = demo.findChild<QLineEdit *>("CUSCDE_ED");
        auto *name = demo.findChild<QLineEdit *>("CUSNAM_ED");
        auto *date = demo.findChild<QLineEdit *>("FRMDAT_ED");
        QCOMPARE(QApplication::focusWidget(), code);
        QVERIFY(!ca->Button(SaveB)->isEnabled());

        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), name);
        QTest::keyClicks(name, "abc");
        QCOMPARE(ca->GetCurStateMode(), smEdit);
        QTest::keyClick(name, Qt::Key_F4);   // code missing: warned, still editing
        QCOMPARE(ca->GetCurStateMode(), smEdit);
        QTest::keyClicks(QApplication::focusWidget(), "C001");
        QTest::keyClick(code, Qt::Key_F4);
        QCOMPARE(ca->GetCurStateMode(), smBrowse);
        QTest::keyClick(code, Qt::Key_F4);   // Save is off while browsing
        const QList<QJsonObject> j = script.journal();
        QCOMPARE(j.size(), 2);
        QCOMPARE(j[0]["text"].toString(), QString("거래처코드를 입력하세요."));
        QCOMPARE(j[1]["text"].toString(), QString("저장되었습니다."));

        date->setText("20240131");
        date->setFocus();
        QTimer::singleShot(0, this, [] {
            auto *popup = qobject_cast<TfPopCalendar *>(QApplication::activeModalWidget());
            if (!popup)
                return;
            QTest::keyClick(popup->Calendar(), Qt::Key_Right);   // 31 January: on to February
            QTest::keyClick(popup->Calendar(), Qt::Key_Return);
        });
        QTest::keyClick(date, Qt::Key_F6);
        QCOMPARE(date->text(), QString("2024-02-29"));
        QCOMPARE(ca->GetCurStateMode(), smEdit);
    }
};

QTEST_MAIN(TstDemoScreen)
#include "tst_demoscreen.moc"
