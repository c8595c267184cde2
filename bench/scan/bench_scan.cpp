// Times the delivery scan popup through a middleware: 1,000 labels scanned
// into TfLE5215W as key events (the label's keys and Enter), each read and
// appended to the host's grid, against the same statements per label issued
// one after another on the same connection (the look-up, the working line,
// the server time, the driver's mobile). Target: the popup at most 1.5x the
// statements. bench/scan/run.sh runs it (offscreen).
#include "../headless.h"
#include "../signin.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/scans/LE5215W.h"
#include "screens/scans/LE5338.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

namespace {

constexpr int kLabels = 1000;
const QString kCarrier = QStringLiteral("BNC1"), kDriver = QStringLiteral("BND1");

// The BNS prefix marks the rows of this benchmark, which the deletes find with LIKE 'BNS%'. Label
// 7 is BNS000007.
QString Label(int i) { return QStringLiteral("BNS%1").arg(i, 6, 10, QLatin1Char('0')); }

// Deletes what an earlier run left, then creates one carrier, one driver and kLabels order lines
// with their L333 rows, so that runs start from the same data.
void Prepare(Net::TRequest *db)
{
    db->Exec(QStringLiteral("DELETE FROM L333 WHERE BACODE LIKE 'BNS%'"));
    db->Exec(QStringLiteral("DELETE FROM L222 WHERE BACODE LIKE 'BNS%'"));
    db->Exec(QStringLiteral("DELETE FROM T101 WHERE BASCDE = ?"), {kDriver});
    db->Exec(QStringLiteral("DELETE FROM I101 WHERE SAUPNM = 'BN-C1'"));
    db->Exec(QStringLiteral("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('BN-C1', ?, 'BN배송', '2')"),
             {kCarrier});
    db->Exec(QStringLiteral("INSERT INTO T101 (DEVCDE, BASCDE, KORNME, MODTEL) VALUES (?, ?, 'BN기사', '010-0000-0000')"),
             {kCarrier, kDriver});
    // One INSERT per 250 rows and table makes four rounds for 1000 labels; the inner limit on
    // kLabels would cut a last, partial batch.
    for (int first = 0; first < kLabels; first += 250) {
        QStringList rows, states;
        QVariantList lineValues, stateValues;
        for (int i = first; i < first + 250 && i < kLabels; ++i) {
            rows << QStringLiteral("(?, ?, ?, ?, '수취인', '주소')");
            lineValues << Label(i) << Label(i) << Label(i) + QStringLiteral("M") << kCarrier;
            states << QStringLiteral("(?, ?, ?, ?)");
            // The same ORDCDE and MATCDE as the L222 row let the join in Statements find this one,
            // and kCarrier in SABUNN leads to the carrier's name in I101.
            stateValues << Label(i) << Label(i) + QStringLiteral("M") << Label(i) << kCarrier;
        }
        db->Exec(QStringLiteral("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE, MEMNME, OWNADD) VALUES ")
                     + rows.join(QStringLiteral(", ")),
                 lineValues);
        db->Exec(QStringLiteral("INSERT INTO L333 (ORDCDE, MATCDE, BACODE, SABUNN) VALUES ")
                     + states.join(QStringLiteral(", ")),
                 stateValues);
    }
}

// The statements the popup sends for one label, one after another.
void Statements(TfKDM &kdm, const QString &label)
{
    Net::TRequest *db = kdm.db;
    // Matches the label as barcode or as MATCDE. The ORDER BY puts a barcode match first and LIMIT
    // 1 keeps that row; hence the label is bound three times.
    const Net::DataSet found = db->Open(
        QStringLiteral("SELECT ORDCDE, MATCDE, CHNCDE, BACODE FROM L222 WHERE BACODE = ? OR MATCDE = ? "
                       "ORDER BY BACODE = ? DESC LIMIT 1"),
        {label, label, label});
    // Reads by the barcode from the look-up's column 3, not by the scanned text. DEVNME comes from
    // the carrier of the L333 row, else from that of the L222 row, else is empty; with the rows of
    // Prepare the first one answers. The result is dropped, as only the time counts.
    db->Open(QStringLiteral(
                 "SELECT A.BACODE, A.ORDCDE, A.MATCDE, A.MEMNME, A.OWNADD, A.DEVCDE, A.DUNCDE, "
                 "COALESCE(G.BAEDAT, '') AS BAEDAT, "
                 "COALESCE(NULLIF((SELECT S.CMPNME FROM I101 S WHERE S.SABUNN <> '' AND S.SABUNN = G.SABUNN LIMIT 1), ''), "
                 "(SELECT D.CMPNME FROM I101 D WHERE D.SABUNN <> '' AND D.SABUNN = A.DEVCDE LIMIT 1), '') AS DEVNME "
                 "FROM L222 A LEFT OUTER JOIN L333 G ON G.ORDCDE = A.ORDCDE AND G.MATCDE = A.MATCDE "
                 "WHERE A.BACODE = ? AND A.DEVCDE = ?"),
             {found.text(0, 3), kCarrier});
    kdm.GetServerTime(QStringLiteral("YYYYMMDD HHMM"));
    db->Open(QStringLiteral("SELECT MODTEL, KORNME FROM T101 WHERE BASCDE = ?"), {kDriver});
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before the application object, whose constructor chooses the platform plugin.
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    TfKDM kdm;
    kdm.SetHost(qEnvironmentVariable("TALVORIN_NET_HOST", QStringLiteral("127.0.0.1")),
                qEnvironmentVariableIntValue("TALVORIN_NET_PORT"));
    kdm.db->setPassword(qEnvironmentVariable("TALVORIN_NET_PASSWORD"));
    kdm.db->setPingInterval(0);
    try {
        kdm.db->Connect();
        signInAsSuperUser(*kdm.db);
        Prepare(kdm.db);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "set-up: %s\n", e.what());
        return 1;
    }
    Session.UserId = QStringLiteral("BENCH");
    Session.UserKind = QStringLiteral("슈퍼");

    TfLE5338 host(nullptr);
    host.show();
    // The popup appends its rows to the host's grid through this pointer, so the host is declared
    // first and outlives the popup.
    TDeliveryScanRun run;
    run.Grid = host.grd;
    run.Carrier = kCarrier;
    run.Driver = kDriver;
    run.DriverName = QStringLiteral("BN기사");
    run.HostCaption = host.windowTitle();
    TfLE5215W popup(&host, run);
    popup.show();

    // Both runs read rows the server has in memory: one untimed pass first.
    for (int i = 0; i < kLabels; ++i)
        Statements(kdm, Label(i));

    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kLabels; ++i) {
        // QTest delivers the keys synchronously, so the popup's work on a label falls within the
        // measured time.
        QTest::keyClicks(popup.BACODE_SA, Label(i));
        QTest::keyClick(popup.BACODE_SA, Qt::Key_Return);
    }
    const double popupMs = double(t.nsecsElapsed()) / 1e6;
    // A missing or extra row means the popup did other work than the statements below, so the
    // ratio would say nothing.
    if (host.grd->RecordCount() != kLabels) {
        std::fprintf(stderr, "the popup appended %d rows of %d\n", host.grd->RecordCount(), kLabels);
        return 1;
    }

    t.restart();
    for (int i = 0; i < kLabels; ++i)
        Statements(kdm, Label(i));
    const double statementsMs = double(t.nsecsElapsed()) / 1e6;

    std::printf("delivery scan popup, %d labels as key events: %.0f ms\n", kLabels, popupMs);
    std::printf("the same statements per label, one after another: %.0f ms\n", statementsMs);
    std::printf("ratio popup / statements: %.2f (target at most 1.50)\n", popupMs / statementsMs);
    popup.hide();
    // A failed clean-up is ignored because the figures are already out and the next run's Prepare
    // deletes the same rows, along with the carrier and driver that stay behind here.
    try {
        kdm.db->Exec(QStringLiteral("DELETE FROM L333 WHERE BACODE LIKE 'BNS%'"));
        kdm.db->Exec(QStringLiteral("DELETE FROM L222 WHERE BACODE LIKE 'BNS%'"));
    } catch (const std::exception &) {
    }
    return 0;
}
