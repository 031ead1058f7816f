// The Tags window driven as a user drives it: the tags of a small diary
// counted, rows chosen by clicks and keys, their entries listed and opened,
// a tag renamed through the window's dialog and restored, the counts
// following an entry written by another machine; and from the main window,
// its Find menu key and the tagged days marked on the calendar and the
// year map.

#include "base/Placement.h"
#include "MainScreenFixture.h"

#include "calendar/CalendarWithGlyphs.h"
#include "calendar/DateSelector.h"
#include "output/EntryTextCache.h"
#include "output/HeatMap.h"
#include "output/StatisticsWindow.h"
#include "output/Tags.h"
#include "output/TagsWindow.h"
#include "richtext/RtfPlainText.h"
#include "store/Backups.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

namespace {

QByteArray Rtf(const QByteArray &body)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + body + "\\par}";
}

void Entry(const QDate &date, const QByteArray &body)
{
    CreateFolderPath(EntriesFolder());
    QString error;
    QVERIFY2(WriteEntryFile(EntryFileName(date), Rtf(body), DiaryKey(), &error), qPrintable(error));
}

QString EntryText(const QDate &date)
{
    QByteArray rtf;
    QString error;
    if (!ReadEntryFile(EntryFileName(date), DiaryKey(), &rtf, &error))
        return error;
    return EntryPlainText(rtf).trimmed();
}

QStringList Summaries(const QList<TagSummary> &tags)
{
    QStringList lines;
    for (const TagSummary &tag : tags)
        lines << QStringLiteral("%1 %2 %3").arg(tag.name).arg(tag.entries).arg(tag.last.toString(Qt::ISODate));
    return lines;
}

const QDate jan4(2021, 1, 4), feb1(2021, 2, 1), mar15(2021, 3, 15), mar20(2021, 3, 20), apr1(2021, 4, 1);

// A small diary: #walk in three entries (one in capitals), #sea and #work
// in two each, one entry with no tag.
void SmallDiary()
{
    Entry(jan4, "Out for a #walk by the #sea.");
    Entry(feb1, "#Walk in the rain.");
    Entry(mar15, "Letters all day. #work");
    Entry(mar20, "A #sea swim after #work");
    Entry(QDate(2021, 3, 21), "Nothing tagged, a C#m chord.");
    Entry(apr1, "Another #walk.");
}

void ClickRow(QTreeView *view, int row, Qt::KeyboardModifiers modifiers = {})
{
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rect.center());
}

} // namespace

class TestTagsWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;
    std::unique_ptr<TTagsForm> form;

    // The window on its own, shown and counted as the Find menu opens it.
    void open()
    {
        form = std::make_unique<TTagsForm>();
        form->Key = [] { return DiaryKey(); };
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->Count();
        QTRY_VERIFY(!form->Counting() && !form->Tags().isEmpty());
    }

private slots:
    void init()
    {
        f = std::make_unique<MainScreenFixture>();
        SmallDiary();
    }
    void cleanup()
    {
        form.reset();
        f.reset();
        ForgetEntryTexts();
    }

    // Every tag with its entries and its last date, by use, then by name
    // once the order box is turned by the keyboard.
    void countsOfASmallDiary()
    {
        open();
        QCOMPARE(Summaries(form->Tags()), QStringList({"walk 3 2021-04-01", "sea 2 2021-03-20", "work 2 2021-03-20"}));
        const QAbstractItemModel *rows = form->TagList->model();
        QCOMPARE(rows->index(0, 0).data().toString(), QStringLiteral("#walk"));
        QCOMPARE(rows->index(0, 1).data().toString(), QStringLiteral("3"));
        QCOMPARE(rows->index(0, 2).data().toString(), FormatDate(QStringLiteral("ddddd"), apr1));
        // A screen reader hears a row as a sentence.
        QCOMPARE(rows->index(0, 0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("#walk: 3 entries, the last on Thursday, April 1, 2021"));

        form->OrderBox->setFocus();
        QTest::keyClick(form->OrderBox, Qt::Key_Down);
        QCOMPARE(Summaries(form->Tags()), QStringList({"sea 2 2021-03-20", "walk 3 2021-04-01", "work 2 2021-03-20"}));
        QCOMPARE(form->CountLabel->text(), QStringLiteral("3 tags"));
    }

    // A click on a tag lists its entries; Ctrl and a click on another
    // combines them, all of them or, by the radio button, any.
    void choosingTagsListsTheirEntries()
    {
        open();
        ClickRow(form->TagList, 0); // #walk
        QTRY_COMPARE(form->ShownDates(), (QList<QDate>{jan4, feb1, apr1}));
        QCOMPARE(form->ChosenTags(), QStringList{"walk"});
        const QAbstractItemModel *entries = form->Entries->model();
        QCOMPARE(entries->index(0, 1).data().toString(), QStringLiteral("Out for a #walk by the #sea."));
        QCOMPARE(form->CountLabel->text(), QStringLiteral("3 entries"));
        // The list says which tag is current.
        QCOMPARE(form->TagList->accessibleDescription(),
                 QStringLiteral("#walk: 3 entries, the last on Thursday, April 1, 2021"));

        ClickRow(form->TagList, 1, Qt::ControlModifier); // and #sea
        QTRY_COMPARE(form->ShownDates(), (QList<QDate>{jan4}));
        QCOMPARE(form->ChoiceNote(), QStringLiteral("tagged #walk and #sea"));
        QTest::mouseClick(form->AnyOfThem, Qt::LeftButton);
        QTRY_COMPARE(form->ShownDates(), (QList<QDate>{jan4, feb1, mar20, apr1}));
        QCOMPARE(form->ChosenDates(), (QSet<QDate>{jan4, feb1, mar20, apr1}));
        QCOMPARE(form->ChoiceNote(), QStringLiteral("tagged #walk or #sea"));
        // The keyboard's way: Tab on to the entries, Down, and the list
        // says its current entry as date and line.
        ClickRow(form->Entries, 0);
        QTest::keyClick(form->Entries, Qt::Key_Down);
        QCOMPARE(form->Entries->accessibleDescription(), QStringLiteral("Monday, February 1, 2021: #Walk in the rain."));
    }

    // Enter on an entry's row (or a double-click) asks for its date.
    void enterOpensTheEntry()
    {
        open();
        QSignalSpy opened(form.get(), &TTagsForm::OpenEntry);
        form->TagList->setFocus();
        QTest::keyClick(form->TagList, Qt::Key_Space); // the first tag, #walk
        QTRY_COMPARE(form->ShownDates().size(), 3);
        QTest::keyClick(form->TagList, Qt::Key_Return); // on to its entries
        QVERIFY(form->Entries->hasFocus());
        QTest::keyClick(form->Entries, Qt::Key_Down);
        QTest::keyClick(form->Entries, Qt::Key_Return);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().at(0).toDate(), feb1);
        QCOMPARE(opened.first().at(1).toString(), QStringLiteral("#Walk"));
        const QRect third = form->Entries->visualRect(form->Entries->model()->index(2, 1));
        QTest::mouseClick(form->Entries->viewport(), Qt::LeftButton, {}, third.center());
        QTest::mouseDClick(form->Entries->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.last().at(0).toDate(), apr1);
    }

    // Renaming, or merging into a tag that exists, through the window's
    // dialog: the question says how many entries change, every one of them
    // changes, the report says so, and restoring the snapshot made first
    // brings the old text back.
    void renameThroughTheDialogAndRestore_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("rename") << 0 << "hike" << "Rename #walk to #hike in 3 entries?"
                                << "#walk is now #hike in 3 entries."
                                << QStringList({"hike 3 2021-04-01", "sea 2 2021-03-20", "work 2 2021-03-20"})
                                << "hike";
        QTest::newRow("merge") << 1 << "#Work" << "Merge #sea into #work? #sea becomes #work in 2 entries; "
                                                  "#work is in 2 entries already."
                               << "#sea is now #Work in 2 entries."
                               << QStringList({"walk 3 2021-04-01", "work 3 2021-03-20"}) << "work";
    }
    void renameThroughTheDialogAndRestore()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, question);
        QFETCH(QString, report);
        QFETCH(QStringList, after);
        QFETCH(QString, chosen);
        open();
        const QString before = EntryText(jan4);
        ClickRow(form->TagList, row);
        bool asked = false;
        WhenModal<TRenameTagDialog>([&](TRenameTagDialog *dialog) {
            asked = true;
            QVERIFY(!dialog->OKButton->isEnabled()); // the old name as it is
            QTest::keyClick(dialog->NewName, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog->NewName, typed);
            QVERIFY(dialog->OKButton->isEnabled());
            QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
        });
        MessageRecorder messages;
        messages.answers << true;
        QTest::keyClick(form->TagList, Qt::Key_F2);
        QVERIFY(asked);
        QVERIFY2(messages.texts().size() == 2, qPrintable(messages.texts().join('\n')));
        QVERIFY2(messages.texts().first().startsWith(question), qPrintable(messages.texts().first()));
        QVERIFY(messages.texts().first().contains(QStringLiteral("File > Restore from Backup")));
        QCOMPARE(messages.texts().last(), report);
        QTRY_COMPARE(Summaries(form->Tags()), after);
        // The new name is chosen, its entries listed.
        QTRY_COMPARE(form->ChosenTags(), QStringList{chosen});
        QTRY_COMPARE(form->ShownDates().size(), 3);
        QVERIFY(EntryText(jan4) != before);

        const QList<BackupSnapshot> snapshots = ListSnapshots(false);
        QVERIFY(!snapshots.isEmpty());
        QCOMPARE(snapshots.first().why, QStringLiteral("before renaming a tag"));
        QString keptBefore, error;
        QCOMPARE(MakeSnapshot(Now().addSecs(1), true, &keptBefore, &error, QStringLiteral("before a restore")),
                 SnapshotResult::Made);
        QStringList kept;
        QVERIFY2(RestoreSnapshot(snapshots.first().folder, keptBefore, &kept, &error), qPrintable(error));
        QCOMPARE(EntryText(jan4), before);
        // The window follows the restored files.
        QTRY_COMPARE(Summaries(form->Tags()),
                     QStringList({"walk 3 2021-04-01", "sea 2 2021-03-20", "work 2 2021-03-20"}));
    }

    // An entry another machine writes (a sync tool renames it into the
    // folder) is counted, and listed for the tag chosen, without a word
    // from the user.
    void countsFollowAFileChangedOnDisk()
    {
        open();
        ClickRow(form->TagList, 0); // #walk
        QTRY_COMPARE(form->ShownDates().size(), 3);
        Entry(QDate(2021, 5, 5), "A long #walk in the #garden.");
        QTRY_COMPARE(Summaries(form->Tags()),
                     QStringList({"walk 4 2021-05-05", "sea 2 2021-03-20", "work 2 2021-03-20", "garden 1 2021-05-05"}));
        QTRY_COMPARE(form->ShownDates(), (QList<QDate>{jan4, feb1, apr1, QDate(2021, 5, 5)}));
        QCOMPARE(form->ChosenTags(), QStringList{"walk"});
        QVERIFY(QFile::remove(EntryFileName(feb1)));
        QTRY_COMPARE(form->ShownDates(), (QList<QDate>{jan4, apr1, QDate(2021, 5, 5)}));
    }

    // Beside the main window where it fits; where neither side has room
    // for it, over part of the main window, never past the screen's edge.
    void staysOnTheScreen()
    {
        QVERIFY(f->start(QDate(2021, 6, 1)));
        const QRect screen = ScreenArea();
        f->screen->setGeometry(screen.adjusted(120, 40, -120, -40));
        f->screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->screen.get()));
        QTest::keyClick(f->screen.get(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        TTagsForm *tags = f->screen->TagsForm;
        QVERIFY(tags && tags->isVisible());
        QVERIFY2(screen.contains(tags->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(tags->frameGeometry().x())
                                .arg(tags->frameGeometry().y())
                                .arg(tags->frameGeometry().width())
                                .arg(tags->frameGeometry().height())));
    }

    // From the main window: the Find menu's key opens it, the keys choose a
    // tag and open an entry on the page with the tag selected, and while the
    // choice stands its days are marked on the calendar and the year map,
    // and said there.
    void fromTheMainWindow()
    {
        QVERIFY(f->start(QDate(2021, 6, 1)));
        QAction *item = f->screen->MenuItem(QStringLiteral("Tags1"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("&Tags..."));
        f->screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->screen.get()));
        QTest::keyClick(f->screen.get(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        TTagsForm *tags = f->screen->TagsForm;
        QVERIFY(tags && tags->isVisible());
        QTRY_VERIFY(!tags->Counting() && tags->Tags().size() == 3);
        QVERIFY(tags->TagList->hasFocus());
        QTest::keyClick(tags->TagList, Qt::Key_Space); // the first, #walk
        QTRY_COMPARE(tags->ShownDates().size(), 3);
        QTest::keyClick(tags->TagList, Qt::Key_Return);
        QTest::keyClick(tags->Entries, Qt::Key_Down);
        QTest::keyClick(tags->Entries, Qt::Key_Return);
        QCOMPARE(f->screen->CurrentDate, feb1);
        QCOMPARE(f->screen->WPRichText1->textCursor().selectedText(), QStringLiteral("#Walk"));

        bool calendarSeen = false;
        WhenModal<TDateSelector>([&](TDateSelector *selector) {
            calendarSeen = true;
            QCOMPARE(selector->TaggedDays(), QStringList{"1"});
            QCOMPARE(selector->Calendar->DayNote(feb1), QStringLiteral("has an entry, tagged #walk"));
            QVERIFY(selector->Calendar->DayNote(QDate(2021, 2, 2)).isEmpty());
            selector->CancelButton->click();
        });
        f->screen->CalendarButtonClick();
        QVERIFY(calendarSeen);

        bool mapSeen = false;
        WhenModal<TStatisticsForm>([&](TStatisticsForm *statistics) {
            mapSeen = true;
            QVERIFY(statistics->HeatMap->IsMarked(apr1));
            QVERIFY(!statistics->HeatMap->IsMarked(mar15));
            QVERIFY2(statistics->HeatMap->DayText(apr1).endsWith(QStringLiteral(", tagged #walk")),
                     qPrintable(statistics->HeatMap->DayText(apr1)));
            statistics->CloseButton->click();
        });
        f->screen->DiaryStatistics1Click();
        QVERIFY(mapSeen);

        // A rename of the tag the page shows: the page shows it renamed, as
        // this program's own writing, not as another machine's.
        WhenModal<TRenameTagDialog>([](TRenameTagDialog *dialog) {
            QTest::keyClick(dialog->NewName, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog->NewName, QStringLiteral("hike"));
            QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
        });
        f->messages.answers << true;
        tags->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tags));
        tags->TagList->setFocus();
        QTest::keyClick(tags->TagList, Qt::Key_F2);
        QCOMPARE(f->messages.last(), QStringLiteral("#walk is now #hike in 3 entries."));
        QCOMPARE(f->screen->WPRichText1->toPlainText().trimmed(), QStringLiteral("#hike in the rain."));
        QTest::qWait(600); // (the page's look at its file on disk)
        QVERIFY2(!f->screen->StatusText().contains(QStringLiteral("another machine")),
                 qPrintable(f->screen->StatusText()));

        // Closed, the window marks nothing.
        tags->close();
        QVERIFY(f->screen->TaggedDays().isEmpty());
    }
};

QTEST_MAIN(TestTagsWindow)
#include "tst_tagswindow.moc"
