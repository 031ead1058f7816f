/*
 * Tests the RTF writer by building Qt text documents through a cursor or reading RTF with the
 * reader, then checking the bytes it writes. exactBytes compares the output for each document
 * named in Build with hand-written RTF. roundTrip writes a document, reads the result back and
 * writes again; both writes must match, as must the paragraphs' text and list markers. The
 * remaining slots check single behaviours: a table inside a cell, identical bytes for content
 * typed in a different order, formats and pictures surviving read-back, and images held only as
 * pixels. The helpers in the unnamed namespace feed both data tables.
 */
#include "richtext/RtfFormat.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTextImageFormat>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTextList>

namespace {

// Reads a fixture from the test data directory, giving an empty array instead of failing when the
// file cannot be opened.
QByteArray Fixture(const QString &name)
{
    QFile file(QStringLiteral(QUILLARY_TEST_DATA "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of the paragraphs, with what makes an item of a list: the
// list's kind, level, start and the item's number.
QString Text(const QTextDocument &document)
{
    // One line per block, joined by newlines, so that comparing two documents also compares their
    // paragraph count and list markup.
    QStringList out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        QString line = b.text();
        if (const QTextList *list = b.textList()) {
            const QTextListFormat f = list->format();
            // The two-argument arg fills %5 and %6 at once, so prefix and suffix sit together. For
            // example, the second item of a decimal list at indent 1, with ListStart 1 and suffix
            // ".", gives " [-4 1 1 2 .]". An unset ListStart reads as 0.
            line += QStringLiteral(" [%1 %2 %3 %4 %5%6]")
                        .arg(f.style())
                        .arg(f.indent())
                        .arg(f.intProperty(RtfFormat::ListStart))
                        .arg(list->itemNumber(b))
                        .arg(f.numberPrefix(), f.numberSuffix());
        }
        out << line;
    }
    return out.join('\n');
}

QTextCharFormat Format(const QString &family, qreal points, bool bold = false,
                       const QColor &color = QColor())
{
    // The weight is always set, so Normal is explicit. A foreground is set only for a valid
    // colour, which leaves the default run with no brush at all.
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    if (color.isValid())
        format.setForeground(color);
    return format;
}

QByteArray Header(const QByteArray &fonts, const QByteArray &colors = QByteArray())
{
    // The preamble the writer emits before the first paragraph. The colour table opens with an
    // empty entry, so given colours are numbered from 1: in "styled runs" blue is \cf1 and black
    // \cf2.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl" + fonts + "}\r\n{\\colortbl;" + colors
        + "}\r\n\\deftab720";
}

QByteArray Png(int width, int height)
{
    // A solid image encoded in memory. featuresSurviveWriting compares stored picture bytes with a
    // fresh Png(4, 2), so encoding the same image must give the same bytes.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 128, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// What an entry may hold beyond plain runs: a link, a picture, tab stops,
// line spacing, highlighting, raised and lowered text, a metafile.
QByteArray Features()
{
    // The right tab is read from \tqr\tx5040. \sl-300\slmult0 gives exact spacing and
    // \sl480\slmult1 double spacing. The JPEG is only its start and end markers, and the
    // metafile's \picw2540 is the one-inch size that the writer must turn into 1440 twips.
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
           "{\\colortbl;\\red255\\green255\\blue0;}"
           "\\pard\\tqr\\tx5040\\tx720\\sl-300\\slmult0\\keep\\fs20 a\\tab b "
           "{\\field{\\*\\fldinst HYPERLINK \"http://example.org/a b\"}{\\fldrslt site}}"
           " {\\highlight1 lit}{\\super sup}{\\dn4 low}\\par"
           "\\pard\\sl480\\slmult1 {\\pict\\pngblip\\picw4\\pich2\\picwgoal600\\pichgoal300 "
        + Png(4, 2).toHex()
        + "}{\\pict\\jpegblip\\picw2\\pich2\\picscalex50\\picscaley50 ffd8ffd9}"
          "{\\pict\\wmetafile8\\picw2540\\pich2540 0100090000}\\par}";
}

// A document made through a cursor, as an editor makes it.
void Build(QTextDocument &document, const QString &name)
{
    // Each name matches a row in exactBytes_data and roundTrip_data. A name that matches no branch
    // leaves the document empty, as "empty" does on purpose.
    QTextCursor cursor(&document);
    const QTextCharFormat arial = Format("Arial", 10);
    if (name == "empty") {
        return;
    } else if (name == "styled runs") {
        cursor.insertText("plain ", arial);
        cursor.insertText("bold ", Format("Arial", 10, true));
        QTextCharFormat rest = Format("Times New Roman", 10.5, false, Qt::blue);
        rest.setFontItalic(true);
        rest.setFontUnderline(true);
        rest.setFontStrikeOut(true);
        cursor.insertText("the rest", rest);
        cursor.insertText(" black", Format("Arial", 10, false, Qt::black));
    } else if (name == "paragraph measures") {
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignRight);
        // Twips are stored alongside the block, so 1441 and -360 come back unrounded as \li1441
        // and \fi-360.
        RtfFormat::SetTwips(block, RtfFormat::Measure::LeftIndent, 1441);
        RtfFormat::SetTwips(block, RtfFormat::Measure::FirstIndent, -360);
        cursor.setBlockFormat(block);
        cursor.insertText("right", arial);
        QTextBlockFormat next;
        next.setAlignment(Qt::AlignJustify);
        next.setTopMargin(8); // layout units (96 an inch) set by Qt, no twips kept
        // At 15 twips per layout unit, 8 becomes \sb120, 4.4 becomes \sa66 and the right margin of
        // 48 becomes \ri720.
        next.setBottomMargin(4.4);
        next.setRightMargin(48);
        // Expected to come out as \page inside the second paragraph's own \pard group.
        next.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // The char format given here makes the new paragraph's mark Arial 10 (\f0\fs20), like its
        // text.
        cursor.insertBlock(next, arial);
        cursor.insertText("justified after a page break");
    } else if (name == "empty paragraphs") {
        cursor.insertText("one", arial);
        // A block with no text: the expected bytes show it still gets \pard…\par with the previous
        // font.
        cursor.insertBlock();
        // The last paragraph is empty but carries its own font: Courier New 14 bold becomes
        // \f1\fs28\b, because sizes are written in half-points.
        cursor.insertBlock(QTextBlockFormat(), Format("Courier New", 14, true));
    } else if (name == "escapes") {
        cursor.insertText(QStringLiteral("a\\b{c}\td") + QChar(QChar::LineSeparator)
                              + QString::fromUtf8(" é€ Ωмир ‑ 😀"),
                          arial);
    } else if (name == "right to left") {
        // A paragraph that says it runs right to left, one typed in Hebrew
        // (its letters say so), and one in English.
        QTextBlockFormat rtl;
        // In the expected bytes the explicit direction gives \rtlpar\qr. The second paragraph gets
        // \rtlpar only from its Hebrew letter, and the third gets none.
        rtl.setLayoutDirection(Qt::RightToLeft);
        rtl.setAlignment(Qt::AlignRight);
        cursor.setBlockFormat(rtl);
        cursor.insertText("12 ", arial);
        cursor.insertText(QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd"), Format("Arial", 10, true));
        cursor.insertBlock(QTextBlockFormat(), arial);
        cursor.insertText(QString::fromUtf8("\u05d0 b"));
        cursor.insertBlock(QTextBlockFormat(), arial);
        cursor.insertText("c");
    } else if (name == "symbol font") {
        QTextCharFormat symbol = Format("Symbol", 12);
        cursor.insertText(QString(QChar(0xF061)) + QChar(0xF0B7) + "1", symbol);
        cursor.insertText("a", arial);
    }
}

} // namespace

// QTest runs each private slot; a slot named with _data fills the rows for the slot of the same
// name without it.
class tst_RtfWriter : public QObject
{
    Q_OBJECT
private slots:
    void exactBytes_data();
    void exactBytes();
    void roundTrip_data();
    void roundTrip();
    void tableInACellKeepsItsText();
    void sameContentSameBytes();
    void readBackKeepsFormats();
    void featuresSurviveWriting();
    void imageWithoutStoredBytes();
};

void tst_RtfWriter::exactBytes_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QByteArray>("rtf");

    // With nothing typed, the document's default font Sans 10 alone fills the font table.
    QTest::newRow("empty") << "empty"
                           << Header("{\\f0\\fnil\\fcharset0 Sans;}") + "\\pard\\plain\\f0\\fs20}";
    // Fonts and colours are numbered in order of first use. The paragraph's own \plain settings
    // repeat the last run's format, here \cf2 from " black". The first run, which has no colour,
    // gets no \cf.
    QTest::newRow("styled runs")
        << "styled runs"
        << Header("{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Times New Roman;}",
                  "\\red0\\green0\\blue255;\\red0\\green0\\blue0;")
            + "\\pard\\plain\\f0\\fs20\\cf2{\\plain\\f0\\fs20 plain }{\\plain\\f0\\fs20\\b bold }"
              "{\\plain\\f1\\fs21\\i\\ul\\strike\\cf1 the rest}{\\plain\\f0\\fs20\\cf2  black}}";
    QTest::newRow("paragraph measures")
        << "paragraph measures"
        << Header("{\\f0\\fnil\\fcharset0 Arial;}")
            + "\\pard\\qr\\fi-360\\li1441\\plain\\f0\\fs20{\\plain\\f0\\fs20 right}\\par\r\n"
              "\\pard\\qj\\ri720\\sb120\\sa66\\page\\plain\\f0\\fs20"
              "{\\plain\\f0\\fs20 justified after a page break}}";
    QTest::newRow("empty paragraphs")
        << "empty paragraphs"
        << Header("{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Courier New;}")
            + "\\pard\\plain\\f0\\fs20{\\plain\\f0\\fs20 one}\\par\r\n\\pard\\plain\\f0\\fs20\\par\r\n"
              "\\pard\\plain\\f1\\fs28\\b\\par}";
    // "\line  " has two spaces: one ends the control word and one is the text's own space.
    QTest::newRow("escapes")
        << "escapes"
        << Header("{\\f0\\fnil\\fcharset0 Arial;}")
            + "\\pard\\plain\\f0\\fs20{\\plain\\f0\\fs20 a\\\\b\\{c\\}\\tab d\\line  \\'e9\\'80 "
              "\\u937?\\u1084?\\u1080?\\u1088? \\u8209? \\u-10179?\\u-8704?}}";
    QTest::newRow("right to left")
        << "right to left"
        << Header("{\\f0\\fnil\\fcharset0 Arial;}")
            + "\\pard\\rtlpar\\qr\\plain\\f0\\fs20\\b{\\plain\\f0\\fs20 12 }"
              "{\\plain\\f0\\fs20\\b\\rtlch\\af0\\afs20\\ab \\u1513?\\u1500?\\u1493?\\u1501?}\\par\r\n"
              "\\pard\\rtlpar\\plain\\f0\\fs20{\\plain\\f0\\fs20\\rtlch\\af0\\afs20 \\u1488? b}\\par\r\n"
              "\\pard\\plain\\f0\\fs20{\\plain\\f0\\fs20 c}}";
    QTest::newRow("symbol font")
        << "symbol font"
        << Header("{\\f0\\ftech\\fcharset2 Symbol;}{\\f1\\fnil\\fcharset0 Arial;}")
            + "\\pard\\plain\\f1\\fs20{\\plain\\f0\\fs24 \\'61\\'b7\\u49?}{\\plain\\f1\\fs20 a}}";
}

void tst_RtfWriter::exactBytes()
{
    QFETCH(QString, document);
    QFETCH(QByteArray, rtf);
    QTextDocument doc;
    // Fixes the default font so that the "empty" row's font table does not depend on the
    // platform's font.
    doc.setDefaultFont(QFont("Sans", 10));
    Build(doc, document);
    // A byte-for-byte comparison, so any change to spacing, the order of control words or line
    // breaks fails here.
    QCOMPARE(RtfWriter().Write(&doc), rtf);
}

void tst_RtfWriter::roundTrip_data()
{
    QTest::addColumn<QByteArray>("source"); // RTF to start from, or a built document's name

    // These are names for Build, not RTF, so roundTrip builds them instead of reading them.
    for (const char *name : {"empty", "styled runs", "paragraph measures", "empty paragraphs",
                             "escapes", "symbol font", "right to left"})
        QTest::newRow(name) << QByteArray(name);
    QTest::newRow("features") << Features();
    for (const char *file : {"libreoffice-sample.rtf", "libreoffice-breaks.rtf", "abiword-sample.rtf",
                             "libreoffice-features.rtf", "abiword-features.rtf",
                             "libreoffice-lists.rtf", "abiword-lists.rtf",
                             "libreoffice-tables.rtf", "abiword-tables.rtf", "abiword-cell-list.rtf",
                             "libreoffice-notes.rtf", "word-shapes.rtf", "word-shift-jis.rtf"})
        QTest::newRow(file) << Fixture(file);
    // Found by the fuzz run: a list number begun in a cell and settled
    // after the table had ended took the table apart.
    QTest::newRow("fuzz: a list number across a table's edge")
        << Fixture("../../../fuzz/corpus/table-borders-roundtrip.rtf");
    // Found by the fuzz run: a page break before a cell's paragraph was
    // written as \page, which reads as a break between the rows.
    QTest::newRow("fuzz: a page break in a table's cell")
        << Fixture("../../../fuzz/corpus/cell-page-break-roundtrip.rtf");
    // found by the fuzz run: the break made an empty paragraph after the table
    QTest::newRow("fuzz: a page break right after a table")
        << QByteArray("{\\rtf1\\trowd\\cellx1000\\pard\\intbl a\\cell\\row\\pard\\page b\\par"
                      "\\trowd\\cellx1000\\pard\\intbl c\\cell\\row\\pard\\sect d\\par}");
    // Found by the fuzz run: an empty note's mark was written as a plain
    // number, so the note after it read back with the same number.
    QTest::newRow("fuzz: an empty footnote before another")
        << QByteArray("{\\rtf{\\footnote}{\\footnote r");
    // and two empty notes side by side made one mark of "12"
    QTest::newRow("fuzz: two empty footnotes side by side")
        << QByteArray("{\\rtf{\\footnote}{\\footnote");
    // and a note's number in a symbol font was written as its text as well
    QTest::newRow("fuzz: a footnote's number in a symbol font")
        << QByteArray("{\\rtf{\\fonttbl{\\f\\fcharset2}}{\\footnote");
    // The first cell opens with an empty paragraph and the second with a list item.
    QTest::newRow("cells that start with an empty paragraph or a list item")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\trowd\\cellx1000\\cellx2000\\pard\\intbl\\f0\\fs24\\par b\\cell"
                      "\\pard\\intbl{\\listtext 1.\\tab}\\ls1 c\\par d\\cell\\row\\pard e\\par}");
    // Covers a Cyrillic code page, a colour, a negative indent, and page breaks next to empty
    // paragraphs.
    QTest::newRow("code pages and symbols")
        << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times;}{\\f1\\fcharset204 Cyr;}"
                      "{\\f2\\fscript\\fcharset0 Brush;}}{\\colortbl;\\red1\\green2\\blue3;}"
                      "\\pard\\qc\\li-20\\fi15\\sb7\\sa9\\fs15 \\'e9\\emdash\\~\\_ {\\f1\\cf1 \\'c0}"
                      "{\\f2\\b\\i x}\\page\\par\\par\\page y\\par\\pard\\qr\\par}");
    // A symbol font without a name: its glyph must not turn into a letter.
    QTest::newRow("nameless symbol font")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 \\'01;}}\\f1 b}");
    // Covers cells merged across and down, a cell border and shading, and a table that ends the
    // file.
    QTest::newRow("tables merged across and down, a table at the end")
        << QByteArray("{\\rtf1\\ansi{\\colortbl;\\red255\\green255\\blue0;}"
                      "\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\clvmgf\\clcbpat1\\cellx3000"
                      "\\pard\\intbl wide\\cell\\cell tall\\cell\\row"
                      "\\trowd\\clbrdrb\\brdrs\\brdrw30\\cellx1000\\cellx2000\\clvmrg\\cellx3000"
                      "\\pard\\intbl a\\cell b\\par b2\\cell\\cell\\row}");
    // Covers paragraph and run directions along with a non-default \deftab.
    QTest::newRow("directions and a default tab")
        << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\deftab567"
                      "\\pard\\rtlpar\\ql{\\rtlch\\af0\\ab 7}{\\ltrch x}\\par"
                      "\\pard\\ltrpar\\u1488?\\tab y\\par\\pard\\qr z\\par}");
}

void tst_RtfWriter::roundTrip()
{
    QFETCH(QByteArray, source);
    QTextDocument first;
    first.setDefaultFont(QFont("Sans", 10));
    // Decides whether the row holds RTF to read or a name to build.
    if (RtfReader::LooksLikeRtf(source))
        QVERIFY(RtfReader().Read(source, &first));
    else
        Build(first, QString::fromLatin1(source));

    const QByteArray written = RtfWriter().Write(&first);
    // Writing the same document twice must give the same bytes, so writing may not change the
    // document or any state the next write depends on.
    QCOMPARE(RtfWriter().Write(&first), written);

    QTextDocument second;
    RtfReader reader;
    QVERIFY2(reader.Read(written, &second), qPrintable(reader.ErrorString()));
    // Text checks list kind, level, start and numbering as well as the words. blockCount catches
    // empty paragraphs that were added or lost.
    QCOMPARE(Text(second), Text(first));
    QCOMPARE(second.blockCount(), first.blockCount());
    // The second write must equal the first, so one trip through the reader must lose nothing the
    // writer emits.
    QCOMPARE(RtfWriter().Write(&second), written);
}

// A table made inside a cell (the editor's Insert Table there) keeps its
// text as paragraphs of the cell, and what follows it in the cell stays.
void tst_RtfWriter::tableInACellKeepsItsText()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("before"));
    QTextTable *outer = cursor.insertTable(1, 2);
    QTextCursor cell = outer->cellAt(0, 0).firstCursorPosition();
    cell.insertText(QStringLiteral("first"));
    QTextTable *inner = cell.insertTable(1, 2);
    inner->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("inner one"));
    inner->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("inner two"));
    QTextCursor after(&document);
    // One past the inner table's last position is still inside the outer table's first cell, so
    // this text follows the inner table within that cell.
    after.setPosition(inner->lastPosition() + 1);
    after.insertText(QStringLiteral("after inner"));
    outer->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("second"));

    QTextDocument again;
    QVERIFY(RtfReader().Read(RtfWriter().Write(&document), &again));
    const QString text = again.toPlainText();
    for (const char *word : {"before", "first", "inner one", "inner two", "after inner", "second"})
        QVERIFY2(text.contains(QLatin1String(word)), word);
    // Order checks: the text after the inner table must stay after its cells and before the outer
    // table's second cell.
    QVERIFY(text.indexOf(QLatin1String("inner two")) < text.indexOf(QLatin1String("after inner")));
    QVERIFY(text.indexOf(QLatin1String("after inner")) < text.indexOf(QLatin1String("second")));
}

void tst_RtfWriter::sameContentSameBytes()
{
    // One document typed straight, one built out of order and with formats
    // applied afterwards: the same content gives the same file.
    QTextDocument straight;
    QTextCursor a(&straight);
    a.insertText("Hello ", Format("Arial", 12));
    a.insertText("world", Format("Arial", 12, true));

    QTextDocument shuffled;
    QTextCursor b(&shuffled);
    // These runs begin as separate fragments, and Verdana is overwritten later, so matching bytes
    // need merged equal runs and no leftover Verdana in the font table.
    b.insertText("wor", Format("Verdana", 9));
    b.insertText("ld", Format("Arial", 12, true));
    b.setPosition(0);
    b.insertText("Hello ", Format("Arial", 12));
    // "Hello " is 6 characters, so 6 to 9 selects "wor". setCharFormat replaces the whole format
    // instead of merging into it.
    b.setPosition(6);
    b.setPosition(9, QTextCursor::KeepAnchor);
    b.setCharFormat(Format("Arial", 12, true));

    QCOMPARE(Text(shuffled), Text(straight));
    QCOMPARE(RtfWriter().Write(&shuffled), RtfWriter().Write(&straight));
}

void tst_RtfWriter::readBackKeepsFormats()
{
    QTextDocument document;
    document.setDefaultFont(QFont("Sans", 10));
    Build(document, "styled runs");
    QTextDocument copy;
    QVERIFY(RtfReader().Read(RtfWriter().Write(&document), &copy));

    // find selects the first match, and the cursor's char format is that of the match's last
    // character.
    const QTextCharFormat rest = copy.find("the rest").charFormat();
    QCOMPARE(rest.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    QCOMPARE(rest.fontPointSize(), 10.5);
    QVERIFY(rest.fontItalic() && rest.fontUnderline() && rest.fontStrikeOut());
    QCOMPARE(rest.foreground().color(), QColor(Qt::blue));
    QCOMPARE(copy.find("bold").charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(copy.find("black").charFormat().foreground().color(), QColor(Qt::black));
    // The run with no colour must read back with no brush, while " black" keeps explicit black.
    // The writer therefore keeps "no colour" apart from black.
    QCOMPARE(copy.find("plain").charFormat().foreground().style(), Qt::NoBrush);
}

void tst_RtfWriter::featuresSurviveWriting()
{
    QTextDocument first;
    QVERIFY(RtfReader().Read(Features(), &first));
    const QByteArray written = RtfWriter().Write(&first);
    // The link's result is written as a group of its own, so only the field's start is fixed here.
    QVERIFY(written.contains("{\\field{\\*\\fldinst HYPERLINK \"http://example.org/a b\"}{\\fldrslt{"));
    QVERIFY(written.contains("\\pict\\pngblip\\picw4\\pich2\\picwgoal600\\pichgoal300\r\n"));
    // The JPEG's goal is its 2 pixels at 15 twips a pixel, 30, with the 50% scale kept separately
    // instead of folded into the goal.
    QVERIFY(written.contains("\\pict\\jpegblip\\picw2\\pich2\\picwgoal30\\pichgoal30"
                             "\\picscalex50\\picscaley50\r\nffd8ffd9}"));
    // 2540 hundredths of a millimetre is one inch, so the goal is 1440 twips.
    QVERIFY(written.contains("\\pict\\wmetafile8\\picw2540\\pich2540\\picwgoal1440\\pichgoal1440"));

    QTextDocument copy;
    QVERIFY(RtfReader().Read(written, &copy));
    QCOMPARE(copy.toPlainText(), first.toPlainText());
    const QTextCharFormat site = copy.find("site").charFormat();
    QCOMPARE(site.anchorHref(), "http://example.org/a b");
    // The link's href must not spread to the highlighted text after the field.
    QVERIFY(!copy.find(" lit").charFormat().isAnchor() || copy.find("lit").charFormat().anchorHref().isEmpty());
    QCOMPARE(copy.find("lit").charFormat().background().color(), QColor(255, 255, 0));
    QCOMPARE(copy.find("sup").charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    // \dn4 is stored as a negative baseline shift of 4 half-points.
    QCOMPARE(copy.find("low").charFormat().intProperty(RtfFormat::BaselineHalfPoints), -4);

    const QTextBlockFormat tabbed = copy.begin().blockFormat();
    QCOMPARE(tabbed.tabPositions().size(), 2);
    QCOMPARE(tabbed.tabPositions()[0].type, QTextOption::RightTab);
    // Stops come back in the order they were read, so the \tqr\tx5040 stop is first even though
    // 720 is smaller.
    QCOMPARE(RtfFormat::TwipsOfLayout(tabbed.tabPositions()[0].position), 5040.0);
    bool multiple = true;
    // multiple starts as true, so this also proves the call clears it for \slmult0. The negative
    // value stands for exact spacing.
    QCOMPARE(RtfFormat::LineSpacing(tabbed, &multiple), -300);
    QVERIFY(!multiple && tabbed.nonBreakableLines());
    // In RTF, 240 with \slmult1 is single spacing, so 480 is double.
    QCOMPARE(RtfFormat::LineSpacing(copy.begin().next().blockFormat(), &multiple), 480);
    QVERIFY(multiple);

    // the pictures keep their bytes and sizes
    QList<RtfPicture::Data> pictures;
    // Walks the second paragraph's fragments. Each picture is its own image fragment, and the
    // spaces between them are skipped by the isImageFormat test.
    for (auto it = copy.begin().next().begin(); !it.atEnd(); ++it) {
        RtfPicture::Data data;
        if (it.fragment().charFormat().isImageFormat()
            && RtfPicture::DataOf(it.fragment().charFormat().toImageFormat(), &data))
            pictures << data;
    }
    QCOMPARE(pictures.size(), 3);
    QCOMPARE(pictures[0].bytes, Png(4, 2));
    // The goal size from the source, 600×300, wins over the 4×2 pixels.
    QCOMPARE(RtfPicture::SizeInTwips(pictures[0]), QSize(600, 300));
    QCOMPARE(pictures[1].kind, RtfFormat::Picture::Jpeg);
    QCOMPARE(pictures[1].bytes, QByteArray::fromHex("ffd8ffd9"));
    // 2 pixels × 15 twips × 50% = 15 twips each way.
    QCOMPARE(RtfPicture::SizeInTwips(pictures[1]), QSize(15, 15));
    QCOMPARE(pictures[2].kind, RtfFormat::Picture::Wmf);
    // The metafile's one-inch size read back from the written goal.
    QCOMPARE(RtfPicture::SizeInTwips(pictures[2]), QSize(1440, 1440));
}

void tst_RtfWriter::imageWithoutStoredBytes()
{
    // An image that came in through a web page's HTML holds only pixels:
    // it is written as a PNG of its shown size.
    QTextDocument document;
    // The image exists only as a resource, not as stored file bytes, so the writer must encode it
    // itself.
    QImage image(10, 5, QImage::Format_RGB32);
    image.fill(Qt::red);
    document.addResource(QTextDocument::ImageResource, QUrl("web.png"), image);
    QTextImageFormat format;
    format.setName("web.png");
    format.setWidth(20);
    format.setHeight(10);
    QTextCursor(&document).insertImage(format);

    QTextDocument copy;
    QVERIFY(RtfReader().Read(RtfWriter().Write(&document), &copy));
    const QTextCharFormat read = copy.begin().begin().fragment().charFormat();
    RtfPicture::Data data;
    QVERIFY(read.isImageFormat() && RtfPicture::DataOf(read.toImageFormat(), &data));
    // The shown size, 20×10 layout units at 15 twips each, gives 300×150; the 10×5 pixel size is
    // not used.
    QCOMPARE(RtfPicture::SizeInTwips(data), QSize(300, 150));
    // The colour survives the PNG encoding and the read-back decoding.
    QCOMPARE(RtfPicture::Image(data).pixel(2, 2), qRgb(255, 0, 0));
}

QTEST_GUILESS_MAIN(tst_RtfWriter)
#include "tst_rtfwriter.moc"
