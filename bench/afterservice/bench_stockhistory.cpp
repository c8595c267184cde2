// Times the stock history's daily tab through a middleware: one year of an
// item with 200,000 movement rows (receipts, issues, moves and exchange
// issues of completed ticket lines) searched by TfAS3033, against the four
// grouped statements of that search alone on the same connection.
// Target: at most 1.5x. bench/afterservice/run.sh runs it (offscreen).
#include "../headless.h"
#include "../signin.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/afterservice/AS3033.h"
#include "screens/afterservice/asstockhistory.h"
#include "screens/afterservice/asticket.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString kCustomer = QStringLiteral("BNSHC");

// Takes in the four movement sources, AS10 being the header of the AS11 lines, as well as AS30 and
// AS04, which this benchmark does not fill itself.
void Clear(Net::TRequest *db)
{
    for (const char *t : {"AS20", "AS21", "AS22", "AS10", "AS11", "AS30", "AS04"})
        db->Exec(QStringLiteral("DELETE FROM TALVR_AS_DB.%1 WHERE CUSCDE = ?").arg(QLatin1String(t)), {kCustomer});
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    // At least 4, so that each of the four kinds of movement gets one row or more.
    const int rows = argc > 1 ? std::max(4, QString::fromLocal8Bit(argv[1]).toInt()) : 200000;
    // Integer division drops the remainder: 10 requested rows give 2 of each kind. The report
    // therefore prints 4 * each, here 8, and not the argument.
    const int each = rows / 4;
    QTemporaryDir dir;
    qputenv("TALVORIN_SETTINGS_DIR", dir.filePath(QStringLiteral("settings")).toUtf8());
    qputenv("TALVORIN_DIALOG_ANSWERS", dir.filePath(QStringLiteral("answers")).toUtf8());
    Settings::write(AsTicket::kBaseCustomerCode, kCustomer);
    TfKDM kdm;
    kdm.SetHost(qEnvironmentVariable("TALVORIN_NET_HOST", QStringLiteral("127.0.0.1")),
                qEnvironmentVariableIntValue("TALVORIN_NET_PORT"));
    kdm.db->setPassword(qEnvironmentVariable("TALVORIN_NET_PASSWORD"));
    kdm.db->setPingInterval(0);
    try {
        kdm.db->Connect();
        signInAsSuperUser(*kdm.db);
        Clear(kdm.db);
        // Numbers 1..each from a cross join of digits (the desk account reads no sequence tables).
        const QString digits = QStringLiteral("(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 "
                                              "UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL "
                                              "SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9)");
        // Six digit tables reach 1,000,000, enough for the 50,000 numbers each kind needs by
        // default.
        const QString numbers = QStringLiteral("(SELECT 1 + a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 10000 * f.d + "
                                               "100000 * g.d AS seq FROM %1 a, %1 b, %1 c, %1 e, %1 f, %1 g) n "
                                               "WHERE seq <= %2")
                                    .arg(digits, QString::number(each));
        // Movements spread over the days of 2030, fee kinds alternating.
        const QString day = QStringLiteral("DATE_FORMAT(DATE('2030-01-01') + INTERVAL (seq % 365) DAY, '%Y%m%d')");
        // One INSERT serves both tables, as they differ only in names. The parts are table, date,
        // serial, quantity and agency column, in the order the markers %1 to %5 expect.
        for (const char *t : {"AS20|WIPDAT|WIPSER|WIPQTY|DEVCDE", "AS21|OUTDAT|OUTSER|OUTQTY|DEVCDE"}) {
            const QStringList p = QString::fromLatin1(t).split(u'|');
            // All seven strings go into a single arg call, which replaces in one pass. Chained
            // calls would scan the inserted text again, and that text holds percent signs of its
            // own. Quantities come out as 1 to 3.
            kdm.db->Exec(QStringLiteral("INSERT INTO TALVR_AS_DB.%1 (CUSCDE, %2, %3, PRDCDE, %4, FEEGBN, %5) "
                                        "SELECT ?, %6, seq, 'BHP', 1 + seq % 3, seq % 2, 'BA1' FROM %7")
                             .arg(p[0], p[1], p[2], p[3], p[4], day, numbers),
                         {kCustomer});
        }
        // One move row names both agencies, BA1 giving and BA2 receiving.
        kdm.db->Exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS22 (CUSCDE, MOVDAT, MOVSER, PRDCDE, MOVQTY, FEEGBN, OUTDEV, "
                                    "WIPDEV) SELECT ?, %1, seq, 'BHP', 1, seq % 2, 'BA1', 'BA2' FROM %2")
                         .arg(day, numbers),
                     {kCustomer});
        // The tickets are dated the day before the searched year and only their SURYDT falls
        // inside it. They can count in 2030 by that date alone.
        kdm.db->Exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS10 (CUSCDE, AS_DAT, AS_SER, STACDE, YIGCDE, SURYDT) "
                                    "SELECT ?, '20291231', 100000 + seq, '30', 'BA1', "
                                    "DATE('2030-01-01') + INTERVAL (seq % 365) DAY + INTERVAL 10 HOUR "
                                    "FROM %1")
                         .arg(numbers),
                     {kCustomer});
        // Repeats the date and serial formula of the AS10 insert, so each ticket gets exactly one
        // line. The item stands in CHNMDL, not in a PRDCDE column as in the other movements.
        kdm.db->Exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS11 (CUSCDE, AS_DAT, AS_SER, AS_SLN, SURYCD, PARTQY, FEEGBN, "
                                    "CHNMDL, STACDE) SELECT ?, '20291231', 100000 + seq, 1, 'T01', 1, seq % 2, 'BHP', '30' "
                                    "FROM %1")
                         .arg(numbers),
                     {kCustomer});
    } catch (const std::exception &e) {
        std::fprintf(stderr, "set-up: %s\n", e.what());
        return 1;
    }
    // The session has to carry the seeded customer before the screen below is created.
    Session.UserId = QStringLiteral("BENCH");
    Session.AsCustomerCode = kCustomer;

    QElapsedTimer t;
    double screenMs = 0;
    int shown = 0;
    {
        TfAS3033 screen;
        screen.InitForm();
        // The whole of 2030 is searched, and seq % 365 spreads the rows over just these 365 days,
        // so no seeded movement lies outside.
        screen.findChild<TqdCalEdit *>(QStringLiteral("FRMDAT_SA"))->SetText(QStringLiteral("20300101"));
        screen.findChild<TqdCalEdit *>(QStringLiteral("TOODAT_SA"))->SetText(QStringLiteral("20301231"));
        screen.findChild<TqdPopEdit *>(QStringLiteral("PRDCDE_SA"))->setText(QStringLiteral("BHP"));
        // The tab is chosen before the clock starts, so switching to it is not counted as search
        // time.
        screen.findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(1);
        t.start();
        screen.DoFind();
        screenMs = double(t.nsecsElapsed()) / 1e6;
        // Read after the time is taken; the count appears in the report, so an empty search can be
        // told from a fast one.
        shown = screen.findChild<Grid::View *>(QStringLiteral("grdTV"))->model()->recordCount();
    }
    double statementsMs = 0;
    try {
        // Same customer, item and period as on the screen. The second field stays empty, as no
        // value was entered on the screen beyond dates and item.
        AsStockHistory::Query q{kCustomer, {}, QStringLiteral("BHP"), QStringLiteral("20300101"), QStringLiteral("20301231")};
        t.restart();
        // The sums are thrown away, but the time still includes running each statement and
        // receiving its result.
        for (auto k : {AsStockHistory::Kind::Receipt, AsStockHistory::Kind::Issue, AsStockHistory::Kind::Exchange,
                       AsStockHistory::Kind::Move})
            AsStockHistory::DailySums(*kdm.db, q, k);
        statementsMs = double(t.nsecsElapsed()) / 1e6;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "statements: %s\n", e.what());
        return 1;
    }
    std::printf("stock history, daily tab over 2030 with %d movement rows: %.0f ms (%d rows shown)\n", 4 * each,
                screenMs, shown);
    std::printf("the four grouped statements alone: %.0f ms\n", statementsMs);
    // The target is only printed beside the ratio; the program returns 0 whether or not it is met.
    std::printf("ratio daily tab / statements: %.2f (target at most 1.50)\n", screenMs / statementsMs);
    // Failure here is ignored, since the next run deletes the same rows before seeding.
    try {
        Clear(kdm.db);
    } catch (const std::exception &) {
    }
    return 0;
}
