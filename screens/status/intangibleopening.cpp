/*
 * Opens the intangible-goods board in a tab, fills its search fields from the given values and
 * runs the search.
 */
#include "screens/status/intangibleopening.h"

#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "core/shell/screentabs.h"
#include "screens/status/LI5235.h"

#include <QComboBox>

namespace IntangibleBoard {

QWidget *OpenBoard(const Opening &o)
{
    // The callback holds `o` by reference, so it must run before OpenBoard returns.
    return Shell::OpenScreenTab(
        {QStringLiteral("TfLI5235"), QStringLiteral("전체배송 상황조회(무형상품)"), QStringLiteral("TfLI5235")}, nullptr,
        [&o](QWidget *form) {
            auto *board = qobject_cast<TfLI5235 *>(form);
            if (!board)
                return;
            // All fields are set before DoFind, which would otherwise search with what the board
            // held before. A form of another class is left alone.
            board->FRMDAT_SA->SetText(o.fromDate);
            board->TOODAT_SA->SetText(o.toDate);
            board->PANCDE_SA->setText(o.consignorCode);
            board->PANNME_SA->setText(o.consignorName);
            board->ADMCHH_SA->setCurrentText(o.batch);
            board->DoFind();
        },
        nullptr);
}

} // namespace IntangibleBoard
