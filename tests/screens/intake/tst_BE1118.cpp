// The upload layouts against the private database through the middleware:
// the order fields offered, layout numbers and the template copy, the sample
// reading and its save (a failure keeps the stored sample), the drops with
// their refusals, the flags and the mapping check.
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "intakefixture.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/writer.h"
#include "screens/intake/BE1118.h"
#include "screens/intake/BE1118X.h"
#include "screens/intake/layoutopening.h"
#include "core/shell/lm0002.h"
#include "screens/masters/mastersupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

namespace {

const QString kCompany = QStringLiteral("TIC1");

QStringList column(const Grid::View *grid, const char *name)
{
    QStringList out;
    for (int r = 0; r < grid->model()->recordCount(); ++r)
        out << CellText(grid, r, QString::fromLatin1(name));
    return out;
}

// Gives the first record whose cell equals value, or -1 if there is none; a test uses -1 to tell
// that a field is not offered.
int recordOf(const Grid::View *grid, const char *name, const QString &value)
{
    return int(column(grid, name).indexOf(value));
}

} // namespace

// The screen tests store a layout for TIC1 directly in the tables, drive the screen through its
// public members and read the tables back. B117 has one row per layout, B118 one per mapped field
// and B119 one per sample heading, all tied together by DEVCDE and DEVSLN.
class TestBE1118 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        cleanupTestCase();
        exec("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('TI-B1', 'TIC1', 'TI판매', '1'), "
             "('TI-B2', 'TIC2', 'TI템플릿', '1')");
        exec("INSERT INTO J104 (JOBCDE, CDEKEY, CDENME) VALUES ('B-002', 'TIMA', 'TI몰에이'), ('B-002', 'TIMT', 'TI템플릿몰')");
    }
    void init()
    {
        if (!m_fx)
            return;
        for (const char *t : {"B117", "B118", "B119"})
            exec(QStringLiteral("DELETE FROM %1 WHERE DEVCDE LIKE 'TIC%'").arg(QLatin1String(t)));
        // The Z-501 rows name the template mall, company and layout. Blanking them keeps a
        // template set by one test from changing the offered fields or the copies in the next.
        exec("UPDATE J104 SET REMARK = '' WHERE JOBCDE = 'Z-501'");
        SettingsFixture::signIn("슈퍼");
    }
    void cleanup()
    {
        if (m_fx)
            exec("DROP TRIGGER IF EXISTS TI_B119_FAIL");
    }
    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        for (const char *t : {"B117", "B118", "B119"})
            exec(QStringLiteral("DELETE FROM %1 WHERE DEVCDE LIKE 'TIC%'").arg(QLatin1String(t)));
        exec("UPDATE J104 SET REMARK = '' WHERE JOBCDE = 'Z-501'");
        exec("DELETE FROM I101 WHERE SAUPNM LIKE 'TI-B%'");
        // The underscore in LIKE stands for exactly one character, so this catches TIMA and TIMT.
        exec("DELETE FROM J104 WHERE JOBCDE = 'B-002' AND CDEKEY LIKE 'TIM_'");
    }

    void everyTargetColumnHasOneField()
    {
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM J104 WHERE JOBCDE = 'B-031'"), 62);
        // REMARK names the target column of an order field, so a name used twice would send two
        // fields to one column. The inner query lists such names, and a count of 0 means there are
        // none.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM (SELECT REMARK FROM J104 WHERE JOBCDE = 'B-031' "
                             "GROUP BY REMARK HAVING COUNT(*) > 1) d"),
                 0);
        QCOMPARE(m_fx->one("SELECT CONCAT(CDENME, '/', REMARK) FROM J104 WHERE JOBCDE = 'B-031' AND CDEKEY = '28-2'"),
                 QString("쇼핑몰코드/SHPCDE"));
        QCOMPARE(m_fx->one("SELECT CONCAT(CDENME, '/', REMARK) FROM J104 WHERE JOBCDE = 'B-031' AND CDEKEY = '18'"),
                 QString("솔루션 주문번호/SOLORD"));
    }

    void mallCodeFieldOnlyInUserDefinedAndTemplateLayouts_data()
    {
        QTest::addColumn<QString>("mall");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("offered");
        QTest::newRow("user-defined") << "" << "사용자정의" << true;
        QTest::newRow("a mall") << "TIMA" << "TI몰에이" << false;
        // Offered because the test stores this mall's name as TPLMALL; TIMA is an ordinary mall
        // only because it is not named there.
        QTest::newRow("the template mall") << "TIMT" << "TI템플릿몰" << true;
    }
    void mallCodeFieldOnlyInUserDefinedAndTemplateLayouts()
    {
        QFETCH(QString, mall);
        QFETCH(QString, shown);
        QFETCH(bool, offered);
        // TPLMALL holds the mall's display name while B117 stores its code, so the two meet only
        // through the J104 entry of TIMT.
        exec("UPDATE J104 SET REMARK = 'TI템플릿몰' WHERE JOBCDE = 'Z-501' AND CDEKEY = 'TPLMALL'");
        exec("INSERT INTO B117 (DEVCDE, DEVSLN, LAYNME, SHPCDE, PGAROO, FRTOUT) VALUES ('TIC1', 1, '양식', ?, 'Y', 'Y')", {mall});
        DialogScript script;
        TfBE1118 w(nullptr);
        w.show();
        open(w, 1, "양식");
        QCOMPARE(w.SHPNME_SA->text(), shown);
        QVERIFY(w.chk_itmList->isChecked());
        QVERIFY(w.chk_title->isChecked());
        const int r = recordOf(w.grd1, "MATCDE", "28-2");
        QCOMPARE(r >= 0, offered);
        if (offered) {
            QCOMPARE(CellText(w.grd1, r, "EXLNME1"), QString("쇼핑몰코드"));
            QCOMPARE(CellText(w.grd1, r, "REMARK"), QString("SHPCDE"));
        }
        QCOMPARE(CellText(w.grd1, recordOf(w.grd1, "MATCDE", "18"), "EXLNME1"), QString("솔루션 주문번호"));
        QCOMPARE(CellText(w.grd1, recordOf(w.grd1, "MATCDE", "01"), "GUUBUN"), QString("필수"));
        QCOMPARE(CellText(w.grd1, recordOf(w.grd1, "MATCDE", "02"), "GUUBUN"), QString("선택"));
        // Showing the stored flags stored nothing.
        QCOMPARE(m_fx->one("SELECT CONCAT(PGAROO, FRTOUT) FROM B117 WHERE DEVCDE = 'TIC1'"), QString("YY"));
        QVERIFY(script.journal().isEmpty());
    }

    void layoutNumbersAndTheTemplateCopy()
    {
        DialogScript script;
        // Runs the new-layout dialog once and gives the number it assigned, or -1 if it refused.
        // The dialog is not shown: the fields are set and the button's handler is called directly.
        const auto add = [&](const QString &name, const QString &mall, bool copy) {
            TfBE1118X d(nullptr, kCompany);
            d.LoadMalls();
            d.laynme_SA->setText(name);
            // findText gives -1 for a name that is not listed, and index -1 leaves the box without
            // a choice; the empty mall name below uses this to try a missing mall.
            d.cxcombo->setCurrentIndex(d.cxcombo->findText(mall));
            d.auto_match->setChecked(copy);
            d.Button1Click();
            return d.result() == QDialog::Accepted ? d.NewLayoutNo() : -1;
        };
        QCOMPARE(add("하나", "사용자정의", false), 1);
        QCOMPARE(add("둘", "TI몰에이", false), 2);
        QCOMPARE(m_fx->one("SELECT SHPCDE FROM B117 WHERE DEVCDE = 'TIC1' AND DEVSLN = 2"), QString("TIMA"));
        exec("DELETE FROM B117 WHERE DEVCDE = 'TIC1' AND DEVSLN = 1");
        // With layout 1 gone only number 2 is left, and the next is 3: the highest number plus
        // one. The gap is not refilled, and counting the layouts plus one would have hit the
        // existing 2.
        QCOMPARE(add("셋", "사용자정의", false), 3);
        QCOMPARE(add("   ", "사용자정의", false), -1);
        QCOMPARE(add("넷", "", false), -1);
        QCOMPARE(dialogTexts(script), QString("레이아웃을 등록해 주세요.|쇼핑몰을 등록해 주세요."));

        // The template layout's mapping (without removal texts) and sample.
        exec("UPDATE J104 SET REMARK = CASE CDEKEY WHEN 'TPLMALL' THEN 'TI템플릿몰' WHEN 'TPLDEVCDE' THEN 'TIC2' "
             "ELSE '4' END WHERE JOBCDE = 'Z-501'");
        // The template is layout 4 of TIC2. Field 01 carries a removal text so that the check
        // below can tell that the copy leaves DELCDE empty.
        exec("INSERT INTO B118 (DEVCDE, DEVSLN, MATCDE, EXLCDE, EXLNME, DELCDE) VALUES "
             "('TIC2', 4, '01', 'B', '수취인', '님'), ('TIC2', 4, '05', 'C', '전화', '')");
        exec("INSERT INTO B119 (DEVCDE, DEVSLN, EXLSER, EXLCDE, EXLNME) VALUES ('TIC2', 4, 1, 'A', '번호'), "
             "('TIC2', 4, 2, 'B', '수취인'), ('TIC2', 4, 3, 'C', '전화')");
        // This 4 is the next number of TIC1 after 3; that the template layout is number 4 too
        // plays no part.
        QCOMPARE(add("템플릿", "TI템플릿몰", true), 4);
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(MATCDE, EXLCDE, EXLNME, '[', DELCDE, ']' ORDER BY MATCDE) FROM B118 "
                           "WHERE DEVCDE = 'TIC1' AND DEVSLN = 4"),
                 QString("01B수취인[],05C전화[]"));
        // All three headings are copied, also column A, to which no field is mapped.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM B119 WHERE DEVCDE = 'TIC1' AND DEVSLN = 4"), 3);
        // Another mall copies nothing.
        QCOMPARE(add("몰", "TI몰에이", true), 5);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM B118 WHERE DEVCDE = 'TIC1' AND DEVSLN = 5"), 0);
        exec("DELETE FROM B118 WHERE DEVCDE = 'TIC2'");
        exec("DELETE FROM B119 WHERE DEVCDE = 'TIC2'");
    }

    void sampleReading()
    {
        exec("INSERT INTO B117 (DEVCDE, DEVSLN, LAYNME) VALUES ('TIC1', 1, '양식')");
        exec("INSERT INTO B119 (DEVCDE, DEVSLN, EXLSER, EXLCDE, EXLNME) VALUES ('TIC1', 1, 1, 'A', '옛것')");
        QTemporaryDir dir;
        const QString good = sample(dir, "good.xlsx", {"\"Name\"", "", "FAILME"}, Sheet::Format::Xlsx);
        const QString bad = dir.filePath("plain.txt");
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Name,Tel\n");
        f.close();

        DialogScript script;
        TfBE1118 w(nullptr);
        w.show();
        open(w, 1, "양식");
        // A text file is refused with a message, and the old sample stays in the grid.
        w.ReadSampleFile(bad);
        QCOMPARE(dialogTexts(script),
                 QString("엑셀 형식(XLSX, XLS) 로 저장된 파일이 아니거나 현재 파일이 열려 있지 않은지 확인해 주세요\n "
                         "원본 파일을 열어서 엑셀형식으로 저장해 주세요."));
        QCOMPARE(column(w.grd, "EXLNME"), QStringList{"옛것"});

        // A failure inside the save keeps the stored sample.
        exec("CREATE TRIGGER TI_B119_FAIL BEFORE INSERT ON B119 FOR EACH ROW BEGIN "
             "IF NEW.DEVCDE = 'TIC1' AND NEW.EXLNME = 'FAILME' THEN "
             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kept by the test'; END IF; END");
        // FAILME is the third heading, so the refusal strikes late in the save. The single old
        // heading is still stored and shown afterwards: replacing a sample is all or nothing.
        w.ReadSampleFile(good);
        QVERIFY(dialogTexts(script).contains("kept by the test"));
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(EXLSER, EXLCDE, EXLNME) FROM B119 WHERE DEVCDE = 'TIC1'"), QString("1A옛것"));
        QCOMPARE(column(w.grd, "EXLNME"), QStringList{"옛것"});
        exec("DROP TRIGGER TI_B119_FAIL");

        const QString xls = sample(dir, "good.xls", {"\"Name\"", "", "Tel"}, Sheet::Format::Xls);
        w.ReadSampleFile(xls);
        // Only sheet row 1 is read; the "data" cell below is no heading. The quotes around Name
        // are stripped, and the empty cell B becomes 공란 instead of being skipped, so Tel keeps
        // letter C and position 3.
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(EXLSER, '/', EXLCDE, '/', EXLNME ORDER BY EXLSER) FROM B119 "
                           "WHERE DEVCDE = 'TIC1'"),
                 QString("1/A/Name,2/B/공란,3/C/Tel"));
        QCOMPARE(column(w.grd, "EXLCDE"), (QStringList{"A", "B", "C"}));
        QVERIFY(w.Pln->isHidden());
    }

    void dropsAndTheirRefusals()
    {
        exec("INSERT INTO B117 (DEVCDE, DEVSLN, LAYNME) VALUES ('TIC1', 1, '양식')");
        exec("INSERT INTO B119 (DEVCDE, DEVSLN, EXLSER, EXLCDE, EXLNME) VALUES ('TIC1', 1, 1, 'A', '번호'), "
             "('TIC1', 1, 2, 'C', '수취인'), ('TIC1', 1, 3, 'Z', '상품'), ('TIC1', 1, 4, 'AA', '주소'), "
             "('TIC1', 1, 5, 'B', '옵션')");
        exec("INSERT INTO B118 (DEVCDE, DEVSLN, MATCDE, EXLCDE, EXLNME, DELCDE) VALUES ('TIC1', 1, '01', 'A', '번호', '님'), "
             "('TIC1', 1, '23-1', 'B', '옵션', ''), ('TIC1', 1, '23-2', 'B', '옵션', '')");
        DialogScript script;
        TfBE1118 w(nullptr);
        w.show();
        open(w, 1, "양식");
        // Imitates dragging a heading onto a field: the focused record of grd is what is dragged,
        // and DropOnField takes the index of the target record in grd1.
        const auto drop = [&](const char *letters, const char *field) {
            w.grd->setFocusedRecord(recordOf(w.grd, "EXLCDE", letters));
            w.DropOnField(recordOf(w.grd1, "MATCDE", field));
        };
        drop("C", "01");
        // Column C replaces A, and the removal text 님 that was set for the old column goes with
        // it.
        QCOMPARE(m_fx->one("SELECT CONCAT(EXLCDE, '/', EXLNME, '/', DELCDE) FROM B118 WHERE DEVCDE = 'TIC1' AND MATCDE = '01'"),
                 QString("C/수취인/"));
        QCOMPARE(CellText(w.grd1, recordOf(w.grd1, "MATCDE", "01"), "EXLCDE"), QString("C"));
        // One before the first record, one past the last, and a point below the viewport: none of
        // them names a field. The message list checked further down is exact, so these drops also
        // raise no message.
        w.DropOnField(-1);
        w.DropOnField(w.grd1->model()->recordCount());
        w.DropAt(QPoint(5, w.grd1->tableView()->viewport()->height() + 50));

        // The horizontal list: the box takes the options away; positions, not letters, compare.
        w.chk_itmList->click();
        QCOMPARE(m_fx->one("SELECT PGAROO FROM B117 WHERE DEVCDE = 'TIC1'"), QString("Y"));
        // Ticking the box deletes the mappings of 23-1 and 23-2 from the table, not only from the
        // grid.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM B118 WHERE DEVCDE = 'TIC1' AND MATCDE LIKE '23-_'"), 0);
        QCOMPARE(CellText(w.grd1, recordOf(w.grd1, "MATCDE", "23-1"), "EXLCDE"), QString());
        // Z is accepted for the product field 22. AA lies after Z in the sheet and is then refused
        // for 03, although as text it sorts before Z; comparing letters would have let it pass. B
        // is refused for 23-2 because options are off.
        drop("Z", "22");
        drop("AA", "03");
        drop("B", "23-2");
        QCOMPARE(dialogTexts(script), QString(" 가로나열방식을 사용할때 상품칼럼의 위치는 다른 칼럼보다  아래여야 합니다. .|"
                                              " 가로나열방식을 사용할때 상품옵션은 사용할 수 없습니다. ."));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM B118 WHERE DEVCDE = 'TIC1' AND MATCDE IN ('03', '23-2')"), 0);
        w.chk_itmList->click();
        // Unticked is stored as an empty string here, but as "N" for chk_title below. The brackets
        // make the empty value visible; for NULL, CONCAT would give NULL.
        QCOMPARE(m_fx->one("SELECT CONCAT('[', PGAROO, ']') FROM B117 WHERE DEVCDE = 'TIC1'"), QString("[]"));
        w.chk_title->click();
        QCOMPARE(m_fx->one("SELECT FRTOUT FROM B117 WHERE DEVCDE = 'TIC1'"), QString("Y"));
        w.chk_title->click();
        QCOMPARE(m_fx->one("SELECT FRTOUT FROM B117 WHERE DEVCDE = 'TIC1'"), QString("N"));

        // The selling price only under the seller's menu entry.
        drop("AA", "13");
        // The horizontal list is off by now, so its position rule plays no part and the refusal
        // comes from the missing menu caption alone.
        QVERIFY(dialogTexts(script).endsWith("| 판매자만 매창 가능합니다."));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM B118 WHERE DEVCDE = 'TIC1' AND MATCDE = '13'"), 0);
        // Set on the open screen: the same drop now goes through, so the caption counts at the
        // time of the drop and not only when the screen is made.
        w.setProperty("MenuCaption", QString::fromUtf8(TfBE1118::kSellerMenu));
        drop("AA", "13");
        QCOMPARE(m_fx->one("SELECT EXLCDE FROM B118 WHERE DEVCDE = 'TIC1' AND MATCDE = '13'"), QString("AA"));

        // F5 removes the current mapping.
        w.grd1->setFocusedRecord(recordOf(w.grd1, "MATCDE", "13"));
        w.DoDelete();
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM B118 WHERE DEVCDE = 'TIC1' AND MATCDE = '13'"), 0);
    }

    void receiptColumnAndMappingCheck()
    {
        exec("INSERT INTO B117 (DEVCDE, DEVSLN, LAYNME, TYPE01) VALUES ('TIC1', 1, '양식', 'A')");
        exec("INSERT INTO B118 (DEVCDE, DEVSLN, MATCDE, EXLCDE, EXLNME) VALUES ('TIC1', 1, '01', 'A', '이름'), "
             "('TIC1', 1, '03', 'B', '주소')");
        DialogScript script;
        TfBE1118 w(nullptr);
        w.show();
        open(w, 1, "양식");
        // Puts x into TYPE01 first, so an x read back means that nothing was stored. setText sends
        // no key event, so a key release is sent by hand; B serves for every text, as the stored
        // value comes from the box and not from the key.
        const auto type = [&](const QString &text) {
            exec("UPDATE B117 SET TYPE01 = 'x' WHERE DEVCDE = 'TIC1'");
            w.SONOUT_MR->setText(text);
            QTest::keyRelease(w.SONOUT_MR, Qt::Key_B);
            return m_fx->one("SELECT TYPE01 FROM B117 WHERE DEVCDE = 'TIC1'");
        };
        QCOMPARE(type("b"), QString("b"));
        QCOMPARE(type("_"), QString("_"));
        // Two letters, an empty box and @ store nothing, while the lower-case letter and the
        // underscore above are kept as typed.
        QCOMPARE(type("AB"), QString("x"));
        QCOMPARE(type(""), QString("x"));
        QCOMPARE(type("@"), QString("x"));
        w.SONOUT_MR->clear();
        QTest::keyClicks(w.SONOUT_MR, "z");
        QCOMPARE(m_fx->one("SELECT TYPE01 FROM B117 WHERE DEVCDE = 'TIC1'"), QString("z"));

        // Fields 01 and 03 are mapped but the phone field 05 is not, so the first check complains.
        // The missing row is then added directly in the table, and Find has to load it before the
        // second check can pass.
        w.cxButton1->click();
        exec("INSERT INTO B118 (DEVCDE, DEVSLN, MATCDE, EXLCDE, EXLNME) VALUES ('TIC1', 1, '05', 'C', '전화')");
        w.Find();
        w.cxButton1->click();
        QCOMPARE(dialogTexts(script), QString("수화인전화번호항목은 필수 매칭 사항 입니다.|매칭이 완료 되었습니다. "));
    }

    void layoutDeleteAndClearAll()
    {
        exec("INSERT INTO B117 (DEVCDE, DEVSLN, LAYNME) VALUES ('TIC1', 1, '양식')");
        exec("INSERT INTO B118 (DEVCDE, DEVSLN, MATCDE, EXLCDE, EXLNME) VALUES ('TIC1', 1, '01', 'A', '이름')");
        exec("INSERT INTO B119 (DEVCDE, DEVSLN, EXLSER, EXLCDE, EXLNME) VALUES ('TIC1', 1, 1, 'A', '이름')");
        DialogScript script;
        // One answer for each question, in the order they are asked: clearing the layout's data,
        // then deleting the layout. The third text is a notice.
        script.answer("Yes\nYes\n");
        TfBE1118 w(nullptr);
        w.show();
        open(w, 1, "양식");
        w.DoNick1();
        // Mappings and sample go, but the layout itself stays. Counts cannot be negative, so a sum
        // of 0 means that both tables are empty.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM B118 WHERE DEVCDE = 'TIC1'")
                     + m_fx->count("SELECT COUNT(*) FROM B119 WHERE DEVCDE = 'TIC1'"),
                 0);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM B117 WHERE DEVCDE = 'TIC1'"), 1);
        w.BitBtn2->click();
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM B117 WHERE DEVCDE = 'TIC1'"), 0);
        QCOMPARE(w.DEVSLN_SA->text(), QString());
        QCOMPARE(dialogTexts(script), QString(" 레이아웃 타입명에 있는 지정된 데이터를 모두 삭제 합니다.    |"
                                              " 해당 레이아웃 타입을 삭제하시겠습니까   | 레이아웃이 삭제 되었습니다."));
    }

    void partnerWorksOnHisCompany()
    {
        exec("INSERT INTO B117 (DEVCDE, DEVSLN, LAYNME) VALUES ('TIC1', 1, '양식')");
        SettingsFixture::signIn("판매자", "TIC1", "TI판매");
        DialogScript script;
        TfBE1118 w(nullptr);
        w.show();
        QCOMPARE(w.DEVCDE_SA->text(), kCompany);
        QVERIFY(!w.DEVCDE_SA->isEnabled());
        // Typing a layout number leaves the screen browsing: find stays on.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Keyboard focus needs an active window, hence the wait before this step.
        w.DEVSLN_SA->setFocus();
        QTest::keyClicks(w.DEVSLN_SA, "1");
        QCOMPARE(w.DEVSLN_SA->text(), QString("1"));
        QCOMPARE(w.CA->GetCurStateMode(), smBrowse);
        QVERIFY(w.FindBtn->isEnabled());
        w.Find();
        // A number alone is not enough: no layout name has been entered, so Find asks for the
        // layout type.
        QCOMPARE(dialogTexts(script), QString("레이아웃타입을 입력하여 주세요.."));
        open(w, 1, "양식");
        // The layout has no mapping yet, so the records are the offered fields themselves. A lower
        // bound is enough here, as their exact number depends on the mall.
        QVERIFY(w.grd1->model()->recordCount() > 50);
    }

    void theUploadOpensOneTabWithoutMenuCaption()
    {
        DialogScript script;
        TfLM0002 main(m_fx->kdm.get(), {});
        // OpenUploadLayouts gets no window as an argument and takes it from the session, so the
        // test puts its own there.
        Session.MainWindow = &main;
        const int before = main.pc1()->count();
        QWidget *first = Intake::OpenUploadLayouts(kCompany, QStringLiteral("TI판매"));
        QWidget *again = Intake::OpenUploadLayouts(kCompany, QStringLiteral("TI판매"));
        // Reset before the first check: main is a local, and a failed check would leave the
        // function with the session still pointing at it.
        Session.MainWindow = nullptr;
        auto *w = qobject_cast<TfBE1118 *>(first);
        QVERIFY(w);
        QCOMPARE(again, first);
        QCOMPARE(main.pc1()->count(), before + 1);
        QCOMPARE(main.pc1()->tabText(main.pc1()->currentIndex()), QString("엑셀레이아웃설정"));
        QCOMPARE(main.pc1()->tabToolTip(main.pc1()->currentIndex()), QString("TfBE1118"));
        QCOMPARE(w->DEVCDE_SA->text(), kCompany);
        // Opened from the upload and not from a menu, the screen has no caption; without one the
        // selling price is refused, as the drop test shows.
        QCOMPARE(w->MenuCaption(), QString());
    }

private:
    void exec(const QString &sql, const QVariantList &params = {}) { TestDb::exec(m_fx->db(), sql, params); }
    void exec(const char *sql, const QVariantList &params = {}) { exec(QString::fromUtf8(sql), params); }

    // Fills in the name along with company and number, as Find asks for the layout type when the
    // name is missing.
    void open(TfBE1118 &w, int layout, const char *name)
    {
        w.DEVCDE_SA->setText(kCompany);
        w.DEVSLN_SA->setText(QString::number(layout));
        w.DEVSLNDSC_SA->setText(QString::fromUtf8(name));
        QVERIFY(w.Find());
    }

    // Writes the headings to sheet row 1 and a single data cell below them, so a reading that went
    // past the first row would show up as an extra heading.
    static QString sample(QTemporaryDir &dir, const char *name, const QStringList &headings, Sheet::Format format)
    {
        Sheet::Workbook book;
        Sheet::Worksheet &s = book.addSheet(QStringLiteral("Sheet1"));
        for (int c = 0; c < headings.size(); ++c)
            s.setText(1, c + 1, headings[c]);
        s.setText(2, 1, QStringLiteral("data"));
        const QString path = dir.filePath(QString::fromLatin1(name));
        QString why;
        if (!Sheet::writeWorkbook(book, path, format, &why))
            qWarning() << why;
        return path;
    }

    std::unique_ptr<SettingsFixture> m_fx;
};

QTEST_MAIN(TestBE1118)
#include "tst_BE1118.moc"
