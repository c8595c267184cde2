// Times the bulk import of manual receipts through a middleware: a workbook of
// 5,000 rows imported by TfLWEE15 (read, treated, numbered and inserted row by
// row), against 5,000 single-row INSERTs of the same values on the same
// connection. Target: the import at most 3x the inserts.
// bench/service/run.sh runs it (offscreen).
#include "../headless.h"
#include "../signin.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "platform/net/request.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/writer.h"
#include "screens/service/LWEE15.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRows = 5000;
const QString kCompany = QStringLiteral("BNCS1");
const QString kDate = QStringLiteral("20250105");

// The sheet's cells B..V of row i (as text).
QStringList Cells(int i)
{
    // 21 texts, index 0 for column B to index 20 for column V. For i = 5 the telephone is
    // 02-123-0005; the amount is text, 1,200원, and the last cell is empty.
    return {QStringLiteral("2025-01-05"), QStringLiteral("판매처"), QStringLiteral("물류"), QStringLiteral("서울"),
            QStringLiteral("AS"), QStringLiteral("2025-01-04"), QStringLiteral("고객%1").arg(i),
            QStringLiteral("서울시 어딘가 %1").arg(i), QStringLiteral("02-123-%1").arg(i, 4, 10, QLatin1Char('0')),
            QStringLiteral("010-1234-5678"), QStringLiteral("냉장고"), QString::number(i), QStringLiteral("소음, 진동"),
            QStringLiteral("점검"), QStringLiteral("2025-01-06"), QStringLiteral("기사"), QStringLiteral("접수"),
            QStringLiteral("비고"), QStringLiteral("원인"), QStringLiteral("1,200원"), QString()};
}

// Deletes by the benchmark's own company code, so receipts under other codes stay. Runs before the
// import, between the two timed runs and at the end.
void Clear(Net::TRequest *db) { db->Exec(QStringLiteral("DELETE FROM L115 WHERE CUSCDE = ?"), {kCompany}); }

int Count(Net::TRequest *db)
{
    return db->Open(QStringLiteral("SELECT COUNT(*) FROM L115 WHERE CUSCDE = ?"), {kCompany}).text(0, 0).toInt();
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
    // Holds the workbook and the answers file, and must live until the import has read them.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("receipts.xlsx"));
    try {
        kdm.db->Connect();
        signInAsSuperUser(*kdm.db);
        Clear(kdm.db);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "set-up: %s\n", e.what());
        return 1;
    }
    Sheet::Workbook book;
    Sheet::Worksheet &sheet = book.addSheet(QStringLiteral("Sheet1"));
    sheet.setText(1, 2, QStringLiteral("등록일"));
    for (int i = 0; i < kRows; ++i) {
        const QStringList cells = Cells(i);
        // Rows and columns count from 1: i = 0, c = 0 goes to row 2, column 2 (B), below the
        // heading. Empty texts leave their cell unwritten, as in column V.
        for (int c = 0; c < cells.size(); ++c)
            if (!cells[c].isEmpty())
                sheet.setText(i + 2, c + 2, cells[c]);
    }
    if (!Sheet::writeWorkbook(book, path, Sheet::formatForFileName(path))) {
        std::fprintf(stderr, "cannot write the workbook\n");
        return 1;
    }
    // The open dialog answers the workbook, the completion message its default.
    const QString answers = dir.filePath(QStringLiteral("answers"));
    QFile f(answers);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(path.toUtf8() + "\n");
    // Closing flushes the path to the file before the dialog looks for it.
    f.close();
    qputenv("TALVORIN_DIALOG_ANSWERS", answers.toUtf8());
    Session.UserId = QStringLiteral("BENCH");
    Session.UserKind = QStringLiteral("슈퍼");

    QElapsedTimer t;
    t.start();
    {
        // The inner block makes the dialog's construction and destruction part of the measured
        // time.
        TfLWEE15 dialog;
        dialog.CustomerCode = kCompany;
        dialog.Button1Click();
    }
    const double importMs = double(t.nsecsElapsed()) / 1e6;
    // Rows under kCompany were cleared at the start, so the count is what the import wrote; fewer
    // or more ends the run without a ratio.
    if (Count(kdm.db) != kRows) {
        std::fprintf(stderr, "the import wrote %d rows of %d\n", Count(kdm.db), kRows);
        return 1;
    }
    try {
        Clear(kdm.db);
        const QString insert = QStringLiteral(
            "INSERT INTO L115 (CUSCDE, ATOSLN, ADDDAT, PANNME, DEVNME, GIIYUK, GUUBUN, BALDAT, MEMNME, OWNADD, OWNTEL, "
            "MODTEL, ITMLST, BUNHOO, REQTXT, CHURII, CHRDAT, BASNME, JUPNME, REMARK, WONINN, CHKAMT, IPPDAT) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // Restarted after the clearing and the building of the statement text, so neither counts.
        t.restart();
        for (int i = 0; i < kRows; ++i) {
            QStringList c = Cells(i);
            QVariantList values{kCompany, i + 1, kDate};
            // The date comes from kDate in its compact form, so cell 0 is skipped. That gives 3 +
            // 20 = 23 values for the 23 columns, with cell k at index k + 2.
            for (int k = 1; k < c.size(); ++k)
                values << c[k];
            // Index 21 is CHKAMT, filled from cell 19 with the text 1,200원; the number replaces
            // it.
            values[21] = 1200;
            kdm.db->Exec(insert, values);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "inserts: %s\n", e.what());
        return 1;
    }
    const double insertMs = double(t.nsecsElapsed()) / 1e6;
    std::printf("receipt import of %d workbook rows: %.0f ms\n", kRows, importMs);
    std::printf("the same values as %d single-row INSERTs: %.0f ms\n", kRows, insertMs);
    std::printf("ratio import / inserts: %.2f (target at most 3.00)\n", importMs / insertMs);
    // The ratio is already printed, and the next run clears these rows before it starts.
    try {
        Clear(kdm.db);
    } catch (const std::exception &) {
    }
    return 0;
}
