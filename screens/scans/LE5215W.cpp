/*
 * Turns a scanned label into a pending delivery row of the host's grid, or takes such a row out.
 * LabelEntered resolves the label to its working line, checks carrier and delivery state, and then
 * branches on the popup's mode to Register or Remove. The database is only read here; the state
 * that changes is the host's grid. Both branches use upper-case label numbers, which is what lets
 * Remove find a row that Register has added.
 */
#include "screens/scans/LE5215W.h"

#include "core/data/kdm.h"
#include "core/data/statushistory.h"
#include "core/dialogs/msgdialog.h"
#include "core/dialogs/plainbox.h"
#include "core/lookup/editpopup.h"
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "screens/scans/scangrid.h"
#include "screens/scans/scansounds.h"

#include <QLineEdit>

namespace {

const QString kNotOurs = QStringLiteral(" 해당 회사의 입고라벨번호 또는 배송할당된 번호가 아닙니다.  ");
const QString kDelivered = QStringLiteral(" 이미 배송완료  스캔이 등록되 있습니다.   ");

TScanEntryPopup::Options PopupOptions()
{
    TScanEntryPopup::Options o;
    o.FormName = QStringLiteral("fLE5215W");
    o.Caption = QStringLiteral("배송스캔등록");
    o.FrameCaption = QStringLiteral("배송완료스캔 등록");
    o.FieldCaption = QStringLiteral("배송라벨번호");
    o.Trim = true;
    o.Sounds = true;
    return o;
}

} // namespace

// The run is copied, so carrier, driver and work kind stay as they were when the popup was built.
// The grid inside it is a pointer and remains the host's own.
TfLE5215W::TfLE5215W(QWidget *owner, const TDeliveryScanRun &run)
    : TScanEntryPopup(owner, run.Grid, PopupOptions()), m_run(run)
{
}

void TfLE5215W::Refuse()
{
    Say(kNotOurs);
    ClearLabel();
}

void TfLE5215W::LabelEntered(const QString &label)
{
    Net::TRequest *db = fKDM->db;
    // The input may match one line by BACODE and another by MATCDE. The ORDER BY expression is 1
    // for the label match and 0 for the other, so DESC with LIMIT 1 prefers the label.
    try {
        // A label number or a match code; the label number first.
        const Net::DataSet found = db->Open(
            QStringLiteral("SELECT ORDCDE, MATCDE, CHNCDE, BACODE FROM L222 WHERE BACODE = ? OR MATCDE = ? "
                           "ORDER BY BACODE = ? DESC LIMIT 1"),
            {label, label, label});
        if (found.rowCount() == 0) {
            Refuse();
            return;
        }
        // From here on the resolved line counts, not the scanned one: its label may differ from
        // what was entered.
        const StatusHistory::WorkingLine working = StatusHistory::ResolveChained(
            db, found.text(0, 0), found.text(0, 1), found.text(0, 2), found.text(0, 3));
        // The carrier is part of the condition, so a line of another carrier gives no row and is
        // refused like an unknown label. For the company name NULLIF turns a blank into NULL, so
        // COALESCE falls through from the company on the L333 record to the one of DEVCDE, and
        // then to an empty text.
        const Net::DataSet line = db->Open(
            QStringLiteral(
                "SELECT A.BACODE, A.ORDCDE, A.MATCDE, A.MEMNME, A.OWNADD, A.DEVCDE, A.DUNCDE, "
                "COALESCE(G.BAEDAT, '') AS BAEDAT, "
                "COALESCE(NULLIF((SELECT S.CMPNME FROM I101 S WHERE S.SABUNN <> '' AND S.SABUNN = G.SABUNN LIMIT 1), ''), "
                "(SELECT D.CMPNME FROM I101 D WHERE D.SABUNN <> '' AND D.SABUNN = A.DEVCDE LIMIT 1), '') AS DEVNME "
                "FROM L222 A LEFT OUTER JOIN L333 G ON G.ORDCDE = A.ORDCDE AND G.MATCDE = A.MATCDE "
                "WHERE A.BACODE = ? AND A.DEVCDE = ?"),
            {working.BaCode.toUpper(), m_run.Carrier});
        if (line.rowCount() == 0) {
            Refuse();
            return;
        }
        QVariantMap values;
        for (const char *c : {"BACODE", "ORDCDE", "MATCDE", "MEMNME", "OWNADD", "DEVCDE", "DUNCDE", "DEVNME"})
            values.insert(QString::fromLatin1(c), line.text(0, line.columnIndex(QString::fromLatin1(c))));
        ShowLine(values.value(QStringLiteral("MEMNME")).toString(), values.value(QStringLiteral("ORDCDE")).toString());
        // Asked before the mode is looked at, so a line with a delivery date is turned away in
        // both modes. Its receiver and order are already on display by then.
        if (!line.text(0, line.columnIndex(QStringLiteral("BAEDAT"))).isEmpty()) {
            Say(kDelivered);
            return;
        }
        if (Registering())
            Register(label, values);
        else
            Remove(values.value(QStringLiteral("BACODE")).toString().toUpper());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

void TfLE5215W::Register(const QString &, const QVariantMap &line)
{
    Net::TRequest *db = fKDM->db;
    // The time of the scan is kept in the row: the confirmation writes it.
    const QString now = fKDM->GetServerTime(QStringLiteral("YYYYMMDD HHMM"));
    // "YYYYMMDD HHMM" has 13 characters. A shorter reply is rejected before it is cut up, and no
    // row has been added at that point.
    if (now.size() < 13)
        throw Net::NetError(Net::NetError::ConnectionLost, "the server time could not be read");
    const Net::DataSet driver =
        db->Open(QStringLiteral("SELECT MODTEL, KORNME FROM T101 WHERE BASCDE = ?"), {m_run.Driver});
    if (RefuseDuplicate())
        return;
    // From "20240315 0930" this takes "20240315" and, skipping the blank at index 8, "0930".
    const QString date = now.left(8), time = now.mid(9, 4);
    QVariantMap values = line;
    values.insert(QStringLiteral("BACODE"), line.value(QStringLiteral("BACODE")).toString().toUpper());
    values.insert(QStringLiteral("CHKBOX"), QStringLiteral("N"));
    // Exactly one pair is filled: DCRDAT and DCRTIM for a start, BAEDAT and BAETIM for a
    // completion. The other pair is set to empty text.
    values.insert(QStringLiteral("DCRDAT"), m_run.Start ? date : QString());
    values.insert(QStringLiteral("DCRTIM"), m_run.Start ? time : QString());
    values.insert(QStringLiteral("BAEDAT"), m_run.Start ? QString() : date);
    values.insert(QStringLiteral("BAETIM"), m_run.Start ? QString() : time);
    values.insert(QStringLiteral("BANDAT"), QString());
    values.insert(QStringLiteral("MODTEL"), driver.rowCount() ? driver.text(0, 0) : QString());
    values.insert(QStringLiteral("BAESAB"), m_run.Driver);
    // The host's driver name wins. The name from T101 is used only when the host gave none and the
    // driver was found; with neither it stays empty.
    values.insert(QStringLiteral("BAENME"), !m_run.DriverName.isEmpty() || !driver.rowCount() ? m_run.DriverName
                                                                                               : driver.text(0, 1));
    AppendToHost(values);
    if (Sounds()) {
        if (m_run.Start)
            Sounds()->PlayStart();
        else
            Sounds()->PlayComplete();
    }
}

void TfLE5215W::Remove(const QString &label)
{
    MessageBox(this, label, windowTitle(), MB_OK);
    // Searches the host's grid only, so a label that was never added, or is already taken out,
    // ends in the message below.
    const int row = ScanGrid::Find(Host(), QStringLiteral("BACODE"), label);
    if (row < 0) {
        ShowMsgDialog(QStringLiteral(" 해당 바코드는 존재하지 않습니다.   "), mtInformation, mbOK, this, m_run.HostCaption);
        return;
    }
    ScanGrid::Remove(Host(), row);
}
