// Reads a 50,000-row x 30-column workbook (.xlsx, and the same rows as .xls
// up to its 65,536-row limit) and prints rows per second, next to the time
// `soffice --headless --convert-to csv` takes for the same .xlsx when
// LibreOffice is installed. Usage: bench_sheet_read [rows] [folder]
#include "platform/sheet/celltext.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/writer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

using namespace Sheet;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 50000;
    constexpr int kCols = 30;
    QTemporaryDir temp;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path();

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
    for (const Format format : {Format::Xlsx, Format::Xls}) {
        const bool xls = format == Format::Xls;
        if (xls && rows + 1 > 65536)
            continue;
        const QString path = folder + (xls ? QStringLiteral("/bench.xls") : QStringLiteral("/bench.xlsx"));
        QElapsedTimer t;
        t.start();
        if (!writeWorkbook(book, path, format)) {
            std::printf("cannot write %s\n", qPrintable(path));
            return 1;
        }
        const double writeSec = t.nsecsElapsed() / 1e9;
        t.restart();
        QString error;
        auto back = readWorkbook(path, &error);
        if (!back) {
            std::printf("cannot read %s: %s\n", qPrintable(path), qPrintable(error));
            return 1;
        }
        // Every cell as text, as the import screens read them.
        qsizetype chars = 0;
        const Worksheet &r = back->sheet(0);
        for (int row = 1; row <= r.lastRow(); ++row)
            for (int c = 1; c <= kCols; ++c)
                chars += cellText(*back, r, row, c, TextRule::Plain).size();
        const double readSec = t.nsecsElapsed() / 1e9;
        std::printf("%s: %d rows x %d columns: write %.2f s, read + text %.2f s = %.0f rows/s (%lld chars)\n",
                    xls ? ".xls " : ".xlsx", rows, kCols, writeSec, readSec, rows / readSec, (long long)chars);
        if (xls)
            continue;
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty()) {
            std::printf("soffice not installed: no comparison\n");
            continue;
        }
        t.restart();
        QProcess p;
        p.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv"),
                          QStringLiteral("--outdir"), folder, path});
        p.waitForFinished(-1);
        const double convertSec = t.nsecsElapsed() / 1e9;
        std::printf("soffice --convert-to csv: %.2f s = %.0f rows/s; ours is %.1fx faster (target 5x)\n",
                    convertSec, rows / convertSec, convertSec / readSec);
    }
    return 0;
}
