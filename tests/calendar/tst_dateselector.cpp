/*
 * Tests TDateSelector, the dialog built around a calendar grid for choosing a date: its buttons
 * and layout, the colours of its heading panel, when it asks OnMarkDays for a month's marked days,
 * how it draws and announces them, what it offers screen readers, and how it closes. initTestCase
 * pins the clock to 14:30 on 5 March 1999 and sets US English formats, so Today and the heading
 * captions are fixed. Most cases set InitialDate and OnMarkDays before show(), because the first
 * showing moves the calendar to InitialDate and fills the marks. The closing cases drive the modal
 * dialog through WhenModal and compare exec()'s result with mrOk or mrCancel, and redPixels lets
 * the drawn marks be checked pixel by pixel in a grab of the calendar.
 */
#include "DriveModal.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "calendar/CalendarWithGlyphs.h"
#include "calendar/DateSelector.h"
#include "controls/Announcer.h"
#include "controls/GraphicPanel.h"

#include <QAccessible>
#include <QImage>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace {
// Marks are recognised by this colour alone, so any other pure red drawn in the grid would also
// count as a mark.
const QRgb kRed = qRgb(255, 0, 0);

// The marked days' squares: every pure red pixel of the rendered grid.
QList<QPoint> redPixels(const QImage &image)
{
    QList<QPoint> out;
    // The alpha byte is masked off on both sides so only RGB is compared. The scan runs row by
    // row, left to right, so the points come out ordered by y and then by x.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (kRed & 0xFFFFFF))
                out << QPoint(x, y);
    return out;
}
} // namespace

class TestDateSelector : public QObject
{
    Q_OBJECT

    DateFormatSettings saved_;

private slots:
    void initTestCase()
    {
        saved_ = DateFormats();
        SetDateFormats(DateFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
        // With the clock pinned, DoCurrentDate and Today() give 5 March 1999 in every case.
        PinClock(QDateTime(QDate(1999, 3, 5), QTime(14, 30)));
    }
    void cleanupTestCase()
    {
        // Restores the real clock and the saved formats for anything that runs later in the
        // process.
        UnpinClock();
        SetDateFormats(saved_);
    }

    void hasItsButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("PrevYear") << "PrevYear" << "Year-" << "Show the previous year";
        QTest::newRow("PrevMonth") << "PrevMonth" << "Month-" << "Show the previous month";
        QTest::newRow("DoCurrentDate") << "DoCurrentDate" << "Today" << "Show today's date";
        QTest::newRow("NextMonth") << "NextMonth" << "Month+" << "Show the next month";
        QTest::newRow("NextYear") << "NextYear" << "Year+" << "Show the next year";
        // Ok and Cancel have no tooltip, and only Ok is the default button.
        QTest::newRow("OKButton") << "OKButton" << "Ok" << "";
        QTest::newRow("CancelButton") << "CancelButton" << "Cancel" << "";
    }
    void hasItsButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        TDateSelector selector;
        auto *button = selector.findChild<QPushButton *>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), hint);
        QCOMPARE(button->isDefault(), name == "OKButton");
    }

    // The paging row: five buttons of one width, their captions whole.
    void pagingButtonsAreAlike()
    {
        TDateSelector selector;
        selector.show();
        // The widths are read once the window is exposed, when the layout has given the buttons
        // their final geometry.
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        QList<int> widths;
        for (QPushButton *b : {selector.PrevYear, selector.PrevMonth, selector.DoCurrentDate, selector.NextMonth,
                               selector.NextYear}) {
            widths << b->width();
            // A button with an icon needs the icon's width plus 4 pixels beside its text.
            const int glyph = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) + glyph <= b->width(), qPrintable(b->text()));
        }
        // The five widths may differ by at most one pixel, which allows for a row width that does
        // not split evenly.
        QVERIFY2(*std::max_element(widths.cbegin(), widths.cend()) - *std::min_element(widths.cbegin(), widths.cend()) <= 1,
                 qPrintable(QStringLiteral("%1 %2 %3 %4 %5").arg(widths[0]).arg(widths[1]).arg(widths[2]).arg(widths[3]).arg(widths[4])));
    }

    void formSetUp()
    {
        TDateSelector selector;
        QCOMPARE(selector.windowTitle(), QStringLiteral("Select Date"));
        QCOMPARE(selector.size(), QSize(360, 303));
        QCOMPARE(selector.Calendar->size(), QSize(316, 187));
        QCOMPARE(selector.Calendar->StartOfWeek(), 0);
        QCOMPARE(selector.ShowDatePanel->height(), 25);
        // Before the first showing no month is shown, so ShownMonth and ShownYear read -1.
        QCOMPARE(selector.ShownMonth(), -1);
        QCOMPARE(selector.ShownYear(), -1);
        // The paging row in its order, under the calendar.
        const QList<QPushButton *> row{selector.PrevYear, selector.PrevMonth, selector.DoCurrentDate,
                                       selector.NextMonth, selector.NextYear};
        for (int i = 0; i < row.size(); ++i) {
            // Each paging button's top is at or below the calendar's bottom edge, and x grows
            // along the row in the listed order.
            QVERIFY(row[i]->y() >= selector.Calendar->geometry().bottom());
            if (i > 0)
                QVERIFY(row[i]->x() > row[i - 1]->x());
        }
        QVERIFY(selector.OKButton->x() < selector.CancelButton->x());
    }

    // The date over the calendar is black on a light strip, and stays
    // readable on a dark desktop.
    void headingReadsUnderEitherPalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void headingReadsUnderEitherPalette()
    {
        QFETCH(bool, dark);
        // The application palette is global, so it is saved here and put back before any check can
        // end the case.
        const QPalette previous = QApplication::palette();
        QPalette palette;
        // The dark palette sets only the window and button colours and their text colours; the
        // light case uses a default-constructed QPalette.
        if (dark) {
            palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
            palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
            palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
            palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
        }
        QApplication::setPalette(palette);
        TDateSelector selector;
        // Both colours are read while the test palette is still in effect.
        const QColor ink = selector.ShowDatePanel->palette().color(QPalette::WindowText);
        const QColor paper = selector.ShowDatePanel->Color();
        QApplication::setPalette(previous);
        // Lightness runs from 0 to 255; a gap of more than 120 between the ink and the panel's
        // colour counts as readable.
        QVERIFY2(qAbs(ink.lightness() - paper.lightness()) > 120,
                 qPrintable(ink.name() + " on " + paper.name()));
        if (!dark)
            QCOMPARE(ink, QColor(Qt::black));
    }

    // Each showing fills the marks, also for the month of the previous use.
    void firstShowingFillsTheMarks()
    {
        QList<QPair<int, int>> calls;
        // Two selectors are built one after the other, each with its own first showing, and the
        // same calls list collects both.
        for (int use = 0; use < 2; ++use) {
            TDateSelector selector;
            selector.InitialDate = QDate(1998, 10, 15);
            selector.OnMarkDays = [&](QStringList &list, int year, int month) {
                calls.append({year, month});
                list = QStringList{"5", "15"};
            };
            // Changing the date before the first showing records no OnMarkDays call.
            selector.Calendar->SetCalendarDate(QDate(1998, 1, 1)); // before showing: no change run
            // The first pass has no calls yet; the second has only the one left by the first
            // selector.
            QVERIFY(calls.size() == use);
            selector.show();
            // show() moves the calendar to InitialDate, replacing the date set just before.
            QCOMPARE(selector.Calendar->CalendarDate(), QDate(1998, 10, 15));
            QCOMPARE(selector.ShowDatePanel->Caption(), QStringLiteral("Thursday, October 15, 1998"));
            QCOMPARE(selector.EntryDays(), (QStringList{"5", "15"}));
            QCOMPARE(selector.ShownMonth(), 10);
            QCOMPARE(selector.ShownYear(), 1998);
            selector.hide();
            // Showing again after hide adds no call, so each selector contributes exactly one
            // {1998, 10}.
            selector.show(); // a later activation changes nothing
        }
        QCOMPARE(calls, (QList<QPair<int, int>>{{1998, 10}, {1998, 10}}));
    }

    void refillsOnlyForAnotherMonth()
    {
        TDateSelector selector;
        selector.InitialDate = QDate(2000, 1, 31);
        QList<QPair<int, int>> calls;
        selector.OnMarkDays = [&](QStringList &, int year, int month) { calls.append({year, month}); };
        selector.show();
        // Cell (3, 3) is index 17; January 2000 starts in column 6, so the day is 17 - 6 + 1 = 12.
        QTest::mouseClick(selector.Calendar, Qt::LeftButton, {},
                          selector.Calendar->CellRect(3, 3).center()); // 12 January 2000
        // A click within the shown month updates the heading but makes no new OnMarkDays call.
        QCOMPARE(selector.ShowDatePanel->Caption(), QStringLiteral("Wednesday, January 12, 2000"));
        QTest::mouseClick(selector.NextMonth, Qt::LeftButton);
        // Paging keeps the day: 12 January becomes 12 February.
        QCOMPARE(selector.Calendar->CalendarDate(), QDate(2000, 2, 12));
        QTest::mouseClick(selector.PrevYear, Qt::LeftButton);
        QTest::mouseClick(selector.PrevMonth, Qt::LeftButton);
        QTest::mouseClick(selector.NextMonth, Qt::LeftButton);
        QTest::mouseClick(selector.NextYear, Qt::LeftButton);
        QTest::mouseClick(selector.DoCurrentDate, Qt::LeftButton);
        QCOMPARE(selector.Calendar->CalendarDate(), QDate(1999, 3, 5));
        QCOMPARE(selector.ShownDate(), QDate(1999, 3, 5));
        // One call per month shown: January 2000 at show, then February 2000, February 1999,
        // January 1999, February 1999, February 2000, and March 1999 for Today. The click within
        // January added none.
        QCOMPARE(calls, (QList<QPair<int, int>>{{2000, 1}, {2000, 2}, {1999, 2}, {1999, 1},
                                                {1999, 2}, {2000, 2}, {1999, 3}}));
    }

    // A month shown from a month or year button is announced by its name (a
    // screen reader hears nothing of the grid's new name); in the grid Page
    // Down moves the focused day, which says its whole date itself.
    void newMonthAnnounced_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("said");
        // Starting from 12 January 2000, the next month is February 2000, the previous one
        // December 1999, and the next year January 2001.
        QTest::newRow("Month +") << "NextMonth" << "February 2000";
        QTest::newRow("Month-") << "PrevMonth" << "December 1999";
        QTest::newRow("Year+") << "NextYear" << "January 2001";
    }
    void newMonthAnnounced()
    {
        QFETCH(QString, button);
        QFETCH(QString, said);
        TDateSelector selector;
        selector.InitialDate = QDate(2000, 1, 12);
        selector.show();
        // The window must be active for focus and key events to reach the button.
        QVERIFY(QTest::qWaitForWindowActive(&selector));
        auto *pressed = selector.findChild<QPushButton *>(button);
        QVERIFY(pressed);
        pressed->setFocus();
        // Space on the focused button presses it the way a keyboard user would.
        QTest::keyClick(pressed, Qt::Key_Space);
        // The announcer is looked up as a child of the selector; its accessible name carries the
        // month that is now shown.
        auto *announcer = selector.findChild<TAnnouncer *>();
        QVERIFY(announcer && announcer->isVisible());
        QCOMPARE(announcer->accessibleName(), said);

        // The announcer is hidden first, so the later check shows that Page Down in the grid does
        // not bring it back.
        announcer->hide();
        selector.Calendar->setFocus();
        QTest::keyClick(selector.Calendar, Qt::Key_PageDown);
        QVERIFY(!announcer->isVisible());
    }

    // The square sits at Left + (width - 6) div 2, Top + (height - 8) div 2 - 2,
    // 8 by 8 pixels, in the cell of each listed day and nowhere else.
    void marksTheListedDays()
    {
        TDateSelector selector;
        selector.InitialDate = QDate(1998, 10, 15);
        // The hook ignores year and month and lists days 5 and 31, both of which October 1998 has.
        selector.OnMarkDays = [](QStringList &list, int, int) { list = QStringList{"5", "31"}; };
        selector.show();
        const QImage image = selector.Calendar->grab().toImage();

        QList<QPoint> expected;
        for (int day : {5, 31}) {
            const QPoint cell = selector.Calendar->CellOfDay(day);
            const QRect r = selector.Calendar->CellRect(cell.x(), cell.y());
            // For a cell 44 wide and 26 high with its top-left corner at (0, 0), the square starts
            // at x1 = (44 - 6) / 2 = 19 and y1 = (26 - 8) / 2 - 2 = 7, and covers x 19 to 26 and y
            // 7 to 14.
            const int x1 = r.left() + (r.width() - 6) / 2;
            const int y1 = r.top() + (r.height() - 8) / 2 - 2;
            for (int y = y1; y < y1 + 8; ++y)
                for (int x = x1; x < x1 + 8; ++x)
                    expected << QPoint(x, y);
        }
        // Sorted by y and then x to match redPixels' scan order, so one QCOMPARE checks both the
        // positions and the count.
        std::sort(expected.begin(), expected.end(),
                  [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
        // A single extra or missing red pixel fails the comparison.
        QCOMPARE(redPixels(image), expected);
    }

    // What a screen reader gets: the month as a table of weeks by days, each
    // day named by its date and what its marks say, the selected day
    // selected; an arrow key moves the selection and focus to the next day,
    // and the caption above says the date.
    void readsAsATableOfDays()
    {
        TDateSelector selector;
        selector.InitialDate = QDate(1998, 10, 15);
        selector.OnMarkDays = [](QStringList &list, int, int) { list = QStringList{"5", "16"}; };
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        selector.Calendar->setFocus();
        // The grid's accessible interface reports the Table role and provides a table interface.
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(selector.Calendar);
        QCOMPARE(grid->role(), QAccessible::Table);
        QAccessibleTableInterface *table = grid->tableInterface();
        QVERIFY(table);
        // Six week rows by seven day columns; the day names are not a row but the columns'
        // descriptions.
        QCOMPARE(table->rowCount(), 6);
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->columnDescription(0), QStringLiteral("Sun"));
        // October 1998 starts on a Thursday: the 15th is in the third week.
        QAccessibleInterface *fifteenth = table->cellAt(2, 4);
        // A cell is named by its long date, with nothing added when the day has no mark.
        QCOMPARE(fifteenth->text(QAccessible::Name), QStringLiteral("Thursday, October 15, 1998"));
        QVERIFY(fifteenth->state().selected);
        QVERIFY(fifteenth->state().focused);
        // Cells outside the month have no name and are disabled.
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QString()); // before the 1st
        QVERIFY(table->cellAt(0, 1)->state().disabled);
        // The focused child is compared as a pointer, so it must be the same interface object that
        // cellAt returns.
        QCOMPARE(grid->focusChild(), fifteenth);

        // The events the arrow keys raise reach a screen reader through the
        // desktop's bridge, which the offscreen platform has not: what it
        // then asks is checked here (the events under Xvfb, see the note).
        QTest::keyClick(selector.Calendar, Qt::Key_Right);
        QAccessibleInterface *sixteenth = table->cellAt(2, 5);
        // The 16th is in the marks list, so ", has an entry" is added to its name.
        QCOMPARE(sixteenth->text(QAccessible::Name), QStringLiteral("Friday, October 16, 1998, has an entry"));
        QCOMPARE(grid->focusChild(), sixteenth);
        QVERIFY(!fifteenth->state().selected);
        QVERIFY(table->cellAt(2, 5)->state().selected);
        // The heading panel's accessible name follows the selection.
        QCOMPARE(selector.ShowDatePanel->accessibleName(), QStringLiteral("Friday, October 16, 1998"));
    }

    // "05" names no cell: the cells hold "5".  Day names and blank cells never
    // reach the drawing of the marks.
    void marksOnlyCellsWhoseTextIsListed()
    {
        TDateSelector selector;
        selector.InitialDate = QDate(1998, 10, 15);
        selector.OnMarkDays = [](QStringList &list, int, int) {
            // Cell texts are matched exactly, so none of these four strings names a day cell.
            list = QStringList{"05", "", "Sun", "0"};
        };
        selector.show();
        // An empty scan shows that no square was drawn.
        QVERIFY(redPixels(selector.Calendar->grab().toImage()).isEmpty());
    }

    void closes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Ok") << "Ok" << mrOk;
        QTest::newRow("Enter") << "Enter" << mrOk;
        QTest::newRow("double click") << "double click" << mrOk;
        QTest::newRow("Cancel") << "Cancel" << mrCancel;
        QTest::newRow("Esc") << "Esc" << mrCancel;
    }
    void closes()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        TDateSelector selector;
        selector.InitialDate = QDate(1998, 10, 15);
        WhenModal([how](QWidget *modal) {
            auto *s = qobject_cast<TDateSelector *>(modal);
            QVERIFY(s);
            s->Calendar->setFocus();
            // Cell (6, 3) is index 20; October 1998 starts in column 4, so the day is 20 - 4 + 1 =
            // 17, the date that every way of closing leaves selected.
            QTest::mouseClick(s->Calendar, Qt::LeftButton, {}, s->Calendar->CellRect(6, 3).center());
            if (how == "Ok")
                QTest::mouseClick(s->OKButton, Qt::LeftButton);
            else if (how == "Enter")
                QTest::keyClick(s->Calendar, Qt::Key_Return);
            else if (how == "double click")
                QTest::mouseDClick(s->Calendar, Qt::LeftButton, {}, s->Calendar->CellRect(6, 3).center());
            else if (how == "Cancel")
                QTest::mouseClick(s->CancelButton, Qt::LeftButton);
            else
                QTest::keyClick(s->Calendar, Qt::Key_Escape);
        });
        // exec() blocks until the lambda closes the dialog, and returns mrOk or mrCancel depending
        // on how it was closed.
        QCOMPARE(selector.exec(), result);
        // Cancel and Esc also leave the calendar on the clicked day; only the result tells Ok and
        // Cancel apart.
        QCOMPARE(selector.Calendar->CalendarDate(), QDate(1998, 10, 17));
    }

    void todayGivesAWholeDay()
    {
        TDateSelector selector;
        selector.InitialDate = QDate(2010, 7, 7);
        WhenModal([](QWidget *modal) {
            auto *s = qobject_cast<TDateSelector *>(modal);
            // Today selects the pinned date, 5 March 1999, and Ok accepts it.
            QTest::mouseClick(s->DoCurrentDate, Qt::LeftButton);
            QTest::mouseClick(s->OKButton, Qt::LeftButton);
        });
        QCOMPARE(selector.exec(), mrOk);
        // Today() reads the pinned clock, so the calendar must hold exactly that date.
        QCOMPARE(selector.Calendar->CalendarDate(), Today());
    }
};

QTEST_MAIN(TestDateSelector)
#include "tst_dateselector.moc"
