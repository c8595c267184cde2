// Times the bulk order upload through a middleware, each figure next to a
// peer measured in the same run:
//  1. loading a 10,000-row x 30-column sheet into TfBB5102 (reading, every
//     correction and check, one duplicate call per row) against reading the
//     same workbook's cells through the spreadsheet layer plus the same
//     10,000 duplicate-procedure calls one after another (target: at most 1.5x);
//  2. a 10,000-row sheet of the demo layout from the file to committed lines
//     (load, match codes, numbers, 30,000 inserts in one transaction) against
//     multi-row INSERTs of the same values into L222, L333 and L111_JOBS in one
//     transaction (target: the screen's rows per second at least a third).
// bench/intake/run.sh runs it (offscreen).
#include "../headless.h"
#include "../signin.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpopedit.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "platform/sheet/celltext.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/writer.h"
#include "screens/intake/BB5102.h"
#include "screens/intake/uploadlines.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRows = 10000;
// The two company codes mark everything the benchmark stores. Clear() deletes all lines, layouts
// and the I101 row found under them, so they must never be codes that hold data worth keeping.
const QString kWide = QStringLiteral("BNUP1");   // 30 mapped fields
const QString kDemo = QStringLiteral("BNUP2");   // the demo layout's six fields

// The 30 fields of the wide layout: code, sample heading, and a cell of row i.
struct Field {
    const char *code;
    const char *heading;
};
// The order of this array is the order of the sheet's columns. AddLayout, the heading row and the
// cell rows all walk it the same way, so each code keeps pointing at its own column.
const Field kWideFields[30] = {
    {"01", "수취인"},   {"02", "우편번호"}, {"03", "주소"},     {"04", "상세주소"}, {"05", "전화"},
    {"06", "핸드폰"},   {"07", "메모"},     {"08", "메시지"},   {"09", "기타메모"}, {"10", "쇼핑몰명"},
    {"11", "주문번호"}, {"12", "수량"},     {"13", "판매가"},   {"14", "구분"},     {"15", "운임"},
    {"16", "송장"},     {"19", "매출처"},   {"20", "생산처"},   {"21", "주문자"},   {"22", "상품명"},
    {"23-1", "옵션"},   {"24", "상태"},     {"25", "박스"},     {"29", "브랜드"},   {"31", "주문자전화"},
    {"33", "선불비"},   {"38", "예정일"},   {"39", "등록일"},   {"42", "배송완료일"}, {"43", "입고일"}};

// Codes without a branch of their own fall through to the last line, which repeats after 97 rows:
// code "22" in row 100 gives "값22-3". The peer calls this again for "11" and "05", so its
// duplicate calls use the values written in the sheet.
QString WideCell(const char *code, int i)
{
    const QString c = QString::fromLatin1(code);
    if (c == "01") return QStringLiteral("수취인%1").arg(i);
    if (c == "02") return QStringLiteral("04524");
    if (c == "03") return QStringLiteral("서울특별시 중구 세종대로 (%1번지)").arg(i);
    if (c == "05") return QStringLiteral("02-123-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
    if (c == "06") return QStringLiteral("010-1234-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
    // Carries the row number unshortened, so no two rows of the sheet share an order number.
    if (c == "11") return QStringLiteral("BNW-%1").arg(i);
    if (c == "12") return QStringLiteral("2");
    if (c == "13") return QStringLiteral("12,000");
    if (c == "14") return QStringLiteral("1");
    if (c == "15") return QStringLiteral("선불");
    if (c == "25") return QStringLiteral("1");
    if (c == "33") return QStringLiteral("0");
    if (c == "38" || c == "43") return QStringLiteral("2025-01-05");
    if (c == "39") return QStringLiteral("105");
    // Left blank on purpose by value: WriteSheet writes no cell for an empty text, so this column
    // has only its heading.
    if (c == "42") return QString();
    return QStringLiteral("값%1-%2").arg(c).arg(i % 97);
}

QString Letters(int column) { return TfKDM::ColIndexToLetters(column); }

void Exec(Net::TRequest *db, const QString &sql, const QVariantList &params = {}) { db->Exec(sql, params); }

// Runs before the set-up, to remove what an interrupted run left behind, and again at the end.
void Clear(Net::TRequest *db)
{
    for (const QString &c : {kWide, kDemo}) {
        // L333 and L111_JOBS rows are found through the company of their L222 line, so L222 has to
        // be emptied last; the other way round they could no longer be found.
        Exec(db, QStringLiteral("DELETE FROM L333 WHERE BACODE IN (SELECT BACODE FROM L222 WHERE CUSCDE = ?)"), {c});
        Exec(db, QStringLiteral("DELETE FROM L111_JOBS WHERE BACODE IN (SELECT BACODE FROM L222 WHERE CUSCDE = ?)"), {c});
        Exec(db, QStringLiteral("DELETE FROM L222 WHERE CUSCDE = ?"), {c});
        // A table name cannot be a bound value, so it is put into the text; the names come from
        // this fixed list only.
        for (const char *t : {"B117", "B118", "B119"})
            Exec(db, QStringLiteral("DELETE FROM %1 WHERE DEVCDE = ?").arg(QString::fromLatin1(t)), {c});
        Exec(db, QStringLiteral("DELETE FROM I101 WHERE SAUPNM = ?"), {c});
    }
}

// Stores the company and its layout number 1, the number Screen() enters and ReadUploadLayout is
// given. B118 ties a field code to a column and B119 lists the columns in order. In the demo
// layout "01" is the second field, so it gets Letters(2) in both tables and serial 2 in B119.
void AddLayout(Net::TRequest *db, const QString &company, const QList<std::pair<QString, QString>> &fields)
{
    // The '2' and 'N' stored here are the values handed to CompanyKindColumns for the peer batch;
    // change them together, or the two sides may fill different columns.
    Exec(db, QStringLiteral("INSERT INTO I101 (SAUPNM, CMPNME, GUUBUN, SABUNN, JUNCHK) VALUES (?, ?, '2', ?, 'N')"),
         {company, company, company});
    Exec(db, QStringLiteral("INSERT INTO B117 (DEVCDE, DEVSLN, LAYNME, FRTOUT) VALUES (?, 1, 'bench', 'Y')"), {company});
    for (int i = 0; i < fields.size(); ++i) {
        Exec(db, QStringLiteral("INSERT INTO B118 (DEVCDE, DEVSLN, MATCDE, EXLCDE, EXLNME) VALUES (?, 1, ?, ?, ?)"),
             {company, fields[i].first, Letters(i + 1), fields[i].second});
        Exec(db, QStringLiteral("INSERT INTO B119 (DEVCDE, DEVSLN, EXLSER, EXLCDE, EXLNME) VALUES (?, 1, ?, ?, ?)"),
             {company, i + 1, Letters(i + 1), fields[i].second});
    }
}

// Sheet rows and columns count from 1 and row 1 is the heading, so data row i lands in sheet row i
// + 2: row 0 in 2, row 9999 in 10001. Returns false when the workbook cannot be written.
bool WriteSheet(const QString &path, const QStringList &heading, const std::function<QStringList(int)> &cells)
{
    Sheet::Workbook book;
    Sheet::Worksheet &s = book.addSheet(QStringLiteral("Sheet1"));
    for (int c = 0; c < heading.size(); ++c)
        s.setText(1, c + 1, heading[c]);
    for (int i = 0; i < kRows; ++i) {
        const QStringList row = cells(i);
        for (int c = 0; c < row.size(); ++c)
            if (!row[c].isEmpty())
                s.setText(i + 2, c + 1, row[c]);
    }
    return Sheet::writeWorkbook(book, path, Sheet::Format::Xlsx);
}

// When the load ended (the confirmation offered), for the split of figure 2.
QElapsedTimer *g_clock = nullptr;
// Milliseconds from the start of g_clock to the confirmation, set by the RunDialog callback in
// Screen().
double g_loadEndMs = 0;

// Builds the upload screen with company and layout already entered, as LoadFile needs no user
// then. The caller owns it, and its destruction falls inside the timed blocks.
std::unique_ptr<TfBB5102> Screen(const QString &company, bool create)
{
    auto w = std::make_unique<TfBB5102>(nullptr);
    w->setProperty("MenuCaption", QString::fromUtf8(TfBB5102::kCarrierMenu));
    w->DEVCDE_SA->setText(company);
    w->DEVNME_SA->setText(company);
    w->DEVSLN_SA->setText(QStringLiteral("1"));
    w->DEVSLNDSC_SA->setText(QStringLiteral("bench"));
    // Stands in for the modal dialog, which would wait for a user. It answers mrOk to go on to
    // creation and mrCancel to stop after the load. create is captured by value because the
    // callback outlives this function.
    w->RunDialog = [create](TSuperForm *) {
        // g_clock is set only for the second figure; during the first it is null and no time is
        // noted.
        if (g_clock)
            g_loadEndMs = double(g_clock->nsecsElapsed()) / 1e6;
        return create ? int(mrOk) : int(mrCancel);
    };
    return w;
}

double Ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// Joins through L222 because the company is kept there. The table name goes into the text, so pass
// only fixed names.
int Count(Net::TRequest *db, const QString &table, const QString &company)
{
    return db->Open(QStringLiteral("SELECT COUNT(*) FROM %1 X JOIN L222 L ON L.BACODE = X.BACODE WHERE L.CUSCDE = ?")
                        .arg(table),
                    {company})
        .text(0, 0)
        .toInt();
}

// Multi-row INSERTs of `rows` (each a full value list) in chunks.
void InsertRows(Net::TRequest *db, const QString &single, const QList<QVariantList> &rows, int chunk)
{
    // Splits a single-row statement at VALUES: the column list stays in head and the group of
    // markers is repeated per row. Three rows with a chunk of 2 become one statement with two
    // groups and one with a single group.
    const QString head = single.section(QStringLiteral("VALUES"), 0, 0) + QStringLiteral("VALUES ");
    const QString one = single.section(QStringLiteral("VALUES"), 1).trimmed();
    for (int from = 0; from < rows.size(); from += chunk) {
        QStringList groups;
        QVariantList params;
        // The last chunk may be shorter, so its end is cut to the number of rows.
        for (int r = from; r < std::min<int>(from + chunk, rows.size()); ++r) {
            groups << one;
            // Appends the row's values one by one, not as a nested list, so they line up with the
            // markers of the joined groups.
            params << rows[r];
        }
        db->Exec(head + groups.join(QStringLiteral(", ")), params);
    }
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
    // Holds both workbooks and the answers file, and deletes them when main returns.
    QTemporaryDir dir;
    const QString wide = dir.filePath(QStringLiteral("wide.xlsx")), demo = dir.filePath(QStringLiteral("demo.xlsx"));
    const QList<std::pair<QString, QString>> demoFields{{"11", "주문번호"}, {"01", "수취인"}, {"05", "전화번호"},
                                                        {"03", "주소"},     {"22", "상품명"}, {"12", "수량"}};
    try {
        kdm.db->Connect();
        signInAsSuperUser(*kdm.db);
        Clear(kdm.db);
        QList<std::pair<QString, QString>> wideFields;
        for (const Field &f : kWideFields)
            wideFields.append({QString::fromLatin1(f.code), QString::fromUtf8(f.heading)});
        AddLayout(kdm.db, kWide, wideFields);
        AddLayout(kdm.db, kDemo, demoFields);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "set-up: %s\n", e.what());
        return 1;
    }
    QStringList wideHeading, demoHeading;
    for (const Field &f : kWideFields)
        wideHeading << QString::fromUtf8(f.heading);
    for (const auto &f : demoFields)
        demoHeading << f.second;
    const bool written = WriteSheet(wide, wideHeading,
                                    [](int i) {
                                        QStringList row;
                                        for (const Field &f : kWideFields)
                                            row << WideCell(f.code, i);
                                        return row;
                                    })
                         && WriteSheet(demo, demoHeading, [](int i) {
                                // The cells follow the order of demoFields: order number,
                                // receiver, telephone, address, item, quantity. Reordering one
                                // without the other would put values under the wrong field.
                                return QStringList{QStringLiteral("BND-%1").arg(i), QStringLiteral("수취인%1").arg(i),
                                                   QStringLiteral("010-2345-%1").arg(i % 10000, 4, 10, QLatin1Char('0')),
                                                   QStringLiteral("서울특별시 중구 세종대로 %1").arg(i),
                                                   QStringLiteral("냉장고"), QStringLiteral("1")};
                            });
    if (!written) {
        std::fprintf(stderr, "cannot write the workbooks\n");
        return 1;
    }
    // The completion question is answered No.
    const QString answers = dir.filePath(QStringLiteral("answers"));
    QFile f(answers);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write("No\n");
    // Closing flushes the answer to disk before any screen can ask for it.
    f.close();
    qputenv("TALVORIN_DIALOG_ANSWERS", answers.toUtf8());
    Session.UserId = QStringLiteral("BENCH");
    Session.UserKind = QStringLiteral("슈퍼");

    // 1. The load against reading the cells and the duplicate calls.
    QElapsedTimer t;
    t.start();
    int loaded = 0;
    {
        auto w = Screen(kWide, false);
        w->LoadFile(wide);
        // Read while the screen still exists; the closing brace destroys it, and the clock is read
        // only after that.
        loaded = w->DataRows();
    }
    const double loadMs = Ms(t);
    // A load that dropped rows would look faster than it is, so a short count ends the benchmark.
    if (loaded != kRows) {
        std::fprintf(stderr, "the screen loaded %d rows of %d\n", loaded, kRows);
        return 1;
    }
    t.restart();
    {
        const auto book = Sheet::readWorkbook(wide);
        const Sheet::Worksheet &s = *book->activeSheet();
        int cells = 0;
        // Starts at row 1, so the heading cells are read too, as part of the same workbook.
        for (int r = 1; r <= s.lastRow(); ++r)
            for (int c = 1; c <= s.lastColumn(); ++c)
                cells += Sheet::cellText(*book, s, r, c, Sheet::TextRule::Plain).isEmpty() ? 0 : 1;
        // Makes one call per row with the order number and the digits of the telephone number,
        // each waiting for the one before.
        for (int i = 0; i < kRows; ++i)
            kdm.FindOrderDuplicate(WideCell("11", i), Upload::PhoneDigits(WideCell("05", i)), QString(), QStringLiteral("?"));
        // With no cell read, the peer's time would not stand for reading the workbook.
        if (cells == 0)
            return 1;
    }
    const double peerLoadMs = Ms(t);

    // 2. File to committed lines against the plain batch of the same inserts.
    t.restart();
    // Set after the restart, so the load's end is measured from the same zero as createMs.
    g_clock = &t;
    {
        auto w = Screen(kDemo, true);
        w->LoadFile(demo);
    }
    const double createMs = Ms(t);
    // Cleared because t is restarted for the batch below.
    g_clock = nullptr;
    // Checked after the clock was read, so counting costs the figure nothing. Each row has
    // quantity 1 and must have produced one row in L111_JOBS and one in L333.
    const int lines = Count(kdm.db, QStringLiteral("L111_JOBS"), kDemo);
    if (lines != kRows || Count(kdm.db, QStringLiteral("L333"), kDemo) != kRows) {
        std::fprintf(stderr, "the screen created %d lines of %d\n", lines, kRows);
        return 1;
    }
    QList<QVariantList> l222, l333, l111;
    try {
        Upload::UploadLayout layout = Upload::ReadUploadLayout(kdm.db, kDemo, 1);
        Upload::LineContext ctx;
        ctx.company = kDemo;
        ctx.createDate = QStringLiteral("20250105");
        ctx.entryTime = QStringLiteral("20250105 10:00:00");
        ctx.layoutNo = 1;
        // Only a pointer is kept, so layout must live as long as ctx is used; both end with this
        // block.
        ctx.layout = &layout;
        ctx.columns = Upload::CompanyKindColumns(QStringLiteral("2"), QStringLiteral("N"), false);
        for (int i = 0; i < kRows; ++i) {
            // The same six fields as the demo sheet, keyed here by column name, with order numbers
            // starting "BNP-" instead of "BND-".
            Upload::RowValues row;
            row.values = {{"ORDCDE", QStringLiteral("BNP-%1").arg(i)}, {"MEMNME", QStringLiteral("수취인%1").arg(i)},
                          {"OWNTEL", QStringLiteral("010-2345-%1").arg(i % 10000, 4, 10, QLatin1Char('0'))},
                          {"OWNAD1", QStringLiteral("서울특별시 중구 세종대로 %1").arg(i)},
                          {"ITMLST", QStringLiteral("냉장고")}, {"ORDQTY", QStringLiteral("1")}};
            // Row 42 gets the label "BNP000000042". The clean-up at the end finds the peer's lines
            // by this prefix, so the two must change together. One label is passed per row, hence
            // labels[0] below.
            const auto labels = Upload::BuildLabels(ctx, row, {QStringLiteral("BNP%1").arg(i, 9, 10, QLatin1Char('0'))},
                                                    QStringLiteral("BNM%1").arg(i), i + 1, 1);
            l222 << labels[0].l222;
            l333 << labels[0].l333;
            l111 << labels[0].l111;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "peer values: %s\n", e.what());
        return 1;
    }
    // The values are complete by now, so the batch time covers only the transaction, its
    // statements and joining their text.
    t.restart();
    try {
        // A false result is turned into an exception, so a refused start or commit ends in the
        // same handler as a failed statement.
        if (!kdm.db->StartTransaction())
            throw std::runtime_error("no transaction");
        InsertRows(kdm.db, Upload::L222Insert(), l222, 200);
        InsertRows(kdm.db, Upload::L333Insert(), l333, 500);
        InsertRows(kdm.db, Upload::L111Insert(), l111, 300);
        if (!kdm.db->Commit())
            throw std::runtime_error("commit failed");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "batch: %s\n", e.what());
        return 1;
    }
    const double batchMs = Ms(t);

    std::printf("load of %d rows x 30 columns with checks and duplicate calls: %.0f ms\n", kRows, loadMs);
    std::printf("peer: the workbook's cells read plus %d duplicate calls: %.0f ms\n", kRows, peerLoadMs);
    std::printf("ratio load / peer: %.2f (target at most 1.50)\n", loadMs / peerLoadMs);
    std::printf("file to committed lines, %d rows (%d inserts): %.0f ms, %.0f rows/s\n", kRows, 3 * kRows, createMs,
                kRows / (createMs / 1000.0));
    std::printf("peer: multi-row INSERTs of the same values in one transaction: %.0f ms, %.0f rows/s\n", batchMs,
                kRows / (batchMs / 1000.0));
    // Both sides handle the same number of rows, so a third of the speed is three times the
    // duration: 2 s for the batch is 5,000 rows/s, and 6 s for the screen is about 1,667 rows/s, a
    // ratio of 3.00.
    std::printf("ratio creation / batch time: %.2f (target at most 3.00)\n", createMs / batchMs);
    // Splits createMs at the confirmation: 6,000 ms with the load ending at 4,000 leaves 2,000 for
    // the creation, which against a batch of 1,000 ms prints 2.00.
    std::printf("  of which the load (with its %d duplicate calls) %.0f ms, the creation after it %.0f ms: "
                "ratio %.2f to the batch\n",
                kRows, g_loadEndMs, createMs - g_loadEndMs, (createMs - g_loadEndMs) / batchMs);
    // The figures are already printed, so a failing clean-up is passed over and does not change
    // the exit code.
    try {
        Exec(kdm.db, QStringLiteral("DELETE FROM L333 WHERE BACODE LIKE 'BNP%'"));
        Exec(kdm.db, QStringLiteral("DELETE FROM L111_JOBS WHERE BACODE LIKE 'BNP%'"));
        Exec(kdm.db, QStringLiteral("DELETE FROM L222 WHERE BACODE LIKE 'BNP%'"));
        Clear(kdm.db);
    } catch (const std::exception &) {
    }
    return 0;
}
