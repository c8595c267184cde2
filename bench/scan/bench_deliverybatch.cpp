// Times the delivery-complete batch's sheet load through a middleware: a
// sheet of 5,000 mall order numbers of 26 characters (written with "-", stored
// with "_") loaded by TfLE5339's "엑셀불러오기", against 5,000 equality look-ups
// of the same stored numbers on L222_MALL.CHLSNO issued one after another on
// the same connection. Target: the load at most 2x the look-ups, which a
// prefix match that cannot use the index fails. bench/scan/run.sh runs it.
#include "../headless.h"
#include "../signin.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "platform/sheet/format.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/writer.h"
#include "screens/masters/radiogroup.h"
#include "screens/scans/LE5339.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kNumbers = 5000;
const QString kCarrier = QStringLiteral("BDC1"), kDriver = QStringLiteral("BDD1");

QString Label(int i) { return QStringLiteral("BDL%1").arg(i, 6, 10, QLatin1Char('0')); }
// 26 characters: 14 of the order, 12 of its sequence.
QString Stored(int i) { return QStringLiteral("B%1_001_001_001").arg(i, 13, 10, QLatin1Char('0')); }

void Clear(Net::TRequest *db)
{
    db->Exec(QStringLiteral("DELETE FROM L222_MALL WHERE BACODE LIKE 'BDL%'"));
    db->Exec(QStringLiteral("DELETE FROM L222 WHERE BACODE LIKE 'BDL%'"));
    db->Exec(QStringLiteral("DELETE FROM T101 WHERE BASCDE = ?"), {kDriver});
    db->Exec(QStringLiteral("DELETE FROM I101 WHERE SAUPNM = 'BD-C1'"));
}

void Prepare(Net::TRequest *db)
{
    Clear(db);
    db->Exec(QStringLiteral("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('BD-C1', ?, 'BD배송', '2')"),
             {kCarrier});
    db->Exec(QStringLiteral("INSERT INTO T101 (DEVCDE, BASCDE, KORNME, MODTEL) VALUES (?, ?, 'BD기사', '010')"),
             {kCarrier, kDriver});
    // Other malls' numbers around them, so that the index has something to skip.
    for (int first = 0; first < kNumbers; first += 500) {
        QStringList lines, malls;
        QVariantList lineValues, mallValues;
        for (int i = first; i < first + 500 && i < kNumbers; ++i) {
            lines << QStringLiteral("(?, ?, ?, ?, '수취인')");
            lineValues << Label(i) << Label(i) << Label(i) + QStringLiteral("M") << kCarrier;
            malls << QStringLiteral("(?, ?), (?, ?)");
            mallValues << Label(i) << Stored(i) << Label(i) << QStringLiteral("C") + Stored(i).mid(1);
        }
        db->Exec(QStringLiteral("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE, MEMNME) VALUES ")
                     + lines.join(QStringLiteral(", ")),
                 lineValues);
        db->Exec(QStringLiteral("INSERT INTO L222_MALL (BACODE, CHLSNO) VALUES ") + malls.join(QStringLiteral(", ")),
                 mallValues);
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
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numbers.xlsx"));
    try {
        kdm.db->Connect();
        signInAsSuperUser(*kdm.db);
        Prepare(kdm.db);
        Sheet::Workbook book;
        Sheet::Worksheet &sheet = book.addSheet(QStringLiteral("Sheet1"));
        sheet.setText(1, 1, QStringLiteral("주문번호"));
        for (int i = 0; i < kNumbers; ++i)
            sheet.setText(i + 2, 1, Stored(i).replace(QLatin1Char('_'), QLatin1Char('-')));
        if (!Sheet::writeWorkbook(book, path, Sheet::formatForFileName(path)))
            throw std::runtime_error("the sheet could not be written");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "set-up: %s\n", e.what());
        return 1;
    }
    Session.UserId = QStringLiteral("BENCH");
    Session.UserKind = QStringLiteral("슈퍼");
    const QString answers = dir.filePath(QStringLiteral("answers"));
    qputenv("TALVORIN_DIALOG_ANSWERS", answers.toUtf8());
    const auto answerWith = [&] {
        QFile f(answers);
        if (f.open(QIODevice::WriteOnly))
            f.write(path.toUtf8() + "\n\n");
    };

    TfLE5339 screen(nullptr);
    screen.show();
    screen.DEVCDE_SA->setText(kCarrier);
    screen.BAESAB_SA->setText(kDriver);
    screen.ma_radio->SetItemIndexQuietly(1);

    // A warm-up round of each first, then timed rounds of each in turn; the
    // fastest of each counts, so that load from other programs on the machine
    // in one round does not decide the ratio.
    constexpr int kRounds = 4;
    double loadMs = 1e300, lookupMs = 1e300;
    QElapsedTimer t;
    for (int round = 0; round < kRounds; ++round) {
        answerWith();
        t.start();
        screen.LoadSheet();
        const double sheetMs = double(t.nsecsElapsed()) / 1e6;
        if (screen.grd->RecordCount() != kNumbers || !screen.Unmatched().isEmpty()) {
            std::fprintf(stderr, "the load listed %d rows of %d, %lld unmatched\n", screen.grd->RecordCount(),
                         kNumbers, static_cast<long long>(screen.Unmatched().size()));
            return 1;
        }
        t.restart();
        for (int i = 0; i < kNumbers; ++i)
            kdm.db->Open(QStringLiteral("SELECT BACODE FROM L222_MALL WHERE CHLSNO = ?"), {Stored(i)});
        const double equalityMs = double(t.nsecsElapsed()) / 1e6;
        if (round == 0)
            continue;
        loadMs = std::min(loadMs, sheetMs);
        lookupMs = std::min(lookupMs, equalityMs);
    }
    std::printf("delivery-complete load, %d mall numbers of 26 characters, fastest of %d rounds: %.0f ms\n", kNumbers,
                kRounds - 1, loadMs);
    std::printf("the same numbers looked up by equality, one after another, fastest of %d rounds: %.0f ms\n",
                kRounds - 1, lookupMs);
    std::printf("ratio load / look-ups: %.2f (target at most 2.00)\n", loadMs / lookupMs);
    try {
        Clear(kdm.db);
    } catch (const std::exception &) {
    }
    return 0;
}
