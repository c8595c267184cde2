/*
 * Shows one month as a grid of a heading row and six weeks, and lets the user pick a day by mouse
 * or arrow keys. m_date is the state that counts; UpdateCalendar derives m_offset, m_col and m_row
 * from it and must run after each change of the date or of the first weekday. DayAt, CellText,
 * painting and hit testing all read those derived values. User input goes through selectCell to
 * SetDay and setParts, while stepping by month or year goes through SetCalendarDate; both paths
 * end in Change.
 */
#include "core/framework/calendar1.h"

#include "core/util/colors.h"
#include "platform/fonts/fonts.h"

#include <QKeyEvent>
#include <QLocale>
#include <QPainter>

namespace {

constexpr int kColumns = 7;
constexpr int kRows = 7;   // heading row and six weeks

constexpr TColor kSundayBack = 0xDFDFFF;
constexpr TColor kSaturdayBack = 16768477;
constexpr TColor kWeekdayBack = 15592941;
constexpr TColor kWeekdayText = 6381921;

// Weekday counted 1 for Sunday to 7 for Saturday.
int sundayFirstWeekday(const QDate &date)
{
    // Qt counts Monday as 1 and Sunday as 7, so Sunday gives 7 % 7 + 1 = 1 and Saturday 6 + 1 = 7.
    return date.dayOfWeek() % 7 + 1;
}

} // namespace

TCalendar1::TCalendar1(QWidget *parent) : QWidget(parent), m_date(QDate::currentDate())
{
    setFocusPolicy(Qt::StrongFocus);
    // The grid position has to exist before the first paint; Change isn't called for the initial
    // date.
    UpdateCalendar();
}

bool TCalendar1::IsLeapYear(int year) const
{
    return QDate::isLeapYear(year);
}

int TCalendar1::DaysPerMonth(int year, int month) const
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table unchecked.
    return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int TCalendar1::DaysThisMonth() const
{
    return DaysPerMonth(Year(), Month());
}

void TCalendar1::SetMonth(int month)
{
    if (month > 12)
        return;
    setParts(Year(), month, Day(), month == Month());
}

void TCalendar1::SetDay(int day)
{
    if (day > DaysThisMonth())
        return;
    setParts(Year(), Month(), day, day == Day());
}

// Common end of SetMonth and SetDay. Values below 1 and unchanged parts are ignored without
// calling Change.
void TCalendar1::setParts(int year, int month, int day, bool unchanged)
{
    if (year < 1 || month < 1 || day < 1 || unchanged)
        return;
    // Keeps the date valid when the month gets shorter: 31 January set to April becomes 30 April.
    day = std::min(day, DaysPerMonth(year, month));
    m_date = QDate(year, month, day);
    // An explicitly chosen part ends the mode that follows the current date.
    m_useCurrentDate = false;
    UpdateCalendar();
    Change();
}

void TCalendar1::SetStartOfWeek(int day)
{
    // The second modulo brings negative input into 0 to 6: -1 becomes 6.
    m_startOfWeek = ((day % 7) + 7) % 7;
    UpdateCalendar();
}

void TCalendar1::SetUseCurrentDate(bool use)
{
    m_useCurrentDate = use;
    // SetCalendarDate leaves the flag alone, whereas setParts would clear it again.
    if (use)
        SetCalendarDate(QDate::currentDate());
}

void TCalendar1::SetCalendarDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_date = date;
    UpdateCalendar();
    Change();
}

void TCalendar1::NextMonth()
{
    const int day = Day();
    // Stepping one day past the month's end also carries December into the next year. The day is
    // then cut to fit: 31 January goes to the last day of February.
    const QDate next = QDate(Year(), Month(), DaysThisMonth()).addDays(1);
    SetCalendarDate(QDate(next.year(), next.month(), std::min(day, DaysPerMonth(next.year(), next.month()))));
}

void TCalendar1::PrevMonth()
{
    const int day = Day();
    const QDate prev = QDate(Year(), Month(), 1).addDays(-1);
    SetCalendarDate(QDate(prev.year(), prev.month(), std::min(day, DaysPerMonth(prev.year(), prev.month()))));
}

void TCalendar1::NextYear()
{
    // 29 February steps to 28 February of the next year.
    const int day = (Month() == 2 && Day() == 29 && IsLeapYear(Year())) ? 28 : Day();
    SetCalendarDate(QDate(Year() + 1, Month(), day));
}

void TCalendar1::PrevYear()
{
    // 29 February is the one date that can be missing in the previous year, so it becomes the
    // 28th.
    const int day = (Month() == 2 && Day() == 29 && IsLeapYear(Year())) ? 28 : Day();
    SetCalendarDate(QDate(Year() - 1, Month(), day));
}

void TCalendar1::UpdateCalendar()
{
    // w is the column of the 1st plus one, with the last column wrapping to 0. The offset is the
    // day number that falls in the first cell of row 1, from -5 to 1. With weeks starting on
    // Sunday and the 1st on a Wednesday, w is 4 and the offset -2; day 15 then has position 17,
    // which is column 3, row 3.
    const int w = (sundayFirstWeekday(QDate(Year(), Month(), 1)) - m_startOfWeek + 7) % 7;
    m_offset = w == 0 ? -5 : 2 - w;
    const int pos = Day() - m_offset;
    m_col = pos % kColumns;
    m_row = pos / kColumns + 1;
    update();
}

int TCalendar1::DayAt(int column, int row) const
{
    if (column < 0 || column >= kColumns || row < 1 || row >= kRows)
        return 0;
    // Inverse of the position in UpdateCalendar: column 3, row 3 with offset -2 gives 3 - 2 + 14 =
    // 15. Headings and blank cells answer 0.
    const int day = column + m_offset + kColumns * (row - 1);
    return day >= 1 && day <= DaysThisMonth() ? day : 0;
}

QString TCalendar1::CellText(int column, int row) const
{
    if (row == 0) {
        const int weekday = (column + m_startOfWeek) % 7;   // 0 Sunday
        // QLocale numbers Sunday 7, not 0.
        return QLocale().dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat);
    }
    const int day = DayAt(column, row);
    return day ? QString::number(day) : QString();
}

QRect TCalendar1::CellRect(int column, int row) const
{
    // Whole-pixel cells: a width of 100 gives cells of 14 and leaves 2 pixels over at the right.
    const int cw = width() / kColumns;
    const int ch = height() / kRows;
    return {column * cw, row * ch, cw, ch};
}

bool TCalendar1::cellAt(const QPoint &pos, int &column, int &row) const
{
    // The minimum of 1 avoids a division by zero in a widget narrower or lower than seven pixels.
    const int cw = std::max(1, width() / kColumns);
    const int ch = std::max(1, height() / kRows);
    column = pos.x() / cw;
    row = pos.y() / ch;
    return column >= 0 && column < kColumns && row >= 1 && row < kRows;
}

// Answers true for any real day, even the one already selected, so a double click on the selected
// day still emits OnDblClick. Read-only mode and blank cells answer false.
bool TCalendar1::selectCell(int column, int row)
{
    const int day = DayAt(column, row);
    if (m_readOnly || day == 0)
        return false;
    SetDay(day);
    return true;
}

void TCalendar1::mousePressEvent(QMouseEvent *e)
{
    int column = 0;
    int row = 0;
    if (e->button() == Qt::LeftButton && cellAt(e->position().toPoint(), column, row))
        selectCell(column, row);
    QWidget::mousePressEvent(e);
}

void TCalendar1::mouseDoubleClickEvent(QMouseEvent *e)
{
    int column = 0;
    int row = 0;
    if (e->button() == Qt::LeftButton && cellAt(e->position().toPoint(), column, row)
        && selectCell(column, row))
        emit OnDblClick();
}

void TCalendar1::keyPressEvent(QKeyEvent *e)
{
    int column = m_col;
    int row = m_row;
    switch (e->key()) {
    case Qt::Key_Left: --column; break;
    case Qt::Key_Right: ++column; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    // A step out of the grid or onto a blank cell finds no day and changes nothing, so the arrows
    // neither wrap to another week nor leave the month.
    selectCell(column, row);
}

void TCalendar1::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QFont dayFont = Fonts::font(u"Times New Roman", 11);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // One pixel less at the right and bottom lets the window colour show through as grid
            // lines.
            const QRect r = CellRect(column, row).adjusted(0, 0, -1, -1);
            if (row == 0) {
                p.fillRect(r, palette().color(QPalette::Button));
                // Set for each cell, since the painter keeps the font and pen of the cell before.
                p.setFont(font());
                p.setPen(palette().color(QPalette::ButtonText));
            } else {
                TColor back = kWeekdayBack;
                QColor text = BgrToColor(kWeekdayText);
                if (column == 0) {
                    back = kSundayBack;
                    text = Qt::red;
                } else if (column == 6) {
                    back = kSaturdayBack;
                    text = Qt::blue;
                }
                p.fillRect(r, BgrToColor(back));
                p.setFont(dayFont);
                p.setPen(text);
            }
            p.drawText(r, Qt::AlignCenter, CellText(column, row));
            if (row == m_row && column == m_col && row > 0) {
                p.setPen(QPen(palette().color(QPalette::Highlight), 2));
                // Inset by one pixel so that the two-pixel frame stays inside its cell.
                p.drawRect(r.adjusted(1, 1, -1, -1));
            }
        }
    }
}
