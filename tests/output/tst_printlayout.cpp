// The editor operations of printing: the page in twips, the heading
// paragraph, appending a document, taking over the font table, painting
// lines into a rectangle, and pictures at their size on paper.

#include "PdfText.h"
#include "TestSupport.h"

#include "output/EntryPrinting.h"
#include "richtext/RtfFormat.h"
#include "richtext/WPPrintLayout.h"
#include "richtext/WPRichText.h"
#include "store/EntryFiles.h"

#include <QBuffer>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

// The tests run the rich-text editor's printing steps against real PDF output. The temporary
// folder out holds every PDF that printDay writes and lives as long as the test object, so all of
// these files are removed together when the run ends.
class TestPrintLayout : public QObject
{
    Q_OBJECT

    QTemporaryDir out;

    // Wraps an RTF body in a document whose font table has entries 0 and 1 and whose default is
    // font 0 at 12 points, since \fs counts half points. A body can then switch to \f1 and expect
    // a second family.
    static QByteArray rtf(const QByteArray &body)
    {
        return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Courier New;}}\\f0\\fs24 " + body
            + "}";
    }
    // RTF picture groups carry their bytes as hex text, so the PNG is encoded that way. The solid
    // fill only keeps the image from being empty.
    static QByteArray png(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes.toHex();
    }
    // With every margin at zero, the printable width is the whole page width. At 300 dpi that is
    // 9360 * 300 / 1440 = 1950 pixels, which is the width the layout test expects.
    static TWPPageSetup column()
    {
        TWPPageSetup page;
        page.PageWidth = 9360; // 6.5 inches
        page.PageHeight = 12960;
        page.LeftMargin = page.RightMargin = page.TopMargin = page.BottomMargin = 0;
        return page;
    }
    // The entry of a day printed, merged, to a 600-dpi PDF on letter paper
    // without margins; the file's name, or empty when printing failed.
    QString printDay(const QDate &date, const QString &name)
    {
        // Both editors are handed to TEntryPrinting as raw pointers, so they must outlive the
        // PrintEntriesMerged call below.
        TWPRichText allPurpose, loader;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // A fixed 600 dpi makes the conversion from twips to device pixels a fixed ratio of 600 /
        // 1440, however the printer is configured by default.
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        printer.setOutputFileName(out.filePath(name));
        TEntryPrinting printing;
        printing.AllPurpose = &allPurpose;
        printing.Loader = &loader;
        printing.Printer = &printer;
        // When From and To are the same date, the range selects only that day's entry.
        printing.FromDate = printing.ToDate = date;
        printing.Merged = true;
        // Any outcome other than Completed gives the empty string, which each caller checks with
        // isEmpty before reading the PDF.
        if (printing.PrintEntriesMerged() != TEntryPrinting::Result::Completed)
            return QString();
        return printer.outputFileName();
    }

private slots:
    void headingAndAppendedEntry()
    {
        TWPRichText loader, target;
        // The loaded text uses two fonts. A later check can then show that appended text keeps its
        // own font and does not take the heading's.
        QVERIFY(loader.LoadFromBytes(rtf("One {\\f1 two}\\par Three\\par")));
        target.LoadFromBytes(rtf("old text\\par more\\par"));
        // Loading and then clearing leaves target without text but still holding the old
        // document's tables. TakeOverTables must replace those tables with loader's, and the
        // comparison below checks the whole font table.
        target.Clear();
        target.TakeOverTables(loader);
        QCOMPARE(target.FontTable(), loader.FontTable());
        TWPCharAttr attr;
        // The heading's attributes refer to a font by its index in the table just taken over, not
        // by its name.
        attr.Font = target.FontIndex(QStringLiteral("Arial"));
        attr.Size = 10;
        attr.Style = TWPCharAttr::Bold | TWPCharAttr::Italic | TWPCharAttr::Underline;
        TWPParagraphValues values;
        // SpaceAfter is in twips, so 90 is 4.5 points below the heading.
        values.SpaceAfter = 90;
        target.FillFirstParagraph(QStringLiteral("Monday, March 2, 2026"), attr, values);
        // FastAppendText puts loader's paragraphs after the heading. The font switch inside "One
        // two" must leave no separator in the plain text.
        target.FastAppendText(loader);
        QCOMPARE(target.toPlainText(), QStringLiteral("Monday, March 2, 2026\nOne two\nThree"));

        const QTextBlock heading = target.document()->begin();
        // Twips reads the measure back from the block format, so setting 90 and reading 90 checks
        // the round trip. Space before stays 0 because the values set only SpaceAfter.
        QCOMPARE(RtfFormat::Twips(heading.blockFormat(), RtfFormat::Measure::SpaceAfter), 90);
        QCOMPARE(RtfFormat::Twips(heading.blockFormat(), RtfFormat::Measure::SpaceBefore), 0);
        const QTextCharFormat chars = heading.begin().fragment().charFormat();
        QCOMPARE(chars.fontFamilies().toStringList(), QStringList({QStringLiteral("Arial")}));
        QCOMPARE(chars.fontPointSize(), 10.0);
        // Bold is read through font(), while italic and underline have their own accessors on the
        // character format. All three style flags set in attr must arrive.
        QVERIFY(chars.font().bold() && chars.fontItalic() && chars.fontUnderline());
        // The appended text keeps its own fonts.
        const QTextBlock second = heading.next();
        // The second block starts with "One", which is written in font 0, so its family is the
        // document default and not the heading's.
        QCOMPARE(second.begin().fragment().charFormat().fontFamilies().toStringList(),
                 QStringList({QStringLiteral("Times New Roman")}));
    }

    void paintLinesReturnsTheFirstLineThatDidNotFit_data()
    {
        // PaintLines returns 0 when every line from `from` to the end fitted. Otherwise it returns
        // the index of the first line left over.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("height"); // pixels at 300 dpi
        QTest::addColumn<bool>("pageBreaks");
        QTest::addColumn<int>("result");
        QTest::newRow("all fit") << 0 << 3000 << false << 0;
        QTest::newRow("from the middle, all fit") << 5 << 3000 << false << 0;
        // At least one line is always painted, so a rectangle that is too small still moves
        // forward. From 0 the result is 1, and from 3 with a negative height it is 4.
        QTest::newRow("too low: the first line anyway") << 0 << 1 << false << 1;
        QTest::newRow("negative height: the first line anyway") << 3 << -50 << false << 4;
        QTest::newRow("the last line, too low") << 9 << 1 << false << 0;
        QTest::newRow("past the end") << 10 << 3000 << false << 0;
        // Half an inch is 150 pixels at 300 dpi. That holds two of these lines but not three.
        QTest::newRow("half an inch") << 0 << 150 << false << 2; // 12-point lines
        // With pageBreaks set, the \page before the paragraph at index 6 stops painting there. A
        // range that starts on that paragraph is not stopped by its own break.
        QTest::newRow("a paragraph on a new page") << 0 << 3000 << true << 6;
        QTest::newRow("the new page itself") << 6 << 3000 << true << 0;
    }
    void paintLinesReturnsTheFirstLineThatDidNotFit()
    {
        QFETCH(int, from);
        QFETCH(int, height);
        QFETCH(bool, pageBreaks);
        QFETCH(int, result);
        TWPRichText editor;
        QByteArray body;
        for (int i = 0; i < 10; ++i)
            body += (i == 6 ? "\\page " : "") + QByteArray("Line\\par ");
        QVERIFY(editor.LoadFromBytes(rtf(body)));
        editor.SetPageSetup(column());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(300);
        // The layout is built after SetPageSetup because its width comes from the page, and 1950
        // is the 9360-twip column at 300 dpi.
        const TWPPrintLayout layout(editor, &printer);
        QCOMPARE(layout.LineCount(), 10);
        QCOMPARE(layout.Width(), 1950);
        // A null painter together with MeasureOnly measures the lines without drawing anything.
        QCOMPARE(layout.PaintLines(nullptr, from, QRect(0, 0, 1950, height), TWPPrintLayout::MeasureOnly,
                                   pageBreaks),
                 result);
    }

    // Paragraph measures take their true size on paper: indents, space
    // before, tab stops and line heights.
    void paragraphMeasuresPrintAtTheirSize()
    {
        TempProgramFolder folder;
        const QDate date(2026, 3, 2);
        CreateFolderPath(EntriesFolder());
        // The measures in the RTF, converted at 20 twips per point, are as follows. \sb1440 gives
        // 72 points before the paragraph. \tx2880 sets a tab stop at 144 points. \li1440 with
        // \fi-720 puts the first line at 36 points and later lines at 72. A negative \sl-1440
        // gives an exact line height of 72 points.
        QVERIFY(WriteEntryFile(EntryFileName(date),
                               rtf("\\pard Plain\\par Second\\par\\pard\\sb1440 Spaced\\par"
                                   "\\pard\\tx2880\\tab Tabbed\\par"
                                   "\\pard\\li1440\\fi-720 Hanging\\line Under\\par"
                                   "\\pard\\sl-1440 High\\line Higher\\par"),
                               QString(), nullptr));
        const QString pdf = printDay(date, QStringLiteral("measures.pdf"));
        QVERIFY(!pdf.isEmpty());

        // The boxes are keyed by word text, so each word checked must occur only once. If a word
        // repeated, only its last box would be kept.
        QHash<QString, QRectF> box; // points from the paper's corner
        for (const PdfWord &word : PdfWords(pdf))
            box.insert(word.text, word.box);
        for (const char *word : {"Plain", "Second", "Spaced", "Tabbed", "Hanging", "Under", "High", "Higher"})
            QVERIFY2(box.contains(word), word);
        // The normal pitch between two plain paragraphs is subtracted from the gap above Spaced,
        // so that only the added space before is left.
        const qreal line = box["Second"].top() - box["Plain"].top();
        const QList<std::tuple<const char *, qreal, qreal>> measures = {
            {"space before", box["Spaced"].top() - box["Second"].top() - line, 72},
            {"tab stop", box["Tabbed"].left() - box["Plain"].left(), 144},
            {"first line", box["Hanging"].left() - box["Plain"].left(), 36},
            {"left indent", box["Under"].left() - box["Plain"].left(), 72},
            {"exact line height", box["Higher"].top() - box["High"].top(), 72},
        };
        for (const auto &[what, points, expected] : measures)
            QVERIFY2(qAbs(points - expected) < 0.5, qPrintable(QString("%1: %2").arg(what).arg(points)));
    }

    void picturesPrintAtTheirSize_data()
    {
        // \picwgoal sets the width on paper in twips. Spread over 1440 twips (one inch), 96 pixels
        // show at 96 ppi, and over 2880 twips they show at 48 ppi. The ten-inch row expects the
        // picture to be shrunk to the 6.5-inch column, which gives 960 / 6.5, about 147.7 ppi.
        QTest::addColumn<int>("pixels");    // wide, 48 high
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<double>("ppi");    // what the PDF shows them at
        QTest::newRow("one inch") << 96 << 1440 << 96.0;
        QTest::newRow("two inches of 96 pixels") << 96 << 2880 << 48.0;
        QTest::newRow("ten inches: the column's 6.5") << 960 << 14400 << 960 / 6.5;
    }
    void picturesPrintAtTheirSize()
    {
        QFETCH(int, pixels);
        QFETCH(int, widthTwips);
        QFETCH(double, ppi);
        TempProgramFolder folder;
        const QDate date(2026, 3, 2);
        CreateFolderPath(EntriesFolder());
        // \pichgoal keeps the picture's proportions: widthTwips * 48 / pixels, for example 1440 *
        // 48 / 96 = 720 twips high in the first row.
        const QByteArray picture = "{\\pict\\pngblip\\picw" + QByteArray::number(pixels) + "\\pich48\\picwgoal"
            + QByteArray::number(widthTwips) + "\\pichgoal" + QByteArray::number(widthTwips * 48 / pixels)
            + " " + png(pixels, 48) + "}";
        QVERIFY(WriteEntryFile(EntryFileName(date), rtf(picture + "\\par"), QString(), nullptr));

        const QString pdf = printDay(date, QStringLiteral("picture.pdf"));
        QVERIFY(!pdf.isEmpty());

        // pdfimages -list: ... x-ppi y-ppi size ratio, one line per picture.
        const QStringList lines = RunPoppler(QStringLiteral("pdfimages"),
                                             {QStringLiteral("-list"), pdf})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3); // two heading lines and the picture
        // After simplified() collapses runs of spaces, field 3 is the image's width in pixels, and
        // fields 12 and 13 are its horizontal and vertical ppi.
        const QStringList fields = lines[2].simplified().split(QLatin1Char(' '));
        QCOMPARE(fields[3].toInt(), pixels);
        QVERIFY2(qAbs(fields[12].toDouble() - ppi) < 1.5, qPrintable(lines[2]));
        QVERIFY2(qAbs(fields[13].toDouble() - ppi) < 1.5, qPrintable(lines[2]));
    }
};

// QTEST_MAIN creates the application object that QPrinter and the editors need, then runs each
// private slot in turn.
QTEST_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
