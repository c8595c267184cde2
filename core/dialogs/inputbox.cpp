/*
 * Asks for one line of text, from the answers script when there is one and otherwise from a modal
 * dialog. The work is done on a copy of the caller's text, which is written back only after a
 * confirmation, and each call that returns is journalled.
 */
#include "core/dialogs/inputbox.h"

#include "core/dialogs/automation.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows the box and overwrites `text` only when it is accepted. The controls are created without a
// parent; the layout hands them to the dialog on the stack, which frees them on return.
bool askPerson(QWidget *owner, const QString &caption, const QString &prompt, QString *text,
               int maxLength, bool masked)
{
    QDialog dlg(owner);
    dlg.setObjectName(QStringLiteral("InputBox"));
    dlg.setWindowTitle(caption);
    dlg.setAccessibleName(caption);
    auto *label = new QLabel(prompt);
    label->setObjectName(QStringLiteral("Prompt"));
    label->setAccessibleName(prompt);
    auto *edit = new QLineEdit(*text);
    edit->setObjectName(QStringLiteral("Edit"));
    edit->setAccessibleName(prompt);
    // QLineEdit also cuts a starting text that is longer than this limit.
    edit->setMaxLength(maxLength);
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    for (QAbstractButton *b : buttons->buttons()) {
        // Named by role, so the object names stay OK and Cancel whatever language the captions are
        // in.
        b->setObjectName(buttons->buttonRole(b) == QDialogButtonBox::AcceptRole ? QStringLiteral("OK")
                                                                                : QStringLiteral("Cancel"));
        b->setAccessibleName(b->text());
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dlg);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    *text = edit->text();
    return true;
}

} // namespace

bool InputQuery(QWidget *owner, const QString &caption, const QString &prompt, QString *value,
                int maxLength, bool masked)
{
    QString text = *value;
    bool confirmed = true;
    // A script can only confirm, never cancel. Its answer is cut to maxLength because no edit
    // control enforces the limit here.
    if (const std::optional<QString> scripted = DialogAutomation::nextAnswer()) {
        if (!scripted->isEmpty())
            text = scripted->left(maxLength);
    } else {
        confirmed = askPerson(owner, caption, prompt, &text, maxLength, masked);
    }
    QJsonObject entry{{"dialog", "input"}, {"title", caption}, {"text", prompt},
                      {"answer", confirmed ? "OK" : "Cancel"}};
    // For a masked box the entry tells only whether it was confirmed. After a cancel, an unmasked
    // box journals the starting text.
    if (!masked)
        entry.insert(QStringLiteral("value"), text);
    DialogAutomation::journal(entry);
    if (confirmed)
        *value = text;
    return confirmed;
}
