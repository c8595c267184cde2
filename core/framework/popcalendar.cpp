/*
 * Runs a frameless popup that turns a starting text into a picked date. PickForEdit and
 * PickForCell build the popup on the stack, set the start date, place it and call run, which
 * blocks in exec until the dialog is accepted or rejected. The calendar widget holds the chosen
 * date throughout: step buttons and keys change it, its OnChange refreshes the title, and
 * PickedDate reads it at the end. Key presses on the calendar pass through eventFilter to
 * calendarKey before the calendar sees them.
 */
#include "core/framework/popcalendar.h"

#include "core/framework/calendar1.h"
#include "platform/fonts/fonts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The title bar: year and month on a vertical gradient; pressing the mouse
// on it drags the popup.
class TitleBar : public QWidget {
public:
    explicit TitleBar(QWidget *parent) : QWidget(parent) {}
    void SetText(const QString &text)
    {
        m_text = text;
        setAccessibleName(text);
        update();
    }
    QString Text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient g(rect().topLeft(), rect().bottomLeft());
        g.setColorAt(0, QColor(0x40, 0x60, 0xC0));
        g.setColorAt(1, QColor(0x00, 0x00, 0x80));
        p.fillRect(rect(), g);
        p.setPen(Qt::white);
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, m_text);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        // The offset from the window's corner to the mouse stays fixed during a drag. With the
        // window at (100, 100) and a press at (130, 110) it is (30, 10); moving the mouse to (150,
        // 120) then puts the window at (120, 110).
        if (e->button() == Qt::LeftButton)
            m_grab = e->globalPosition().toPoint() - window()->pos();
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (e->buttons() & Qt::LeftButton)
            window()->move(e->globalPosition().toPoint() - m_grab);
    }

private:
    QString m_text;
    QPoint m_grab;
};

} // namespace

TfPopCalendar::TfPopCalendar(QWidget *owner) : QDialog(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("fPopCalendar"));
    // The fixed size also makes width() and height() right before the popup is shown, which
    // moveOnScreen relies on.
    setFixedSize(252, 174);

    auto *frame = new QWidget(this);
    frame->setAutoFillBackground(true);
    QPalette navy = frame->palette();
    navy.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    frame->setPalette(navy);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    auto *title = new TitleBar(frame);
    title->setObjectName(QStringLiteral("YERMON_LB"));
    title->setFont(Fonts::font(u"돋움체", 10, true));
    title->setFixedHeight(24);
    // Set before the step buttons are made, because addStepButton uses it as their parent.
    m_titleBar = title;

    auto *bar = new QHBoxLayout(title);
    bar->setContentsMargins(2, 1, 2, 1);
    bar->setSpacing(1);
    QToolButton *prevYear = addStepButton("PRVYER_AB", QStringLiteral("◀"), QStringLiteral("전년"));
    QToolButton *prevMonth = addStepButton("PRVMON_AB", QStringLiteral("◁"), QStringLiteral("전월"));
    QToolButton *nextMonth = addStepButton("NXTMON_AB", QStringLiteral("▷"), QStringLiteral("다음월"));
    QToolButton *nextYear = addStepButton("NXTYER_AB", QStringLiteral("▶"), QStringLiteral("다음년"));
    bar->addWidget(prevYear);
    bar->addWidget(prevMonth);
    bar->addStretch();
    bar->addWidget(nextMonth);
    bar->addWidget(nextYear);

    m_calendar = new TCalendar1(frame);
    m_calendar->setObjectName(QStringLiteral("Calendar"));
    m_calendar->setAccessibleName(QStringLiteral("Calendar"));
    QFont calFont = m_calendar->font();
    calFont.setPointSize(10);
    calFont.setBold(true);
    m_calendar->setFont(calFont);
    // The calendar has the focus and would get the keys first; the filter lets calendarKey act
    // before it.
    m_calendar->installEventFilter(this);

    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(2, 2, 2, 2);
    inner->setSpacing(2);
    inner->addWidget(title);
    inner->addWidget(m_calendar, 1);

    connect(prevYear, &QToolButton::clicked, m_calendar, &TCalendar1::PrevYear);
    connect(prevMonth, &QToolButton::clicked, m_calendar, &TCalendar1::PrevMonth);
    connect(nextMonth, &QToolButton::clicked, m_calendar, &TCalendar1::NextMonth);
    connect(nextYear, &QToolButton::clicked, m_calendar, &TCalendar1::NextYear);
    for (QToolButton *b : {prevYear, prevMonth, nextMonth, nextYear})
        connect(b, &QToolButton::clicked, m_calendar, [this] { m_calendar->setFocus(); });
    // m_titleBar is typed as a plain QWidget; the cast holds because this constructor assigned a
    // TitleBar to it.
    connect(m_calendar, &TCalendar1::OnChange, this,
            [this] { static_cast<TitleBar *>(m_titleBar)->SetText(TitleText()); });
    connect(m_calendar, &TCalendar1::OnDblClick, this, &QDialog::accept);
    static_cast<TitleBar *>(m_titleBar)->SetText(TitleText());
    m_calendar->setFocus();
}

QToolButton *TfPopCalendar::addStepButton(const char *name, const QString &caption, const QString &hint)
{
    auto *b = new QToolButton(m_titleBar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setAccessibleName(caption);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    // Keeps a click from taking the focus off the calendar, where the key filter sits.
    b->setFocusPolicy(Qt::NoFocus);
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, Qt::white);
    b->setPalette(pal);
    return b;
}

QString TfPopCalendar::TitleText() const
{
    return QStringLiteral("%1년 %2월").arg(m_calendar->Year()).arg(m_calendar->Month());
}

void TfPopCalendar::SetDateFromEditText(const QString &text)
{
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (date.isValid())
        m_calendar->SetCalendarDate(date);
}

void TfPopCalendar::SetDateFromCellText(const QString &text)
{
    const bool dashed = text.size() == 10;
    bool okYear = false;
    bool okMonth = false;
    bool okDay = false;
    // The length chooses the offsets: "20240315" has its month at 4 and its day at 6, "2024-03-15"
    // at 5 and 8.
    const int year = text.left(4).toInt(&okYear);
    const int month = text.mid(dashed ? 5 : 4, 2).toInt(&okMonth);
    const int day = text.mid(dashed ? 8 : 6, 2).toInt(&okDay);
    if ((text.size() != 8 && !dashed) || !okYear || !okMonth || !okDay) {
        m_calendar->SetCalendarDate(QDate::currentDate());
        return;
    }
    // Part by part: a part the calendar refuses (a 31st in a short month)
    // keeps what was there, as typing it would.
    m_calendar->SetYear(year);
    m_calendar->SetMonth(month);
    // The day comes last because its limit depends on year and month: for "20240331" opened in
    // February, 31 would be refused if it were set before the month.
    m_calendar->SetDay(day);
}

QString TfPopCalendar::PickedDate() const
{
    // Zero padding keeps each part at its full width: 5 March 2024 gives "20240305".
    return QStringLiteral("%1%2%3")
        .arg(m_calendar->Year(), 4, 10, QLatin1Char('0'))
        .arg(m_calendar->Month(), 2, 10, QLatin1Char('0'))
        .arg(m_calendar->Day(), 2, 10, QLatin1Char('0'));
}

void TfPopCalendar::PlaceUnderEdit(const QWidget *edit)
{
    const QPoint bottomLeft = edit->mapToGlobal(QPoint(0, edit->height()));
    moveOnScreen(bottomLeft - QPoint(2, 2));
}

void TfPopCalendar::PlaceUnderCell(const QRect &cellOnScreen)
{
    // QRect::bottom() is top + height - 1, so the sum is used instead: a cell at 100 with height
    // 20 puts the popup at 120, directly below it.
    moveOnScreen(QPoint(cellOnScreen.left(), cellOnScreen.top() + cellOnScreen.height()));
}

void TfPopCalendar::moveOnScreen(QPoint topLeft)
{
    // screenAt answers null when the point lies on no screen, for instance under an edit that
    // hangs over the edge.
    QScreen *screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // The right limit is applied first and the left edge last, so a popup wider than the area
        // still shows its left side. On an area from 0 to 1920 the 252 wide popup starts no
        // further right than 1668.
        topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.left() + area.width() - width())));
        topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.top() + area.height() - height())));
    }
    move(topLeft);
}

bool TfPopCalendar::event(QEvent *e)
{
    // Losing activation cancels, but not before the popup has once been active, so a deactivation
    // during opening does not close it. isVisible keeps one that arrives after hiding from
    // rejecting a dialog that has already ended.
    if (e->type() == QEvent::WindowActivate)
        m_wasActive = true;
    else if (e->type() == QEvent::WindowDeactivate && m_wasActive && isVisible())
        reject();
    return QDialog::event(e);
}

bool TfPopCalendar::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_calendar && e->type() == QEvent::KeyPress)
        return calendarKey(static_cast<QKeyEvent *>(e));
    return QDialog::eventFilter(watched, e);
}

// Answers true for a key it has dealt with, which stops the event in the filter; false lets the
// calendar handle it, as with a plain arrow inside the month.
bool TfPopCalendar::calendarKey(QKeyEvent *e)
{
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        accept();
        return true;
    }
    if (key == Qt::Key_Escape) {
        reject();
        return true;
    }
    const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    if (!back && !forward)
        return false;
    // Arrow keys can carry the keypad flag, which would make the comparisons below fail.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier) {
        back ? m_calendar->PrevMonth() : m_calendar->NextMonth();
        return true;
    }
    if (mods != Qt::NoModifier)
        return false;
    // At the month's last day Right and Down both go on to the next month, so Right on 31 January
    // calls NextMonth; day 1 does the same backwards.
    if (forward && m_calendar->Day() == m_calendar->DaysThisMonth()) {
        m_calendar->NextMonth();
        return true;
    }
    if (back && m_calendar->Day() == 1) {
        m_calendar->PrevMonth();
        return true;
    }
    return false;
}

std::optional<QString> TfPopCalendar::run()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return PickedDate();
}

std::optional<QString> TfPopCalendar::PickForEdit(QWidget *edit, const QString &displayedText)
{
    TfPopCalendar popup(edit);
    popup.SetDateFromEditText(displayedText);
    popup.PlaceUnderEdit(edit);
    return popup.run();
}

std::optional<QString> TfPopCalendar::PickForCell(QWidget *owner, const QRect &cellOnScreen,
                                                  const QString &cellText)
{
    TfPopCalendar popup(owner);
    popup.SetDateFromCellText(cellText);
    popup.PlaceUnderCell(cellOnScreen);
    return popup.run();
}
