// The print status window: its texts, Cancel that becomes OK, and an error
// that ends the job so that the next printing works.

#include "PdfText.h"
#include "TestSupport.h"

#include "base/DateFormats.h"
#include "output/PrintStatusForm.h"
#include "store/EntryFiles.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Each test gets a new temporary program folder and message recorder, created in init and dropped
// in cleanup. The one high-resolution printer is shared by all tests, and init resets its output.
class TestPrintStatus : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder;
    // Tests read messages->messages to check how many messages were raised and of what kind.
    std::unique_ptr<MessageRecorder> messages;
    QTemporaryDir out;
    QPrinter printer{QPrinter::HighResolution};

    void entry(const QDate &date, const QByteArray &text)
    {
        // The folder is created before each write so that the entries folder exists inside the
        // program folder that init has just made.
        CreateFolderPath(EntriesFolder());
        QVERIFY(WriteEntryFile(EntryFileName(date),
                               "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + text + "\\par}",
                               QString(), nullptr));
    }
    // Shows the window as the print command does and lets it print.
    void run(TPrintStatusForm &form, const QDate &from, const QDate &to, bool merged)
    {
        form.FromDate = from;
        form.ToDate = to;
        form.Merged = merged;
        form.Printer = &printer;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // QTRY_VERIFY keeps processing events until PrintingDone becomes true or its timeout runs
        // out, so a stuck print job fails the test and does not hang it.
        QTRY_VERIFY(form.PrintingDone);
    }
    // The status texts are compared against dates built by this same FormatDate call, so the
    // checks follow the short form that the date settings give.
    static QString shortDate(const QDate &date) { return FormatDate(QStringLiteral("ddddd"), date); }

private slots:
    void init()
    {
        folder = std::make_unique<TempProgramFolder>();
        messages = std::make_unique<MessageRecorder>();
        // Fixed US English date formats make shortDate and the status texts the same on any
        // machine.
        SetDateFormats(DateFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(300);
        printer.setOutputFileName(out.filePath(QStringLiteral("status.pdf")));
        // Any PDF left by an earlier test is removed, so a check that the file does not exist sees
        // only this test's output.
        QFile::remove(printer.outputFileName());
    }
    void cleanup()
    {
        messages.reset();
        folder.reset();
    }

    void freshWindow()
    {
        // A form that has never been shown reports its starting state. Cancel has not been
        // requested and the helper editor is hidden.
        TPrintStatusForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Print Status"));
        QCOMPARE(form.printerstatus->text(), QStringLiteral("Printing"));
        QCOMPARE(form.CancelButton->text(), QStringLiteral("Cancel"));
        QVERIFY(!form.CancelRequested);
        QVERIFY(form.WPRichTextAllPurpose->isHidden());
    }

    void completesAndTheButtonClosesTheWindow_data()
    {
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("pages");
        // Entries exist only on the 1st and the 3rd. Printed separately they give one page each,
        // and merged they share one page.
        QTest::newRow("separate") << false << QDate(2026, 4, 1) << QDate(2026, 4, 3) << 2;
        QTest::newRow("merged") << true << QDate(2026, 4, 1) << QDate(2026, 4, 3) << 1;
        // A range with no entries, or whose start is after its end, prints 0 pages and still ends
        // as Completed.
        QTest::newRow("no entry") << true << QDate(2026, 4, 2) << QDate(2026, 4, 2) << 0;
        QTest::newRow("start after end") << false << QDate(2026, 4, 3) << QDate(2026, 4, 1) << 0;
    }
    void completesAndTheButtonClosesTheWindow()
    {
        QFETCH(bool, merged);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, pages);
        entry(QDate(2026, 4, 1), "Alpha");
        entry(QDate(2026, 4, 3), "Charlie");
        TPrintStatusForm form;
        run(form, from, to, merged);
        QCOMPARE(form.printerstatus->text(), QStringLiteral("Completed"));
        QCOMPARE(form.CancelButton->text(), QStringLiteral("OK"));
        QCOMPARE(form.Outcome, TEntryPrinting::Result::Completed);
        QCOMPARE(form.PagesPrinted, pages);
        // Enter, as the OK button does.
        QTest::keyClick(&form, Qt::Key_Return);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(messages->messages.isEmpty());
    }

    void cancelStopsAfterTheEntryBeingPrinted_data()
    {
        QTest::addColumn<bool>("merged");
        QTest::newRow("separate") << false;
        QTest::newRow("merged") << true;
    }
    void cancelStopsAfterTheEntryBeingPrinted()
    {
        QFETCH(bool, merged);
        entry(QDate(2026, 4, 1), "Alpha");
        entry(QDate(2026, 4, 2), "Bravo");
        TPrintStatusForm form;
        bool saved = false;
        // The lambda records whether SaveFile was called and reports success.
        form.SaveFile = [&saved](QString *) { return saved = true; };
        // Pressed while the window lets messages through after the first date.
        QMetaObject::invokeMethod(form.CancelButton, &QPushButton::click, Qt::QueuedConnection);
        run(form, QDate(2026, 4, 1), QDate(2026, 4, 2), merged);
        QCOMPARE(form.printerstatus->text(), QStringLiteral("Cancelled"));
        QCOMPARE(form.CancelButton->text(), QStringLiteral("OK"));
        QCOMPARE(form.Outcome, TEntryPrinting::Result::Cancelled);
        QVERIFY(form.CancelRequested);
        QVERIFY(!saved); // a file printed into is not put in place
        QVERIFY(form.isVisible());
        // Merged printing is one job for the whole range, and cancelling it leaves no file.
        // Printed separately, the first date's page is already in the PDF.
        if (merged)
            QVERIFY(!QFile::exists(printer.outputFileName()));
        else
            QCOMPARE(PdfPageCount(printer.outputFileName()), 1);
        // After cancelling, the button reads OK, so one more click closes the window.
        form.CancelButton->click();
        QVERIFY(!form.isVisible());
    }

    void mergedErrorEndsTheJobAndKeepsCancel()
    {
        entry(QDate(2026, 4, 1), "Alpha");
        // A folder that does not exist makes the PDF impossible to write, which forces the Error
        // outcome.
        printer.setOutputFileName(out.filePath(QStringLiteral("no such folder/status.pdf")));
        {
            TPrintStatusForm form;
            run(form, QDate(2026, 4, 1), QDate(2026, 4, 1), true);
            QCOMPARE(form.printerstatus->text(), QStringLiteral("Error - too many pages"));
            QCOMPARE(form.Outcome, TEntryPrinting::Result::Error);
            QCOMPARE(form.CancelButton->text(), QStringLiteral("Cancel"));
            // The error has already ended the job, so Cancel only switches the window to Cancelled
            // with OK. The window stays visible until the user closes it.
            form.CancelButton->click();
            QCOMPARE(form.printerstatus->text(), QStringLiteral("Cancelled"));
            QCOMPARE(form.CancelButton->text(), QStringLiteral("OK"));
            QVERIFY(form.isVisible());
        }
        // The next printing starts a job of its own.
        printer.setOutputFileName(out.filePath(QStringLiteral("status.pdf")));
        TPrintStatusForm again;
        run(again, QDate(2026, 4, 1), QDate(2026, 4, 1), true);
        QCOMPARE(again.printerstatus->text(), QStringLiteral("Completed"));
        // A single page shows that the failed job left nothing behind that breaks a new one.
        QCOMPARE(PdfPageCount(printer.outputFileName()), 1);
    }

    void separateErrorIsShownAndKeepsCancel()
    {
        entry(QDate(2026, 4, 1), "Alpha");
        printer.setOutputFileName(out.filePath(QStringLiteral("no such folder/status.pdf")));
        TPrintStatusForm form;
        run(form, QDate(2026, 4, 1), QDate(2026, 4, 1), false);
        QCOMPARE(form.Outcome, TEntryPrinting::Result::Error);
        // Printed separately, the failure is reported as exactly one message of Error kind.
        QCOMPARE(messages->messages.size(), 1);
        QCOMPARE(messages->messages.first().first, MessageKind::Error);
        QCOMPARE(form.CancelButton->text(), QStringLiteral("Cancel"));
    }

    void statusNamesEachDatePrinted()
    {
        entry(QDate(2026, 4, 1), "Alpha");
        TPrintStatusForm form;
        QStringList shown;
        // Looks at the status each time the window lets messages through.
        auto *watch = new QTimer(&form);
        connect(watch, &QTimer::timeout, &form, [&] {
            // Only changes are recorded, so repeated firings with the same text add nothing.
            if (shown.isEmpty() || shown.last() != form.printerstatus->text())
                shown << form.printerstatus->text();
        });
        watch->start(0);
        run(form, QDate(2026, 4, 1), QDate(2026, 4, 2), false);
        // One more pass of events lets the timer see the final Completed text after PrintingDone
        // is set.
        QCoreApplication::processEvents();
        watch->stop();
        // Earlier texts such as Printing are cut off by starting at the first "Printed" entry. The
        // 2nd has no entry, yet the status still names it, so every date in the range is shown.
        QCOMPARE(shown.mid(shown.indexOf(QStringLiteral("Printed ") + shortDate(QDate(2026, 4, 1)))),
                 QStringList({QStringLiteral("Printed ") + shortDate(QDate(2026, 4, 1)),
                              QStringLiteral("Printed ") + shortDate(QDate(2026, 4, 2)),
                              QStringLiteral("Completed")}));
    }
};

// QTEST_MAIN creates the application object that the form needs and runs the private slots in
// order.
QTEST_MAIN(TestPrintStatus)
#include "tst_printstatusform.moc"
