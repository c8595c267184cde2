/*
 * Puts one factory-release date on the board records selected in the grid. The dialog holds a
 * single date edit, emptied at each show, and Save takes its text to the L222 line of each
 * selected record, then into the grid cell. A non-empty date can also add a status-history event
 * and a change note. Save closes the dialog itself on success and leaves it open when it returns
 * false.
 */
#include "screens/status/JW7227.h"

#include "core/data/changenote.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/data/statushistory.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/searchcontrols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfJW7227::TfJW7227(QWidget *owner, Grid::View *board) : QDialog(owner), m_board(board)
{
    setObjectName(QStringLiteral("fJW7227"));
    setWindowTitle(QStringLiteral("공장출고예정일-[JW7227]"));
    auto *page = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->addWidget(NamedLabel(this, "YEADAT_LB", QStringLiteral("공장출고예정")));
    YEADAT_MR = StatusBoard::SearchDateEdit(this, "YEADAT_MR", "MAKDAT", QStringLiteral("공장출고예정"));
    row->addWidget(YEADAT_MR);
    page->addLayout(row);
    auto *buttons = new QHBoxLayout;
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("등록"));
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("닫 기"));
    buttons->addStretch();
    buttons->addWidget(cxButton2);
    buttons->addWidget(cxButton1);
    page->addLayout(buttons);
    resize(304, 165);
    // The click drops Save's bool result, so Save has to call accept itself.
    connect(cxButton2, &QPushButton::clicked, this, &TfJW7227::Save);
    connect(cxButton1, &QPushButton::clicked, this, &QDialog::reject);
}

void TfJW7227::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    YEADAT_MR->SetText({});
}

bool TfJW7227::Save()
{
    // With nothing selected the dialog closes as accepted and no statement runs.
    const QList<int> rows = m_board->selectedRecords();
    if (rows.isEmpty()) {
        accept();
        return true;
    }
    const QString date = YEADAT_MR->Text().trimmed();
    Grid::Model *m = m_board->model();
    const int makdat = m->ColIndexByName(u"MAKDAT");
    try {
        const QString today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
        // The history takes the time without its colon, so "09:05" becomes "0905".
        QString hc = fKDM->GetServerTime(QStringLiteral("HH:MM"));
        hc.remove(QLatin1Char(':'));
        StatusHistory::Writer history(fKDM->db);
        for (int record : rows) {
            // This compares strings, so it relies on the edit giving year-first digits like the
            // server's YYYYMMDD. The outcome is the same for each record, so a past date is
            // refused on the first pass, before any write. Today and an empty date pass.
            if (!date.isEmpty() && date < today) {
                ShowMsgDialog(QStringLiteral("현재 일자보다 과거일자로 변경 등록할 수  없습니다. "), mtInformation, mbOK, this,
                              windowTitle());
                return false;
            }
            const QString label = CellText(m_board, record, QStringLiteral("BACODE")),
                          order = CellText(m_board, record, QStringLiteral("ORDCDE")),
                          match = CellText(m_board, record, QStringLiteral("MATCDE"));
            // Must be read before the setText below, which overwrites the old value in the grid.
            const bool changed = date != m->text(record, makdat);
            fKDM->db->Exec(QStringLiteral("UPDATE L222 SET MAKDAT = ? WHERE BACODE = ?"), {date, label});
            // An empty date still clears MAKDAT in L222 and in the grid, but leaves no event or
            // note.
            if (!date.isEmpty()) {
                // An order and match pair that already has a '33' event gets no second one, so a
                // later date change shows up only in the change note.
                const bool hasEvent =
                    fKDM->db
                        ->Open(QStringLiteral("SELECT 1 FROM L117 WHERE ORDCDE = ? AND MATCDE = ? AND JNGNUM = '33' LIMIT 1"),
                               {order, match})
                        .rowCount() > 0;
                if (!hasEvent) {
                    StatusHistory::Row row;
                    row.OrdCde = order;
                    row.MatCde = match;
                    row.BaCode = label;
                    row.JngCde = QStringLiteral("공장출고예정");
                    row.JngNum = QStringLiteral("33");
                    row.JngDat = date;
                    row.JngTim = hc;
                    row.SabUnn = Session.CompanyCode;
                    history.Append(row);
                }
                if (changed)
                    ConsultLine::WriteChangeNote(fKDM->db, {label, order, QStringLiteral("공장출고예정 수정"),
                                                            today + QLatin1Char(' ') + hc, {}, {}});
            }
            // Runs after the record's statements, so a throw leaves its cell at the old value.
            m->setText(record, makdat, date);
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    accept();
    return true;
}
