#pragma once
// The message dialog of the screens: a text, an icon by kind, a row of
// buttons by bit set, and a title; answers the modal result of the pressed
// button (Yes 6), 2 when closed by the close box.
#include <QDialog>
#include <QSize>
#include <cstdint>

class QFontMetrics;
class QPushButton;

// Kinds.
enum : std::uint8_t { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

// Button bits (bit n asks for button n; bits 11 to 15 are ignored).
enum : std::uint16_t {
    mbYes = 1, mbNo = 2, mbOK = 4, mbAll = 8, mbPersonal = 16, mbCancel = 32,
    mbAbort = 64, mbRetry = 128, mbIgnore = 256, mbDelete = 512, mbExit = 1024
};

// Modal results.
enum : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7, mrAll = 8 };

class TMessageForm : public QDialog {
    Q_OBJECT
public:
    TMessageForm(const QString &msg, std::uint8_t kind, std::uint16_t buttons, QWidget *owner, const QString &title);
    QPushButton *defaultButton() const { return m_default; }
    QPushButton *cancelButton() const { return m_cancel; }
    std::uint8_t kind() const { return m_kind; }
    std::uint16_t buttons() const { return m_buttons; }
    // The result the dialog gives when Enter is pressed at once (the default
    // button's), or 2 when it has none.
    int defaultResult() const;
    // The result of a scripted answer: a number, or a requested button's name.
    int resultOf(const QString &answer) const;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::uint8_t m_kind;
    std::uint16_t m_buttons;
    QPushButton *m_default = nullptr;
    QPushButton *m_cancel = nullptr;
};

// Builds the dialog, not yet shown; the caller owns it.
TMessageForm *CreateMsgDialog(const QString &msg, std::uint8_t kind, std::uint16_t buttons, QWidget *owner,
                              const QString &title);
// Shows the dialog modally, frees it and answers its modal result.
int ShowMsgDialog(const QString &msg, std::uint8_t kind, std::uint16_t buttons, QWidget *owner, const QString &title);

// Average character width (of "A".."Z" "a".."z") and height of the font.
QSize AverageCharSize(const QFontMetrics &metrics);
int IntMax(int a, int b);
