// The main client's road: a hand-off file and a switch on the command line
// of the real program; the print runs end by themselves, print every page
// and give up the file.
#include "viewerfixture.h"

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
    QTest::newRow("-q") << QStringList{QStringLiteral("-q")};
    QTest::newRow("-P with a number") << QStringList{QStringLiteral("-P"), QStringLiteral("12")};
}

void TstHandOff::printRunsEndByThemselves()
{
    QFETCH(QStringList, extra);
    ViewerFixture fx;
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
    QCOMPARE(pdfPages(QDir(pdfDir).filePath(QStringLiteral("print-0001.pdf"))), 3);
    QCOMPARE(QDir(pdfDir).entryList(QDir::Files).size(), 1);
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(fx.script.journal().isEmpty());
}

QTEST_MAIN(TstHandOff)
#include "tst_handoff.moc"
