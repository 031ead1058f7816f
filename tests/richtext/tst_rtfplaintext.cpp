/*
 * Checks the plain-text extractor RtfPlainText against the full reader. For every fixture and a
 * set of hand-made edge cases, ReaderText rebuilds the reader's text in the extractor's form, and
 * the two must match exactly. Symbol-font runs must come out the same along four routes: the
 * extractor, EntryReadableText, SymbolFontText on a read document, and the document after
 * ToUnicode. Random noise must never yield more characters than the input has bytes.
 */
#include "richtext/RtfFormat.h"
#include "richtext/RtfPlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/SymbolFontText.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The document reader's text in the plain-text reader's terms: a picture is
// one object character in both, so a search never matches across one.
QString ReaderText(const QByteArray &rtf)
{
    // The reader's return value is ignored, so rows it refuses still compare with whatever text
    // the document holds by then.
    QTextDocument document;
    RtfReader().Read(rtf, &document);
    // Raw text, unlike toPlainText, leaves non-breaking spaces alone, so a \~ must come out of the
    // extractor as the same character; the separators it keeps become line breaks below.
    QString text = document.toRawText();
    SymbolFontText::MapText(document, 0, &text);
    // The notes' texts after the page's, one paragraph each, in the order
    // of their marks.
    QTextFragment previous;
    // Every fragment of every block is walked, so notes follow the page in the order of their
    // marks. For example, a mark written as two adjacent runs carrying the same note adds one
    // line, while two marks with equal notes separated by text add two.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString note = fragment.charFormat().stringProperty(RtfFormat::FootnoteText);
            // a mark of several runs is one note
            const bool sameMark = previous.isValid() && previous.position() + previous.length() == fragment.position()
                && previous.charFormat().stringProperty(RtfFormat::FootnoteText) == note;
            if (!note.isEmpty() && !sameMark)
                text += QLatin1Char('\n') + note;
            previous = fragment;
        }
    }
    // Paragraph and line breaks become plain newlines, the form the extractor's text is compared
    // in.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    // a table's start and its cells' starts, and its end
    text.replace(QChar(0xFDD0), QLatin1Char('\n'));
    text.replace(QChar(0xFDD1), QLatin1Char('\n'));
    return text;
}

} // namespace

// QTest runs each slot; a slot ending in _data feeds its rows to the slot of the same name.
class tst_RtfPlainText : public QObject
{
    Q_OBJECT
private slots:
    void sameTextAsTheReader_data();
    void sameTextAsTheReader();
    void noiseGivesBoundedText();
    void symbolFontsAsTheyDraw_data();
    void symbolFontsAsTheyDraw();
};

void tst_RtfPlainText::sameTextAsTheReader_data()
{
    QTest::addColumn<QByteArray>("rtf");
    const QDir data(QStringLiteral(QUILLARY_TEST_DATA));
    // every fixture of the project: the tests', the inputs that once
    // crashed the reader, and the fuzz target's seeds
    const QDir crashes(QStringLiteral(QUILLARY_TEST_DATA "/crashes"));
    const QDir seeds(QStringLiteral(QUILLARY_TEST_DATA "/../../../fuzz/corpus"));
    // Each directory must hold at least one .rtf, so a wrong path fails instead of testing
    // nothing. Names are sorted so the row order is stable, and each row is named by directory and
    // file so a failure points at its fixture.
    for (const QDir &dir : {data, crashes, seeds}) {
        const QStringList names = dir.entryList({"*.rtf"}, QDir::Files, QDir::Name);
        QVERIFY2(!names.isEmpty(), qPrintable(dir.path()));
        for (const QString &name : names) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(dir.dirName() + QLatin1Char('/') + name)) << file.readAll();
        }
    }
    QTest::newRow("code pages, unicode, symbols")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Cyr;}"
                      "{\\f2\\fcharset2 Symbol;}{\\f3\\cpg1253 Gr;}}{\\colortbl;\\red1\\green2\\blue3;}"
                      "{\\stylesheet{\\s1 Heading;}}\\'e9{\\f1 \\'c0\\'e1}{\\f2 a}{\\f3 \\'e1}"
                      "\\uc2\\u937\\'3f\\'3fx\\uc1 \\~\\-\\_\\emdash\\tab"
                      "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}"
                      "{\\pict\\pngblip 89504e47}{\\*\\unknown no}\\line a\\par b\\page c"
                      "\\par\\trowd\\cellx100\\cellx200\\intbl one\\cell two\\cell\\row end\\par\\par}");
    {
        // every byte that may stand raw in text, in runs long and short,
        // on the page and in a cell
        QByteArray raw;
        // The loop starts at 1, so the zero byte is not used. \, { and } would be read as control
        // words and groups, and RTF readers skip CR and LF, so none of these would stand as text.
        for (int b = 1; b < 256; ++b)
            if (b != '\\' && b != '{' && b != '}' && b != '\r' && b != '\n')
                raw += char(b);
        // The same run appears on the page and in a cell; the last paragraph mixes a \' escape and
        // a literal tab among plain letters.
        QTest::newRow("raw bytes")
            << QByteArray("{\\rtf1\\ansi " + raw + " x\\par\\trowd\\cellx900\\intbl " + raw
                          + "\\cell\\row\\pard abcdefgh\\'80ijklmnopqrstu\tvwxyz0123456789\\par}");
    }
    // Input without an \rtf1 header must still give both sides the same text.
    QTest::newRow("not rtf") << QByteArray("plain words");
    // Text the page does not show: a font's name in \uN.
    QTest::newRow("unicode in the font table")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil{\\uc1\\u23435 ?}\\u20307 ?;}}\\f0 text\\par}");
    QTest::newRow("section break before any text")
        << QByteArray("{\\rtf1\\ansi\\sectd\\sect\\pard first\\par\\sect second\\line}");
    QTest::newRow("tables")
        << QByteArray("{\\rtf1\\ansi\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell\\cell\\row"
                      "\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\pard\\intbl merged\\cell\\cell\\row"
                      "\\pard between\\line\\trowd\\clvmgf\\cellx1000\\cellx3000\\pard\\intbl x\\par y\\cell"
                      " z\\nestcell w\\nestcell\\nestrow\\cell\\row"
                      "\\trowd\\clvmrg\\cellx1000\\cellx2000\\pard\\intbl\\cell q\\cell\\row}");
    QTest::newRow("ragged rows and a stray cell")
        << QByteArray("{\\rtf1\\ansi one\\cell\\par\\trowd\\cellx500\\cellx900\\cellx1200\\intbl a\\cell b\\cell c\\cell\\row"
                      "\\trowd\\cellx900\\intbl d\\cell\\row\\pard\\par}");
    QTest::newRow("footnotes")
        << QByteArray("{\\rtf1\\ansi page{\\super\\chftn}{\\*\\footnote\\pard\\plain{\\super\\chftn} "
                      "one\\par two\\line three\\tab four\\'e9\\u8364?{\\pict\\pngblip 89504e47}"
                      "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}\\intbl cell\\cell "
                      "{\\listtext 1.}\\emdash\\~{\\*\\bkmkstart b}\\par\\par}"
                      " on\\trowd\\cellx900\\intbl in{\\footnote  unmarked\\'09 }\\cell\\row"
                      "\\pard{\\footnote\\par }{\\footnote{\\footnote inner} outer}end\\par}");
    // The footnote's group and the document's group are never closed, so both sides must agree on
    // what truncated input yields.
    QTest::newRow("a footnote the file does not end")
        << QByteArray("{\\rtf1 a{\\footnote b{\\i c");
    // The note starts inside the document's own group instead of a group of its own.
    QTest::newRow("a footnote in the outer group")
        << QByteArray("{\\rtf1 a\\footnote b}");
    QTest::newRow("breaks right after a table")
        << QByteArray("{\\rtf1\\trowd\\cellx1000\\pard\\intbl a\\cell\\row\\pard\\page b\\par"
                      "\\trowd\\cellx1000\\pard\\intbl c\\cell\\row\\pard\\sect d\\par}");
    QTest::newRow("a list item first in a cell")
        << QByteArray("{\\rtf1\\trowd\\cellx1000\\pard\\intbl{\\listtext 1.\\tab}\\ls1 a\\par b\\cell\\row}");
    QTest::newRow("a list number across a table's edge")
        << QByteArray("{\\rtf1\\trowd\\cellx1000\\pard\\intbl a\\par{\\listtext\\pard\\bullet\\tab}\\ls1 b\\par}");
    QTest::newRow("breaks and symbols in the font table")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\par\\line\\tab\\~\\-\\emdash{\\pict\\pngblip 89504e47} Arial;}}\\f0 text}");
    // Pictures of several kinds each stand between letter pairs: bare, inside \shppict and
    // \nonshppict, and one with no data.
    QTest::newRow("picture between letters")
        << QByteArray("{\\rtf1 ab{\\pict\\wmetafile8\\picw10\\pich10 0100}cd"
                      "{\\*\\shppict{\\pict{\\*\\blipuid 0011}\\pngblip 89504e47}}ef"
                      "{\\nonshppict{\\pict\\wmetafile8 0100}}gh{\\pict\\macpict 0102}ij"
                      "{\\pict\\pngblip}kl}");
}

void tst_RtfPlainText::sameTextAsTheReader()
{
    QFETCH(QByteArray, rtf);
    // The strings must be equal character for character, footnotes and separators included.
    QCOMPARE(RtfPlainText(rtf), ReaderText(rtf));
}

void tst_RtfPlainText::symbolFontsAsTheyDraw_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    // f1 Symbol in the symbol charset (the older program's entries), f2 its
    // free twin as this program writes a picked symbol, f3 Zapf Dingbats.
    QTest::newRow("symbol charset byte") << QByteArray("I {\\f1 \\'a8} you") << QStringLiteral("I \u2666 you");
    QTest::newRow("symbol charset unicode") << QByteArray("{\\f1\\u61608?}") << QStringLiteral("\u2666");
    QTest::newRow("own codes as text") << QByteArray("{\\f2 @ab}c") << QStringLiteral("\u2245\u03B1\u03B2c");
    QTest::newRow("dingbats") << QByteArray("{\\f3 4}") << QStringLiteral("\u2714");
    QTest::newRow("symbol field")
        << QByteArray("{\\field{\\*\\fldinst SYMBOL 168 \\\\f \"Symbol\"}{\\fldrslt }}") << QStringLiteral("\u2666");
    QTest::newRow("other fonts keep their text") << QByteArray("{\\f0 @ab\\u61608?}")
                                                 << QStringLiteral("@ab\uF0A8");
}

void tst_RtfPlainText::symbolFontsAsTheyDraw()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    // Each body is wrapped with four fonts: f1 in charset 2, f2 in charset 0 and f3 with no
    // charset. The body starts in f0, so a run leaves it only through its own \f.
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\ftech\\fcharset2 Symbol;}"
                           "{\\f2\\fcharset0 Standard Symbols PS;}{\\f3\\fnil ZapfDingbats;}}\\f0 "
        + body + "\\par}";
    QCOMPARE(RtfPlainText(rtf), text);
    QCOMPARE(EntryReadableText(rtf), text);
    QTextDocument document;
    RtfReader().Read(rtf, &document);
    QCOMPARE(SymbolFontText::DocumentText(document), text);
    // ToUnicode rewrites the document itself, so its plain text must then match with no further
    // mapping.
    SymbolFontText::ToUnicode(&document);
    QCOMPARE(document.toPlainText(), text);
}

void tst_RtfPlainText::noiseGivesBoundedText()
{
    // The fixed seed 7 makes every run build the same 200 inputs, so a failure can be repeated.
    QRandomGenerator random(7);
    const QByteArray alphabet = "{}\\\\\\'*abfiu0123456789- ;\r\n\x80\xff";
    for (int round = 0; round < 200; ++round) {
        QByteArray rtf = "{\\rtf1 ";
        // bounded(1, 4000) gives 1 to 3999 bytes after the seven-byte header.
        const int length = random.bounded(1, 4000);
        for (int i = 0; i < length; ++i)
            rtf += alphabet[random.bounded(int(alphabet.size()))];
        // Every output character must come from at least one input byte. For example, \'e9 is four
        // bytes and one character, so the text is never longer than the input.
        QVERIFY(RtfPlainText(rtf).size() <= rtf.size());
    }
}

// Runs without a GUI application, since documents are only built and never shown.
QTEST_GUILESS_MAIN(tst_RtfPlainText)
#include "tst_rtfplaintext.moc"
