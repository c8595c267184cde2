// Times the period closing list's export through a middleware: 20,000
// tickets of a month with three repair lines each, exported by TfAS2003 (the
// statement, the folding into one line per ticket and the file), against
// fetching the same export statement alone on the same connection.
// Target: at most 1.5x. bench/afterservice/run.sh runs it (offscreen).
#include "../headless.h"
#include "../signin.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdcaledit.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/afterservice/AS2003.h"
#include "screens/afterservice/asticketexport.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Every row this run writes carries this code and Clear deletes by it alone, so it must not be the
// code of a customer whose tickets matter.
const QString kCustomer = QStringLiteral("BNCLC");

// Runs before the inserts, so rows left by an aborted run neither clash with the new ones nor
// swell the list, and again at the end. The table name is spliced into the text because a
// placeholder can stand for a value but not for an identifier.
void Clear(Net::TRequest *db)
{
    for (const char *t : {"AS10", "AS11", "AS01", "AS04", "AS05"})
        db->Exec(QStringLiteral("DELETE FROM TALVR_AS_DB.%1 WHERE CUSCDE = ?").arg(QLatin1String(t)), {kCustomer});
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, since Qt picks its platform plugin while that object is
    // constructed.
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    // Text that is no number converts to 0 and is raised to 1. The number source below yields at
    // most 100,000, so a larger argument adds no further tickets.
    const int tickets = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20000;
    QTemporaryDir dir;
    qputenv("TALVORIN_SETTINGS_DIR", dir.filePath(QStringLiteral("settings")).toUtf8());
    const QString answers = dir.filePath(QStringLiteral("answers"));
    // Only the path is set here. The file behind it is written anew in each round, just before the
    // export that needs it.
    qputenv("TALVORIN_DIALOG_ANSWERS", answers.toUtf8());
    TfKDM kdm;
    kdm.SetHost(qEnvironmentVariable("TALVORIN_NET_HOST", QStringLiteral("127.0.0.1")),
                qEnvironmentVariableIntValue("TALVORIN_NET_PORT"));
    kdm.db->setPassword(qEnvironmentVariable("TALVORIN_NET_PASSWORD"));
    kdm.db->setPingInterval(0);
    try {
        kdm.db->Connect();
        signInAsSuperUser(*kdm.db);
        Clear(kdm.db);
        const QString digits = QStringLiteral("(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 "
                                              "UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL "
                                              "SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9)");
        // Five digit tables crossed give 100,000 combinations. Digits a=4, b=3, c=2, e=0, f=0 make
        // 1 + 4 + 30 + 200 = 235. The text ends in its own WHERE, so it fits only at the end of a
        // statement, straight after FROM.
        const QString numbers = QStringLiteral("(SELECT 1 + a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 10000 * f.d "
                                               "AS seq FROM %1 a, %1 b, %1 c, %1 e, %1 f) n WHERE seq <= %2")
                                    .arg(digits, QString::number(tickets));
        kdm.db->Exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS01 (CUSCDE, PRDCDE, PRDNME, BRNDCD, PD_GBN) VALUES "
                                    "(?, 'BM1', '벤치 냉장고', 'B1', 'P1'), (?, 'BM2', '벤치 교환모델', 'B1', 'P1')"),
                     {kCustomer, kCustomer});
        // The keys repeat codes the other seeded rows use: 40 is the tickets' STACDE, 11 their
        // JOBGBN, B1 and P1 are the items' BRNDCD and PD_GBN. Change them together.
        kdm.db->Exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS04 (CUSCDE, JOBCDE, CDEKEY, JOBNME, CDENME) VALUES "
                                    "(?, 'A-S11', '40', '상태', '출고완료'), (?, 'A-S16', '11', '작업', '방문수리'), "
                                    "(?, 'A-S34', 'B1', '브랜드', '벤치브랜드'), (?, 'A-S35', 'P1', 'PD', '대형가전')"),
                     {kCustomer, kCustomer, kCustomer, kCustomer});
        kdm.db->Exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS05 (CUSCDE, DEVCDE, DEVNME) VALUES (?, 'BA1', '벤치센터')"),
                     {kCustomer});
        // Tickets spread over the days of March 2030, each with its customer's name, phone and address.
        kdm.db->Exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS10 (CUSCDE, AS_DAT, AS_SER, STACDE, YIGCDE, CUSTNM, CUSTTL, "
                                    "CUSTZP, CUSTAD, CUSTA2, PRDCDE, JEJOYM, SALEDT, CSFAIL, FEEGBN, JOBGBN, DAMDNG, "
                                    "SURYRM, SURYST, TOTAMT, GONAMT, VATAMT, STARDT, SURYDT, CHLDAT) "
                                    "SELECT ?, DATE_FORMAT(DATE('2030-03-01') + INTERVAL (seq % 31) DAY, '%Y%m%d'), seq, "
                                    "'40', 'BA1', CONCAT('고객', seq), CONCAT('010-1234-', LPAD(seq % 10000, 4, '0')), "
                                    "'06234', '서울 강남구 테헤란로 1', CONCAT(seq, '호'), 'BM1', CONCAT('SN', seq), "
                                    "'20290105', '전원이 들어오지 않음', seq % 2, '11', 'BENCH', '부품 교체 후 정상', "
                                    "'유상수리', 33000, 30000, 3000, '2030-03-01 10:00:00', '2030-03-02 11:00:00', "
                                    "'2030-03-03 12:00:00' FROM %1")
                         .arg(numbers),
                     {kCustomer});
        kdm.db->Exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS11 (CUSCDE, AS_DAT, AS_SER, AS_SLN, BUWICD, GOJNCD, SURYCD, "
                                    "PARTCD, CHNMDL) SELECT A.CUSCDE, A.AS_DAT, A.AS_SER, k.n, '01', '02', "
                                    "IF(k.n = 3, 'T01', 'A01'), 'PT-DOOR', IF(k.n = 3, 'BM2', '') FROM TALVR_AS_DB.AS10 A, "
                                    "(SELECT 1 n UNION ALL SELECT 2 UNION ALL SELECT 3) k WHERE A.CUSCDE = ?"),
                     {kCustomer});
    } catch (const std::exception &e) {
        // Leaves without cleaning up; whatever was already inserted goes with the Clear at the
        // start of the next run.
        std::fprintf(stderr, "set-up: %s\n", e.what());
        return 1;
    }
    // Set before the screen is built, so that its constructor and InitForm already find the seeded
    // customer in the session.
    Session.UserId = QStringLiteral("BENCH");
    Session.AsCustomerCode = kCustomer;

    TfAS2003 screen;
    screen.InitForm();
    // The widgets are looked up by object name and used without a null check, so a renamed widget
    // on the screen must be renamed here too.
    screen.findChild<QComboBox *>(QStringLiteral("CB_DAT"))->setCurrentIndex(1);
    // The period spans all seeded AS_DAT values: seq % 31 runs from 0 to 30 and is added to 1
    // March, which ends at 31 March.
    screen.findChild<TqdCalEdit *>(QStringLiteral("FRMDAT_SA"))->SetText(QStringLiteral("20300301"));
    screen.findChild<TqdCalEdit *>(QStringLiteral("TOODAT_SA"))->SetText(QStringLiteral("20300331"));
    // The search runs once and outside the clock; the rounds below time the export alone.
    screen.DoFind();
    const int listed = screen.findChild<Grid::View *>(QStringLiteral("TV"))->model()->recordCount();

    const AsTicketExport::Kind kind{.ticketExtras = false, .repairerName = true, .exchangeLinesOnly = false};
    // Select supplies the statement up to its conditions. The three placeholders added here take
    // params in order: customer, first day, last day. Sorting by ticket and then AS_SLN keeps the
    // lines of one ticket together.
    const QString statement = AsTicketExport::Select(kind)
                              + QStringLiteral(" WHERE A.CUSCDE = ? AND A.AS_DAT BETWEEN ? AND ? "
                                               "ORDER BY A.CUSCDE, A.AS_DAT, A.AS_SER, L.AS_SLN");
    const QVariantList params{kCustomer, QStringLiteral("20300301"), QStringLiteral("20300331")};
    // Alternated three times; the best of each.
    QElapsedTimer t;
    // Start values far above any real time, so the first round replaces both.
    double exportMs = 1e18, fetchMs = 1e18;
    int fetched = 0;
    qint64 bytes = 0;
    for (int round = 0; round < 3; ++round) {
        try {
            t.start();
            // The clock is read once the whole result is in memory and before rows is destroyed,
            // so freeing it is not counted.
            const Net::DataSet rows = kdm.db->Open(statement, params);
            fetchMs = std::min(fetchMs, double(t.nsecsElapsed()) / 1e6);
            fetched = rows.rowCount();
        } catch (const std::exception &e) {
            std::fprintf(stderr, "statement: %s\n", e.what());
            return 1;
        }
        // The name has no extension, while the export's result is looked for under the same path
        // with .XLS added.
        const QString path = dir.filePath(QStringLiteral("closing%1").arg(round));
        QFile a(answers);
        // WriteOnly truncates, so the file holds just this round's path.
        if (!a.open(QIODevice::WriteOnly))
            return 1;
        a.write(path.toUtf8() + "\n");
        // QFile buffers its writes; without the close the path might not be on disk when DoNick1
        // asks for it.
        a.close();
        t.restart();
        screen.DoNick1();
        exportMs = std::min(exportMs, double(t.nsecsElapsed()) / 1e6);
        // The size of a missing file is 0, so an export that wrote nothing shows up here. Each
        // round overwrites the value, and the last one decides the exit code.
        bytes = QFileInfo(path + QStringLiteral(".XLS")).size();
        QFile::remove(path + QStringLiteral(".XLS"));
    }
    std::printf("closing list export of %d tickets (%d statement rows, file %lld bytes): %.0f ms\n", listed, fetched,
                static_cast<long long>(bytes), exportMs);
    std::printf("the export statement alone: %.0f ms\n", fetchMs);
    // Compares the two best times, so 900 ms against 600 ms prints 1.50. A missed target is only
    // printed and does not change the exit code.
    std::printf("ratio export / statement: %.2f (target at most 1.50)\n", exportMs / fetchMs);
    // A failed clean-up is ignored because the figures are already out and the next run clears
    // first.
    try {
        Clear(kdm.db);
    } catch (const std::exception &) {
    }
    return bytes > 0 ? 0 : 1;
}
