/*
 * Sets up buttons that refuse the keyboard focus, so a click leaves it where it was; a TNavButton
 * draws a focus mark only when told to through SetShowFocus.
 */
#include "core/framework/qdnavbuttons.h"

#include <QIcon>
#include <QPainter>
#include <QStyleOptionFocusRect>

TNavButton::TNavButton(TNickName index, QWidget *parent) : QToolButton(parent), m_index(index)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void TNavButton::SetGlyph(const QPixmap &twoGlyphs)
{
    if (twoGlyphs.isNull()) {
        setIcon({});
        return;
    }
    // A 32x16 pixmap gives two 16x16 icons; with an odd width such as 33 the last column is
    // dropped.
    const int half = twoGlyphs.width() / 2;
    QIcon icon;
    icon.addPixmap(twoGlyphs.copy(0, 0, half, twoGlyphs.height()), QIcon::Normal);
    icon.addPixmap(twoGlyphs.copy(half, 0, half, twoGlyphs.height()), QIcon::Disabled);
    setIcon(icon);
    setIconSize(QSize(half, twoGlyphs.height()));
}

void TNavButton::SetShowFocus(bool show)
{
    if (m_showFocus == show)
        return;
    m_showFocus = show;
    update();
}

void TNavButton::paintEvent(QPaintEvent *e)
{
    // The base class paints first and ends its own painter, so the focus rectangle lies on top of
    // the finished button.
    QToolButton::paintEvent(e);
    if (!m_showFocus)
        return;
    QPainter p(this);
    QStyleOptionFocusRect opt;
    opt.initFrom(this);
    opt.rect = rect().adjusted(3, 3, -3, -3);
    if (isDown())
        opt.rect.translate(1, 1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
}

TMavButton::TMavButton(TNickName index, QWidget *parent) : TGradRoundBtn(parent), m_index(index)
{
    setFocusPolicy(Qt::NoFocus);
}

TDevButton::TDevButton(TNickName index, QWidget *parent) : QPushButton(parent), m_index(index)
{
    setFocusPolicy(Qt::NoFocus);
}
