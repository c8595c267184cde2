// The intangible-goods board's order actions against the private database
// through the middleware: completion and cancellation of the checked orders
// (the four tables, the skip of closed orders, the filter, a failure
// halfway), and the push to the home-shopping interface through a
// middleware of the test's own whose order page is a stand-in web server on
// 127.0.0.1 with a random key. The server's today is 2026-03-04 10:00
// (SET timestamp); fixture rows begin with "TY".
#include "../../server/netfixture.h"
#include "boardfixture.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdpopedit.h"
#include "screens/status/LI5235.h"

#include <QMutex>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrlQuery>

namespace {

const QString kAgency = QStringLiteral("TYA"), kLand = QStringLiteral("TYB");

// A web server on its own thread: records each request's target and
// answers the queued bodies in turn ("<silent>" keeps the request waiting).
class StandIn : public QThread {
public:
    // Blocks until run() has bound its port. The semaphore is released after m_port is written, so
    // port() can be read from the test's thread without the mutex.
    explicit StandIn(QStringList bodies) : m_bodies(std::move(bodies))
    {
        start();
        m_ready.acquire();
    }
    ~StandIn() override
    {
        // quit() ends exec() in run(), and wait() keeps the members alive until the thread has
        // left them. A test may already have stopped the page itself; on a finished thread both
        // calls return at once.
        quit();
        wait();
    }
    int port() const { return m_port; }
    QStringList targets()
    {
        QMutexLocker lock(&m_mutex);
        return m_targets;
    }

protected:
    void run() override
    {
        // Created inside run() so that the server and its sockets belong to this thread and are
        // served by exec() below. As a local it is destroyed when exec() returns, which closes the
        // port.
        QTcpServer server;
        // Port 0 lets the system pick a free port, which is read back for port().
        server.listen(QHostAddress::LocalHost, 0);
        m_port = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                // One buffer for each connection, since readyRead can fire several times for one
                // request. It is freed together with its socket.
                auto *buffer = new QByteArray;
                QObject::connect(s, &QObject::destroyed, [buffer] { delete buffer; });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    buffer->append(s->readAll());
                    // Wait for the blank line that ends the request headers; a partial request
                    // stays in the buffer until the next readyRead.
                    if (!buffer->contains("\r\n\r\n"))
                        return;
                    QString body;
                    {
                        QMutexLocker lock(&m_mutex);
                        // The second word of the request line is the target: "GET /a?b=1 HTTP/1.1"
                        // gives "/a?b=1". The lock covers this and the answer queue, as targets()
                        // reads from the test's thread.
                        m_targets << QString::fromLatin1(buffer->split(' ').value(1));
                        // Each request uses up one queued body; once the queue is empty the answer
                        // is "OK".
                        body = m_bodies.isEmpty() ? QStringLiteral("OK") : m_bodies.takeFirst();
                    }
                    // The socket stays open with nothing written, so the caller has to run into
                    // its own timeout.
                    if (body == u"<silent>")
                        return;
                    const QByteArray b = body.toUtf8();
                    // Content-Length counts the UTF-8 bytes, so a body such as "OK\r\n" is sent
                    // with length 4 and its line end reaches the caller.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                             QByteArray::number(b.size()) + "\r\nConnection: close\r\n\r\n" + b);
                    // Closes after the pending bytes are written; the disconnected signal then
                    // deletes the socket.
                    s->disconnectFromHost();
                });
            }
        });
        m_ready.release();
        exec();
    }

private:
    QStringList m_bodies, m_targets;
    QMutex m_mutex;
    QSemaphore m_ready;
    int m_port = 0;
};

// 27 characters from A-Z and 0-9. They need no escaping in a URL and hold no LIKE wildcard, so
// checkNoSecret can search for the key literally in the log and in ERRLOG.
QString RandomKey()
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString key;
    for (int i = 0; i < 27; ++i)
        key += letters.at(QRandomGenerator::global()->bounded(int(letters.size())));
    return key;
}

// Finds a record by its BACODE text, or returns -1. Checked and Check pass the result straight on,
// so their labels must be on the board.
int RowOf(const TfLI5235 &b, const QString &label)
{
    const Grid::Model *m = b.cxGrid2->model();
    for (int r = 0; r < m->recordCount(); ++r)
        if (m->text(r, m->ColIndexByName(u"BACODE")) == label)
            return r;
    return -1;
}

QString Cell(const TfLI5235 &b, const QString &label, const char *column)
{
    // A missing row becomes the text "<no row>", so a failed comparison shows the reason.
    const int r = RowOf(b, label);
    return r < 0 ? QStringLiteral("<no row>") : b.cxGrid2->model()->text(r, b.ColumnIndexByName(QString::fromLatin1(column)));
}

bool Checked(const TfLI5235 &b, const QString &label)
{
    return b.cxGrid2->model()->value(RowOf(b, label), b.ColumnIndexByName("CHKBOX")).toBool();
}

void Check(TfLI5235 &b, const QStringList &labels)
{
    for (const QString &label : labels)
        b.cxGrid2->model()->setValue(RowOf(b, label), b.ColumnIndexByName("CHKBOX"), true);
}

// The dates enclose the 20250310 that order() gives its lines as ADDDAT, and the consignor is the
// one order() uses. An order outside either would not be on the board for Check.
void Search(TfLI5235 &b)
{
    b.FRMDAT_SA->SetText("20250301");
    b.TOODAT_SA->SetText("20250315");
    b.PANCDE_SA->setText(kAgency);
    b.DoFind();
}

} // namespace

class TestLI5235Actions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The services come first. cleanup and cleanupTestCase test m_fx because it is not set
        // until after this step.
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
        m_fx->clear(QStringLiteral("TY"));
        // Completion and cancellation write L114 under the order's BACODE, so its rows are deleted
        // by that label here and in both cleanups.
        m_fx->exec(QStringLiteral("DELETE FROM L114 WHERE BACODE LIKE 'TY%'"));
        for (const auto &[code, kind, name] : {std::tuple{kAgency, "A", "와이여행"}, std::tuple{kLand, "B", "와이랜드"}})
            m_fx->row("I101", {{"SABUNN", code}, {"SAUPNM", "TY" + code}, {"GUUBUN", kind}, {"CMPNME", name}});
    }
    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        m_fx->clear(QStringLiteral("TY"));
        m_fx->exec(QStringLiteral("DELETE FROM L114 WHERE BACODE LIKE 'TY%'"));
    }
    void cleanup()
    {
        // Dropped even when the test stopped at a failed check; left behind, it would refuse L114
        // rows for TYL-F2 in a later run. IF EXISTS makes it harmless after the other tests.
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TY_L114_FAIL");
        if (!m_fx)
            return;
        // The test's own middleware was a local of the test function and is gone by now, so the
        // connection must return to the shared one before the deletes below.
        if (m_ownServer) {
            useServer(TestEnv::netPort());
            m_ownServer = false;
        }
        // The prefix TYL covers the orders but not the companies TYA and TYB, which the next test
        // still needs.
        m_fx->clear(QStringLiteral("TYL"));
        m_fx->exec(QStringLiteral("DELETE FROM L114 WHERE BACODE LIKE 'TYL%'"));
    }

    // Three orders take three paths: C1 is completed for its consignee, C2 is already delivered
    // and must be left alone, C3 is completed for the consignor.
    void completionWritesEveryTableOnce()
    {
        auto &f = *m_fx;
        order("TYL-C1", kLand, "010-2222-3333");
        order("TYL-C2", kLand);
        // The existing L333 row with a delivery date is what makes C2 a closed order.
        f.row("L333", {{"ORDCDE", "OTYL-C2"}, {"MATCDE", "MTYL-C2"}, {"BACODE", "TYL-C2"}, {"BAEDAT", "20260303"}});
        order("TYL-C3", QString());   // no consignee: the consignor handles it
        BoardFixture::signIn("여행사/판매", kAgency, "와이여행");
        // Set after signing in; this is the name expected as KORNME in L114.
        Session.UserName = QStringLiteral("와이담당");
        TfLI5235 b(nullptr);
        b.show();
        Search(b);
        Check(b, {"TYL-C1", "TYL-C2", "TYL-C3"});
        // The script has to exist before the click, because the question is modal and click() does
        // not return until it is answered.
        DialogScript script;
        script.answer("Yes\n");
        b.cxButton1->click();
        QCOMPARE(JournalTexts(script).size(), 1);   // the question alone
        QCOMPARE(script.journal().first().value("title").toString(), QString("삭제"));

        const auto delivery = [&f](const char *label) {
            // CONCAT_WS folds the columns into one comparable string. It keeps an empty column as
            // an empty field but drops a NULL one, so the two give different results.
            return f.one("SELECT CONCAT_WS('|', BAEDAT, BAETIM, BAECDE, BAESAB, SABUNN) FROM L333 WHERE BACODE = ?",
                         {label});
        };
        // The date and time come from the server's clock: 10:00 becomes 1000. BAESAB and SABUNN
        // hold the consignee TYB here and the consignor TYA for C3.
        QCOMPARE(delivery("TYL-C1"), QString("20260304|1000|01|TYB|TYB"));
        QCOMPARE(delivery("TYL-C3"), QString("20260304|1000|01|TYA|TYA"));
        // The progress event carries number 19, the consignee's name and the order's MODTEL, which
        // order() took as phone2.
        QCOMPARE(f.one("SELECT CONCAT_WS('|', JNGCDE, JNGNUM, JNGDAT, JNGTIM, POSTNM, POSTSA, POSTTE, ORDSLN) FROM L117 "
                       "WHERE BACODE = 'TYL-C1'"),
                 QString("배송완료|19|20260304|1000|와이랜드|와이랜드|010-2222-3333|1"));
        QCOMPARE(f.one("SELECT CODAMT FROM L222 WHERE BACODE = 'TYL-C1'"), QString("1"));
        QCOMPARE(f.one("SELECT POSTNM FROM L117 WHERE BACODE = 'TYL-C3'"), QString("와이여행"));
        // The note belongs to the signed-in agency, not to the consignee, and its time is written
        // 10:00 where L117 has 1000.
        QCOMPARE(f.one("SELECT CONCAT_WS('|', SLINEE, SABUNN, SABUN2, KORNME, CSSCDE, CSSGBN, CSSDAT, CSSTIM, RESRMK, "
                       "ORDCDE) FROM L114 WHERE BACODE = 'TYL-C1'"),
                 QString("1|TYA|TBUSER|와이담당|49|2|20260304|10:00|배송완료 등록|OTYL-C1"));
        // STATRD moves from the -1 set by order() to 2, the same value the grid shows below as
        // STATJN.
        QCOMPARE(f.one("SELECT STATRD FROM L111_JOBS WHERE BACODE = 'TYL-C1'"), QString("2"));
        // the completed order is skipped: nothing of it written
        QCOMPARE(f.one("SELECT COUNT(*) FROM L117 WHERE BACODE = 'TYL-C2'"), QString("0"));
        QCOMPARE(f.one("SELECT COUNT(*) FROM L114 WHERE BACODE = 'TYL-C2'"), QString("0"));
        // Still the -1 from order().
        QCOMPARE(f.one("SELECT STATRD FROM L111_JOBS WHERE BACODE = 'TYL-C2'"), QString("-1"));

        // No new search has run, so these values show that the action itself updated the grid's
        // row. The stored 20260304 appears as 2026/03/04.
        QCOMPARE(Cell(b, "TYL-C1", "STATUS"), QString("여행완료"));
        QCOMPARE(Cell(b, "TYL-C1", "BAODAT"), QString("2026/03/04"));
        QCOMPARE(b.cxGrid2->model()->value(RowOf(b, "TYL-C1"), b.ColumnIndexByName("STATJN")).toInt(), 2);
        // The skipped C2 loses its check mark as well, not just the orders that were written.
        for (const char *label : {"TYL-C1", "TYL-C2", "TYL-C3"})
            QVERIFY(!Checked(b, label));
    }

    // X1 has no cancel event and X2 already has one. Both must be cancelled and end with exactly
    // one L117 row numbered 21, so the event is added for X1 and not repeated for X2.
    void cancellationAddsOneCancelEvent()
    {
        auto &f = *m_fx;
        order("TYL-X1", kLand);
        order("TYL-X2", kLand);
        f.row("L117", {{"ORDCDE", "OTYL-X2"}, {"MATCDE", "MTYL-X2"}, {"ORDSLN", 1}, {"BACODE", "TYL-X2"},
                       {"JNGNUM", "21"}, {"JNGCDE", "주문취소"}});
        BoardFixture::signIn("관리자");   // staff: no company
        Session.UserName = QStringLiteral("운영자");
        TfLI5235 b(nullptr);
        b.show();
        Search(b);
        Check(b, {"TYL-X1", "TYL-X2"});
        DialogScript script;
        script.answer("Yes\n");
        b.cxButton2->click();
        QCOMPARE(JournalTexts(script).size(), 1);
        for (const char *label : {"TYL-X1", "TYL-X2"}) {
            // Cancellation writes BAECDE 02 where completion writes 01.
            QCOMPARE(f.one("SELECT CONCAT_WS('|', MIICDE, BAECDE, MIIDAT, NOOCDE) FROM L333 WHERE BACODE = ?", {label}),
                     QString("07|02|20260304|03"));
            QCOMPARE(f.one("SELECT CONCAT_WS('|', STATRD, ORDCNL, ORCDAT) FROM L111_JOBS WHERE BACODE = ?", {label}),
                     QString("1|Y|20260304"));
            // Staff have no company, so SABUNN is empty and the string begins with the bar.
            QCOMPARE(f.one("SELECT CONCAT_WS('|', SABUNN, RESRMK) FROM L114 WHERE BACODE = ?", {label}),
                     QString("|주문취소 등록"));
            QCOMPARE(f.one("SELECT COUNT(*) FROM L117 WHERE BACODE = ? AND JNGNUM = '21'", {label}), QString("1"));
            QCOMPARE(Cell(b, label, "STATUS"), QString("취소대기"));
            QCOMPARE(b.cxGrid2->model()->value(RowOf(b, label), b.ColumnIndexByName("STATJN")).toInt(), 1);
        }
        // The empty fourth field is again the missing company, and POSTNM takes the session's user
        // name instead of a company name.
        QCOMPARE(f.one("SELECT CONCAT_WS('|', JNGCDE, NOOCDE, MIINUM, SABUNN, POSTNM, JNGTIM) FROM L117 "
                       "WHERE BACODE = 'TYL-X1'"),
                 QString("주문취소|03|07||운영자|1000"));
    }

    // The three steps share one board and four orders, so their order matters: the first two must
    // write nothing, or the counts of the last would start from a changed state.
    void noRowFilteredRowsAndAFailureHalfway()
    {
        auto &f = *m_fx;
        for (const char *label : {"TYL-F1", "TYL-F2", "TYL-F3", "TYL-F4"})
            order(label, kLand);
        // Changed before the search, so that F4 reaches the grid under another customer name and
        // the filter below hides just this row.
        f.exec("UPDATE L222 SET MEMNME = '다른고객' WHERE BACODE = 'TYL-F4'");
        BoardFixture::signIn("관리자");
        TfLI5235 b(nullptr);
        b.show();
        Search(b);
        {   // nothing checked: no message after the question, nothing written
            // Each block has its own script, so its journal holds the dialogs of that one click.
            DialogScript script;
            script.answer("Yes\n");
            b.cxButton1->click();
            QCOMPARE(JournalTexts(script).size(), 1);
            QCOMPARE(f.one("SELECT COUNT(*) FROM L114 WHERE BACODE LIKE 'TYL-F%'"), QString("0"));
        }
        {   // "No" writes nothing either
            Check(b, {"TYL-F1"});
            DialogScript script;
            script.answer("No\n");
            b.cxButton2->click();
            // Refusing the question keeps the check mark, so the user can try again.
            QVERIFY(Checked(b, "TYL-F1"));
            QCOMPARE(f.one("SELECT COUNT(*) FROM L333 WHERE BACODE LIKE 'TYL-F%'"), QString("0"));
        }
        // F4 hidden by the filter stays checked and unwritten; F2's note is refused
        Check(b, {"TYL-F1", "TYL-F2", "TYL-F3", "TYL-F4"});
        Grid::Model *m = b.cxGrid2->model();
        // Added after the rows are checked: F4 is checked but hidden when the button is clicked.
        m->addCondition(b.ColumnIndexByName("MEMNME"), Grid::Match::Equals, "고객");
        // The trigger refuses the L114 insert for F2 alone. With the rows worked through in order,
        // F1 is finished before the error and F3 is not reached.
        TestEnv::ownerExec("CREATE TRIGGER TY_L114_FAIL BEFORE INSERT ON L114 FOR EACH ROW BEGIN "
                           "IF NEW.BACODE = 'TYL-F2' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; "
                           "END IF; END");
        DialogScript script;
        script.answer("Yes\n");
        b.cxButton1->click();
        // mid(1) leaves out the question; the single error text shows that the run stops at the
        // first failure.
        QCOMPARE(JournalTexts(script).mid(1), QStringList{"데이터 업데이트 오류 : 다시 실행해 주시기 바랍니다"});
        // The finished order F1 is kept and unchecked, while F3 stays checked with nothing
        // written, so running again takes up the rest.
        QCOMPARE(f.one("SELECT STATRD FROM L111_JOBS WHERE BACODE = 'TYL-F1'"), QString("2"));
        QCOMPARE(Cell(b, "TYL-F1", "STATUS"), QString("여행완료"));
        QVERIFY(!Checked(b, "TYL-F1"));
        QVERIFY(Checked(b, "TYL-F3"));
        QCOMPARE(f.one("SELECT COUNT(*) FROM L333 WHERE BACODE = 'TYL-F3'"), QString("0"));
        QVERIFY(Checked(b, "TYL-F4"));
        QCOMPARE(f.one("SELECT COUNT(*) FROM L333 WHERE BACODE = 'TYL-F4'"), QString("0"));
    }

    // The page answers in turn: P1 "OK" is accepted, P2 "NG" is not, P3 "OK" with a line end is
    // not, since the answer must match exactly, and P4 "OK" is accepted. P5 is not sent and counts
    // on neither side, which gives 2 accepted and 2 not. The silent answer is left for the second
    // click.
    void pushReportsOnlyAcceptedOrders()
    {
        auto &f = *m_fx;
        order("TYL-P1", kLand);
        order("TYL-P2", kLand);
        order("TYL-P3", kLand);
        // This order number holds an ampersand and a blank, which must be escaped in the address.
        order("TYL-P4", kLand, {}, "A&B 1");
        order("TYL-P5", kLand);
        const QString key = RandomKey();
        // Declared before the middleware, both because the options need its port and so that it
        // outlives the server that calls it.
        StandIn page({"OK", "NG", "OK\r\n", "OK", "<silent>"});
        const QString address = QStringLiteral("http://127.0.0.1:%1").arg(page.port());
        NetTest::ServerOptions o;
        // The timeout of 1 keeps the wait for the silent answer short.
        o.extra = ("mall_push_address=" + address + "\nmall_push_key=" + key + "\nmall_push_timeout=1\n").toStdString();
        NetTest::OwnServer server(o);
        // The orders above went through the shared middleware. Both use the same database, so the
        // board finds them here too.
        useServer(server.port());
        BoardFixture::signIn("관리자");
        TfLI5235 b(nullptr);
        b.show();
        Search(b);
        // a row without a consignor is not pushed
        b.cxGrid2->model()->setText(RowOf(b, "TYL-P5"), b.ColumnIndexByName("PANCDE"), QString());
        // The status before the push, to compare with the rows the page does not accept. P5 lost
        // its consignor in the grid alone; its database row is unchanged.
        const QString open = Cell(b, "TYL-P2", "STATUS");
        {
            Check(b, {"TYL-P1", "TYL-P2", "TYL-P3", "TYL-P4", "TYL-P5"});
            DialogScript script;
            script.answer("Yes\n");
            b.cxButton3->click();
            QCOMPARE(JournalTexts(script),
                     (QStringList{"선택한 오더를 일괄 진행중 처리로 등록하시겠습니까..? ",
                                  "진행중 처리 작업이 완료되었습니다. 다시 실행해 주세요..\n(수락 2건, 미수락 2건)"}));
            checkNoSecret(script, key, address, server);
        }
        const QStringList targets = page.targets();
        QCOMPARE(targets.size(), 4);   // P5 sent nothing
        QVERIFY(targets[0].startsWith("/api/out/lumestashop/putLumestaOne.asp?apikey=" + key + "&pancde=TYA&ordcde="));
        QCOMPARE(QUrlQuery(QUrl(targets[3]).query()).queryItemValue("ordcde", QUrl::FullyDecoded), QString("A&B 1"));
        // An unescaped ampersand would cut "A&B 1" in two and give a fourth item.
        QCOMPARE(QUrlQuery(QUrl(targets[3]).query()).queryItems().size(), 3);
        for (const auto &[label, status, pushed] :
             {std::tuple{"TYL-P1", QString("진행중"), "Y"}, std::tuple{"TYL-P2", open, "-"},
              std::tuple{"TYL-P3", open, "-"}, std::tuple{"TYL-P4", QString("진행중"), "Y"}}) {
            QCOMPARE(Cell(b, label, "STATUS"), status);
            // An empty SONBAL is turned into "-" so that it shows in a failed comparison.
            QCOMPARE(f.one("SELECT IF(SONBAL = '', '-', SONBAL) FROM L111_JOBS WHERE BACODE = ?", {label}),
                     QString::fromUtf8(pushed));
        }
        // Accepted, refused and unsent rows all lose their check mark, so the blocks below have to
        // check theirs again.
        for (const char *label : {"TYL-P1", "TYL-P2", "TYL-P3", "TYL-P4", "TYL-P5"})
            QVERIFY(!Checked(b, label));

        // a page that never answers, then a page that is gone: the failure message per row
        const QString failure = QStringLiteral("송장수동발번이 처리되지 못했습니다. 다시 실행해 주세요..");
        {
            // The request for P2 takes the fifth queued body, "<silent>", and ends in the timeout.
            Check(b, {"TYL-P2"});
            DialogScript script;
            script.answer("Yes\n");
            b.cxButton3->click();
            QCOMPARE(JournalTexts(script).mid(1, 1), QStringList{failure});
            QVERIFY(JournalTexts(script).last().endsWith("(수락 0건, 미수락 1건)"));
            checkNoSecret(script, key, address, server);
        }
        // Ends run() and closes the port, so the next pushes find no server at all.
        page.quit();
        page.wait();
        {
            Check(b, {"TYL-P2", "TYL-P3"});
            DialogScript script;
            script.answer("Yes\n");
            b.cxButton3->click();
            // One failure text for each of the two rows: unlike completion, the push goes on after
            // a row has failed.
            QCOMPARE(JournalTexts(script).mid(1, 2), (QStringList{failure, failure}));
            checkNoSecret(script, key, address, server);
        }
        QCOMPARE(f.one("SELECT SONBAL FROM L111_JOBS WHERE BACODE = 'TYL-P2'"), QString());
    }

    // The options give an address but no key. The page would answer "OK", so the empty target list
    // and the failure text show that the push fails before any request is sent.
    void pushWithoutAConfiguredKeyFails()
    {
        order("TYL-K1", kLand);
        StandIn page({"OK"});
        NetTest::ServerOptions o;
        o.extra = QStringLiteral("mall_push_address=http://127.0.0.1:%1\n").arg(page.port()).toStdString();
        NetTest::OwnServer server(o);
        useServer(server.port());
        BoardFixture::signIn("관리자");
        TfLI5235 b(nullptr);
        b.show();
        Search(b);
        Check(b, {"TYL-K1"});
        DialogScript script;
        script.answer("Yes\n");
        b.cxButton3->click();
        QCOMPARE(JournalTexts(script).mid(1, 1), QStringList{"송장수동발번이 처리되지 못했습니다. 다시 실행해 주세요.."});
        QVERIFY(JournalTexts(script).last().endsWith("(수락 0건, 미수락 1건)"));
        QVERIFY(page.targets().isEmpty());
        QCOMPARE(m_fx->one("SELECT SONBAL FROM L111_JOBS WHERE BACODE = 'TYL-K1'"), QString());
    }

private:
    // An open order of the agency for the consignee, with its L111_JOBS row.
    void order(const QString &label, const QString &consignee, const QString &phone2 = {}, const QString &number = {})
    {
        QVariantMap line{{"ADDDAT", "20250310"}, {"PANCDE", kAgency}, {"DEVCDE", consignee}, {"ORDAMT", 1000},
                         {"MODTEL", phone2}, {"MEMNME", "고객"}};
        // Without a number of its own the line keeps the fixture's order code, which is "O" and
        // the label: the completion test reads OTYL-C1.
        if (!number.isEmpty())
            line.insert("ORDCDE", number);
        m_fx->line(label, line);
        // The -1 is the open state that the tests expect to change, or to stay on skipped orders.
        m_fx->row("L111_JOBS", {{"BACODE", label}, {"STATRD", "-1"}});
    }
    // The board's connection on a middleware of the test's own (the same database).
    void useServer(int port)
    {
        // The old connection is closed before the host changes, and every later statement of m_fx
        // goes through the new port. A test's own server must therefore be running before this
        // call.
        m_fx->kdm->db->Disconnect();
        m_fx->kdm->SetHost(QString::fromStdString(TestEnv::netHost()), port);
        m_fx->connect();
        // Tells cleanup() that it has to switch back.
        m_ownServer = port != TestEnv::netPort();
    }
    void checkNoSecret(const DialogScript &script, const QString &key, const QString &address,
                       NetTest::OwnServer &server)
    {
        for (const QString &text : JournalTexts(script)) {
            QVERIFY(!text.contains(key));
            QVERIFY(!text.contains(address.mid(7)));
        }
        // The log of the test's own middleware, which is the one that knew the key and made the
        // requests.
        const QByteArray log = server.log();
        QVERIFY(!log.contains(key.toUtf8()));
        QVERIFY(!log.contains(address.mid(7).toUtf8()));
        QVERIFY(!log.contains("lumestashop"));
        QCOMPARE(m_fx->one("SELECT COUNT(*) FROM ERRLOG WHERE CURLOG LIKE ?", {"%" + key + "%"}), QString("0"));
    }

    std::unique_ptr<BoardFixture> m_fx;
    bool m_ownServer = false;
};

QTEST_MAIN(TestLI5235Actions)
#include "tst_LI5235_actions.moc"
