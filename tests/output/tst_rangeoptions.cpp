// The print and export options dialogs: what they share, tested on both
// twins, and what each adds.

#include "../calendar/DriveModal.h"
#include "TestSupport.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/DateReader.h"
#include "base/Placement.h"
#include "calendar/CalendarWithGlyphs.h"
#include "calendar/DateSelector.h"
#include "output/DirectoryListBox.h"
#include "output/DriveComboBox.h"
#include "output/PrintOptions.h"
#include "migrate/ExportOptions.h"
#include "store/EntryFiles.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {
// The two dates differ, so a test can tell which one a date box or field came from. kToday is also
// the date that init pins the clock to.
const QDate kShown(1999, 2, 14); // the main screen's current date
const QDate kToday(1999, 3, 5);

// Any kind other than "print" gives the export dialog. From gets kShown and To gets Today(), which
// under the pinned clock is kToday, so the dialog starts with the same two dates a caller would
// give it.
std::unique_ptr<TDateRangeOptions> make(const QString &kind)
{
    std::unique_ptr<TDateRangeOptions> dialog;
    if (kind == QLatin1String("print"))
        dialog = std::make_unique<TPrintOptions>();
    else
        dialog = std::make_unique<TSaveOptions>();
    dialog->FromDate = kShown;
    dialog->ToDate = Today();
    return dialog;
}

void addKinds()
{
    // This is the first data column, which each shared test reads with QFETCH(QString, kind).
    QTest::addColumn<QString>("kind");
}
} // namespace

// Each test gets a new program folder, a new message recorder and a clock pinned to kToday.
// Cleanup unpins the clock so that later tests see real time again.
class TestRangeOptions : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<MessageRecorder> messages;

    // Shows the dialog as its caller does and makes it the active window, so
    // that leaving a box is a real change of focus.
    static void showActive(TDateRangeOptions &dialog)
    {
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

private slots:
    void init()
    {
        folder = std::make_unique<TempProgramFolder>();
        messages = std::make_unique<MessageRecorder>();
        DateFormatSettings formats =
            DateFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // The M/d/yyyy format replaces the locale's own, so the box texts and the "(use: ...)"
        // hint have fixed values.
        formats.ShortDateFormat = QStringLiteral("M/d/yyyy");
        formats.DateSeparator = QLatin1Char('/');
        SetDateFormats(formats);
        PinClock(QDateTime(kToday, QTime(16, 45)));
    }
    void cleanup()
    {
        messages.reset();
        folder.reset();
        UnpinClock();
    }

    // A short date format with month names (d MMM yyyy, as many locales
    // have) still leaves each date box whole beside its calendar button,
    // inside the frame.
    void longDatesFitTheirBoxes_data()
    {
        addKinds();
        QTest::newRow("print") << "print";
        QTest::newRow("export") << "export";
    }
    void longDatesFitTheirBoxes()
    {
        QFETCH(QString, kind);
        DateFormatSettings formats = DateFormats();
        // Full month names are the longest form a short date can take here, and the boxes must
        // still hold it.
        formats.ShortDateFormat = QStringLiteral("d MMMM yyyy");
        formats.DateSeparator = QLatin1Char(' ');
        SetDateFormats(formats);
        auto dialog = make(kind);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Panel1's rect is in its own coordinates. The boxes and buttons are its children, so
        // their geometry uses the same coordinates.
        const QRect frame = dialog->Panel1->rect();
        for (auto [box, button] : {std::pair{dialog->DateEditFrom, dialog->CalendarFrom},
                                   std::pair{dialog->DateEditTo, dialog->CalendarTo}}) {
            QVERIFY2(!box->geometry().intersects(button->geometry()), qPrintable(kind));
            QVERIFY(frame.contains(box->geometry()) && frame.contains(button->geometry()));
            // Four pixels are left for the line edit's frame, so the whole text shows without
            // scrolling.
            QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) < box->width() - 4);
        }
    }

    void sharedComponents_data()
    {
        addKinds();
        QTest::addColumn<QString>("verb");
        QTest::newRow("print") << "print" << "Print";
        QTest::newRow("export") << "export" << "Export";
    }
    void sharedComponents()
    {
        QFETCH(QString, kind);
        QFETCH(QString, verb);
        auto dialog = make(kind);
        // The radio button texts take the dialog's verb, while the tooltips below are the same in
        // both dialogs.
        QCOMPARE(dialog->PrintCurrentOnly->text(), verb + " current entry only");
        QCOMPARE(dialog->PrintAll->text(), verb + " all entries");
        QCOMPARE(dialog->PrintRangeOfDates->text(), verb + " range of dates");
        QCOMPARE(dialog->PrintCurrentOnly->toolTip(), QStringLiteral("Print only the currntly showing entry"));
        QCOMPARE(dialog->PrintAll->toolTip(), QStringLiteral("Print all diary entries"));
        QCOMPARE(dialog->PrintRangeOfDates->toolTip(),
                 QStringLiteral("Print diary entries that fall between a starting \nand ending date"));
        QCOMPARE(dialog->DateEditLabel->text(), QStringLiteral("Starting Date"));
        QCOMPARE(dialog->Label1->text(), QStringLiteral("Ending Date"));
        QCOMPARE(dialog->DateEditFrom->toolTip(), QStringLiteral("Print diary entries starting with this date"));
        QCOMPARE(dialog->DateEditTo->toolTip(),
                 QStringLiteral("Print diary entries up to and including this date"));
        QCOMPARE(dialog->CalendarFrom->toolTip(), QStringLiteral("Select the starting date from a calendar"));
        QCOMPARE(dialog->CalendarTo->toolTip(), QStringLiteral("Select the ending date from a calendar"));
        QCOMPARE(dialog->DateFormat->text(), QStringLiteral("(use: M/d/yyyy)"));
        QCOMPARE(dialog->OKButton->text(), QStringLiteral("Ok"));
        // Because Ok is the default button, Return presses it; printGivesThePageChoice depends on
        // this.
        QVERIFY(dialog->OKButton->isDefault());
        QCOMPARE(dialog->CancelButton->text(), QStringLiteral("Cancel"));
        // The radio buttons in their order, the range controls in Panel1.
        QVERIFY(dialog->PrintCurrentOnly->y() < dialog->PrintAll->y());
        QVERIFY(dialog->PrintAll->y() < dialog->PrintRangeOfDates->y());
        // These three are sample range controls, and each must sit in Panel1.
        for (QWidget *w : {static_cast<QWidget *>(dialog->DateEditFrom),
                           static_cast<QWidget *>(dialog->CalendarTo),
                           static_cast<QWidget *>(dialog->DateFormat)})
            QCOMPARE(w->parentWidget(), dialog->Panel1);
    }

    void twinsDiffer()
    {
        TPrintOptions print;
        QCOMPARE(print.windowTitle(), QStringLiteral("Print Options"));
        QCOMPARE(print.size(), QSize(315, 279));
        QCOMPARE(print.EachPageSeparate->text(), QStringLiteral("Print each page separately"));
        QCOMPARE(print.EachPageSeparate->toolTip(), QStringLiteral("Print each diary entry (day) on its own page"));
        QCOMPARE(print.MergePages->text(), QStringLiteral("Merge pages "));
        QCOMPARE(print.MergePages->toolTip(),
                 QStringLiteral("Print as many diary entries per page as possible to conserve paper"));
        // The print dialog puts the two date boxes on one row, and the export dialog stacks them.
        QCOMPARE(print.DateEditTo->y(), print.DateEditFrom->y()); // side by side

        TSaveOptions save;
        QCOMPARE(save.windowTitle(), QStringLiteral("Export Options")); // it writes five formats
        QCOMPARE(save.size(), QSize(442, 382));
        QCOMPARE(save.Label2->text(), QStringLiteral("Save to path"));
        QCOMPARE(save.Label3->text(),
                 QStringLiteral("Files will be saved in the form: YYYYMMDD.RTF. For instance, the entry "
                                "for October 15, 1998 will be saved as 19981015.RTF."));
        QVERIFY(save.DateEditTo->y() > save.DateEditFrom->y()); // one under the other
    }

    void opensOnTheCurrentEntry_data()
    {
        addKinds();
        QTest::newRow("print") << "print";
        QTest::newRow("export") << "export";
    }
    void opensOnTheCurrentEntry()
    {
        QFETCH(QString, kind);
        auto dialog = make(kind);
        dialog->show();
        // On show the dialog selects the current entry. The boxes display the caller's two dates
        // in the pinned format, and they and both calendar buttons are disabled until range mode
        // is chosen.
        QVERIFY(dialog->PrintCurrentOnly->isChecked());
        QCOMPARE(dialog->DateEditFrom->text(), QStringLiteral("2/14/1999"));
        QCOMPARE(dialog->DateEditTo->text(), QStringLiteral("3/5/1999"));
        for (QWidget *w : {static_cast<QWidget *>(dialog->DateEditFrom),
                           static_cast<QWidget *>(dialog->DateEditTo),
                           static_cast<QWidget *>(dialog->CalendarFrom),
                           static_cast<QWidget *>(dialog->CalendarTo)})
            QVERIFY(!w->isEnabled());
        QVERIFY(dialog->OKButton->isEnabled());
        // dynamic_cast succeeds only for the print dialog, whose page choice starts on separate
        // pages with both buttons disabled.
        if (auto *print = dynamic_cast<TPrintOptions *>(dialog.get())) {
            QVERIFY(print->EachPageSeparate->isChecked());
            QVERIFY(!print->EachPageSeparate->isEnabled());
            QVERIFY(!print->MergePages->isEnabled());
        }
        // A later activation keeps what the user typed.
        dialog->PrintRangeOfDates->click();
        dialog->DateEditFrom->setText("1/1/1999");
        dialog->hide();
        dialog->show();
        QCOMPARE(dialog->DateEditFrom->text(), QStringLiteral("1/1/1999"));
    }

    void printEnabling_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("rangeControls");
        QTest::addColumn<bool>("pageChoice");
        QTest::newRow("current entry") << "current" << false << false;
        QTest::newRow("all entries") << "all" << false << true;
        QTest::newRow("range") << "range" << true << true;
    }
    void printEnabling()
    {
        QFETCH(QString, choice);
        QFETCH(bool, rangeControls);
        QFETCH(bool, pageChoice);
        TPrintOptions dialog;
        dialog.show();
        // Choosing a range first enables every control, so each row starts from the same state and
        // checks what its own choice disables or leaves enabled.
        dialog.PrintRangeOfDates->click();
        (choice == "current" ? dialog.PrintCurrentOnly
                             : choice == "all" ? dialog.PrintAll : dialog.PrintRangeOfDates)->click();
        QCOMPARE(dialog.DateEditFrom->isEnabled(), rangeControls);
        QCOMPARE(dialog.DateEditTo->isEnabled(), rangeControls);
        QCOMPARE(dialog.CalendarFrom->isEnabled(), rangeControls);
        QCOMPARE(dialog.CalendarTo->isEnabled(), rangeControls);
        QCOMPARE(dialog.EachPageSeparate->isEnabled(), pageChoice);
        QCOMPARE(dialog.MergePages->isEnabled(), pageChoice);
    }

    void okNeedsTwoDatesForARange_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("enabled");
        // For Ok, both boxes only have to parse as short dates. A start after the end passes, and
        // so does month and day without a year. An empty box, a day that does not exist, a time or
        // words fail.
        QTest::newRow("two dates") << "2/1/1999" << "3/5/1999" << true;
        QTest::newRow("two short dates") << "2/1" << "3/5" << true;
        QTest::newRow("start after end") << "3/5/1999" << "2/1/1999" << true;
        QTest::newRow("empty start") << "" << "3/5/1999" << false;
        QTest::newRow("empty end") << "2/1/1999" << "" << false;
        QTest::newRow("no such day") << "2/29/1999" << "3/5/1999" << false;
        QTest::newRow("with a time") << "2/1/1999" << "3/5/1999 12:00" << false;
        QTest::newRow("words") << "yesterday" << "3/5/1999" << false;
    }
    void okNeedsTwoDatesForARange()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, enabled);
        TSaveOptions dialog;
        dialog.show();
        dialog.PrintRangeOfDates->click();
        dialog.DateEditFrom->setText(from);
        dialog.DateEditTo->setText(to);
        QCOMPARE(dialog.OKButton->isEnabled(), enabled);
        // Out of range mode the boxes do not count.
        dialog.PrintAll->click();
        QVERIFY(dialog.OKButton->isEnabled());
    }

    void leavingABox_data()
    {
        QTest::addColumn<bool>("endBox");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("reported");
        // Leaving a box rewrites its text in full form. A missing year is taken from the pinned
        // clock, a two-digit year is expanded, and spaces and leading zeros are dropped.
        QTest::newRow("short date gets the year") << false << "5/3" << "5/3/1999" << false;
        QTest::newRow("two-digit year") << true << "12/31/98" << "12/31/1998" << false;
        QTest::newRow("leading zeros dropped") << false << " 02/07/1999 " << "2/7/1999" << false;
        // A cleared box stays empty and shows no message.
        QTest::newRow("cleared: no message") << false << "" << "" << false;
        // An invalid date puts back the caller's date for that box and reports the expected
        // format.
        QTest::newRow("bad start: back to its date") << false << "2/30/1999" << "2/14/1999" << true;
        QTest::newRow("bad end: back to its date") << true << "soon" << "3/5/1999" << true;
    }
    void leavingABox()
    {
        QFETCH(bool, endBox);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(bool, reported);
        auto dialog = make("print");
        showActive(*dialog);
        dialog->PrintRangeOfDates->click();
        QLineEdit *box = endBox ? dialog->DateEditTo : dialog->DateEditFrom;
        QLineEdit *other = endBox ? dialog->DateEditFrom : dialog->DateEditTo;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        // keyClicks with an empty string types nothing, so Delete removes the selected text.
        if (typed.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        // While typing, Ok follows IsShortDate of the raw text, before anything is rewritten on
        // leaving.
        QCOMPARE(dialog->OKButton->isEnabled(), IsShortDate(typed)); // while typing
        // Moving focus to the other box sends focus-out to this one, and that is what starts the
        // check.
        other->setFocus(); // leaves the box

        QCOMPARE(box->text(), after);
        if (reported) {
            QCOMPARE(messages->texts(),
                     QStringList{"Please use the date format M/d/yyyy\n   Example: 3/5/1999"});
            QCOMPARE(messages->messages.first().first, MessageKind::Information);
            // After the report, focus goes back to the bad box so the user can correct it.
            QVERIFY(box->hasFocus());
        } else {
            QVERIFY(messages->messages.isEmpty());
            QVERIFY(other->hasFocus());
        }
        // Every outcome ends either empty or as a valid date, so Ok is enabled exactly when the
        // box is not empty.
        QCOMPARE(dialog->OKButton->isEnabled(), !after.isEmpty());
        // The dates the caller gave stay until Ok.
        QCOMPARE(dialog->FromDate, kShown);
        QCOMPARE(dialog->ToDate, kToday);
    }

    void reachingForCancelReportsNothing()
    {
        auto dialog = make("export");
        showActive(*dialog);
        dialog->PrintRangeOfDates->click();
        dialog->DateEditFrom->setFocus();
        // setText types no keys, and moving focus to Cancel must not report the bad text.
        dialog->DateEditFrom->setText("never");
        dialog->CancelButton->setFocus();
        QVERIFY(messages->messages.isEmpty());
    }

    void okGivesTheChoice_data()
    {
        addKinds();
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("currentOnly");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // Each choice runs on both dialogs. With current or all, both dates come back as kShown.
        // An untouched range returns the caller's two dates, and a typed range returns the parsed
        // boxes, with the two-digit year expanded.
        for (const char *kind : {"print", "export"}) {
            QTest::addRow("%s current", kind) << kind << "current" << true << false << kShown << kShown;
            QTest::addRow("%s all", kind) << kind << "all" << false << true << kShown << kShown;
            QTest::addRow("%s untouched range", kind)
                << kind << "range" << false << false << kShown << kToday;
            QTest::addRow("%s typed range", kind)
                << kind << "typed" << false << false << QDate(1998, 12, 1) << QDate(1999, 1, 31);
        }
    }
    void okGivesTheChoice()
    {
        QFETCH(QString, kind);
        QFETCH(QString, choice);
        QFETCH(bool, currentOnly);
        QFETCH(bool, all);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        auto dialog = make(kind);
        // The callback receives the modal widget and drives it. exec below blocks until the
        // callback's click ends the dialog.
        WhenModal([choice](QWidget *modal) {
            auto *d = qobject_cast<TDateRangeOptions *>(modal);
            // A failing QVERIFY inside the lambda only returns from the lambda. The test then
            // fails on exec's result or on the fields.
            QVERIFY(d);
            if (choice == "all")
                d->PrintAll->click();
            if (choice == "range" || choice == "typed")
                d->PrintRangeOfDates->click();
            if (choice == "typed") {
                d->DateEditFrom->setText("12/1/98");
                d->DateEditTo->setText("1/31/1999");
            }
            QTest::mouseClick(d->OKButton, Qt::LeftButton);
        });
        PlaceDialog(dialog.get());
        // mrOk is the exec result for the Ok button.
        QCOMPARE(dialog->exec(), mrOk);
        QCOMPARE(dialog->CurrentOnlyChosen, currentOnly);
        QCOMPARE(dialog->AllChosen, all);
        QCOMPARE(dialog->FromDate, from);
        QCOMPARE(dialog->ToDate, to);
    }

    void printGivesThePageChoice_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::newRow("each page separately") << false;
        QTest::newRow("merge pages") << true;
    }
    void printGivesThePageChoice()
    {
        QFETCH(bool, merge);
        TPrintOptions dialog;
        WhenModal([merge](QWidget *modal) {
            auto *d = qobject_cast<TPrintOptions *>(modal);
            d->PrintAll->click();
            (merge ? d->MergePages : d->EachPageSeparate)->click();
            // Return presses the default Ok button.
            QTest::keyClick(d, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), mrOk);
        QCOMPARE(dialog.MergeChosen, merge);
        QVERIFY(dialog.AllChosen);
    }

    void cancelGivesNothing_data()
    {
        addKinds();
        QTest::addColumn<bool>("escape");
        QTest::newRow("print Cancel") << "print" << false;
        QTest::newRow("export Esc") << "export" << true;
    }
    void cancelGivesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(bool, escape);
        auto dialog = make(kind);
        WhenModal([escape](QWidget *modal) {
            auto *d = qobject_cast<TDateRangeOptions *>(modal);
            d->PrintRangeOfDates->click();
            d->DateEditFrom->setText("1/1/1999");
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                QTest::mouseClick(d->CancelButton, Qt::LeftButton);
        });
        // Cancel and Esc both return mrCancel. The caller's dates stay as they were and neither
        // choice flag is set, even though the start box was edited.
        QCOMPARE(dialog->exec(), mrCancel);
        QCOMPARE(dialog->FromDate, kShown);
        QCOMPARE(dialog->ToDate, kToday);
        QVERIFY(!dialog->CurrentOnlyChosen && !dialog->AllChosen);
    }

    void calendarButtonPicksTheBoxsDate_data()
    {
        QTest::addColumn<bool>("endBox");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("opensOn");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("after");
        // The calendar opens on the box's date when it parses, and on today when it does not. Ok
        // writes the picked date back into the box, and Cancel leaves the text as it was, even
        // when it does not parse.
        QTest::newRow("start, Ok") << false << "4/20/1998" << QDate(1998, 4, 20) << true << "4/22/1998";
        QTest::newRow("start, Cancel") << false << "4/20/1998" << QDate(1998, 4, 20) << false
                                       << "4/20/1998";
        QTest::newRow("end, no date: today") << true << "later" << kToday << true << "3/22/1999";
        QTest::newRow("end, Cancel keeps the text") << true << "later" << kToday << false << "later";
    }
    void calendarButtonPicksTheBoxsDate()
    {
        QFETCH(bool, endBox);
        QFETCH(QString, typed);
        QFETCH(QDate, opensOn);
        QFETCH(bool, ok);
        QFETCH(QString, after);
        auto dialog = make("export");
        dialog->show();
        dialog->PrintRangeOfDates->click();
        QLineEdit *box = endBox ? dialog->DateEditTo : dialog->DateEditFrom;
        box->setText(typed);
        QDate shownOn;
        WhenModal([&](QWidget *modal) {
            auto *s = qobject_cast<TDateSelector *>(modal);
            QVERIFY(s);
            shownOn = s->Calendar->CalendarDate();
            // The calendar is moved 2 days from a typed date and 17 days from today, so the text
            // Ok writes back differs from the text before.
            s->Calendar->SetCalendarDate(shownOn.addDays(shownOn == kToday ? 17 : 2));
            QTest::mouseClick(ok ? s->OKButton : s->CancelButton, Qt::LeftButton);
        });
        QTest::mouseClick(endBox ? dialog->CalendarTo : dialog->CalendarFrom, Qt::LeftButton);
        QCOMPARE(shownOn, opensOn);
        QCOMPARE(box->text(), after);
    }

    // The caller's marking of the days with entries reaches the selector.
    void calendarButtonShowsTheMarks()
    {
        auto dialog = make("print");
        QList<QDate> asked;
        // The selector asks for each month it shows and passes a list to fill with day numbers as
        // strings. Here "3" marks the third day.
        dialog->OnMarkDays = [&asked](QStringList &list, int year, int month) {
            asked << QDate(year, month, 1);
            list << QStringLiteral("3");
        };
        dialog->FromDate = QDate(1999, 2, 10);
        dialog->show();
        dialog->PrintRangeOfDates->click();
        QStringList marks;
        WhenModal([&](QWidget *modal) {
            marks = qobject_cast<TDateSelector *>(modal)->EntryDays();
        });
        QTest::mouseClick(dialog->CalendarFrom, Qt::LeftButton);
        QCOMPARE(marks, QStringList{"3"});
        // contains is used, not equality, because the selector may also ask about other months.
        QVERIFY(asked.contains(QDate(1999, 2, 1)));
    }

    // The list starts in the user's documents folder, never the diary
    // folder a sync engine shares.
    void exportStartsInTheDocumentsFolder()
    {
        QTemporaryDir home;
        // HOME and XDG_CONFIG_HOME are saved and put back by the scope guard on any exit,
        // including a QCOMPARE that fails and returns early.
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // With the config folder inside the temporary home, QStandardPaths finds the Documents
        // folder from this home and not from the real user's settings.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
        auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        // Backup sorts before Entries, and Backup has a child folder so that entering it shows
        // something below.
        QDir(home.path()).mkpath("Documents/Backup/2024");
        QDir(home.path()).mkpath("Documents/Entries");
        const QString documents = QDir::cleanPath(home.filePath("Documents"));
        TSaveOptions dialog;
        QCOMPARE(dialog.DirectoryListBox1->Directory(), documents);
        // The chain from the drive down to the folder, then its subfolders.
        const int count = dialog.DirectoryListBox1->count();
        QVERIFY(count >= 3);
        QCOMPARE(dialog.DirectoryListBox1->item(count - 2)->text().trimmed(), QStringLiteral("Backup"));
        QCOMPARE(dialog.DirectoryListBox1->item(count - 1)->text().trimmed(), QStringLiteral("Entries"));
        // Item texts carry padding, which is why each comparison trims them first.
        QCOMPARE(dialog.DirectoryListBox1->currentItem()->text().trimmed(), QStringLiteral("Documents"));

        // Entering a subfolder, then one of the folders above it.
        emit dialog.DirectoryListBox1->itemActivated(dialog.DirectoryListBox1->item(count - 2));
        QCOMPARE(dialog.DirectoryListBox1->Directory(), documents + "/Backup");
        QCOMPARE(dialog.DirectoryListBox1->item(dialog.DirectoryListBox1->count() - 1)->text().trimmed(),
                 QStringLiteral("2024"));
        // Item 0 is the top of the chain, so opening it moves the list to the drive itself.
        emit dialog.DirectoryListBox1->itemActivated(dialog.DirectoryListBox1->item(0));
        QCOMPARE(dialog.DirectoryListBox1->Directory(), dialog.DirectoryListBox1->Drive());

        // Without a documents folder, the home folder.
        QDir(documents).removeRecursively();
        // A new dialog, made after Documents is removed, starts in the home folder.
        QCOMPARE(TSaveOptions().DirectoryListBox1->Directory(), QDir::cleanPath(home.path()));
    }

    void drivesStartWithTheRootAndHome()
    {
        // The root comes first and the home folder second, and the /proc and /sys pseudo file
        // systems are left out.
        const QStringList drives = TDriveComboBox::Drives();
        QCOMPARE(drives.value(0), QStringLiteral("/"));
        QCOMPARE(drives.value(1), QDir::cleanPath(QDir::homePath()));
        QVERIFY(!drives.contains("/proc"));
        QVERIFY(!drives.contains("/sys"));

        TSaveOptions dialog;
        dialog.DriveComboBox1->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which only user interaction sends, so the
        // signal is emitted by hand to make the folder list follow the drive box.
        emit dialog.DriveComboBox1->activated(0);
        QCOMPARE(dialog.DirectoryListBox1->Directory(), QStringLiteral("/"));
        QVERIFY(dialog.DirectoryListBox1->count() > 1);
    }
};

// QTEST_MAIN creates the application object that the dialogs need and runs every private slot in
// order.
QTEST_MAIN(TestRangeOptions)
#include "tst_rangeoptions.moc"
