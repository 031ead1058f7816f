/*
 * Exercises the RTF reader by reading inline RTF snippets and fixture files into a QTextDocument,
 * then comparing the text, character and block formats, lists, tables, pictures and error results
 * with expected values. Helpers in the anonymous namespaces reduce a document to plain comparable
 * values: paragraph strings, list items tagged with style, level and number, table shapes, and the
 * image fragments with their decoded picture data. Data-driven slots come in pairs: the _data slot
 * adds columns and named rows, and QTest runs the slot without the suffix once per row, fetching
 * each column with QFETCH. Read's boolean result and ErrorString are checked together, since
 * ErrorString must be empty exactly when Read succeeds. Two tests also write the read document
 * with RtfWriter and read it back, to check that list numbering survives the round trip.
 */
#include "richtext/RtfFormat.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QTextImageFormat>

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace {

// Loads a fixture from the test data directory. A missing or unreadable file gives an empty array,
// which Read rejects just as it rejects the "empty" malformed row, so the test fails rather than
// comparing nothing.
QByteArray Fixture(const QString &name)
{
    // QStringLiteral needs a literal, so the directory macro must expand to a string literal that
    // joins "/" at compile time before the file name is appended.
    QFile file(QStringLiteral(QUILLARY_TEST_DATA "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns one string per block in document order, empty blocks included, so callers can check that
// paragraphs past the expected ones are empty.
QStringList Paragraphs(const QTextDocument &document)
{
    QStringList out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// The format of the last character of the first occurrence of the text.
QTextCharFormat FormatOf(const QTextDocument &document, const QString &text)
{
    // A found cursor holds a selection, and charFormat then reports the format before its end
    // position, which is the selection's last character. For example, " and" reports the format of
    // its 'd'.
    const QTextCursor found = document.find(text);
    // If the text is absent, an empty format is returned, so the caller's checks fail instead of
    // matching something elsewhere.
    return found.isNull() ? QTextCharFormat() : found.charFormat();
}

QString Family(const QTextCharFormat &format)
{
    // fontFamilies is a QVariant list; value(0) yields an empty string when no family is set, so a
    // missing family compares unequal rather than failing on access.
    return format.fontFamilies().toStringList().value(0);
}

QTextBlock Block(const QTextDocument &document, int index)
{
    // Block numbers count from 0 over every block, including blocks inside table cells. An index
    // past the end gives an invalid block.
    return document.findBlockByNumber(index);
}

// The paragraphs with what makes them list items: "Pears [disc 0 2]" is the
// second item of a list of bullets on the first level.
QStringList ListItems(const QTextDocument &document)
{
    QStringList out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        // Trimmed so that expected items need not repeat leading or trailing blanks kept from a
        // conversion.
        QString item = b.text().trimmed(); // converters keep the blanks of HTML
        if (const QTextList *list = b.textList()) {
            const QTextListFormat f = list->format();
            // Maps each list style to the short tag used in the expected strings. A style not in
            // the table prints "?", so an unexpected style shows up as a mismatch.
            static const QHash<int, QString> styles = {
                {QTextListFormat::ListDisc, "disc"},           {QTextListFormat::ListCircle, "circle"},
                {QTextListFormat::ListSquare, "square"},       {QTextListFormat::ListDecimal, "1"},
                {QTextListFormat::ListLowerAlpha, "a"},        {QTextListFormat::ListUpperAlpha, "A"},
                {QTextListFormat::ListLowerRoman, "i"},        {QTextListFormat::ListUpperRoman, "I"}};
            // The reader stores a list's first number in RtfFormat::ListStart only when it has
            // one. Without it, numbering is taken to start at 1.
            const int start = f.hasProperty(RtfFormat::ListStart)
                ? f.intProperty(RtfFormat::ListStart) : 1;
            // Worked example: the second block of a disc list at indent 1 with no start property
            // gives "disc", 1 - 1 = 0, and 1 + itemNumber 1 = 2, so " [disc 0 2]" is appended.
            item += QStringLiteral(" [%1 %2 %3]")
                        .arg(styles.value(f.style(), "?"))
                        .arg(f.indent() - 1)
                        .arg(start + list->itemNumber(b));
        }
        out << item;
    }
    // Drops trailing empty paragraphs, so expectations need not list the empty blocks a document
    // may end with. Empty paragraphs between items are kept.
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

} // namespace

// QTest runs every private slot as a test function. Inline slots are defined in the class; the
// rest are declared here and defined below.
class tst_RtfReader : public QObject
{
    Q_OBJECT
private slots:
    // Inputs that once crashed the reader (found by the fuzz run) are read.
    void formerCrashes()
    {
        const QDir crashes(QStringLiteral(QUILLARY_TEST_DATA "/crashes"));
        const QStringList names = crashes.entryList({QStringLiteral("*.rtf")}, QDir::Files);
        // Guards against an empty or missing directory, which would otherwise let the loop pass
        // without reading anything.
        QVERIFY(!names.isEmpty());
        for (const QString &name : names) {
            QFile file(crashes.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTextDocument doc;
            // Read's result is ignored here. Only that it returns and leaves a usable document
            // counts, and QVERIFY2 names the file that failed.
            RtfReader().Read(file.readAll(), &doc);
            // characterCount includes the paragraph separator every QTextDocument ends with, so
            // even an empty read gives 1.
            QVERIFY2(doc.characterCount() >= 1, qPrintable(name));
        }
    }
    // A list number with text around it in a two-byte code page, as a
    // Chinese word processor writes it ("第1章" in Big5): the characters
    // around the number are one each, decoded in the level's font's code
    // page, on the page and after our writer has written them.
    void listNumberTextInATwoByteCodePage()
    {
        // \fcharset136 on font 0 and \ansicpg950 give the code page for the level text. Its
        // escaped two-byte characters surround the placeholder for the item number, and each pair
        // must count as one character.
        const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg950\\deff0{\\fonttbl{\\f0\\fcharset136 MingLiU;}}"
                               "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat1"
                               "{\\leveltext\\'03\\'b2\\'c4\\'00\\'b3\\'b9;}{\\levelnumbers\\'02;}}\\listid1}}"
                               "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
                               "\\pard\\ls1 Item one\\par\\pard\\ls1 Item two\\par}";
        QTextDocument doc;
        QVERIFY(RtfReader().Read(rtf, &doc));
        const QString first = QStringLiteral(u"\u7B2C1\u7AE0"); // 第1章
        const QString second = QStringLiteral(u"\u7B2C2\u7AE0");
        QTextBlock block = doc.begin();
        QVERIFY(block.textList());
        // itemText renders the number text of the block's list item, so both the decoding and the
        // substituted number (1, then 2) are checked.
        QCOMPARE(block.textList()->itemText(block), first);
        QCOMPARE(block.next().textList()->itemText(block.next()), second);
        QTextDocument again;
        // The writer's output is read again into a second document. The first item must still
        // render the same number text.
        QVERIFY(RtfReader().Read(RtfWriter().Write(&doc), &again));
        QVERIFY(again.begin().textList());
        QCOMPARE(again.begin().textList()->itemText(again.begin()), first);
    }
    // Paragraph and character styles are numbered apart over the whole
    // range of the parameter: a paragraph style numbered 65537 is not
    // character style 1.
    void styleNumbersApart()
    {
        // The paragraph style sets italic and the character style sets bold. 65537 is 65536 + 1,
        // so a key that kept only the low 16 bits would make it equal character style 1.
        const QByteArray rtf = "{\\rtf1{\\stylesheet{\\s65537\\i Para;}{\\*\\cs1\\b Char;}}"
                               "\\pard\\s65537 text\\par}";
        QTextDocument doc;
        QVERIFY(RtfReader().Read(rtf, &doc));
        // The format of the first fragment of the first block, which carries the text written
        // under \s65537.
        const QTextCharFormat format = QTextCursor(doc.begin()).block().begin().fragment().charFormat();
        QVERIFY(format.fontItalic());
        // A weight no heavier than normal shows that the bold of \cs1 did not leak into the
        // paragraph style.
        QVERIFY(format.fontWeight() <= QFont::Normal);
    }
    // The number of a last list item that no \par ends is the item's
    // number, not its text (our writer ends an entry so).
    void lastListItemWithoutParagraphMark()
    {
        // A bullet list whose only paragraph has no closing \par and holds just the {\listtext}
        // group, which carries the number's fallback text.
        const QByteArray rtf =
            "{\\rtf1{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23"
            "{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}}\\listid1}}"
            "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
            "\\pard\\ls1\\ilvl0{\\listtext \\'95\\tab}}";
        QTextDocument doc;
        QVERIFY(RtfReader().Read(rtf, &doc));
        // The bullet and tab from \listtext must not appear as text, so the document's plain text
        // stays empty.
        QCOMPARE(doc.toPlainText(), QString());
        // The unterminated paragraph still becomes a list item.
        QVERIFY(doc.begin().textList());
    }
    // Each slot ending in _data supplies the rows for the slot of the same name without that
    // suffix.
    void fixtureSample_data();
    void fixtureSample();
    void fixtureBreaks();
    void characters_data();
    void characters();
    void properties();
    void malformed_data();
    void malformed();
    void randomBytesEndInADocument();
    void looksLikeRtf_data();
    void looksLikeRtf();
    void fixtureFeatures_data();
    void fixtureFeatures();
    void pictures_data();
    void pictures();
    void wordConstructs();
    void directions();
    void defaultTab_data();
    void defaultTab();
    void lists_data();
    void lists();
    void tables_data();
    void tables();
    void shapesNotesAndSymbols();
    void doubleByteText();
};

void tst_RtfReader::fixtureSample_data()
{
    // One row per fixture file. The later columns hold values that differ between the fixtures for
    // the same visible content.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sans");     // the family of the first paragraph
    QTest::addColumn<int>("leftIndent");   // of the third paragraph, in twips
    QTest::addColumn<int>("spaceBefore");
    // 720 twips is half an inch, and 144 twips of space before is a tenth of an inch.
    QTest::newRow("LibreOffice") << "libreoffice-sample.rtf" << "Arial" << 720 << 144;
    QTest::newRow("AbiWord") << "abiword-sample.rtf" << "Liberation Sans" << 0 << 0;
}

void tst_RtfReader::fixtureSample()
{
    QFETCH(QString, file);
    QFETCH(QString, sans);
    QFETCH(int, leftIndent);
    QFETCH(int, spaceBefore);

    QTextDocument document;
    RtfReader reader;
    // QVERIFY2 prints the reader's ErrorString when Read fails, so a parse failure explains
    // itself.
    QVERIFY2(reader.Read(Fixture(file), &document), qPrintable(reader.ErrorString()));

    const QStringList paragraphs = Paragraphs(document);
    QVERIFY(paragraphs.size() >= 3);
    // Only the first three paragraphs carry text. A fixture may end with extra paragraphs, which
    // the loop below requires to be empty.
    QCOMPARE(paragraphs.mid(0, 3),
             QStringList({"Dear diary: bold, italic, underlined and red.",
                          QString::fromUtf8("Café, Müller, 20 €"), "Right aligned"}));
    for (const QString &rest : paragraphs.mid(3))
        QVERIFY(rest.isEmpty());

    const QTextCharFormat plain = FormatOf(document, "Dear");
    QCOMPARE(Family(plain), sans);
    // 12 points is 24 half-points, the size RTF assumes when a run sets none.
    QCOMPARE(plain.fontPointSize(), 12.0);
    QCOMPARE(plain.fontWeight(), int(QFont::Normal));
    QVERIFY(!plain.fontItalic() && !plain.fontUnderline());
    // No brush means no colour was set, so the text keeps the automatic colour instead of an
    // explicit black.
    QCOMPARE(plain.foreground().style(), Qt::NoBrush);

    QCOMPARE(FormatOf(document, "bold").fontWeight(), int(QFont::Bold));
    QVERIFY(FormatOf(document, "italic").fontItalic());
    QVERIFY(!FormatOf(document, "italic").fontUnderline());
    QVERIFY(FormatOf(document, "underlined").fontUnderline());
    // FormatOf takes the 'd' of the first " and", which follows "underlined". It must be back to
    // normal weight once the bold run has ended.
    QCOMPARE(FormatOf(document, " and").fontWeight(), int(QFont::Normal));
    const QTextCharFormat red = FormatOf(document, "red");
    QCOMPARE(red.foreground().color(), QColor(255, 0, 0));
    QCOMPARE(Family(red), sans);

    const QTextCharFormat serif = FormatOf(document, "Caf");
    QCOMPARE(Family(serif), "Times New Roman");
    // A fractional size such as 10.5 points comes from 21 half-points, so the reader must not
    // round sizes to whole points.
    QCOMPARE(serif.fontPointSize(), 10.5);

    QCOMPARE(Block(document, 0).blockFormat().alignment(), Qt::AlignLeft);
    QCOMPARE(Block(document, 1).blockFormat().alignment(), Qt::AlignHCenter);
    const QTextBlockFormat right = Block(document, 2).blockFormat();
    QCOMPARE(right.alignment(), Qt::AlignRight);
    // Twips returns the RTF measure kept on the block, while leftMargin is the layout value
    // derived from it. Both must agree.
    QCOMPARE(RtfFormat::Twips(right, RtfFormat::Measure::LeftIndent), leftIndent);
    QCOMPARE(right.leftMargin(), RtfFormat::LayoutOfTwips(leftIndent));
    QCOMPARE(RtfFormat::Twips(right, RtfFormat::Measure::SpaceBefore), spaceBefore);
}

void tst_RtfReader::fixtureBreaks()
{
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.Read(Fixture("libreoffice-breaks.rtf"), &document),
             qPrintable(reader.ErrorString()));

    // \line becomes QChar::LineSeparator inside a block rather than a new paragraph, so the first
    // two lines form one paragraph.
    QCOMPARE(Paragraphs(document),
             QStringList({QStringLiteral("Name:\tvalue") + QChar(QChar::LineSeparator)
                              + "second line with struck text",
                          QString::fromUtf8("Αλφα and “quotes” — dash")}));
    QVERIFY(FormatOf(document, "struck").fontStrikeOut());
    QVERIFY(!FormatOf(document, "text").fontStrikeOut());
    QCOMPARE(FormatOf(document, "Name").fontPointSize(), 11.0);

    using RtfFormat::Measure;
    const QTextBlockFormat first = Block(document, 0).blockFormat();
    QCOMPARE(first.alignment(), Qt::AlignJustify);
    QCOMPARE(RtfFormat::Twips(first, Measure::LeftIndent), 360);
    QCOMPARE(RtfFormat::Twips(first, Measure::RightIndent), 720);
    // A negative first-line indent gives a hanging first line: -180 twips against a left indent of
    // 360.
    QCOMPARE(RtfFormat::Twips(first, Measure::FirstIndent), -180);
    QCOMPARE(RtfFormat::Twips(first, Measure::SpaceAfter), 120);
    // Only the second paragraph starts on a new page; the first must not inherit the break.
    QVERIFY(!(first.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
    QVERIFY(Block(document, 1).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}

void tst_RtfReader::characters_data()
{
    // Each body is placed after a header whose font table defines fonts 0 to 7 with different
    // character sets. A row picks a code page by switching to font \fN inside a group.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");

    QTest::newRow("escapes") << QByteArray("a\\\\b\\{c\\}") << "a\\b{c}";
    // Without a font switch, \'hh bytes are decoded in the document code page, \ansicpg1252 from
    // the header.
    QTest::newRow("ansi code page") << QByteArray("\\'e9\\'fc\\'80\\'93") << QString::fromUtf8("éü€“");
    QTest::newRow("other code page")
        << QByteArray("{\\f1 \\'c0\\'e1}") << QString::fromUtf8("Аб");
    QTest::newRow("central european") << QByteArray("{\\f4 \\'b9\\'e8}") << QString::fromUtf8("ąč");
    QTest::newRow("greek") << QByteArray("{\\f5 \\'e1\\'d9}") << QString::fromUtf8("αΩ");
    QTest::newRow("turkish") << QByteArray("{\\f6 \\'fe\\'dd}") << QString::fromUtf8("şİ");
    QTest::newRow("baltic") << QByteArray("{\\f7 \\'e0\\'f0}") << QString::fromUtf8("ąš");
    // Raw 8-bit bytes are decoded like \'hh escapes, in the current font's code page. The group's
    // end returns to the default code page for the second byte.
    QTest::newRow("raw 8-bit bytes") << QByteArray("{\\f1 \xc0}\xe9") << QString::fromUtf8("Аé");
    QTest::newRow("double-byte code page")
        << QByteArray("{\\f2 \\'82\\'a0x}") << QString::fromUtf8("あx");
    // In a charset-2 font each byte maps into the private-use area at 0xF000 plus the byte: 'a',
    // 0x61, gives 0xF061, and \'b7 gives 0xF0B7.
    QTest::newRow("symbol font") << QByteArray("{\\f3 a\\'b7}")
                                 << QString(QChar(0xF061)) + QChar(0xF0B7);
    QTest::newRow("unicode with fallback") << QByteArray("\\u937?\\u-10179?\\u-8704?z")
                                           << QString::fromUtf8("Ω😀z");
    QTest::newRow("uc2 skips two") << QByteArray("\\uc2\\u12354\\'82\\'a0x") << QString::fromUtf8("あx");
    QTest::newRow("uc0 skips none") << QByteArray("\\uc0\\u233 x") << QString::fromUtf8("éx");
    QTest::newRow("fallback ends at group") << QByteArray("{\\uc3\\u233}xy") << QString::fromUtf8("éxy");
    // \tab gives a tab character and \line gives U+2028, the same line separator fixtureBreaks
    // expects.
    QTest::newRow("breaks") << QByteArray("a\\tab b\\line c") << QStringLiteral("a\tb") + QChar(0x2028) + "c";
    QTest::newRow("symbols")
        << QByteArray("\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~\\-\\_")
        << QString::fromUtf8("—–•‘’“”\u00A0\u00AD\u2011");
    // Raw CR and LF bytes in RTF are layout of the file, not text, so the letters join into
    // "abcd".
    QTest::newRow("line ends are not text") << QByteArray("a\r\nb\rc\nd") << "abcd";
    // A group starting with \* is skipped whole, nested groups included. An unknown word without
    // \* is dropped, but the text after it, 'c' and 'd', stays.
    QTest::newRow("unknown words and stars")
        << QByteArray("a{\\*\\unknown hidden {nested}}b{\\foo c}\\bar d") << "abcd";
    // These destinations are skipped even without \*. The picture inside {\*\pict} is skipped here
    // too.
    QTest::newRow("skipped destinations")
        << QByteArray("{\\info{\\title t}}{\\stylesheet{\\s0 Normal;}}{\\header h}{\\*\\pict\\pngblip 8950}x")
        << "x";
    // \bin6 takes exactly the next six bytes as data, so the braces and backslash among them are
    // not read as groups. The following '}' closes \pict, and 'x' is text.
    QTest::newRow("bin by its length") << QByteArray("{\\pict\\bin6 }}{{\\}}x") << "x";
    // Only the field's result is text; the instruction is dropped.
    QTest::newRow("field result") << QByteArray(
        "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}") << "link";
}

void tst_RtfReader::characters()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}"
                           "{\\f1\\fcharset204 Cyr;}{\\f2\\fcharset128 MS Mincho;}"
                           "{\\f3\\ftech\\fcharset2 Symbol;}{\\f4\\fcharset238 CE;}"
                           "{\\f5\\fcharset161 Gr;}{\\f6\\fcharset162 Tr;}{\\f7\\fcharset186 Bt;}}"
        + body + "}";
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.Read(rtf, &document), qPrintable(reader.ErrorString()));
    // Paragraphs are joined with '\n' so that multi-paragraph rows could be written as one string.
    QCOMPARE(Paragraphs(document).join('\n'), text);
}

void tst_RtfReader::properties()
{
    // \deff1 makes Arial the default font, and the colour table has one real entry at index 1.
    // \fs99999999999 exceeds any sensible size, and \cf7 names an entry that does not exist.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman Times;}{\\f1\\fswiss Arial;}}"
        "{\\colortbl;\\red0\\green128\\blue0;}"
        "\\pard\\qc\\li1441\\ri-30\\fi-7\\sb1\\sa3 \\fs21 a\\b b\\b0\\i c\\i0\\ul d\\ulnone e"
        "\\ulw f\\ul0 g\\strike h\\strike0\\cf1 i\\cf0 j\\plain k{\\f0\\fs40 l}m\\cf7 n\\par"
        "\\pard x\\page y\\fs99999999999 z}";
    QTextDocument document;
    RtfReader reader;
    QVERIFY(reader.Read(rtf, &document));

    QCOMPARE(Paragraphs(document), QStringList({"abcdefghijklmn", "x", "yz"}));
    // \fs21 is 21 half-points, so 10.5 points.
    QCOMPARE(FormatOf(document, "a").fontPointSize(), 10.5);
    QCOMPARE(FormatOf(document, "b").fontWeight(), int(QFont::Bold));
    QCOMPARE(FormatOf(document, "c").fontWeight(), int(QFont::Normal));
    QVERIFY(FormatOf(document, "c").fontItalic());
    QVERIFY(FormatOf(document, "d").fontUnderline());
    QVERIFY(!FormatOf(document, "e").fontUnderline());
    QVERIFY(FormatOf(document, "f").fontUnderline());
    QVERIFY(!FormatOf(document, "g").fontUnderline());
    QVERIFY(FormatOf(document, "h").fontStrikeOut());
    QCOMPARE(FormatOf(document, "i").foreground().color(), QColor(0, 128, 0));
    QCOMPARE(FormatOf(document, "j").foreground().style(), Qt::NoBrush); // auto colour
    const QTextCharFormat plain = FormatOf(document, "k");
    QCOMPARE(plain.fontPointSize(), 12.0);
    // \plain resets the character properties, and the font returns to the \deff font, 1, rather
    // than font 0.
    QCOMPARE(Family(plain), "Arial"); // \plain goes back to \deff
    // The style hint follows the font's family class; \fswiss gives SansSerif.
    QCOMPARE(plain.fontStyleHint(), QFont::SansSerif);
    QCOMPARE(Family(FormatOf(document, "l")), "Times");
    QCOMPARE(FormatOf(document, "l").fontPointSize(), 20.0);
    QCOMPARE(FormatOf(document, "m").fontPointSize(), 12.0); // the group ended
    QCOMPARE(FormatOf(document, "n").foreground().style(), Qt::NoBrush); // no such colour
    // The oversized \fs value ends at 1638 points instead of overflowing or being ignored.
    QCOMPARE(FormatOf(document, "z").fontPointSize(), 1638.0);

    using RtfFormat::Measure;
    const QTextBlockFormat first = Block(document, 0).blockFormat();
    QCOMPARE(first.alignment(), Qt::AlignHCenter);
    QCOMPARE(RtfFormat::Twips(first, Measure::LeftIndent), 1441);
    // Layout units are 96 an inch and twips 1440 an inch, so one layout unit is 15 twips and 1441
    // twips give 96.0667.
    QCOMPARE(first.leftMargin(), 1441 / 15.0); // 96 layout units an inch
    QCOMPARE(RtfFormat::Twips(first, Measure::RightIndent), -30);
    QCOMPARE(RtfFormat::Twips(first, Measure::FirstIndent), -7);
    QCOMPARE(RtfFormat::Twips(first, Measure::SpaceBefore), 1);
    QCOMPARE(RtfFormat::Twips(first, Measure::SpaceAfter), 3);
    const QTextBlockFormat second = Block(document, 1).blockFormat();
    QCOMPARE(second.alignment(), Qt::AlignLeft);
    // \pard resets the paragraph properties, so the second paragraph keeps none of the first's
    // indents or alignment.
    QCOMPARE(second.leftMargin(), 0.0);
    QVERIFY(!(second.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
    // \page starts a new paragraph whose format breaks the page before it. The text before \page
    // stays in its own block.
    QVERIFY(Block(document, 2).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}

void tst_RtfReader::malformed_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text"); // null: any text

    // Input without an RTF header is rejected, with an error and an empty document.
    QTest::newRow("empty") << QByteArray() << false << QString("");
    QTest::newRow("plain text") << QByteArray("hello") << false << QString("");
    // A bare "{\rtf" header is accepted and gives an empty document.
    QTest::newRow("header only") << QByteArray("{\\rtf") << true << QString("");
    QTest::newRow("unclosed group") << QByteArray("{\\rtf1 abc{\\b def") << true << QString("abcdef");
    // Closing the outermost group ends the document, so text after the extra braces is dropped.
    QTest::newRow("too many closes") << QByteArray("{\\rtf1 abc}}}}def") << true << QString("abc");
    QTest::newRow("truncated escape") << QByteArray("{\\rtf1 a\\'") << true << QString("a");
    // A \' followed by non-hex characters leaves those characters as text.
    QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zzb}") << true << QString("azzb");
    QTest::newRow("lone backslash") << QByteArray("{\\rtf1 a\\") << true << QString("a");
    // A control word of 100000 letters is consumed without failing, and the text after it still
    // reads.
    QTest::newRow("endless word")
        << QByteArray("{\\rtf1 \\") + QByteArray(100000, 'x') + " a}" << true << QString("a");
    QTest::newRow("endless number")
        << QByteArray("{\\rtf1 \\fs") + QByteArray(100000, '9') + " a}" << true << QString("a");
    // A \bin length beyond the input consumes the rest of it. The read still succeeds, and "xyz"
    // is data, not text.
    QTest::newRow("huge bin") << QByteArray("{\\rtf1 a\\bin2147483647 xyz}") << true << QString("a");
    // A negative \bin length reads no data, so 'b' stays text.
    QTest::newRow("negative bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << true << QString("ab");
    QTest::newRow("huge uc") << QByteArray("{\\rtf1\\uc2147483647\\u233 abc}") << true << QString::fromUtf8("é");
    QTest::newRow("unicode out of range") << QByteArray("{\\rtf1 \\u99999999 \\u-99999 a}") << true << QString("a");
    // An unknown code page still decodes \'e9 as é, so decoding falls back instead of failing.
    QTest::newRow("unknown code page") << QByteArray("{\\rtf1\\ansicpg77777 \\'e9}") << true << QString::fromUtf8("é");
    // Control characters, escaped or raw, are dropped from text, so only "a b" remains.
    QTest::newRow("code page with control characters")
        << QByteArray("{\\rtf1\\pc a\\'7f\x7f b}") << true << QString("a b");
    QTest::newRow("unterminated font table")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial") << true << QString("");
    // The rows bracket the nesting limit: 501 open groups read, while 5002 or 200001 fail. The
    // text read before the limit is kept, whether the groups hold text or are skipped.
    QTest::newRow("deep nesting")
        << QByteArray("{\\rtf1 a") + QByteArray(200000, '{') + "b" << false << QString("a");
    QTest::newRow("deep nesting in a skipped group")
        << QByteArray("{\\rtf1 a{\\*\\x") + QByteArray(5000, '{') << false << QString("a");
    QTest::newRow("nesting within the limit")
        << QByteArray("{\\rtf1 a") + QByteArray(500, '{') + "b" + QByteArray(500, '}') + "c}"
        << true << QString("abc");
}

void tst_RtfReader::malformed()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, ok);
    QFETCH(QString, text);

    QTextDocument document;
    RtfReader reader;
    QCOMPARE(reader.Read(rtf, &document), ok);
    // ErrorString must be empty exactly when Read returns true.
    QCOMPARE(reader.ErrorString().isEmpty(), ok);
    if (!text.isNull())
        QCOMPARE(document.toPlainText(), text);
}

void tst_RtfReader::randomBytesEndInADocument()
{
    // Fuzzing in small: RTF-heavy noise must end in a document of bounded size.
    QRandomGenerator random(20240517);
    // The alphabet is weighted toward RTF syntax: braces, two backslashes, \' escapes, letters of
    // common control words, digits, minus, line ends and high bytes.
    const QByteArray alphabet = "{}\\\\\\'*abfiu0123456789- ;\r\n\x80\xff";
    for (int round = 0; round < 200; ++round) {
        QByteArray rtf = "{\\rtf1 ";
        // Each round builds a document from 1 to 3999 random bytes after a valid header.
        const int length = random.bounded(1, 4000);
        for (int i = 0; i < length; ++i)
            rtf += alphabet[random.bounded(int(alphabet.size()))];
        QTextDocument document;
        RtfReader reader;
        reader.Read(rtf, &document);
        // Each input byte may add at most one character, and the +1 allows for the closing
        // paragraph separator, so runaway expansion fails this check.
        QVERIFY(document.characterCount() <= rtf.size() + 1);
    }
}

void tst_RtfReader::looksLikeRtf_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("rtf");
    QTest::newRow("rtf") << QByteArray("{\\rtf1}") << true;
    // Blanks and a UTF-8 byte order mark before "{\rtf" are allowed. Any other text first, or a
    // group of another kind, is not RTF.
    QTest::newRow("blanks first") << QByteArray(" \r\n\t{\\rtf1}") << true;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF{\\rtf1}") << true;
    QTest::newRow("text") << QByteArray("rtf {\\rtf1}") << false;
    QTest::newRow("other group") << QByteArray("{\\foo}") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void tst_RtfReader::looksLikeRtf()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, rtf);
    QCOMPARE(RtfReader::LooksLikeRtf(bytes), rtf);
}

namespace {

// Breaks hex digits into lines of 64. Each inserted newline shifts later digits by one, hence the
// step of 65: 130 digits get newlines at 64 and 129, leaving lines of 64, 64 and 2.
QByteArray Hex(const QByteArray &bytes)
{
    QByteArray hex = bytes.toHex();
    for (qsizetype i = 64; i < hex.size(); i += 65)
        hex.insert(i, '\n'); // writers break the digits into lines
    return hex;
}

// Encodes an image into memory in the named format. An unsupported format leaves the array empty.
QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A checkerboard whose pixel at (0,0) is blue and at (1,0) is red. The pictures test checks the
// red pixel to prove the decoded image is this one.
QImage Checker(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return image;
}

// count is the number of image characters in the document; data and format are those of the last
// image seen.
struct Found
{
    int count = 0;
    RtfPicture::Data data;
    QTextImageFormat format;
};

Found Pictures(const QTextDocument &document)
{
    Found found;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            // A fragment's length counts adjacent image characters that share one format, so two
            // identical pictures count as 2.
            found.count += it.fragment().length();
            found.format = f.toImageFormat();
            // DataOf fills the picture data from the properties the reader stored on the image
            // format.
            RtfPicture::DataOf(found.format, &found.data);
        }
    }
    return found;
}

} // namespace

void tst_RtfReader::fixtureFeatures_data()
{
    QTest::addColumn<QString>("file");
    // The picture's size in twips differs between the fixtures, while its pixel size, 48 by 24, is
    // the same.
    QTest::addColumn<QSize>("pictureTwips");
    QTest::newRow("LibreOffice") << "libreoffice-features.rtf" << QSize(720, 360);
    QTest::newRow("AbiWord") << "abiword-features.rtf" << QSize(960, 474);
}

void tst_RtfReader::fixtureFeatures()
{
    QFETCH(QString, file);
    QFETCH(QSize, pictureTwips);
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.Read(Fixture(file), &document), qPrintable(reader.ErrorString()));

    const QString text = document.toPlainText();
    QVERIFY2(text.contains("Link: example site and H2O, x2, marked."), qPrintable(text));
    // every cell's text, in order
    const qsizetype a1 = text.indexOf("Cell A1"), b1 = text.indexOf("Cell B1");
    const qsizetype a2 = text.indexOf("Cell A2"), b2 = text.indexOf("Cell B2");
    // Cell texts must appear row by row: A1, B1, then A2, B2.
    QVERIFY(a1 >= 0 && a1 < b1 && b1 < a2 && a2 < b2);
    QVERIFY(text.contains("Heading One"));

    const QTextCharFormat link = FormatOf(document, "example site");
    QVERIFY(link.isAnchor());
    QCOMPARE(link.anchorHref(), "https://example.org/page");
    QVERIFY(link.fontUnderline());
    QCOMPARE(link.underlineColor(), QColor(0, 0, 255));
    // The link ends with its text, so the plain run after it is no anchor.
    QVERIFY(!FormatOf(document, " and H").isAnchor());

    QCOMPARE(FormatOf(document, " and H").verticalAlignment(), QTextCharFormat::AlignNormal);
    const QTextCursor two = document.find("2O");
    QTextCursor sub(&document);
    // A position one past the start of "2O" is just after the '2', so charFormat gives the format
    // of the '2'.
    sub.setPosition(two.selectionStart() + 1);
    const QTextCharFormat subFormat = sub.charFormat();
    // Either form of lowered text is accepted: subscript alignment or a negative baseline offset
    // in half-points.
    QVERIFY(subFormat.verticalAlignment() == QTextCharFormat::AlignSubScript
            || subFormat.intProperty(RtfFormat::BaselineHalfPoints) < 0);
    QCOMPARE(FormatOf(document, "marked").background().color(), QColor(255, 255, 0));

    const QTextBlock spaced = document.find("Double spaced").block();
    bool multiple = false;
    // A line spacing of 480 with the multiple flag set is twice the single spacing of 240.
    QCOMPARE(RtfFormat::LineSpacing(spaced.blockFormat(), &multiple), 480);
    QVERIFY(multiple);

    const Found pictures = Pictures(document);
    QCOMPARE(pictures.count, 1); // the shape's picture, not its fallback as well
    QCOMPARE(pictures.data.kind, RtfFormat::Picture::Png);
    QCOMPARE(RtfPicture::SizeInTwips(pictures.data), pictureTwips);
    const QImage image = RtfPicture::Image(pictures.data);
    // The shape's picture decodes to 48 by 24 pixels, whatever size in twips the page gives it.
    QCOMPARE(image.size(), QSize(48, 24));
    QCOMPARE(image.pixel(3, 3), qRgb(255, 0, 0));
}

void tst_RtfReader::pictures_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes"); // empty: not compared
    QTest::addColumn<QSize>("twips");
    QTest::addColumn<QSize>("pixels"); // of the shown image

    const QImage checker = Checker(6, 4);
    const QByteArray png = Encoded(checker, "PNG");
    const QByteArray jpeg = Encoded(QImage(16, 8, QImage::Format_RGB32), "JPEG");
    // A DIB in RTF has no file header, so the 14-byte BMP file header is removed.
    const QByteArray dib = Encoded(checker, "BMP").mid(14);
    using P = RtfFormat::Picture;

    // Twips come from \picwgoal and \pichgoal, while the shown image keeps its 6 by 4 pixels.
    QTest::newRow("png sized by goal")
        << "{\\pict\\pngblip\\picw6\\pich4\\picwgoal1440\\pichgoal720 " + Hex(png) + "}"
        << int(P::Png) << png << QSize(1440, 720) << QSize(6, 4);
    // Scaling applies to the goal size: 1000 × 50% = 500 and 600 × 200% = 1200 twips.
    QTest::newRow("png scaled")
        << "{\\pict\\pngblip\\picw6\\pich4\\picwgoal1000\\pichgoal600\\picscalex50\\picscaley200 "
               + Hex(png) + "}"
        << int(P::Png) << png << QSize(500, 1200) << QSize(6, 4);
    // Without goal sizes, pixels give the size at 15 twips each: 6 × 15 = 90 and 4 × 15 = 60.
    QTest::newRow("png sized by pixels")
        << "{\\pict\\pngblip\\picw6\\pich4 " + Hex(png) + "}" << int(P::Png) << png
        << QSize(90, 60) << QSize(6, 4);
    QTest::newRow("jpeg stays jpeg")
        << "{\\pict\\jpegblip\\picw16\\pich8\\picwgoal240\\pichgoal120 " + Hex(jpeg) + "}"
        << int(P::Jpeg) << jpeg << QSize(240, 120) << QSize(16, 8);
    // With \bin the raw PNG bytes follow directly, with no hex, and must match byte for byte.
    QTest::newRow("binary data")
        << "{\\pict\\pngblip\\picwgoal90\\pichgoal60\\bin" + QByteArray::number(png.size()) + " "
               + png + "}"
        << int(P::Png) << png << QSize(90, 60) << QSize(6, 4);
    // Converted pictures become PNG, so their bytes differ from the input and are not compared.
    QTest::newRow("dib becomes png")
        << "{\\pict\\dibitmap0\\picw6\\pich4\\picwgoal180\\pichgoal120 " + Hex(dib) + "}"
        << int(P::Png) << QByteArray() << QSize(180, 120) << QSize(6, 4);
    // a 16 by 2 monochrome device bitmap, rows of 2 bytes
    QTest::newRow("wbitmap becomes png")
        << QByteArray("{\\pict\\wbitmap0\\picw16\\pich2\\wbmbitspixel1\\wbmplanes1"
                      "\\wbmwidthbytes2 ff00 00ff}")
        << int(P::Png) << QByteArray() << QSize(240, 30) << QSize(16, 2);
    // Metafile \picw and \pich are in hundredths of a millimetre: 2540 is 25.4 mm, one inch, so 96
    // pixels shown. The twips still come from the goal size.
    QTest::newRow("metafile placeholder")
        << QByteArray("{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 "
                      "0100090000}")
        << int(P::Wmf) << QByteArray::fromHex("0100090000") << QSize(1440, 720) << QSize(96, 48);
    // Without goals, the size follows \picw: 5080 hundredths of a millimetre is two inches, so
    // 2880 twips and 192 pixels.
    QTest::newRow("emf sized in hundredths of a millimetre")
        << QByteArray("{\\pict\\emfblip\\picw5080\\pich2540 01000000}") << int(P::Emf)
        << QByteArray::fromHex("01000000") << QSize(2880, 1440) << QSize(192, 96);
    // The {\*\shppict} picture is kept and the {\nonshppict} fallback is dropped, so one PNG
    // results.
    QTest::newRow("shape picture over its fallback")
        << "{\\*\\shppict{\\pict\\pngblip\\picwgoal90\\pichgoal60 " + Hex(png)
               + "}}{\\nonshppict{\\pict\\wmetafile8\\picw10\\pich10 0100}}"
        << int(P::Png) << png << QSize(90, 60) << QSize(6, 4);
}

void tst_RtfReader::pictures()
{
    QFETCH(QByteArray, body);
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, twips);
    QFETCH(QSize, pixels);

    QTextDocument document;
    RtfReader reader;
    // Text around the picture shows that it is placed between 'a' and 'b' without eating either.
    QVERIFY(reader.Read("{\\rtf1\\ansi a" + body + "b}", &document));
    // A picture is one object replacement character in the text.
    QCOMPARE(document.toPlainText(), QString("a") + QChar(QChar::ObjectReplacementCharacter) + "b");
    const Found found = Pictures(document);
    QCOMPARE(found.count, 1);
    QCOMPARE(int(found.data.kind), kind);
    if (!bytes.isEmpty())
        QCOMPARE(found.data.bytes, bytes);
    QCOMPARE(RtfPicture::SizeInTwips(found.data), twips);
    // the document shows the picture at its size, from its resource
    QCOMPARE(QSizeF(found.format.width(), found.format.height()), QSizeF(twips / 15));
    // The reader registers the decoded image as a document resource under the name held by the
    // image format.
    const QVariant shown = document.resource(QTextDocument::ImageResource, QUrl(found.format.name()));
    QCOMPARE(shown.value<QImage>().size(), pixels);
    // Only the checkerboard PNGs have a known pixel to check; others are compared by size alone.
    if (kind == int(RtfFormat::Picture::Png) && pixels == QSize(6, 4))
        QCOMPARE(shown.value<QImage>().pixel(1, 0), qRgb(255, 0, 0));
}

void tst_RtfReader::wordConstructs()
{
    // What Word and WordPad write: a style sheet whose styles the body uses,
    // tab stops, line spacing, raised text, highlighting, tables.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\froman\\fcharset0 Times New Roman{\\*\\falt Times};}}"
        "{\\colortbl ;\\red255\\green255\\blue0;\\red0\\green0\\blue255;}"
        "{\\stylesheet{\\ql\\f0\\fs20 Normal;}{\\s1\\qc\\sb240\\sa60\\keepn\\b\\f1\\fs32 heading 1;}"
        "{\\*\\cs10\\i\\cf2 Emphasis;}}"
        "{\\info{\\author someone}}{\\header\\pard header text\\par}"
        "\\pard\\plain\\s1\\qc\\sb240\\sa60\\b\\f1\\fs32 Title\\par"
        "\\pard\\plain\\s1\\qr Right title\\par"
        "\\pard\\plain\\f0\\fs20\\tx720\\tqr\\tx5040\\tqc\\tx2880\\tqdec\\tx7200\\sl-360\\keep "
        "a\\tab b{\\cs10 styled}{\\highlight1 lit}{\\cb1 shaded}{\\up6 up}{\\dn4 down}"
        "{\\super sup}{\\sub sub}\\par"
        "\\pard\\sl360\\slmult0 at least\\par"
        "\\trowd\\cellx1000\\cellx2000\\pard\\intbl one\\cell two\\cell\\row"
        "\\pard after}";
    QTextDocument document;
    RtfReader reader;
    QVERIFY(reader.Read(rtf, &document));
    QCOMPARE(Paragraphs(document),
             QStringList({"Title", "Right title", "a\tbstyledlitshadedupdownsupsub", "at least",
                          "one", "two", "after"}));

    const QTextCharFormat title = FormatOf(document, "Title");
    // The {\*\falt} alternative name is skipped, so it must not be appended to the family name.
    QCOMPARE(Family(title), "Times New Roman"); // the alternative name is not part of it
    QCOMPARE(title.fontPointSize(), 16.0);
    const QTextBlockFormat heading = Block(document, 1).blockFormat();
    // The paragraph uses \s1 and then \qr. The explicit alignment wins, while spacing and bold
    // still come from the style.
    QCOMPARE(heading.alignment(), Qt::AlignRight); // explicit beats the style
    QCOMPARE(RtfFormat::Twips(heading, RtfFormat::Measure::SpaceBefore), 240); // from the style
    QCOMPARE(FormatOf(document, "Right").fontWeight(), int(QFont::Bold));
    QCOMPARE(Block(document, 0).blockFormat().alignment(), Qt::AlignHCenter);

    const QTextCharFormat styled = FormatOf(document, "styled");
    QVERIFY(styled.fontItalic());
    QCOMPARE(styled.foreground().color(), QColor(0, 0, 255));
    // \highlight and \cb both index the colour table, and entry 1 is yellow.
    QCOMPARE(FormatOf(document, "lit").background().color(), QColor(255, 255, 0));
    QCOMPARE(FormatOf(document, "shaded").background().color(), QColor(255, 255, 0));
    QCOMPARE(FormatOf(document, "up").intProperty(RtfFormat::BaselineHalfPoints), 6);
    QCOMPARE(FormatOf(document, "down").intProperty(RtfFormat::BaselineHalfPoints), -4);
    QCOMPARE(FormatOf(document, "sup").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(FormatOf(document, "sub").verticalAlignment(), QTextCharFormat::AlignSubScript);
    QCOMPARE(FormatOf(document, "after").verticalAlignment(), QTextCharFormat::AlignNormal);

    const QTextBlockFormat tabbed = Block(document, 2).blockFormat();
    const QList<QTextOption::Tab> tabs = tabbed.tabPositions();
    // One stop per \tx, kept in the order written. The kind word before each \tx applies to that
    // stop, so 5040 is the second stop although 2880 is smaller.
    QCOMPARE(tabs.size(), 4);
    QCOMPARE(RtfFormat::TwipsOfLayout(tabs[0].position), 720.0);
    QCOMPARE(tabs[0].type, QTextOption::LeftTab);
    QCOMPARE(tabs[1].type, QTextOption::RightTab);
    QCOMPARE(RtfFormat::TwipsOfLayout(tabs[1].position), 5040.0);
    QCOMPARE(tabs[2].type, QTextOption::CenterTab);
    // A decimal stop, \tqdec, becomes a delimiter tab.
    QCOMPARE(tabs[3].type, QTextOption::DelimiterTab);
    bool multiple = true;
    // A negative \sl means exactly that spacing: the magnitude 360 gives a fixed height, and the
    // multiple flag is cleared.
    QCOMPARE(RtfFormat::LineSpacing(tabbed, &multiple), -360);
    QVERIFY(!multiple);
    QCOMPARE(tabbed.lineHeightType(), int(QTextBlockFormat::FixedHeight));
    QVERIFY(tabbed.nonBreakableLines());
    // A positive \sl with \slmult0 is a minimum height of 360 twips.
    QCOMPARE(RtfFormat::LineSpacing(Block(document, 3).blockFormat(), &multiple), 360);
    QCOMPARE(Block(document, 3).blockFormat().lineHeightType(),
             int(QTextBlockFormat::MinimumHeight));
}

void tst_RtfReader::directions()
{
    // As LibreOffice writes them: \ql and \qr of a right-to-left paragraph
    // are its start and end.
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                           "\\pard\\rtlpar\\qr 12 {\\rtlch\\af0\\ab \\u1513?\\u1500?}\\par"
                           "\\pard\\rtlpar\\ltrch\\ab\\afs40 a{\\rtlch b}\\plain\\rtlch c\\par"
                           "\\pard\\ltrpar d\\par"
                           "\\pard e\\par}";
    QTextDocument document;
    QVERIFY(RtfReader().Read(rtf, &document));
    QCOMPARE(Paragraphs(document), QStringList({QString::fromUtf8("12 \u05e9\u05dc"), "abc", "d", "e"}));
    QCOMPARE(Block(document, 0).blockFormat().layoutDirection(), Qt::RightToLeft);
    QCOMPARE(Block(document, 0).blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(Block(document, 0).textDirection(), Qt::RightToLeft); // also with digits first
    QCOMPARE(Block(document, 1).blockFormat().layoutDirection(), Qt::RightToLeft);
    // A right-to-left paragraph without \q keeps the default alignment.
    QCOMPARE(Block(document, 1).blockFormat().alignment(), Qt::AlignLeft);
    QCOMPARE(Block(document, 2).blockFormat().layoutDirection(), Qt::LeftToRight);
    // A paragraph with neither \rtlpar nor \ltrpar leaves its direction automatic.
    QCOMPARE(Block(document, 3).blockFormat().layoutDirection(), Qt::LayoutDirectionAuto);
    QVERIFY(FormatOf(document, QString::fromUtf8("\u05e9")).boolProperty(RtfFormat::RightToLeftRun));
    QVERIFY(!FormatOf(document, "12").boolProperty(RtfFormat::RightToLeftRun));
    QVERIFY(!FormatOf(document, "a").boolProperty(RtfFormat::RightToLeftRun));
    QVERIFY(FormatOf(document, "b").boolProperty(RtfFormat::RightToLeftRun));
    // \ab and \afs40 only touch the associated properties, used by \rtlch runs. So 'a' under
    // \ltrch keeps 12 points, while 'b' in a \rtlch group is bold at 20 points.
    QCOMPARE(FormatOf(document, "a").fontPointSize(), 12.0);
    QCOMPARE(FormatOf(document, "b").fontPointSize(), 20.0);
    QCOMPARE(FormatOf(document, "b").fontWeight(), int(QFont::Bold));
    QCOMPARE(FormatOf(document, "c").fontPointSize(), 12.0); // \plain ends them
    // a right-to-left run takes the associated size and style
    QCOMPARE(FormatOf(document, QString::fromUtf8("\u05e9")).fontWeight(), int(QFont::Bold));
    QCOMPARE(FormatOf(document, "12").fontWeight(), int(QFont::Normal));
}

void tst_RtfReader::defaultTab_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("twips");
    // Without \deftab, tab stops are 720 twips, half an inch, apart.
    QTest::newRow("none: half an inch") << QByteArray() << 720;
    QTest::newRow("a centimetre") << QByteArray("\\deftab567") << 567;
    // \deftab0 is treated like no \deftab, since a distance of zero would put every stop at the
    // same place.
    QTest::newRow("zero is no distance") << QByteArray("\\deftab0") << 720;
}

void tst_RtfReader::defaultTab()
{
    QFETCH(QByteArray, header);
    QFETCH(int, twips);
    QTextDocument document;
    QVERIFY(RtfReader().Read("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}" + header + " a\\tab b}", &document));
    QCOMPARE(RtfFormat::DefaultTab(&document), twips);
    // The document's tab distance is in layout units: 720 twips over 15 gives 48, and 567 twips
    // gives 37.8.
    QCOMPARE(document.defaultTextOption().tabStopDistance(), RtfFormat::LayoutOfTwips(twips));
}

void tst_RtfReader::lists_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("items");
    // Two bullet levels, then numbered items starting at 3, a lettered second level, and upper
    // Roman numbers, with plain paragraphs around and between the lists.
    const QStringList written = {"Before the lists.", "Apples [disc 0 1]", "Pears [disc 0 2]",
                                 "Green pears [disc 1 1]", "Brown pears [disc 1 2]",
                                 "Plums [disc 0 3]", "Between.", "Third step [1 0 3]",
                                 "Fourth step [1 0 4]", "first part [a 1 1]",
                                 "second part [a 1 2]", "Roman one [I 0 1]", "Roman two [I 0 2]",
                                 "After the lists."};
    QTest::newRow("LibreOffice") << Fixture("libreoffice-lists.rtf") << written;
    // AbiWord takes neither the start number nor the kinds of numbers
    // from the page it converts.
    QStringList abiword = written;
    // The second fixture's expectations differ only in items 7 to 12, whose start numbers and
    // styles fall back to plain decimals from 1.
    for (auto [index, item] : {std::pair{7, "Third step [1 0 1]"}, {8, "Fourth step [1 0 2]"},
                               {9, "first part [1 1 1]"},      {10, "second part [1 1 2]"},
                               {11, "Roman one [1 0 1]"},      {12, "Roman two [1 0 2]"}})
        abiword[index] = item;
    QTest::newRow("AbiWord") << Fixture("abiword-lists.rtf") << abiword;
    // Word: bullets of a symbol font, a nested level of letters, the
    // number's fallback text before the paragraph's properties.
    QTest::newRow("Word")
        << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}"
                      "{\\f3\\fbidi \\froman\\fcharset2\\fprq2 Symbol;}}"
                      "{\\*\\listtable{\\list\\listtemplateid-1\\listhybrid"
                      "{\\listlevel\\levelnfc23\\levelnfcn23\\leveljc0\\levelstartat1"
                      "{\\leveltext\\leveltemplateid67698689\\'01\\u-3913 ?;}{\\levelnumbers;}"
                      "\\f3\\fi-360\\li720\\jclisttab\\tx720 }"
                      "{\\listlevel\\levelnfc4\\levelnfcn4\\levelstartat2"
                      "{\\leveltext\\'03(\\'01);}{\\levelnumbers\\'02;}\\fi-360\\li1440 }"
                      "{\\listname ;}\\listid1093235870}}"
                      "{\\*\\listoverridetable{\\listoverride\\listid1093235870"
                      "\\listoverridecount0\\ls1}}"
                      "{\\listtext\\pard\\plain\\f3 \\'b7\\tab}\\pard\\fi-360\\li720\\ls1 one\\par "
                      "{\\listtext\\pard\\plain (b)\\tab}\\pard\\fi-360\\li1440\\ilvl1\\ls1 sub\\par "
                      "{\\listtext\\pard\\plain\\f3 \\'b7\\tab}\\pard\\fi-360\\li720\\ls1 two\\par "
                      "\\pard plain\\par}")
        << QStringList{"one [disc 0 1]", "sub [a 1 2]", "two [disc 0 2]", "plain"};
    // WordPad: the older paragraph numbering.
    QTest::newRow("WordPad")
        << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}"
                      "{\\f1\\fnil\\fcharset2 Symbol;}}"
                      "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0"
                      "{\\pntxtb\\'B7}}\\fi-360\\li720 dot one\\par"
                      "{\\pntext\\f1\\'B7\\tab}dot two\\par"
                      "\\pard{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0"
                      "\\pnstart1\\pndec{\\pntxta.}}\\fi-360\\li720 first\\par"
                      "{\\pntext\\f0 2.\\tab}second\\par"
                      "\\pard{\\pntext\\f0 5)\\tab}unknown numbering\\par}")
        << QStringList{"dot one [disc 0 1]", "dot two [disc 0 2]", "first [1 0 1]",
                       "second [1 0 2]", "5)\tunknown numbering"};
}

void tst_RtfReader::lists()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, items);
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.Read(rtf, &document), qPrintable(reader.ErrorString()));
    QCOMPARE(ListItems(document), items);
    // The items' indents are their list's: the paragraphs add nothing.
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (b.textList())
            QCOMPARE(RtfFormat::Twips(b.blockFormat(), RtfFormat::Measure::LeftIndent), 0);
    }
}

// A table as rows of cells: "text" or "text (rows x columns)" for a cell
// that spans more, "*" after a shaded cell, "|" after one with borders.
QStringList TableShape(const QTextTable *table)
{
    QStringList out;
    for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // For positions covered by a merged cell, cellAt returns the spanning cell with its
            // own row and column. Those positions are skipped, so each cell is listed once.
            if (cell.row() != r || cell.column() != c)
                continue; // covered by a merged cell
            QTextCursor text = cell.firstCursorPosition();
            text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            QString item = text.selectedText().trimmed();
            if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                item += QStringLiteral(" (%1x%2)").arg(cell.rowSpan()).arg(cell.columnSpan());
            const QTextTableCellFormat f = cell.format().toTableCellFormat();
            if (f.background().style() != Qt::NoBrush)
                item += QLatin1Char('*');
            // Only the left and top borders are checked, which is enough to tell cells with
            // borders from cells without.
            if (f.leftBorder() > 0 || f.topBorder() > 0)
                item += QLatin1Char('|');
            cells << item;
        }
        out << cells.join(QStringLiteral(", "));
    }
    return out;
}

void tst_RtfReader::tables_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("shape");
    // Column widths in twips, as stored on the table format.
    QTest::addColumn<QList<int>>("columnTwips");
    QTest::newRow("LibreOffice")
        << Fixture("libreoffice-tables.rtf")
        << QStringList{"Name|, Place|, Note|", "Anna|, Harbour*|, Rain|", "Merged across (1x2)|, Sun|"}
        << QList<int>{1586, 2999, 4415};
    // AbiWord keeps neither the widths nor the shading of the page.
    QTest::newRow("AbiWord")
        << Fixture("abiword-tables.rtf")
        << QStringList{"Name|, Place|, Note|", "Anna|, Harbour|, Rain|", "Merged across (1x2)|, Sun|"}
        << QList<int>{3032, 2997, 2996};
    // AbiWord gives a list item in a cell its number in a group that starts
    // with \pard: the number's own paragraph, not the end of the table.
    QTest::newRow("AbiWord: a list in a cell")
        << Fixture("abiword-cell-list.rtf")
        << QStringList{"Packing list\u2029boots\u2029rope|, Second cell|", "Third cell|, Fourth cell|"}
        << QList<int>{4530, 4495};
    // \trleft-108 shifts the row left, so the first column spans from -108 to 1000, a width of
    // 1108. \clmgf with \clmrg merges across, and \clvmgf with \clvmrg merges down, while
    // \clcbpat1 shades the tall cell.
    QTest::newRow("Word: merged across and down, shading, no borders")
        << QByteArray("{\\rtf1\\ansi{\\colortbl;\\red255\\green255\\blue0;}"
                      "\\trowd\\trleft-108\\clmgf\\cellx1000\\clmrg\\cellx2000\\clvmgf\\clcbpat1\\cellx3000"
                      "\\pard\\intbl wide\\cell\\cell tall\\cell\\row"
                      "\\trowd\\trleft-108\\cellx1000\\cellx2000\\clvmrg\\clcbpat1\\cellx3000"
                      "\\pard\\intbl a\\cell b\\par b2\\cell\\cell\\row\\pard after\\par}")
        << QStringList{"wide (1x2), tall (2x1)*", "a, b\u2029b2"} << QList<int>{1108, 1000, 1000};
    // The table ends the document, with a list item in its last cell: the
    // paragraph after the table is no item of that list.
    QTest::newRow("a list in the last cell, nothing after the table")
        << QByteArray("{\\rtf1\\ansi{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23"
                      "{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}\\fi-360\\li720}\\listid7}}"
                      "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}"
                      "\\pard after\\par"
                      "\\trowd\\cellx2000\\cellx4000"
                      "\\pard\\intbl plain\\cell"
                      "{\\listtext\\'95\\tab}\\pard\\intbl\\fi-360\\li720\\ls1 listed\\cell\\row}")
        << QStringList{"plain, listed"} << QList<int>{2000, 2000};
}

void tst_RtfReader::tables()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, shape);
    QFETCH(QList<int>, columnTwips);
    QTextDocument document;
    RtfReader reader;
    QVERIFY2(reader.Read(rtf, &document), qPrintable(reader.ErrorString()));
    QTextTable *table = nullptr;
    // The first child frame that is a table is used. Later frames do not replace it.
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable *>(frame);
    QVERIFY(table);
    QCOMPARE(TableShape(table), shape);
    QList<int> twips;
    // The reader keeps each column's width in twips as a list property on the table format.
    for (const QVariant &width : table->format().property(RtfFormat::TableColumnTwips).toList())
        twips << width.toInt();
    QCOMPARE(twips, columnTwips);
    // the text before and after the table stays outside it
    QVERIFY(!QTextCursor(document.find("after")).currentTable());
    // and a list in a cell stays a list there
    if (QByteArray(QTest::currentDataTag()) == "AbiWord: a list in a cell") {
        const QTextCursor rope = document.find("rope");
        // In a cell, the item must be both in the table and in a list.
        QVERIFY(rope.currentTable() && rope.currentList());
    }
    if (QByteArray(QTest::currentDataTag()).startsWith("a list in the last cell")) {
        QVERIFY(document.find("listed").currentList());
        QVERIFY(!QTextCursor(document.lastBlock()).currentTable());
        // The block the document ends with, after the table, must not continue the list from the
        // last cell, and it keeps no indent.
        QVERIFY(!document.lastBlock().textList());
        QCOMPARE(RtfFormat::Twips(document.lastBlock().blockFormat(), RtfFormat::Measure::LeftIndent), 0);
        // and our writer's file reads back the same
        QTextDocument again;
        QVERIFY(RtfReader().Read(RtfWriter().Write(&document), &again));
        QVERIFY(!again.lastBlock().textList());
        int items = 0;
        for (QTextBlock b = again.begin(); b.isValid(); b = b.next())
            items += b.textList() != nullptr;
        // After a write and a fresh read, exactly one block is a list item: the one in the cell.
        QCOMPARE(items, 1);
    }
}

void tst_RtfReader::shapesNotesAndSymbols()
{
    // Word: a floating picture, a text box, a shape without \\*\\shpinst,
    // an old drawing object's text box, a SYMBOL field without a result.
    QTextDocument word;
    QVERIFY(RtfReader().Read(Fixture("word-shapes.rtf"), &word));
    // U+FFFC stands for the floating picture. The empty strings are the paragraphs left by shapes
    // whose text is not kept in the body.
    QCOMPARE(Paragraphs(word),
             QStringList({"Floating \uFFFC picture", "Box boxed words", "", "Plain shape text",
                          "Old drawn box", "", "Symbol \uF0B7 bullet"}));
    const Found pictures = Pictures(word);
    QCOMPARE(pictures.count, 1); // the shape's picture, not its result's
    QCOMPARE(RtfPicture::Image(pictures.data).size(), QSize(8, 4));
    // A SYMBOL field without a result still gives its character, mapped into the private-use area
    // like other symbol-font text.
    const QTextCharFormat symbol = FormatOf(word, QString(QChar(0xF0B7)));
    QCOMPARE(Family(symbol), "Symbol");
    // The reader marks symbol-charset text with its own property, beside setting the family.
    QVERIFY(symbol.boolProperty(RtfFormat::SymbolCharset));

    // LibreOffice: a heading style's font, a footnote, a picture anchored
    // as a shape (with the same picture as its fill, which is not shown)
    QTextDocument office;
    QVERIFY(RtfReader().Read(Fixture("libreoffice-notes.rtf"), &office));
    QCOMPARE(Paragraphs(office), QStringList({"Heading of the day", "A sentence with a note1 in it.",
                                              "\uFFFCAnchored picture: after it."}));
    // A heading with an outline level is no list item, so no number is shown for it.
    QVERIFY(!office.firstBlock().textList()); // an outline level shows no number
    QCOMPARE(Family(FormatOf(office, "Heading")), "Liberation Sans");
    QCOMPARE(Pictures(office).count, 1);
    QTextCursor mark(&office);
    // The cursor is placed at the end of "note1", so charFormat gives the format of the '1', the
    // footnote mark.
    mark.setPosition(office.find("note1").selectionEnd());
    const QTextCharFormat note = mark.charFormat();
    QCOMPARE(note.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(note.toolTip(), "The note's own text.");
    // The note's text is kept both as a tool tip and in a property of its own.
    QCOMPARE(note.stringProperty(RtfFormat::FootnoteText), "The note's own text.");

    // A footnote without a mark of its own gets its number.
    QTextDocument plain;
    // Footnotes without a mark of their own are numbered 1 and 2 in order. The second note's two
    // paragraphs join with '\n' in the tool tip.
    QVERIFY(RtfReader().Read("{\\rtf1 one{\\*\\footnote first}, two{\\*\\footnote\\pard a\\par b}.}",
                             &plain));
    QCOMPARE(plain.toPlainText(), "one1, two2.");
    QCOMPARE(FormatOf(plain, "2").toolTip(), "a\nb");
}

void tst_RtfReader::doubleByteText()
{
    // Shift-JIS whose second bytes are '{' and '\\', raw and as \\'hh.
    QTextDocument document;
    QVERIFY(RtfReader().Read(Fixture("word-shift-jis.rtf"), &document));
    // Lead and second bytes must pair up before RTF syntax is read. Otherwise a second byte equal
    // to '{' or '\\' would open a group or start a control word.
    QCOMPARE(Paragraphs(document),
             QStringList({QString::fromUtf8("Маркеры списка 表示 表示ソ能"),
                          QString::fromUtf8("Latin 能")}));
}

// Builds main around a core application with no GUI application object and runs every private slot
// of the class.
QTEST_GUILESS_MAIN(tst_RtfReader)
#include "tst_rtfreader.moc"
