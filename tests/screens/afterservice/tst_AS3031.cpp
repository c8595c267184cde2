// The actual stock by agency against the private database through the
// middleware: the cross table of one item held by three agencies in each
// half, the agency captions, items and agencies out of use or missing from
// their masters, the empty answer, the export and the photo drop.
#include "asfixture.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/sheet/reader.h"
#include "screens/afterservice/AS3031.h"
#include "screens/afterservice/aspicture.h"
#include "screens/afterservice/asticket.h"

#include <QDate>
#include <QImage>
#include <QRadioButton>
#include <QTemporaryDir>

// Drives the stock screen TfAS3031 and checks the table it builds from stock rows, with agencies
// as columns and items as rows. Around each test function init() writes the masters and the stock,
// including rows that must not be counted, and cleanup() removes the stock and any photo. The
// agency columns are there as soon as the screen is shown, so the masters must be in place before
// that; find() then picks a half and searches. The second test goes on from its one found row to
// the export and to the photo drop, which ends in a row of AS01_IMG.
class TestAS3031 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        // Points the settings at a temporary folder before init() writes the base customer code.
        qputenv("TALVORIN_SETTINGS_DIR", m_settings.path().toUtf8());
        m_kdm = connectDataModule();
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<AsFixture>(QStringLiteral("TVSR"));
        clear();
        C = fx->code("C");
        // The screen takes its customer from here: the first test expects this code in CUSCDE_SA,
        // with the field disabled.
        Settings::write(AsTicket::kBaseCustomerCode, C);
        signInPartner(C, QStringLiteral("재고고객"), C);
        // The codes are plain A1 to A4, not made by the fixture, because the grid's column names
        // are built from them, such as COLA1. A4 is out of use, and A9 in the stock rows below has
        // no master row.
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS05 (CUSCDE, DEVCDE, DEVNME, NO_USE) VALUES "
                                "(?, 'A1', '서울센터', 'N'), (?, 'A2', '부산센터', 'N'), (?, 'A3', '대구센터', 'N'), "
                                "(?, 'A4', '폐점센터', 'Y')"),
                 {C, C, C, C});
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS01 (CUSCDE, PRDCDE, PRDNME, GONAMT, NO_USE) VALUES "
                                "(?, 'SSP', '부품', 1000, 'N'), (?, 'SSQ', '단종품', 500, 'Y')"),
                 {C, C});
        // The stock year is the current one, as the clock is not fixed in this test.
        const QString year = QString::number(QDate::currentDate().year());
        // Only SSP at A1, A2 and A3 may count: 3 + 0 + 4 = 7 free and 0 + 2 + 0 = 2 paid. The
        // nines at A4 and A9 would raise the free total to 25 if both were let in.
        for (const auto &[item, agency, free, paid] : std::initializer_list<std::tuple<const char *, const char *, int, int>>{
                 {"SSP", "A1", 3, 0}, {"SSP", "A2", 0, 2}, {"SSP", "A3", 4, 0}, {"SSP", "A4", 9, 9}, {"SSP", "A9", 9, 9},
                 {"SSQ", "A1", 5, 5}, {"SSR", "A1", 5, 5}})
            fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS30 (CUSCDE, SUBYER, PRDCDE, DEVCDE, STKQTY0, STKQTY1) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {C, year, QString::fromLatin1(item), QString::fromLatin1(agency), free, paid});
        // Last year's row is not this year's stock.
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS30 (CUSCDE, SUBYER, PRDCDE, DEVCDE, STKQTY0) VALUES (?, ?, 'SSP', 'A1', 50)"),
                 {C, QString::number(QDate::currentDate().year() - 1)});
    }
    void cleanup()
    {
        // Must run while fx still exists, since the deletes go through it.
        TestDb::quietly("stock rows", [this] { clear(); });
        fx.reset();
        script.reset();
    }

    void crossTableInEachHalf();
    void emptyAnswerExportAndPhoto();

private:
    void clear()
    {
        // AS01_IMG is filled by the screen's photo drop and not by init(). A photo left behind
        // would disturb the count of one stored row.
        for (const char *t : {"AS30", "AS01_IMG"})
            fx->exec(QStringLiteral("DELETE FROM TALVR_AS_DB.%1 WHERE CUSCDE LIKE 'TVSR%'").arg(QLatin1String(t)));
    }
    static QStringList row(TfAS3031 &s, int record)
    {
        // Columns are looked up by name, so the result keeps this order wherever the grid places
        // them.
        const Grid::Model *m = child<Grid::View>(s, "grdTV")->model();
        QStringList out;
        for (const char *c : {"PRDCDE", "TOTAL", "COLA1", "COLA2", "COLA3", "GONAMT", "TOTAMT"})
            out << m->displayText(record, m->ColIndexByName(QString::fromLatin1(c)));
        return out;
    }
    static void find(TfAS3031 &s, const char *half)
    {
        child<QRadioButton>(s, half)->setChecked(true);
        press(s, "FindB");
    }

    QTemporaryDir m_settings, m_files;
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<AsFixture> fx;
    std::unique_ptr<DialogScript> script;
    QString C;
};

void TestAS3031::crossTableInEachHalf()
{
    TfAS3031 s;
    QVERIFY(showActive(s));
    QCOMPARE(s.windowTitle(), QStringLiteral("실재고 조회-[AS3031]"));
    QCOMPARE(child<TqdPopEdit>(s, "CUSCDE_SA")->text(), C);
    QVERIFY(!child<TqdPopEdit>(s, "CUSCDE_SA")->isEnabled());
    const Grid::Model *m = child<Grid::View>(s, "grdTV")->model();
    // One column per agency in use: the first with its whole name, the later ones without "센터".
    QCOMPARE(m->ColIndexByName(u"COLA4"), -1);
    QCOMPARE(m->column(m->ColIndexByName(u"COLA1")).caption, QStringLiteral("서울센터"));
    QCOMPARE(m->column(m->ColIndexByName(u"COLA2")).caption, QStringLiteral("부산"));
    QCOMPARE(m->column(m->ColIndexByName(u"COLA1")).width, 70);
    QCOMPARE(m->column(m->ColIndexByName(u"COLA3")).width, 60);

    struct Case {
        const char *half;
        QStringList row;
        Qt::Alignment align;
    };
    // RB_MU shows the free half and RB_YU the paid one, both with a zero as an empty cell; RB_ALL
    // shows "free | paid" with zeros written out. The amount is total times price, 7 * 1000 and 2
    // * 1000. RB_ALL stands in the middle so that the last case also proves the return from
    // centred to right-aligned cells.
    const Case cases[] = {
        {"RB_MU", {"SSP", "7", "3", "", "4", "1,000", "7,000"}, Qt::AlignRight | Qt::AlignVCenter},
        {"RB_ALL", {"SSP", "7 | 2", "3 | 0", "0 | 2", "4 | 0", "1,000", "7,000 | 2,000"}, Qt::AlignCenter},
        {"RB_YU", {"SSP", "2", "", "2", "", "1,000", "2,000"}, Qt::AlignRight | Qt::AlignVCenter},
    };
    for (const Case &c : cases) {
        find(s, c.half);
        QCOMPARE(m->recordCount(), 1); // SSQ out of use, SSR missing from the items
        QCOMPARE(row(s, 0), c.row);
        QCOMPARE(m->column(m->ColIndexByName(u"TOTAMT")).cellAlignment, c.align);
        QCOMPARE(m->column(m->ColIndexByName(u"COLA2")).cellAlignment, c.align);
    }
}

void TestAS3031::emptyAnswerExportAndPhoto()
{
    TfAS3031 s;
    QVERIFY(showActive(s));
    // Nothing has been searched yet, so the export gives a message and needs no file name.
    press(s, "Nick1B");
    QCOMPARE(messages(*script).last(), QStringLiteral("생성할 데이터가 없습니다. 조회를 먼저 하세요"));
    child<TqdEdit>(s, "PRDNME_SA")->setText(QStringLiteral("없는모델"));
    find(s, "RB_MU");
    QCOMPARE(messages(*script).last(), QStringLiteral("조건에 맞는 자료가 없습니다."));
    // The beginning of the name "부품" is enough to find the item.
    child<TqdEdit>(s, "PRDNME_SA")->setText(QStringLiteral("부"));
    find(s, "RB_MU");
    auto *view = child<Grid::View>(s, "grdTV");
    QCOMPARE(view->model()->recordCount(), 1);

    // The export holds the headings and the row.
    const QString path = m_files.filePath(QStringLiteral("stock.xls"));
    script->answer(path.toUtf8() + "\n");
    press(s, "Nick1B");
    QCOMPARE(messages(*script).last(), QStringLiteral("엑셀파일 저장 완료 되었습니다. "));
    const auto book = Sheet::readWorkbook(path);
    QVERIFY(book);
    const Sheet::Worksheet &sheet = *book->activeSheet();
    // Rows and columns count from 1: the headings are row 1, and three columns come before the
    // first agency.
    QCOMPARE(sheet.text(1, 1), QStringLiteral("모델코드"));
    QCOMPARE(sheet.text(1, 4), QStringLiteral("서울센터"));
    QCOMPARE(sheet.text(2, 1), QStringLiteral("SSP"));
    // One heading row and one item row.
    QCOMPARE(sheet.lastRow(), 2);
    script->answer(m_files.filePath(QStringLiteral("no/such/folder/x.xls")).toUtf8() + "\n");
    press(s, "Nick1B");
    QCOMPARE(messages(*script).last(), QStringLiteral("저장중 에러가 발생하였습니다. "));

    // A 200 x 100 photo dropped on the item: the picture and a 100 x 50 thumbnail.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString jpg = m_files.filePath(QStringLiteral("p.jpg"));
    QVERIFY(picture.save(jpg, "JPEG"));
    // QFile::copy does not overwrite, so this step needs a file system that tells p.jpg from
    // p.JPG.
    QVERIFY(QFile::copy(jpg, m_files.filePath(QStringLiteral("p.JPG"))));
    // The extension check is case-sensitive. No row is focused yet, so this and the next message
    // also show that the file checks come before the check for a selected item.
    s.DropFiles({m_files.filePath(QStringLiteral("p.JPG"))});
    QCOMPARE(messages(*script).last(), QStringLiteral("jpg 파일만 처리 가능합니다.."));
    s.DropFiles({jpg, jpg});
    QCOMPARE(messages(*script).last(), QStringLiteral("한 개의 파일만 드롭하세요."));
    s.DropFiles({jpg});
    QCOMPARE(messages(*script).last(), QStringLiteral("사진 추가할 품목을 먼저 선택하세요. "));
    // Focusing the row supplies the item code under which the photo is stored.
    view->setFocusedRecord(0);
    s.DropFiles({jpg});
    const QStringList stored = fx->rows(QStringLiteral("SELECT PRDCDE, BASE64, THUMBN FROM TALVR_AS_DB.AS01_IMG WHERE CUSCDE = ?"), {C});
    QCOMPARE(stored.size(), 1);
    // The row's cells come joined by "|", a character that Base64 does not use, so the split
    // cannot cut a picture apart.
    const QStringList cells = stored.first().split(u'|');
    QCOMPARE(cells[0], QStringLiteral("SSP"));
    QCOMPARE(QImage::fromData(AsPicture::FromBase64(cells[1])).size(), QSize(200, 100));
    // Half of 200 x 100, so the thumbnail keeps the proportions.
    QCOMPARE(QImage::fromData(AsPicture::FromBase64(cells[2])).size(), QSize(100, 50));
}

QTEST_MAIN(TestAS3031)
#include "tst_AS3031.moc"
