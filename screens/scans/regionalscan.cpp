/*
 * Registers or takes back the regional unloading and loading scans of a label. LabelEntered drives
 * each scan: ReadLine finds the line to work on, then Register or Undo runs depending on
 * Registering(). Both change the L333 date column named by DateColumn and the history in one
 * transaction. Register then adds the line to the host's grid through AppendRow. The two kinds
 * share this path and differ in date column, event, texts and whether the company is written.
 */
#include "screens/scans/regionalscan.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/data/statushistory.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/scans/scangrid.h"

#include <QLineEdit>

namespace {

// Only the form name and captions depend on the kind; the remaining options keep their defaults.
TScanEntryPopup::Options PopupOptions(TRegionalScanPopup::Kind kind)
{
    const bool unloading = kind == TRegionalScanPopup::Kind::Unloading;
    TScanEntryPopup::Options o;
    o.FormName = unloading ? QStringLiteral("fLE5213W") : QStringLiteral("fLE5214W");
    o.Caption = unloading ? QStringLiteral("지방하차스캔등록") : QStringLiteral("지방상차스캔등록");
    o.FrameCaption = unloading ? QStringLiteral("지방하차스캔 등록") : QStringLiteral("지방상차스캔 등록");
    o.FieldCaption = unloading ? QStringLiteral("하차라벨번호") : QStringLiteral("상차라벨번호");
    return o;
}

} // namespace

// The line a scan works on, with its delivery-state row.
struct TRegionalScanPopup::Line {
    QString OrdCde, MatCde, BaCode, MemNme;
    QString Date;   // the popup's date column of the working line's L333 row
};

// The history writer starts without a connection, so Register and Undo each set it before they use
// the writer.
TRegionalScanPopup::TRegionalScanPopup(QWidget *owner, Kind kind, const TRegionalScanHost &host)
    : TScanEntryPopup(owner, host.Grid, PopupOptions(kind)),
      History(std::make_unique<StatusHistory::Writer>(nullptr)), m_kind(kind), m_host(host)
{
}

// Defined here because deleting through the unique_ptr needs StatusHistory::Writer to be a
// complete type.
TRegionalScanPopup::~TRegionalScanPopup() = default;

// The name is put into the SQL text with arg because a placeholder cannot stand for a column. It
// is one of two literals, never user input.
QString TRegionalScanPopup::DateColumn() const
{
    return m_kind == Kind::Unloading ? QStringLiteral("IPPDAT") : QStringLiteral("WIICHL");
}

// Fills line with the keys and date of the working line, which may differ from the scanned one,
// while MemNme stays that of the scanned line. A false answer means either an unknown label or a
// line of another company. In the second case line is already filled, so callers must go by the
// answer and not by its contents.
bool TRegionalScanPopup::ReadLine(const QString &label, Line &line)
{
    Net::TRequest *db = fKDM->db;
    // Both reads below share this SELECT and take cells by position, so the column order matters:
    // 1 to 4 feed ResolveChained, 5 and 6 are the companies compared below, and 7 is the date.
    const QString state = QStringLiteral("SELECT A.MEMNME, A.ORDCDE, A.MATCDE, A.CHNCDE, A.BACODE, A.DEVCDE, A.CHNSAB, "
                                         "COALESCE(G.%1, '') AS DATECOL FROM L222 A LEFT OUTER JOIN L333 G "
                                         "ON G.ORDCDE = A.ORDCDE AND G.MATCDE = A.MATCDE WHERE ")
                              .arg(DateColumn());
    const Net::DataSet scanned = db->Open(state + QStringLiteral("A.BACODE = ?"), {label});
    if (scanned.rowCount() == 0)
        return false;
    const StatusHistory::WorkingLine working = StatusHistory::ResolveChained(
        db, scanned.text(0, 1), scanned.text(0, 2), scanned.text(0, 3), scanned.text(0, 4));
    line.MemNme = scanned.text(0, 0);
    line.OrdCde = working.OrdCde;
    line.MatCde = working.MatCde;
    line.BaCode = working.BaCode;
    line.Date = scanned.text(0, 7);
    QString chainedCarrier;
    // For a chained line the date must come from the working line, since that is the row Register
    // and Undo change. If it is not found the date is empty, which Register takes as not yet
    // scanned.
    if (working.Chained) {
        const Net::DataSet chained =
            db->Open(state + QStringLiteral("A.ORDCDE = ? AND A.MATCDE = ?"), {working.OrdCde, working.MatCde});
        line.Date = chained.rowCount() ? chained.text(0, 7) : QString();
        chainedCarrier = chained.rowCount() ? chained.text(0, 5) : QString();
    }
    // A partner user reaches only the lines of his own company.
    if (IsPartnerUser()) {
        const QString company = Session.CompanyCode;
        // One match is enough: the scanned line's DEVCDE or CHNSAB, or the working line's DEVCDE
        // when chained.
        if (scanned.text(0, 5) != company && scanned.text(0, 6) != company && chainedCarrier != company)
            return false;
    }
    return true;
}

// Exceptions that Register and Undo do not handle themselves, such as those from reading the
// server time or from AppendRow, end up in the handler here.
void TRegionalScanPopup::LabelEntered(const QString &label)
{
    Line line;
    try {
        if (!ReadLine(label, line)) {
            if (m_kind == Kind::Unloading) {
                Beep();
                Say(QStringLiteral(" 해당 입고라벨번호는 존재 하지 않습니다.  "));
            } else {
                Say(QStringLiteral(" 해당 회사의 입고라벨번호가 아닙니다.  "));
            }
            ClearLabel();
            return;
        }
        ShowLine(line.MemNme, line.OrdCde);
        if (Registering())
            Register(line);
        else
            Undo(line);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// A date already present ends the scan with a message and no write. Otherwise the state row and
// the history row are committed together, and only then is the line listed.
void TRegionalScanPopup::Register(const Line &line)
{
    if (!line.Date.isEmpty()) {
        Say(m_kind == Kind::Unloading ? QStringLiteral(" 이미 입고 스캔 자료가 있습니다.   ")
                                      : QStringLiteral(" 이미 지방상차 스캔이 등록되 있습니다.   "));
        return;
    }
    const QString now = fKDM->GetServerTime(QStringLiteral("YYYYMMDD hhmm"));
    Net::TRequest *db = fKDM->db;
    History->SetConnection(db);
    const bool unloading = m_kind == Kind::Unloading;
    try {
        // The format gives 13 characters, for example "20240310 0915": left(8) is 20240310 and
        // mid(9, 4) is 0915. A shorter answer is thrown inside the try, so it ends in the same
        // message as a failed write and no partial date is stored.
        if (now.size() < 13)
            throw Net::NetError(Net::NetError::ConnectionLost, "the server time could not be read");
        const QString date = now.left(8), time = now.mid(9, 4);
        TServerTransaction tx(db);
        if (!tx.Started())
            throw Net::NetError(Net::NetError::Server, "the transaction could not be started");
        // Unloading also sets SABUNN to the host's company; loading leaves SABUNN as it is.
        if (unloading)
            StatusHistory::UpdateElseInsert(db, QStringLiteral("L333"), {QStringLiteral("BACODE")}, {line.BaCode},
                                            {"IPPDAT", "SABUNN"}, {date, m_host.CompanyCode},
                                            {"ORDCDE", "MATCDE", "BACODE", "SABUNN", "IPPDAT"},
                                            {line.OrdCde, line.MatCde, line.BaCode, m_host.CompanyCode, date});
        else
            StatusHistory::UpdateElseInsert(db, QStringLiteral("L333"), {QStringLiteral("BACODE")}, {line.BaCode},
                                            {"WIICHL"}, {date}, {"ORDCDE", "MATCDE", "BACODE", "WIICHL"},
                                            {line.OrdCde, line.MatCde, line.BaCode, date});
        StatusHistory::Row event;
        event.OrdCde = line.OrdCde;
        event.MatCde = line.MatCde;
        event.BaCode = line.BaCode;
        event.JngNum = QString::fromLatin1(unloading ? StatusHistory::Event::RegionalUnloading
                                                     : StatusHistory::Event::RegionalLoading);
        event.JngCde = unloading ? StatusHistory::Text::RegionalUnloading : StatusHistory::Text::RegionalLoading;
        event.JngDat = date;
        event.JngTim = time;
        event.PostNm = m_host.CompanyName;
        event.PostSa = event.PostTe = StatusHistory::Text::ByScan;
        History->Append(event);
        // A refused commit is turned into an exception so that it skips AppendRow and reaches the
        // same message as a failed statement.
        if (!tx.Commit())
            throw Net::NetError(Net::NetError::Server, "the transaction could not be committed");
    } catch (const std::exception &) {
        Say(QStringLiteral(" 입력 도중 에러가 발생하였습니다. 다시 등록해 주세요.  "));
        ClearLabel();
        return;
    }
    AppendRow(line.BaCode);
}

// Runs after the commit, so a refusal as duplicate only keeps the row out of the grid; the
// registration stands.
void TRegionalScanPopup::AppendRow(const QString &label)
{
    if (RefuseDuplicate())
        return;
    // The date is named IPPDAT for both kinds, so a loading scan's WIICHL value lands in the same
    // grid field. DEVNME is the company name found through the L333 row's SABUNN, or empty when
    // there is none.
    const Net::DataSet row = fKDM->db->Open(
        QStringLiteral("SELECT A.BACODE, A.ORDCDE, A.MATCDE, A.MEMNME, A.OWNADD, COALESCE(G.%1, '') AS IPPDAT, "
                       "COALESCE((SELECT S.CMPNME FROM I101 S WHERE S.SABUNN <> '' AND S.SABUNN = G.SABUNN LIMIT 1), "
                       "'') AS DEVNME FROM L222 A LEFT OUTER JOIN L333 G ON G.BACODE = A.BACODE WHERE A.BACODE = ? "
                       "LIMIT 1")
            .arg(DateColumn()),
        {label});
    QVariantMap values{{QStringLiteral("CHKBOX"), QStringLiteral("N")}};
    // Cells are fetched by name, so the SELECT order is free, but its names must match this list.
    if (row.rowCount())
        for (const char *c : {"BACODE", "ORDCDE", "MATCDE", "MEMNME", "OWNADD", "IPPDAT", "DEVNME"})
            values.insert(QString::fromLatin1(c), row.text(0, row.columnIndex(QString::fromLatin1(c))));
    AppendToHost(values);
}

// Asks first, then reads the date afresh, because it may have been emptied while the question was
// open. That read is outside the try, so its failure goes to LabelEntered.
void TRegionalScanPopup::Undo(const Line &line)
{
    if (ShowMsgDialog(QStringLiteral(" 이미 등록된 자료 입니다. 삭제하시겠습니까 ..?"), mtConfirmation, mbYes | mbNo, this,
                      QStringLiteral("삭제"))
        != mrYes)
        return;
    Net::TRequest *db = fKDM->db;
    const Net::DataSet state =
        db->Open(QStringLiteral("SELECT %1 FROM L333 WHERE BACODE = ?").arg(DateColumn()), {line.BaCode});
    if (state.rowCount() > 0 && state.text(0, 0).isEmpty()) {
        Say(QStringLiteral(" 이미 삭제된 자료 입니다.  "));
        ClearLabel();
        return;
    }
    History->SetConnection(db);
    try {
        TServerTransaction tx(db);
        if (!tx.Started())
            throw Net::NetError(Net::NetError::Server, "the transaction could not be started");
        // The row stays and only the date is emptied, as L333 also holds the line's other states.
        // ReadLine then sees an empty date, so the label can be registered again.
        db->Exec(QStringLiteral("UPDATE L333 SET %1 = '' WHERE BACODE = ?").arg(DateColumn()), {line.BaCode});
        // The event must be the one Register logged for this kind; it is undone in the same
        // transaction, so date and history change together.
        History->Undo(line.OrdCde, line.MatCde,
                      QString::fromLatin1(m_kind == Kind::Unloading ? StatusHistory::Event::RegionalUnloading
                                                                    : StatusHistory::Event::RegionalLoading));
        if (!tx.Commit())
            throw Net::NetError(Net::NetError::Server, "the transaction could not be committed");
    } catch (const std::exception &) {
        Say(QStringLiteral(" 삭제 도중 에러가 발생하였습니다. 다시 등록해 주세요.  "));
        ClearLabel();
    }
}
