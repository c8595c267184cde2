// Off loopback the middleware speaks TLS and the client pins the server's
// certificate by its SHA-256 fingerprint: the right one works (statements,
// compressed rows, a file), a wrong or missing one is refused, and a client
// that expects TLS does not fall back to a plain server.
#include "netfixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// A self-signed certificate and key in a folder of the test's own.
struct Certificate {
    // Declared first because members initialise in declaration order and both paths below are
    // built from it. The folder is deleted with this object, so a Certificate has to outlive any
    // server using its files.
    QTemporaryDir dir;
    QString cert = dir.filePath("server.crt"), key = dir.filePath("server.key");
    QString fingerprint;
    Certificate()
    {
        QProcess make;
        make.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                               "-days", "2", "-subj", "/CN=tst_tls", "-keyout", key, "-out", cert});
        make.waitForFinished(30000);
        QProcess fp;
        fp.start("openssl", {"x509", "-in", cert, "-noout", "-fingerprint", "-sha256"});
        fp.waitForFinished(30000);
        // openssl prints a label, an equals sign and colon-separated hex pairs; section keeps what
        // follows the first equals sign. If openssl failed, the result is empty.
        fingerprint = QString::fromLatin1(fp.readAllStandardOutput()).trimmed().section('=', 1);
    }
    NetTest::ServerOptions offLoopback() const
    {
        NetTest::ServerOptions o;
        o.extra = "listen_address=0.0.0.0\ntls_cert=" + cert.toStdString() + "\ntls_key=" + key.toStdString() + "\n";
        return o;
    }
};

// Only configures the request; the connection is made later, by refusal().
std::unique_ptr<Net::TRequest> link(int port, const QString &fingerprint, bool compress = false)
{
    auto r = std::make_unique<Net::TRequest>();
    r->setHost("127.0.0.1");
    r->setPort(port);
    r->setPassword(QString::fromStdString(TestEnv::netPassword()));
    r->setFingerprint(fingerprint);
    r->setTimeOut(30);
    r->setPingInterval(0);
    r->setCompression(compress);
    return r;
}

// The refusal text of Connect(), empty when it connected.
std::string refusal(Net::TRequest &r)
{
    try {
        r.Connect();
    } catch (const Net::NetError &e) {
        // A non-fatal check, so the text is still returned for the caller to search. Exceptions
        // other than NetError pass through.
        EXPECT_EQ(e.reason(), Net::NetError::Refused) << e.what();
        return e.what();
    }
    return {};
}

} // namespace

TEST(Tls, TheRightFingerprintWorksAWrongOneIsRefused)
{
    TALVORIN_REQUIRE_SERVICES();
    Certificate c;
    // SHA-256 gives 32 bytes, hence 64 hex digits. Stopping here also guarantees that
    // wrongPrint[0] below exists.
    ASSERT_EQ(Net::Wire::Tls::normalFingerprint(c.fingerprint.toStdString()).size(), 64u) << c.fingerprint.toStdString();
    NetTest::OwnServer server(c.offLoopback());

    // Lower case without colons, while the wrong print below keeps openssl's own form.
    auto good = link(server.port(), c.fingerprint.toLower().remove(':'), true);
    ASSERT_EQ(refusal(*good), "");
    TestEnv::signIn(*good);
    const Net::DataSet rows = good->Open("SELECT seq, REPEAT('가', 300) FROM seq_1_to_2000");
    ASSERT_EQ(rows.rowCount(), 2000);
    EXPECT_EQ(rows.text(1999, 0), "2000");
    // Each such text is 900 bytes in UTF-8, so the 2000 rows carry about 1.8 MB before
    // compression.
    EXPECT_EQ(rows.text(5, 1), QString("가").repeated(300));
    QBuffer up;
    up.setData(QByteArray(600000, 'x'));
    up.open(QIODevice::ReadOnly);
    good->PutFile("ANNOUNCEMENT", "tst_tls.bin", up);
    QBuffer down;
    down.open(QIODevice::WriteOnly);
    good->GetFile("ANNOUNCEMENT", "tst_tls.bin", down);
    EXPECT_EQ(down.data(), QByteArray(600000, 'x'));

    QString wrongPrint = c.fingerprint;
    // Changes one digit to another valid one (A to B, anything else to A), so the print stays well
    // formed and fails only by not matching.
    wrongPrint[0] = wrongPrint[0] == 'A' ? 'B' : 'A';
    auto wrong = link(server.port(), wrongPrint);
    EXPECT_NE(refusal(*wrong).find("is not the one client.conf names"), std::string::npos);
    auto none = link(server.port(), {});
    EXPECT_NE(refusal(*none).find("must name its certificate"), std::string::npos);
    // The refused links must not have disturbed the first connection.
    EXPECT_TRUE(good->Ping());
}

TEST(Tls, AClientThatExpectsTlsRefusesAPlainServer)
{
    TALVORIN_REQUIRE_SERVICES();
    Certificate c;
    auto r = link(TestEnv::netPort(), c.fingerprint);   // the suite's middleware, on loopback
    EXPECT_NE(refusal(*r).find("does not speak TLS"), std::string::npos);
}

TEST(Tls, OffLoopbackTheServerNeedsItsCertificate)
{
    Certificate c;
    QTemporaryDir dir;
    QFile conf(dir.filePath("server.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("listen_address=0.0.0.0\nlisten_port=1\nconnection_password=x\nfiles_root=/tmp\n");
    // Closing flushes the buffered text before the server process reads the file.
    conf.close();
    QProcess p;
    p.start(TV_SERVER_BIN, {"--config", conf.fileName()});
    // The server has to exit by itself; one that kept running would fail here after 30 seconds.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_NE(p.exitCode(), 0);
    // A non-zero exit could have another cause, so the message is checked too.
    EXPECT_TRUE(p.readAllStandardError().contains("tls_cert and tls_key must be set")) << "no clear refusal";
}
