/*
 * Ticks rows of the receiving list by scanned label. LabelEntered first tries the label itself
 * among the listed rows; failing that, it reads the line from L222, checks that it was handed to
 * the listed company and tries the label of the chained line. TickListed does the ticking for both
 * attempts through the host screen, whose grid model is the only list searched.
 */
#include "screens/scans/LE5223W.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/scans/LB5141.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

namespace {

TScanEntryPopup::Options PopupOptions()
{
    TScanEntryPopup::Options o;
    o.FormName = QStringLiteral("fLE5223W");
    o.Caption = QStringLiteral("스캔지정선택");
    o.FrameCaption = QStringLiteral("스캔지정선택");
    o.FieldCaption = QStringLiteral("입고라벨번호");
    return o;
}

const QString kNoLabel = QStringLiteral("입고라벨번호가 존재하지 않습니다...");

} // namespace

// The base gets no host grid, because this popup adds no rows; it works on the list through
// m_list, which it does not own.
TfLE5223W::TfLE5223W(TfLB5141 *host) : TScanEntryPopup(host, nullptr, PopupOptions()), m_list(host)
{
    CHNCDE_SA = Named(new QLineEdit(this), "CHNCDE_SA", QStringLiteral("연결송장"));
    CHNCDE_SA->setReadOnly(true);
    CHNCDE_SA->setFocusPolicy(Qt::NoFocus);
    if (cxGroupBox1 && cxGroupBox1->layout())
        cxGroupBox1->layout()->addWidget(CHNCDE_SA);
    else if (layout())
        layout()->addWidget(CHNCDE_SA);
}

bool TfLE5223W::TickListed(const QString &label)
{
    const Grid::Model *m = m_list->cxGrid2->model();
    const int labelColumn = m->ColIndexByName(u"BACODE");
    for (int r = 0; r < m->recordCount(); ++r) {
        // The match is exact, including case, and the first matching row ends the search.
        if (m->text(r, labelColumn) != label)
            continue;
        m_list->SetTicked(r, true);
        CHNCDE_SA->setText(label);
        ShowLine(m->text(r, m->ColIndexByName(u"MEMNME")), m->text(r, m->ColIndexByName(u"ORDCDE")));
        ClearLabel();
        return true;
    }
    return false;
}

void TfLE5223W::LabelEntered(const QString &label)
{
    // Emptied before the lookup, so that a scan that fails does not leave the previous row's
    // details on display.
    CHNCDE_SA->clear();
    MEMNME_SA->clear();
    ORDCDE_SA->clear();
    if (TickListed(label))
        return;
    Net::DataSet line;
    try {
        line = fKDM->db->Open(QStringLiteral("SELECT ORDCDE, CHNCDE, CHNSAB FROM L222 WHERE BACODE = ? LIMIT 1"), {label});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    if (line.rowCount() == 0) {
        Beep();
        Say(kNoLabel);
        return;
    }
    if (line.text(0, 2) != m_list->DEVCDE_SA->text().trimmed()) {
        Beep();
        Say(QStringLiteral("해당 입고라벨번호가 존재하지 않습니다..."));
        ClearLabel();
        return;
    }
    // Example: label A is not listed and has order 10 and CHNCDE 7. The line with order 10 and
    // MATCDE 7 carries label B, and it is B's row that gets ticked.
    Net::DataSet chained;
    try {
        chained = fKDM->db->Open(QStringLiteral("SELECT BACODE FROM L222 WHERE ORDCDE = ? AND MATCDE = ? LIMIT 1"),
                                 {line.text(0, 0), line.text(0, 1)});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // A missing chained line and one that is not in the list end in the same message.
    if (chained.rowCount() == 0 || !TickListed(chained.text(0, 0))) {
        Beep();
        Say(kNoLabel);
    }
}
