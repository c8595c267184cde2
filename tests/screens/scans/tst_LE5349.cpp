// The returns registration against the private database through the
// middleware, labels scanned as key events, messages through the dialog
// journal, the server clock fixed: the scan list with its refusals and its
// confirmation (the delivery state, the history rows of the line and of the
// assigned company's line), a failure in the middle of a confirmation, the
// search tab with its confirmation, and the tracking window of a row.
#include "core/data/statushistory.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/shell/lm0002.h"
#include "scanfixture.h"
#include "screens/scans/LE5349.h"
#include "screens/scans/returnstep.h"
#include "screens/scans/scangrid.h"
#include "screens/status/LI5126.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Fails the n-th history row it is asked to write.
class FailingWriter : public StatusHistory::Writer {
public:
    FailingWriter(Net::TRequest *db, int failAt) : Writer(db), m_failAt(failAt) {}

protected:
    int NextNumber(const QString &ordcde, const QString &matcde) override
    {
        if (++m_calls == m_failAt)
            throw StatusHistory::Error("injected");
        return Writer::NextNumber(ordcde, matcde);
    }

private:
    int m_failAt, m_calls = 0;
};

QStringList column(const TqdGrid *grid, const char *field)
{
    QStringList out;
    for (int r = 0; r < grid->RecordCount(); ++r)
        out << ScanGrid::Text(grid, r, QString::fromLatin1(field));
    return out;
}

int rowOf(const TqdGrid *grid, const QString &label) { return ScanGrid::Find(grid, QStringLiteral("BACODE"), label); }

} // namespace

class TestLE5349 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<ScanFixture>();
        cleanupTestCase();
        m_fx->exec("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('VR-C1', 'VRC1', 'VR배송일', '2'), "
                   "('VR-C2', 'VRC2', 'VR배송이', '2'), ('VR-C3', 'VRC3', 'VR위탁', '2')");
        m_fx->exec("INSERT INTO T101 (DEVCDE, BASCDE, KORNME) VALUES ('VRC1', 'VRS1', 'VR사원일'), "
                   "('VRC2', 'VRS2', 'VR사원이'), ('VRC3', 'VRS3', 'VR사원삼')");
    }

    void init()
    {
        if (!m_fx)
            return;
        clearLines();
        // VRL1, VRL5, VRL6: plain return lines of VRC1; VRL2 is also assigned
        // to VRC2 (its line VRM2N); VRL3 is consigned to VRC3 (chained line
        // VRM3C); VRL4 is no return; VRL7 was delivered with condition "21".
        const char *lines[][8] = {
            // label, order, match, carrier, NEWCDE, NEWSAB, CHNSAB, CHNCDE
            {"VRL1", "VRO1", "VRM1", "VRC1", "", "", "", ""},
            {"VRL2", "VRO2", "VRM2", "VRC1", "VRC2", "VRM2N", "", ""},
            {"VRL2N", "VRO2", "VRM2N", "VRC2", "", "", "", ""},
            {"VRL3", "VRO3", "VRM3", "VRC1", "", "", "VRC3", "VRM3C"},
            {"VRL3C", "VRO3", "VRM3C", "VRC3", "", "", "", ""},
            {"VRL4", "VRO4", "VRM4", "VRC1", "", "", "", ""},
            {"VRL5", "VRO5", "VRM5", "VRC1", "", "", "", ""},
            {"VRL6", "VRO6", "VRM6", "VRC1", "", "", "", ""},
            {"VRL7", "VRO7", "VRM7", "VRC1", "", "", "", ""},
        };
        for (const auto &l : lines)
            m_fx->exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE, NEWCDE, NEWSAB, CHNSAB, CHNCDE, PIKCHK, "
                       "JUUHAK, MEMNME, OWNADD, OWNTEL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '20260303', ?, 'VR주소', "
                       "'010-1234-5678')",
                       {l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7],
                        QString(l[0]) == "VRL4" ? "1" : "2", QString("VR수취") + l[0]});
        m_fx->exec("INSERT INTO L333 (ORDCDE, MATCDE, BACODE, BAEDAT, BAECDE) VALUES "
                   "('VRO6', 'VRM6', 'VRL6', '', ''), ('VRO7', 'VRM7', 'VRL7', '20260301', '21')");
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-04 10:05:00')");
        ScanFixture::signIn("슈퍼");
    }

    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        clearLines();
        m_fx->exec("DELETE FROM T101 WHERE BASCDE LIKE 'VRS%'");
        m_fx->exec("DELETE FROM I101 WHERE SAUPNM LIKE 'VR-C%'");
    }

    void scanListAndConfirm()
    {
        DialogScript script;
        TfLE5349 w(nullptr);
        w.show();
        QCOMPARE(w.PC1->tabText(0), QString("개별입력"));
        QCOMPARE(w.FRMDAT_SAA->Text(), QString("20260304"));
        pick(w, "VRC1", 1, "20");
        ScanInto(w.BACODE_SA, "VRL1");
        pick(w, "VRC1", 0);
        ScanInto(w.BACODE_SA, "VRL5");
        pick(w, "VRC1", 5, "21");
        ScanInto(w.BACODE_SA, "VRL6");
        // The newest scan stands first; the same label again only beeps.
        ScanInto(w.BACODE_SA, "VRL1");
        QCOMPARE(w.Beeps(), 1);
        QVERIFY(script.journal().isEmpty());
        QCOMPARE(column(w.grd, "BACODE"), (QStringList{"VRL6", "VRL5", "VRL1"}));
        QCOMPARE(column(w.grd, "COLCNT"), (QStringList{"3", "2", "1"}));
        QCOMPARE(column(w.grd, "JNGCDE"), (QStringList{"배송완료", "집하출발", "회수완료"}));
        QCOMPARE(column(w.grd, "BAECDEDSC"), (QStringList{"불량", "", "양품"}));
        QCOMPARE(ScanGrid::Text(w.grd, 2, "SCNDAT") + ScanGrid::Text(w.grd, 2, "SCNTIM"), QString("202603041005"));
        QCOMPARE(ScanGrid::Text(w.grd, 2, "MEMNME"), QString("VR수취VRL1"));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE LIKE 'VRO%'"), 0);

        // Confirmed later: the rows keep the time of the scan.
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-05 18:00:00')");
        w.cxButton1->click();
        QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다..\n"));
        QCOMPARE(w.grd->RecordCount(), 0);
        QCOMPARE(state("VRO1", "VRM1", "BANDAT, BANSAB, BAECDE, BAEDAT"), QString("20260304/VRC1/20/"));
        QCOMPARE(history("VRM1"), QStringList{"1/VRL1/62/회수완료/20260304/1005/VR배송일/VRS1/VRC1"});
        QCOMPARE(m_fx->one("SELECT CODAMT FROM L222 WHERE BACODE = 'VRL1'"), QString("1"));
        // "집하출발" writes only its history row.
        QCOMPARE(history("VRM5"), QStringList{"1/VRL5/61/집하출발/20260304/1005/VR배송일/VRS1/VRC1"});
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L333 WHERE ORDCDE = 'VRO5'"), 0);
        // "배송완료" on a line with a delivery state updates it.
        QCOMPARE(state("VRO6", "VRM6", "BAEDAT, BAETIM, BAESAB, BAECDE, SABUNN"),
                 QString("20260304/1005/VRS1/21/VRC1"));
        QCOMPARE(history("VRM6").size(), 1);

        // The same company's confirmed event cannot be scanned again; another kind can.
        pick(w, "VRC1", 1, "20");
        ScanInto(w.BACODE_SA, "VRL1");
        QCOMPARE(JournalTexts(script).last(), QString("이미 중복된 스캔값이 존재 합니다."));
        QCOMPARE(w.BACODE_SA->text(), QString());
        pick(w, "VRC1", 2);
        ScanInto(w.BACODE_SA, "VRL1");
        QCOMPARE(w.grd->RecordCount(), 1);
        // "삭제" with one row left empties the list.
        w.cxButton2->click();
        QCOMPARE(w.grd->RecordCount(), 0);
    }

    void scanRefusalsInOrder()
    {
        DialogScript script;
        TfLE5349 w(nullptr);
        w.show();
        // The condition belongs to "회수완료" and "배송완료" only.
        for (int kind = 0; kind < ReturnStep::kKindCount; ++kind) {
            w.SCNGBN_SA->setCurrentIndex(kind);
            QCOMPARE(w.BAECDE_SA->isEnabled(), kind == 1 || kind == 5);
        }
        w.SCNGBN_SA->setCurrentIndex(-1);
        const auto refused = [&](const QString &label) {
            ScanInto(w.BACODE_SA, label);
            const QStringList texts = JournalTexts(script);
            return texts.isEmpty() ? QString() : texts.last();
        };
        QCOMPARE(refused("VRL1"), QString("업체코드를 등록해 주세요"));
        w.DEVCDE_SA->setText("VRC1");
        QCOMPARE(refused("VRL1"), QString("사원을 등록해 주세요"));
        w.BAESAB_SA->setText("VRS1");
        QCOMPARE(refused("VRL1"), QString("스캔현황을 등록해 주세요"));
        w.SCNGBN_SA->setCurrentIndex(1);
        QCOMPARE(refused("VRL1"), QString("물품구분을 등록해  주세요"));
        w.BAECDE_SA->setText("20");
        QCOMPARE(refused("VRNONE"), QString("존재하지 않는 라벨번호 입니다. 다시 등록해 주세요."));
        QCOMPARE(w.BACODE_SA->text(), QString());
        QCOMPARE(refused("VRL4"), QString("해당 스캔은 반품접수건만 가능합니다."));
        // The consigned carrier must scan its own line's label.
        w.DEVCDE_SA->setText("VRC3");
        w.BAESAB_SA->setText("VRS3");
        QCOMPARE(refused("VRL3"),
                 QString("본사 데이터건을 위탁택배사가 등록할순 없습니다. 할당된 라벨번호로 다시 등록해 주세요."));
        w.DEVCDE_SA->setText("VRC2");
        w.BAESAB_SA->setText("VRS2");
        QCOMPARE(refused("VRL1"), QString("조건에 맞는 데이터가 없습니다.."));
        QCOMPARE(w.grd->RecordCount(), 0);
        QCOMPARE(JournalTexts(script).size(), 8);
    }

    void assignedCompanyLines()
    {
        DialogScript script;
        TfLE5349 w(nullptr);
        w.show();
        // Scanned by its own carrier: history rows for the line and for the
        // assigned company's line.
        pick(w, "VRC1", 2);
        ScanInto(w.BACODE_SA, "VRL2");
        w.cxButton1->click();
        QCOMPARE(history("VRM2"), QStringList{"1/VRL2/09/상차/20260304/1005/VR배송일/VRS1/VRC1"});
        QCOMPARE(history("VRM2N"), QStringList{"1/VRL2N/09/상차/20260304/1005/VR배송일/VRS1/VRC1"});
        // Scanned by the assigned company: its own line is the target.
        pick(w, "VRC2", 1, "22");
        w.DEVNME_SA->setText("VR배송이");
        ScanInto(w.BACODE_SA, "VRL2");
        w.cxButton1->click();
        QCOMPARE(state("VRO2", "VRM2N", "BACODE, BANDAT, BANSAB, BAECDE"), QString("VRL2N/20260304/VRC2/22"));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L333 WHERE ORDCDE = 'VRO2' AND MATCDE = 'VRM2'"), 0);
        QCOMPARE(history("VRM2N").last(), QString("2/VRL2N/62/회수완료/20260304/1005/VR배송이/VRS2/VRC2"));
        QCOMPARE(history("VRM2").last(), QString("2/VRL2/62/회수완료/20260304/1005/VR배송이/VRS2/VRC2"));

        // A line that changed hands after the scan stops the run and writes nothing.
        pick(w, "VRC1", 0);
        ScanInto(w.BACODE_SA, "VRL1");
        m_fx->exec("UPDATE L222 SET DEVCDE = 'VRC3' WHERE BACODE = 'VRL1'");
        w.cxButton1->click();
        QCOMPARE(JournalTexts(script).last(), QString("조건에 맞는 데이터가 없습니다.."));
        QCOMPARE(w.grd->RecordCount(), 1);
        QCOMPARE(history("VRM1"), QStringList{});
    }

    void failureKeepsTheRestOfTheList()
    {
        DialogScript script;
        TfLE5349 w(nullptr);
        w.show();
        w.History = std::make_unique<FailingWriter>(nullptr, 2);
        pick(w, "VRC1", 0);
        for (const char *label : {"VRL1", "VRL5", "VRL6"})
            ScanInto(w.BACODE_SA, label);
        w.cxButton1->click();
        QCOMPARE(JournalTexts(script).last(), QString("데이타가 저장이 안되었습니다"));
        QCOMPARE(w.Gauge2->value(), 0);
        // The first row was committed and left the list; the failed one was rolled back.
        QCOMPARE(column(w.grd, "BACODE"), (QStringList{"VRL5", "VRL1"}));
        QCOMPARE(history("VRM6").size(), 1);
        QCOMPARE(history("VRM5").size(), 0);
        w.History = std::make_unique<StatusHistory::Writer>(nullptr);
        w.cxButton1->click();
        QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다..\n"));
        for (const char *match : {"VRM1", "VRM5", "VRM6"})
            QCOMPARE(history(match).size(), 1);
    }

    void searchTab()
    {
        DialogScript script;
        TfLE5349 w(nullptr);
        w.show();
        // VRL1's last event is the one CODAMT names, not the newest number.
        m_fx->exec("INSERT INTO L117 (ORDCDE, MATCDE, ORDSLN, BACODE, JNGNUM, JNGCDE) VALUES "
                   "('VRO1', 'VRM1', 1, 'VRL1', '61', '집하출발'), ('VRO1', 'VRM1', 2, 'VRL1', '62', '회수완료'), "
                   "('VRO1', 'VRM1', 3, 'VRL1', '09', '상차')");
        m_fx->exec("UPDATE L222 SET CODAMT = 2 WHERE BACODE = 'VRL1'");
        w.PC1->setCurrentIndex(1);
        w.FRMDAT_SAA->SetText("20260301");
        w.finda->click();
        QCOMPARE(JournalTexts(script).last(), QString(" 업체코드를 등록해 주세요"));
        w.DEVCDE_SAA->setText("VRC1");
        w.DEVNME_SAA->setText("VR배송일");
        w.finda->click();
        QCOMPARE(w.NumCurCount->text(), QString("6"));
        QCOMPARE(ScanGrid::Text(w.grd2, rowOf(w.grd2, "VRL1"), "LSTSCN"), QString("회수완료"));
        QCOMPARE(ScanGrid::Text(w.grd2, rowOf(w.grd2, "VRL3"), "WIITAKDSC"), QString("VR위탁"));
        // The condition narrows the list; a label that is no label is tried as an order number.
        w.BAECDE_SAA->setCurrentText("불량");
        w.DoFind();
        QCOMPARE(column(w.grd2, "BACODE"), QStringList{"VRL7"});
        QCOMPARE(ScanGrid::Text(w.grd2, 0, "BAECDEDSC"), QString("불량"));
        w.BACODE_SAA->setText("VRO3");
        QTest::keyClick(w.BACODE_SAA, Qt::Key_Return);
        QCOMPARE(column(w.grd2, "BACODE"), QStringList{"VRL3"});
        w.BACODE_SAA->clear();
        w.BAECDE_SAA->setCurrentIndex(0);
        w.DoFind();

        // A checked delivered row, or one without a step, blocks the whole confirmation.
        const QString blocked("스캔등록이 비어 있거나 기 배송된 데이터를 제외해 주세요.  ");
        w.BAESAB_SAA->setText("VRS1");
        check(w, "VRL7");
        w.SetCheckedKind(2, {});
        w.cxButton6->click();
        QCOMPARE(JournalTexts(script).last(), blocked);
        check(w, "VRL7");
        check(w, "VRL3");
        w.cxButton6->click();
        QCOMPARE(JournalTexts(script).last(), blocked);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE IN ('VRO3', 'VRO7')"), 0);

        // The line itself, the chained line and the assigned company's line get their rows.
        check(w, "VRL2");
        w.SetCheckedKind(5, "20");
        QCOMPARE(ScanGrid::Text(w.grd2, rowOf(w.grd2, "VRL2"), "BAECDEDSC"), QString("양품"));
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-04 11:30:00')");
        w.cxButton6->click();
        QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다..\n"));
        QCOMPARE(state("VRO3", "VRM3", "BAEDAT, BAETIM, BAESAB, BAECDE, SABUNN"),
                 QString("20260304/1130/VRS1/20/VRC1"));
        QCOMPARE(history("VRM3"), QStringList{"1/VRL3/19/배송완료/20260304/1130/VR배송일/VRS1/VRC1"});
        QCOMPARE(history("VRM3C"), QStringList{"1/VRL3C/19/배송완료/20260304/1130/VR배송일/VRS1/VRC1"});
        QCOMPARE(history("VRM2"), QStringList{"1/VRL2/19/배송완료/20260304/1130/VR배송일/VRS1/VRC1"});
        QCOMPARE(history("VRM2N").size(), 1);
        // The search ran again and shows the new last event.
        QCOMPARE(ScanGrid::Text(w.grd2, rowOf(w.grd2, "VRL3"), "LSTSCN"), QString("배송완료"));
        QCOMPARE(ScanGrid::Text(w.grd2, rowOf(w.grd2, "VRL3"), "CHKBOX"), QString("N"));
    }

    void doubleClickOpensTracking()
    {
        DialogScript script;
        TfLM0002 main(m_fx->kdm.get(), {});
        Session.MainWindow = &main;
        auto *w = new TfLE5349(nullptr);
        main.AddScreenTab(w, "반품입출고 등록", "TfLE5349");
        w->show();
        m_fx->exec("INSERT INTO L117 (ORDCDE, MATCDE, ORDSLN, BACODE, JNGNUM, JNGCDE) VALUES "
                   "('VRO1', 'VRM1', 1, 'VRL1', '62', '회수완료')");
        m_fx->exec("UPDATE L222 SET CODAMT = 1 WHERE BACODE = 'VRL1'");
        w->FRMDAT_SAA->SetText("20260301");
        w->DEVCDE_SAA->setText("VRC1");
        w->DoFind();
        const int first = rowOf(w->grd2, "VRL1"), second = rowOf(w->grd2, "VRL5");
        emit w->grd2->doubleClicked(w->grd2->model()->index(first, 4));
        QCOMPARE(main.pc1()->count(), 2);
        QCOMPARE(main.pc1()->tabText(1), QString("배송추적조회"));
        QCOMPARE(main.pc1()->tabToolTip(1), QString("TfLI5126"));
        auto *tracking = qobject_cast<TfLI5126 *>(main.FindChildWindow("fLI5126"));
        QVERIFY(tracking);
        QCOMPARE(tracking->ORDCDE_SA->text(), QString("VRO1"));
        QCOMPARE(tracking->BACODE_SA->text(), QString("VRL1"));
        QCOMPARE(tracking->MATCDE_SA->text(), QString("VRM1"));
        QCOMPARE(tracking->OWNTEL_SA->text(), QString("01012345678"));
        QCOMPARE(tracking->GUUBUN_SA->text(), QString("2"));
        QCOMPARE(tracking->RowStatus(), QString("회수완료"));
        main.pc1()->setCurrentIndex(0);
        emit w->grd2->doubleClicked(w->grd2->model()->index(second, 4));
        QCOMPARE(main.pc1()->count(), 2);
        QCOMPARE(main.pc1()->currentIndex(), 1);
        QCOMPARE(qobject_cast<TfLI5126 *>(main.FindChildWindow("fLI5126")), tracking);
        QCOMPARE(tracking->BACODE_SA->text(), QString("VRL5"));
        Session.MainWindow = nullptr;
    }

private:
    void clearLines()
    {
        for (const char *table : {"L117", "L333", "L222"})
            m_fx->exec(QString("DELETE FROM %1 WHERE ORDCDE LIKE 'VRO%'").arg(table));
    }
    // The scan tab's company (with its name), staff, kind and condition.
    void pick(TfLE5349 &w, const QString &company, int kind, const QString &condition = {})
    {
        w.DEVCDE_SA->setText(company);
        w.DEVNME_SA->setText(company == "VRC1" ? "VR배송일" : company == "VRC2" ? "VR배송이" : "VR위탁");
        w.BAESAB_SA->setText(QString(company).replace("VRC", "VRS"));
        w.SCNGBN_SA->setCurrentIndex(kind);
        w.BAECDE_SA->setText(condition);
        w.BAECDEDSC_SA->setText(condition.isEmpty() ? QString() : condition == "20" ? "양품" : "불량");
    }
    // Clicks the check cell of the label's search row.
    void check(TfLE5349 &w, const QString &label)
    {
        const int r = rowOf(w.grd2, label);
        QVERIFY(r >= 0);
        emit w.grd2->clicked(w.grd2->model()->index(r, w.grd2->ColIndexByName("CHKBOX")));
    }
    QString state(const QString &order, const QString &match, const QString &columns)
    {
        return m_fx->one(QString("SELECT CONCAT_WS('/', %1) FROM L333 WHERE ORDCDE = ? AND MATCDE = ?").arg(columns),
                         {order, match});
    }
    QStringList history(const QString &match)
    {
        const Net::DataSet ds = m_fx->db().Open(
            "SELECT CONCAT_WS('/', ORDSLN, BACODE, JNGNUM, JNGCDE, JNGDAT, JNGTIM, POSTNM, POSTSA, SABUNN) FROM L117 "
            "WHERE ORDCDE LIKE 'VRO%' AND MATCDE = ? ORDER BY ORDSLN",
            {match});
        QStringList out;
        for (int r = 0; r < ds.rowCount(); ++r)
            out << ds.text(r, 0);
        return out;
    }

    std::unique_ptr<ScanFixture> m_fx;
};

QTEST_MAIN(TestLE5349)
#include "tst_LE5349.moc"
