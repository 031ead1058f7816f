/*
 * Tests the diary's main window as a user drives it: starting on a day, stepping between days,
 * typing, saving, cancelling and deleting entries, the settings and window places written on
 * close, the menu, the layout inside the ring panel, the encrypted store, and folders or files
 * that cannot be written or read. Each case gets a fresh MainScreenFixture in init and loses it in
 * cleanup, so no window, folder, setting or recorded message carries over to the next case. The
 * fixture lays out the program folder, writes entries, types into the page, records message boxes
 * and answers them from a queue, and starts the screen with a given day as today. The cases then
 * call the screen's click handlers directly or send it keys. Dialogs that open during a start are
 * answered by WhenModal hooks, which have to be set before the start.
 */
#include "MainScreenFixture.h"
#include "tools/FloatingPalette.h"

#include "base/MachineFolders.h"
#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "app/MainScreen.h"
#include "app/OpeningMessage.h"
#include "base/Placement.h"
#include "base/ProgramFolder.h"
#include "controls/RingPanel.h"
#include "richtext/WPToolBar.h"
#include "richtext/RtfReader.h"
#include "richtext/WPRichText.h"
#include "store/Crypt.h"
#include "store/EntryFiles.h"
#include "base/PasswordCodec.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <memory>


// Every case needs the fixture made in init. start, or a screen built by hand, must come before
// anything in f->screen is used.
class TestMainScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;

    // The default day, 5 March 1999, is a Friday. That is why the date label reads "Friday, March
    // 5, 1999" and the day after it is a Saturday.
    bool start(const QDate &today = QDate(1999, 3, 5)) { return f->start(today); }
    // These wrappers let a case write a raw entry file from plain text and read plain text back
    // from RTF bytes, such as bytes it has deciphered itself.
    static QByteArray rtfOf(const QString &text) { return MainScreenFixture::rtfOf(text); }
    static QString textOf(const QByteArray &rtf) { return MainScreenFixture::textOf(rtf); }

private slots:
    // A new fixture for each case. Resetting it in cleanup destroys the screen and its folder
    // before the next case starts.
    void init() { f = std::make_unique<MainScreenFixture>(); }
    void cleanup() { f.reset(); }

    void startsOnTodayWithAnEmptyPage()
    {
        QVERIFY(start());
        QCOMPARE(f->screen->DateLabel->text(), QStringLiteral("Friday, March 5, 1999"));
        QCOMPARE(f->screen->CurrentDate, QDate(1999, 3, 5));
        QVERIFY(f->screen->WPRichText1->IsEmpty());
        QVERIFY(!f->screen->EntryChanged());
        // Starting creates the Entries folder even though nothing has been written yet.
        QVERIFY(QFileInfo(f->folder.file("Entries")).isDir());
        // The empty page takes the default font.
        QCOMPARE(f->screen->WPRichText1->currentCharFormat().font().family(), QStringLiteral("Arial"));
        QCOMPARE(f->screen->WPRichText1->currentCharFormat().font().pointSize(), 10);
        // Nothing was asked or reported while starting on an empty day.
        QVERIFY(f->messages.messages.isEmpty());
    }

    // The screen is built by hand instead of through f->start, so that StartMinimized can be set
    // before FormCreate runs.
    void startedMinimisedComesUpMinimised()
    {
        QVERIFY(f->writeEntry(QDate(1999, 3, 5), "Loaded anyway"));
        // The clock is pinned to 10:00 on the day of the written entry, so that entry is today's.
        PinClock(QDateTime(QDate(1999, 3, 5), QTime(10, 0)));
        f->screen = std::make_unique<TMainScreen>();
        f->screen->StartMinimized = true;
        QVERIFY(f->screen->FormCreate());
        f->screen->showMinimized();
        // This waits for the first-activation work to run although the window is only ever shown
        // minimised. The entry must still be loaded.
        QTRY_VERIFY(!f->screen->FirstActivation);
        QVERIFY(f->screen->isMinimized());
        QCOMPARE(f->screen->WPRichText1->toPlainText(), QStringLiteral("Loaded anyway"));
    }

    // What a screen reader gets: every button of the window named, and the
    // page by the day it holds, the name following a change of day.  The
    // tool bar's boxes carry the names of what they set; on this desktop the
    // bridge still speaks a box's value as its name (its label relation is
    // the way there, not yet made).
    void controlsAreNamedForScreenReaders()
    {
        QVERIFY(f->writeEntry(QDate(1999, 3, 6), QStringLiteral("Saturday")));
        QVERIFY(start());
        QStringList unnamed;
        // The walk covers every button that would be visible in the window. The accessibility
        // layer is asked for each button's name, and the name is trimmed, so a blank name counts
        // as unnamed.
        for (QWidget *widget : f->screen->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(f->screen.get()) || !qobject_cast<QAbstractButton *>(widget))
                continue;
            QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(widget);
            const QString name = reader ? reader->text(QAccessible::Name).trimmed() : QString();
            if (name.isEmpty())
                unnamed << QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(widget->metaObject()->className()),
                                                               widget->objectName(), name);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        const TWPToolBar *bar = f->screen->WPToolBar2;
        QCOMPARE((QStringList{bar->FontNameList->accessibleName(), bar->FontSizeList->accessibleName(),
                              bar->TextColorList->accessibleName(), bar->BackgroundColorList->accessibleName()}),
                 (QStringList{"Font", "Font size", "Text colour", "Highlight"}));

        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(f->screen->WPRichText1);
        QVERIFY(page);
        // The page's name is "Entry for " followed by the date label's text. After Next it must
        // follow the label to the new day.
        QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Entry for ") + f->screen->DateLabel->text());
        QVERIFY(f->screen->DateLabel->text().contains(QStringLiteral("1999")));
        QTest::mouseClick(f->screen->Nextbutton, Qt::LeftButton);
        QCOMPARE(f->screen->CurrentDate, QDate(1999, 3, 6));
        QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Entry for ") + f->screen->DateLabel->text());
        QVERIFY(f->screen->DateLabel->text().contains(QStringLiteral("6")));
    }

    // The diary's QY.INI gets only the shared keys that changed; the
    // palette's and the window's places are this machine's own.
    void firstStartWritesOnlyWhatChanged()
    {
        // Without QY.INI this is a first start, so the opening message comes up.
        QFile::remove(f->folder.file("QY.INI"));
        bool shown = false;
        // The hook checks the message's title and text, ticks "do not show", and presses OK.
        WhenModal<TShowOpeningMessage>([&](TShowOpeningMessage *dialog) {
            shown = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Quillary!"));
            // the diary's real folder, not "\\ENTRIES"
            QStringList said;
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                said << label->text();
            QVERIFY2(said.join(' ').contains(ProgramFolder() + "Entries subdirectory"), qPrintable(said.join(' ')));
            QVERIFY(!dialog->DontShow->isChecked());
            dialog->DontShow->setChecked(true);
            dialog->OKButton->click();
        });
        QVERIFY(start());
        QVERIFY(shown);
        // Starting alone writes no QY.INI. The file appears only when the window closes.
        QVERIFY(!QFileInfo::exists(f->folder.file("QY.INI")));
        const QPoint palette = f->screen->FloatingPalette->pos(); // beside the window
        QVERIFY(f->screen->close());
        // Exactly one section with one key, and CRLF line ends: only the shared setting that
        // changed goes into the diary's file.
        QCOMPARE(f->folder.read("QY.INI"), QByteArray("[Opening Screen]\r\nshow=0\r\n"));
        // The icon palette's visibility and place, and the window's placement, go to this
        // machine's settings file instead.
        const IniFile machine(MachineSettingsFileName());
        QCOMPARE(machine.ReadString("Icons", "Visible", QString()), QStringLiteral("0"));
        QCOMPARE(machine.ReadInteger("Icons", "Top", 0), palette.y());
        QCOMPARE(machine.ReadInteger("Icons", "Left", 0), palette.x());
        QVERIFY(machine.ReadInteger("TMainScreen_Placement", "Bottom", 0) > 0);

        // Ticked: no message at the next start, and a start and close that
        // change nothing leave QY.INI as it is, the very file.
        f->screen.reset();
        const QByteArray before = f->folder.read("QY.INI");
        // The metadata-change time moves whenever the file is rewritten or replaced. An equal time
        // shows that QY.INI was not touched at all, not just rewritten with the same bytes.
        const auto inode = QFileInfo(f->folder.file("QY.INI")).fileTime(QFileDevice::FileMetadataChangeTime);
        QVERIFY(start());
        // Moving the window changes only machine settings, so QY.INI must stay as it was.
        f->screen->move(f->screen->pos() + QPoint(40, 30));
        QVERIFY(f->screen->close());
        QCOMPARE(f->folder.read("QY.INI"), before);
        QCOMPARE(QFileInfo(f->folder.file("QY.INI")).fileTime(QFileDevice::FileMetadataChangeTime), inode);
    }

    // "Do not show this message again" holds after File > Exit, whatever
    // the session read its settings again for in between.
    void refusedOpeningMessageStaysRefused_data()
    {
        // true opens Change Default Font and cancels it between start and exit; false goes
        // straight to exit.
        QTest::addColumn<bool>("defaultFont"); // Change Default Font, cancelled
        QTest::newRow("a plain session") << false;
        QTest::newRow("Change Default Font, Cancel") << true;
    }
    void refusedOpeningMessageStaysRefused()
    {
        QFETCH(bool, defaultFont);
        QFile::remove(f->folder.file("QY.INI"));
        int shown = 0;
        // The hook counts how often the message appears. It ticks the box with a real mouse click,
        // so the box's own click handling runs, and then presses OK.
        const auto untick = [&shown](TShowOpeningMessage *dialog) {
            ++shown;
            if (!dialog->DontShow->isChecked())
                QTest::mouseClick(dialog->DontShow, Qt::LeftButton, {}, QPoint(8, dialog->DontShow->height() / 2));
            dialog->OKButton->click();
        };
        WhenModal<TShowOpeningMessage>(untick);
        QVERIFY(start());
        QCOMPARE(shown, 1);
        if (defaultFont) {
            // Whatever dialog Change Default Font opens is rejected.
            WhenModal<QDialog>([](QDialog *dialog) { dialog->reject(); });
            f->screen->MenuItem("mnuDefaultFont")->trigger();
        }
        // The session ends through File > Exit, not close(), because that is the path the saved
        // refusal must survive.
        f->screen->MenuItem("exit1")->trigger();
        QVERIFY(!f->screen->isVisible());
        f->screen.reset();
        // The refusal must be in QY.INI once the screen is gone.
        QCOMPARE(IniFile(f->folder.file("QY.INI")).ReadString("Opening Screen", "show", QString()), "0");
        // The next start must not show it.  The look-out ends with this
        // case: one left waiting would act in the next case's start.
        bool shownAgain = false;
        // Every 5 ms the timer checks for the opening message. If the message shows, it is counted
        // and dismissed, so the start does not block on it.
        QTimer lookOut;
        QObject::connect(&lookOut, &QTimer::timeout, [&shownAgain] {
            if (auto *dialog = qobject_cast<TShowOpeningMessage *>(QApplication::activeModalWidget())) {
                shownAgain = true;
                dialog->OKButton->click();
            }
        });
        lookOut.start(5);
        QVERIFY(start());
        lookOut.stop();
        QVERIFY(!shownAgain);
        QCOMPARE(shown, 1);
    }

    // An older diary kept the places in QY.INI: they are the start values
    // on a machine that has none of its own, and stay in the file untouched.
    void olderPlacesAreReadOnceAndLeft()
    {
        // Older places: window 120,90 to 740,560, and palette at left 400, top 300. show=0 keeps
        // the opening message away.
        const QByteArray older = "[TMainScreen_Placement]\r\nLeft=120\r\nTop=90\r\nRight=740\r\nBottom=560\r\n"
                                 "Maximized=0\r\n[Icons]\r\nVisible=0\r\nFile=C:\\QUILLARY\\ICONS\\MISC1.ICL\r\n"
                                 "Top=300\r\nLeft=400\r\n[Opening Screen]\r\nshow=0\r\n";
        QVERIFY(f->folder.write("QY.INI", older));
        QVERIFY(start());
        // The window's frame starts at the Left and Top of the older file.
        QCOMPARE(f->screen->frameGeometry().topLeft(), QPoint(120, 90));
        QCOMPARE(f->screen->IconsLeft, 400);
        f->screen->move(200, 150);
        QVERIFY(f->screen->close());
        // QY.INI keeps the older keys byte for byte, even though the window moved.
        QCOMPARE(f->folder.read("QY.INI"), older);
        const IniFile machine(MachineSettingsFileName());
        // The new window place, and the palette place taken over from the older file, land in this
        // machine's settings.
        QCOMPARE(machine.ReadInteger("TMainScreen_Placement", "Left", 0), 200);
        QCOMPARE(machine.ReadInteger("Icons", "Left", 0), 400);
    }

    // A stored entry is loaded unchanged. Typing makes Save and Cancel visible, and Cancel puts
    // back the stored text, both on the page and in the file.
    void typingShowsSaveAndCancel_CancelRestores()
    {
        QVERIFY(f->writeEntry(QDate(1999, 3, 5), "Stored words"));
        QVERIFY(start());
        QCOMPARE(f->screen->WPRichText1->toPlainText(), QStringLiteral("Stored words"));
        QVERIFY(!f->screen->EntryChanged());
        f->type("x");
        QVERIFY(f->screen->SaveButton->isVisible());
        QVERIFY(f->screen->CancelButton->isVisible());
        f->screen->CancelButton->click();
        QVERIFY(!f->screen->EntryChanged());
        QCOMPARE(f->screen->WPRichText1->toPlainText(), QStringLiteral("Stored words"));
        QCOMPARE(f->entryText(QDate(1999, 3, 5)), QStringLiteral("Stored words"));
    }

    // Next saves the typed page without asking and moves to 6 March.
    void nextSavesWithoutAsking()
    {
        QVERIFY(start());
        f->type("Went to the sea");
        f->screen->Nextbutton->click();
        QCOMPARE(f->screen->CurrentDate, QDate(1999, 3, 6));
        QCOMPARE(f->screen->DateLabel->text(), QStringLiteral("Saturday, March 6, 1999"));
        QVERIFY(!f->screen->EntryChanged());
        QVERIFY(f->messages.messages.isEmpty());
        QCOMPARE(f->entryText(QDate(1999, 3, 5)), QStringLiteral("Went to the sea"));
        // The file is RTF that our reader and others open.
        QVERIFY(f->folder.read("Entries/19990305.QYE").startsWith("{\\rtf1"));
        // The empty day the window stepped onto gets no file.
        QVERIFY(!QFileInfo::exists(f->folder.file("Entries/19990306.QYE")));
        f->screen->PriorButton->click();
        QCOMPARE(f->screen->WPRichText1->toPlainText(), QStringLiteral("Went to the sea"));
    }

    // Delete, once confirmed, empties the page and marks it changed. The file goes only when the
    // change is saved, here by stepping to the next day.
    void deleteThenSaveRemovesTheFile()
    {
        QVERIFY(f->writeEntry(QDate(1999, 3, 5), "To be deleted"));
        QVERIFY(start());
        f->messages.answers << true;
        f->screen->DeletebuttonClick();
        QCOMPARE(f->messages.last(), QStringLiteral("Delete this entry?"));
        QVERIFY(f->screen->WPRichText1->IsEmpty());
        QVERIFY(f->screen->EntryChanged());
        QVERIFY(QFileInfo::exists(EntryFileName(QDate(1999, 3, 5)))); // not yet
        f->screen->NextButtonClick();
        QVERIFY(!QFileInfo::exists(EntryFileName(QDate(1999, 3, 5))));
        f->screen->PriorButtonClick();
        // Coming back, the day is known to have no entry.
        QVERIFY(!f->screen->EntryExists);
    }

    // Delete followed by Cancel reloads the entry, and the file keeps its exact bytes.
    void deleteThenCancelKeepsTheFile()
    {
        QVERIFY(f->writeEntry(QDate(1999, 3, 5), "Keep me"));
        QVERIFY(start());
        const QByteArray before = f->folder.read("Entries/19990305.QYE");
        f->messages.answers << true;
        f->screen->DeletebuttonClick();
        f->screen->CancelButtonClick();
        QCOMPARE(f->screen->WPRichText1->toPlainText(), QStringLiteral("Keep me"));
        QCOMPARE(f->folder.read("Entries/19990305.QYE"), before);

        // With the confirmation answered No, the page stays as it is and unchanged.
        f->messages.answers << false; // No: nothing happens
        f->screen->DeletebuttonClick();
        QCOMPARE(f->screen->WPRichText1->toPlainText(), QStringLiteral("Keep me"));
        QVERIFY(!f->screen->EntryChanged());
    }

    // Deleting on a day with no entry and then stepping on must not create any file.
    void emptyPagesNeverCreateFiles()
    {
        QVERIFY(start());
        f->messages.answers << true;
        f->screen->DeletebuttonClick(); // on a day without an entry
        f->screen->NextButtonClick();
        QVERIFY(QDir(EntriesFolder()).entryList(QDir::Files).isEmpty());

        // A single space is an entry.
        f->type(" ");
        f->screen->SaveButtonClick();
        QVERIFY(QFileInfo::exists(EntryFileName(QDate(1999, 3, 6))));
    }

    // Stepping across the year's end and over February. 2024 is a leap year, so the day before 1
    // March is the 29th. In 2023 it is the 28th.
    void dateWrap_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QDate>("to");
        QTest::newRow("new year") << QDate(1999, 12, 31) << true << QDate(2000, 1, 1);
        QTest::newRow("back to leap day") << QDate(2024, 3, 1) << false << QDate(2024, 2, 29);
        QTest::newRow("no leap day") << QDate(2023, 3, 1) << false << QDate(2023, 2, 28);
        QTest::newRow("back over new year") << QDate(2000, 1, 1) << false << QDate(1999, 12, 31);
    }
    void dateWrap()
    {
        QFETCH(QDate, from);
        QFETCH(bool, forward);
        QFETCH(QDate, to);
        QVERIFY(start(from));
        forward ? f->screen->NextButtonClick() : f->screen->PriorButtonClick();
        QCOMPARE(f->screen->CurrentDate, to);
    }

    // First and Last go to the earliest and latest entry files, but the range always takes in
    // today. With files only after today, First stays on 5 March. With files only before it, Last
    // stays there.
    void firstAndLast_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        const QDate today(1999, 3, 5);
        QTest::newRow("none") << QStringList() << today << today;
        QTest::newRow("both sides") << QStringList{"19980101.QYE", "20010203.QYE", "19990101.QYE"}
                                    << QDate(1998, 1, 1) << QDate(2001, 2, 3);
        QTest::newRow("only after today") << QStringList{"20000101.QYE"} << today << QDate(2000, 1, 1);
        QTest::newRow("only before today") << QStringList{"19970101.QYE"} << QDate(1997, 1, 1) << today;
        // Names that are not eight-digit dates, an impossible date (30 February), another
        // extension, or a trailing suffix are all ignored, so First and Last stay on today.
        QTest::newRow("stray names") << QStringList{"notes.QYE", "19990230.QYE", "1.QYE", "x",
                                                    "20050101.txt", "19960101.QYE.bak"}
                                     << today << today;
        // The extension is matched without regard to case.
        QTest::newRow("lower-case extension") << QStringList{"19950505.qye"} << QDate(1995, 5, 5) << today;
    }
    void firstAndLast()
    {
        QFETCH(QStringList, files);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QDir().mkpath(f->folder.file("Entries"));
        for (const QString &name : files)
            QVERIFY(f->folder.write("Entries/" + name, rtfOf(name)));
        QVERIFY(start());
        f->screen->FirstButtonClick();
        QCOMPARE(f->screen->CurrentDate, first);
        f->screen->LastButtonClick();
        QCOMPARE(f->screen->CurrentDate, last);
        // BitBtn1 brings the window back to today from wherever it is.
        f->screen->BitBtn1Click();
        QCOMPARE(f->screen->CurrentDate, QDate(1999, 3, 5));
    }

    // Ctrl+S typed in the page saves through the window's key hook. No "s" reaches the text.
    void ctrlS_savesThroughTheHook()
    {
        QVERIFY(start());
        f->screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->screen.get()));
        f->type("Hooked");
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!f->screen->EntryChanged());
        QCOMPARE(f->entryText(QDate(1999, 3, 5)), QStringLiteral("Hooked"));
        QCOMPARE(f->screen->WPRichText1->toPlainText(), QStringLiteral("Hooked")); // no "s" typed

        // Ctrl+A still reaches the page and selects the whole text.
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f->screen->WPRichText1->textCursor().selectedText(), QStringLiteral("Hooked"));
    }

    // With Shift added, Ctrl+Page Down does nothing. From 5 March, Ctrl+Page Down goes to the 6th,
    // and Ctrl+Page Up twice goes to the 4th.
    void ctrlPageDownMovesOnlyWithCtrlAlone()
    {
        QVERIFY(start());
        f->screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->screen.get()));
        f->screen->WPRichText1->setFocus();
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f->screen->CurrentDate, QDate(1999, 3, 5));
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(f->screen->CurrentDate, QDate(1999, 3, 6));
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_PageUp, Qt::ControlModifier);
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(f->screen->CurrentDate, QDate(1999, 3, 4));
    }

    void layoutFollowsTheRingPanel()
    {
        QVERIFY(start());
        // The three sizes include one smaller than the starting size. processEvents lets the
        // resize reach the panel's layout before the geometry is read.
        for (const QSize size : {QSize(622, 460), QSize(900, 700), QSize(400, 300)}) {
            f->screen->resize(size);
            QCoreApplication::processEvents();
            TRingPanel *panel = f->screen->RingPanel1;
            // Children are placed inside the panel's frame, so every expected position is shifted
            // by the frame width.
            const int inset = panel->frameWidth();
            // The label and the page both start 15 pixels right of the panel's LeftEdge. Their
            // width also leaves 5 pixels before RightEdge.
            const int left = panel->LeftEdge + 15 + inset;
            const int width = panel->width() - (panel->LeftEdge + 15) - (panel->RightEdge + 5);
            QCOMPARE(f->screen->DateLabel->geometry().left(), left);
            QCOMPARE(f->screen->DateLabel->width(), width);
            QCOMPARE(f->screen->TopLine->geometry().top(), 28 + inset);
            QCOMPARE(f->screen->Bottomline->geometry().top(), panel->height() - 20 + inset);
            QCOMPARE(f->screen->WPRichText1->geometry().left(), left);
            QCOMPARE(f->screen->WPRichText1->width(), width);
            // The editor always ends 22 pixels above the panel's bottom.
            QCOMPARE(f->screen->WPRichText1->geometry().top() - inset + f->screen->WPRichText1->height(),
                     panel->height() - 22);
        }
    }

    void menuHasItsCaptionsAndShortcuts()
    {
        QVERIFY(start());
        // Every item of the main menu, menu by menu, in order; "-" is a
        // separator.  Items whose command is not part of this build are
        // disabled.
        struct Item { const char *name, *caption, *keys; bool enabled; };
        // The expected menu, with each item's object name, caption, shortcut text and whether it
        // is enabled on a fresh empty page.
        const QList<QPair<QString, QList<Item>>> menus = {
            {"&File", {
                {"mnuSecurity", "Select or Change Password", "", true},
                {"N1", "-", "", true},
                {"PrintSetup1", "Print Setup", "", true},
                {"PrintNow", "Print", "Ctrl+P", true},
                {"PrintToPdf1", "Print to PDF...", "", true},
                {"N5", "-", "", true},
                {"Export1", "Export (RTF, Text, Markdown, HTML, jrnl)...", "", true},
                {"ImportDiary1", "&Import Diary...", "", true},
                {"N13", "-", "", true},
                {"RestoreFromBackup1", "Restore from Backup...", "", true},
                {"N6", "-", "", true},
                {"exit1", "E&xit", "", true},
            }},
            {"&Edit", {
                {"Undo1", "Undo", "Ctrl+Z", false}, // nothing to undo yet
                {"Redo1", "Redo", "Ctrl+Y", false},
                {"N11", "-", "", true},
                {"Cut1", "Cut", "Ctrl+X", true},
                {"Copy1", "Copy", "Ctrl+C", true},
                {"Paste1", "Paste", "Ctrl+V", true},
                {"DeleteSelection1", "Delete Selection", "", true},
                {"N8", "-", "", true},
                {"SelectAll1", "Select All", "Ctrl+A", true},
                {"SaveChanges1", "Save Changes", "Ctrl+S", true},
                {"DeleteEntry1", "Delete Entry", "Alt+D", true},
                {"N9", "-", "", true},
                {"SpellCheck1", "&Spell Check", "Alt+S", true},
                {"CheckSpellingAsYouType1", "Check Spelling as You Type", "", true},
                {"EnterDate1", "Insert Today's &Date ", "Ctrl+D", true},
                {"InsertTodaystime1", "Insert Current Time", "Ctrl+T", true},
                {"N4", "-", "", true},
                {"InsertTable1", "Insert Table...", "", true},
                {"InsertRow1", "Insert Row", "", false}, // not in a table
                {"DeleteRow1", "Delete Row", "", false},
                {"InsertColumn1", "Insert Column", "", false},
                {"DeleteColumn1", "Delete Column", "", false},
                {"N12", "-", "", true},
                {"mnuWrapTexttofitScreen", "&Wrap Text to fit Screen", "", true},
                {"N7", "-", "", true},
                {"mnuDefaultFont", "Change Default Font", "", true},
                {"mnuLanguage", "&Language and Spelling...", "", true},
                {"N19", "-", "", true},
                {"Templates1", "Te&mplates", "", true},
            }},
            {"Form&at", {
                {"FormatNormal1", "&Normal", "", true},
                {"FormatBold1", "&Bold", "", true},
                {"FormatItalic1", "&Italic", "", true},
                {"FormatUnderline1", "&Underline", "", true},
                {"FormatStrikeOut1", "Stri&ke-out", "", true},
                {"N15", "-", "", true},
                {"FormatAlignLeft1", "Align &Left", "Ctrl+L", true},
                {"FormatCentre1", "&Centre", "Ctrl+E", true},
                {"FormatAlignRight1", "Align &Right", "", true},
                {"FormatJustify1", "&Justify", "Ctrl+J", true},
                {"N16", "-", "", true},
                {"FormatBullets1", "Bulle&ts", "Ctrl+Shift+L", true},
                {"FormatNumbering1", "Nu&mbering", "", true},
                {"N17", "-", "", true},
                {"FormatParagraph1", "&Paragraph Properties...", "", true},
            }},
            {"Inser&t", {
                {"InsertPicture1", "&Picture...", "", true},
                {"InsertSymbol1", "&Symbol...", "", true},
                {"InsertIconTool1", "Show or Hide the &Icon Tool", "", true},
                {"N18", "-", "", true},
                {"InsertPageBreak1", "Page &Break", "", true},
            }},
            {"F&ind", {
                {"mnuFind", "&Find in Current Entry", "Ctrl+F", true},
                {"Replace1", "&Replace in Current Entry", "Ctrl+R", true},
                {"N2", "-", "", true},
                {"mnuFindentrycontaining", "Find Any Entry Containing...", "Ctrl+F4", true},
                {"mnuFindNextBig", "Find Next Entry Containing...", "Ctrl+F5", false},
                {"mnuFindAll", "Find All Entries Containing...", "Ctrl+Shift+F", true},
                {"OnThisDay1", "&On This Day...", "", true},
                {"DiaryStatistics1", "Diary &Statistics...", "", true},
                {"Tags1", "&Tags...", "Ctrl+Shift+T", true},
                {"N14", "-", "", true},
                {"DaysWithTwoVersions1", "Days with Two Versions...", "", true},
            }},
            {"&Help", {
                {"Contents1", "Contents", "F1", true},
                {"About1", "About", "", true},
                {"N3", "-", "", true},
                {"ConfigurationInformation1", "Configuration Information", "", true},
                {"TechnicalSupport1", "Technical Support", "", true},
                {"FrequentlyAskedQuestions1", "Frequently Asked Questions", "", true},
                {"N10", "-", "", true},
                {"VisitOurInternetWebsite1", "Visit Our Internet Website", "", true},
                {"mnuBonusArtwork", "Visit the Bonus Artwork Web Page", "", true},
            }},
        };
        const QList<QAction *> bar = f->screen->menuBar()->actions();
        // The menu bar must have exactly these six menus, in this order, and each menu exactly
        // these items.
        QCOMPARE(bar.size(), menus.size());
        for (int m = 0; m < menus.size(); ++m) {
            QCOMPARE(bar[m]->text(), menus[m].first);
            const QList<QAction *> actions = bar[m]->menu()->actions();
            const QList<Item> &items = menus[m].second;
            QCOMPARE(actions.size(), items.size());
            for (int i = 0; i < items.size(); ++i) {
                const Item &item = items[i];
                QAction *action = actions[i];
                QCOMPARE(action->objectName(), QString::fromLatin1(item.name));
                // MenuItem must find each action by its object name, since the cases trigger
                // commands that way.
                QCOMPARE(f->screen->MenuItem(item.name), action);
                // Separators are checked only for being separators. Their captions in the table
                // are markers.
                if (QByteArray(item.caption) == "-") {
                    QVERIFY2(action->isSeparator(), item.name);
                    continue;
                }
                QCOMPARE(action->text(), QString::fromLatin1(item.caption));
                // Shortcuts are compared as text. An empty string means the item has no shortcut.
                QCOMPARE(action->shortcut().toString(), QString::fromLatin1(item.keys));
                QCOMPARE(action->isEnabled(), item.enabled);
            }
        }
        // Redo also answers to Ctrl+Shift+Z.
        QVERIFY(f->screen->MenuItem("Redo1")->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
        // Wrapping text to the window is on by default.
        QVERIFY(f->screen->MenuItem("mnuWrapTexttofitScreen")->isChecked());

        // In a table's cell the row and column commands are offered, and a
        // new table is not; out of it again, the other way round.
        f->screen->WPRichText1->InsertTable(2, 2);
        for (const char *name : {"InsertRow1", "DeleteRow1", "InsertColumn1", "DeleteColumn1"})
            QVERIFY2(f->screen->MenuItem(name)->isEnabled(), name);
        QVERIFY(!f->screen->MenuItem("InsertTable1")->isEnabled());
        f->screen->WPRichText1->moveCursor(QTextCursor::End);
        QVERIFY(!f->screen->MenuItem("InsertRow1")->isEnabled());
        QVERIFY(f->screen->MenuItem("InsertTable1")->isEnabled());
    }

    void passwordKeepsPlainTextOffTheDisk()
    {
        // The fixture stores the password, and the entry is written enciphered under it.
        f->storePassword("SECRET");
        QVERIFY(f->writeEntry(QDate(1999, 3, 5), "Hidden thoughts", "SECRET"));
        QVERIFY(start());
        QCOMPARE(f->screen->UserPassword, QStringLiteral("SECRET"));
        QCOMPARE(f->screen->WPRichText1->toPlainText(), QStringLiteral("Hidden thoughts"));
        f->screen->WPRichText1->moveCursor(QTextCursor::End);
        f->type(" and more");
        f->screen->NextButtonClick();

        const QByteArray onDisk = f->folder.read("Entries/19990305.QYE");
        // Neither the RTF header nor a word of the text may appear in the file.
        QVERIFY(!onDisk.contains("rtf"));
        QVERIFY(!onDisk.contains("thoughts"));
        const QByteArray plain = DecipherBytes(onDisk, "SECRET");
        QCOMPARE(textOf(plain), QStringLiteral("Hidden thoughts and more"));
        // Deciphering keeps the length, so the cipher adds no header or padding.
        QCOMPARE(plain.size(), onDisk.size());
        // No plain-text working copy is left in the program folder.
        QVERIFY(!QFileInfo::exists(f->folder.file("Eraseme.rtf")));
        // The stored password is kept byte for byte.
        f->screen->close();
        // The stored password reads back as EncryptString of the password.
        QCOMPARE(IniFile(f->folder.file("QY.INI")).ReadString("Security", "Password", QString()),
                 EncryptString("SECRET"));
    }

    void leftoverErasemeIsDeleted()
    {
        // A plain-text copy left behind must be deleted at the next start.
        QVERIFY(f->folder.write("Eraseme.rtf", rtfOf("plain leftovers")));
        QVERIFY(start());
        QVERIFY(!QFileInfo::exists(f->folder.file("Eraseme.rtf")));
    }

    void failedSaveKeepsTheEntryAndTheWindow()
    {
        QVERIFY(start());
        f->type("Precious");
        // Entries becomes unwritable: here, a plain file stands in its place.
        QVERIFY(QDir(f->folder.file("Entries")).removeRecursively());
        QVERIFY(f->folder.write("Entries", "not a folder"));

        // The save fails, so Next stays on the day. The page keeps its text and stays marked as
        // changed. The message names the entry file.
        f->screen->NextButtonClick();
        QCOMPARE(f->screen->CurrentDate, QDate(1999, 3, 5)); // did not move
        QVERIFY(f->screen->EntryChanged());
        QCOMPARE(f->screen->WPRichText1->toPlainText(), QStringLiteral("Precious"));
        QVERIFY(f->messages.last().contains("19990305.QYE"));

        f->messages.messages.clear();
        // Closing with an unsaved page refuses to end and says so.
        QVERIFY(!f->screen->close());
        QVERIFY(f->screen->isVisible());
        QVERIFY(f->messages.last().contains("was not saved"));

        // Once the folder is back, closing saves and ends.
        QFile::remove(f->folder.file("Entries"));
        QDir().mkpath(f->folder.file("Entries"));
        // With the folder back, close saves the page and ends.
        QVERIFY(f->screen->close());
        QCOMPARE(f->entryText(QDate(1999, 3, 5)), QStringLiteral("Precious"));
    }

    void closingSavesAndStoresPlacement()
    {
        QVERIFY(start());
        f->type("Closing words");
        QVERIFY(f->screen->close());
        QCOMPARE(f->entryText(QDate(1999, 3, 5)), QStringLiteral("Closing words"));
        // The window placement goes to this machine's settings, never into the diary's QY.INI.
        QVERIFY(IniFile(MachineSettingsFileName()).ReadInteger("TMainScreen_Placement", "Bottom", 0) > 0);
        QVERIFY(!f->folder.read("QY.INI").contains("Placement"));
    }

    void unreadableEntryIsNotOverwritten()
    {
        // An entry the reader cannot take (nested deeper than any writer goes).
        QVERIFY(f->writeEntry(QDate(1999, 3, 4), "placeholder"));
        // 5000 nested groups, deeper than the reader accepts.
        QVERIFY(f->folder.write("Entries/19990305.QYE", "{\\rtf1 " + QByteArray(5000, '{')));
        const QByteArray before = f->folder.read("Entries/19990305.QYE");
        QVERIFY(start());
        // The unreadable entry is shown read-only, and a message names its file.
        QVERIFY(f->screen->WPRichText1->isReadOnly());
        QVERIFY(f->messages.last().contains("19990305.QYE"));
        // The page itself names the file.
        QVERIFY(f->shownText().contains("19990305.QYE"));
        // Neither typing nor a confirmed Delete may change the read-only page.
        f->type("overwrite?");
        f->messages.answers << true;
        f->screen->DeletebuttonClick();
        QVERIFY(!f->screen->EntryChanged());
        // Stepping away gives an editable page again, and the unreadable file keeps its exact
        // bytes.
        f->screen->NextButtonClick();
        QVERIFY(!f->screen->WPRichText1->isReadOnly());
        QCOMPARE(f->folder.read("Entries/19990305.QYE"), before);
    }
};

// QTEST_MAIN builds the application and runs every private slot as a case, with init before each
// and cleanup after. The moc include is needed because the Q_OBJECT class is declared in this
// file.
QTEST_MAIN(TestMainScreen)
#include "tst_mainscreen.moc"
