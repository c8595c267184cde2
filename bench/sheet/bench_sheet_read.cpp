// Reads a 50,000-row x 30-column workbook (.xlsx, and the same rows as .xls
// up to its 65,536-row limit) and prints rows per second, the read against
// `unzip -p` of the parts it inflates (the sheet and its shared strings:
// target at most 2x), the memory the read needs beyond the workbook it
// produces, and openpyxl's read-only load of the same .xlsx when the Debian
// package python3-openpyxl is installed (bench/sheet/run.sh installs it).
// Usage: bench_sheet_read [rows] [folder]
#include "platform/sheet/celltext.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/writer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>

using namespace Sheet;

namespace {

constexpr int kCols = 30;
constexpr int kRounds = 3;

bool writeBench(int rows, const QString &xlsx, const QString &xls)
{
    Workbook book;
    Worksheet &s = book.addSheet(QStringLiteral("주문"));
    for (int c = 1; c <= kCols; ++c)
        s.setText(1, c, QStringLiteral("항목%1").arg(c));
    for (int r = 2; r <= rows + 1; ++r)
        for (int c = 1; c <= kCols; ++c) {
            if (c % 3 == 0)
                s.setNumber(r, c, r * 1.25 + c);
            else
                s.setText(r, c, QStringLiteral("수화인 %1-%2").arg(r).arg(c));
        }
    if (!writeWorkbook(book, xlsx, Format::Xlsx))
        return false;
    return rows + 1 > 65536 || writeWorkbook(book, xls, Format::Xls);
}

double seconds(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e9;
}

// Resident memory of this process in kB ("VmRSS") or its peak ("VmHWM");
// writing 5 to clear_refs starts a new peak (Linux).
long statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

struct ReadFigures {
    double read = 0, text = 0;
    long peakKb = 0, keptKb = 0;   // growth of the peak and of what stays with the workbook
    qsizetype chars = 0;
    bool ok = false;
};

ReadFigures readOnce(const QString &path)
{
    ReadFigures f;
    malloc_trim(0);
    const long before = statusKb("VmRSS:");
    resetPeak();
    QString error;
    std::optional<Workbook> back;
    f.read = seconds([&] { back = readWorkbook(path, &error); });
    if (!back) {
        std::printf("cannot read %s: %s\n", qPrintable(path), qPrintable(error));
        return f;
    }
    f.peakKb = statusKb("VmHWM:") - before;
    malloc_trim(0);  // what was freed no longer counts as kept
    f.keptKb = statusKb("VmRSS:") - before;
    // Every cell as text, as the import screens read them.
    f.text = seconds([&] {
        const Worksheet &r = back->sheet(0);
        for (int row = 1; row <= r.lastRow(); ++row)
            for (int c = 1; c <= kCols; ++c)
                f.chars += cellText(*back, r, row, c, TextRule::Plain).size();
    });
    f.ok = true;
    return f;
}

// Seconds `program args` takes with its output thrown away; negative when it fails.
double runPeer(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return double(t.nsecsElapsed()) / 1e9;
}

// The Debian package's interpreter first: a python3 earlier on the path
// (a virtual environment, pyenv) may lack the module.
QString pythonWithOpenpyxl()
{
    for (const QString &python : {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable("python3")})
        if (!python.isEmpty() && QFile::exists(python) && runPeer(python, {"-c", "import openpyxl"}) >= 0)
            return python;
    return {};
}

const char *const kOpenpyxlRead = "import sys, openpyxl\n"
                                  "wb = openpyxl.load_workbook(sys.argv[1], read_only=True)\n"
                                  "n = sum(1 for row in wb.active.iter_rows(values_only=True))\n";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50000;
    QTemporaryDir temp;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path();
    const QString xlsx = folder + QStringLiteral("/bench.xlsx");
    const QString xls = folder + QStringLiteral("/bench.xls");
    if (!writeBench(rows, xlsx, xls)) {
        std::printf("cannot write the workbooks in %s\n", qPrintable(folder));
        return 1;
    }
    // Parts as libxlsxwriter names them.
    const QString sheetPart = QStringLiteral("xl/worksheets/sheet1.xml");
    const QString stringsPart = QStringLiteral("xl/sharedStrings.xml");
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));

    // Rounds alternate so that a busy machine slows every variant alike; the best round counts.
    ReadFigures ours;
    double sheetOnly = 1e9, bothParts = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const ReadFigures f = readOnce(xlsx);
        if (!f.ok)
            return 1;
        if (round == 0 || f.read < ours.read)
            ours = f;
        if (!unzip.isEmpty()) {
            sheetOnly = std::min(sheetOnly, runPeer(unzip, {"-p", xlsx, sheetPart}));
            bothParts = std::min(bothParts, runPeer(unzip, {"-p", xlsx, sheetPart, stringsPart}));
        }
    }
    std::printf(".xlsx: %d rows x %d columns: read %.3f s = %.0f rows/s, + every cell as text %.3f s (%lld chars)\n",
                rows, kCols, ours.read, rows / ours.read, ours.text, (long long)ours.chars);
    std::printf("       memory: the read workbook keeps %.1f MB; the read's peak is %.1f MB above it\n",
                ours.keptKb / 1024.0, (ours.peakKb - ours.keptKb) / 1024.0);
    if (unzip.isEmpty() || sheetOnly < 0 || bothParts < 0) {
        std::printf("unzip -p: peer not installed\n");
    } else {
        std::printf("unzip -p of the sheet and its shared strings %.3f s: read / unzip %.2fx (target <= 2x)\n",
                    bothParts, ours.read / bothParts);
        std::printf("unzip -p of the sheet part alone %.3f s: read / unzip %.2fx\n", sheetOnly,
                    ours.read / sheetOnly);
    }

    const QString python = pythonWithOpenpyxl();
    if (python.isEmpty()) {
        std::printf("openpyxl: peer not installed\n");
    } else {
        const double peer = runPeer(python, {"-c", kOpenpyxlRead, xlsx});
        if (peer < 0)
            std::printf("openpyxl: the peer failed\n");
        else
            std::printf("openpyxl read-only load of the same file %.2f s: ours is %.1fx faster\n", peer,
                        peer / ours.read);
    }

    if (rows + 1 <= 65536) {
        double xlsRead = 1e9;
        for (int round = 0; round < kRounds; ++round) {
            const ReadFigures f = readOnce(xls);
            if (!f.ok)
                return 1;
            xlsRead = std::min(xlsRead, f.read);
        }
        std::printf(".xls : the same rows: read %.3f s = %.0f rows/s; .xlsx / .xls %.2fx\n", xlsRead,
                    rows / xlsRead, ours.read / xlsRead);
    }
    return 0;
}
