#pragma once
// The small modal month calendar that date edits and date cells open right
// under themselves. It answers the picked date as YYYYMMDD; Esc, the close
// box and clicking elsewhere (losing activation) cancel.
#include <QDialog>

#include <optional>

class QLabel;
class QToolButton;
class TCalendar1;

class TfPopCalendar : public QDialog {
    Q_OBJECT
public:
    explicit TfPopCalendar(QWidget *owner);

    TCalendar1 *Calendar() const { return m_calendar; }
    QString TitleText() const;

    // Start date from an edit's displayed text "yyyy-mm-dd"; a text that is no
    // date leaves today's date.
    void SetDateFromEditText(const QString &text);
    // Start date from a grid cell: "YYYYMMDD" or "YYYY-MM-DD"; anything else
    // gives today.
    void SetDateFromCellText(const QString &text);

    // Placement: under an edit, or under a grid cell given in screen
    // coordinates; then kept inside the screen.
    void PlaceUnderEdit(const QWidget *edit);
    void PlaceUnderCell(const QRect &cellOnScreen);

    QString PickedDate() const;   // YYYYMMDD

    // Open, run modally and answer the picked date, nothing when cancelled.
    static std::optional<QString> PickForEdit(QWidget *edit, const QString &displayedText);
    static std::optional<QString> PickForCell(QWidget *owner, const QRect &cellOnScreen,
                                              const QString &cellText);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QToolButton *addStepButton(const char *name, const QString &caption, const QString &hint);
    void moveOnScreen(QPoint topLeft);
    std::optional<QString> run();
    bool calendarKey(class QKeyEvent *e);

    TCalendar1 *m_calendar = nullptr;
    QLabel *m_title = nullptr;
    QWidget *m_titleBar = nullptr;
    bool m_wasActive = false;
};
