// The manual run of the home-shopping invoice interface against a stand-in
// page started here, through a middleware of the test's own whose settings
// name the page and a key made for the run, with the message journal and
// the server clock fixed.
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "platform/net/neterror.h"
#include "platform/settings/store.h"
#include "../../server/netfixture.h"
#include "scanfixture.h"
#include "screens/scans/LE5339.h"
#include "screens/scans/invoicerun.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QPushButton>

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Answers every GET with the set reply and keeps the request lines. It runs
// on a thread of its own: the middleware calls it while the test waits.
class StandIn {
public:
    // A failed socket, bind or listen isn't raised here; it only leaves listening() false, which
    // the test has to check before it uses port().
    StandIn()
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // The zeroed address leaves the port at 0, so the kernel picks a free one; getsockname
        // below reads back which, since the middleware settings must name it.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_ok = bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 && listen(m_fd, 4) == 0;
        socklen_t size = sizeof a;
        getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &size);
        m_port = ntohs(a.sin_port);
        // Started last, because serve() reads m_fd as soon as it runs.
        m_thread = std::thread([this] { serve(); });
    }
    ~StandIn()
    {
        // The flag ends the loop if serve() is busy with a connection; shutdown wakes it if it is
        // blocked in accept, which then fails and returns. The join must come before the members
        // go, as the thread uses them, and destroying a joinable std::thread would terminate the
        // program.
        m_stop = true;
        shutdown(m_fd, SHUT_RDWR);
        close(m_fd);
        m_thread.join();
    }
    bool listening() const { return m_ok; }
    int port() const { return m_port; }
    void setReply(const QByteArray &body)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reply = body;
    }
    QList<QByteArray> requests()
    {
        // Returns a copy made under the lock, so the caller can read it while the thread goes on
        // appending.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    void serve()
    {
        while (!m_stop) {
            const int c = accept(m_fd, nullptr, nullptr);
            if (c < 0)
                return;
            QByteArray in;
            char buf[2048];
            ssize_t n = 0;
            // One recv may bring only part of the request, so reading goes on to the blank line
            // that ends the headers. A closed or failed connection ends it too.
            while (!in.contains("\r\n\r\n") && (n = recv(c, buf, sizeof buf, 0)) > 0)
                in.append(buf, int(n));
            QByteArray body;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Recorded before the reply goes out, so once a run has received its answer its
                // request is already in the list.
                m_requests << in.left(in.indexOf("\r\n"));
                body = m_reply;
            }
            const QByteArray out = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
                                   + QByteArray::number(body.size()) + "\r\n\r\n" + body;
            // MSG_NOSIGNAL turns a connection the peer has closed into a failed send; a SIGPIPE
            // would kill the test process.
            send(c, out.constData(), size_t(out.size()), MSG_NOSIGNAL);
            close(c);
        }
    }

    int m_fd = -1, m_port = 0;
    bool m_ok = false;
    std::atomic<bool> m_stop{false};
    // Guards m_reply and m_requests, the two members shared by the test thread and serve().
    std::mutex m_mutex;
    QByteArray m_reply = "OK";
    QList<QByteArray> m_requests;
    std::thread m_thread;
};

} // namespace

class TestInvoiceRun : public QObject {
    Q_OBJECT
private slots:
    // With the date 20240310 each range ends the day before. Delivery starts 32 days back, or 31
    // once a run is stored, whatever its date: 20230101 still gives 20240208. Completion starts 8
    // days back, or at the stored date itself.
    void dateRange_data()
    {
        QTest::addColumn<bool>("completion");
        QTest::addColumn<QString>("dundat");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("delivery, none stored") << false << "" << false << "20240207" << "20240309";
        QTest::newRow("delivery, any stored") << false << "20230101" << true << "20240208" << "20240309";
        QTest::newRow("completion, none stored") << true << "" << false << "20240302" << "20240309";
        QTest::newRow("completion, stored") << true << "20240305" << true << "20240305" << "20240309";
    }
    void dateRange()
    {
        QFETCH(bool, completion);
        QFETCH(QString, dundat);
        QFETCH(bool, stored);
        const InvoiceRun::Range r = InvoiceRun::DateRange(
            completion ? InvoiceRun::Screen::CompletionBatch : InvoiceRun::Screen::DeliveryBatch, "20240310", dundat,
            stored);
        QTEST(r.From, "from");
        QTEST(r.To, "to");
    }

    void accepted()
    {
        // Surrounding whitespace is ignored, but the rest must be exactly "OK", case included.
        QVERIFY(InvoiceRun::Accepted(" OK\r\n"));
        QVERIFY(InvoiceRun::Accepted("OK"));
        QVERIFY(!InvoiceRun::Accepted("ok"));
        QVERIFY(!InvoiceRun::Accepted("OK."));
        QVERIFY(!InvoiceRun::Accepted(""));
    }

    void runThroughTheMiddleware()
    {
        TALVORIN_QREQUIRE_SERVICES();
        QByteArray key;
        // A fresh random key means that a match in the logs or settings below can only come from
        // this run. Letters and digits also need no escaping in the address or in the LIKE
        // pattern.
        for (int i = 0; i < 27; ++i)
            key += "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[QRandomGenerator::global()->bounded(36)];
        // Declared before the server because its port goes into the server's settings; it is also
        // destroyed after it.
        StandIn page;
        QVERIFY(page.listening());
        NetTest::ServerOptions o;
        o.extra = "mall_push_address=http://127.0.0.1:" + std::to_string(page.port()) + "\nmall_push_key="
                  + key.toStdString() + "\nmall_push_timeout=5\n";
        NetTest::OwnServer server(o);
        qputenv("TALVORIN_NET_PORT", QByteArray::number(server.port()));
        ScanFixture fx;
        // Clears rows left by a run that stopped early, since a failed check returns before the
        // cleanup at the end. The "&" in the code makes the request show whether it is escaped.
        fx.exec("DELETE FROM L009 WHERE CUSCDE LIKE 'TV&%'");
        fx.exec("INSERT INTO L009 (CUSCDE) VALUES ('TV&1')");
        fx.exec("SET timestamp = UNIX_TIMESTAMP('2024-03-10 09:00:00')");
        ScanFixture::signIn("슈퍼");
        Settings::Store store(Settings::Key::TalvorinInfo);
        // Without a stored dundat the first run must start at 20240207.
        store.remove("dundat");

        DialogScript script;
        TfLE5339 w(nullptr);
        w.show();
        // No permission: refused before any request.
        w.DEVCDE_SA->setText("TV&2");
        w.cxButton5->click();
        QCOMPARE(JournalTexts(script).last(), QString("작업권한이 없습니다."));
        QCOMPARE(page.requests().size(), 0);
        // The server refuses it too when asked directly.
        QVERIFY_THROWS_EXCEPTION(Net::NetError,
                                 fx.db().Named("InvoiceRun", {"TV&2", "20240207", "20240309"}));
        QCOMPARE(page.requests().size(), 0);

        w.DEVCDE_SA->setText("TV&1");
        page.setReply(" OK\r\n");
        w.cxButton5->click();
        QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다. ."));
        QCOMPARE(w.FRMDAT_SA->Text(), QString("20240207"));
        QCOMPARE(store.text("dundat"), QString("20240309"));
        QCOMPARE(page.requests().size(), 1);
        // Keeps the method and the target and drops the protocol version. "TV&1" must arrive as
        // "TV%261", or the "&" would split the parameter.
        QCOMPARE(QString::fromLatin1(page.requests().last()).section(' ', 0, 1),
                 "GET /api/out/lumestashop/putLumesta.asp?apikey=" + QString::fromLatin1(key)
                     + "&frmdat=20240207&toodat=20240309&pancde=TV%261");

        // A stored run moves the start; a reply other than "OK" keeps dundat.
        store.setValue("dundat", "20240101");
        page.setReply("ok");
        w.cxButton5->click();
        QCOMPARE(JournalTexts(script).last(), QString("송장수동발번이 처리되지 못했습니다. 다시 실행해 주세요.."));
        QCOMPARE(w.FRMDAT_SA->Text(), QString("20240208"));
        QCOMPARE(store.text("dundat"), QString("20240101"));
        store.remove("dundat");

        // The key is in no client setting and in no log.
        QVERIFY(!server.log().contains(key));
        // Shows that the run was logged at all, so the missing key above isn't just the result of
        // an empty log.
        QVERIFY(server.log().contains("invoice run of "));
        QStringList places;
        QDirIterator it(qEnvironmentVariable("TALVORIN_SETTINGS_DIR"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            places << it.next();
        for (const QString &place : places) {
            QFile f(place);
            if (f.open(QIODevice::ReadOnly))
                QVERIFY2(!f.readAll().contains(key), qPrintable(place));
        }
        QCOMPARE(fx.count("SELECT COUNT(*) FROM ERRLOG WHERE CURLOG LIKE ?",
                          {"%" + QString::fromLatin1(key) + "%"}),
                 0);
        fx.exec("DELETE FROM L009 WHERE CUSCDE LIKE 'TV&%'");
    }
};

QTEST_MAIN(TestInvoiceRun)
#include "tst_invoicerun.moc"
