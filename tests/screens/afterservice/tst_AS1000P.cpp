// The reception receipt against the private database through the
// middleware: the receipt's values, the hand-off to a stub viewer named by
// TALVORIN_VIEWER (it records its arguments and keeps a copy), that copy
// printed to PDF by the real viewer, and the status bar's word.
#include "asfixture.h"
#include "screens/afterservice/AS1000P.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// Shared by each ticket the tests create. clear() deletes AS10 and AS11 rows by this date alone,
// whatever company they belong to, so the day must be one no other data uses.
const QString kDay = QStringLiteral("20310606");

// Stands in for the main window's status bar.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    // Invokable, so it can be reached by name through the meta-object; nothing in the tests calls
    // it directly. Only the latest text is kept, and the flag is dropped.
    Q_INVOKABLE void ShowStatus(const QString &text, bool) { last = text; }
    QString last;
};

} // namespace

// Qt Test runs initTestCase() once, but init() and cleanup() around each test function and each
// data row, so the three rows of brandBlocks() each start from freshly inserted tickets.
class TestAS1000P : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        qputenv("TALVORIN_SETTINGS_DIR", m_dir.filePath("settings").toUtf8());
        m_kdm = connectDataModule();
        // The hand-off folder "../temp" is the test's own.
        QDir(m_dir.path()).mkpath(QStringLiteral("work"));
        QDir(m_dir.path()).mkpath(QStringLiteral("kept"));
        // A relative "../temp" now resolves to m_dir/temp, beside "work", "kept" and the log.
        QDir::setCurrent(m_dir.filePath("work"));
        QFile stub(m_dir.filePath("viewer.sh"));
        QVERIFY(stub.open(QIODevice::WriteOnly));
        // Each run appends one line with its arguments, then copies its first argument into
        // "kept". The log line comes before the copy, so a logged run alone does not prove that
        // the copy exists.
        stub.write("#!/bin/sh\necho \"$@\" >> \"" + m_dir.filePath("viewer.log").toUtf8() + "\"\ncp \"$1\" \""
                   + m_dir.filePath("kept").toUtf8() + "/\"\n");
        stub.close();
        stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TALVORIN_VIEWER", stub.fileName().toUtf8());
        Session.MainWindow = &m_status;
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<AsFixture>(QStringLiteral("TVAP"));
        C = fx->code("C");
        // Rows left by a run that broke off would collide with the inserts below. It needs fx, so
        // it cannot move further up.
        clear();
        fx->company("A1", QStringLiteral("대리점일"));
        fx->exec(QStringLiteral("UPDATE I101 SET CMPTEL = '02-555-0101' WHERE SABUNN = ?"), {fx->code("A1")});
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS05 (CUSCDE, DEVCDE, DEVNME, DEVTEL) VALUES (?, ?, '한빛센터', "
                                "'031-777-0000')"),
                 {C, fx->code("A1")});
        fx->exec(QStringLiteral("INSERT INTO L001 (USERID, USERNM, DAEPOO) VALUES (?, '접수자', ?), (?, '김수리', ?)"),
                 {fx->code("UR"), fx->code("A1"), fx->code("UD"), fx->code("A1")});
        // M0 has an empty brand code and feeds the "no brand" row of brandBlocks().
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS01 (CUSCDE, PRDCDE, PRDNME, BRNDCD) VALUES "
                                "(?, 'M4', '거실등', '04'), (?, 'M1', '방등', '01'), (?, 'M0', '무명등', '')"),
                 {C, C, C});
        fx->otherCode(C, "A-S16", QStringLiteral("10"), QStringLiteral("작업"), QStringLiteral("방문수리"));
        // One, two and three digits, to exercise the zero padding of the receipt number.
        for (int serial : {7, 45, 123})
            ticket(serial, "M4");
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS11 (CUSCDE, AS_DAT, AS_SER, AS_SLN, PARTNM, PARTQY, GNRAMT) "
                                "VALUES (?, ?, 7, 1, '안정기', 1, 12000), (?, ?, 7, 2, '커버', 2, 3000)"),
                 {C, kDay, C, kDay});
        signInPartner(fx->code("A1"), QStringLiteral("대리점일"), C);
        // The status bar, the log and the kept copies outlive a single test. They are emptied here
        // because viewerRuns() counts from zero in each test and an old status text could satisfy
        // a comparison.
        m_status.last.clear();
        QFile::remove(m_dir.filePath("viewer.log"));
        for (const QString &f : QDir(m_dir.filePath("kept")).entryList(QDir::Files))
            QFile::remove(m_dir.filePath("kept/" + f));
    }
    void cleanup()
    {
        // Must precede fx.reset(), as clear() runs its statements through fx.
        TestDb::quietly("tickets", [this] { clear(); });
        fx.reset();
        script.reset();
    }

    void receiptHandedToTheViewer();
    void brandBlocks_data();
    void brandBlocks();
    void noTicketTwoPrintsAndNoViewer();

private:
    // The amounts are picked for the printed sheet: 3000 + 2000 - 500 gives the 4,500 that
    // receiptHandedToTheViewer() looks for, next to the total of 40,000.
    void ticket(int serial, const char *model)
    {
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS10 (CUSCDE, AS_DAT, AS_SER, INPUSR, DAMDNG, STACDE, YIGCDE, "
                                "CUSTNM, CUSTTL, PRDCDE, SALEDT, JOBGBN, CHNAMT, ETCAMT, DSCAMT, TOTAMT) VALUES "
                                "(?, ?, ?, ?, ?, '20', ?, '박고객', '010-1234-5678', ?, '20250105', '10', 3000, "
                                "2000, 500, 40000)"),
                 {C, kDay, serial, fx->code("UR"), fx->code("UD"), fx->code("A1"), QString::fromLatin1(model)});
    }
    void clear()
    {
        // A table name cannot be bound as a parameter, so it is put into the text from this fixed
        // list; the date is bound.
        for (const char *t : {"AS10", "AS11"})
            fx->exec(QStringLiteral("DELETE FROM TALVR_AS_DB.%1 WHERE AS_DAT = ?").arg(QLatin1String(t)), {kDay});
        fx->exec(QStringLiteral("DELETE FROM L001 WHERE USERID LIKE 'TVAP%'"));
    }
    // The stub viewer's recorded runs (it is started, not waited for).
    QStringList viewerRuns(int expected)
    {
        QStringList runs;
        // Polls for at most about five seconds (100 waits of 50 ms). On timeout it returns
        // whatever was logged, and the caller's size check reports the shortfall.
        for (int i = 0; i < 100; ++i) {
            QFile f(m_dir.filePath("viewer.log"));
            if (f.open(QIODevice::ReadOnly))
                runs = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
            // Waits for the log line and the copy alike, since printed() reads the copy. Files are
            // counted by name, so the runs must have handed over different names.
            if (runs.size() >= expected && QDir(m_dir.filePath("kept")).entryList(QDir::Files).size() >= expected)
                break;
            QTest::qWait(50);
        }
        return runs;
    }
    // A kept hand-off file printed by the real viewer ("-q"), as text.
    QString printed(const QString &file)
    {
        QTemporaryDir jobs;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set for the child process only; the test's own environment stays as it was.
        env.insert(QStringLiteral("TALVORIN_PRINT_TO_PDF_DIR"), jobs.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess viewer;
        viewer.setProcessEnvironment(env);
        viewer.start(QStringLiteral(VISTREL_PATH), {file, QStringLiteral("-q")});
        // Failures come back as text in angle brackets, so the caller's failed search shows the
        // cause in its message.
        if (!viewer.waitForFinished(60000))
            return QStringLiteral("<viewer did not end>");
        const QStringList pdfs = QDir(jobs.path()).entryList({QStringLiteral("*.pdf")});
        if (pdfs.size() != 1)
            return QStringLiteral("<%1 print jobs>").arg(pdfs.size());
        QProcess text;
        // The "-" sends the extracted text to standard output instead of a file.
        text.start(QStringLiteral("pdftotext"), {QDir(jobs.path()).filePath(pdfs[0]), QStringLiteral("-")});
        text.waitForFinished(30000);
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    QTemporaryDir m_dir;
    StatusBar m_status;
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<AsFixture> fx;
    std::unique_ptr<DialogScript> script;
    QString C;
};

void TestAS1000P::receiptHandedToTheViewer()
{
    const QRegularExpression name(QStringLiteral("^AS1000\\d{12}(_\\d+)?\\.tmp$"));
    struct Case {
        int serial;
        const char *code;
    };
    const Case cases[] = {{7, "20310606-007"}, {45, "20310606-045"}, {123, "20310606-123"}};
    // The log is not emptied between cases, so the expected count grows 1, 2, 3.
    int runs = 0;
    for (const Case &c : cases) {
        TfAS1000P p;
        p.SetKey(C, kDay, c.serial);
        const QString file = p.PrintToViewer(QStringLiteral("-v"));
        // "../temp" of the working folder.
        QVERIFY2(name.match(QFileInfo(file).fileName()).hasMatch(), qPrintable(file));
        QCOMPARE(QDir::cleanPath(QFileInfo(file).absolutePath()), QDir::cleanPath(m_dir.filePath("temp")));
        QCOMPARE(m_status.last, QStringLiteral("출력자료 생성이 완료되었습니다."));
        const QStringList recorded = viewerRuns(++runs);
        QCOMPARE(recorded.size(), runs);
        // The stub's echo joins its arguments with a space: the file first, then the option passed
        // to PrintToViewer().
        QCOMPARE(recorded.last(), file + QStringLiteral(" -v"));
        const QString kept = m_dir.filePath("kept/" + QFileInfo(file).fileName());
        const QString text = printed(kept);
        QVERIFY2(text.contains(QString::fromLatin1(c.code)), qPrintable(text));
        // Only ticket 7 has part lines, so the detailed checks apply to it alone.
        if (c.serial != 7)
            continue;
        for (const char *shown : {"2025.01.05", "010-****-5678", "40,000", "4,500", "안정기", "커버", "12,000",
                                  "방문수리", "김수리", "한빛센터", "서비스센터", "접수처"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
        // The masked middle digits of the customer's number must not turn up anywhere else on the
        // sheet either.
        QVERIFY(!text.contains(QStringLiteral("1234")));
    }
    // The third slot stays empty: two lines, two names.
    TfAS1000P p;
    p.SetKey(C, kDay, 7);
    const QHash<QString, QString> v = p.Values();
    // Looking up an absent key in a const QHash yields an empty string, so a missing slot and an
    // empty one both pass. The outer parentheses keep the commas in the braces from splitting the
    // macro's arguments.
    QCOMPARE(QStringList({v["PARTNM1"], v["PARTNM2"], v["PARTNM3"], v["GNRAMT3"]}),
             (QStringList{"안정기", "커버", "", ""}));
}

void TestAS1000P::brandBlocks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("notice");
    QTest::newRow("04") << "M4" << "빛나라 조명 A/S 접수증" << "서비스 문의 : 1600-0404   홈페이지 : light.example";
    QTest::newRow("01") << "M1" << "브랜드A 전자 A/S 접수증" << "서비스 문의 : 1588-0001   홈페이지 : www.example.com";
    QTest::newRow("no brand") << "M0" << "고객 서비스 A/S 접수증"
                              << "서비스 문의 : 1588-0000   홈페이지 : www.example.com/service";
}

void TestAS1000P::brandBlocks()
{
    QFETCH(QString, model);
    QFETCH(QString, heading);
    QFETCH(QString, notice);
    // The brand's members serve as the setting keys. They are written for each row, so the other
    // two rows also show that brand 04's texts do not leak into them.
    const AsReceipt::Brand &b04 = AsReceipt::BrandOf(QStringLiteral("04"));
    Settings::write(b04.fullName, QStringLiteral("빛나라 조명"));
    Settings::write(b04.name, QStringLiteral("빛나라"));
    Settings::write(b04.telephone, QStringLiteral("1600-0404"));
    Settings::write(b04.web, QStringLiteral("light.example"));
    fx->exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET PRDCDE = ? WHERE AS_DAT = ? AND AS_SER = 7"), {model, kDay});
    TfAS1000P p;
    p.SetKey(C, kDay, 7);
    const QHash<QString, QString> v = p.Values();
    QCOMPARE(v.value("HEADING"), heading);
    QCOMPARE(v.value("NOTICE"), notice);
    QVERIFY(v.value("CENTER").endsWith(QStringLiteral(" 한빛센터 서비스센터")));
}

void TestAS1000P::noTicketTwoPrintsAndNoViewer()
{
    TfAS1000P none;
    // init() creates only tickets 7, 45 and 123, so serial 8 finds nothing.
    none.SetKey(C, kDay, 8);
    QCOMPARE(none.PrintToViewer(QStringLiteral("-v")), QString());
    QCOMPARE(messages(*script).last(), QStringLiteral("조건에 맞는 자료가 없습니다."));

    // Two prints within one second: two files, both handed over.
    TfAS1000P p;
    p.SetKey(C, kDay, 45);
    const QString first = p.PrintToViewer(QStringLiteral("-v"));
    const QString second = p.PrintToViewer(QStringLiteral("-v"));
    QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
    QCOMPARE(viewerRuns(2).size(), 2);

    // No viewer to start: the status bar says so and no file stays behind.
    qputenv("TALVORIN_VIEWER", m_dir.filePath("no-such-viewer").toUtf8());
    const QString lost = p.PrintToViewer(QStringLiteral("-v"));
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the bad path set for whatever runs next.
    qputenv("TALVORIN_VIEWER", m_dir.filePath("viewer.sh").toUtf8());
    QCOMPARE(lost, QString());
    QCOMPARE(m_status.last, QStringLiteral("Report Viewer 프로그램을 종료하세요."));
}

QTEST_MAIN(TestAS1000P)
#include "tst_AS1000P.moc"
