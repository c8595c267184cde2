// The main client's road: a hand-off file and a switch on the command line
// of the real program; the print runs end by themselves and give up the file:
// "-q" prints every page at once, "-p" prints what its print dialog chooses.
#include "viewerfixture.h"

#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

int pdfPages(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return -1;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class TstHandOff : public QObject {
    Q_OBJECT
private slots:
    void printRunsEndByThemselves_data();
    void printRunsEndByThemselves();
};

void TstHandOff::printRunsEndByThemselves_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QByteArray>("answer");  // of the print dialog, when one opens
    QTest::addColumn<int>("pages");          // printed; 0: no job
    QTest::addColumn<bool>("dialog");
    QTest::newRow("-q: every page, no dialog") << QStringList{QStringLiteral("-q")} << QByteArray("2-3") << 3 << false;
    QTest::newRow("-p: the pages chosen in the dialog")
        << QStringList{QStringLiteral("-p")} << QByteArray("2-3") << 2 << true;
    QTest::newRow("-P with a number, dialog cancelled")
        << QStringList{QStringLiteral("-P"), QStringLiteral("12")} << QByteArray("Cancel") << 0 << true;
}

void TstHandOff::printRunsEndByThemselves()
{
    QFETCH(QStringList, extra);
    QFETCH(QByteArray, answer);
    QFETCH(int, pages);
    QFETCH(bool, dialog);
    ViewerFixture fx;
    fx.script.answer(answer + "\n");
    const QString file = fx.writeHandOff(3);
    QVERIFY(!file.isEmpty());
    const QString pdfDir = fx.path(QStringLiteral("jobs"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALVORIN_PRINT_TO_PDF_DIR"), pdfDir);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess viewer;
    viewer.setProcessEnvironment(env);
    viewer.setWorkingDirectory(QDir::currentPath());
    // The relative name the main client passes.
    viewer.start(QStringLiteral(VISTREL_PATH),
                 QStringList{QStringLiteral("../temp/") + QFileInfo(file).fileName()} + extra);
    QVERIFY(viewer.waitForFinished(60000));
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer.exitCode(), 0);
    const QStringList jobs = QDir(pdfDir).entryList(QDir::Files);
    QCOMPARE(jobs.size(), pages > 0 ? 1 : 0);
    if (pages > 0)
        QCOMPARE(pdfPages(QDir(pdfDir).filePath(QStringLiteral("print-0001.pdf"))), pages);
    QVERIFY(!QFileInfo::exists(file));
    // The print dialog is the only dialog, and the run ended by itself: a
    // window shown would have kept the program running.
    const QList<QJsonObject> journal = fx.script.journal();
    QCOMPARE(journal.size(), dialog ? 1 : 0);
    if (dialog) {
        QCOMPARE(journal[0].value("dialog").toString(), QStringLiteral("print"));
        QCOMPARE(journal[0].value("current").toInt(), 1);
    }
}

QTEST_MAIN(TstHandOff)
#include "tst_handoff.moc"
