#pragma once
// The base of the lookup and date edits: an edit with an input mask and a
// small button embedded in its right edge. The button and the popup key
// (the edit environment's, F1 by default) run ButtonClick.
#include "core/framework/editenv.h"
#include "core/framework/qdeditbase.h"

#include <QIcon>
#include <QPushButton>

class TqdPopButton : public QPushButton {
    Q_OBJECT
public:
    explicit TqdPopButton(QWidget *parent = nullptr);
};

class TqdCustomMaskEdit : public TqdEditBase {
    Q_OBJECT
public:
    explicit TqdCustomMaskEdit(QWidget *parent = nullptr);

    int ButtonWidth() const { return m_buttonWidth; }
    // 1 or less hides the button; the popup key works while it is above 0.
    void SetButtonWidth(int width);
    // The popup key when no application environment exists.
    TShortCut ButtonKey() const { return m_buttonKey; }
    void SetButtonKey(TShortCut key) { m_buttonKey = key; }
    QIcon Glyph() const { return m_button->icon(); }
    void SetGlyph(const QIcon &glyph) { m_button->setIcon(glyph); }
    TqdPopButton *Button() const { return m_button; }

    // The button's and the popup key's action. The base takes the focus (when
    // enabled) and fires PopBtnclick.
    virtual void ButtonClick();

signals:
    void PopBtnclick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void PlaceButton();

private:
    QWidget *m_holder;
    TqdPopButton *m_button;
    int m_buttonWidth = 20;
    TShortCut m_buttonKey = 112;
};
