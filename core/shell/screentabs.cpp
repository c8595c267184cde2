/*
 * Looks for an open form by name, creates one through the screen registry if there is none, and
 * then treats both alike. When Session.MainWindow is a TfLM0002 the form lives in one of its tabs,
 * otherwise it is a top-level window. Filling comes before the search slot, because the slot runs
 * at once, before OpenScreenTab returns.
 */
#include "core/shell/screentabs.h"

#include "core/data/session.h"
#include "core/shell/lm0002.h"
#include "core/shell/screenregistry.h"

#include <QApplication>
#include <QMetaObject>
#include <QTabWidget>
#include <QWidget>

namespace Shell {

namespace {

// An open window of the form among the windows of their own, the last one first.
QWidget *OpenTopLevel(const QString &formName)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if ((*it)->objectName().startsWith(formName) && (*it)->isVisible())
            return *it;
    return nullptr;
}

} // namespace

QWidget *OpenScreenTab(const ScreenTab &tab, QWidget *creator, const std::function<void(QWidget *)> &fill,
                       const char *search)
{
    // "TfLI5126" gives "fLI5126"; OpenTopLevel compares it with the start of the object name.
    const QString formName = tab.className.mid(1);
    auto *main = qobject_cast<TfLM0002 *>(Session.MainWindow.data());
    QWidget *form = main ? main->FindChildWindow(formName) : OpenTopLevel(formName);
    if (form) {
        if (main) {
            if (const int index = main->FindTabByHint(tab.hint); index >= 0)
                main->pc1()->setCurrentIndex(index);
        } else {
            form->raise();
        }
    } else {
        form = createScreen(tab.className, creator);
        if (!form)
            return nullptr;
        if (main) {
            main->AddScreenTab(form, tab.caption, tab.hint);
        } else {
            // Changing the parent detaches the form from its creator and hides it, so it needs its
            // own show() and WA_DeleteOnClose to be freed.
            form->setParent(nullptr, Qt::Window);
            form->setAttribute(Qt::WA_DeleteOnClose);
            form->show();
        }
    }
    if (fill)
        fill(form);
    if (search)
        QMetaObject::invokeMethod(form, search, Qt::DirectConnection);
    return form;
}

} // namespace Shell
