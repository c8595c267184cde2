// Times the bulk receipt of the stock entry screen through a middleware: a
// workbook of 10,000 rows uploaded (read and checked against the customer's
// items and agencies) and booked in one transaction, against the same rows
// written by multi-row INSERTs alone (as few statements as the parameter
// limit allows) on the same connection. Target: at most 3x.
// bench/afterservice/run.sh runs it (offscreen).
#include "../headless.h"
#include "../signin.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdcaledit.h"
#include "platform/net/request.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/writer.h"
#include "screens/afterservice/AS3001.h"
#include "screens/afterservice/asticket.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdio>

namespace {

const QString kCustomer = QStringLiteral("BNSTC");
const QString kDay = QStringLiteral("20310301");
// Workbook rows cycle through this many item codes, so 10,000 rows use each item 50 times.
constexpr int kItems = 200;

// Covers the booked receipts as well as the items and agencies they refer to.
void Clear(Net::TRequest *db)
{
    for (const char *t : {"AS20", "AS01", "AS05"})
        db->Exec(QStringLiteral("DELETE FROM TALVR_AS_DB.%1 WHERE CUSCDE = ?").arg(QLatin1String(t)), {kCustomer});
}

// COUNT(*) without GROUP BY returns exactly one row, even for an empty table, so reading cell (0,
// 0) needs no row check.
int Count(Net::TRequest *db)
{
    return db->Open(QStringLiteral("SELECT COUNT(*) FROM TALVR_AS_DB.AS20 WHERE CUSCDE = ?"), {kCustomer}).text(0, 0).toInt();
}

// Wraps at kItems and pads to four digits: 205 gives 205 % 200 = 5, hence BI0005. The set-up, the
// workbook and the plain INSERTs share this function, so their codes agree.
QString Item(int i) { return QStringLiteral("BI%1").arg(i % kItems, 4, 10, QLatin1Char('0')); }
// Cycles through BA0, BA1 and BA2, the three agencies the set-up inserts.
QString Agency(int i) { return QStringLiteral("BA%1").arg(i % 3); }

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10000;
    QTemporaryDir dir;
    qputenv("TALVORIN_SETTINGS_DIR", dir.filePath(QStringLiteral("settings")).toUtf8());
    // Written after TALVORIN_SETTINGS_DIR points into the temporary directory, and before the
    // screen is built.
    Settings::write(AsTicket::kBaseCustomerCode, kCustomer);
    TfKDM kdm;
    kdm.SetHost(qEnvironmentVariable("TALVORIN_NET_HOST", QStringLiteral("127.0.0.1")),
                qEnvironmentVariableIntValue("TALVORIN_NET_PORT"));
    kdm.db->setPassword(qEnvironmentVariable("TALVORIN_NET_PASSWORD"));
    kdm.db->setPingInterval(0);
    try {
        kdm.db->Connect();
        signInAsSuperUser(*kdm.db);
        // Fixes NOW() for this connection at 10:00 on the day held in kDay, so server dates agree
        // with the booking day whenever the benchmark is run.
        kdm.db->Exec(QStringLiteral("SET timestamp = UNIX_TIMESTAMP('2031-03-01 10:00:00')"));
        Clear(kdm.db);
        // Items and agencies have to be there before the upload, which checks every workbook row
        // against them.
        for (int i = 0; i < kItems; ++i)
            kdm.db->Exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS01 (CUSCDE, PRDCDE, PRDNME) VALUES (?, ?, ?)"),
                         {kCustomer, Item(i), QStringLiteral("부품%1").arg(i)});
        for (int i = 0; i < 3; ++i)
            kdm.db->Exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS05 (CUSCDE, DEVCDE, DEVNME) VALUES (?, ?, ?)"),
                         {kCustomer, Agency(i), QStringLiteral("센터%1").arg(i)});
    } catch (const std::exception &e) {
        std::fprintf(stderr, "set-up: %s\n", e.what());
        return 1;
    }
    const QString path = dir.filePath(QStringLiteral("receipts.xlsx"));
    Sheet::Workbook book;
    Sheet::Worksheet &sheet = book.addSheet(QStringLiteral("Sheet1"));
    // Row 1 is the heading, so record i stands in row i + 2. Column 2 stays empty.
    sheet.setText(1, 1, QStringLiteral("거래처코드"));
    for (int i = 0; i < rows; ++i) {
        sheet.setText(i + 2, 1, kCustomer);
        sheet.setText(i + 2, 3, Item(i));
        // Quantities run from 1 to 9 and are never 0. The plain INSERTs use the same expression.
        sheet.setNumber(i + 2, 4, 1 + i % 9);
        sheet.setText(i + 2, 5, Agency(i));
        sheet.setText(i + 2, 6, QString::number(i % 2));
        sheet.setText(i + 2, 7, QStringLiteral("비고 %1").arg(i));
    }
    if (!Sheet::writeWorkbook(book, path, Sheet::Format::Xlsx)) {
        std::fprintf(stderr, "cannot write the workbook\n");
        return 1;
    }
    const QString answers = dir.filePath(QStringLiteral("answers"));
    QFile f(answers);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(path.toUtf8() + "\n");
    // Closing flushes the path to disk before the upload button looks for its answer.
    f.close();
    qputenv("TALVORIN_DIALOG_ANSWERS", answers.toUtf8());
    Session.UserId = QStringLiteral("BENCH");
    Session.AsCustomerCode = kCustomer;

    QElapsedTimer t;
    double screenMs = 0;
    {
        // The screen lives only in this block. Its construction, the tab change and its
        // destruction all fall outside the measured time.
        TfAS3001 screen;
        screen.findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(1);
        screen.findChild<TqdCalEdit *>(QStringLiteral("STRDAT_SA"))->SetText(kDay);
        t.start();
        // click() emits its signal at once and returns after directly connected slots have run, so
        // reading and checking are done before the save button is pressed.
        screen.findChild<QToolButton *>(QStringLiteral("bExcelCX"))->click();
        screen.findChild<QPushButton *>(QStringLiteral("bSaveCX"))->click();
        screenMs = double(t.nsecsElapsed()) / 1e6;
    }
    // A refused upload or a disabled button would make the screen look fast, so the time counts
    // only if exactly the requested number of rows was booked.
    if (Count(kdm.db) != rows) {
        std::fprintf(stderr, "the booking wrote %d rows of %d\n", Count(kdm.db), rows);
        return 1;
    }
    double insertMs = 0;
    try {
        // Empties the table of the booked rows, so that the INSERTs can write the same day and
        // serial numbers again.
        kdm.db->Exec(QStringLiteral("DELETE FROM TALVR_AS_DB.AS20 WHERE CUSCDE = ?"), {kCustomer});
        constexpr int kPerStatement = 8000; // 8 values a row, under the 65,535 parameters of one statement
        t.restart();
        // 10,000 rows take two statements, of 8,000 and 2,000 rows. The first binds 8,000 x 8 =
        // 64,000 values. Building the text and the value list is part of the measured time.
        for (int first = 0; first < rows; first += kPerStatement) {
            const int n = std::min(kPerStatement, rows - first);
            QStringList tuples;
            QVariantList values;
            for (int i = first; i < first + n; ++i) {
                tuples << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)");
                // The order must match the column list of the INSERT below, agency after fee kind.
                // Serial numbers start at 1 and run on across statements.
                values << kCustomer << kDay << i + 1 << Item(i) << 1 + i % 9 << QString::number(i % 2) << Agency(i)
                       << QStringLiteral("비고 %1").arg(i);
            }
            kdm.db->Exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS20 (CUSCDE, WIPDAT, WIPSER, PRDCDE, WIPQTY, FEEGBN, "
                                        "DEVCDE, REMARK) VALUES ")
                             + tuples.join(u','),
                         values);
        }
        insertMs = double(t.nsecsElapsed()) / 1e6;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "inserts: %s\n", e.what());
        return 1;
    }
    std::printf("bulk receipt of %d workbook rows (read, checked, booked): %.0f ms\n", rows, screenMs);
    std::printf("the same rows as multi-row INSERTs alone: %.0f ms\n", insertMs);
    std::printf("ratio bulk receipt / inserts: %.2f (target at most 3.00)\n", screenMs / insertMs);
    // Errors are swallowed here: the result is printed, and the next run begins with the same
    // Clear.
    try {
        Clear(kdm.db);
    } catch (const std::exception &) {
    }
    return 0;
}
