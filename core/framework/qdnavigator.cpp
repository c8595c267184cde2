/*
 * Runs a bar of eleven action buttons in one of three looks, sharing one index across the button
 * table, the m_buttons array and the bits of the visible and enabled sets. SetDisType rebuilds the
 * buttons for a look, arrange places the visible ones, and SetCurStateMode turns a state into an
 * enabled set and announces it. A click or Space ends in BtnClick, which emits two signals and
 * does no work itself. Casts to a concrete button type hold only for the matching m_disType, so
 * each is guarded by a test of it.
 */
#include "core/framework/qdnavigator.h"

#include "core/data/session.h"
#include "core/dialogs/plainbox.h"
#include "core/framework/gradientfill.h"
#include "core/framework/qdnavbuttons.h"
#include "platform/fonts/fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>

#include <bit>

namespace {

// Buttons kept by the state masks: the three Nick buttons, Help and the bits
// above Help; Find, New, Save, Cancel, Delete, Print and Close are set anew.
constexpr TEnableSet kStateKeeps = 0xFDC0;
// With all eleven enabled the set is 0x7FF; the kept bits are 0x5C0, so browse gives 0x7F3 and
// edit 0x5CC.
constexpr TEnableSet kBrowseSet = 0x233;   // Find, New, Delete, Print, Close
constexpr TEnableSet kEditSet = 0x0C;      // Save, Cancel
constexpr TButtonSet kAllButtons = 0x7FF;
constexpr TColor kLook1BarColour = 15112565;

struct ButtonText {
    const char *name;      // object name
    const char *glyph;     // base name of the glyph files
    const char *korean;
    const char *english;
};

// Indexed by TNickName, so the rows must follow the order of that enum.
const ButtonText kButtons[kNickNameCount] = {
    {"FindB", "Find", "조회(F2)", "Find(F2)"},
    {"NewB", "New", "추가(F3)", "New(F3)"},
    {"SaveB", "Save", "저장(F4)", "Save(F4)"},
    {"CancelB", "Cancel", "취소(Esc)", "Cancel(Esc)"},
    {"DeleteB", "Delete", "삭제(F5)", "Delete(F5)"},
    {"PrintB", "Print", "인쇄(&P)", "Print(&P)"},
    {"Nick1B", "Nick1", "Nick1", "Nick1"},
    {"Nick2B", "Nick2", "Nick2", "Nick2"},
    {"Nick3B", "Nick3", "Nick3", "Nick3"},
    {"CloseB", "Close", "닫기(F9)", "Close(F9)"},
    {"HelpB", "Help", "도움말(F10)", "Help(F10)"},
};

int visibleCount(TButtonSet set)
{
    // An empty set counts as one button, which keeps arrange from dividing by zero.
    return std::max(1, std::popcount(unsigned(set & kAllButtons)));
}

// Spreads `surplus` pixels over `count` buttons, left to right, so that the
// wider buttons are evenly placed: returns the extra width of each button.
std::vector<int> spread(int surplus, int count)
{
    std::vector<int> extra(std::size_t(count), 0);
    // Surplus 3 over 5 buttons: the counter starts at 2 and the extras come out 1, 0, 1, 0, 1.
    // They add up to the surplus exactly when it is zero or more; a negative one adds nothing.
    int counter = count / 2;
    for (int &e : extra) {
        counter -= surplus;
        while (counter < 0) {
            ++e;
            counter += count;
        }
    }
    return extra;
}

} // namespace

TqdNavigator::TqdNavigator(QWidget *parent) : QWidget(parent)
{
    setFont(Fonts::font(u"굴림체", 8));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // No button exists yet here. Qt holds back the resize event of a hidden widget, so arrange
    // first runs below, once createButtons has filled the array it reads.
    resize(750, 40);
    createButtons();
    arrange();
}

QString TqdNavigator::GlyphFolder()
{
    const QString home = Session.HomeDir.isEmpty() ? QCoreApplication::applicationDirPath() : Session.HomeDir;
    return home + QStringLiteral("/_Res/");
}

QString TqdNavigator::caption(TNickName button, TCurButtonCaptionMode mode) const
{
    if (mode == bmEnglish)
        return QString::fromUtf8(kButtons[button].english);
    if (button == NewB && m_disType == 1)
        return QStringLiteral("신규(F3)");
    return QString::fromUtf8(kButtons[button].korean);
}

void TqdNavigator::createButtons()
{
    for (int i = 0; i < kNickNameCount; ++i) {
        const auto nick = TNickName(i);
        QAbstractButton *b = nullptr;
        const QString glyphBase = GlyphFolder() + QString::fromLatin1(kButtons[i].glyph);
        if (m_disType == 1) {
            auto *nav = new TNavButton(nick, this);
            nav->setAutoRaise(m_flat);
            if (QFile::exists(glyphBase + "B.bmp"))
                nav->SetGlyph(QPixmap(glyphBase + "B.bmp"));
            b = nav;
        } else {
            const QString file = glyphBase + "B_New.bmp";
            const QPixmap glyph = QFile::exists(file) ? QPixmap(file) : QPixmap();
            if (m_disType == 2) {
                auto *mav = new TMavButton(nick, this);
                mav->SetBitmap(glyph);
                b = mav;
            } else {
                auto *dev = new TDevButton(nick, this);
                if (!glyph.isNull()) {
                    dev->setIcon(QIcon(glyph));
                    dev->setIconSize(glyph.size());
                }
                b = dev;
            }
        }
        b->setObjectName(QString::fromLatin1(kButtons[i].name));
        b->setVisible(m_visible & NickBit(nick));
        b->setEnabled(true);
        b->move(20 * i, 0);
        m_buttons[i] = b;
        SetButtonCaption(nick, caption(nick, bmKorea));
        connect(b, &QAbstractButton::clicked, this, [this, nick] { BtnClick(nick); });
        b->installEventFilter(this);
    }
    SetLayout(m_layout);
}

void TqdNavigator::SetDisType(int type)
{
    if (type < 1 || type > 3) {
        ShowMessage(QStringLiteral("유효한 값이 아닙니다"));
        return;
    }
    for (QAbstractButton *&b : m_buttons) {
        delete b;
        b = nullptr;
    }
    m_disType = type;
    createButtons();
    if (type == 1)
        m_color = kLook1BarColour;
    else if (type == 3)
        m_color = clBtnFace;
    else
        applyButtonColours();
    arrange();
    // New buttons start enabled. Looks 2 and 3 apply m_state again, which also emits OnNavChange;
    // look 1 leaves them all enabled.
    if (type != 1)
        SetCurStateMode(m_state);
    updateFocusMarks();
    update();
}

// Runs from paintEvent as well, so a colour field changed since the last call reaches the buttons
// at the next paint.
void TqdNavigator::applyButtonColours()
{
    if (m_disType != 2)
        return;
    for (QAbstractButton *b : m_buttons) {
        auto *mav = static_cast<TMavButton *>(b);
        mav->SetBeginColor(m_firstBtn);
        mav->SetEndColor(m_endBtn);
        mav->SetMouseInBeginColor(m_hoverBegin);
        mav->SetMouseInEndColor(m_hoverEnd);
    }
}

// Keeps the present bits of the Nick buttons and Help, then adds the set of the state. A mode
// other than browse, edit or insert leaves the buttons alone and still emits the signal, with only
// the kept bits.
void TqdNavigator::SetCurStateMode(TStateMode mode)
{
    m_state = mode;
    TEnableSet set = GetEnableSet() & kStateKeeps;
    if (mode == smBrowse) {
        set |= kBrowseSet;
        SetEnableSet(set);
    } else if (mode == smEdit || mode == smInsert) {
        set |= kEditSet;
        SetEnableSet(set);
    }
    emit OnNavChange(this, set);
}

TEnableSet TqdNavigator::GetEnableSet() const
{
    TEnableSet set = 0;
    // isEnabledTo(this) ignores whether the bar itself is disabled, so disabling the bar does not
    // empty the set. Hidden buttons are counted too.
    for (int i = 0; i < kNickNameCount; ++i)
        if (m_buttons[i]->isEnabledTo(this))
            set |= NickBit(TNickName(i));
    return set;
}

void TqdNavigator::SetEnableSet(TEnableSet set)
{
    for (int i = 0; i < kNickNameCount; ++i) {
        const TButtonSet bit = NickBit(TNickName(i));
        // Hidden buttons are skipped and keep their earlier enabled flag.
        if (m_visible & bit)
            m_buttons[i]->setEnabled(set & bit);
    }
}

void TqdNavigator::SetButtonCaption(TNickName button, const QString &text)
{
    m_buttons[button]->setText(text);
    m_buttons[button]->setAccessibleName(text);
}

QString TqdNavigator::ButtonCaption(TNickName button) const
{
    return m_buttons[button]->text();
}

void TqdNavigator::SetCurButtonCaptionMode(TCurButtonCaptionMode mode)
{
    m_captionMode = mode;
    for (int i = 0; i < kNickNameCount; ++i)
        SetButtonCaption(TNickName(i), caption(TNickName(i), mode));
}

// Both signals go out on each click, in this order; with direct connections, BeforeAction slots
// finish before OnClick starts and cannot stop it.
void TqdNavigator::BtnClick(TNickName button)
{
    emit BeforeAction(this, button);
    emit OnClick(this, button);
}

void TqdNavigator::SetVisibleButtons(TButtonSet set)
{
    m_visible = set;
    for (int i = 0; i < kNickNameCount; ++i)
        m_buttons[i]->setVisible(set & NickBit(TNickName(i)));
    if (m_disType == 2) {
        const int n = visibleCount(set);
        // Look 2 fits the bar to its buttons: 11 visible at 60 pixels give 11 * 60 + 10 * 2 = 680.
        resize(n * m_btnWidth + (n - 1) * 2, height());
    }
    // Called directly because resize sends no event at once for a hidden bar or an unchanged size.
    arrange();
    update();
}

void TqdNavigator::SetNBtnWidth(int width)
{
    m_btnWidth = width;
    arrange();
}

void TqdNavigator::arrange()
{
    // setMinimumSize and resize below can send a resize event, whose handler calls arrange again;
    // the flag stops that recursion.
    if (m_arranging)
        return;
    m_arranging = true;
    const int count = visibleCount(m_visible);
    setMinimumSize(count * 20, 18);
    int barWidth = std::max(width(), count * 20);
    const int barHeight = std::max(height(), 18);
    const bool aligned = parentWidget() && parentWidget()->layout()
                         && parentWidget()->layout()->indexOf(this) >= 0;

    int buttonWidth = 0;
    int gap = 0;
    int top = 0;
    int buttonHeight = barHeight;
    std::vector<int> extra;
    if (m_disType == 1) {
        // Look 1 divides the bar: 750 pixels over 11 buttons gives 68 each and 2 left over. A free
        // bar shrinks to 748; one held by a layout keeps 750, and the third and ninth buttons
        // become 69 wide.
        buttonWidth = barWidth / count;
        if (!aligned)
            barWidth = count * buttonWidth;
        extra = spread(barWidth - count * buttonWidth, count);
    } else {
        buttonWidth = m_btnWidth;
        gap = 2;
        if (m_disType == 3) {
            top = 2;
            buttonHeight = barHeight - 2;
        }
        // Looks 2 and 3 treat m_btnWidth as a minimum: a wider bar shares out its surplus, a
        // narrower one leaves the buttons full size, running past its right edge.
        const int span = count * buttonWidth + gap * (count - 1);
        extra = spread(barWidth > span ? barWidth - span : 0, count);
    }

    int x = 0;
    int n = 0;
    for (int i = 0; i < kNickNameCount; ++i) {
        QAbstractButton *b = m_buttons[i];
        if (!(m_visible & NickBit(TNickName(i)))) {
            b->move(barWidth, 0);   // just past the right edge
            continue;
        }
        const int w = buttonWidth + (n < int(extra.size()) ? extra[std::size_t(n)] : 0);
        b->setGeometry(x, top, w, buttonHeight);
        x += w + gap;
        ++n;
    }
    if (barWidth != width() || barHeight != height())
        resize(barWidth, barHeight);
    m_arranging = false;
}

void TqdNavigator::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    arrange();
}

void TqdNavigator::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The bar may have entered a layout since the last call, which changes the aligned test.
    arrange();
}

void TqdNavigator::SetFlat(bool flat)
{
    m_flat = flat;
    if (m_disType == 1)
        for (QAbstractButton *b : m_buttons)
            static_cast<TNavButton *>(b)->setAutoRaise(flat);
}

void TqdNavigator::SetLayout(TButtonLayout layout)
{
    m_layout = layout;
    if (m_disType != 1)
        return;
    // Top and bottom share one style, text under the icon; the right-hand glyph comes from
    // mirroring the button's direction.
    const bool vertical = layout == blGlyphTop || layout == blGlyphBottom;
    for (QAbstractButton *b : m_buttons) {
        auto *nav = static_cast<TNavButton *>(b);
        nav->setToolButtonStyle(vertical ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
        nav->setLayoutDirection(layout == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

void TqdNavigator::paintGradient(QPainter &p, const QRect &r) const
{
    FillGradient(p, r, BgrToColor(m_color), BgrToColor(m_gradientMic), m_gradientStyle);
}

void TqdNavigator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), BgrToColor(m_color));
    if (m_disType == 3)
        return;
    applyButtonColours();
    // The buttons are child widgets and paint after this, over the gradient.
    if (m_fill == gfNavigator) {
        paintGradient(p, rect().adjusted(2, 0, -2, 0));
    } else if (m_fill == gfNavButton) {
        for (int i = 0; i < kNickNameCount; ++i)
            if (m_visible & NickBit(TNickName(i)))
                paintGradient(p, m_buttons[i]->geometry().adjusted(2, 0, -2, 0));
    }
}

void TqdNavigator::setFocusedButton(int index)
{
    if (index == m_focused)
        return;
    m_focused = index;
    updateFocusMarks();
}

// Only TNavButton can draw the mark, and at most one shows it: the m_focused one, while the bar
// has the focus.
void TqdNavigator::updateFocusMarks()
{
    if (m_disType != 1)
        return;
    for (int i = 0; i < kNickNameCount; ++i)
        static_cast<TNavButton *>(m_buttons[i])->SetShowFocus(hasFocus() && i == m_focused);
}

void TqdNavigator::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    updateFocusMarks();
}

void TqdNavigator::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    updateFocusMarks();
}

// Arrows go to the nearest visible button, enabled or not, and stop at the ends without wrapping.
// Space and arrows are consumed even when nothing happens, since a key event arrives accepted.
void TqdNavigator::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Space:
        if (m_buttons[m_focused]->isEnabled())
            m_buttons[m_focused]->click();
        return;
    case Qt::Key_Left:
        for (int i = m_focused - 1; i >= 0; --i)
            if (m_visible & NickBit(TNickName(i))) {
                setFocusedButton(i);
                break;
            }
        return;
    case Qt::Key_Right:
        for (int i = m_focused + 1; i <= HelpB; ++i)
            if (m_visible & NickBit(TNickName(i))) {
                setFocusedButton(i);
                break;
            }
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

// Returns the base result, so the press still reaches the button. The bar takes the focus only if
// its policy admits Tab, yet the pressed button becomes m_focused either way.
bool TqdNavigator::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < kNickNameCount; ++i)
            if (m_buttons[i] == watched) {
                if ((focusPolicy() & Qt::TabFocus) && !hasFocus())
                    setFocus(Qt::MouseFocusReason);
                setFocusedButton(i);
                break;
            }
    }
    return QWidget::eventFilter(watched, e);
}
