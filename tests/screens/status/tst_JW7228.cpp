// The proof-image registration against the private database through the
// middleware and its file service: the refusals, the generated upload name
// kept in L333 and marked in the board's row, the overwrite question, a
// stored name that could leave the image folder, and the board's button.
// Fixture rows begin with "TJ".
#include "boardfixture.h"
#include "platform/grid/view.h"
#include "platform/image/jpeg.h"
#include "screens/status/JW7228.h"

#include <QBuffer>
#include <QLabel>

namespace {

// The board row of a line: the columns the dialog reads and marks.
int BoardRow(Grid::View &grid, const QString &label, const QString &flname = {})
{
    // The columns are added only to a view that has none, so refusals() can append two rows to one
    // view without doubling them. The order of the names fixes the indexes used below: 0 is BACODE
    // and 4 is JUNBIN.
    if (grid.model()->columns() == 0)
        for (const char *c : {"BACODE", "ORDCDE", "MATCDE", "FLNAME", "JUNBIN"})
            grid.addColumn({.name = QString::fromLatin1(c)});
    const int r = grid.model()->appendRecord();
    Grid::Model *m = grid.model();
    m->setText(r, 0, label);
    // The order and material codes are the label with O or M in front, so TJ-1 gives OTJ-1 and
    // MTJ-1, the same codes the tests pass to the dialog.
    m->setText(r, 1, "O" + label);
    m->setText(r, 2, "M" + label);
    m->setText(r, 3, flname);
    // JUNBIN starts as N when no file name is given. The upload test relies on this, since it
    // expects Y in the same row afterwards.
    m->setText(r, 4, flname.isEmpty() ? "N" : "Y");
    return r;
}

QString Cell(const Grid::View &grid, int r, const char16_t *name)
{
    return grid.model()->text(r, grid.ColIndexByName(name));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before each test
// function. They share one fixture and one temporary folder, so the rows and the JPEG made in
// initTestCase() must exist before any of them runs.
class TestJW7228 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
        clear();
        // The month of ADDDAT, 202602, is the one that the expected names such as
        // IMAGE_202602_TJ-1.jpg carry.
        m_fx->line("TJ-1", {{"ADDDAT", "20260215"}});
        m_fx->line("TJ-2", {{"ADDDAT", "20260215"}});
        m_fx->line("TJ-3", {{"ADDDAT", "20260215"}});
        // The cancelled order is what gets TJ-2 refused, although the seller who tries it may
        // register images.
        m_fx->row("L111_JOBS", {{"BACODE", "TJ-2"}, {"ORDCNL", "Y"}});
        // TJ-3 already has a stored name that climbs out of the image folder. The test hands the
        // same name to the dialog, so the row and the argument agree.
        m_fx->row("L333", {{"ORDCDE", "OTJ-3"}, {"MATCDE", "MTJ-3"}, {"BACODE", "TJ-3"}, {"FLNAME", "../../update/x.exe"}});
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QFile jpeg(m_dir.filePath("proof.jpg"));
        QVERIFY(jpeg.open(QIODevice::WriteOnly));
        jpeg.write(Image::encodeJpeg(image));
    }

    void cleanupTestCase()
    {
        // The fixture is created after the check for the services, so there is nothing to clear
        // when initTestCase() ended at that check.
        if (!m_fx)
            return;
        clear();
        // Uploaded images live in the file service and stay there when the rows are deleted, so
        // they are removed by name.
        for (const char *name : {"IMAGE_202602_TJ-1.jpg", "IMAGE_202602_TJ-3.jpg"})
            TestDb::quietly("proof image", [&] { m_fx->db().DeleteFile("IMAGE", QString::fromLatin1(name)); });
    }

    // Signs the seller in again before each test, because refusals() changes the signed-in user.
    void init() { BoardFixture::signIn("판매자", "TJSELL", "TJ판매"); }

    void refusals()
    {
        Grid::View grid;
        DialogScript script;
        BoardFixture::signIn("쇼핑몰", "TJMALL", "TJ몰");
        TfJW7228(nullptr, &grid, BoardRow(grid, "TJ-1"), "TJ-1", "OTJ-1", "MTJ-1", {}).RegisterImage();
        BoardFixture::signIn("판매자", "TJSELL", "TJ판매");
        TfJW7228(nullptr, &grid, BoardRow(grid, "TJ-2"), "TJ-2", "OTJ-2", "MTJ-2", {}).RegisterImage();
        // The journal holds both texts in call order: first the mall user without the right to
        // register, then the seller on the cancelled order. Neither call gets as far as asking for
        // a file.
        QCOMPARE(JournalTexts(script),
                 (QStringList{" 등록권한이 없습니다. ", " 취소 처리가 된 자료는 완료처리를 할 수 없습니다.. "}));
    }

    void uploadUnderTheGeneratedNameThenTheOverwriteQuestion()
    {
        Grid::View grid;
        const int r = BoardRow(grid, "TJ-1");
        {
            DialogScript script;
            // The scripted answer is the path for the file question, ended by a line break.
            script.answer(m_dir.filePath("proof.jpg").toUtf8() + "\n");
            TfJW7228 dialog(nullptr, &grid, r, "TJ-1", "OTJ-1", "MTJ-1", {});
            dialog.show();
            QVERIFY(dialog.NoImage->isVisible());
            dialog.RegisterImage();
            QCOMPARE(JournalTexts(script).last(), QString(" 등록되었습니다. "));
        }
        // The result is checked in three places: the name in L333, the marks in the board's row,
        // and the file in the service. A name without its file, or a file without its name, would
        // fail here.
        QCOMPARE(m_fx->one("SELECT FLNAME FROM L333 WHERE ORDCDE = 'OTJ-1' AND MATCDE = 'MTJ-1'"),
                 QString("IMAGE_202602_TJ-1.jpg"));
        QCOMPARE(Cell(grid, r, u"JUNBIN"), QString("Y"));
        QCOMPARE(Cell(grid, r, u"FLNAME"), QString("IMAGE_202602_TJ-1.jpg"));
        QVERIFY(m_fx->db().FileExists("IMAGE", "IMAGE_202602_TJ-1.jpg"));
        // the next opening shows it and asks before replacing it; No stops
        DialogScript again;
        again.answer("No\n");
        TfJW7228 dialog(nullptr, &grid, r, "TJ-1", "OTJ-1", "MTJ-1", "IMAGE_202602_TJ-1.jpg");
        dialog.show();
        QVERIFY(dialog.Image1->isVisible() && !dialog.Image1->pixmap().isNull());
        dialog.RegisterImage();
        // The list is compared whole, so the question must be the only dialog. After No there is
        // neither a file question nor a success message.
        QCOMPARE(JournalTexts(again), QStringList{"기존의 자료가 있습니다.  새로 저장하시겠습니까?.?"});
    }

    void aStoredNameThatLeavesTheFolderIsReplaced()
    {
        Grid::View grid;
        const int r = BoardRow(grid, "TJ-3", "../../update/x.exe");
        DialogScript script;
        script.answer(m_dir.filePath("proof.jpg").toUtf8() + "\n");
        TfJW7228 dialog(nullptr, &grid, r, "TJ-3", "OTJ-3", "MTJ-3", "../../update/x.exe");
        dialog.RegisterImage();
        QCOMPARE(JournalTexts(script).last(), QString(" 등록되었습니다. "));
        // The existing L333 row must now carry the generated name. Since one() reads by order code
        // alone, this also covers the row inserted by initTestCase().
        QCOMPARE(m_fx->one("SELECT FLNAME FROM L333 WHERE ORDCDE = 'OTJ-3'"), QString("IMAGE_202602_TJ-3.jpg"));
        QVERIFY(!m_fx->db().FileExists("UPDATE", "x.exe"));
    }

    void theButtonOpensOnlyOnTheSellerAndCarrierBoards()
    {
        Grid::View grid;
        const int r = BoardRow(grid, "TJ-1");
        DialogScript script;
        OpenProofImage(nullptr, "쇼핑몰전체배송상황조회", &grid, r);   // returns at once
        // An empty journal shows that the mall's board raised no message either; the button simply
        // does nothing there.
        QVERIFY(script.journal().isEmpty());
    }

private:
    void clear()
    {
        m_fx->clear(QStringLiteral("TJ"));
        // L333 is cleared by order code, which catches both the inserted row and those written by
        // the dialog.
        m_fx->exec("DELETE FROM L333 WHERE ORDCDE LIKE 'OTJ%'");
    }

    std::unique_ptr<BoardFixture> m_fx;
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestJW7228)
#include "tst_JW7228.moc"
