// The last-resort handler of the programs: a failure that escapes an event
// handler is logged, shown once in the error box, and the program goes on
// handling events.
#include "core/dialogs/guardedapp.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

// Throws from button clicks and timer ticks inside a TGuardedApplication and checks what the
// handler did with each failure. Two records are compared: m_logged, filled by the logger
// callback, and the dialog journal in a temporary directory, which holds the boxes shown.
// initTestCase() must connect both before the first failure. main() has to create the guarded
// application itself, since the tests reach it through qApp.
class TstGuardedApp : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QStringList m_logged;

    QString journalPath() const { return m_dir.filePath("journal"); }
    // Reads the journal and deletes it, so each call returns just the boxes since the previous
    // one. A missing file gives an empty list.
    QStringList takeShown()
    {
        QStringList texts;
        QFile f(journalPath());
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (!line.isEmpty())
                    texts << QJsonDocument::fromJson(line).object().value("text").toString();
        f.close();
        QFile::remove(journalPath());
        return texts;
    }
    // The cast holds only because main() creates a TGuardedApplication; with a plain QApplication
    // it would be undefined behaviour.
    static TGuardedApplication *app() { return static_cast<TGuardedApplication *>(qApp); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("TALVORIN_DIALOG_JOURNAL", journalPath().toUtf8());
        qputenv("TALVORIN_DIALOG_ANSWERS", m_dir.filePath("answers").toUtf8());
        // The callback keeps this pointer, so nothing may be reported once the test object is
        // gone.
        app()->SetLogger([this](const QString &what) { m_logged << what; });
    }

    void failuresInHandlersLeaveTheProgramRunning_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("shown");
        QTest::newRow("statement failure") << true << "NetServer: ExecSQL Error (ExecSQL) Data too long";
        // A thrown value that is no std::exception has no what(), so a fixed text stands in for
        // it.
        QTest::newRow("anything thrown") << false << "unknown failure";
    }

    void failuresInHandlersLeaveTheProgramRunning()
    {
        QFETCH(bool, standard);
        QFETCH(QString, shown);
        m_logged.clear();
        // The count runs on across data rows, so only the difference is compared.
        const int before = app()->Caught();
        QWidget window;
        auto *failing = new QPushButton("failing", &window);
        auto *working = new QPushButton("working", &window);
        // Both buttons start at the same spot with the later one on top. Unmoved, it would take
        // the click meant for the failing one.
        working->move(0, 40);
        int worked = 0;
        connect(failing, &QPushButton::clicked, [&] {
            if (standard)
                throw std::runtime_error(shown.toStdString());
            throw 42;
        });
        connect(working, &QPushButton::clicked, [&] { ++worked; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The click is delivered before mouseClick() returns, so count, log and journal can be
        // checked at once.
        QTest::mouseClick(failing, Qt::LeftButton);
        QCOMPARE(app()->Caught(), before + 1);
        QCOMPARE(m_logged, QStringList{shown});
        QCOMPARE(takeShown(), QStringList{shown});
        // the same window still takes the next click
        QTest::mouseClick(working, Qt::LeftButton);
        QCOMPARE(worked, 1);
        QVERIFY(window.isVisible());
    }

    void aRepeatRightAfterTheBoxIsLoggedOnly()
    {
        m_logged.clear();
        // Drops box entries left by earlier tests.
        takeShown();
        int fired = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] {
            // Counted before the throw, which would otherwise skip it.
            ++fired;
            throw std::runtime_error("again and again");
        });
        timer.start(5);
        QTRY_VERIFY(fired >= 3);
        timer.stop();
        // Each tick is logged, but the journal below has one box for all of them.
        QCOMPARE(m_logged.size(), fired);
        QCOMPARE(takeShown(), QStringList{"again and again"});
        // another failure is shown again
        app()->Report("something else");
        QCOMPARE(takeShown(), QStringList{"something else"});
    }
};

// QTEST_MAIN would create a plain QApplication, so the entry point is written out.
int main(int argc, char **argv)
{
    TGuardedApplication app(argc, argv);
    TstGuardedApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guardedapp.moc"
