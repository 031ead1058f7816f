/*
 * Tests the list of entries written on the same month and day in earlier years: which dates it
 * picks, how 29 February entries appear on 28 February of a common year, the small first picture
 * beside a row, the window opened from Find and from the calendar, and the line under the date at
 * start. Each test builds a fresh MainScreenFixture in init and drops it in cleanup. entries()
 * writes seven entries whose bodies begin with "Written " and the ISO date, so each row's
 * beginning can be checked against its date. Callbacks for modal windows are registered with
 * WhenModal before the click or call that opens them.
 */
#include "MainScreenFixture.h"

#include "app/MainScreen.h"
#include "richtext/WPRichText.h"
#include "output/OnThisDay.h"
#include "output/OnThisDayForm.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfWriter.h"
#include "calendar/DateSelector.h"
#include "calendar/CalendarWithGlyphs.h"
#include <QPushButton>
#include "store/EntryFiles.h"
#include "base/IniFile.h"

#include <QCheckBox>

#include <QLabel>
#include <QApplication>
#include <QScopeGuard>
#include <QTest>
#include <cmath>
#include <QTreeWidget>
#include <memory>

class TestOnThisDay : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;

    // Dates are chosen so that 2022 has 1 March instead of 28 February, 2024 has both the 28th and
    // the 29th, and 2020 has only the 29th.
    void entries()
    {
        for (const QDate &date : {QDate(2019, 2, 28), QDate(2020, 2, 29), QDate(2021, 2, 28), QDate(2022, 3, 1),
                                  QDate(2023, 2, 28), QDate(2024, 2, 28), QDate(2024, 2, 29)})
            QVERIFY(f->writeEntry(date, QStringLiteral("Written %1").arg(date.toString(Qt::ISODate))));
    }

private slots:
    void init() { f = std::make_unique<MainScreenFixture>(); }
    void cleanup() { f.reset(); }

    // Across leap years and years without an entry: the 29ths show on the
    // 28th of a year without one, and only there.
    void earlierYears_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("shown"); // date, years ago, "leap" when a 29th on the 28th
        // For 28 February 2025, a common year, the list holds the 28ths of 2024, 2023, 2021 and
        // 2019 plus the 29ths of 2024 and 2020, newest first, with 2024-02-29 ahead of 2024-02-28;
        // 2022 has no such entry, and 2025 − 2020 gives 5 years ago.
        QTest::newRow("28 February of a common year")
            << QDate(2025, 2, 28)
            << QStringList{"2024-02-29 1 year ago leap", "2024-02-28 1 year ago", "2023-02-28 2 years ago",
                           "2021-02-28 4 years ago", "2020-02-29 5 years ago leap", "2019-02-28 6 years ago"};
        // On a 29th only the earlier 29ths show: 2028 − 2024 = 4 and 2028 − 2020 = 8.
        QTest::newRow("29 February") << QDate(2028, 2, 29)
                                     << QStringList{"2024-02-29 4 years ago", "2020-02-29 8 years ago"};
        // A leap year's 28th gets the 28ths alone; 2020-02-29 is left out because 2024 has its own
        // 29th, and 2024-02-28 is the day itself.
        QTest::newRow("28 February of a leap year")
            << QDate(2024, 2, 28)
            << QStringList{"2023-02-28 1 year ago", "2021-02-28 3 years ago", "2019-02-28 5 years ago"};
        QTest::newRow("the first year") << QDate(2019, 2, 28) << QStringList{};
        // 2 March has no entries; the 1 March 2022 entry does not spill over.
        QTest::newRow("a day without any") << QDate(2025, 3, 2) << QStringList{};
    }
    void earlierYears()
    {
        QFETCH(QDate, day);
        QFETCH(QStringList, shown);
        entries();
        QStringList got;
        for (const EarlierEntry &entry : EntriesOnThisDay(day, DiaryKey())) {
            got << entry.date.toString(Qt::ISODate) + QLatin1Char(' ') + YearsAgoText(entry.yearsAgo)
                    + (entry.leapDay ? QStringLiteral(" leap") : QString());
            QCOMPARE(entry.beginning, QStringLiteral("Written ") + entry.date.toString(Qt::ISODate));
        }
        QCOMPARE(got, shown);
    }

    // Find > On This Day as a user meets it: the rows newest first, Down and
    // Enter open the second one.
    void openedFromTheWindow()
    {
        entries();
        QVERIFY(f->start(QDate(2025, 2, 28)));
        QStringList rows;
        QString heading;
        WhenModal<TOnThisDayForm>([&](TOnThisDayForm *form) {
            heading = form->Heading->text();
            for (int i = 0; i < form->EntryList->topLevelItemCount(); ++i)
                rows << form->EntryList->topLevelItem(i)->text(1);
            QTest::keyClick(form->EntryList, Qt::Key_Down);
            QTest::keyClick(form->EntryList, Qt::Key_Return);
        });
        f->screen->OnThisDay1Click();
        QCOMPARE(heading, QStringLiteral("February 28 in earlier years, the latest first:"));
        QCOMPARE(rows.first(), QStringLiteral("1 year ago (29 February)"));
        QCOMPARE(rows.size(), 6);
        // Down moved from the first row (2024-02-29) to the second (2024-02-28), and Return opened
        // that entry on the main screen.
        QCOMPARE(f->screen->CurrentDate, QDate(2024, 2, 28));
        QVERIFY(f->screen->WPRichText1->toPlainText().startsWith("Written 2024-02-28"));
    }

    // An entry's first picture shows small beside its row.
    void pictureShownSmall()
    {
        QImage photo(400, 200, QImage::Format_RGB32);
        photo.fill(Qt::red);
        QTextDocument page;
        QTextCursor(&page).insertText(QStringLiteral("At the sea "));
        QTextCursor end(&page);
        end.movePosition(QTextCursor::End);
        end.insertImage(RtfPicture::Format(RtfPicture::FromImage(photo), &page));
        QVERIFY(f->writeEntry(QDate(2022, 7, 1), QStringLiteral("No picture")));
        QVERIFY(WriteEntryFile(EntryFileName(QDate(2023, 7, 1)), RtfWriter().Write(&page), DiaryKey(), nullptr));
        // Rows come newest first, so entries[0] is 2023, the year with the picture.
        const QList<EarlierEntry> entries = EntriesOnThisDay(QDate(2024, 7, 1), DiaryKey(), 3, nullptr, true);
        QCOMPARE(entries.size(), 2);
        // 400×200 scaled to a width of 48 keeps the 2:1 ratio, giving 48×24; the pixel at (24, 12)
        // is its centre.
        QCOMPARE(entries[0].picture.size(), QSize(48, 24));
        QCOMPARE(entries[0].picture.pixelColor(24, 12), QColor(Qt::red));
        QVERIFY(entries[1].picture.isNull());
        // The form is built straight from the list, without the main screen; column 3 carries the
        // icon.
        TOnThisDayForm form(QDate(2024, 7, 1), entries);
        QVERIFY(!form.EntryList->topLevelItem(0)->icon(3).isNull());
        QVERIFY(form.EntryList->topLevelItem(1)->icon(3).isNull());
    }

    // Under a high-contrast desktop (white on black, yellow links) the line
    // on the paper-white page is still dark ink, as the page's text is.
    void lineReadableInHighContrast()
    {
        const QPalette before = QApplication::palette();
        // The scope guard restores the palette even when a failed check leaves the test early, so
        // later tests do not inherit high contrast.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        QPalette high;
        high.setColor(QPalette::Window, Qt::black);
        high.setColor(QPalette::WindowText, Qt::white);
        high.setColor(QPalette::Base, Qt::black);
        high.setColor(QPalette::Text, Qt::white);
        high.setColor(QPalette::Link, Qt::yellow);
        high.setColor(QPalette::LinkVisited, Qt::cyan);
        QApplication::setPalette(high);
        entries();
        QVERIFY(f->start(QDate(2025, 2, 28)));
        // WCAG relative luminance and contrast ratio, where 7 is the AAA level for text. For
        // example, yellow (luminance about 0.93) on white gives (1.05)/(0.98) ≈ 1.07, far below 7,
        // so the line must not keep the palette's yellow link colour; black on white gives 21.
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const auto contrast = [&](const QColor &a, const QColor &b) {
            const double la = luminance(a), lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        const QColor paper = f->screen->WPRichText1->palette().color(QPalette::Base);
        // The page keeps white paper even though the palette's Base is black.
        QCOMPARE(paper, QColor(Qt::white));
        QVERIFY(f->screen->OnThisDayLine->isVisible());
        for (QPalette::ColorRole role : {QPalette::Link, QPalette::LinkVisited, QPalette::WindowText})
            QVERIFY2(contrast(f->screen->OnThisDayLine->palette().color(role), paper) >= 7,
                     qPrintable(f->screen->OnThisDayLine->palette().color(role).name()));
        QVERIFY(contrast(f->screen->WPRichText1->palette().color(QPalette::Text), paper) >= 7);
    }

    // The calendar's On This Day button: the list of the day chosen there,
    // whose row opens its date.
    void openedFromTheCalendar()
    {
        entries();
        QVERIFY(f->start(QDate(2025, 3, 10)));
        QString heading;
        WhenModal<TDateSelector>([&](TDateSelector *selector) {
            // PrevMonth keeps the day of the month, and the 18 Right presses step from the 10th to
            // the 28th.
            QTest::mouseClick(selector->PrevMonth, Qt::LeftButton); // a month back: 10 February
            selector->Calendar->setFocus();
            for (int day = 10; day < 28; ++day)
                QTest::keyClick(selector->Calendar, Qt::Key_Right);
            // The inner callback is registered before the button that opens the form is clicked
            // inside the selector.
            WhenModal<TOnThisDayForm>([&](TOnThisDayForm *form) {
                heading = form->Heading->text();
                QTest::keyClick(form->EntryList, Qt::Key_Return);
            });
            QTest::mouseClick(selector->OnThisDayButton, Qt::LeftButton);
        });
        f->screen->CalendarButtonClick();
        QCOMPARE(heading, QStringLiteral("February 28 in earlier years, the latest first:"));
        // 28 February 2025 is in a common year, so its first row is the leap-day entry 2024-02-29,
        // on which Return was pressed.
        QCOMPARE(f->screen->CurrentDate, QDate(2024, 2, 29)); // its first row
    }

    // At start, when today has entries in earlier years, a line under the
    // date says how many; a click on it opens the list, whose check box
    // turns the line off for the next start.  Nothing shows without such an
    // entry, and another date takes the line away.
    void lineAtStart_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<QString>("line"); // empty: no line
        QTest::newRow("shown") << QDate(2025, 2, 28) << true << "On this day: 6 entries from earlier years";
        // On 1 March 2025 only 2022-03-01 counts; the 29ths are not shown on 1 March.
        QTest::newRow("one") << QDate(2025, 3, 1) << true << "On this day: 1 entry from earlier years";
        QTest::newRow("turned off") << QDate(2025, 2, 28) << false << "";
        QTest::newRow("none") << QDate(2025, 3, 2) << true << "";
    }
    void lineAtStart()
    {
        QFETCH(QDate, today);
        QFETCH(bool, atStart);
        QFETCH(QString, line);
        entries();
        if (!atStart)
            IniFile(f->folder.file("QY.INI")).WriteBool("On This Day", "AtStart", false);
        QVERIFY(f->start(today));
        QLabel *label = f->screen->OnThisDayLine;
        QCOMPARE(label->isVisible(), !line.isEmpty());
        if (line.isEmpty())
            return;
        // The label holds markup; the expected wording sits whole between a tag's ">" and the next
        // "<".
        QVERIFY2(label->text().contains(">" + line + "<"), qPrintable(label->text()));
        QVERIFY(label->geometry().bottom() < f->screen->WPRichText1->geometry().top());

        bool opened = false;
        WhenModal<TOnThisDayForm>([&](TOnThisDayForm *form) {
            opened = true;
            QVERIFY(form->AtStartBox->isChecked());
            // Clicking at x 5, on the check indicator, unchecks the box, and rejecting still
            // stores the choice.
            QTest::mouseClick(form->AtStartBox, Qt::LeftButton, {}, QPoint(5, form->AtStartBox->height() / 2));
            form->reject();
        });
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(8, label->height() / 2));
        QVERIFY(opened);
        // The default passed here is true, so reading false shows that the form wrote the key.
        QVERIFY(!IniFile(f->folder.file("QY.INI")).ReadBool("On This Day", "AtStart", true));
        // Moving to another date takes the line away.
        f->screen->NextButtonClick();
        QVERIFY(!label->isVisible());
    }
};

QTEST_MAIN(TestOnThisDay)
#include "tst_onthisday.moc"
