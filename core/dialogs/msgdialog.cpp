/*
 * Lays out a fixed-size message box from font measurements and turns the pressed button, the Esc
 * key, the close box or a scripted answer into a modal result. The button bit set drives
 * everything: it selects rows of one table, and that table gives the names, captions and results.
 * The constructor picks the default and cancel buttons, which the key handling and the scripted
 * answers rely on later. ShowMsgDialog builds the form, gets the result, frees the form and
 * journals the call.
 */
#include "core/dialogs/msgdialog.h"

#include "core/dialogs/automation.h"
#include "core/util/colors.h"

#include <QApplication>
#include <QFontMetrics>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

struct ButtonDef {
    const char *name;
    const char *caption;
    int result;
};

// The index is the bit number of the mb constants, so the order must match them. Results are not
// unique: Personal answers like OK, and Delete and Exit answer like Yes, so a caller cannot tell
// such buttons apart in one box.
const ButtonDef kButtons[11] = {
    {"Yes", "예(&Y)", mrYes},       {"No", "아니오(&N)", mrNo},      {"OK", "확인(&OK)", mrOk},
    {"All", "전부(&A)", mrAll},     {"Personal", "개인(&P)", mrOk},  {"Cancel", "취소(&C)", mrCancel},
    {"Abort", "실패(&A)", mrAbort}, {"Retry", "재시도(&R)", mrRetry}, {"Ignore", "무시(&I)", mrIgnore},
    {"Delete", "삭제(&D)", mrYes},  {"Exit", "종료(&X)", mrYes},
};

// For a kind without an icon `has` is false, and the returned pixmap must not be used.
QStyle::StandardPixmap iconOf(std::uint8_t kind, bool *has)
{
    *has = true;
    switch (kind) {
    case mtWarning: return QStyle::SP_MessageBoxWarning;
    case mtError: return QStyle::SP_MessageBoxCritical;
    case mtInformation: return QStyle::SP_MessageBoxInformation;
    case mtConfirmation: return QStyle::SP_MessageBoxQuestion;
    default: *has = false; return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

QSize AverageCharSize(const QFontMetrics &metrics)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {metrics.horizontalAdvance(letters) / 52, metrics.height()};
}

int IntMax(int a, int b) { return a > b ? a : b; }

// The mask keeps the eleven bits that have a row in kButtons; the loops over m_buttons rely on
// that.
TMessageForm::TMessageForm(const QString &msg, std::uint8_t kind, std::uint16_t buttons, QWidget *owner,
                           const QString &title)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_kind(kind), m_buttons(buttons & 0x07FF)
{
    setObjectName(QStringLiteral("TMessageForm"));
    setAccessibleName(title);
    setWindowTitle(title);
    QFont f(QStringLiteral("굴림체"), 10);
    f.setBold(true);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, BgrToColor(clActiveCaption));
    setPalette(pal);

    const QString text = DialogAutomation::normalizeLineBreaks(msg);
    // Measured with the font set on the dialog, which the label inherits; another font here would
    // make the text rectangle wrong.
    const QFontMetrics fm(f);
    const QSize avg = AverageCharSize(fm);
    const int w = avg.width(), h = avg.height();
    // Distances scale with the font, in quarters of the average width and eighths of the height,
    // rounded down. With w = 7 and h = 14 the margins are 35 and 14, both spacings 17, and a
    // button is 87 by 26 with a gap of 7.
    const int hMargin = 20 * w / 4, vMargin = 8 * h / 8, hSpacing = 10 * w / 4, vSpacing = 10 * h / 8;
    const int btnW = 50 * w / 4, btnH = 15 * h / 8, btnSpacing = 4 * w / 4;

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // Text wraps at half the screen width; the label below wraps as well, to fit the rectangle
    // measured here.
    const QRect textRect = fm.boundingRect(QRect(0, 0, avail.width() / 2, 0), Qt::TextWordWrap, text);
    const int textW = textRect.width(), textH = textRect.height();

    bool hasIcon = false;
    const QStyle::StandardPixmap sp = iconOf(kind, &hasIcon);
    const int blockW = hasIcon ? textW + hSpacing + 32 : textW;
    const int blockH = hasIcon ? IntMax(textH, 32) : textH;

    int count = 0;
    for (int n = 0; n < 11; ++n)
        if (m_buttons & (1u << n))
            ++count;
    // Two buttons of 87 with a gap of 7 need 181. The wider of this row and the text block sets
    // the client width, and the row is centred in it.
    const int rowW = count > 0 ? count * btnW + (count - 1) * btnSpacing : 0;
    const int clientW = IntMax(blockW, rowW) + 2 * hMargin;
    const int clientH = blockH + btnH + vSpacing + 2 * vMargin;
    setFixedSize(clientW, clientH);
    move(avail.center() - QPoint(clientW / 2, clientH / 2));

    if (hasIcon) {
        auto *image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image"));
        image->setAccessibleName(QStringLiteral("Image"));
        image->setGeometry(hMargin, vMargin, 32, 32);
        image->setPixmap(style()->standardIcon(sp).pixmap(32, 32));
    }
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Message"));
    label->setAccessibleName(text);
    label->setWordWrap(true);
    // Plain text, so that markup characters in a message are shown literally.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(hMargin + (blockW - textW), vMargin + 8, textW, textH);

    // The default is OK, else Yes, else Retry; the cancel button is Cancel, else No, else OK. Yes
    // with No gives Yes as default and No as cancel, while a lone OK is both. If the last choice
    // was not requested either, the pointer stays null.
    const int defaultBit = (m_buttons & mbOK) ? 2 : (m_buttons & mbYes) ? 0 : 7;
    const int cancelBit = (m_buttons & mbCancel) ? 5 : (m_buttons & mbNo) ? 1 : 2;
    int x = (clientW - rowW) / 2;
    const int top = blockH + vMargin + vSpacing;
    for (int n = 0; n < 11; ++n) {
        if (!(m_buttons & (1u << n)))
            continue;
        const ButtonDef &def = kButtons[n];
        auto *b = new QPushButton(QString::fromUtf8(def.caption), this);
        b->setObjectName(QString::fromLatin1(def.name));
        b->setAccessibleName(QString::fromUtf8(def.caption));
        b->setGeometry(x, top, btnW, btnH);
        const int result = def.result;
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        if (n == defaultBit) {
            m_default = b;
            b->setDefault(true);
        }
        if (n == cancelBit)
            m_cancel = b;
        x += btnW + btnSpacing;
    }
    if (m_default)
        m_default->setFocus();
}

// Finds the result through the button's object name, which must therefore stay the name from
// kButtons.
int TMessageForm::defaultResult() const
{
    if (!m_default)
        return mrCancel;
    for (const ButtonDef &def : kButtons)
        if (m_default->objectName() == QLatin1String(def.name))
            return def.result;
    return mrCancel;
}

// A number is returned unchecked, even when no button gives it. A name counts only if its button
// was requested, in any letter case: "yes" gives 6 in a Yes/No box, but the default's 1 in a box
// with only OK.
int TMessageForm::resultOf(const QString &answer) const
{
    bool isNumber = false;
    const int n = answer.toInt(&isNumber);
    if (isNumber)
        return n;
    for (int i = 0; i < 11; ++i)
        if ((m_buttons & (1u << i)) && answer.compare(QLatin1String(kButtons[i].name), Qt::CaseInsensitive) == 0)
            return kButtons[i].result;
    return defaultResult();
}

// The base class would end with 0 here, which is mrNone.
void TMessageForm::reject() { done(mrCancel); } // the close box

void TMessageForm::keyPressEvent(QKeyEvent *event)
{
    // Esc is kept from QDialog, which would call reject. It presses the cancel button instead, so
    // a Yes/No box answers 7 on Esc but 2 on the close box.
    if (event->key() == Qt::Key_Escape) {
        if (m_cancel)
            m_cancel->click(); // no cancel button: Esc does nothing
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

TMessageForm *CreateMsgDialog(const QString &msg, std::uint8_t kind, std::uint16_t buttons, QWidget *owner,
                              const QString &title)
{
    return new TMessageForm(msg, kind, buttons, owner, title);
}

int ShowMsgDialog(const QString &msg, std::uint8_t kind, std::uint16_t buttons, QWidget *owner, const QString &title)
{
    // Built even for a scripted answer, because the form works out the default and matches button
    // names.
    TMessageForm *form = CreateMsgDialog(msg, kind, buttons, owner, title);
    int result = mrCancel;
    if (const std::optional<QString> scripted = DialogAutomation::nextAnswer()) {
        result = scripted->isEmpty() ? form->defaultResult() : form->resultOf(*scripted);
    } else {
        // An exception that leaves the event loop must not leak the form; it is freed and the
        // exception passed on, with no journal entry.
        try {
            result = form->exec();
        } catch (...) {
            delete form;
            throw;
        }
    }
    delete form;
    DialogAutomation::journal(QJsonObject{{"dialog", "message"}, {"kind", int(kind)}, {"buttons", int(buttons)},
                                          {"title", title}, {"text", DialogAutomation::normalizeLineBreaks(msg)},
                                          {"answer", result}});
    return result;
}
