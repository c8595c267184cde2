// The calendar popup: month and year steps with the 29 February rule, the
// keys, where day 1 sits, the start date from an edit or a cell, accepting,
// cancelling (Esc, losing activation) and placement on screen.
#include "core/framework/calendar1.h"
#include "core/framework/popcalendar.h"

#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

// A slot ending in _data fills the table that Qt Test feeds, row by row, to the slot named without
// that ending. The popups are not run with exec(): the tests send the events themselves and read
// result() afterwards.
class TstPopCalendar : public QObject {
    Q_OBJECT
private slots:
    // The step column picks the input: a plain arrow name is a key press, an Alt prefix adds the
    // modifier, and a name ending in _AB is the object name of a button to click.
    void steps_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<QString>("title");
        // On the last day Right steps a whole month instead of a day: 31 January becomes 31
        // February, which is clamped to the 29th.
        QTest::newRow("Right on 31 Jan, leap") << QDate(2024, 1, 31) << "Right" << QDate(2024, 2, 29) << "2024년 2월";
        QTest::newRow("Down on 31 Jan") << QDate(2023, 1, 31) << "Down" << QDate(2023, 2, 28) << "2023년 2월";
        // Going back from day 1 is a month step as well, so the day stays 1 and the result is 1
        // February, not 29 February.
        QTest::newRow("Left on 1 Mar") << QDate(2024, 3, 1) << "Left" << QDate(2024, 2, 1) << "2024년 2월";
        QTest::newRow("Up on 1 Jan") << QDate(2024, 1, 1) << "Up" << QDate(2023, 12, 1) << "2023년 12월";
        QTest::newRow("Right within the month") << QDate(2024, 3, 14) << "Right" << QDate(2024, 3, 15) << "2024년 3월";
        QTest::newRow("Down within the month") << QDate(2024, 3, 14) << "Down" << QDate(2024, 3, 21) << "2024년 3월";
        // 16 March 2024 is a Saturday: the grid does not wrap to the next row.
        QTest::newRow("Right at the week's end") << QDate(2024, 3, 16) << "Right" << QDate(2024, 3, 16) << "2024년 3월";
        QTest::newRow("Alt+Left keeps the day") << QDate(2024, 3, 15) << "AltLeft" << QDate(2024, 2, 15) << "2024년 2월";
        QTest::newRow("Alt+Down clamps") << QDate(2024, 3, 31) << "AltDown" << QDate(2024, 4, 30) << "2024년 4월";
        // 2025 and 2023 have no 29 February, so a year step in either direction clamps to the
        // 28th.
        QTest::newRow("next year from 29 Feb") << QDate(2024, 2, 29) << "NXTYER_AB" << QDate(2025, 2, 28) << "2025년 2월";
        QTest::newRow("previous year from 29 Feb") << QDate(2024, 2, 29) << "PRVYER_AB" << QDate(2023, 2, 28) << "2023년 2월";
        // The month carries into the year: December 2024 plus one is January 2025, which has a
        // 31st, so nothing is clamped.
        QTest::newRow("next month button") << QDate(2024, 12, 31) << "NXTMON_AB" << QDate(2025, 1, 31) << "2025년 1월";
        QTest::newRow("previous month button") << QDate(2024, 3, 30) << "PRVMON_AB" << QDate(2024, 2, 29) << "2024년 2월";
    }
    void steps()
    {
        QFETCH(QDate, start);
        QFETCH(QString, step);
        QFETCH(QDate, expected);
        QFETCH(QString, title);
        TfPopCalendar popup(nullptr);
        TCalendar1 *cal = popup.Calendar();
        cal->SetCalendarDate(start);
        if (step.endsWith("_AB")) {
            popup.findChild<QToolButton *>(step)->click();
        } else {
            const bool alt = step.startsWith("Alt");
            const QString key = alt ? step.mid(3) : step;
            const Qt::Key k = key == "Left" ? Qt::Key_Left : key == "Right" ? Qt::Key_Right
                              : key == "Up" ? Qt::Key_Up : Qt::Key_Down;
            QTest::keyClick(cal, k, alt ? Qt::AltModifier : Qt::NoModifier);
        }
        QCOMPARE(cal->CalendarDate(), expected);
        QCOMPARE(popup.TitleText(), title);
        QCOMPARE(popup.findChild<QWidget *>("YERMON_LB")->accessibleName(), title);
    }

    void dayOneAndParts()
    {
        TCalendar1 cal;
        cal.SetCalendarDate(QDate(2024, 9, 10));   // 1 September 2024 is a Sunday
        // DayAt takes the column, then the row, with the weeks starting at row 1. The 8th opens
        // row 2, so column 1 there is the 9th.
        QCOMPARE(cal.DayAt(0, 1), 1);
        QCOMPARE(cal.DayAt(1, 2), 9);
        cal.SetCalendarDate(QDate(2024, 6, 10));   // 1 June 2024 is a Saturday
        // A cell before day 1 answers 0. With only the 1st in row 1, rows 2 to 5 hold days 2 to 29
        // and the 30th needs row 6.
        QCOMPARE(cal.DayAt(0, 1), 0);
        QCOMPARE(cal.DayAt(6, 1), 1);
        QCOMPARE(cal.DayAt(0, 6), 30);
        cal.SetStartOfWeek(6);   // Saturday first
        QCOMPARE(cal.DayAt(0, 1), 1);

        cal.SetCalendarDate(QDate(2024, 1, 31));
        QVERIFY(cal.UseCurrentDate());
        cal.SetMonth(2);   // clamps the day
        QCOMPARE(cal.CalendarDate(), QDate(2024, 2, 29));
        QVERIFY(!cal.UseCurrentDate());
        QSignalSpy changes(&cal, &TCalendar1::OnChange);
        // February 2024 has no 30th, and month 13 and year 0 do not exist: such values are ignored
        // without a signal, while a valid month or year clamps the day.
        cal.SetDay(30);
        cal.SetMonth(13);
        cal.SetYear(0);
        cal.SetMonth(2);   // unchanged
        QCOMPARE(changes.size(), 0);
        // Year and day both change here, the day from 29 to 28, yet OnChange is sent once.
        cal.SetYear(2023);
        QCOMPARE(cal.CalendarDate(), QDate(2023, 2, 28));
        QCOMPARE(changes.size(), 1);
    }

    void startDate_data()
    {
        QTest::addColumn<bool>("fromCell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        const QDate today = QDate::currentDate();
        QTest::newRow("edit date") << false << "2024-02-29" << QDate(2024, 2, 29);
        QTest::newRow("empty edit") << false << "" << today;
        QTest::newRow("edit no date") << false << "2024-02-30" << today;
        QTest::newRow("cell YYYYMMDD") << true << "20240229" << QDate(2024, 2, 29);
        QTest::newRow("cell YYYY-MM-DD") << true << "2023-11-05" << QDate(2023, 11, 5);
        QTest::newRow("cell letters") << true << "abcdefgh" << today;
        QTest::newRow("cell too short") << true << "2024022" << today;
    }
    void startDate()
    {
        QFETCH(bool, fromCell);
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        TfPopCalendar popup(nullptr);
        fromCell ? popup.SetDateFromCellText(text) : popup.SetDateFromEditText(text);
        QCOMPARE(popup.Calendar()->CalendarDate(), expected);
    }

    void acceptAndCancel()
    {
        {
            TfPopCalendar popup(nullptr);
            popup.Calendar()->SetCalendarDate(QDate(2024, 3, 5));
            popup.show();
            QTest::keyClick(popup.Calendar(), Qt::Key_Right);
            QTest::keyClick(popup.Calendar(), Qt::Key_Return);
            QCOMPARE(popup.result(), int(QDialog::Accepted));
            QCOMPARE(popup.PickedDate(), QString("20240306"));
        }
        {
            TfPopCalendar popup(nullptr);
            popup.show();
            QTest::keyClick(popup.Calendar(), Qt::Key_Escape);
            // Rejected is 0, which is also the result of a dialog that has not closed yet, so the
            // visibility check is what proves that Esc worked.
            QCOMPARE(popup.result(), int(QDialog::Rejected));
            QVERIFY(!popup.isVisible());
        }
        {
            TfPopCalendar popup(nullptr);
            popup.Calendar()->SetCalendarDate(QDate(2024, 9, 10));
            popup.show();
            TCalendar1 *cal = popup.Calendar();
            // The calendar starts on the 10th, so getting the 1st shows that a double click both
            // picks the cell and accepts.
            QTest::mouseDClick(cal, Qt::LeftButton, {}, cal->CellRect(0, 1).center());
            QCOMPARE(popup.result(), int(QDialog::Accepted));
            QCOMPARE(popup.PickedDate(), QString("20240901"));
        }
        {
            // Clicking elsewhere: the popup loses activation and cancels.
            QWidget elsewhere;
            elsewhere.show();
            // Declared after its parent so that it is destroyed first; otherwise the parent would
            // delete an object that lives on the stack.
            TfPopCalendar popup(&elsewhere);
            popup.show();
            popup.activateWindow();
            // The popup can only lose an activation it has had. The loss then arrives through the
            // event loop, hence the retrying check below.
            QVERIFY(QTest::qWaitForWindowActive(&popup));
            elsewhere.activateWindow();
            QTRY_VERIFY(!popup.isVisible());
            QCOMPARE(popup.result(), int(QDialog::Rejected));
        }
    }

    void placement()
    {
        QWidget host;
        auto *edit = new QLineEdit(&host);
        edit->setGeometry(30, 40, 120, 22);
        host.move(100, 100);
        host.resize(300, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        TfPopCalendar popup(edit);
        popup.PlaceUnderEdit(edit);
        // The popup overlaps the edit by two pixels: with a height of 22 its corner is at (-2, 20)
        // in the edit's own coordinates, mapped to the screen.
        QCOMPARE(popup.pos(), edit->mapToGlobal(QPoint(-2, edit->height() - 2)));

        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        popup.PlaceUnderCell(QRect(screen.right() - 20, screen.bottom() - 10, 80, 20));
        // The cell starts 20 pixels from the right edge, so the popup is pushed back inside.
        // QRect::right() is left + width - 1, which is why the edge is computed from the width.
        QCOMPARE(popup.x(), screen.left() + screen.width() - popup.width());
        QCOMPARE(popup.y(), screen.top() + screen.height() - popup.height());
        popup.PlaceUnderCell(QRect(10, 50, 80, 20));
        QCOMPARE(popup.pos(), QPoint(10, 70));
    }
};

QTEST_MAIN(TstPopCalendar)
#include "tst_popcalendar.moc"
