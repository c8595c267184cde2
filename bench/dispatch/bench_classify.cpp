// Times the automatic zone classification of TfLB5143 through a middleware:
// 5,000 checked installation rows with four-word addresses classified by
// zone, against the same 5,000 district look-ups (J802) issued one after
// another on the same connection. Target: the run at most 1.5x the look-ups.
// bench/dispatch/run.sh runs it (offscreen) on the demo data.
#include "../headless.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/dispatch/LB5143.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

// Both halves of the benchmark use this count: the rows put into the grid and the look-ups issued
// one by one. The printed ratio compares equal work only while they share it.
constexpr int kRows = 5000;
const QString kCarrier = QStringLiteral("6000278");

// Lines of demo-users.txt are tab-separated, with the user in the first cell and the password in
// the second. The first line matching the user wins. An unreadable file or an absent user gives an
// empty string, not an error.
QString DemoPassword(const QString &user)
{
    QFile f(qEnvironmentVariable("TALVORIN_STATE_DIR") + QStringLiteral("/demo-users.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QStringList cells = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (cells.size() >= 2 && cells[0] == user)
            return cells[1];
    }
    return {};
}

// Gives row i its address, and gives the same address again when the look-ups are timed, so both
// halves see identical texts. The city turns with i % 4 and i itself ends the text: i = 5 gives
// "서울특별시 서초구 벤치로 5". Every entry of kCities has exactly one space, which makes four words in all,
// and the look-ups index the first three without checking.
QString Address(int i)
{
    static const char *const kCities[] = {"서울특별시 강남구", "서울특별시 서초구", "경기도 성남시", "인천광역시 연수구"};
    return QString::fromUtf8(kCities[i % 4]) + QStringLiteral(" 벤치로 %1").arg(i);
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
        kdm.db->Named(QStringLiteral("SignIn"),
                      {QStringLiteral("tvsuper"), DemoPassword(QStringLiteral("tvsuper")), QStringLiteral("127.0.0.1")});
    } catch (const std::exception &e) {
        std::fprintf(stderr, "set-up: %s\n", e.what());
        return 1;
    }
    Session.UserId = QStringLiteral("BENCH");
    Session.UserKind = QStringLiteral("슈퍼");

    TfLB5143 screen;
    screen.show();
    screen.findChild<TqdPopEdit *>(QStringLiteral("DEVCDE_SA"))->setText(kCarrier);
    Grid::Model *m = screen.GridView()->model();
    // The whole fill sits between beginUpdate and endUpdate and before the clock starts, so none
    // of it counts in the run's time.
    m->beginUpdate();
    m->setRecordCount(kRows);
    for (int r = 0; r < kRows; ++r) {
        // Rows differ only in OWNADD; the check mark, kind and carrier are the same in each.
        m->setBoolean(r, m->ColIndexByName(u"CHKBOX"), true);
        m->setText(r, m->ColIndexByName(u"BAEGBN"), QStringLiteral("설치"));
        m->setText(r, m->ColIndexByName(u"DEVCDE"), kCarrier);
        m->setText(r, m->ColIndexByName(u"OWNADD"), Address(r));
    }
    m->endUpdate();

    QElapsedTimer t;
    t.start();
    // The click handler is called directly and the clock is read as soon as it returns, so the
    // figure holds all the work done inside the call and no event handling afterwards.
    screen.cxButton2Click();
    const double runMs = double(t.nsecsElapsed()) / 1e6;
    // A row counts as assigned when its BAESAB cell is no longer empty. With none assigned the
    // time would say nothing about classification, so the benchmark stops instead of printing a
    // ratio.
    int assigned = 0;
    for (int r = 0; r < kRows; ++r)
        assigned += m->text(r, m->ColIndexByName(u"BAESAB")).isEmpty() ? 0 : 1;
    if (assigned == 0) {
        std::fprintf(stderr, "the run assigned no row\n");
        return 1;
    }

    t.restart();
    try {
        for (int r = 0; r < kRows; ++r) {
            const QStringList words = Address(r).split(QLatin1Char(' '));
            // The province is cut to its first two characters: row 0, "서울특별시 강남구 벤치로 0", asks for
            // "서울", "강남구" and "벤치로". Each Open returns before the next is issued, so the round
            // trips add up.
            kdm.db->Open(QStringLiteral("SELECT 1 FROM J802 WHERE DOONME = ? AND GUNNM1 = ? AND GUNNM2 = ? LIMIT 1"),
                         {words[0].left(2), words[1], words[2]});
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "look-ups: %s\n", e.what());
        return 1;
    }
    const double lookupsMs = double(t.nsecsElapsed()) / 1e6;

    std::printf("zone classification, %d checked installation rows (%d assigned): %.0f ms\n", kRows, assigned, runMs);
    std::printf("the same %d district look-ups, one after another: %.0f ms\n", kRows, lookupsMs);
    // The target is only printed beside the ratio; the exit code stays 0 whatever the ratio is.
    std::printf("ratio run / look-ups: %.2f (target at most 1.50)\n", runMs / lookupsMs);
    return 0;
}
