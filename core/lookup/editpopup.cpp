/*
 * Carries a lookup from an edit to the lookup window and back, and installs the functions that
 * edits and grids call through their hooks. EditPopup writes the chosen row into the edit and the
 * name control, and CheckPopEditCode does the same kind of work for a typed code without a window.
 * The installed lambdas put in the main connection when the caller has none.
 */
#include "core/lookup/editpopup.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/dialogs/plainbox.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/gridpopup.h"
#include "core/lookup/lookupstatement.h"
#include "core/lookup/popdefault.h"

#include <QApplication>
#include <memory>

namespace {

// The wait cursor for the life of the object.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { restore(); }
    // Can run early and again from the destructor. Qt stacks override cursors, so m_on makes sure
    // that one set is matched by just one restore.
    void restore()
    {
        if (m_on)
            QApplication::restoreOverrideCursor();
        m_on = false;
    }
    bool m_on = true;
};

// Still null when no connection is given and fKDM is not set.
Net::TRequest *mainConnection(Net::TRequest *given) { return given ? given : (fKDM ? fKDM->db : nullptr); }

} // namespace

void EditPopup(Net::TRequest *connection, const TLookupSql &statement, TqdPopEdit *edit, const QString &tableCode,
               TqdEdit *nameControl)
{
    // When OpenQuery throws, the destructor takes the wait cursor away on the way out.
    WaitCursor wait;
    auto popup = std::make_unique<TfPopDefault>(edit);
    popup->SetTableCode(tableCode);
    const TqdPopEditAttr *attr = edit->GetAttribute();
    // The search starts from the name in the edit's own record; the answer goes to nameControl,
    // which is the same edit when ButtonClick opened the popup.
    popup->SetSearchText(attr && attr->NameEdit ? attr->NameEdit->text() : QString());
    popup->SetConnection(connection);
    popup->OpenQuery(statement);
    // Must come before ShowModal, or the wait cursor would stay for as long as the user is
    // choosing.
    wait.restore();
    if (popup->ShowModal() != mrOk)
        return;
    try {
        if (popup->IsEmpty()) {
            if (nameControl)
                nameControl->setText(QString());
        } else {
            edit->SetTextAsUser(popup->CurrentCode());
            if (nameControl)
                nameControl->setText(popup->CurrentName());
        }
    } catch (const std::exception &) {
        // A row that cannot be read changes nothing.
    }
}

bool CheckPopEditCode(Net::TRequest *connection, const TLookupSql &statement, TqdPopEdit *edit, TqdEdit *nameControl)
{
    QString name;
    // A statement with a single column yields an empty name, so a code that is found can still
    // clear the name control.
    if (Lookup::FindCode(connection, statement, edit->text(), &name)) {
        if (nameControl)
            nameControl->setText(name);
        return true;
    }
    edit->setText(QString());
    if (nameControl)
        nameControl->setText(QString());
    return false;
}

void ShowProgramError(QWidget *owner, const std::exception &e)
{
    MessageBox(owner, QString::fromUtf8(e.what()), QApplication::applicationDisplayName(), MB_OK | MB_ICONERROR);
}

void InstallLookupHooks()
{
    // The hook sets are shared objects, so a second call just assigns the same functions again.
    TqdLookupHooks &hooks = TqdPopEdit::LookupHooks();
    hooks.EditPopup = [](Net::TRequest *connection, const TLookupSql &statement, TqdPopEdit *edit,
                         const QString &tableCode, TqdEdit *nameEdit) {
        // The button and the popup key run in event handlers: a failure ends
        // in the program's error box there.
        try {
            EditPopup(mainConnection(connection), statement, edit, tableCode, nameEdit);
        } catch (const std::exception &e) {
            ShowProgramError(edit->window(), e);
        }
    };
    // Has no catch of its own: focusOutEvent catches the exception, shows the error box and keeps
    // the focus in the edit.
    hooks.CheckPopEditCode = [](Net::TRequest *connection, const TLookupSql &statement, TqdPopEdit *edit,
                                TqdEdit *nameEdit) {
        return CheckPopEditCode(mainConnection(connection), statement, edit, nameEdit);
    };

    TqdGridLookupHooks &grid = TqdGrid::LookupHooks();
    // Needs no catch for a failing statement, as GridPopup reports it and answers false.
    grid.GridPopup = [](Net::TRequest *connection, const TLookupSql &statement, TqdGrid *g, const QString &table,
                        QString &name, QString &code) {
        return GridPopup(mainConnection(connection), statement, g, table, name, code);
    };
    grid.GridCalendarPopup = GridCalendarPopup;
    // An unknown code and a row with an empty name give the same empty answer.
    grid.LookupName = [](Net::TRequest *connection, const TLookupSql &statement, const QString &code) {
        QString name;
        return Lookup::FindCode(mainConnection(connection), statement, code, &name) ? name : QString();
    };
}
