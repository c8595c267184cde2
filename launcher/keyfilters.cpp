/*
 * Keeps unwanted characters out of an edit as they are typed. InstallKeyFilter hangs a KeyFilter
 * on the edit, which sees each key press first and asks the predicate chosen by its Filter value.
 */
#include "launcher/keyfilters.h"

#include <QKeyEvent>
#include <QWidget>

namespace Launcher {

bool IsUserIdChar(QChar c)
{
    static const QString specials = QStringLiteral("@~%^*$()-_\\|[];:?.<>`,!");
    const ushort u = c.unicode();
    // The range 65 to 122 runs from "A" to "z" and so also covers the brackets, backslash, caret
    // and underscore between the two cases.
    return (u >= 65 && u <= 122 && u != '`') || (u >= '0' && u <= '9') || specials.contains(c);
}

bool IsTextChar(QChar c)
{
    static const QString dropped = QStringLiteral(",\"\\'`");
    return !c.isNull() && !dropped.contains(c);
}

bool IsPhoneChar(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-'); }

namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QObject *owner, Filter filter) : QObject(owner), m_filter(filter) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // Arrow keys carry no text, and Backspace and Enter carry control codes, so they go on to
        // the edit.
        if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7f)
            return false; // editing and control keys
        // One key event can carry several characters; a single refused one drops them all, because
        // true ends the event here.
        for (QChar c : text)
            if (!allowed(c))
                return true;
        return false;
    }

private:
    bool allowed(QChar c) const
    {
        switch (m_filter) {
        case Filter::UserId: return IsUserIdChar(c);
        case Filter::Text: return IsTextChar(c);
        case Filter::Phone: return IsPhoneChar(c);
        }
        return false;
    }
    Filter m_filter;
};

} // namespace

void InstallKeyFilter(QWidget *edit, Filter filter) { edit->installEventFilter(new KeyFilter(edit, filter)); }

} // namespace Launcher
