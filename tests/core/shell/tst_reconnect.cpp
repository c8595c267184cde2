// The idle lock and the reconnection over a middleware of the test's own,
// stopped and started again while the main window runs.
#include "core/data/session.h"
#include "core/shell/handoff.h"
#include "core/shell/lm0002.h"
#include "core/shell/passwdform.h"
#include "core/shell/reconform.h"
#include "shellfixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TstReconnect : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QProcess m_server;
    int m_port = 0;

    bool startServer()
    {
        m_server.start(QCoreApplication::applicationDirPath() + "/talvorin-server",
                       {"--config", m_dir.filePath("server.conf")});
        if (!m_server.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100; ++i) {
            QTcpSocket probe;
            probe.connectToHost("127.0.0.1", quint16(m_port));
            if (probe.waitForConnected(100))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    void stopServer()
    {
        m_server.kill();
        m_server.waitForFinished(5000);
    }

private slots:
    void initTestCase()
    {
        SHELL_REQUIRE_SERVICES();
        QVERIFY(m_dir.isValid());
        // a middleware of our own beside the one of the test run, on the same database
        QFile suite(QString::fromStdString(TestEnv::stateDir()) + "/server/server.conf");
        QVERIFY(suite.open(QIODevice::ReadOnly));
        {
            QTcpServer free;
            QVERIFY(free.listen(QHostAddress::LocalHost));
            m_port = free.serverPort();
        }
        QFile conf(m_dir.filePath("server.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        for (const QByteArray &line : suite.readAll().split('\n')) {
            if (line.startsWith("listen_port="))
                conf.write("listen_port=" + QByteArray::number(m_port) + "\n");
            else if (line.startsWith("log_file="))
                conf.write("log_file=" + m_dir.filePath("server.log").toUtf8() + "\n");
            else if (!line.isEmpty())
                conf.write(line + "\n");
        }
        conf.close();
        QFile client(m_dir.filePath("client.conf"));
        QVERIFY(client.open(QIODevice::WriteOnly));
        client.write("net_host=127.0.0.1\nnet_port=" + QByteArray::number(m_port) + "\nnet_password="
                     + QByteArray::fromStdString(TestEnv::netPassword()) + "\n");
        client.close();
        qputenv("TALVORIN_CLIENT_CONF", client.fileName().toUtf8());
        qputenv("TALVORIN_SETTINGS_DIR", m_dir.filePath("settings").toUtf8());
        qputenv("TALVORIN_DIALOG_JOURNAL", m_dir.filePath("journal.txt").toUtf8());
        QFile answers(m_dir.filePath("answers.txt"));
        QVERIFY(answers.open(QIODevice::WriteOnly));
        answers.close();
        qputenv("TALVORIN_DIALOG_ANSWERS", answers.fileName().toUtf8());
        QVERIFY(startServer());
    }

    void cleanupTestCase() { stopServer(); }

    void lockThenReconnectAfterRestart()
    {
        auto db = ShellFixture::connect();
        ShellFixture::User u;
        u.id = "SHR_SUPER";
        u.userck = "Y";
        ShellFixture::addUser(*db, u);
        ShellFixture::arm(u.id);

        TfKDM dm;
        qputenv("TALVORIN_IDLE_SECONDS", "1");
        TfLM0002 w(&dm, {"START", u.id, "127.0.0.1", "13025"});
        QVERIFY(w.FormShow());
        QVERIFY(dm.db->Connected());
        QVERIFY(!Session.Reconnect);

        // the lock opens after a second without input and drops the connection;
        // a wrong password is refused, the right one restores the connection
        bool locked = false;
        QTimer unlock;
        connect(&unlock, &QTimer::timeout, this, [&] {
            auto *lock = qobject_cast<TfPasswdForm *>(QApplication::activeModalWidget());
            if (!lock)
                return;
            unlock.stop();
            locked = true;
            QVERIFY(!dm.db->Connected());
            auto *edit = lock->findChild<QLineEdit *>("PASSWD_1");
            edit->setText("wrong-pass-1");
            lock->OKClick();
            QVERIFY(lock->isVisible());
            QVERIFY(edit->text().isEmpty());
            qputenv("TALVORIN_IDLE_SECONDS", "100000");
            edit->setText(u.password);
            lock->findChild<QPushButton *>("OKBtn")->click();
        });
        unlock.start(100);
        QTRY_VERIFY_WITH_TIMEOUT(locked && Session.Reconnect, 10000);
        QVERIFY(dm.db->Connected());
        QVERIFY(ShellFixture::journalTexts(m_dir.filePath("journal.txt"))
                    .contains(QString::fromUtf8("패스워드가 올바르지 않습니다. 다시 시도하세요")));

        // the middleware goes away; the next statement finds the drop
        stopServer();
        QVERIFY_THROWS_EXCEPTION(Net::NetError, dm.db->Open("SELECT 1"));
        QVERIFY(startServer());
        QTRY_VERIFY_WITH_TIMEOUT(w.findChild<TfreconForm *>(), 8000);
        auto *dialog = w.findChild<TfreconForm *>();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 12000);
        QCOMPARE(dialog->outcome(), TfreconForm::GoOn);
        QCOMPARE(dialog->attempt(), 1);
        QVERIFY(!w.ended());
        QCOMPARE(dm.db->Open("SELECT 1").text(0, 0), QString("1"));
    }

    // With the server gone for good: five attempts, then the dialog waits for its button.
    void fiveFailedAttemptsEndTheProgram()
    {
        stopServer();
        TfKDM dm;
        Session.Host = "127.0.0.1";
        TfreconForm dialog(&dm, nullptr);
        QVERIFY(!dialog.findChild<QPushButton *>("CloseBtn")->isEnabled());
        dialog.timer()->setInterval(10);
        dialog.show();
        dialog.timer()->start();
        QTRY_COMPARE(dialog.findChild<QLabel *>("MessageLabel")->text(), QString::fromUtf8("프로그램을 종료 합니다.."));
        QCOMPARE(dialog.attempt(), 5);
        QCOMPARE(dialog.findChild<QLabel *>("AttemptLabel")->text(), QString("5"));
        QCOMPARE(dialog.outcome(), TfreconForm::End);
        QVERIFY(!dialog.timer()->isActive());
        QVERIFY(dialog.isVisible());
        dialog.findChild<QPushButton *>("CloseBtn")->click();
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TstReconnect)
#include "tst_reconnect.moc"
