// A call blocks the GUI thread with the wait cursor and processes no events
// until the answer is in.
#include "platform/net/request.h"
#include "testenv.h"
#include "testsignin.h"

#include <QBuffer>
#include <QCursor>
#include <QGuiApplication>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Blocking, WaitCursorAndNoEventsWhileACallRuns)
{
    TALVORIN_REQUIRE_SERVICES();
    int argc = 1;
    char name[] = "tst_blocking";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    Net::TRequest r;
    r.setHost(QString::fromStdString(TestEnv::netHost()));
    r.setPort(TestEnv::netPort());
    r.setPassword(QString::fromStdString(TestEnv::netPassword()));
    r.Connect();
    TestEnv::signIn(r);
    QBuffer src;
    src.setData(QByteArray(600 * 1024, 'x'));
    src.open(QIODevice::ReadOnly);
    r.PutFile("NETTEST_BLOCKING", "cursor.bin", src);

    bool timerFired = false;
    QTimer::singleShot(0, [&] { timerFired = true; });
    int calls = 0;
    bool alwaysWaitCursor = true, neverFired = true;
    QBuffer dest;
    dest.open(QIODevice::WriteOnly);
    r.GetFile("NETTEST_BLOCKING", "cursor.bin", dest, [&](qint64, qint64) {
        ++calls;
        const QCursor *c = QGuiApplication::overrideCursor();
        alwaysWaitCursor = alwaysWaitCursor && c && c->shape() == Qt::WaitCursor;
        neverFired = neverFired && !timerFired;
    });
    EXPECT_GE(calls, 3);
    EXPECT_TRUE(alwaysWaitCursor);
    EXPECT_TRUE(neverFired);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);   // restored
    QCoreApplication::processEvents();
    EXPECT_TRUE(timerFired);
    EXPECT_TRUE(r.DeleteFile("NETTEST_BLOCKING", "cursor.bin"));
}
