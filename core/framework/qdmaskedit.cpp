/*
 * Runs an edit whose embedded button and popup key lead to the same virtual ButtonClick, so a
 * derived edit overrides one method for both. m_buttonWidth sizes the button, sets the text margin
 * that keeps typing clear of it, and at 0 or below turns the popup key off. PlaceButton must run
 * after a change of that width or of the edit's size.
 */
#include "core/framework/qdmaskedit.h"

#include "core/dialogs/plainbox.h"

#include <QApplication>
#include <QKeyEvent>

TqdPopButton::TqdPopButton(QWidget *parent) : QPushButton(QStringLiteral("☞"), parent)
{
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("PopButton"));
    setAccessibleName(QStringLiteral("☞"));
}

// m_holder must stay declared before m_button, as it is built first and handed over as the
// button's parent.
TqdCustomMaskEdit::TqdCustomMaskEdit(QWidget *parent)
    : TqdEditBase(parent), m_holder(new QWidget(this)), m_button(new TqdPopButton(m_holder))
{
    m_holder->resize(20, 17);
    m_button->setGeometry(0, 0, 20, 17);
    connect(m_button, &QPushButton::clicked, this, [this] { ButtonClick(); });
    PlaceButton();
}

void TqdCustomMaskEdit::SetButtonWidth(int width)
{
    if (width == m_buttonWidth)
        return;
    m_buttonWidth = width;
    m_holder->setVisible(width > 1);
    PlaceButton();
}

// For an edit 120 wide and 21 high with a 20 pixel button, the holder lands at x 96, 17 high, and
// the text keeps 22 pixels free on the right; a hidden button leaves 2.
void TqdCustomMaskEdit::PlaceButton()
{
    const int w = std::max(0, m_buttonWidth);
    // The look of a single 3-D border: the button sits inside the frame.
    m_holder->setGeometry(width() - w - 4, 0, w, std::max(0, height() - 4));
    m_button->setGeometry(0, 0, w, m_holder->height());
    setTextMargins(0, 0, (m_buttonWidth > 1 ? w : 0) + 2, 0);
}

void TqdCustomMaskEdit::resizeEvent(QResizeEvent *event)
{
    TqdEditBase::resizeEvent(event);
    PlaceButton();
}

void TqdCustomMaskEdit::keyPressEvent(QKeyEvent *event)
{
    const TShortCut popupKey = AppEnv ? AppEnv->EditEnv.PopupShortCut : m_buttonKey;
    if (m_buttonWidth > 0 && ShortCutOf(event) == popupKey) {
        event->accept();
        ButtonClick();
        return;
    }
    // Text and cursor are noted before the base class handles the key, because a refusal is found
    // by comparing them afterwards. Retyping the character already there moves the cursor and
    // raises no message.
    const QString before = text();
    const int at = cursorPosition();
    const bool typed = !event->text().isEmpty() && event->text().front().isPrint()
                       && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    TqdEditBase::keyPressEvent(event);
    // A character the mask refuses changes neither text nor position.
    if (typed && !inputMask().isEmpty() && !isReadOnly() && text() == before && cursorPosition() == at)
        MessageBox(window(), QStringLiteral("적합한 값이 아닙니다."), QApplication::applicationDisplayName());
}

void TqdCustomMaskEdit::focusOutEvent(QFocusEvent *event)
{
    // An incomplete masked text stays as typed, with a beep.
    if (!inputMask().isEmpty() && !hasAcceptableInput() && !text().isEmpty())
        QApplication::beep();
    TqdEditBase::focusOutEvent(event);
}

// Focus moves before the signal, so a slot finds the edit focused. A disabled edit skips that step
// but still emits.
void TqdCustomMaskEdit::ButtonClick()
{
    if (isEnabled() && !hasFocus())
        setFocus();
    emit PopBtnclick();
}
