/*
 * Turns a flag word into buttons, an icon and a default button, and gets the ID of the chosen
 * button either from a scripted answer or from a modal QMessageBox. MessageBox takes the next
 * answer from DialogAutomation, lets boxResult settle the result and then journals it, whichever
 * way it came. ShowMessage is the one-button form and drops the result.
 */
#include "core/dialogs/plainbox.h"

#include "core/dialogs/automation.h"

#include <QApplication>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace {

struct BoxButton {
    const char *name;
    QMessageBox::StandardButton standard;
    int id;
};

// The low four bits select the set. Unknown values fall back to OK alone, so the list is never
// empty; the callers rely on that when they compute size() - 1.
std::vector<BoxButton> buttonsOf(unsigned flags)
{
    const BoxButton ok{"OK", QMessageBox::Ok, IDOK}, cancel{"Cancel", QMessageBox::Cancel, IDCANCEL},
        abort{"Abort", QMessageBox::Abort, IDABORT}, retry{"Retry", QMessageBox::Retry, IDRETRY},
        ignore{"Ignore", QMessageBox::Ignore, IDIGNORE}, yes{"Yes", QMessageBox::Yes, IDYES},
        no{"No", QMessageBox::No, IDNO};
    switch (flags & 0xF) {
    case MB_OKCANCEL: return {ok, cancel};
    case MB_ABORTRETRYIGNORE: return {abort, retry, ignore};
    case MB_YESNOCANCEL: return {yes, no, cancel};
    case MB_YESNO: return {yes, no};
    case MB_RETRYCANCEL: return {retry, cancel};
    default: return {ok};
    }
}

QMessageBox::Icon iconOf(unsigned flags)
{
    switch (flags & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int boxResult(const std::vector<BoxButton> &buttons, unsigned flags, const std::optional<QString> &scripted,
              QWidget *owner, const QString &text, const QString &caption)
{
    // The default button's index sits in bits 8 to 11 and is clamped to the last button: MB_YESNO
    // | MB_DEFBUTTON3 gives 2, cut to 1, which is No.
    const std::size_t defIndex = std::min<std::size_t>((flags >> 8) & 0xF, buttons.size() - 1);
    if (scripted) {
        bool isNumber = false;
        const int n = scripted->toInt(&isNumber);
        // A numeric answer is the result itself and is not matched against the buttons shown.
        if (isNumber)
            return n;
        for (const BoxButton &b : buttons)
            if (scripted->compare(QLatin1String(b.name), Qt::CaseInsensitive) == 0)
                return b.id;
        // An answer that names none of the buttons counts as the default button.
        return buttons[defIndex].id;
    }
    QMessageBox box(iconOf(flags), caption, text, QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setAccessibleName(caption);
    QPushButton *cancelLike = nullptr;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QPushButton *b = box.addButton(buttons[i].standard);
        b->setObjectName(QLatin1String(buttons[i].name));
        b->setAccessibleName(b->text());
        if (i == defIndex)
            box.setDefaultButton(b);
        // Cancel takes precedence over No as the escape button, whichever of them is added first.
        if (buttons[i].id == IDCANCEL || (buttons[i].id == IDNO && !cancelLike))
            cancelLike = b;
    }
    box.setEscapeButton(cancelLike ? cancelLike : (buttons.size() == 1 ? box.buttons().first() : nullptr));
    box.exec();
    for (const BoxButton &b : buttons)
        if (box.clickedButton() == box.button(b.standard))
            return b.id;
    return cancelLike ? IDCANCEL : IDOK;
}

} // namespace

int MessageBox(QWidget *owner, const QString &text, const QString &caption, unsigned flags)
{
    const QString shown = DialogAutomation::normalizeLineBreaks(text);
    const std::vector<BoxButton> buttons = buttonsOf(flags);
    std::optional<QString> scripted = DialogAutomation::nextAnswer();
    // An empty answer means the default button. Its name is put in here, so boxResult finds it by
    // the same name match as a written answer.
    if (scripted && scripted->isEmpty())
        scripted = QString::fromLatin1(buttons[std::min<std::size_t>((flags >> 8) & 0xF, buttons.size() - 1)].name);
    const int result = boxResult(buttons, flags, scripted, owner, shown, caption);
    DialogAutomation::journal(QJsonObject{{"dialog", "box"}, {"kind", int(flags)}, {"title", caption},
                                          {"text", shown}, {"answer", result}});
    return result;
}

void ShowMessage(const QString &text)
{
    const QString title = qApp ? QApplication::applicationDisplayName() : QString();
    QWidget *owner = qApp ? QApplication::activeWindow() : nullptr;
    MessageBox(owner, text, title, MB_OK);
}
