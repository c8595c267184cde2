// The delivery-photo sheet against the private database through the
// middleware and its file service: a line with seven photo rows (Base64
// and file-service names) prints five pictures, a line with a field message
// only and one without photos are left out, the temporary photos replace
// the old ones, a name that could leave its folder or a file the file
// service does not have is skipped, a failing statement stops the sheet with
// the error box and no PDF, and no photos
// at all gives the message and no PDF; the board's download chooser
// answered "사진" prints the sheet of the board's rows. Fixture rows begin
// with "QP".
#include "boardfixture.h"
#include "platform/grid/view.h"
#include "platform/image/jpeg.h"
#include "screens/status/LR5327.h"
#include "testdesk.h"

#include <QBuffer>
#include <QDir>
#include <QAbstractButton>
#include <QProcess>
#include <QProgressBar>

namespace {

// Returns the program's standard output. One that cannot start gives an empty string, so the
// checks for pictures and expected text fail.
QString Run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray Jpeg(const QColor &colour)
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(colour);
    return Image::encodeJpeg(image, 90);
}

// The board's grid with the rows' labels and states.
void Board(Grid::View &grid, const QStringList &labels)
{
    // The columns are added in this order because the rows below are filled by index: 0 is BACODE,
    // 1 is STATUS.
    grid.addColumn({.name = QStringLiteral("BACODE")});
    grid.addColumn({.name = QStringLiteral("STATUS")});
    for (const QString &label : labels) {
        const int r = grid.model()->appendRecord();
        grid.model()->setText(r, 0, label);
        grid.model()->setText(r, 1, QStringLiteral("배송완료"));
    }
}

} // namespace

class TestLR5327 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
        clear();
        // The photos of QP-1 are stored under its CHNCDE, those of QP-4 under MQP-4, so the sheet
        // has to find photos by either code.
        m_fx->line("QP-1", {{"MEMNME", "QP수취인"}, {"OWNADD", "QP주소"}, {"CHNCDE", "CQP-1"}});
        m_fx->line("QP-2", {{"MEMNME", "QP메시지"}});
        m_fx->line("QP-3", {{"MEMNME", "QP없음"}});
        m_fx->line("QP-4", {{"MEMNME", "QP위험"}});
        const QStringList colours = {"red", "green", "blue", "yellow"};
        // Four Base64 photos here and three file names below make seven rows for QP-1, more than
        // the five pictures the sheet takes. Five can be reached only with at least one picture
        // from the file service.
        for (int i = 0; i < 4; ++i)
            photo("CQP-1", QString::fromLatin1(Jpeg(QColor(colours[i])).toBase64()));
        for (int i = 1; i <= 3; ++i) {
            const QString name = QStringLiteral("QPfile%1.jpg").arg(i);
            QByteArray bytes = Jpeg(Qt::darkCyan);
            QBuffer src(&bytes);
            src.open(QIODevice::ReadOnly);
            m_fx->db().PutFile("IMAGE", name, src);
            photo("CQP-1", name);
        }
        // SERGBN 2 with a text and no picture; photo() writes SERGBN 1.
        m_fx->row("L222_IMG2", {{"MATCDE", "MQP-2"}, {"BACODE", "QP-2"}, {"SERGBN", "2"}, {"MSGTXT", "문앞"}});
        // Three rows for one line: a name that points outside the folder, a good picture and a
        // missing file. Only the second may be used.
        photo("MQP-4", "../x.jpg");
        photo("MQP-4", QString::fromLatin1(Jpeg(Qt::magenta).toBase64()));
        photo("MQP-4", "QPmissing.jpg");   // no such file in the file service
    }

    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        clear();
        // The stored files are not table rows, so clear() does not reach them and they are deleted
        // by name.
        for (int i = 1; i <= 3; ++i)
            TestDb::quietly("photo file", [&] { m_fx->db().DeleteFile("IMAGE", QStringLiteral("QPfile%1.jpg").arg(i)); });
    }

    void init()
    {
        BoardFixture::signIn("관리자");
        // A temporary home folder, so that photos and PDFs stay out of the real one.
        Session.HomeDir = m_home.path();
    }

    void sheetOfTheLinesWithPhotos()
    {
        // The folder must exist before the stale file is opened, since opening a file does not
        // create its folder.
        QDir(m_home.path()).mkpath("TEMP2");
        QFile stale(QDir(TfLR5327::PhotoFolder()).filePath("old.JPG"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        Grid::View grid;
        Board(grid, {"QP-1", "QP-2", "QP-3"});
        QProgressBar progress;
        DialogScript script;
        script.answer(m_home.filePath("photos").toUtf8() + "\n");
        TfLR5327 sheet(nullptr);
        sheet.SetBoard(&grid, &progress);
        sheet.BuildPhotoSheet();
        QCOMPARE(JournalTexts(script).last(), QString(" 완료되었습니다.  "));
        // Of the three rows only QP-1 has photos; the message-only QP-2 and the empty QP-3 give no
        // record.
        QCOMPARE(int(sheet.Records.size()), 1);
        QCOMPARE(progress.value(), 0);
        QStringList expected;
        for (int n = 1; n <= 5; ++n)
            expected << QStringLiteral("temp%1_QP-1.JPG").arg(n);
        // An exact list: old.JPG must be gone, and the sixth and seventh photo must not have been
        // written.
        QCOMPARE(QDir(TfLR5327::PhotoFolder()).entryList(QDir::Files, QDir::Name), expected);
        const QString pdf = m_home.filePath("photos.PDF");
        // pdfimages -list prints two heading lines first; mid(2) drops them and leaves one line
        // for each picture.
        const QStringList images = Run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(images.size(), 5);
        const QString text = Run("pdftotext", {pdf, "-"});
        QVERIFY(text.contains("QP수취인") && text.contains("QP-1") && text.contains("배송완료"));
        QVERIFY(!text.contains("QP메시지"));
    }

    // The danger comes from both sides: QP-4 has a stored name with "../", and the second row's
    // label, which becomes part of a photo's file name, has it too.
    void aNameThatLeavesItsFolderIsSkipped()
    {
        Grid::View grid;
        Board(grid, {"QP-4", "../QP-1"});
        DialogScript script;
        script.answer(m_home.filePath("risky").toUtf8() + "\n");
        TfLR5327 sheet(nullptr);
        sheet.SetBoard(&grid, nullptr);
        sheet.BuildPhotoSheet();
        QCOMPARE(int(sheet.Records.size()), 1);
        // The number in the file name follows the photo row, not the count of pictures kept: row 1
        // is skipped, so the picture of row 2 is temp2.
        QCOMPARE(sheet.Records[0].photos, QStringList{QDir(TfLR5327::PhotoFolder()).filePath("temp2_QP-4.JPG")});
    }

    void aFailingStatementStopsTheSheet()
    {
        Grid::View grid;
        Board(grid, {"QP-1"});
        DialogScript script;
        script.answer(m_home.filePath("failed").toUtf8() + "\n");
        // Cutting the database session makes the sheet's statements fail.
        m_fx->killSession();
        TfLR5327 sheet(nullptr);
        sheet.SetBoard(&grid, nullptr);
        sheet.BuildPhotoSheet();
        // Reconnected before the checks, because a failed check leaves the function and the next
        // tests still need the connection.
        m_fx->reconnect();
        QCOMPARE(JournalTexts(script).size(), 1);
        QVERIFY(!JournalTexts(script).first().contains("완료"));
        QVERIFY(sheet.Records.empty());
        QVERIFY(!QFile::exists(m_home.filePath("failed.PDF")));
    }

    void noPhotosNoFile()
    {
        Grid::View grid;
        Board(grid, {"QP-2", "QP-3"});
        DialogScript script;
        script.answer(m_home.filePath("none").toUtf8() + "\n");
        TfLR5327 sheet(nullptr);
        sheet.SetBoard(&grid, nullptr);
        sheet.BuildPhotoSheet();
        QCOMPARE(JournalTexts(script), QStringList{" 등록된 사진 이미지가 없습니다..  "});
        QVERIFY(!QFile::exists(m_home.filePath("none.PDF")));
    }

    void theBoardsPhotoAnswerPrintsTheSheet()
    {
        DialogScript script;
        script.answer(m_home.filePath("board").toUtf8() + "\n");
        TfLI5135 board(nullptr);
        board.show();
        Grid::Model *m = board.cxGrid2->model();
        // Rows are put straight into the grid, without a search. QP-3 has no photos and comes
        // first, so the sheet must pass over it and go on to QP-1.
        for (const char *label : {"QP-3", "QP-1"}) {
            const int r = m->appendRecord();
            m->setText(r, m->ColIndexByName(u"BACODE"), QString::fromLatin1(label));
            m->setText(r, m->ColIndexByName(u"STATUS"), QStringLiteral("배송완료"));
        }
        // Any value but 0 will do; the last check can then tell that the sheet reset this bar.
        board.gauge1->setValue(40);
        // Registered before DownloadClick(), which does not return while its chooser is open.
        whenModal([](QWidget *chooser) {
            for (QAbstractButton *b : chooser->findChildren<QAbstractButton *>())
                if (b->text() == QStringLiteral("사진"))
                    b->click();
        });
        board.DownloadClick();
        QCOMPARE(JournalTexts(script).last(), QString(" 완료되었습니다.  "));
        const QString pdf = m_home.filePath("board.PDF");
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(Run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2).size(), 5);
        QVERIFY(Run("pdftotext", {pdf, "-"}).contains("QP수취인"));
        // the board's own progress bar was moved and is back at rest
        QCOMPARE(board.gauge1->value(), 0);
    }

private:
    // The BASE64 column takes either the encoded picture or a file name. BACODE is plain "QP" for
    // every photo, so the line is found by MATCDE alone, while clear() still matches the row by
    // its prefix.
    void photo(const QString &match, const QString &stored)
    {
        m_fx->row("L222_IMG2", {{"MATCDE", match}, {"BACODE", "QP"}, {"SERGBN", "1"}, {"BASE64", stored},
                                {"SCNDAT", "20260301"}, {"SCNTIM", "0930"}});
    }
    void clear()
    {
        m_fx->clear(QStringLiteral("QP"));
        m_fx->exec("DELETE FROM L222_IMG2 WHERE BACODE LIKE 'QP%'");
    }

    std::unique_ptr<BoardFixture> m_fx;
    QTemporaryDir m_home;
};

QTEST_MAIN(TestLR5327)
#include "tst_LR5327.moc"
