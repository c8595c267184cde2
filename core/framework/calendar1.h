#pragma once
// A month calendar drawn as a 7 by 7 grid: one heading row of weekday names,
// six rows of day numbers. Cells outside the month are empty and cannot be
// selected; the arrow keys move within the month.
#include <QDate>
#include <QWidget>

class TCalendar1 : public QWidget {
    Q_OBJECT
public:
    explicit TCalendar1(QWidget *parent = nullptr);

    // Date parts. Values below 1, months above 12, days beyond the month and
    // unchanged values are ignored; a new year or month clamps the day.
    int Year() const { return m_date.year(); }
    void SetYear(int year) { setParts(year, Month(), Day(), year == Year()); }
    int Month() const { return m_date.month(); }
    void SetMonth(int month);
    int Day() const { return m_date.day(); }
    void SetDay(int day);

    int StartOfWeek() const { return m_startOfWeek; }   // 0 Sunday .. 6 Saturday
    void SetStartOfWeek(int day);
    // While set, the date is today's; setting a part switches it off.
    bool UseCurrentDate() const { return m_useCurrentDate; }
    void SetUseCurrentDate(bool use);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    QDate CalendarDate() const { return m_date; }
    void SetCalendarDate(const QDate &date);
    void PrevMonth();
    void NextMonth();
    void PrevYear();
    void NextYear();

    virtual int DaysThisMonth() const;
    virtual bool IsLeapYear(int year) const;
    virtual int DaysPerMonth(int year, int month) const;
    virtual void UpdateCalendar();

    // Day number shown in a cell (column 0..6, row 1..6); 0 for an empty cell.
    int DayAt(int column, int row) const;
    QString CellText(int column, int row) const;
    int CurrentColumn() const { return m_col; }
    int CurrentRow() const { return m_row; }
    QRect CellRect(int column, int row) const;

signals:
    void OnChange();
    void OnDblClick();

protected:
    virtual void Change() { emit OnChange(); }
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void setParts(int year, int month, int day, bool unchanged);
    bool cellAt(const QPoint &pos, int &column, int &row) const;
    bool selectCell(int column, int row);

    QDate m_date;
    int m_startOfWeek = 0;
    bool m_useCurrentDate = true;
    bool m_readOnly = false;
    int m_offset = 0;   // day number of column 0, row 1 (1 or less)
    int m_col = 0;
    int m_row = 1;
};
