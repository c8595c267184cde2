// The item master with photos and the photo view dialog against the private
// database through the middleware, for a partner user whose company is the
// A/S customer C: the search's conditions, thumbnails in the rows, a dropped
// .jpg replacing an item's photo, and the dialog's views, save and delete.
#include "asfixture.h"
#include "core/dialogs/msgdialog.h"
#include "platform/grid/view.h"
#include "platform/image/jpeg.h"
#include "screens/afterservice/AS1101.h"
#include "screens/afterservice/AS1101W.h"
#include "screens/afterservice/aspicture.h"

#include <QCheckBox>
#include <QMenu>
#include <QScrollArea>
#include <QTemporaryDir>

// The connection is made once and kept for all tests, while the fixture, the item rows and the
// answers are set up anew for each one.
class TestAS1101 : public QObject {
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
        fx = std::make_unique<AsFixture>(QStringLiteral("TVAI"));
        C = fx->code("C");
        fx->company("C", QStringLiteral("사진고객"));
        // Removes photo rows an interrupted run may have left; photos() and the tests' inserts
        // count on an empty start.
        fx->exec(QStringLiteral("DELETE FROM TALVR_AS_DB.AS01_IMG WHERE CUSCDE LIKE 'TVAI%'"));
        fx->otherCode(C, "A-S34", QStringLiteral("B1"), QStringLiteral("브랜드"), QStringLiteral("밝은빛"));
        // M1 in stock, M2 no longer used, M3 not in stock.
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS01 (CUSCDE, PRDCDE, PRDNME, NO_USE, BRNDCD, STKGBN) VALUES "
                                "(?, 'M1', '방등', 'N', 'B1', 'Y'), (?, 'M2', '옛등', 'Y', 'B1', 'Y'), "
                                "(?, 'M3', '새등', 'N', '', 'N')"),
                 {C, C, C});
        signInPartner(C, QStringLiteral("사진고객"), C);
    }
    // The trigger goes first: it refuses deletes of exactly these photo rows, and a test that
    // stops halfway may leave it behind. The fixture is released last but one because the deletes
    // still run through it.
    void cleanup()
    {
        TestDb::quietly("photos", [this] {
            TestEnv::ownerExec("DROP TRIGGER IF EXISTS TALVR_AS_DB.TVAI_IMG_KEEP");
            fx->exec(QStringLiteral("DELETE FROM TALVR_AS_DB.AS01_IMG WHERE CUSCDE LIKE 'TVAI%'"));
        });
        fx.reset();
        script.reset();
    }

    void searchConditionsAndThumbnails();
    void droppedPhotosAndTheirDialog();

private:
    // A JPEG file of `size` in the test's folder.
    QString jpeg(const char *name, QSize size)
    {
        // The file is closed when f goes out of scope at the return, so callers get the name of a
        // fully written file.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QFile f(m_dir.filePath(QString::fromLatin1(name)));
        if (!f.open(QIODevice::WriteOnly) || f.write(Image::encodeJpeg(image)) <= 0)
            qFatal("cannot write %s", name);
        return f.fileName();
    }
    QStringList listed(TfAS1101 &s)
    {
        auto *g = child<Grid::View>(s, "grd");
        QStringList out;
        for (int r = 0; r < g->model()->recordCount(); ++r)
            out << g->model()->text(r, g->ColIndexByName(u"PRDCDE"));
        return out;
    }
    // One entry per stored photo, as "item|1" when its picture text is not empty; "M1|1" is one
    // filled photo of M1.
    QStringList photos()
    {
        return fx->rows(QStringLiteral("SELECT PRDCDE, LENGTH(BASE64) > 0 FROM TALVR_AS_DB.AS01_IMG WHERE CUSCDE = ? "
                                       "ORDER BY PRDCDE"),
                        {C});
    }
    // A cell without an image gives an empty size, so a missing thumbnail fails the comparison and
    // does not crash.
    static QSize picture(Grid::View *g, int record)
    {
        return g->model()->value(record, g->ColIndexByName(u"PRDIMG")).value<QImage>().size();
    }
    // An entry whose text matches nothing triggers nothing; the mistake then shows in the values
    // checked afterwards.
    static void trigger(TfAS1101W &d, const QString &entry)
    {
        for (QAction *a : d.Menu()->actions())
            if (a->text() == entry)
                a->trigger();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<AsFixture> fx;
    std::unique_ptr<DialogScript> script;
    QString C;
};

void TestAS1101::searchConditionsAndThumbnails()
{
    // BASE64 holds just "x", which is no picture, so the image found in the row later must come
    // from THUMBN. The thumbnail is made from 140 x 100 and comes out as 98 x 70, the same
    // proportions.
    fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS01_IMG (CUSCDE, PRDCDE, BASE64, THUMBN) VALUES (?, 'M1', 'x', ?)"),
             {C, AsPicture::ThumbnailText(Image::encodeJpeg(QImage(140, 100, QImage::Format_RGB32)))});
    TfAS1101 s;
    QVERIFY(showActive(s));
    QCOMPARE(child<QLineEdit>(s, "CUSCDE_SA")->text(), C);
    QVERIFY(!child<QLineEdit>(s, "CUSCDE_SA")->isEnabled());
    auto *stock = child<QCheckBox>(s, "cbStock");
    auto *use = child<QCheckBox>(s, "cbUse");
    // The starting state hides items no longer used but does not ask for stock.
    QVERIFY(!stock->isChecked() && use->isChecked());
    auto *g = child<Grid::View>(s, "grd");

    struct Case {
        bool stock, use;
        QStringList items;
    };
    // Stock keeps STKGBN 'Y' (M1, M2) and use keeps NO_USE 'N' (M1, M3). Both together leave M1,
    // and with neither all three are listed, so each condition is seen alone and combined.
    const Case cases[] = {{false, true, {"M1", "M3"}}, {false, false, {"M1", "M2", "M3"}}, {true, false, {"M1", "M2"}},
                          {true, true, {"M1"}}};
    for (const Case &c : cases) {
        stock->setChecked(c.stock);
        use->setChecked(c.use);
        press(s, "btnFind");
        QCOMPARE(listed(s), c.items);
    }
    // The thumbnail decoded into the row; checks true exactly for "Y".
    QCOMPARE(picture(g, 0), QSize(98, 70));
    QCOMPARE(g->model()->text(0, g->ColIndexByName(u"BRNDNM")), QStringLiteral("밝은빛"));
    QVERIFY(g->model()->boolean(0, g->ColIndexByName(u"STKGBN")));
    QVERIFY(!g->model()->boolean(0, g->ColIndexByName(u"NO_USE")));

    child<QLineEdit>(s, "PRDNME_SA")->setText(QStringLiteral("없는"));
    press(s, "btnFind");
    // A search without a match both tells the user and empties the list that the previous search
    // had filled.
    QCOMPARE(messages(*script).last(), QStringLiteral("조건에 맞는 자료가 없습니다."));
    QCOMPARE(g->model()->recordCount(), 0);

    // The code is cleared before the second screen is created, so that screen starts without a
    // customer and its search is turned down. The next init() signs in again.
    Session.AsCustomerCode.clear();
    TfAS1101 none;
    QVERIFY(showActive(none));
    press(none, "btnFind");
    QCOMPARE(messages(*script).last(), QStringLiteral("거래처코드를 입력하세요.\n"));
}

void TestAS1101::droppedPhotosAndTheirDialog()
{
    const QUrl narrow = QUrl::fromLocalFile(jpeg("narrow.jpg", {60, 200}));
    const QUrl wide = QUrl::fromLocalFile(jpeg("wide.jpg", {140, 100}));
    TfAS1101 s;
    QVERIFY(showActive(s));
    auto *g = child<Grid::View>(s, "grd");

    // Before a search no item is focused.
    s.DropFiles({wide});
    QCOMPARE(messages(*script).last(), QStringLiteral("사진 추가할 품목을 먼저 선택하세요. "));
    // A drop without a focused item must store nothing, besides giving the message.
    QCOMPARE(photos(), QStringList());

    // Dropped on the screen as the desktop drops files.
    press(s, "btnFind");
    QMimeData mime;
    // Both events keep just a pointer to mime, so it has to outlive them.
    mime.setUrls({narrow});
    // The drop goes where the drag entered.
    QDragEnterEvent enter(QPointF(100, 300).toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s, &drop);
    QCOMPARE(photos(), QStringList{"M1|1"});
    // The narrow picture keeps its 60 x 200, although it is taller than the wide one, which is
    // reduced to 98 x 70 below.
    QCOMPARE(picture(g, 0), QSize(60, 200));
    // A second photo replaces the first.
    s.DropFiles({wide});
    QCOMPARE(photos(), QStringList{"M1|1"});
    QCOMPARE(picture(g, 0), QSize(98, 70));
    // The stored text is the Base64 of the file's own bytes, so the photo is kept as dropped and
    // not encoded again.
    QCOMPARE(fx->rows(QStringLiteral("SELECT BASE64 FROM TALVR_AS_DB.AS01_IMG WHERE CUSCDE = ?"), {C}),
             QStringList{AsPicture::ToBase64([&] {
                 QFile f(wide.toLocalFile());
                 f.open(QIODevice::ReadOnly);
                 return f.readAll();
             }())});

    // The double click: the whole picture at its own size; fitted; saved; deleted.
    QSize own, fitted;
    int side = 0;
    bool saved = false;
    QStringList left;
    // Set up before the double click, because the dialog's own loop holds the test until it
    // closes. The values are collected in locals and compared afterwards: a failing QCOMPARE in
    // here would leave just the lambda, not the test.
    whenModal([&](QWidget *w) {
        auto &d = *qobject_cast<TfAS1101W *>(w);
        own = d.ShownSize();
        const QSize box = child<QScrollArea>(d, "sbPhoto")->viewport()->size();
        side = std::min(box.width(), box.height());
        trigger(d, QStringLiteral("전체보기"));
        fitted = d.ShownSize();
        trigger(d, QStringLiteral("원본보기"));
        // The path is answered without an ending, and the file is then read as p.jpg, so the
        // dialog adds the ending itself.
        script->answer(m_dir.filePath("p").toUtf8() + "\nNo\nYes\n");
        trigger(d, QStringLiteral("사진파일로저장"));
        const QImage written = Image::decodeJpeg([&] {
            QFile f(m_dir.filePath("p.jpg"));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }());
        // 140 x 100 is the size of the full photo; a saved thumbnail would measure 98 x 70.
        saved = written.size() == QSize(140, 100);
        trigger(d, QStringLiteral("사진삭제하기")); // No
        // Each step adds the stored photos and "0" or "1" for whether the dialog's picture is
        // gone, so database and display are checked together.
        left << photos().join(u',') << QString::number(d.Picture().isNull());
        // A delete the database refuses keeps the picture and says so.
        TestEnv::ownerExec("CREATE TRIGGER TALVR_AS_DB.TVAI_IMG_KEEP BEFORE DELETE ON TALVR_AS_DB.AS01_IMG FOR EACH ROW "
                           "BEGIN IF OLD.CUSCDE LIKE 'TVAI%' THEN "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'; END IF; END");
        script->answer("Yes\n");
        trigger(d, QStringLiteral("사진삭제하기"));
        // Dropped before the last attempt, which would otherwise be refused as well.
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TALVR_AS_DB.TVAI_IMG_KEEP");
        left << messages(*script).last() << photos().join(u',') << QString::number(d.Picture().isNull());
        script->answer("Yes\n");
        trigger(d, QStringLiteral("사진삭제하기"));
        left << photos().join(u',') << QString::number(d.Picture().isNull());
        trigger(d, QStringLiteral("닫기"));
    });
    emit g->cellDoubleClicked(0, g->ColIndexByName(u"PRDIMG"));
    QCOMPARE(own, QSize(140, 100));
    // The wide photo fills the shorter side of the view with its width, and the height follows in
    // proportion: a side of 420 would give 420 x 300.
    QCOMPARE(fitted, QSize(side, int(std::lround(100.0 * side / 140))));
    QVERIFY(saved);
    // In order: after No, the photo is stored and shown; after the refused delete, the message,
    // still stored and shown; after the accepted delete, nothing stored and the picture empty.
    QCOMPARE(left, (QStringList{"M1|1", "0", "삭제중 에러발생 하였습니다.", "M1|1", "0", "", "1"}));

    // An item without a photo: the double click opens nothing.
    g->setFocusedRecord(1);
    // Record 1 is M3, since the default conditions list M1 and M3, and no photo was ever stored
    // for it.
    emit g->cellDoubleClicked(1, g->ColIndexByName(u"PRDIMG"));
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestAS1101)
#include "tst_AS1101.moc"
