// The manual receipts against the private database through the middleware:
// line numbers within the row's own date, the receiver, the search
// conditions, a company user, the workbook import with its treatments and
// failures, and the slips (pages, texts and barcodes of the PDF jobs).
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "platform/report/output.h"
#include "platform/report/preview.h"
#include "screens/service/LE1115.h"
#include "screens/service/LR5152.h"
#include "screens/service/LWEE15.h"
#include "servicefixture.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QTabWidget>

namespace {

// The tests compare these messages whole, so the leading and trailing blanks and the double dots
// count as much as the words.
const QString kNoCompany = QStringLiteral("업체를 먼저 지정해 주세요.");
const QString kInsertFailed = QStringLiteral(" 데이터 등록중에 에러가 발생하였습니다. 다시 등록해 주세요.  ");
const QString kDone = QStringLiteral("등록이 완료 되었습니다..");

QString day(int offset) { return QDate::currentDate().addDays(offset).toString(QStringLiteral("yyyyMMdd")); }

// Only standard output comes back. A program that cannot start gives an empty string, so the
// failure shows up in the caller's comparison and not here. The wait ends after 60 seconds at the
// latest.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The data module lives for the whole run, while the companies, their receipts and the dialog
// script are made anew for each test. A test drives the real screen, reads the result back from
// L115 by SQL, and finds the dialogs that came up in the script's journal.
class TestLE1115 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_kdm = connectDataModule();
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        // The constructor first deletes what carries the prefix, so rows left by an interrupted
        // run cannot collide with the two companies added here.
        fx = std::make_unique<ServiceFixture>(QStringLiteral("TVCS"));
        K = fx->code("K");
        O = fx->code("O");
        fx->company("K", QStringLiteral("접수업체"));
        fx->company("O", QStringLiteral("남의업체"));
        // This sign-in carries no company, so a test has to fill in the company field itself. The
        // test of a company user signs in again before it builds its screen.
        signInAs(QStringLiteral("슈퍼"));
    }
    void cleanup()
    {
        // The trigger is dropped here and not in the test that creates it, because a failed check
        // returns from the test at once. Left in place, it would go on refusing rows in later
        // tests. IF EXISTS covers the tests that never create it.
        TestDb::quietly("trigger", [] { TestEnv::ownerExec(QStringLiteral("DROP TRIGGER IF EXISTS TALVRDB.TVCS_L115_FAIL")); });
        fx.reset();
        script.reset();
    }

    void linesCountWithinTheRowsOwnDate();
    void searchConditions();
    void companyUserIsFixedToHisCompany();
    void importTreatsCellsAndNumbersRows();
    void importFailuresStopOrRefuse();
    void slipsOfTheMarkedRows();
    void printNeedsThePrintTabAndAMark();

private:
    TqdGrid *open(TfLE1115 &s)
    {
        // A failure ends the program here because the QtTest check macros return without a value
        // and so cannot be used in a function that returns a pointer.
        if (!showActive(s))
            qFatal("screen not shown");
        return child<TqdGrid>(s, "grd");
    }
    // The name is a fixed text whatever code is passed, so it fits company K only.
    void setCompany(TfLE1115 &s, const QString &company)
    {
        child<TqdPopEdit>(s, "PANCDE_SA")->setText(company);
        child<TqdEdit>(s, "PANNME_SA")->setText(QStringLiteral("접수업체"));
    }
    void setPeriod(TfLE1115 &s, const QString &from, const QString &to)
    {
        child<TqdCalEdit>(s, "FRMDAT_SA")->SetText(from);
        child<TqdCalEdit>(s, "TOODAT_SA")->SetText(to);
    }
    // Columns are counted from 1 here, as typeCell takes them. Calls that build a model index
    // subtract 1 again.
    static int col(TqdGrid *g, const char *field) { return g->ColIndexByName(QString::fromLatin1(field)) + 1; }
    // dataRow counts from 1 while GetCell counts from 0, so cell(g, "MEMNME", 1) reads the first
    // record.
    static QString cell(TqdGrid *g, const char *field, int dataRow)
    {
        return g->GetCell(g->ColIndexByName(QString::fromLatin1(field)), dataRow - 1).toString();
    }
    // Each row comes back as its columns joined by "|", an unset one leaving an empty part, such
    // as "20250105|1||". The order is by date and line, so it does not depend on the order of
    // saving. The column list is spliced into the SQL as it stands; only the company is bound.
    QStringList stored(const QString &company, const char *columns = "ADDDAT, ATOSLN, MEMNME, JUPNME")
    {
        return fx->rows(QStringLiteral("SELECT %1 FROM L115 WHERE CUSCDE = ? ORDER BY ADDDAT, ATOSLN")
                            .arg(QLatin1String(columns)),
                        {company});
    }
    // A receipt typed into a new row and saved.
    void enter(TfLE1115 &s, TqdGrid *g, const QString &date, const QString &name)
    {
        g->setFocus();
        press(s, "NewB");
        // The new row is taken to be the last one, so the row count after the press is also its
        // number, counted from 1.
        const int r = g->Rows();
        typeCell(g, col(g, "ADDDAT"), r, date);
        typeCell(g, col(g, "MEMNME"), r, name);
        // Moving the current cell makes the view commit an editor still open on the name, and the
        // event loop runs once before the save. Nothing is typed into JUPNME: the 접수담당 found in
        // the table later is the user name of the session.
        g->setCurrentIndex(g->model()->index(r - 1, col(g, "JUPNME") - 1));
        QCoreApplication::processEvents();
        press(s, "savea");
    }
    QStringList printJobs(const QString &dir)
    {
        return QDir(dir).entryList({QStringLiteral("print-*.pdf")}, QDir::Files, QDir::Name);
    }

    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<ServiceFixture> fx;
    std::unique_ptr<DialogScript> script;
    // The full codes with the prefix, TVCSK and TVCSO.
    QString K, O;
};

void TestLE1115::linesCountWithinTheRowsOwnDate()
{
    fx->receipt(K, day(-1), 1);
    fx->receipt(K, day(-1), 2);
    fx->receipt(O, day(0), 5);
    TfLE1115 s;
    TqdGrid *g = open(s);
    QCOMPARE(s.windowTitle(), QStringLiteral("C/S 및 A/S 수기등록-[LE1115]"));

    // Without a company nothing is searched or saved.
    press(s, "finda");
    // value(0) gives an empty string when no message came up, so the check fails instead of
    // reading past the end of the list.
    QCOMPARE(messages(*script).value(0), kNoCompany);

    setCompany(s, K);
    setPeriod(s, day(-1), day(0));
    press(s, "finda");
    QCOMPARE(g->RecordCount(), 2);
    // After a search there is nothing to save yet, while the rows found can be deleted.
    QVERIFY(!child<QAbstractButton>(s, "savea")->isEnabled());
    QVERIFY(child<QAbstractButton>(s, "deletea")->isEnabled());

    enter(s, g, day(0), QStringLiteral("오늘고객"));
    enter(s, g, day(-1), QStringLiteral("어제고객"));
    // a receipt without a date is today's, not one outside every period
    enter(s, g, QString(), QStringLiteral("무일자고객"));
    QCOMPARE(stored(K), (QStringList{day(-1) + "|1||", day(-1) + "|2||", day(-1) + "|3|어제고객|접수담당",
                                     day(0) + "|1|오늘고객|접수담당", day(0) + "|2|무일자고객|접수담당"}));
    QCOMPARE(stored(O, "ATOSLN"), QStringList{"5"});
    QVERIFY(child<QAbstractButton>(s, "finda")->isEnabled());

    // A stored row's registration date is part of its key: not editable.
    press(s, "finda");
    g->setCurrentIndex(g->model()->index(0, col(g, "ADDDAT") - 1));
    QVERIFY(!(g->model()->flags(g->currentIndex()) & Qt::ItemIsEditable));

    // The company cleared before a save: refused, nothing written.
    g->setFocus();
    press(s, "NewB");
    const int r = g->Rows();
    typeCell(g, col(g, "ADDDAT"), r, day(0));
    typeCell(g, col(g, "MEMNME"), r, QStringLiteral("무업체"));
    child<TqdPopEdit>(s, "PANCDE_SA")->clear();
    press(s, "savea");
    QCOMPARE(messages(*script).last(), kNoCompany);
    // Five are the two rows put in at the start and the three entered above.
    QCOMPARE(stored(K).size(), 5);
}

void TestLE1115::searchConditions()
{
    const QString d = day(0);
    // The first two rows must be found by "010-1234", one by OWNTEL with dashes, the other by
    // MODTEL without. The third holds 0101234 only in the middle of 0201012345, so the number has
    // to begin with the digits searched for. The fourth lies 400 days back and the fifth belongs
    // to the other company, though both of their numbers would match.
    fx->receipt(K, d, 1, QStringLiteral("가"), QStringLiteral("010-1234-5678"));
    fx->receipt(K, d, 2, QStringLiteral("나"), QString(), QStringLiteral("0101234999"));
    fx->receipt(K, d, 3, QStringLiteral("다"), QStringLiteral("0201012345"));
    fx->receipt(K, day(-400), 1, QStringLiteral("옛"), QStringLiteral("01012345678"));
    fx->receipt(O, d, 1, QStringLiteral("남"), QStringLiteral("01012345678"));
    // Taken as an SQL wildcard, the percent sign in "50%" would also find "500 할인". Only the row
    // with a real percent sign may come back.
    fx->receipt(K, d, 4, QStringLiteral("50% 할인"));
    fx->receipt(K, d, 5, QStringLiteral("500 할인"));
    TfLE1115 s;
    TqdGrid *g = open(s);
    setCompany(s, K);
    setPeriod(s, day(-1), d);
    auto names = [&] {
        QStringList out;
        for (int r = 1; r <= g->RecordCount(); ++r)
            out << cell(g, "MEMNME", r);
        return out;
    };
    child<TqdEdit>(s, "OWNTEL_SA")->setText(QStringLiteral("010-1234"));
    press(s, "finda");
    QCOMPARE(names(), (QStringList{"가", "나"}));
    child<TqdEdit>(s, "OWNTEL_SA")->clear();
    child<TqdEdit>(s, "MEMNME_SA")->setText(QStringLiteral("50%"));
    press(s, "finda");
    QCOMPARE(names(), QStringList{"50% 할인"});
    QCOMPARE(cell(g, "CUSNME", 1), QStringLiteral("접수업체"));
    QCOMPARE(cell(g, "COLCNT", 1), QStringLiteral("1"));
}

void TestLE1115::companyUserIsFixedToHisCompany()
{
    fx->receipt(K, day(0), 1, QStringLiteral("내고객"));
    fx->receipt(O, day(0), 1, QStringLiteral("남고객"));
    // The sign-in has to come before the screen is built, as the company is expected in its field
    // without anything being typed.
    signInAs(QStringLiteral("판매사"), K, QStringLiteral("접수업체"));
    TfLE1115 s;
    TqdGrid *g = open(s);
    auto *company = child<TqdPopEdit>(s, "PANCDE_SA");
    QCOMPARE(company->text(), K);
    QVERIFY(!company->isEnabled());
    // The 0 and 1 are no format letters and pass through as they are, so the expected start is the
    // first of the current month; a day in March 2026 gives 20260301.
    QCOMPARE(child<TqdCalEdit>(s, "FRMDAT_SA")->Text(), QDate::currentDate().toString("yyyyMM01"));
    press(s, "finda");
    QCOMPARE(g->RecordCount(), 1);
    QCOMPARE(cell(g, "MEMNME", 1), QStringLiteral("내고객"));
    // With the company cell locked as well, the grid offers no way round the disabled field.
    g->setCurrentIndex(g->model()->index(0, col(g, "CUSCDE") - 1));
    QVERIFY(!(g->model()->flags(g->currentIndex()) & Qt::ItemIsEditable));
}

void TestLE1115::importTreatsCellsAndNumbersRows()
{
    const QString d = day(0);
    fx->receipt(K, d, 1);
    fx->receipt(K, d, 2);
    const QString iso = QDate::currentDate().toString(Qt::ISODate);
    QList<QStringList> sheet{{"A", "등록일", "판매처"}};
    // The list index counts from 0 for column A, so 1 is B, 4 is E, 18 is S, 20 is U and 21 is V;
    // the parameters e, s and u are named after their columns. The expected rows show E stored as
    // GIIYUK, S as REMARK, U as CHKAMT and V as IPPDAT.
    auto row = [](const QString &date, const QString &e, const QString &s, const QString &u) {
        QStringList r(22);
        r[1] = date;
        r[2] = QStringLiteral("판매처");
        r[4] = e;
        r[7] = QStringLiteral("고객");
        r[18] = s;
        r[20] = u;
        r[21] = QStringLiteral("2025-02-03");
        return r;
    };
    // The same day is given in three forms: ISO text, a real date cell and eight plain digits. All
    // three must be stored as the same yyyyMMdd text.
    sheet << row(iso, QStringLiteral("it's"), QStringLiteral("a,b"), QStringLiteral("1,200원"))
          << row("D:" + iso, QString(), QString(), QString())
          << row(d, QStringLiteral("x\"y`z"), QString(), QStringLiteral("35"));
    const QString path = fx->workbook("receipts.xlsx", sheet);

    TfLWEE15 dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("CS 및 A/S 엑셀 일괄등록-[LWEE15]"));
    QCOMPARE(dialog.size(), QSize(360, 193));
    dialog.CustomerCode = K;
    // The path has to be queued before the click, because the click runs the whole import and
    // returns only when it is over.
    script->answer(path.toUtf8() + "\n");
    dialog.Button1Click();
    QCOMPARE(messages(*script).last(), kDone);
    QCOMPARE(script->journal().last().value("title").toString(), QStringLiteral("확인"));
    // The two rows already there keep their lines, and the import goes on with 3, 4 and 5. Quotes,
    // backtick and comma become look-alike characters, "1,200원" becomes 1200, and an empty amount
    // becomes 0.
    QCOMPARE(stored(K, "ADDDAT, ATOSLN, PANNME, GIIYUK, MEMNME, REMARK, CHKAMT, IPPDAT"),
             (QStringList{d + "|1|||||0|", d + "|2|||||0|", d + "|3|판매처|it′s|고객|a，b|1200|20250203",
                          d + "|4|판매처||고객||0|20250203", d + "|5|판매처|x″y′z|고객||35|20250203"}));

    // A heading alone writes nothing and completes.
    TfLWEE15 empty;
    empty.CustomerCode = O;
    script->answer(fx->workbook("heading.xlsx", {{"A", "등록일"}}).toUtf8() + "\n");
    empty.Button1Click();
    QCOMPARE(messages(*script).last(), kDone);
    QVERIFY(stored(O).isEmpty());
}

void TestLE1115::importFailuresStopOrRefuse()
{
    QList<QStringList> sheet{{"A", "등록일"}};
    // These rows end at the name in column H, so the import also has to cope with rows that lack
    // the later columns.
    for (const char *name : {"하나", "둘", "셋", "넷"}) {
        QStringList r(8);
        r[1] = day(0);
        r[7] = QString::fromUtf8(name);
        sheet << r;
    }
    const QString path = fx->workbook("four.xlsx", sheet);
    // The database itself refuses the third name, so the error reaches the dialog from a real
    // INSERT in the middle of the import.
    TestEnv::ownerExec(QStringLiteral(
        "CREATE TRIGGER TALVRDB.TVCS_L115_FAIL BEFORE INSERT ON TALVRDB.L115 FOR EACH ROW "
        "IF NEW.MEMNME = '셋' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF"));
    {
        TfLWEE15 dialog;
        dialog.CustomerCode = K;
        // Shown explicitly so that the visibility check below means something: the dialog has to
        // stay open after the failure.
        dialog.show();
        script->answer(path.toUtf8() + "\n");
        dialog.Button1Click();
        QCOMPARE(messages(*script).last(), kInsertFailed);
        QVERIFY(dialog.isVisible());
        // The rows before the failure stay stored, so the import is not one transaction. The
        // fourth row would have passed the trigger; its absence shows that the import stopped at
        // the error.
        QCOMPARE(stored(K, "ATOSLN, MEMNME"), (QStringList{"1|하나", "2|둘"}));
    }
    // A file that is no workbook: the reader's reason, nothing written.
    const QString text = fx->dir.filePath("notes.xlsx");
    QFile f(text);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("just text\n");
    f.close();
    TfLWEE15 dialog;
    dialog.CustomerCode = O;
    script->answer(text.toUtf8() + "\n");
    dialog.Button1Click();
    // The wording of the reason is left open. It must only be there and must not be the message of
    // success.
    QVERIFY(messages(*script).last() != kDone);
    QVERIFY(!messages(*script).last().isEmpty());
    QVERIFY(stored(O).isEmpty());
}

void TestLE1115::slipsOfTheMarkedRows()
{
    // A fixed date, because the texts on the slips are compared literally.
    const QString d = QStringLiteral("20250105");
    fx->exec(QStringLiteral("INSERT INTO L115 (CUSCDE, ADDDAT, ATOSLN, MEMNME, OWNTEL, MODTEL, CHRDAT, BALDAT) VALUES "
                            "(?, ?, 1, '일번', '0212345678', '01012345678', '', '20241231'), "
                            "(?, ?, 2, '이번', '021234567', '', '20250110', ''), "
                            "(?, ?, 3, '삼번', '', '', '', '')"),
             {K, d, K, d, K, d});
    TfLR5152 form;
    form.FromDate = d;
    form.ToDate = d;
    form.Company = K;
    form.Db = m_kdm->db;
    form.KeyList = K + d + "3$" + K + d + "1$" + K + d + "9$" + K + d + "2";
    const std::vector<TLR1100Rec> recs = form.Collect(QDate(2025, 1, 6));
    QCOMPARE(int(recs.size()), 3);
    QCOMPARE(recs[0].MEMNME, QStringLiteral("삼번"));
    QCOMPARE(TfLR5152::Variable(recs[1], 3, u"owntel_1"), QStringLiteral("02-1234-5678"));
    QCOMPARE(TfLR5152::Variable(recs[1], 3, u"modtel_1"), QStringLiteral("010-1234-5678"));
    QCOMPARE(TfLR5152::Variable(recs[1], 3, u"adddat_1"), QStringLiteral("2025년 01월05일"));
    // Row 1 has no CHRDAT but does have a BALDAT; the slip leaves the date empty and does not fall
    // back on the other one.
    QCOMPARE(TfLR5152::Variable(recs[1], 3, u"chrdat_1"), QString());
    QCOMPARE(TfLR5152::Variable(recs[2], 3, u"gtotcnt_1"), QStringLiteral("3/3"));
    QCOMPARE(TfLR5152::Variable(recs[2], 3, u"prndat_1"), QStringLiteral("출력:25.01.06"));

    // Printed directly: one job of three 203 x 104 mm pages in key order,
    // each half's barcode the row's key; a key without a row is not counted.
    QTemporaryDir pdfs;
    // Set only around this one call. Further down the same slips must open in a preview window, so
    // the variable has to be gone by then.
    qputenv("TALVORIN_PRINT_TO_PDF_DIR", pdfs.path().toUtf8());
    QCOMPARE(form.Preview(QStringLiteral("-p")), 3);
    qunsetenv("TALVORIN_PRINT_TO_PDF_DIR");
    const QStringList jobs = printJobs(pdfs.path());
    QCOMPARE(jobs.size(), 1);
    const QString pdf = pdfs.filePath(jobs.first());
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b"))), qPrintable(info));
    // 203 mm are 575.4 points and 104 mm are 294.8, so the pattern accepts the whole number on
    // either side.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+57[45](\\.\\d+)? x 29[45](\\.\\d+)? pts"))),
             qPrintable(info));
    for (int page = 1; page <= 3; ++page) {
        const QString text = run(QStringLiteral("pdftotext"),
                                 {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
        // The counter appears twice because each page carries two halves of the same slip.
        QCOMPARE(text.count(QStringLiteral("%1/3").arg(page)), 2);
        // Each half read by itself: the office half and the customer half.
        const QString key = K + d + QString::number(page == 1 ? 3 : page == 2 ? 1 : 2);
        QStringList codes;
        for (int half = 0; half < 2; ++half) {
            const QString png = pdfs.filePath(QStringLiteral("p%1h%2").arg(page).arg(half));
            // At 200 dpi the page is about 1598 pixels wide and 819 high, so each half is 799
            // wide, the second starts at x = 799, and 820 covers the full height. With -singlefile
            // the output name gets only ".png" and no page number.
            run(QStringLiteral("pdftoppm"), {"-r", "200", "-png", "-singlefile", "-f", QString::number(page), "-l",
                                             QString::number(page), "-x", QString::number(half * 799), "-y", "0",
                                             "-W", "799", "-H", "820", pdf, png});
            codes << run(QStringLiteral("zbarimg"), {"-q", "--raw", png + ".png"}).trimmed();
        }
        QCOMPARE(codes, (QStringList{key, key}));
    }
    QVERIFY(run(QStringLiteral("pdftotext"), {"-f", "2", "-l", "2", pdf, "-"}).contains(QStringLiteral("02-1234-5678")));

    // From the screen: marked rows in grid order, previewed with the same pages.
    TfLE1115 s;
    open(s);
    setCompany(s, K);
    setPeriod(s, d, d);
    child<QTabWidget>(s, "page1")->setCurrentIndex(1);
    press(s, "finda");
    auto *g2 = child<TqdGrid>(s, "grd2");
    QCOMPARE(g2->RecordCount(), 3);
    QCOMPARE(cell(g2, "BACOD2", 1), K + d + "1");
    QCOMPARE(cell(g2, "CHKBOX", 1), QStringLiteral("N"));
    s.MarkAll(true);
    int pages = -1;
    QStringList counters;
    // Registered before the press, because the preview is modal and the press returns only after
    // it is closed. pages starts at -1, so a preview that never opened cannot pass for an empty
    // one.
    whenModal([&](QWidget *w) {
        if (auto *p = qobject_cast<Report::PreviewWindow *>(w)) {
            pages = p->view()->pageCount();
            p->reject();
        }
    });
    press(s, "btnPrint");
    QCOMPARE(pages, 3);
    // Searched again afterwards: the marks are gone.
    QCOMPARE(cell(g2, "CHKBOX", 1), QStringLiteral("N"));
}

void TestLE1115::printNeedsThePrintTabAndAMark()
{
    fx->receipt(K, day(0), 1, QStringLiteral("가"));
    TfLE1115 s;
    open(s);
    setCompany(s, K);
    // The screen opens on the entry tab, where printing is refused whatever the grid holds.
    press(s, "btnPrint");
    QCOMPARE(messages(*script).last(), QStringLiteral("출력 모드에서 출력해 주세요."));
    child<QTabWidget>(s, "page1")->setCurrentIndex(1);
    press(s, "finda");
    // The search has found a row, but none is marked, so this is the refusal for a missing mark
    // and not for an empty list.
    press(s, "btnPrint");
    QCOMPARE(messages(*script).last(), QStringLiteral("항목을 선택하지 않았습니다."));
    // A click on the mark toggles it; the menu's entries set and clear.
    auto *g2 = child<TqdGrid>(s, "grd2");
    const QModelIndex mark = g2->model()->index(0, col(g2, "CHKBOX") - 1);
    // The signal is emitted directly, so the toggling is tested without depending on where the
    // cell lies on the screen.
    emit g2->clicked(mark);
    QCOMPARE(cell(g2, "CHKBOX", 1), QStringLiteral("Y"));
    emit g2->clicked(mark);
    QCOMPARE(cell(g2, "CHKBOX", 1), QStringLiteral("N"));
    s.findChild<QAction *>(QStringLiteral("전체선택"))->trigger();
    QCOMPARE(cell(g2, "CHKBOX", 1), QStringLiteral("Y"));
    s.findChild<QAction *>(QStringLiteral("전체취소"))->trigger();
    QCOMPARE(cell(g2, "CHKBOX", 1), QStringLiteral("N"));
    // An import without a company is refused before the dialog opens.
    child<QTabWidget>(s, "page1")->setCurrentIndex(0);
    child<TqdPopEdit>(s, "PANCDE_SA")->clear();
    press(s, "btnUpload");
    QCOMPARE(messages(*script).last(), kNoCompany);
}

QTEST_MAIN(TestLE1115)
#include "tst_LE1115.moc"
