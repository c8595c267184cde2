#pragma once
// The action-button bar at the top of a screen (usually named CA): eleven
// buttons in TNickName order, enabled by the screen's state, shown in one of
// three looks. A click is reported as one event carrying the button.
#include "core/framework/libtype.h"
#include "core/util/colors.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class QAbstractButton;

// Sets of buttons: bit n stands for the TNickName of value n.
using TButtonSet = std::uint16_t;
using TEnableSet = std::uint16_t;
constexpr TButtonSet NickBit(TNickName n) { return TButtonSet(1u << n); }

enum TButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TqdNavigator : public QWidget {
    Q_OBJECT
public:
    static constexpr TButtonSet kDefaultVisible = 1567;   // all but Print and the Nick buttons

    explicit TqdNavigator(QWidget *parent = nullptr);

    void SetCurStateMode(TStateMode mode);
    TStateMode GetCurStateMode() const { return m_state; }
    void SetCurAreaMode(TAreaMode mode) { m_area = mode; }
    TAreaMode GetCurAreaMode() const { return m_area; }
    TEnableSet GetEnableSet() const;   // enabled buttons, visible or not
    void SetEnableSet(TEnableSet set); // touches visible buttons only
    void SetButtonCaption(TNickName button, const QString &caption);
    QString ButtonCaption(TNickName button) const;
    QAbstractButton *Button(TNickName button) const { return m_buttons[button]; }
    // Raises BeforeAction, then OnClick; every button's click comes here.
    virtual void BtnClick(TNickName button);

    int DisType() const { return m_disType; }
    void SetDisType(int type);
    TButtonSet VisibleButtons() const { return m_visible; }
    void SetVisibleButtons(TButtonSet set);
    int NBtnWidth() const { return m_btnWidth; }
    void SetNBtnWidth(int width);
    TCurButtonCaptionMode CurButtonCaptionMode() const { return m_captionMode; }
    void SetCurButtonCaptionMode(TCurButtonCaptionMode mode);

    TColor Color() const { return m_color; }
    void SetColor(TColor c) { m_color = c; update(); }
    TColor FirstBtnColor() const { return m_firstBtn; }
    void SetFirstBtnColor(TColor c) { m_firstBtn = c; applyButtonColours(); }
    TColor EndBtnColor() const { return m_endBtn; }
    void SetEndBtnColor(TColor c) { m_endBtn = c; applyButtonColours(); }
    TColor MouseInBeginColor() const { return m_hoverBegin; }
    void SetMouseInBeginColor(TColor c) { m_hoverBegin = c; applyButtonColours(); }
    TColor MouseInEndColor() const { return m_hoverEnd; }
    void SetMouseInEndColor(TColor c) { m_hoverEnd = c; applyButtonColours(); }
    TColor GradientMicColor() const { return m_gradientMic; }
    void SetGradientMicColor(TColor c) { m_gradientMic = c; update(); }
    TGradientFillapply TabFillGradient() const { return m_fill; }
    void SetTabFillGradient(TGradientFillapply fill) { m_fill = fill; update(); }
    TGradientStyle CurGradientStyle() const { return m_gradientStyle; }
    void SetCurGradientStyle(TGradientStyle style) { m_gradientStyle = style; update(); }
    bool Flat() const { return m_flat; }
    void SetFlat(bool flat);
    TButtonLayout Layout() const { return m_layout; }
    void SetLayout(TButtonLayout layout);
    // Kept for the screens; the bar itself asks nothing before a delete.
    bool ConfirmDelete() const { return m_confirmDelete; }
    void SetConfirmDelete(bool confirm) { m_confirmDelete = confirm; }
    // The connection the screen's areas and grids run their statements on.
    QObject *DataSource() const { return m_dataSource; }
    void SetDataSource(QObject *connection) { m_dataSource = connection; }

    int FocusedButton() const { return m_focused; }
    // Folder of the glyph files ("FindB.bmp", "FindB_New.bmp" ...).
    static QString GlyphFolder();

signals:
    void BeforeAction(TqdNavigator *sender, TNickName button);
    void OnClick(TqdNavigator *sender, TNickName button);
    void OnNavChange(TqdNavigator *sender, TEnableSet enableSet);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void showEvent(QShowEvent *) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void createButtons();
    void applyButtonColours();
    void arrange();
    void setFocusedButton(int index);
    void updateFocusMarks();
    QString caption(TNickName button, TCurButtonCaptionMode mode) const;
    void paintGradient(class QPainter &p, const QRect &r) const;

    std::array<QAbstractButton *, kNickNameCount> m_buttons{};
    TStateMode m_state = smBrowse;
    TAreaMode m_area = amSA;
    int m_disType = 3;
    TButtonSet m_visible = kDefaultVisible;
    int m_btnWidth = 100;
    TCurButtonCaptionMode m_captionMode = bmKorea;
    TColor m_color = clBtnFace;
    TColor m_firstBtn = clWhite;
    TColor m_endBtn = 12961221;
    TColor m_hoverBegin = clWhite;
    TColor m_hoverEnd = 9803157;
    TColor m_gradientMic = clWhite;
    TGradientFillapply m_fill = gfNone;
    TGradientStyle m_gradientStyle = gsVertical;
    bool m_flat = false;
    TButtonLayout m_layout = blGlyphLeft;
    bool m_confirmDelete = true;
    QPointer<QObject> m_dataSource;
    int m_focused = 0;
    bool m_arranging = false;
};
