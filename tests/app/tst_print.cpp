// The main window's print commands: Print Setup, Print (Ctrl+P and the
// tool bar's print button) and Print to PDF.

#include "../output/PdfText.h"
#include "MainScreenFixture.h"

#include "app/Printers.h"
#include "base/DateFormats.h"
#include "output/PrintOptions.h"
#include "output/PrintStatusForm.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

// Drives the main window's print commands through the fixture, queuing an answer for each modal
// window before the command that opens it, because the command returns only once those windows
// close. answerOptions fills in the print options, and whenStatusDone polls for the status window
// until it reports PrintingDone. closeStatusWhenDone records that window's text and file state,
// then closes it. PdfPageTexts reads back one string for each printed page. Every test starts from
// three entries, 1 to 3 March, written in init. cleanup clears the installed printer names so no
// test inherits another's list.
class TestPrint : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;
    // One folder serves every test, since it lives as long as the test object; init empties it
    // instead of making a new one.
    QTemporaryDir out;
    // Today is the last of the three entries, so the window opens on "Charlie" and typed text
    // lands before it, as in "More Charlie".
    const QDate today{2026, 3, 3};

    // Chooses which of the dialog's three radio buttons answerOptions clicks: the current entry,
    // all entries, or a date range.
    enum class Choice { Current, All, Range };
    // Answers the print options; the range is 1 to 3 March.
    void answerOptions(Choice choice, bool merged, bool *answered)
    {
        // The handler runs after answerOptions has returned, so it captures by value; answered is
        // a pointer so that the caller's own flag is set.
        WhenModal<TPrintOptions>([=](TPrintOptions *dialog) {
            if (choice == Choice::Current) {
                dialog->PrintCurrentOnly->click();
            } else if (choice == Choice::All) {
                dialog->PrintAll->click();
            } else {
                dialog->PrintRangeOfDates->click();
                // The range fields take text, so the dates are typed in the form FormatDate gives
                // them for the "ddddd" pattern.
                dialog->DateEditFrom->setText(FormatDate(QStringLiteral("ddddd"), QDate(2026, 3, 1)));
                dialog->DateEditTo->setText(FormatDate(QStringLiteral("ddddd"), QDate(2026, 3, 3)));
            }
            (merged ? dialog->MergePages : dialog->EachPageSeparate)->click();
            // OK comes last, after every choice is set.
            dialog->OKButton->click();
            *answered = true;
        });
    }
    // Once the status window has finished printing (it prints from within
    // its own modal loop, so this looks from a timer), acts on it: by
    // default keeps its text and presses its OK button.
    static void whenStatusDone(std::function<void(TPrintStatusForm *)> act)
    {
        // Both live on the heap because the handler outlives this function; the handler frees them
        // itself once it acts or gives up.
        auto *timer = new QTimer;
        auto *clock = new QElapsedTimer;
        clock->start();
        QObject::connect(timer, &QTimer::timeout, [timer, clock, act] {
            auto *form = qobject_cast<TPrintStatusForm *>(QApplication::activeModalWidget());
            // Polls every 5 ms until the active modal window is a status form with PrintingDone
            // set. After 20 seconds it stops anyway, calls act on whatever form is showing, and
            // skips act if there is none, so the test's checks fail instead of hanging.
            if ((!form || !form->PrintingDone) && clock->elapsed() < 20000)
                return;
            // The timer is being deleted from inside its own timeout, so deletion is left to the
            // event loop.
            timer->stop();
            timer->deleteLater();
            delete clock;
            if (form)
                act(form);
        });
        timer->start(5);
    }
    static void closeStatusWhenDone(QString *status, const QString &file = {}, bool *fileThere = nullptr,
                                    QString *savedAs = nullptr)
    {
        // The pointers are copied into the handler; the caller's variables are still alive because
        // each test reads them right after the print command returns.
        whenStatusDone([=](TPrintStatusForm *form) {
            *status = form->printerstatus->text();
            // While "Completed" shows, the file is where the user asked.
            if (fileThere)
                *fileThere = QFile::exists(file) && QFileInfo(file).size() > 100;
            // A hidden label reads as empty, so a test expecting the "Saved as" message then
            // fails.
            if (savedAs)
                *savedAs = form->SavedAsLabel->isVisible() ? form->SavedAsLabel->text() : QString();
            // Closing the form from here lets the print command return to the test.
            form->CancelButton->click();
        });
    }
    // The pages of the three entries printed separately into one file.
    static QStringList eachEntryOnItsOwnPage()
    {
        // Separate printing heads each entry's page with the "dddddd" date and then its text;
        // PdfPageTexts gives one string a page, so the three entries give three strings.
        return {FormatDate(QStringLiteral("dddddd"), QDate(2026, 3, 1)) + " Alpha",
                FormatDate(QStringLiteral("dddddd"), QDate(2026, 3, 2)) + " Bravo",
                FormatDate(QStringLiteral("dddddd"), QDate(2026, 3, 3)) + " Charlie"};
    }
    // Merged pages use this longer heading, and all three headings and texts run together into a
    // single page string.
    static QString heading(const QDate &date)
    {
        return FormatDate(QStringLiteral("dddd, mmmm d, yyyy"), date);
    }

private slots:
    void init()
    {
        f = std::make_unique<MainScreenFixture>();
        // Leftover files are removed so that checks like the file list equal to {"every.pdf"} see
        // only this test's output.
        for (const QString &name : QDir(out.path()).entryList(QDir::Files))
            QFile::remove(out.filePath(name));
        QVERIFY(f->writeEntry(QDate(2026, 3, 1), QStringLiteral("Alpha")));
        QVERIFY(f->writeEntry(QDate(2026, 3, 2), QStringLiteral("Bravo")));
        QVERIFY(f->writeEntry(QDate(2026, 3, 3), QStringLiteral("Charlie")));
    }
    void cleanup()
    {
        f.reset();
        // Printer names set by a test are cleared so the next test does not inherit them.
        SetInstalledPrinterNames({}, false);
    }

    void printButtonIsOffered()
    {
        QVERIFY(f->start(today));
        QVERIFY(f->screen->Printbutton->isEnabled());
        QCOMPARE(f->screen->Printbutton->toolTip(), QStringLiteral("Print diary entries"));
    }

    // No printer: Print Setup says so; Print (Ctrl+P or the tool bar's
    // button) says so and offers the pages as a PDF file instead, whose
    // range it asks for only when that is taken.
    void noPrinterInstalled_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("toPdf");
        const QStringList none;
        // A list holding only a rendering printer is expected to give the same "No printers
        // installed" message as an empty one.
        const QStringList rendering{QStringLiteral("Document Rendering")};
        // Print Setup only informs and never offers PDF, so its rows carry toPdf false; the Print
        // rows try both answers for both ways in.
        QTest::newRow("Print Setup, none") << "PrintSetup1" << none << false;
        QTest::newRow("Print Setup, only a rendering printer") << "PrintSetup1" << rendering << false;
        for (const char *command : {"Ctrl+P", "Printbutton"}) {
            for (bool toPdf : {false, true}) {
                QTest::addRow("%s, none, %s", command, toPdf ? "to PDF" : "not") << command << none << toPdf;
                QTest::addRow("%s, only a rendering printer, %s", command, toPdf ? "to PDF" : "not")
                    << command << rendering << toPdf;
            }
        }
    }
    void noPrinterInstalled()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, installed);
        QFETCH(bool, toPdf);
        SetInstalledPrinterNames(installed);
        QVERIFY(f->start(today));
        f->type(QStringLiteral("More "));
        // The answer to the confirmation: true accepts printing to PDF instead.
        f->messages.answers << toPdf;
        // Closes the print options should they show; it ends with the test.
        bool asked = false;
        // Rejects the print options dialog if it appears and records that it was asked; the timer
        // stops when it goes out of scope at the end of the test.
        QTimer guard;
        connect(&guard, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<TPrintOptions *>(QApplication::activeModalWidget())) {
                asked = true;
                dialog->reject();
            }
        });
        guard.start(5);
        if (command == QLatin1String("Printbutton"))
            QTest::mouseClick(f->screen->Printbutton, Qt::LeftButton);
        else if (command == QLatin1String("Ctrl+P"))
            QTest::keyClick(f->screen->WPRichText1, Qt::Key_P, Qt::ControlModifier);
        else
            f->screen->MenuItem(command)->trigger();
        // Print Setup only informs, while both print commands ask a question, hence Information
        // versus Confirmation.
        const bool print = command != QLatin1String("PrintSetup1");
        QCOMPARE(f->messages.texts(),
                 QStringList({print ? QStringLiteral("No printers installed. Print to PDF instead?")
                                    : QStringLiteral("No printers installed")}));
        QCOMPARE(f->messages.messages.first().first, print ? MessageKind::Confirmation : MessageKind::Information);
        // The range is asked for only when PDF was accepted, so asked must equal toPdf.
        QCOMPARE(asked, toPdf);
        // The entry was saved first.
        QCOMPARE(f->entryText(today), QStringLiteral("More Charlie"));
    }

    void printSetupOpensThePrinterSetUp()
    {
        SetInstalledPrinterNames({QStringLiteral("Office")});
        QVERIFY(f->start(today));
        f->type(QStringLiteral("More "));
        QString title;
        WhenModal<QPrintDialog>([&](QPrintDialog *dialog) {
            title = dialog->windowTitle();
            // The setup dialog must configure the screen's chosen printer, so that what is set
            // there reaches later prints.
            QCOMPARE(dialog->printer(), f->screen->ChosenPrinter());
            dialog->reject();
        });
        f->screen->MenuItem(QStringLiteral("PrintSetup1"))->trigger();
        QCOMPARE(title, QStringLiteral("Print Setup"));
        QCOMPARE(f->entryText(today), QStringLiteral("More Charlie"));
        QVERIFY(f->messages.messages.isEmpty());
    }

    void printMergedOnThePrinter()
    {
        SetInstalledPrinterNames({QStringLiteral("Office")});
        QVERIFY(f->start(today));
        QPrinter *printer = f->screen->ChosenPrinter();
        // Sending the chosen printer's output to a PDF file lets PdfPageTexts read back what the
        // printer received.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(out.filePath(QStringLiteral("printed.pdf")));
        f->type(QStringLiteral("Typed "));
        bool answered = false;
        QString status;
        answerOptions(Choice::All, true, &answered);
        closeStatusWhenDone(&status);
        // Both handlers are queued first, because the options and status windows are modal and
        // Ctrl+P returns only after they close.
        QTest::keyClick(f->screen.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(answered);
        QCOMPARE(status, QStringLiteral("Completed"));
        // Merged output is one page holding all three entries; "Typed Charlie" shows the unsaved
        // typing was included.
        QCOMPARE(PdfPageTexts(printer->outputFileName()),
                 QStringList({heading(QDate(2026, 3, 1)) + " Alpha " + heading(QDate(2026, 3, 2))
                              + " Bravo " + heading(QDate(2026, 3, 3)) + " Typed Charlie"}));
        // The current entry is shown again.
        QCOMPARE(f->screen->CurrentDate, today);
        // After printing, the page shows today's text again, saved, with nothing left unsaved.
        QCOMPARE(f->shownText(), QStringLiteral("Typed Charlie"));
        QVERIFY(!f->screen->EntryChanged());
        QVERIFY(f->messages.messages.isEmpty());
    }

    void printButtonPrintsTheCurrentEntrySeparately()
    {
        SetInstalledPrinterNames({QStringLiteral("Office")});
        QVERIFY(f->start(today));
        QPrinter *printer = f->screen->ChosenPrinter();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(out.filePath(QStringLiteral("current.pdf")));
        bool answered = false;
        QString status;
        answerOptions(Choice::Current, false, &answered);
        closeStatusWhenDone(&status);
        // Only the current entry, printed separately, gives one page under the short "dddddd"
        // heading.
        f->screen->Printbutton->click();
        QVERIFY(answered);
        QCOMPARE(status, QStringLiteral("Completed"));
        QCOMPARE(PdfPageTexts(printer->outputFileName()),
                 QStringList({FormatDate(QStringLiteral("dddddd"), today) + " Charlie"}));
    }

    // "Print to File" from Print Setup with each entry separate: every
    // entry in the one file, each on pages of its own, and the window says
    // so; the file is in place while "Completed" shows.
    void separatePrintingToAFileKeepsEveryEntry()
    {
        SetInstalledPrinterNames({QStringLiteral("Office")});
        QVERIFY(f->start(today));
        QPrinter *printer = f->screen->ChosenPrinter();
        printer->setOutputFormat(QPrinter::PdfFormat);
        const QString target = out.filePath(QStringLiteral("every.pdf"));
        printer->setOutputFileName(target);
        bool answered = false, there = false;
        QString status, savedAs;
        answerOptions(Choice::All, false, &answered);
        closeStatusWhenDone(&status, target, &there, &savedAs);
        QTest::keyClick(f->screen.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(answered);
        QCOMPARE(status, QStringLiteral("Completed"));
        QVERIFY(there);
        // The status window names the target file and says the entries were kept apart.
        QCOMPARE(savedAs, QStringLiteral("Saved as %1, each entry on pages of its own").arg(target));
        QCOMPARE(PdfPageTexts(target), eachEntryOnItsOwnPage());
        // Only the chosen file remains, with no extra or partial files beside it.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList({QStringLiteral("every.pdf")}));
    }

    void printToPdfWithoutAnyPrinter_data()
    {
        QTest::addColumn<bool>("exists"); // the file is there before
        QTest::newRow("new file") << false;
        QTest::newRow("replaced file") << true;
    }
    void printToPdfWithoutAnyPrinter()
    {
        QFETCH(bool, exists);
        // With no printers at all, Print to PDF goes straight to the options and the file dialog,
        // without a message.
        SetInstalledPrinterNames({});
        QVERIFY(f->start(today));
        const QString target = out.filePath(QStringLiteral("diary.pdf"));
        if (exists) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // A three-byte old file cannot pass the size check in closeStatusWhenDone, so "there"
            // proves it was replaced.
            old.write("old");
        }
        bool answered = false;
        QString suggested, status;
        answerOptions(Choice::Range, false, &answered);
        WhenModal<QFileDialog>([&](QFileDialog *dialog) {
            // The suggested name is read before the target replaces it; for the range 1 to 3 March
            // it is expected in the home folder, ending "20260301-20260303.pdf".
            suggested = dialog->selectedFiles().value(0);
            dialog->selectFile(target);
            if (exists) {
                // The dialog's own question before it replaces the file.
                WhenModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
            }
            static_cast<QDialog *>(dialog)->accept(); // as the Save button does
        });
        bool there = false;
        QString savedAs;
        closeStatusWhenDone(&status, target, &there, &savedAs);
        f->screen->MenuItem(QStringLiteral("PrintToPdf1"))->trigger();
        QVERIFY(answered);
        QCOMPARE(suggested, QDir::homePath() + QStringLiteral("/Quillary 20260301-20260303.pdf"));
        QCOMPARE(status, QStringLiteral("Completed"));
        QVERIFY(there);
        QCOMPARE(savedAs, QStringLiteral("Saved as %1, each entry on pages of its own").arg(target));
        // Each entry on pages of its own, all in the one file.
        QCOMPARE(PdfPageTexts(target), eachEntryOnItsOwnPage());
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList({QStringLiteral("diary.pdf")}));
        QVERIFY(f->messages.messages.isEmpty());
    }

    // An entry that cannot be read (here a strongly encrypted file moved to
    // another date) is left out of the pages and named afterwards, never
    // skipped without a word.
    void unreadableEntryIsNamed_data()
    {
        QTest::addColumn<bool>("merged");
        QTest::newRow("separate") << false;
        QTest::newRow("merged") << true;
    }
    void unreadableEntryIsNamed()
    {
        QFETCH(bool, merged);
        // Strong-key limits are set only around this test and put back to 0, 0 once the print
        // command returns.
        SetStrongLimitsForTests(1, 8192);
        QString error;
        const DiaryKey key = DiaryKey::Create(QStringLiteral("a passphrase"), &error);
        QVERIFY(key.IsStrong());
        // Writing the key's security values into QY.INI makes the diary one whose entries need
        // this key.
        QVERIFY(IniFile(f->folder.file("QY.INI")).WriteValues(key.SecurityValues()));
        QVERIFY(WriteEntryFile(EntryFileName(QDate(2026, 3, 1)), MainScreenFixture::rtfOf("Alpha"), key, nullptr));
        QVERIFY(WriteEntryFile(EntryFileName(QDate(2026, 3, 3)), MainScreenFixture::rtfOf("Charlie"), key, nullptr));
        QFile::remove(EntryFileName(QDate(2026, 3, 2)));
        // Putting 1 March's file under 2 March gives an entry that cannot be read at its own date.
        QVERIFY(QFile::copy(EntryFileName(QDate(2026, 3, 1)), EntryFileName(QDate(2026, 3, 2))));
        QVERIFY(f->start(today)); // the page is locked until the key is given
        // The key is handed to the screen directly instead of being typed at the lock.
        f->screen->StrongKey = key;
        // Messages from starting are dropped, so the single message counted later is the
        // unreadable-entry notice.
        f->messages.messages.clear();

        SetInstalledPrinterNames({});
        const QString target = out.filePath(QStringLiteral("diary.pdf"));
        bool answered = false;
        QString status;
        answerOptions(Choice::Range, merged, &answered);
        WhenModal<QFileDialog>([&](QFileDialog *dialog) {
            dialog->selectFile(target);
            static_cast<QDialog *>(dialog)->accept();
        });
        closeStatusWhenDone(&status);
        f->screen->MenuItem(QStringLiteral("PrintToPdf1"))->trigger();
        SetStrongLimitsForTests(0, 0);
        QVERIFY(answered);
        QCOMPARE(status, QStringLiteral("Completed"));
        const QString pages = PdfPageTexts(target).join(' ');
        // "Alpha" exactly once shows the copied file was not printed a second time under 2 March.
        QVERIFY2(pages.contains("Alpha") && pages.contains("Charlie") && pages.count("Alpha") == 1, qPrintable(pages));
        QCOMPARE(f->messages.texts().size(), 1);
        QVERIFY2(f->messages.last().startsWith("1 entry could not be read and was not printed:")
                     && f->messages.last().contains(EntryFileName(QDate(2026, 3, 2))),
                 qPrintable(f->messages.last()));
    }

    // A file that cannot be written: the window says "Not saved", never
    // "Completed", and the message names the file and the reason.
    void pdfThatCannotBeWrittenIsNamed()
    {
        QVERIFY(f->start(today));
        // A folder that is a file (permissions would not stop root).
        const QString folder = out.filePath(QStringLiteral("not a folder"));
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString target = folder + QStringLiteral("/diary.pdf");
        bool answered = false;
        QString status;
        answerOptions(Choice::All, true, &answered);
        WhenModal<QFileDialog>([&](QFileDialog *dialog) {
            dialog->selectFile(target);
            static_cast<QDialog *>(dialog)->accept();
        });
        closeStatusWhenDone(&status);
        f->screen->PrintToPdf1Click();
        QVERIFY(answered);
        // No file appears, and one Error message names the target.
        QCOMPARE(status, QStringLiteral("Not saved"));
        QVERIFY(!QFileInfo(target).exists());
        QCOMPARE(f->messages.messages.size(), 1);
        QCOMPARE(f->messages.messages[0].first, MessageKind::Error);
        QVERIFY2(f->messages.last().contains(target), qPrintable(f->messages.last()));
    }

    // Cancel pressed while the status window prints: the chosen file is
    // never made.
    void cancelledPdfLeavesTheFileAsItWas()
    {
        QVERIFY(f->start(today));
        const QString target = out.filePath(QStringLiteral("kept.pdf"));
        bool answered = false;
        answerOptions(Choice::All, true, &answered);
        // Cancel is pressed the moment the window shows, before it prints.
        struct PressCancel : QObject {
            bool cancelled = false;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                auto *form = qobject_cast<TPrintStatusForm *>(watched);
                if (form && event->type() == QEvent::Show && !cancelled) {
                    cancelled = !form->PrintingDone;
                    form->CancelButton->click();
                }
                // Returning false lets the Show event reach the form as usual.
                return false;
            }
        } press;
        qApp->installEventFilter(&press);
        WhenModal<QFileDialog>([&](QFileDialog *dialog) {
            dialog->selectFile(target);
            static_cast<QDialog *>(dialog)->accept(); // as the Save button does
        });
        QString status;
        // Still queued so the status text, "Cancelled", is recorded and the form closed.
        closeStatusWhenDone(&status);
        f->screen->PrintToPdf1Click();
        // The filter points at a local object, so it is removed before the checks and before that
        // object goes out of scope.
        qApp->removeEventFilter(&press);
        QVERIFY(answered);
        QVERIFY(press.cancelled);
        QCOMPARE(status, QStringLiteral("Cancelled"));
        QVERIFY(!QFile::exists(target));
    }
};

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
