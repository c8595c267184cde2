/*
 * Brings an open layout screen forward or makes a new one. The passed company fills only a newly
 * made form; one that is already open keeps the company it shows. Without a main window the form
 * becomes a window of its own that deletes itself on closing.
 */
#include "screens/intake/layoutopening.h"

#include "core/data/session.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "core/shell/lm0002.h"
#include "screens/intake/BE1118.h"

#include <QTabWidget>

namespace Intake {

namespace {

void BringToFront(QWidget *form)
{
    // QTabWidget keeps its pages in an inner stack, so the tabs are the page's grandparent.
    for (QWidget *w = form; w; w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
            tabs->setCurrentWidget(w);
            break;
        }
    form->raise();
}

} // namespace

QWidget *OpenUploadLayouts(const QString &companyCode, const QString &companyName)
{
    auto *main = qobject_cast<TfLM0002 *>(Session.MainWindow.data());
    if (main)
        if (auto *open = qobject_cast<TfBE1118 *>(main->FindChildWindow(QStringLiteral("fBE1118")))) {
            BringToFront(open);
            return open;
        }
    auto *form = new TfBE1118(nullptr);
    form->DEVCDE_SA->setText(companyCode);
    form->DEVNME_SA->setText(companyName);
    if (main) {
        main->AddScreenTab(form, QStringLiteral("엑셀레이아웃설정"), QStringLiteral("TfBE1118"));
    } else {
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
    }
    return form;
}

} // namespace Intake
