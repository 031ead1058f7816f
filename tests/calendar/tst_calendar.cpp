/*
 * Exercises TCalendar's month grid on its own: the text and day of each (column, row) cell, the
 * mapping from a day to its cell and back, how paging by month or year clamps the day, and how
 * clicks, double clicks and keys change the selected date. Row 0 holds the day names and rows 1 to
 * 6 hold 42 day cells, with column 0 being the first day of the week. Each case builds a fresh
 * calendar, sets a date with SetCalendarDate, acts on it, then reads CalendarDate or counts
 * Changed and DoubleClicked signals with QSignalSpy. initTestCase switches the date formats to US
 * English for the whole run, and cleanupTestCase restores the settings kept in saved_.
 */
#include "base/Clock.h"
#include "base/DateFormats.h"
#include "calendar/CalendarWithGlyphs.h"

#include <QLocale>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

class TestCalendar : public QObject
{
    Q_OBJECT

    DateFormatSettings saved_;

    // Clicks the centre of the cell's rectangle as CellRect reports it, so the click follows
    // whatever geometry the calendar has for its current size.
    static void clickCell(TCalendar &calendar, int col, int row)
    {
        QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.CellRect(col, row).center());
    }

private slots:
    void initTestCase()
    {
        // The formats are set through global functions, so the current ones are saved here for
        // cleanupTestCase to restore.
        saved_ = DateFormats();
        SetDateFormats(DateFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
    }
    void cleanupTestCase() { SetDateFormats(saved_); }

    void laysOutTheMonth_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("firstColumn");
        QTest::newRow("September 2024 starts on Sunday") << QDate(2024, 9, 15) << 0;
        QTest::newRow("October 2024 starts on Tuesday") << QDate(2024, 10, 31) << 2;
        // February 2009 has 28 days starting in column 0, so its days fill rows 1 to 4 exactly and
        // rows 5 and 6 stay blank.
        QTest::newRow("February 2009 fills four rows") << QDate(2009, 2, 1) << 0;
        // Day 1 sits at index 6, so day 31 is at index 36, which is on row 1 + 36 / 7 = 6.
        QTest::newRow("March 2025 starts on Saturday, needs six rows") << QDate(2025, 3, 1) << 6;
    }
    void laysOutTheMonth()
    {
        QFETCH(QDate, date);
        QFETCH(int, firstColumn);
        TCalendar calendar;
        // Any day of a month lays out the same grid; the date given only picks the month.
        calendar.SetCalendarDate(date);

        // With the default start of week, row 0 runs from Sunday to Saturday.
        const QStringList names{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        for (int col = 0; col < 7; ++col)
            QCOMPARE(calendar.CellText(col, 0), names.at(col));
        // Every cell of rows 1 to 6: the days in order, blank elsewhere.
        int day = 1;
        // index walks the 42 day cells in reading order. A cell holds a day from index firstColumn
        // on until the month's days run out. For October 2024 (firstColumn 2), index 2 is column
        // 2, row 1, day 1, and index 32 is column 4, row 5, day 31.
        for (int index = 0; index < 42; ++index) {
            const int col = index % 7;
            const int row = 1 + index / 7;
            const bool inMonth = index >= firstColumn && day <= date.daysInMonth();
            QCOMPARE(calendar.CellText(col, row), inMonth ? QString::number(day) : QString());
            // A blank cell reports day 0, and CellOfDay must give back the cell for every day of
            // the month.
            QCOMPARE(calendar.DayOfCell(col, row), inMonth ? day : 0);
            if (inMonth) {
                QCOMPARE(calendar.CellOfDay(day), QPoint(col, row));
                ++day;
            }
        }
        // Ensures every day of the month was met in some cell.
        QCOMPARE(day, date.daysInMonth() + 1);
    }

    void startOfWeekTurnsTheColumns()
    {
        TCalendar calendar;
        // Start of week 1 shifts the columns by one: Monday becomes column 0 and Sunday moves to
        // column 6.
        calendar.SetStartOfWeek(1);
        calendar.SetCalendarDate(QDate(2024, 9, 1)); // a Sunday: the last column
        QCOMPARE(calendar.CellText(0, 0), QStringLiteral("Mon"));
        // Day 1 is a Sunday, so it lands in column 6 of the first day row.
        QCOMPARE(calendar.CellOfDay(1), QPoint(6, 1));
    }

    void pages_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QDate>("expected");
        // Paging keeps the day number but clamps it to the length of the target month: 31 January
        // plus a month is 28 February in 2001 and 29 February in 2000.
        QTest::newRow("31 Jan + month, common year") << QDate(2001, 1, 31) << "NextMonth" << QDate(2001, 2, 28);
        QTest::newRow("31 Jan + month, leap year") << QDate(2000, 1, 31) << "NextMonth" << QDate(2000, 2, 29);
        QTest::newRow("31 Mar - month, leap year") << QDate(2004, 3, 31) << "PrevMonth" << QDate(2004, 2, 29);
        QTest::newRow("31 May - month") << QDate(1999, 5, 31) << "PrevMonth" << QDate(1999, 4, 30);
        // Paging past December carries into the next year.
        QTest::newRow("31 Dec + month") << QDate(1999, 12, 31) << "NextMonth" << QDate(2000, 1, 31);
        QTest::newRow("15 Jan - month") << QDate(2000, 1, 15) << "PrevMonth" << QDate(1999, 12, 15);
        // 29 February paged by a year clamps to the 28th when the target year is not a leap year.
        QTest::newRow("29 Feb 2000 + year") << QDate(2000, 2, 29) << "NextYear" << QDate(2001, 2, 28);
        QTest::newRow("29 Feb 2000 - year") << QDate(2000, 2, 29) << "PrevYear" << QDate(1999, 2, 28);
        QTest::newRow("28 Feb 2003 + year") << QDate(2003, 2, 28) << "NextYear" << QDate(2004, 2, 28);
        // At year 9999 NextYear leaves the date as it is, so no Changed signal is expected.
        QTest::newRow("last year shown stays") << QDate(9999, 6, 1) << "NextYear" << QDate(9999, 6, 1);
    }
    void pages()
    {
        QFETCH(QDate, start);
        QFETCH(QString, step);
        QFETCH(QDate, expected);
        TCalendar calendar;
        calendar.SetCalendarDate(start);
        // The spy is attached after SetCalendarDate, so only the paging step's signal is counted.
        QSignalSpy changes(&calendar, &TCalendar::Changed);
        if (step == "NextMonth")
            calendar.NextMonth();
        else if (step == "PrevMonth")
            calendar.PrevMonth();
        else if (step == "NextYear")
            calendar.NextYear();
        else
            calendar.PrevYear();
        QCOMPARE(calendar.CalendarDate(), expected);
        // Changed fires once when the date moves and not at all when paging leaves it in place.
        QCOMPARE(changes.count(), expected == start ? 0 : 1);
    }

    void mouseSelectsOnlyDayCells()
    {
        TCalendar calendar;
        // This is the size the date selector gives its calendar; it gives the cells a real
        // geometry for the clicks to land in.
        calendar.resize(316, 187);
        calendar.SetCalendarDate(QDate(2024, 10, 9)); // October 1 in column 2
        QSignalSpy changes(&calendar, &TCalendar::Changed);

        clickCell(calendar, 3, 4); // 1 + (3 * 7 + 3) - 2 = day 23
        QCOMPARE(calendar.CalendarDate(), QDate(2024, 10, 23));
        QCOMPARE(changes.count(), 1);

        clickCell(calendar, 0, 1); // blank before the month
        clickCell(calendar, 6, 6); // blank after it
        clickCell(calendar, 2, 0); // a day name
        clickCell(calendar, 3, 4); // the day already selected
        QCOMPARE(calendar.CalendarDate(), QDate(2024, 10, 23));
        // None of the four later clicks changed anything: blank cells and day names are ignored,
        // and reselecting the selected day emits no Changed.
        QCOMPARE(changes.count(), 1);
    }

    void doubleClickSelectsAndReports()
    {
        TCalendar calendar;
        calendar.resize(316, 187);
        calendar.SetCalendarDate(QDate(2024, 10, 9));
        QSignalSpy doubles(&calendar, &TCalendar::DoubleClicked);
        // A double click on a blank cell neither selects anything nor emits DoubleClicked.
        QTest::mouseDClick(&calendar, Qt::LeftButton, {}, calendar.CellRect(1, 1).center());
        QCOMPARE(doubles.count(), 0); // blank cell
        // Column 5 of row 2 is index 12; October 2024 starts in column 2, so the day is 12 - 2 + 1
        // = 11. The double click selects it and reports once.
        QTest::mouseDClick(&calendar, Qt::LeftButton, {}, calendar.CellRect(5, 2).center());
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(calendar.CalendarDate(), QDate(2024, 10, 11));
    }

    // The arrows move within the month; Page Up and Down page by month (with
    // Ctrl by year), keeping the day where the month has it; Home and End go
    // to the month's first and last day.
    void keysMove_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<QDate>("expected");
        // Right and Left move by one day, Down and Up by one week.
        QTest::newRow("right") << QDate(2024, 10, 9) << int(Qt::Key_Right) << false << QDate(2024, 10, 10);
        QTest::newRow("left") << QDate(2024, 10, 9) << int(Qt::Key_Left) << false << QDate(2024, 10, 8);
        QTest::newRow("down") << QDate(2024, 10, 9) << int(Qt::Key_Down) << false << QDate(2024, 10, 16);
        QTest::newRow("up") << QDate(2024, 10, 9) << int(Qt::Key_Up) << false << QDate(2024, 10, 2);
        // A move that would leave the month keeps the date: Left from the 1st, Down from 30
        // September (seven days later is in October) and Right from 29 February 2024.
        QTest::newRow("left of the 1st") << QDate(2024, 10, 1) << int(Qt::Key_Left) << false << QDate(2024, 10, 1);
        QTest::newRow("below the 30th") << QDate(2024, 9, 30) << int(Qt::Key_Down) << false << QDate(2024, 9, 30);
        QTest::newRow("right of the 29th of February") << QDate(2024, 2, 29) << int(Qt::Key_Right) << false
                                                       << QDate(2024, 2, 29);
        QTest::newRow("page down") << QDate(2024, 10, 9) << int(Qt::Key_PageDown) << false << QDate(2024, 11, 9);
        QTest::newRow("page up into a shorter month") << QDate(2024, 3, 31) << int(Qt::Key_PageUp) << false
                                                      << QDate(2024, 2, 29);
        QTest::newRow("page down past December") << QDate(2024, 12, 5) << int(Qt::Key_PageDown) << false
                                                 << QDate(2025, 1, 5);
        // Ctrl with Page Down pages by a year, clamping 29 February 2024 to 28 February 2025.
        QTest::newRow("ctrl+page down") << QDate(2024, 2, 29) << int(Qt::Key_PageDown) << true << QDate(2025, 2, 28);
        QTest::newRow("ctrl+page up") << QDate(2024, 10, 9) << int(Qt::Key_PageUp) << true << QDate(2023, 10, 9);
        QTest::newRow("home") << QDate(2024, 10, 9) << int(Qt::Key_Home) << false << QDate(2024, 10, 1);
        // End goes to the month's last day, the 29th in the leap February of 2024.
        QTest::newRow("end") << QDate(2024, 2, 9) << int(Qt::Key_End) << false << QDate(2024, 2, 29);
    }
    void keysMove()
    {
        QFETCH(QDate, start);
        QFETCH(int, key);
        QFETCH(bool, ctrl);
        QFETCH(QDate, expected);
        TCalendar calendar;
        calendar.SetCalendarDate(start);
        // The ctrl column selects paging by year (Ctrl) or by month (no modifier) for Page Up and
        // Page Down.
        QTest::keyClick(&calendar, Qt::Key(key), ctrl ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(calendar.CalendarDate(), expected);
    }

    void glyphEventDrawsExactlyTheDayCells()
    {
        // DrawCalendarCellEvent is replaced below by a recorder, so every call that painting makes
        // to it is captured.
        TCalendarWithGlyphs calendar;
        calendar.resize(316, 187);
        calendar.SetCalendarDate(QDate(2000, 2, 10));
        // One record per call, keeping each argument apart from the painter so it can be checked
        // against CellText and CellRect afterwards.
        struct Call { int col, row; QRect rect; GridDrawState state; QString text; };
        QList<Call> calls;
        calendar.DrawCalendarCellEvent = [&](QPainter &, int col, int row, const QRect &rect,
                                             GridDrawState state, const QString &text) {
            calls.append({col, row, rect, state, text});
        };
        // grab() renders the widget without showing it, which runs the painting that calls the
        // event.
        calendar.grab();

        // February 2000 has 29 days, so there is exactly one call per day cell: day names and
        // blank cells are never passed to the event.
        QCOMPARE(calls.size(), 29);
        for (const Call &c : calls) {
            QCOMPARE(c.text, calendar.CellText(c.col, c.row));
            QCOMPARE(c.rect, calendar.CellRect(c.col, c.row));
            // Only the selected date, the 10th, carries the Selected flag, and no day cell carries
            // Fixed.
            QCOMPARE(bool(c.state & GridDrawFlag::Selected), c.text == QStringLiteral("10"));
            QVERIFY(!(c.state & GridDrawFlag::Fixed));
        }
    }
};

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
