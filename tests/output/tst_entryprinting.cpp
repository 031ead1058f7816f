// Printing entries separately and merged, onto a printer that writes PDF,
// read back with poppler's tools.

#include "PdfText.h"
#include "TestSupport.h"

#include "base/DateFormats.h"
#include "output/EntryPrinting.h"
#include "richtext/WPRichText.h"
#include "store/EntryFiles.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

class TestEntryPrinting : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder;
    // This folder is shared by every test in the class, so init empties it; without that, the
    // checks that a PDF does not exist could see a file left by an earlier test.
    QTemporaryDir out;
    // Both rich-text objects are handed by pointer to every TEntryPrinting built by printing(), so
    // they must outlive it.
    TWPRichText allPurpose, loader;

    static QByteArray rtf(const QByteArray &body)
    {
        // \fs20 is in half-points, so every entry is set in 10-point Arial.
        return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + body + "}";
    }
    static QByteArray paragraphs(const QByteArray &word, int count)
    {
        // For word "Row" and count 3 the body is "Row1\par Row2\par Row3\par ", one paragraph per
        // numbered line.
        QByteArray body;
        for (int i = 1; i <= count; ++i)
            body += word + QByteArray::number(i) + "\\par ";
        return body;
    }
    void entry(const QDate &date, const QByteArray &body, const QString &password = QString())
    {
        // The Entries folder is created before each write, because WriteEntryFile is given a path
        // inside it.
        CreateFolderPath(EntriesFolder());
        QVERIFY(WriteEntryFile(EntryFileName(date), rtf(body), password, nullptr));
    }
    static QString heading(const QDate &date)
    {
        // This is the heading text the printed pages are expected to start with, for example
        // "Tuesday, March 3, 2026" under the US formats that init sets.
        return FormatDate(QStringLiteral("dddd, mmmm d, yyyy"), date);
    }

    // A letter-sized PDF printer whose printable area lies margin points
    // inside the paper.
    std::unique_ptr<QPrinter> pdfPrinter(const QString &name, int resolution = 600, double margin = 0)
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(resolution);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        // With full page off, the printer's origin is the printable area, so the margin set below
        // appears as the offset that PrinterMeasures reports.
        printer->setFullPage(false);
        printer->setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
        printer->setOutputFileName(out.filePath(name));
        return printer;
    }
    TEntryPrinting printing(QPrinter *printer, const QDate &from, const QDate &to, bool merged)
    {
        TEntryPrinting p;
        p.AllPurpose = &allPurpose;
        p.Loader = &loader;
        p.Printer = printer;
        p.FromDate = from;
        p.ToDate = to;
        p.Merged = merged;
        return p;
    }
    // Returns the 1-based page whose text holds text, or 0 when no page does.
    static int pageOf(const QStringList &pages, const QString &text)
    {
        for (int i = 0; i < pages.size(); ++i) {
            if (pages[i].contains(text))
                return i + 1;
        }
        return 0;
    }

private slots:
    void init()
    {
        // Each test gets a fresh program folder, so entries written by one test are not seen by
        // the next.
        folder = std::make_unique<TempProgramFolder>();
        // US English formats make heading() produce the weekday-first text that the page
        // comparisons expect.
        SetDateFormats(DateFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
        for (const QString &name : QDir(out.path()).entryList(QDir::Files))
            QFile::remove(out.filePath(name));
    }
    void cleanup() { folder.reset(); }

    void measures_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<double>("margin"); // points
        QTest::addColumn<int>("offset");    // pixels
        QTest::newRow("300 dpi, no offset") << 300 << 0.0 << 0;
        // A margin of 18 points is a quarter inch, which at 300 dpi is 75 pixels; 36 points at 600
        // dpi is half an inch, or 300 pixels.
        QTest::newRow("300 dpi, quarter inch") << 300 << 18.0 << 75;
        QTest::newRow("600 dpi, half inch") << 600 << 36.0 << 300;
    }
    void measures()
    {
        QFETCH(int, resolution);
        QFETCH(double, margin);
        QFETCH(int, offset);
        const auto printer = pdfPrinter(QStringLiteral("m.pdf"), resolution, margin);
        const PrinterMeasures m = PrinterMeasures::Of(printer.get());
        QCOMPARE(m.dpiX, resolution);
        QCOMPARE(m.dpiY, resolution);
        QCOMPARE(m.offX, offset);
        QCOMPARE(m.offY, offset);
        // 8.5 inches by 11 inches in device pixels: at 300 dpi that is 2550 by 3300.
        QCOMPARE(m.TruePageWidth, resolution * 17 / 2);
        QCOMPARE(m.TruePageHeight, resolution * 11);
        // The printable width loses the offset on both sides: at 300 dpi with a quarter inch, 2550
        // - 150 = 2400.
        QCOMPARE(m.PW, m.TruePageWidth - 2 * offset);
        QCOMPARE(m.PH, m.TruePageHeight - 2 * offset);

        const TWPPageSetup page = SeparatePageSetup(m, PrintMargins());
        // In twips (1440 per inch) the page is 8.5 by 11 inches, with 1-inch side margins, 1.3125
        // inches at the top and 1.25 inches at the bottom; these do not change with the resolution
        // or the offset.
        QCOMPARE(page.PageWidth, 12240);
        QCOMPARE(page.PageHeight, 15840);
        QCOMPARE(page.LeftMargin, 1440);
        QCOMPARE(page.RightMargin, 1440);
        QCOMPARE(page.TopMargin, 1890);
        QCOMPARE(page.BottomMargin, 1800);

        const MergedMeasures mm = ComputeMergedMeasures(m, PrintMargins());
        // The column starts one inch from the paper edge, less the offset already lost to the
        // printer: 300 - 75 = 225 pixels in the quarter-inch row.
        QCOMPARE(mm.leftPx, resolution - offset);
        QCOMPARE(mm.topPx, resolution - offset);
        // For 300 dpi and a quarter inch: 2400 - 2 * 225 = 1950 pixels, which is 6.5 inches.
        QCOMPARE(mm.colW, m.PW - 2 * (resolution - offset));
        // The bottom limit is one inch above the paper edge: 3150 - 225 = 2925 pixels in the
        // quarter-inch row.
        QCOMPARE(mm.Ymax, m.PH - (resolution - offset));
        // A quarter inch and a half inch in pixels, for example 75 and 150 at 300 dpi.
        QCOMPARE(mm.q, resolution / 4);
        QCOMPARE(mm.half, resolution / 2);
        QCOMPARE(mm.Column.LeftMargin, 0);
        QCOMPARE(mm.Column.PageWidth, 9360);  // 6.5 inches between the 1-inch margins
        QCOMPARE(mm.Column.PageHeight, 12960); // 9 inches
    }

    void separateMakesOneJobPerEntryWithTheDateOnEveryPage()
    {
        const QDate d1(2026, 3, 2), d2(2026, 3, 4), d3(2026, 3, 5);
        entry(d1, "Alpha\\par");
        entry(d2, paragraphs("Row", 90)); // more than one page
        entry(d3, "Charlie\\par");
        const auto printer = pdfPrinter(QStringLiteral("unused.pdf"), 300, 18);
        TEntryPrinting p = printing(printer.get(), d1, d3, false);
        QList<QDate> after;
        // Returning false lets printing go on to the next date.
        p.AfterDate = [&](const QDate &date) {
            after << date;
            return false;
        };
        // Jobs are numbered from 1, and each job gets its own PDF, so every entry can be read back
        // on its own.
        p.BeforeJob = [&](int job) {
            printer->setOutputFileName(out.filePath(QStringLiteral("job%1.pdf").arg(job)));
        };
        QCOMPARE(p.PrintEntriesSeperate(), TEntryPrinting::Result::Completed);
        // March 2 to 5 is four dates; March 3 has no entry but is still reported.
        QCOMPARE(after.size(), 4); // every date, also the one without an entry
        // The date without an entry starts no job, so there are exactly three files.
        QVERIFY(!QFile::exists(out.filePath(QStringLiteral("job4.pdf"))));

        const QList<QDate> dates{d1, d2, d3};
        for (int job = 1; job <= 3; ++job) {
            const QStringList pages = PdfPageTexts(out.filePath(QStringLiteral("job%1.pdf").arg(job)));
            // Only the 90-line entry runs onto a second page, and the heading is repeated on each
            // of its pages.
            QCOMPARE(pages.size(), job == 2 ? 2 : 1);
            for (const QString &page : pages)
                QVERIFY2(page.startsWith(heading(dates[job - 1])), qPrintable(page.left(80)));
        }
        const QStringList long_ = PdfPageTexts(out.filePath(QStringLiteral("job2.pdf")));
        QVERIFY(long_[0].contains(QStringLiteral("Row1 ")));
        QVERIFY(long_[1].endsWith(QStringLiteral("Row90")));
        // The count of "Row" across both pages shows that no line is printed on both sides of the
        // page break.
        QCOMPARE(long_.join(' ').count(QStringLiteral("Row")), 90); // no line twice
    }

    void separateIntoOneFileStartsEveryEntryOnANewPage()
    {
        const QDate d1(2026, 3, 2), d2(2026, 3, 3), d3(2026, 3, 4);
        entry(d1, "Alpha\\par");
        entry(d2, "Bravo\\par");
        entry(d3, "Charlie\\par");
        const auto printer = pdfPrinter(QStringLiteral("one.pdf"));
        TEntryPrinting p = printing(printer.get(), d1, d3, false);
        // With OneJob set, every entry goes into a single PDF, and each entry starts on a new
        // page.
        p.OneJob = true;
        QCOMPARE(p.PrintEntriesSeperate(), TEntryPrinting::Result::Completed);
        const QStringList pages = PdfPageTexts(out.filePath(QStringLiteral("one.pdf")));
        QCOMPARE(pages, QStringList({heading(d1) + " Alpha", heading(d2) + " Bravo",
                                     heading(d3) + " Charlie"}));
        // The rule under each heading is drawn alike on every page, black.
        const QList<int> rules = PdfHeadingRuleGreys(out.filePath(QStringLiteral("one.pdf")), out.path());
        QCOMPARE(rules.size(), 3);
        QString said;
        for (int grey : rules)
            said += QString::number(grey) + QLatin1Char(' ');
        for (int grey : rules)
            QVERIFY2(grey >= 0 && grey < 80, qPrintable(said));
    }

    // A date is headed alike on separate and on merged pages, as on the
    // page on screen, whatever the system's long date format.
    void separateAndMergedHeadTheDateAlike_data()
    {
        QTest::addColumn<bool>("merged");
        QTest::newRow("separate") << false;
        QTest::newRow("merged") << true;
    }
    void separateAndMergedHeadTheDateAlike()
    {
        QFETCH(bool, merged);
        // The UK locale has a different long date format, yet both modes must still print the
        // heading below, as on screen.
        SetDateFormats(DateFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)));
        const QDate day(2026, 3, 3);
        entry(day, "Alpha\\par");
        const auto printer = pdfPrinter(QStringLiteral("headed.pdf"));
        TEntryPrinting p = printing(printer.get(), day, day, merged);
        p.OneJob = true;
        QCOMPARE(merged ? p.PrintEntriesMerged() : p.PrintEntriesSeperate(), TEntryPrinting::Result::Completed);
        QCOMPARE(PdfPageTexts(out.filePath(QStringLiteral("headed.pdf"))),
                 QStringList{QStringLiteral("Tuesday, March 3, 2026 Alpha")});
    }

    void mergedShortEntriesShareAPageUnderTheirHeadings()
    {
        const QDate d1(2026, 5, 1), d2(2026, 5, 2), d3(2026, 5, 7);
        entry(d1, "Alpha\\par");
        entry(d2, "Bravo\\par");
        entry(d3, "Charlie\\par");
        // An empty entry prints no heading, so May 3 does not appear; May 4 to 6 have no entries
        // at all.
        entry(QDate(2026, 5, 3), ""); // empty: prints nothing
        const auto printer = pdfPrinter(QStringLiteral("merged.pdf"));
        TEntryPrinting p = printing(printer.get(), d1, d3, true);
        QCOMPARE(p.PrintEntriesMerged(), TEntryPrinting::Result::Completed);
        QCOMPARE(PdfPageTexts(out.filePath(QStringLiteral("merged.pdf"))),
                 QStringList({heading(d1) + " Alpha " + heading(d2) + " Bravo " + heading(d3)
                              + " Charlie"}));

        // Each entry starts a quarter to half an inch below the one before.
        const QList<PdfWord> words = PdfWords(out.filePath(QStringLiteral("merged.pdf")));
        QList<double> tops, bottoms;
        for (const PdfWord &w : words) {
            // Alpha and Bravo end the May 1 and May 2 entries; the weekday words Saturday and
            // Thursday begin the headings for May 2 and May 7.
            if (w.text == QLatin1String("Alpha") || w.text == QLatin1String("Bravo"))
                bottoms << w.box.bottom();
            if (w.text == QLatin1String("Saturday,") || w.text == QLatin1String("Thursday,"))
                tops << w.box.top();
        }
        QCOMPARE(tops.size(), 2);
        QCOMPARE(bottoms.size(), 2);
        for (int i = 0; i < 2; ++i) {
            // PDF coordinates are in points, so the gap between one entry's text and the next
            // heading must be more than 18 (a quarter inch) and less than 40, a little over half
            // an inch.
            QVERIFY2(tops[i] - bottoms[i] > 18 && tops[i] - bottoms[i] < 40,
                     qPrintable(QString::number(tops[i] - bottoms[i])));
        }
    }

    void mergedLongEntryContinuesOnTheNextPageAndTheNextFollowsIt()
    {
        const QDate d1(2026, 6, 1), d2(2026, 6, 2), d3(2026, 6, 3);
        entry(d1, "Alpha\\par");
        entry(d2, paragraphs("Row", 150));
        entry(d3, "Charlie\\par");
        const auto printer = pdfPrinter(QStringLiteral("long.pdf"));
        TEntryPrinting p = printing(printer.get(), d1, d3, true);
        QCOMPARE(p.PrintEntriesMerged(), TEntryPrinting::Result::Completed);
        const QStringList pages = PdfPageTexts(out.filePath(QStringLiteral("long.pdf")));
        QCOMPARE(pages.size(), 3);
        // PagesPrinted counts the same three pages that the PDF holds.
        QCOMPARE(p.PagesPrinted, 3);
        // The long entry starts on the first page, right after the short one, with no page break
        // before it.
        QVERIFY(pages[0].startsWith(heading(d1) + " Alpha " + heading(d2) + " Row1 Row2"));
        QVERIFY(pages[1].startsWith(QStringLiteral("Row")));
        // The next entry follows directly after the last row on the third page, not on a page of
        // its own.
        QVERIFY(pages[2].endsWith(QStringLiteral("Row150 ") + heading(d3) + " Charlie"));
        QCOMPARE(pages.join(' ').count(QStringLiteral("Row")), 150); // every line once
        // In merged printing the heading is not repeated on the pages the long entry continues
        // onto.
        QCOMPARE(pages.join(' ').count(heading(d2)), 1);
    }

    void mergedNextEntryNeedsHalfAnInch_data()
    {
        QTest::addColumn<int>("spaceBefore"); // twips above the first entry's line
        QTest::addColumn<int>("secondPage");
        // The column is 9 inches high; heading and line take about 0.4 inch.
        QTest::newRow("1.1 inch left") << 10800 << 1;
        QTest::newRow("1.0 inch left") << 10944 << 1;
        QTest::newRow("0.6 inch left") << 11520 << 2;
        QTest::newRow("0.2 inch left") << 12100 << 2;
    }
    void mergedNextEntryNeedsHalfAnInch()
    {
        QFETCH(int, spaceBefore);
        QFETCH(int, secondPage);
        const QDate d1(2026, 7, 1), d2(2026, 7, 2);
        entry(d1, "\\sb" + QByteArray::number(spaceBefore) + " Alpha\\par");
        entry(d2, "Bravo\\par");
        const auto printer = pdfPrinter(QStringLiteral("half.pdf"));
        TEntryPrinting p = printing(printer.get(), d1, d2, true);
        QCOMPARE(p.PrintEntriesMerged(), TEntryPrinting::Result::Completed);
        const QStringList pages = PdfPageTexts(out.filePath(QStringLiteral("half.pdf")));
        QCOMPARE(pageOf(pages, QStringLiteral("Alpha")), 1);
        QCOMPARE(pageOf(pages, heading(d2)), secondPage);
        // When the second entry moves to page 2, no third page is started.
        QCOMPARE(pages.size(), secondPage);
    }

    void mergedColumnStartsOneInchFromThePaperEdge_data()
    {
        QTest::addColumn<double>("margin"); // the printing offset in points
        QTest::newRow("no offset") << 0.0;
        QTest::newRow("quarter inch") << 18.0;
        QTest::newRow("half inch") << 36.0;
    }
    void mergedColumnStartsOneInchFromThePaperEdge()
    {
        QFETCH(double, margin);
        const QDate d(2026, 8, 3);
        entry(d, "Alpha\\par");
        const auto printer = pdfPrinter(QStringLiteral("edge.pdf"), 600, margin);
        TEntryPrinting p = printing(printer.get(), d, d, true);
        QCOMPARE(p.PrintEntriesMerged(), TEntryPrinting::Result::Completed);
        const QList<PdfWord> words = PdfWords(out.filePath(QStringLiteral("edge.pdf")));
        QVERIFY(!words.isEmpty());
        const QRectF first = words.first().box; // the heading's weekday
        // Whatever the offset, the first word lies one inch (72 points) from the left edge of the
        // paper, within 2 points.
        QVERIFY2(first.left() >= 72 && first.left() < 74, qPrintable(QString::number(first.left())));
        QVERIFY2(first.top() >= 72 && first.top() < 76, qPrintable(QString::number(first.top())));
    }

    void cancelAfterTheFirstDate_data()
    {
        QTest::addColumn<bool>("merged");
        QTest::newRow("separate") << false;
        QTest::newRow("merged") << true;
    }
    void cancelAfterTheFirstDate()
    {
        QFETCH(bool, merged);
        const QDate d1(2026, 9, 1), d2(2026, 9, 2);
        entry(d1, "Alpha\\par");
        entry(d2, "Bravo\\par");
        const auto printer = pdfPrinter(QStringLiteral("cancel.pdf"));
        TEntryPrinting p = printing(printer.get(), d1, d2, merged);
        int dates = 0;
        // Returning true on the first call cancels printing; dates stays at 1, which shows that no
        // later date is reached.
        p.AfterDate = [&](const QDate &) { return ++dates == 1; };
        const auto result = merged ? p.PrintEntriesMerged() : p.PrintEntriesSeperate();
        QCOMPARE(result, TEntryPrinting::Result::Cancelled);
        QCOMPARE(dates, 1);
        if (merged) {
            // The whole job is gone.
            QVERIFY(!QFile::exists(out.filePath(QStringLiteral("cancel.pdf"))));
        } else {
            // The entry printed before Cancel is a complete job.
            QCOMPARE(PdfPageTexts(out.filePath(QStringLiteral("cancel.pdf"))),
                     QStringList({heading(d1) + " Alpha"}));
        }
    }

    void emptyRangePrintsNothing_data()
    {
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // These rows cover a range that runs backwards and a range whose only entry (February 2)
        // is empty.
        QTest::newRow("separate, start after end") << false << QDate(2026, 1, 9) << QDate(2026, 1, 1);
        QTest::newRow("merged, start after end") << true << QDate(2026, 1, 9) << QDate(2026, 1, 1);
        QTest::newRow("separate, no entries") << false << QDate(2026, 2, 1) << QDate(2026, 2, 3);
        QTest::newRow("merged, no entries") << true << QDate(2026, 2, 1) << QDate(2026, 2, 3);
    }
    void emptyRangePrintsNothing()
    {
        QFETCH(bool, merged);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        entry(QDate(2026, 1, 5), "Alpha\\par");
        entry(QDate(2026, 2, 2), ""); // an empty entry
        const auto printer = pdfPrinter(QStringLiteral("none.pdf"));
        TEntryPrinting p = printing(printer.get(), from, to, merged);
        const auto result = merged ? p.PrintEntriesMerged() : p.PrintEntriesSeperate();
        QCOMPARE(result, TEntryPrinting::Result::Completed);
        // Such a range still completes, but it prints no page and creates no PDF file.
        QCOMPARE(p.PagesPrinted, 0);
        QVERIFY(!QFile::exists(out.filePath(QStringLiteral("none.pdf"))));
    }

    void encipheredEntryIsPrintedWithThePassword()
    {
        const QDate d(2026, 10, 1);
        entry(d, "Secretive\\par", QStringLiteral("hush"));
        const auto printer = pdfPrinter(QStringLiteral("secret.pdf"));
        TEntryPrinting p = printing(printer.get(), d, d, true);
        // The entry was enciphered with "hush", so the same password must be set for it to be read
        // and printed.
        p.Password = QStringLiteral("hush");
        QCOMPARE(p.PrintEntriesMerged(), TEntryPrinting::Result::Completed);
        QCOMPARE(PdfPageTexts(out.filePath(QStringLiteral("secret.pdf"))),
                 QStringList({heading(d) + " Secretive"}));
    }
};

QTEST_MAIN(TestEntryPrinting)
#include "tst_entryprinting.moc"
