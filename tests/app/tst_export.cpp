/*
 * Tests drive the main screen's Export and Import Diary commands as a user would, answering each
 * modal window from a callback that WhenModal registers before the menu command opens it. Each
 * test gets a new MainScreenFixture, writes its entries, starts the screen on a chosen date, and
 * then checks the files that land in the shared output folder, the fixture's recorded messages and
 * the entries left in the diary folder. The output folder lives as long as the test object, so
 * init empties it before every test.
 */
#include "MainScreenFixture.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "app/MainScreen.h"
#include "base/Placement.h"
#include "output/DirectoryListBox.h"
#include "migrate/ExportOptions.h"
#include "app/ImportDiary.h"
#include "store/Backups.h"
#include "richtext/WPRichText.h"
#include "store/EntryFiles.h"
#include "base/PasswordCodec.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

class TestExport : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;
    // One folder for all tests; init removes its files, not its subfolders, so each test sees only
    // what it exported itself.
    QTemporaryDir out;

    // Latin-1 text goes through the fixture's rtfOf, giving the exact RTF bytes an entry with that
    // text holds, for byte comparison with exported files.
    static QByteArray rtf(const QByteArray &text) { return MainScreenFixture::rtfOf(QString::fromLatin1(text)); }
    void entry(const QDate &date, const QByteArray &text, const QString &password = QString())
    {
        // A failing QVERIFY returns only from this helper, but the failure is already recorded, so
        // the test still fails.
        QVERIFY(f->writeEntry(date, QString::fromLatin1(text), password));
    }
    enum class Range { Current, All };
    void exportTo(const QString &target, Range range)
    {
        // Stays false if no save window ever opened, which the check after Export1Click catches.
        bool answered = false;
        QString startedIn;
        // Registered before Export1Click, because the window is modal and the callback must be
        // waiting when it appears.
        WhenModal<TSaveOptions>([&](TSaveOptions *dialog) {
            startedIn = dialog->DirectoryListBox1->Directory();
            (range == Range::Current ? dialog->PrintCurrentOnly : dialog->PrintAll)->click();
            dialog->DirectoryListBox1->SetDirectory(target);
            dialog->OKButton->click();
            answered = true;
        });
        f->screen->Export1Click();
        QVERIFY(answered);
        // Never the shared diary folder: the user's documents.
        QCOMPARE(startedIn, TSaveOptions::SuggestedFolder());
        // ProgramFolder ends in a slash, so one is added before comparing.
        QVERIFY(startedIn + "/" != ProgramFolder());
    }
    QByteArray exported(const QString &name) const
    {
        // This local file hides the member fixture f; a missing export yields an empty array, so
        // comparisons fail instead of crashing.
        QFile f(out.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        f = std::make_unique<MainScreenFixture>();
        for (const QString &name : QDir(out.path()).entryList(QDir::Files))
            QFile::remove(out.filePath(name));
    }
    void cleanup() { f.reset(); }

    void currentEntryOnly()
    {
        entry(QDate(1998, 10, 15), "October");
        entry(QDate(1998, 10, 16), "the day after");
        QVERIFY(f->start(QDate(1998, 10, 15)));
        f->screen->WPRichText1->setFocus();
        // Typed but never saved, so the export itself must save it first.
        QTest::keyClicks(f->screen->WPRichText1, "Pending ");
        exportTo(out.path(), Range::Current);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{"19981015.RTF"});
        // The pending change was saved first and is in the export.
        QCOMPARE(exported("19981015.RTF"), f->folder.read("Entries/19981015.QYE"));
        QVERIFY(exported("19981015.RTF").contains("Pending"));
        QCOMPARE(f->messages.last(), QStringLiteral("Saved 1 file(s) as Rich Text Format (RTF)\nto directory: ")
                                       + out.path() + "/");
        QCOMPARE(f->screen->CurrentDate, QDate(1998, 10, 15));
        QVERIFY(f->screen->WPRichText1->toPlainText().startsWith("Pending"));
    }

    void allEntriesWithAPassword()
    {
        f->storePassword("PW");
        entry(QDate(2001, 1, 1), "one", "PW");
        entry(QDate(2001, 5, 5), "two", "PW");
        // Dated after the start day 2001-06-01, yet still exported: All covers future dates too.
        entry(QDate(2002, 2, 2), "after today", "PW");
        QVERIFY(f->start(QDate(2001, 6, 1)));
        exportTo(out.path(), Range::All);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files),
                 (QStringList{"20010101.RTF", "20010505.RTF", "20020202.RTF"}));
        // Written as plain RTF even though the entry is stored under the password.
        QCOMPARE(exported("20010505.RTF"), rtf("two"));
        QVERIFY(f->messages.last().startsWith("Saved 3 file(s)"));
        // A second export overwrites the first.
        QVERIFY(WriteEntryFile(EntryFileName(QDate(2001, 5, 5)), rtf("changed"), "PW", nullptr));
        exportTo(out.path(), Range::All);
        QCOMPARE(exported("20010505.RTF"), rtf("changed"));
        // No plain text went to the program folder.
        QCOMPARE(QDir(f->folder.path()).entryList(QDir::Files), QStringList{"QY.INI"});
    }

    void unwritableFolderIsReportedHonestly()
    {
        entry(QDate(2001, 1, 1), "one");
        QVERIFY(f->start(QDate(2001, 1, 1)));
        // A folder that vanished after it was chosen.
        QDir().mkpath(f->folder.file("gone"));
        WhenModal<TSaveOptions>([&](TSaveOptions *dialog) {
            dialog->PrintAll->click();
            dialog->DirectoryListBox1->SetDirectory(f->folder.file("gone"));
            QDir(f->folder.file("gone")).removeRecursively();
            dialog->OKButton->click();
        });
        f->screen->Export1Click();
        QVERIFY2(f->messages.last().startsWith("Saved 0 file(s)"), qPrintable(f->messages.last()));
        QVERIFY(f->messages.last().contains("1 file(s) could not be written"));
        QVERIFY(f->messages.last().contains("20010101.RTF"));
        // The message's kind, not only its text, must mark it as an error.
        QCOMPARE(f->messages.messages.last().first, MessageKind::Error);
    }

    // The format is chosen with the keys in the export window; its note
    // says what is written, and the message names the one file.
    void htmlBookChosenWithTheKeyboard()
    {
        entry(QDate(2001, 1, 1), "one");
        entry(QDate(2001, 5, 5), "two");
        QVERIFY(f->start(QDate(2001, 6, 1)));
        QString note;
        WhenModal<TSaveOptions>([&](TSaveOptions *dialog) {
            dialog->PrintAll->click();
            dialog->DirectoryListBox1->SetDirectory(out.path());
            dialog->FormatBox->setFocus();
            // Three Down presses from the default choice reach the HTML book; this depends on the
            // order of FormatBox's items.
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(dialog->FormatBox, Qt::Key_Down);
            note = dialog->Label3->text();
            QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
        });
        f->screen->Export1Click();
        QVERIFY2(note.contains("Diary.html"), qPrintable(note));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{"Diary.html"});
        const QByteArray html = exported("Diary.html");
        // Each day links to an anchor named d plus its ISO date.
        QVERIFY(html.contains("<a href=\"#d2001-05-05\">5</a>"));
        // Entries appear in date order.
        QVERIFY(html.indexOf("one") < html.indexOf("two"));
        QCOMPARE(f->messages.last(), "Saved 2 entries as one HTML book\nin the file: " + out.path() + "/Diary.html");
    }

    // File > Import Diary as a user meets it: the path typed and Enter
    // shows the preview (and does not import), Import brings the entries
    // in after a snapshot; the page shown keeps the user's words first.
    // Cancel in the progress window stops between dates.
    void importDiaryThroughTheWindow_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("whole") << false;
        QTest::newRow("cancelled") << true;
    }
    void importDiaryThroughTheWindow()
    {
        QFETCH(bool, cancel);
        const QString source = out.filePath("minidiary.json");
        QFile json(source);
        QVERIFY(json.open(QIODevice::WriteOnly));
        // Enough dates that Cancel comes while the import runs.
        QJsonObject days{{"2024-03-05", QJsonObject{{"title", "Umbrella"}, {"text", "Forgot it."}}}};
        // Dates 2024-03-06 up to 2024-03-05 plus 299 days: 299 new dates, which with 2024-03-05
        // makes the 300 the summary counts.
        for (QDate day(2024, 3, 6); day < QDate(2024, 3, 5).addDays(300); day = day.addDays(1))
            days.insert(day.toString(Qt::ISODate), QJsonObject{{"title", ""}, {"text", "Dry at last."}});
        json.write(QJsonDocument(QJsonObject{{"metadata", QJsonObject()}, {"entries", days}}).toJson());
        json.close();
        // The existing entry for 2024-03-05 is why the summary reports one date added to entries
        // the user has.
        entry(QDate(2024, 3, 5), "Rain");
        QVERIFY(f->start(QDate(2024, 3, 5)));
        f->screen->WPRichText1->setFocus();
        QTest::keyClicks(f->screen->WPRichText1, "Wet. ");
        QString summary;
        bool stillOpenAfterEnter = false;
        WhenModal<TImportDiaryForm>([&](TImportDiaryForm *dialog) {
            // Import stays disabled until a path has been previewed.
            QVERIFY(!dialog->ImportButton->isEnabled());
            dialog->PathEdit->setFocus();
            QTest::keyClicks(dialog->PathEdit, source);
            // Return only previews; stillOpenAfterEnter proves the window did not close or import.
            QTest::keyClick(dialog->PathEdit, Qt::Key_Return);
            stillOpenAfterEnter = dialog->isVisible();
            summary = dialog->Summary->text();
            if (cancel)
                WhenModal<QProgressDialog>([](QProgressDialog *progress) { progress->cancel(); });
            QTest::mouseClick(dialog->ImportButton, Qt::LeftButton);
        });
        f->screen->ImportDiary1Click();
        QVERIFY(stillOpenAfterEnter);
        QCOMPARE(summary,
                 "Mini Diary: 300 dates with something new\n299 new entries, 1 added to entries you have\n0 pictures");
        QCOMPARE(ListSnapshots().first().why, QStringLiteral("before an import"));
        // The page shown is the first date imported: the user's words,
        // saved first, then the import.
        const QString page = f->screen->WPRichText1->toPlainText();
        QVERIFY2(page.startsWith("Wet. Rain"), qPrintable(page));
        QCOMPARE(f->screen->CurrentDate, QDate(2024, 3, 5));
        const QString message = f->messages.last();
        if (!cancel) {
            // The import follows the existing text after a separator line that begins with U+2500.
            QVERIFY(page.contains("Rain\n\u2500"));
            QVERIFY(page.contains("Imported from Mini Diary\nUmbrella\nForgot it."));
            QVERIFY2(message.startsWith("300 dates were imported from Mini Diary. File > Restore"), qPrintable(message));
            return;
        }
        // Stopped between dates: the message counts exactly the dates done,
        // and the last one is not there.
        QVERIFY2(message.contains(" from Mini Diary. The import was stopped"), qPrintable(message));
        // 2024-03-05 already had an entry, so it counts as done only if its page shows imported
        // text; the other dates count by whether their file exists.
        int done = page.contains("Imported from Mini Diary") ? 1 : 0;
        for (QDate day(2024, 3, 6); day < QDate(2024, 3, 5).addDays(300); day = day.addDays(1))
            done += EntryFileExists(day) ? 1 : 0;
        QVERIFY(done < 300);
        // The message uses the singular form for exactly one date.
        QVERIFY2(message.startsWith(done == 1 ? QStringLiteral("1 date was imported")
                                              : QStringLiteral("%1 dates were imported").arg(done)),
                 qPrintable(message));
    }

    // The Import window's preview of a folder of notes: a file left out
    // (a name that is no date, a dated note with nothing in it) is named
    // under "What cannot be read", and a folder read whole says so, never
    // "(nothing)".
    void importPreviewNamesWhatIsLeftOut_data()
    {
        // A file name ending in a colon stands for a file created empty; the colon is dropped from
        // the real name.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("notes.md beside a daily note")
            << QStringList{"2024-03-05.md", "notes.md"}
            << QStringList{"notes.md: no date in its name (a daily note is named as 2024-03-05.md), left out"};
        QTest::newRow("an empty daily note")
            << QStringList{"2024-03-05.md", "2024-03-06.md:"}
            << QStringList{"2024-03-06.md: nothing written in it, left out"};
        // Files under a hidden folder are expected to be skipped silently, since they are not
        // listed as left out.
        QTest::newRow("daily notes only, and an editor's hidden folder")
            << QStringList{"2024-03-05.md", "journals/2024_03_06.md", ".obsidian/workspace.md"}
            << QStringList{"Everything it holds can be read."};
    }
    void importPreviewNamesWhatIsLeftOut()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, rows);
        QTemporaryDir notes;
        for (const QString &file : files) {
            const QString name = file.endsWith(QLatin1Char(':')) ? file.chopped(1) : file;
            // Creates any subfolders a name needs, such as journals or .obsidian.
            QVERIFY(QDir(notes.path()).mkpath(QFileInfo(notes.filePath(name)).path()));
            QFile note(notes.filePath(name));
            QVERIFY(note.open(QIODevice::WriteOnly));
            if (!file.endsWith(QLatin1Char(':')))
                note.write("Walked to the harbour.\n");
        }
        QVERIFY(f->start(QDate(2024, 3, 9)));
        QStringList shown;
        WhenModal<TImportDiaryForm>([&](TImportDiaryForm *dialog) {
            dialog->PathEdit->setFocus();
            QTest::keyClicks(dialog->PathEdit, notes.path());
            QTest::keyClick(dialog->PathEdit, Qt::Key_Return);
            for (int i = 0; i < dialog->ProblemList->count(); ++i)
                shown << dialog->ProblemList->item(i)->text();
            QVERIFY2(dialog->Summary->text().startsWith("Markdown"), qPrintable(dialog->Summary->text()));
            // Closes the window without importing; only the preview is under test.
            dialog->reject();
        });
        f->screen->ImportDiary1Click();
        QCOMPARE(shown, rows);
    }
};

// QTEST_MAIN sets up the application object the widgets and modal windows need.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
