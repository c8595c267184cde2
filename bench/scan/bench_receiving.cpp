// Times the receiving batch through a middleware: 2,000 ticked lines
// registered by TfLB5141's "입고스캔일괄등록", against the same per-line
// transactions issued one after another on the same connection (the L333
// update, the ORDSLN read, the L117 insert, the CODAMT update). Both runs
// start from the same unreceived lines. Target: the screen at most 1.3x the
// transactions. bench/scan/run.sh runs it (offscreen).
#include "../headless.h"
#include "../signin.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/masters/radiogroup.h"
#include "screens/scans/LB5141.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kLines = 2000;
const QString kCompany = QStringLiteral("BRC1");

QString Label(int i) { return QStringLiteral("BRL%1").arg(i, 6, 10, QLatin1Char('0')); }

void Clear(Net::TRequest *db)
{
    db->Exec(QStringLiteral("DELETE FROM L117 WHERE ORDCDE LIKE 'BRL%'"));
    db->Exec(QStringLiteral("DELETE FROM L333 WHERE BACODE LIKE 'BRL%'"));
    db->Exec(QStringLiteral("DELETE FROM L222 WHERE BACODE LIKE 'BRL%'"));
    db->Exec(QStringLiteral("DELETE FROM I101 WHERE SAUPNM = 'BR-C1'"));
}

void Prepare(Net::TRequest *db)
{
    Clear(db);
    db->Exec(QStringLiteral("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('BR-C1', ?, 'BR입고', '2')"),
             {kCompany});
    for (int first = 0; first < kLines; first += 250) {
        QStringList rows, states;
        QVariantList lineValues, stateValues;
        for (int i = first; i < first + 250 && i < kLines; ++i) {
            rows << QStringLiteral("(?, ?, ?, ?, '20260304', '수취인', ?)");
            lineValues << Label(i) << Label(i) << Label(i) + QStringLiteral("M") << kCompany << i;
            states << QStringLiteral("(?, ?, ?)");
            stateValues << Label(i) << Label(i) + QStringLiteral("M") << Label(i);
        }
        db->Exec(QStringLiteral("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE, JUUHAK, MEMNME, ADMSER) VALUES ")
                     + rows.join(QStringLiteral(", ")),
                 lineValues);
        db->Exec(QStringLiteral("INSERT INTO L333 (ORDCDE, MATCDE, BACODE) VALUES ") + states.join(QStringLiteral(", ")),
                 stateValues);
    }
}

// Back to unreceived lines without history.
void Reset(Net::TRequest *db)
{
    db->Exec(QStringLiteral("DELETE FROM L117 WHERE ORDCDE LIKE 'BRL%'"));
    db->Exec(QStringLiteral("UPDATE L333 SET IPPDAT = '', SABUNN = '' WHERE BACODE LIKE 'BRL%'"));
    db->Exec(QStringLiteral("UPDATE L222 SET CODAMT = 0 WHERE BACODE LIKE 'BRL%'"));
}

// One line's transaction as a plain client would send it.
void Transaction(Net::TRequest *db, int i)
{
    const QString ord = Label(i), mat = Label(i) + QStringLiteral("M");
    TServerTransaction tx(db);
    db->Exec(QStringLiteral("UPDATE L333 SET IPPDAT = ?, SABUNN = ? WHERE ORDCDE = ? AND MATCDE = ? AND IPPDAT = ''"),
             {QStringLiteral("20260304"), kCompany, ord, mat});
    const Net::DataSet ds = db->Open(
        QStringLiteral("SELECT COALESCE(MAX(ORDSLN), 0) FROM L117 WHERE ORDCDE = ? AND MATCDE = ?"), {ord, mat});
    const int next = ds.text(0, 0).toInt() + 1;
    db->Exec(QStringLiteral("INSERT INTO L117 (ORDCDE, MATCDE, ORDSLN, BACODE, JNGNUM, JNGCDE, JNGDAT, JNGTIM, POSTNM, "
                            "POSTSA, POSTTE) VALUES (?, ?, ?, ?, '05', '입고', '20260304', '1200', 'BR입고', "
                            "'일괄등록', '일괄등록')"),
             {ord, mat, next, ord});
    db->Exec(QStringLiteral("UPDATE L222 SET CODAMT = ? WHERE ORDCDE = ? AND MATCDE = ?"), {next, ord, mat});
    tx.Commit();
}

} // namespace

int main(int argc, char **argv)
{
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
    qputenv("TALVORIN_DIALOG_ANSWERS", "/dev/null");

    TfLB5141 screen(nullptr);
    screen.show();
    screen.DEVCDE_SA->setText(kCompany);
    screen.DEVNME_SA->setText(QStringLiteral("BR입고"));
    screen.FRMDAT_SA->SetText(QStringLiteral("20260304"));
    screen.TOODAT_SA->SetText(QStringLiteral("20260304"));

    // A warm-up round of each first, then timed rounds of each in turn; the
    // fastest of each counts, so that load from other programs on the machine
    // in one round does not decide the ratio.
    constexpr int kRounds = 4;
    double screenMs = 1e300, peerMs = 1e300, searchMs = 0;
    QElapsedTimer t;
    for (int round = 0; round < kRounds; ++round) {
        Reset(kdm.db);
        screen.Search();
        if (screen.cxGrid2->model()->recordCount() != kLines) {
            std::fprintf(stderr, "the search listed %d lines of %d\n", screen.cxGrid2->model()->recordCount(), kLines);
            return 1;
        }
        screen.TickAll(true);
        t.start();
        screen.RegisterBatch();
        const double batchMs = double(t.nsecsElapsed()) / 1e6;
        const int received = kdm.db->Open(QStringLiteral("SELECT COUNT(*) FROM L117 WHERE ORDCDE LIKE 'BRL%'")).text(0, 0).toInt();
        if (received != kLines) {
            std::fprintf(stderr, "the batch wrote %d history rows of %d\n", received, kLines);
            return 1;
        }
        // The closing search alone, as the batch runs it.
        t.restart();
        screen.Search();
        const double closingMs = double(t.nsecsElapsed()) / 1e6;
        screen.cxRadio->SetItemIndexQuietly(0);
        Reset(kdm.db);
        t.restart();
        for (int i = 0; i < kLines; ++i)
            Transaction(kdm.db, i);
        const double transactionsMs = double(t.nsecsElapsed()) / 1e6;
        if (round == 0)
            continue;
        if (batchMs < screenMs) {
            screenMs = batchMs;
            searchMs = closingMs;
        }
        peerMs = std::min(peerMs, transactionsMs);
    }
    // The batch's time includes its closing search of the received lines.
    std::printf("receiving batch, %d ticked lines, fastest of %d rounds: %.0f ms\n", kLines, kRounds - 1, screenMs);
    std::printf("  of which its closing search of the received lines about: %.0f ms\n", searchMs);
    std::printf("the same per-line transactions, one after another, fastest of %d rounds: %.0f ms\n", kRounds - 1, peerMs);
    std::printf("ratio batch / transactions: %.2f (target at most 1.30)\n", screenMs / peerMs);
    try {
        Clear(kdm.db);
    } catch (const std::exception &) {
    }
    return 0;
}
