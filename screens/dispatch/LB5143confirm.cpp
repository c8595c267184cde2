// "권역 확정" of the zone allocation screen: the checked rows' drivers into
// their delivery states, the allocation date and rate into the lines, and for
// a line handed to another carrier the chained line with its own label and
// match code. One server transaction over all checked rows.
#include "screens/dispatch/LB5143.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/servertransaction.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/masters/radiogroup.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <QHash>
#include <QPushButton>

#include <stdexcept>

namespace {

// A failure inside the transaction with the text to show.
struct ConfirmFailure : std::runtime_error {
    // The text travels through what() as UTF-8 and is turned back with fromStdString() in
    // ConfirmZones, so Korean messages survive the trip.
    explicit ConfirmFailure(const QString &text) : std::runtime_error(text.toStdString()) {}
};

// Shown when the server date is missing, the transaction does not start or commit, or any
// exception other than ConfirmFailure arrives.
const QString kGeneralFailure = QStringLiteral("작업 도중 에러가 발생하였습니다.다시 작업해 주세요.");

// The columns a chained line copies from its source.
const char *const kCopied =
    "ORDQTY, ITMLST, ITMOPT, ITMOP1, MEMNME, OWNZIP, OWNADD, OWNAD1, OWNAD2, OWNTEL, MODTEL, ADMEMO, ADMEM2, WIPGBN, "
    "PIKCHK, ORDCDE, ORDNME, MACHUL, SANSAN, JUUNME, STATUS, BOXQTY, GUNYOK, BASONM, SUNAMT, CHKAMT, PRDAMT, GIIAMT, "
    "YEADAT, REGNME, CSSNME, DUNCDE";

} // namespace

// Decides from grid cells alone. ConfirmZones calls it when checking, when counting and when
// writing, and changes no cell in between, so the number of labels reserved matches the number
// used. A target equal to the row's own DEVCDE is no hand-over, so such a row may carry a driver.
bool TfLB5143::IsTransfer(int record) const
{
    const QString target = CellText(record, "TARDEV").trimmed();
    // A line chained already is never chained again.
    return !target.isEmpty() && target != CellText(record, "DEVCDE").trimmed() && CellText(record, "MATCD2").isEmpty();
}

void TfLB5143::cxButton1Click()
{
    WriteUsage(cxButton1->text());
    if (CheckedRecords().isEmpty()) {
        Say(QStringLiteral(" 항목을 선택하지 않았습니다. "));
        return;
    }
    // This guard belongs to the button. The batch dialogs reach ConfirmZones through BatchConfirm
    // without it, so moving it there would refuse them on completed lines.
    if (cxRadio->ItemIndex() == 1) {
        Say(QStringLiteral(" 완료된  데이터는 재지정 할 수 없습니다. "));
        return;
    }
    if (!ConfirmZones())
        return;
    cxRadio->SetItemIndexQuietly(0);
    DoFind();
    Say(QStringLiteral(" 완료 되었습니다.  "));
}

// Works in three stages: check all rows, obtain numbers and date, then write everything in one
// transaction. The grid is not updated here; cxButton1Click searches again afterwards.
bool TfLB5143::ConfirmZones()
{
    const QList<int> rows = CheckedRecords();
    if (rows.isEmpty())
        return true;
    // All rows are checked before the first number is drawn, so this refusal uses up no match code
    // or label.
    for (int r : rows)
        if (IsTransfer(r) && !CellText(r, "BAESAB").trimmed().isEmpty()) {
            Say(QStringLiteral("타배송사와 배송사원은 동시에 지정될수 없습니다."));
            return false;
        }

    // The chained match codes, one per source match code, and one label block.
    QHash<QString, QString> chainedMatch;
    int transfers = 0;
    for (int r : rows) {
        if (!IsTransfer(r))
            continue;
        // Counted before the duplicate test, because each handed-over line needs its own label
        // while lines with the same source match code share one chained code. Three transfers with
        // match codes A, A and B take two chained codes and three labels.
        ++transfers;
        const QString source = CellText(r, "MATCDE");
        if (chainedMatch.contains(source))
            continue;
        const QString match = fKDM->GetNextWaybillNo(QStringLiteral("77"));
        if (match.isEmpty()) {
            Say(QStringLiteral(" 접수체번 오류 입니다. 재등록해 주세요..."));
            return false;
        }
        chainedMatch.insert(source, match);
    }
    const QString today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
    int serial = 0, prefix = 0;
    if (transfers > 0) {
        QString first;
        // Reserves one run of labels for all transfers. Starting at serial 500, three transfers
        // get 500, 501 and 502 through next. These numbers are drawn before the transaction
        // begins, and a later failure does not hand them back here.
        fKDM->GetNextWaybillNoCached(QStringLiteral("01"), transfers, first, serial, prefix);
        if (first.isEmpty() || serial == 0) {
            Say(QStringLiteral(" 접수체번 오류 입니다. 재등록해 주세요..."));
            return false;
        }
    }
    // An empty date must not get through: an empty CHLHAK is what marks a line as having no
    // allocation date yet.
    if (today.isEmpty()) {
        Say(kGeneralFailure);
        return false;
    }

    Net::TRequest *db = fKDM->db;
    const QString company = Company();
    // Taken once from this machine's clock, so all chained lines of a run carry the same entry
    // time. The dates come from the server.
    const QString enttme = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd HH:mm:ss"));
    try {
        TServerTransaction tx(db);
        if (!tx.Started())
            throw ConfirmFailure(kGeneralFailure);
        int next = 0;
        for (int r : rows) {
            const QString bacode = CellText(r, "BACODE"), ordcde = CellText(r, "ORDCDE"), matcde = CellText(r, "MATCDE");
            const QString baegbn = CellText(r, "BAEGBN") == QStringLiteral("택배") ? QStringLiteral("1") : QString();
            const QString driver = CellText(r, "BAESAB").trimmed();
            // A row without a driver leaves its L333 state untouched; confirming does not remove a
            // driver saved earlier.
            if (!driver.isEmpty()) {
                // FOR UPDATE locks the state row until the transaction ends, so the driver and
                // label read here are still current when the UPDATE below writes.
                const Net::DataSet state = db->Open(
                    QStringLiteral("SELECT BAESAB, BACODE FROM L333 WHERE ORDCDE = ? AND MATCDE = ? FOR UPDATE"),
                    {ordcde, matcde});
                if (state.rowCount() == 0) {
                    db->Exec(QStringLiteral("INSERT INTO L333 (ORDCDE, MATCDE, BACODE, SABUNN, BAESAB) VALUES (?, ?, ?, ?, ?)"),
                             {ordcde, matcde, bacode, company, driver});
                } else {
                    // A state that has a label but no driver yet keeps that label; otherwise this
                    // row's label is written. With state label L1, no driver and row label L2, L1
                    // stays; had a driver been set, L2 would replace it.
                    const QString label =
                        state.text(0, 0).isEmpty() && !state.text(0, 1).isEmpty() ? state.text(0, 1) : bacode;
                    db->Exec(QStringLiteral("UPDATE L333 SET SABUNN = ?, BAESAB = ?, BACODE = ? WHERE ORDCDE = ? AND MATCDE = ?"),
                             {company, driver, label, ordcde, matcde});
                }
            }
            // The date is tested in the grid and again in the SQL, so a date stored since the
            // search is not overwritten by this statement. For a hand-over, the later update of
            // the source line sets CHLHAK to today regardless.
            if (CellText(r, "CHLHAK").isEmpty())
                db->Exec(QStringLiteral("UPDATE L222 SET CHLHAK = ? WHERE BACODE = ? AND CHLHAK = ''"), {today, bacode});
            if (IsTransfer(r)) {
                // next advances for each transfer, even if the INSERT below then copies no row, so
                // a label is not used twice within the run.
                const QString label = TfKDM::FormatWaybillNo(QStringLiteral("01"), prefix, serial + next++);
                if (label.isEmpty())
                    throw ConfirmFailure(QStringLiteral("입고라벨번호 체번 도중 에러가 발생하였습니다. 다시 작업해 주세요."));
                const QString target = CellText(r, "TARDEV").trimmed(), match = chainedMatch.value(matcde);
                const QString copied = QString::fromLatin1(kCopied);
                // arg() fills both %1 markers with the same column list, which keeps target and
                // source columns aligned. A column added to kCopied therefore needs no other
                // change here. NEWCDE and NEWSAB point back to this company and the source match
                // code.
                const qint64 made = db->Exec(
                    QStringLiteral("INSERT INTO L222 (BACODE, ADDDAT, REGDAT, JUUHAK, DEVCDE, CUSCDE, MAKCDE, PANCDE, "
                                   "ADMCHH, ADMSER, ORDSER, ENTCDE, ENTTME, MATCDE, NEWCDE, NEWSAB, BAEGBN, IPPDAT, "
                                   "BAEDAT, %1) SELECT ?, ?, ?, ?, ?, ?, ?, '', 800, 1, ?, ?, ?, ?, ?, ?, ?, '', '', %1 "
                                   "FROM L222 WHERE BACODE = ?")
                        .arg(copied),
                    {label, today, today, today, target, target, CellText(r, "MAKCDE"), RowPosition(r), Session.UserId,
                     enttme, match, company, matcde, baegbn, bacode}).rowsAffected;
                // No row is copied when the source label is no longer in L222. The link and the
                // copies of its side tables are then left out.
                if (made > 0) {
                    // The forward half of the link: the source line records the receiving carrier
                    // and the chained match code.
                    db->Exec(QStringLiteral("UPDATE L222 SET CHNSAB = ?, CHLHAK = ?, CHNCDE = ?, BAEGBN = ? WHERE BACODE = ?"),
                             {target, today, match, baegbn, bacode});
                    // Selecting from L222 with a left join gives the new label a L111_JOBS row
                    // even if the source has none; IFNULL then fills the fields with empty text.
                    db->Exec(QStringLiteral(
                                 "INSERT INTO L111_JOBS (BACODE, BOXSTR, GIOPT1, GIOPT2, GIOPT3, GIOPT4, GIOPT5, GIOPT6, "
                                 "GIOPT7, GIOPT8, GIOPT9, GIOPT10, GIOPT11, GIOPT12, GIITAR) "
                                 "SELECT ?, IFNULL(J.BOXSTR, ''), IFNULL(J.GIOPT1, ''), IFNULL(J.GIOPT2, ''), "
                                 "IFNULL(J.GIOPT3, ''), IFNULL(J.GIOPT4, ''), IFNULL(J.GIOPT5, ''), IFNULL(J.GIOPT6, ''), "
                                 "IFNULL(J.GIOPT7, ''), IFNULL(J.GIOPT8, ''), IFNULL(J.GIOPT9, ''), IFNULL(J.GIOPT10, ''), "
                                 "IFNULL(J.GIOPT11, ''), IFNULL(J.GIOPT12, ''), IFNULL(J.GIITAR, '') "
                                 "FROM L222 A LEFT OUTER JOIN L111_JOBS J ON J.BACODE = A.BACODE WHERE A.BACODE = ?"),
                             {label, bacode});
                    // The chained label shows the source label's own item display name.
                    db->Exec(QStringLiteral("INSERT INTO L222_ITMB (BACODE, ITMBUL) SELECT ?, ITMBUL FROM L222_ITMB "
                                            "WHERE BACODE = ? AND ITMBUL <> ''"),
                             {label, bacode});
                }
            }
            // Runs for every checked row, handed over or not. It sets the rate of the source line;
            // the chained line's INSERT does not include JNGRAT.
            db->Exec(QStringLiteral("UPDATE L222 SET JNGRAT = ? WHERE BACODE = ?"), {RateOf(r), bacode});
        }
        if (!tx.Commit())
            throw ConfirmFailure(kGeneralFailure);
    } catch (const ConfirmFailure &f) {
        // ConfirmFailure derives from std::exception, so its handler has to stay first or its
        // specific message would give way to the general one.
        Say(QString::fromStdString(f.what()));
        return false;
    } catch (const std::exception &) {
        Say(kGeneralFailure);
        return false;
    }
    return true;
}

// Supplies ORDSER of a chained line. With records 4, 7 and 2 shown in that order, record 7 gives
// 2. A record that is not shown falls back to its own index plus one, so record 9 gives 10.
int TfLB5143::RowPosition(int record) const
{
    const std::vector<int> &shown = cxGrid2->model()->filteredRecords();
    const auto at = std::find(shown.begin(), shown.end(), record);
    return at == shown.end() ? record + 1 : int(at - shown.begin()) + 1;
}

// A missing JNGRAT column or a NaN cell counts as 0, so the UPDATE is given an ordinary number.
double TfLB5143::RateOf(int record) const
{
    const int c = cxGrid2->ColIndexByName(u"JNGRAT");
    const double rate = c < 0 ? 0.0 : cxGrid2->model()->number(record, c);
    return std::isnan(rate) ? 0.0 : rate;
}
