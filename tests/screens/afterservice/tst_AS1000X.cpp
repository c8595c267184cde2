// The address search against a stand-in address page on 127.0.0.1 started
// by the test: the request it sends, the replies it reads (a result, another
// status, no JSON, no server), the pick, and Enter in the detail closing
// with OK.
#include "asfixture.h"
#include "core/dialogs/msgdialog.h"
#include "platform/grid/view.h"
#include "screens/afterservice/AS1000X.h"

#include <QLabel>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// Answers every request with `body` and keeps the request's head.
class AddressPage : public QObject {
public:
    // No port is given to listen(), so the system picks a free one, and address() has to ask the
    // server for it. Replies come through signals on the test's own thread, so they go out only
    // while the search under test lets events run.
    AddressPage()
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *s = server.nextPendingConnection();
            // A request may arrive in several pieces, so the reply waits until the blank line that
            // ends the head has been collected. Body is read at that moment, which lets a test
            // swap it between two searches with the same page.
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                head += s->readAll();
                if (!head.contains("\r\n\r\n"))
                    return;
                // Content-Length counts the bytes of the UTF-8 body, not its characters; a Korean
                // syllable takes three bytes.
                s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: "
                         + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                s->disconnectFromHost();
            });
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }
    QTcpServer server;
    QByteArray head, body;
};

// Builds a reply with one result. The blanks around the postal code are deliberate: PostalCode()
// is expected to give "06234" without them. The texts go into the JSON unescaped, so a quote or
// backslash in an argument would break it.
QByteArray reply(const char *status, const QString &road, const QString &building = QStringLiteral("역삼빌딩"))
{
    return QStringLiteral("{\"status\":\"%1\",\"result\":[{\"zipcde\":\" 06234 \",\"rAddr\":\"%2\","
                          "\"jAddr\":\"서울 강남구 역삼동 1\",\"bdNm\":\"%3\"}]}")
        .arg(QString::fromUtf8(status), road, building)
        .toUtf8();
}

} // namespace

class TestAS1000X : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("TALVORIN_SETTINGS_DIR", m_settings.path().toUtf8());
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        page = std::make_unique<AddressPage>();
        // Each page gets its own port, so the setting is written again for every test, before the
        // dialog is created.
        Settings::write(AsAddress::kSearchServer, page->address());
    }
    void cleanup()
    {
        page.reset();
        script.reset();
    }

    void requestPath();
    void repliesAndPick();
    void enterInTheDetailClosesWithOk();

private:
    // The callers check the result straight after this returns, so the whole exchange with the
    // page must finish within the key press.
    void search(TfAS1000X &d, const QString &text)
    {
        auto *edit = child<QLineEdit>(d, "JUUSOO_SA");
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static int listed(TfAS1000X &d) { return child<Grid::View>(d, "cxGrid2TableView1")->model()->recordCount(); }

    QTemporaryDir m_settings;
    std::unique_ptr<DialogScript> script;
    std::unique_ptr<AddressPage> page;
};

void TestAS1000X::requestPath()
{
    // The outer blanks are trimmed, the inner one becomes "+", and each syllable is escaped as its
    // three UTF-8 bytes.
    QCOMPARE(AsAddress::RequestPath(QStringLiteral(" 테헤란로 1 ")),
             QByteArray("/test2.asp?keyword=%ED%85%8C%ED%97%A4%EB%9E%80%EB%A1%9C+1"));
    // Unescaped, "&" and "=" would split the keyword into further parameters.
    QCOMPARE(AsAddress::RequestPath(QStringLiteral("a&b=c")), QByteArray("/test2.asp?keyword=a%26b%3Dc"));
}

void TestAS1000X::repliesAndPick()
{
    TfAS1000X d;
    QVERIFY(showActive(d));
    page->body = reply("정상", QStringLiteral("서울 강남구 테헤란로 1 (역삼동)"));
    search(d, QStringLiteral("테헤란로 1"));
    QVERIFY(page->head.startsWith("GET /test2.asp?keyword=%ED%85%8C%ED%97%A4%EB%9E%80%EB%A1%9C+1 HTTP/1.1\r\n"));
    QVERIFY(page->head.contains("Content-Type: application/x-www-form-urlencoded;charset=euc-kr\r\n"));
    QCOMPARE(listed(d), 1);
    d.Pick(0);
    QCOMPARE(child<QTabWidget>(d, "page1")->currentIndex(), 1);
    QCOMPARE(d.PostalCode(), QStringLiteral("06234"));
    // The single bracketed part moves to the label and leaves the road address, with no blank left
    // at its end.
    QCOMPARE(child<QLabel>(d, "lbl_etcadd")->text(), QStringLiteral("(역삼동)"));
    QCOMPARE(d.RoadAddress(), QStringLiteral("서울 강남구 테헤란로 1"));
    QCOMPARE(d.DetailAddress(), QStringLiteral("역삼빌딩"));

    // Two bracketed parts: nothing beside, the first part still removed.
    page->body = reply("정상", QStringLiteral("서울 중구 세종대로 110 (태평로1가) [시청]"), QStringLiteral("<b>x</b>"));
    search(d, QStringLiteral("세종대로"));
    d.Pick(0);
    QCOMPARE(child<QLabel>(d, "lbl_etcadd")->text(), QString());
    // Three blanks are expected between "110" and "[시청]": the two that stood around the removed
    // part and one more in its place.
    QCOMPARE(d.RoadAddress(), QStringLiteral("서울 중구 세종대로 110   [시청]"));
    // Markup in a value is shown as it is.
    QCOMPARE(d.DetailAddress(), QStringLiteral("<b>x</b>"));
    QCOMPARE(child<QLabel>(d, "lbl_etcadd")->textFormat(), Qt::PlainText);

    // Another status: said, the list kept; no JSON; no server.
    page->body = QByteArray("{\"status\":\"검색결과없음\",\"result\":[]}");
    search(d, QStringLiteral("없는길"));
    QCOMPARE(messages(*script).last(), QStringLiteral("검색결과없음"));
    // The one record is still that of the search for "세종대로"; the refused reply did not clear it.
    QCOMPARE(listed(d), 1);
    // The status reads as a success, but the unquoted key makes the whole reply invalid JSON, so
    // the error must come from parsing and not from the status.
    page->body = QByteArray("{\"status\":\"정상\", result: <html>");
    search(d, QStringLiteral("깨진"));
    QCOMPARE(messages(*script).last(), QStringLiteral("json 타입변환 오류"));
    // Closing stops the listening while the setting still names the old port, so the next search
    // finds nobody there.
    page->server.close();
    search(d, QStringLiteral("서버없음"));
    QCOMPARE(messages(*script).last(), QStringLiteral("ERROR"));
}

void TestAS1000X::enterInTheDetailClosesWithOk()
{
    TfAS1000X d;
    page->body = reply("정상", QStringLiteral("서울 강남구 테헤란로 1 (역삼동)"));
    QVERIFY(showActive(d));
    search(d, QStringLiteral("테헤란로 1"));
    d.Pick(0);
    // Enter in the detail address closes with OK.
    auto *detail = child<QLineEdit>(d, "CUSTA2_MR");
    detail->setText(QStringLiteral("역삼빌딩 5층"));
    QTest::keyClick(detail, Qt::Key_Return);
    // The dialog was shown, not run modally, so its result is read directly from the object.
    QCOMPARE(d.ModalResult(), int(mrOk));
}

QTEST_MAIN(TestAS1000X)
#include "tst_AS1000X.moc"
