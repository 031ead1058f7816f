/*
 * Qt Test cases for the TWPRichText editor, each of which builds a fresh editor, drives it through
 * key and mouse events or its own methods, and checks the QTextDocument it holds, the Changed
 * signal counts and the RTF bytes from SaveToBytes. Many cases save one editor's RTF and load it
 * into a second editor to show the format survives a round trip. The tool bar cases attach a
 * TWPToolBar with SetEditor and click its buttons by hint text. TWPPrintLayout is measured against
 * an image page. One case sends the saved RTF to an external word processor and skips itself when
 * that program is not installed.
 */
#include "richtext/WPRichText.h"

#include "base/WebLinks.h"

#include "richtext/RtfFormat.h"
#include "richtext/RtfPicture.h"
#include "richtext/WPPrintLayout.h"
#include "richtext/WPToolBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextLayout>
#include <QToolButton>
#include <QUrl>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTextImageFormat>
#include <QTemporaryDir>
#include <QTest>
#include <QTextTable>
#include "OtherWordProcessors.h"
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

// Each private slot is a test case that Qt Test runs in declaration order. A slot ending in _data
// supplies the rows for the slot of the same name without that suffix.
class tst_WPRichText : public QObject
{
    Q_OBJECT
private slots:
    // Declared first, so Qt Test runs it before the other cases, although its body sits at the end
    // of the file.
    void tableMadeInTheEditorReachesLibreOffice();
    void isEmpty_data();
    void isEmpty();
    void changedOnTyping();
    void changedOnFormatOfExistingText();
    void noChangeOnCaretMoves();
    void raiseChange();
    void tabKeyInsertsTab();
    void altLettersAreNotTyped();
    void loadPlainText_data();
    void loadPlainText();
    void loadRtf();
    void loadReportsOneChange();
    void loadFromMissingFile();
    void defaultFontOfAnEmptyPage();
    void currentFontSurvivesCaretMoveOnEmptyPage();
    void saveLoadRoundTrip();
    void fontTableAndColours();
    void currentAttributesAreTyped();
    void findFromTheStart_data();
    void findFromTheStart();
    void paragraphValuesOfTheSelection();
    void readOnlyIgnoresParagraphChanges();
    void wordScan();
    void replaceSelectionKeepsAttributes();
    void pictureSizedFromItsPixels();
    void rightToLeftParagraphs_data();
    void rightToLeftParagraphs();
    void typedHebrewIsWrittenRightToLeft();
    void defaultTabIsHalfAnInch();
    void ctrlClickOpensLinks();
    void listsFromTheToolBar();
    void listLevelsByTab();
    void tablesPrintRowByRow();
};

void tst_WPRichText::isEmpty_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("empty");
    // Only the empty string counts as empty. A lone "\n" makes a second, empty paragraph, and that
    // already counts as content.
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("a space") << " " << false;
    QTest::newRow("an empty second paragraph") << "\n" << false;
    QTest::newRow("a tab") << "\t" << false;
    QTest::newRow("a word") << "word" << false;
}

void tst_WPRichText::isEmpty()
{
    QFETCH(QString, text);
    QFETCH(bool, empty);
    TWPRichText editor;
    // A new editor starts empty, and Clear must bring it back to that state whatever was inserted.
    QVERIFY(editor.IsEmpty());
    editor.textCursor().insertText(text);
    QCOMPARE(editor.IsEmpty(), empty);
    editor.Clear();
    QVERIFY(editor.IsEmpty());
}

void tst_WPRichText::changedOnTyping()
{
    TWPRichText editor;
    QSignalSpy changed(&editor, &TWPRichText::Changed);
    QTest::keyClicks(&editor, "Hi");
    QCOMPARE(editor.toPlainText(), "Hi");
    // Changed fires once for each keystroke that edits: the two letters give 2, Backspace makes it
    // 3 and Return makes it 4.
    QCOMPARE(changed.count(), 2);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QCOMPARE(changed.count(), 3);
    QTest::keyClick(&editor, Qt::Key_Return);
    QCOMPARE(changed.count(), 4);
}

void tst_WPRichText::changedOnFormatOfExistingText()
{
    TWPRichText editor;
    // The spy is attached after loading, so only the formatting below is counted.
    editor.LoadFromBytes("some text");
    QSignalSpy changed(&editor, &TWPRichText::Changed);
    editor.selectAll();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    editor.mergeCurrentCharFormat(bold);
    QVERIFY(changed.count() > 0);

    // The count is reset so that the alignment change has to emit Changed by itself.
    changed.clear();
    editor.setAlignment(Qt::AlignCenter);
    QVERIFY(changed.count() > 0);
}

void tst_WPRichText::noChangeOnCaretMoves()
{
    TWPRichText editor;
    editor.LoadFromBytes("first line\nsecond line");
    QSignalSpy changed(&editor, &TWPRichText::Changed);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_Down, Qt::Key_Left, Qt::Key_Home,
                              Qt::Key_Up, Qt::Key_PageDown})
        QTest::keyClick(&editor, key);
    // Shift+Right only extends the selection. Like the plain caret keys above, it must not count
    // as an edit.
    QTest::keyClick(&editor, Qt::Key_Right, Qt::ShiftModifier);
    editor.CaretToStart();
    QCOMPARE(editor.textCursor().position(), 0);
    QCOMPARE(changed.count(), 0);
}

void tst_WPRichText::raiseChange()
{
    TWPRichText editor;
    QSignalSpy changed(&editor, &TWPRichText::Changed);
    // RaiseChange emits Changed without touching the text, and the editor stays empty afterwards.
    editor.RaiseChange();
    QCOMPARE(changed.count(), 1);
    QVERIFY(editor.IsEmpty());
}

void tst_WPRichText::tabKeyInsertsTab()
{
    TWPRichText editor;
    // Tab inserts a tab character into the text. It does not move focus to another widget.
    QTest::keyClick(&editor, Qt::Key_Tab);
    QCOMPARE(editor.toPlainText(), "\t");
}

void tst_WPRichText::altLettersAreNotTyped()
{
    TWPRichText editor;
    // The Alt+T combination must type nothing. The plain A that follows proves the editor still
    // accepts text after it.
    QTest::keyClick(&editor, Qt::Key_T, Qt::AltModifier);
    QTest::keyClick(&editor, Qt::Key_A);
    QCOMPARE(editor.toPlainText(), "a");
}

void tst_WPRichText::loadPlainText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("paragraphs");
    // Each row gives raw bytes and the paragraphs expected once they are decoded. The same
    // expected text appears once as UTF-8 and once as single-byte Windows-1252 input.
    QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac\nzwei")
                           << QStringList({QString::fromUtf8("Grüße €"), "zwei"});
    // The byte order mark at the front must be dropped and must not appear as a character.
    QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xEF\xBB\xBF\xc3\xa9")
                                                << QStringList({QString::fromUtf8("é")});
    // CR LF and a lone CR must each end a paragraph, which yields three blocks here.
    QTest::newRow("Windows-1252") << QByteArray("Gr\xfc\xdf" "e \x80\r\nzwei\rdrei")
                                  << QStringList({QString::fromUtf8("Grüße €"), "zwei", "drei"});
}

void tst_WPRichText::loadPlainText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, paragraphs);
    TWPRichText editor;
    QVERIFY(editor.LoadFromBytes(bytes));
    QStringList actual;
    for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next())
        actual << b.text();
    QCOMPARE(actual, paragraphs);
    // Plain text takes the editor's default character format, which is Arial at 8 points.
    const QTextCharFormat format = editor.document()->begin().begin().fragment().charFormat();
    QCOMPARE(format.fontFamilies().toStringList(), QStringList{"Arial"});
    QCOMPARE(format.fontPointSize(), 8.0);
}

void tst_WPRichText::loadRtf()
{
    TWPRichText editor;
    // The byte order mark, the space and the CR LF in front of "{\rtf1" must still let the bytes
    // be read as RTF and not as plain text.
    QVERIFY(editor.LoadFromBytes("\xEF\xBB\xBF \r\n{\\rtf1 {\\b Bold} text}"));
    QCOMPARE(editor.toPlainText(), "Bold text");
    QCOMPARE(editor.document()->find("Bold").charFormat().fontWeight(), int(QFont::Bold));

    // 5000 unclosed braces make the load fail and set ErrorString. The text read before the
    // failure ("kept") replaces the earlier "Bold text".
    QVERIFY(!editor.LoadFromBytes(QByteArray("{\\rtf1 kept") + QByteArray(5000, '{')));
    QVERIFY(!editor.ErrorString().isEmpty());
    QCOMPARE(editor.toPlainText(), "kept");
}

void tst_WPRichText::loadReportsOneChange()
{
    TWPRichText editor;
    QSignalSpy changed(&editor, &TWPRichText::Changed);
    QVERIFY(editor.LoadFromBytes("{\\rtf1 one\\par two\\par three}"));
    // Three paragraphs are loaded but only one Changed is emitted. The load also leaves no undo
    // step and puts the caret at the start.
    QCOMPARE(changed.count(), 1);
    QVERIFY(!editor.document()->isUndoAvailable());
    QCOMPARE(editor.textCursor().position(), 0);
    editor.Clear();
    // Clear emits exactly one further Changed.
    QCOMPARE(changed.count(), 2);
}

void tst_WPRichText::loadFromMissingFile()
{
    QTemporaryDir dir;
    TWPRichText editor;
    const QString name = dir.filePath("absent.rtf");
    QVERIFY(!editor.LoadFromFile(name));
    // The error message must name the path that could not be opened.
    QVERIFY(editor.ErrorString().contains(name));
}

void tst_WPRichText::defaultFontOfAnEmptyPage()
{
    TWPRichText editor;
    const QByteArray empty = editor.SaveToBytes();
    QVERIFY(empty.contains("Arial;"));
    // \fs counts half-points, so \fs16 is the 8-point default. The empty page ends on one plain
    // paragraph with font 0 and colour 1.
    QVERIFY2(empty.endsWith("\\pard\\plain\\f0\\fs16\\cf1}"), empty.constData());

    QTest::keyClicks(&editor, "x");
    const QTextCharFormat typed = editor.document()->find("x").charFormat();
    QCOMPARE(typed.fontFamilies().toStringList(), QStringList{"Arial"});
    QCOMPARE(typed.fontPointSize(), 8.0);
    QCOMPARE(typed.foreground().color(), QColor(Qt::black));
}

void tst_WPRichText::currentFontSurvivesCaretMoveOnEmptyPage()
{
    TWPRichText editor;
    // The arguments are name, size, then the bold, italic and underline flags, then a colour, as
    // the checks below confirm: bold and underline on, italic off.
    editor.SetCurrentFont("Times New Roman", 14, true, false, true, QColor(128, 0, 0));
    // These caret moves on an empty page must not throw away the pending font before "y" is typed.
    editor.CaretToStart();
    QTest::keyClick(&editor, Qt::Key_End);
    QTest::keyClicks(&editor, "y");
    const QTextCharFormat typed = editor.document()->find("y").charFormat();
    QCOMPARE(typed.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    QCOMPARE(typed.fontPointSize(), 14.0);
    QCOMPARE(typed.fontWeight(), int(QFont::Bold));
    QVERIFY(!typed.fontItalic());
    QVERIFY(typed.fontUnderline());
    QCOMPARE(typed.foreground().color(), TWPRichText::ColorTable().at(1));
}

void tst_WPRichText::saveLoadRoundTrip()
{
    TWPRichText editor;
    editor.SetCurrentFont("Verdana", 11, false, true, false, Qt::black);
    QTest::keyClicks(&editor, "Dear diary");
    // Two Returns leave three blocks, the last two empty. Those empty paragraphs must survive the
    // round trip.
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClick(&editor, Qt::Key_Return);
    const QByteArray saved = editor.SaveToBytes();

    TWPRichText other;
    QVERIFY(other.LoadFromBytes(saved));
    QCOMPARE(other.document()->blockCount(), 3);
    QCOMPARE(other.toPlainText(), "Dear diary\n\n");
    QVERIFY(!other.IsEmpty());
    // Saving the reloaded copy must give byte-for-byte the same RTF, so load and save are stable
    // against each other.
    QCOMPARE(other.SaveToBytes(), saved);

    TWPRichText blank;
    // A blank editor's own output must load back as empty. Its single empty paragraph must not
    // count as content.
    QVERIFY(blank.LoadFromBytes(TWPRichText().SaveToBytes()));
    QVERIFY(blank.IsEmpty());
}

void tst_WPRichText::fontTableAndColours()
{
    TWPRichText editor;
    QVERIFY(editor.LoadFromBytes("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f1 a\\f0 b}"));
    // The editor's table lists the fonts in the order the text uses them. "a" in \f1 comes before
    // "b" in \f0, so Courier New is 0 and Arial is 1.
    QCOMPARE(editor.FontTable(), QStringList({"Courier New", "Arial"}));
    // The lookup ignores case, so "arial" finds entry 1.
    QCOMPARE(editor.FontIndex("arial"), 1);
    const QString longName(40, 'x');
    // An unknown name is appended as entry 2 and cut to 31 characters. Looking up the same
    // 40-character name again finds that entry and adds no duplicate.
    QCOMPARE(editor.FontIndex(longName), 2);
    QCOMPARE(editor.FontName(2), QString(31, 'x'));
    QCOMPARE(editor.FontIndex(longName), 2);
    QCOMPARE(TWPRichText::ColorOf(12), QColor(0, 0, 255));
    QCOMPARE(TWPRichText::ColorIndexOf(QColor(255, 0, 0)), 9);
    // A colour that is not in the table maps to index 0.
    QCOMPARE(TWPRichText::ColorIndexOf(QColor(1, 2, 3)), 0);
}

void tst_WPRichText::currentAttributesAreTyped()
{
    TWPRichText editor;
    // The default attributes are checked first: Arial, size 8, no style bits.
    TWPCharAttr attr = editor.CurrentCharAttr();
    QCOMPARE(editor.FontName(attr.Font), "Arial");
    QCOMPARE(attr.Size, 8);
    QCOMPARE(attr.Style, 0);
    attr.Font = editor.FontIndex("Times New Roman");
    attr.Size = 14;
    // Style is a bit set, so Bold | Underline asks for both attributes and leaves italic off.
    attr.Style = TWPCharAttr::Bold | TWPCharAttr::Underline;
    attr.Color = 4;
    editor.SetCurrentCharAttr(attr);
    QSignalSpy changed(&editor, &TWPRichText::Changed);
    editor.InsertText("typed");
    // InsertText emits exactly one Changed, even for a five-character string.
    QCOMPARE(changed.count(), 1);
    const QTextCharFormat format = editor.document()->find("typed").charFormat();
    QCOMPARE(format.fontFamilies().toStringList().value(0), "Times New Roman");
    QCOMPARE(format.fontPointSize(), 14.0);
    QCOMPARE(format.fontWeight(), int(QFont::Bold));
    QVERIFY(format.fontUnderline() && !format.fontItalic());
    // Colour index 4 must come out as this foreground colour. Reading the attributes back must
    // return the same index.
    QCOMPARE(format.foreground().color(), QColor(0, 0, 128));
    const TWPCharAttr back = editor.CurrentCharAttr();
    QCOMPARE(back.Font, attr.Font);
    QCOMPARE(back.Style, attr.Style);
    QCOMPARE(back.Color, 4);
}

void tst_WPRichText::findFromTheStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("start");
    // Each row gives a search string, whether it is found, and the start of the selection
    // expected.
    QTest::newRow("other case") << "HARBOUR" << true << 8;
    QTest::newRow("before the caret") << "The" << true << 0;
    QTest::newRow("missing") << "ship" << false << -1;
}

void tst_WPRichText::findFromTheStart()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(int, start);
    TWPRichText editor;
    // The search is case-insensitive and starts at the top of the document whatever the caret
    // position. "HARBOUR" therefore matches the first "harbour", after the 8 characters "The old
    // ".
    editor.LoadFromBytes("The old harbour, the harbour");
    editor.moveCursor(QTextCursor::End);
    QCOMPARE(editor.FindText(text), found);
    const QTextCursor cursor = editor.textCursor();
    if (found) {
        QCOMPARE(cursor.selectionStart(), start);
        QCOMPARE(cursor.position(), start + text.size()); // the caret at its end
    } else {
        QVERIFY(!cursor.hasSelection());
        // A failed search leaves the caret where it was. characterCount() includes the final
        // paragraph separator, so minus 1 is the end position where moveCursor put it.
        QCOMPARE(cursor.position(), editor.document()->characterCount() - 1);
    }
}

void tst_WPRichText::paragraphValuesOfTheSelection()
{
    TWPRichText editor;
    // The first \pard applies to "one" and "two", and the second \pard resets "three". \sl-300 is
    // a negative line height, and it must come back as -300, not as its magnitude.
    editor.LoadFromBytes("{\\rtf1\\pard\\li720\\fi-360\\ri100\\sb60\\sa120\\sl-300 one\\par two\\par"
                         "\\pard three}");
    TWPParagraphValues v = editor.ParagraphValues();
    QCOMPARE(v.LeftIndent, 720);
    QCOMPARE(v.FirstIndent, -360);
    QCOMPARE(v.RightIndent, 100);
    QCOMPARE(v.SpaceBefore, 60);
    QCOMPARE(v.SpaceAfter, 120);
    QCOMPARE(v.LineHeight, -300);

    // the first two paragraphs selected
    editor.SetSelection(1, 5);
    QSignalSpy changed(&editor, &TWPRichText::Changed);
    editor.SetParagraphIndents(0, 1440, 0);
    editor.SetParagraphSpacing(0, 240, 360);
    // Each setter emits at least one Changed. The checks below tie the second argument of each
    // call to LeftIndent and SpaceAfter, and the third of SetParagraphSpacing to LineHeight.
    QVERIFY(changed.count() >= 2);
    for (int block : {0, 1}) {
        // A zero-length selection at each block's start reads that block's values alone.
        editor.SetSelection(editor.document()->findBlockByNumber(block).position(), 0);
        v = editor.ParagraphValues();
        QCOMPARE(v.LeftIndent, 1440);
        QCOMPARE(v.FirstIndent, 0);
        QCOMPARE(v.SpaceAfter, 240);
        QCOMPARE(v.LineHeight, 360);
    }
    editor.SetSelection(editor.document()->lastBlock().position(), 0);
    // The last paragraph lay outside the selection, so its indent stays 0.
    QCOMPARE(editor.ParagraphValues().LeftIndent, 0);
    // and the file keeps them
    TWPRichText copy;
    // The reloaded copy has its caret at the start, in the first paragraph, so it reads that
    // paragraph's new values.
    copy.LoadFromBytes(editor.SaveToBytes());
    QCOMPARE(copy.ParagraphValues().LeftIndent, 1440);
    QCOMPARE(copy.ParagraphValues().LineHeight, 360);
}

void tst_WPRichText::readOnlyIgnoresParagraphChanges()
{
    TWPRichText editor;
    editor.LoadFromBytes("text");
    editor.setReadOnly(true);
    QSignalSpy changed(&editor, &TWPRichText::Changed);
    editor.SetParagraphIndents(0, 720, 0);
    editor.ReplaceSelection("x");
    // With the editor read-only, neither the indent nor the text replacement takes effect, and
    // Changed is never emitted.
    QCOMPARE(editor.ParagraphValues().LeftIndent, 0);
    QCOMPARE(editor.toPlainText(), "text");
    QCOMPARE(changed.count(), 0);
}

void tst_WPRichText::wordScan()
{
    TWPRichText editor;
    editor.LoadFromBytes("One, \"two\" don't\t3rd.");
    // StartWordScan resets the scan. NextWord returns the following word and returns an empty
    // string when the text is used up.
    editor.StartWordScan();
    QStringList words;
    for (QString w = editor.NextWord(); !w.isEmpty(); w = editor.NextWord())
        words << w;
    // Commas, quotes, whitespace and the full stop split words. The apostrophe inside "don't" and
    // the leading digit of "3rd" stay part of their words.
    QCOMPARE(words, QStringList({"One", "two", "don't", "3rd"}));

    editor.StartWordScan();
    QCOMPARE(editor.NextWord(), "One");
    QCOMPARE(editor.NextWord(), "two");
    // SelectCurrentWord selects the word NextWord last returned. Selecting it does not move the
    // scan, so the word after it is returned next.
    editor.SelectCurrentWord();
    QCOMPARE(editor.textCursor().selectedText(), "two");
    QCOMPARE(editor.NextWord(), "don't");
}

void tst_WPRichText::replaceSelectionKeepsAttributes()
{
    TWPRichText editor;
    editor.LoadFromBytes("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 a {\\b\\i wrod} z}");
    editor.StartWordScan();
    editor.NextWord();
    // The second NextWord stops on the misspelt "wrod", which sits inside a bold italic group.
    editor.NextWord();
    editor.SelectCurrentWord();
    // The replacement takes the character format of the text it replaces and stays selected
    // afterwards.
    editor.ReplaceSelection("word");
    QCOMPARE(editor.toPlainText(), "a word z");
    QCOMPARE(editor.textCursor().selectedText(), "word");
    const QTextCharFormat format = editor.document()->find("word").charFormat();
    QCOMPARE(format.fontWeight(), int(QFont::Bold));
    QVERIFY(format.fontItalic());
    editor.SetSelection(0, 1);
    // A 300-character replacement is cut to 255 characters, as the length of the selection shows.
    editor.ReplaceSelection(QString(300, 'y'));
    QCOMPARE(editor.textCursor().selectedText().size(), 255);
    // Replacing text ahead of the scan does not restart it. The word expected next is "word".
    QCOMPARE(editor.NextWord(), "word"); // the scan goes on after the replacement
}

void tst_WPRichText::pictureSizedFromItsPixels()
{
    TWPRichText editor;
    QImage image(48, 24, QImage::Format_RGB32);
    image.fill(Qt::green);
    QSignalSpy changed(&editor, &TWPRichText::Changed);
    // The valid image is inserted. The null image is refused and emits nothing, so Changed is
    // counted only once.
    QVERIFY(editor.InsertPicture(image));
    QVERIFY(!editor.InsertPicture(QImage()));
    QCOMPARE(changed.count(), 1);
    TWPRichText copy;
    copy.LoadFromBytes(editor.SaveToBytes());
    const QTextCharFormat format = copy.document()->begin().begin().fragment().charFormat();
    RtfPicture::Data data;
    QVERIFY(format.isImageFormat() && RtfPicture::DataOf(format.toImageFormat(), &data));
    // The picture size in twips follows from its pixels at the screen's logical DPI. At 96 DPI, 48
    // x 24 pixels come to 48*1440/96 = 720 by 360 twips, and the image itself keeps 48 x 24
    // pixels.
    const int ppi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
    QCOMPARE(RtfPicture::SizeInTwips(data), QSize(48 * 1440 / ppi, 24 * 1440 / ppi));
    QCOMPARE(RtfPicture::Image(data).size(), QSize(48, 24));

    // Text typed after a picture keeps the font it was typed in before.
    TWPRichText typed;
    QTextCharFormat big;
    big.setFontPointSize(14);
    big.setFontWeight(QFont::Bold);
    // Inserting the picture must not leave the 14-point bold format replaced by the picture's
    // format for the text that follows.
    typed.setCurrentCharFormat(big);
    typed.insertPlainText("before ");
    QVERIFY(typed.InsertPicture(image));
    typed.insertPlainText("after");
    const QTextCharFormat after = typed.document()->find("after").charFormat();
    QCOMPARE(after.fontPointSize(), 14.0);
    QCOMPARE(after.fontWeight(), int(QFont::Bold));
}

namespace {
// Where the first line of a paragraph sits: -1 at the left of the page,
// 1 at the right, 0 in the middle.
int SideOf(const TWPRichText &editor, int block)
{
    // Only the first line of the paragraph is measured, in document coordinates.
    const QTextBlock b = editor.document()->findBlockByNumber(block);
    const QRectF line = b.layout()->lineAt(0).naturalTextRect();
    const qreal width = editor.document()->textWidth();
    const qreal left = line.left(), right = width - line.right();
    // Gaps that differ by under 20 units count as centred. Take a width of 400 and a line from 10
    // to 60: the left gap is 10 and the right gap is 340, so the result is -1.
    return qAbs(left - right) < 20 ? 0 : left < right ? -1 : 1;
}
} // namespace

void tst_WPRichText::rightToLeftParagraphs_data()
{
    QTest::addColumn<QByteArray>("paragraph");
    QTest::addColumn<int>("side");
    // Digits and Latin letters first: the paragraph's own direction decides.
    QTest::newRow("start") << QByteArray("\\rtlpar 12 abc \\u1488?") << 1;
    QTest::newRow("\\ql: start") << QByteArray("\\rtlpar\\ql 12 abc") << 1;
    // In a right-to-left paragraph, \ql means its start (the right) and \qr means its end (the
    // left). \qc stays in the middle.
    QTest::newRow("\\qr: end") << QByteArray("\\rtlpar\\qr 12 abc") << -1;
    QTest::newRow("\\qc") << QByteArray("\\rtlpar\\qc 12 abc") << 0;
    // A left-to-right paragraph aligned with \qr sits at the right even though it begins with
    // right-to-left letters.
    QTest::newRow("left to right") << QByteArray("\\ltrpar\\qr \\u1488?\\u1489? 12") << 1;
}

void tst_WPRichText::rightToLeftParagraphs()
{
    QFETCH(QByteArray, paragraph);
    QFETCH(int, side);
    TWPRichText editor;
    // SideOf needs a real layout width, so the editor is given a size and shown before loading.
    editor.resize(400, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(editor.LoadFromBytes("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard" + paragraph + "\\par}"));
    QCOMPARE(SideOf(editor, 0), side);
    // and so it is written again
    TWPRichText copy;
    copy.resize(400, 200);
    copy.show();
    QVERIFY(QTest::qWaitForWindowExposed(&copy));
    QVERIFY(copy.LoadFromBytes(editor.SaveToBytes()));
    QCOMPARE(SideOf(copy, 0), side);

    // The tool bar's alignment is what the page shows: left is left.
    TWPToolBar bar;
    bar.SetEditor(&editor);
    editor.CaretToStart();
    // The buttons set alignment as seen on the page. "Left Justified" puts this right-to-left
    // paragraph at the left side, and each button shows as checked after its click.
    for (const auto &[hint, onPage] : {std::pair{"Left Justified", -1}, {"Right Justified", 1},
                                       {"Centered", 0}}) {
        bar.Icon(hint)->click();
        QCOMPARE(SideOf(editor, 0), onPage);
        QVERIFY(bar.Icon(hint)->isChecked());
    }
}

void tst_WPRichText::typedHebrewIsWrittenRightToLeft()
{
    TWPRichText editor;
    editor.resize(400, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    for (const QChar c : QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd abc"))
        QTest::sendKeyEvent(QTest::Click, &editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // The leading right-to-left letters make the typed paragraph right-to-left. The saved RTF must
    // mark both the paragraph (\rtlpar) and its runs (\rtlch).
    QCOMPARE(editor.document()->firstBlock().textDirection(), Qt::RightToLeft);
    QCOMPARE(SideOf(editor, 0), 1);
    const QByteArray rtf = editor.SaveToBytes();
    QVERIFY2(rtf.contains("\\pard\\rtlpar"), rtf.constData());
    QVERIFY2(rtf.contains("\\rtlch"), rtf.constData());
}

void tst_WPRichText::defaultTabIsHalfAnInch()
{
    TWPRichText editor;
    // Tab positions and the default distance in the same layout units,
    // 96 to the inch.
    QCOMPARE(editor.document()->defaultTextOption().tabStopDistance(), 48.0);
    QVERIFY(editor.SaveToBytes().contains("\\deftab720"));
    QVERIFY(editor.LoadFromBytes("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\deftab567 a\\tab b}"));
    // \deftab567 gives 567 * 96 / 1440 = 37.8 units, and saving writes 567 back.
    QCOMPARE(editor.document()->defaultTextOption().tabStopDistance(), 37.8);
    QVERIFY(editor.SaveToBytes().contains("\\deftab567"));
    // Changing the tab distance replaces only that part of the default text option, so word wrap
    // stays on.
    QVERIFY(editor.WordWrap()); // the option keeps the rest
    editor.Clear();
    QCOMPARE(editor.document()->defaultTextOption().tabStopDistance(), 48.0);
    QVERIFY(editor.LoadFromBytes("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\deftab567 a}"));
    // Loading plain text after an RTF load with \deftab567 returns the tab distance to the
    // 720-twip default.
    QVERIFY(editor.LoadFromBytes("plain\ttext"));
    QVERIFY(editor.SaveToBytes().contains("\\deftab720"));
}

void tst_WPRichText::ctrlClickOpensLinks()
{
    TWPRichText editor;
    editor.resize(400, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // A HYPERLINK field whose shown text is "the site". Only the shown text appears in the
    // document.
    QVERIFY(editor.LoadFromBytes("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\fs24 see "
                                 "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/a\"}"
                                 "{\\fldrslt the site}} and more}"));
    QList<QUrl> opened;
    const WebAddressOpener previous =
        SetWebAddressOpener([&](const QString &address) { opened << QUrl(address); });
    QTextCursor link = editor.document()->find("site");
    // The cursor is moved two characters into "site", so that its rectangle lies inside the link
    // text.
    link.setPosition(link.selectionStart() + 2);
    const QPoint onLink = editor.cursorRect(link).center();
    // The start of the document is in "see", before the link. Three pixels to the right keeps the
    // point on that text.
    const QPoint offLink = editor.cursorRect(QTextCursor(editor.document())).center() + QPoint(3, 0);
    QWidget *page = editor.viewport();
    // Sends a bare mouse move with the given modifiers, so the editor can update the pointer shape
    // without any click.
    auto moveTo = [&](const QPoint &at, Qt::KeyboardModifiers modifiers) {
        QMouseEvent move(QEvent::MouseMove, at, page->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, modifiers);
        QApplication::sendEvent(page, &move);
    };

    moveTo(onLink, Qt::NoModifier);
    QCOMPARE(page->cursor().shape(), Qt::IBeamCursor);
    // Pressing Control alone, with no mouse move, switches the pointer over a link to a hand, and
    // releasing it switches back.
    QTest::keyPress(&editor, Qt::Key_Control, Qt::ControlModifier);
    QCOMPARE(page->cursor().shape(), Qt::PointingHandCursor);
    QTest::keyRelease(&editor, Qt::Key_Control, Qt::NoModifier);
    QCOMPARE(page->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, onLink);
    QVERIFY(opened.isEmpty()); // a plain click only places the caret

    moveTo(onLink, Qt::ControlModifier);
    QCOMPARE(page->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(page, Qt::LeftButton, Qt::ControlModifier, onLink);
    QCOMPARE(opened, QList<QUrl>{QUrl("https://example.org/a")});

    // With Control held but away from the link, the pointer stays an I-beam and the click opens
    // nothing, so one address stays recorded.
    moveTo(offLink, Qt::ControlModifier);
    QCOMPARE(page->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseClick(page, Qt::LeftButton, Qt::ControlModifier, offLink);
    QCOMPARE(opened.size(), 1);
    // The earlier opener is restored so that later code sees the usual behaviour.
    SetWebAddressOpener(previous);
}

namespace {

// Each paragraph with its list's kind and level: "b2 x" is an item "x" of a
// list of bullets on the second level, "n1 x" of numbers on the first.
QStringList Items(const TWPRichText &editor)
{
    QStringList out;
    for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next()) {
        QString kind = QStringLiteral("-");
        // Paragraphs outside any list get "-". List items get "b" for disc, circle or square
        // bullets, "n" for any other style, followed by the list format's indent.
        if (const QTextList *list = b.textList()) {
            const QTextListFormat::Style style = list->format().style();
            const bool bullet = style == QTextListFormat::ListDisc
                || style == QTextListFormat::ListCircle || style == QTextListFormat::ListSquare;
            kind = (bullet ? QStringLiteral("b") : QStringLiteral("n"))
                + QString::number(list->format().indent());
        }
        out << kind + QLatin1Char(' ') + b.text();
    }
    return out;
}

} // namespace

void tst_WPRichText::listsFromTheToolBar()
{
    TWPRichText editor;
    TWPToolBar bar;
    bar.SetEditor(&editor);
    editor.LoadFromBytes("one\ntwo\nthree");
    editor.selectAll();
    QSignalSpy changed(&editor, &TWPRichText::Changed);
    // All three selected paragraphs become one bullet list at indent 1, and only the Bullets
    // button is checked.
    bar.Icon("Bullets")->click();
    QCOMPARE(Items(editor), QStringList({"b1 one", "b1 two", "b1 three"}));
    QVERIFY(changed.count() > 0);
    QVERIFY(bar.Icon("Bullets")->isChecked());
    QVERIFY(!bar.Icon("Numbering")->isChecked());

    // numbering turns the list into one of numbers, and off again
    changed.clear();
    // Numbering on a bulleted selection changes the list style to numbers and does not add a
    // second list.
    bar.Icon("Numbering")->click();
    QCOMPARE(Items(editor), QStringList({"n1 one", "n1 two", "n1 three"}));
    QVERIFY(changed.count() > 0);
    QVERIFY(bar.Icon("Numbering")->isChecked());
    const QByteArray rtf = editor.SaveToBytes();
    // The saved RTF carries the list as \listtext with list override 1 at level 0.
    QVERIFY2(rtf.contains("\\listtext") && rtf.contains("\\ls1\\ilvl0"), rtf.constData());

    changed.clear();
    // A second click on a checked Numbering removes the list, and the button is unchecked again.
    bar.Icon("Numbering")->click();
    QCOMPARE(Items(editor), QStringList({"- one", "- two", "- three"}));
    QVERIFY(changed.count() > 0);
    QVERIFY(!bar.Icon("Numbering")->isChecked());

    // a saved list reads back as the same list
    bar.Icon("Bullets")->click();
    TWPRichText copy;
    QVERIFY(copy.LoadFromBytes(editor.SaveToBytes()));
    QCOMPARE(Items(copy), Items(editor));
}

void tst_WPRichText::listLevelsByTab()
{
    TWPRichText editor;
    editor.LoadFromBytes("one\ntwo\nthree");
    editor.selectAll();
    // All three paragraphs become one numbered list before the spy starts counting.
    editor.ToggleNumbering();
    QSignalSpy changed(&editor, &TWPRichText::Changed);

    // Tab at the start of an item: a level deeper, in a list of its own
    QTextCursor cursor(editor.document()->findBlockByNumber(1));
    editor.setTextCursor(cursor);
    // Tab with the caret at the start of "two" moves it to indent 2 in a new list. That is one
    // edit, so Changed fires once.
    QTest::keyClick(&editor, Qt::Key_Tab);
    QCOMPARE(Items(editor), QStringList({"n1 one", "n2 two", "n1 three"}));
    QCOMPARE(changed.count(), 1);
    // itemNumber counts from 0, so 1 means "three" is now the list's second item, with "two" no
    // longer counted in that list.
    QCOMPARE(editor.document()->findBlockByNumber(2).textList()->itemNumber(
                 editor.document()->findBlockByNumber(2)), 1); // "three" is item 2
    // Tab elsewhere in the text types a tab
    QTest::keyClick(&editor, Qt::Key_End);
    // Tab away from the start of an item types a tab character. The Backspace then removes it, so
    // the later checks see plain "two".
    QTest::keyClick(&editor, Qt::Key_Tab);
    QCOMPARE(editor.document()->findBlockByNumber(1).text(), "two\t");
    QTest::keyClick(&editor, Qt::Key_Backspace);

    // Shift+Tab: back to the level above, and out of the list from the first
    changed.clear();
    QTest::keyClick(&editor, Qt::Key_Home);
    // Shift+Tab at the start of "two" returns it to level 1. It rejoins the same QTextList object
    // as "one", not a list that only looks the same.
    QTest::keyClick(&editor, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Items(editor), QStringList({"n1 one", "n1 two", "n1 three"}));
    QCOMPARE(editor.document()->findBlockByNumber(1).textList(),
             editor.document()->findBlockByNumber(0).textList());
    QCOMPARE(changed.count(), 1);

    // Enter at the end of an item makes another; Enter on the empty one
    // ends the list
    QTest::keyClick(&editor, Qt::Key_End);
    // Return at the end of "two" adds an empty numbered item below it.
    QTest::keyClick(&editor, Qt::Key_Return);
    QCOMPARE(Items(editor), QStringList({"n1 one", "n1 two", "n1 ", "n1 three"}));
    changed.clear();
    // Return on that empty item takes it out of the list. It does not add another item, and it
    // emits a single Changed.
    QTest::keyClick(&editor, Qt::Key_Return);
    QCOMPARE(Items(editor), QStringList({"n1 one", "n1 two", "- ", "n1 three"}));
    QCOMPARE(changed.count(), 1);
}

void tst_WPRichText::tablesPrintRowByRow()
{
    // Two rows of three cells between two paragraphs: each row is one line
    // of the printed page, and the lines go down the page.
    TWPRichText editor;
    // Two \row groups of three \cell each sit between the paragraphs "before" and "after". Every
    // row repeats its \trowd and \cellx definitions.
    QVERIFY(editor.LoadFromBytes("{\\rtf1 before\\par\\trowd\\cellx1000\\cellx2000\\cellx3000"
                                 "\\pard\\intbl a\\cell b\\cell c\\cell\\row"
                                 "\\trowd\\cellx1000\\cellx2000\\cellx3000"
                                 "\\pard\\intbl d\\cell e\\cell f\\cell\\row\\pard after\\par}"));
    QImage page(800, 1000, QImage::Format_RGB32);
    TWPPrintLayout layout(editor, &page);
    // Each table row counts as a single printed line, so the two paragraphs and the two rows make
    // 4.
    QCOMPARE(layout.LineCount(), 4); // before, two rows, after
    // each line on its own: the first line measured alone is one line
    for (int line = 0; line + 1 < layout.LineCount(); ++line)
        QCOMPARE(layout.PaintLines(nullptr, line, QRect(0, 0, 800, 1), TWPPrintLayout::MeasureOnly),
                 line + 1);
}

// Q_OBJECT sits in a .cpp file, so the moc output for it has to be included here.
QTEST_MAIN(tst_WPRichText)
#include "tst_wprichtext.moc"

// A table made and edited with the editor's commands is written as rows
// that LibreOffice reads as the same table.
void tst_WPRichText::tableMadeInTheEditorReachesLibreOffice()
{
    TWPRichText editor;
    QSignalSpy changed(&editor, &TWPRichText::Changed);
    QVERIFY(!editor.InTable());
    // Row commands fail outside a table.
    QVERIFY(!editor.InsertTableRow());
    // After InsertTable(2, 2), the caret is inside the new table, which is why currentTable()
    // finds it.
    QVERIFY(editor.InsertTable(2, 2));
    QVERIFY(editor.InTable());
    QTextTable *table = editor.textCursor().currentTable();
    // No table is made in a cell: it would be saved as its text only.
    QVERIFY(!editor.InsertTable(2, 2));
    QCOMPARE(editor.document()->rootFrame()->childFrames().size(), 1);
    QVERIFY(table->childFrames().isEmpty());
    const QStringList texts = {"north", "south", "east", "west"};
    for (int i = 0; i < 4; ++i)
        table->cellAt(i / 2, i % 2).firstCursorPosition().insertText(texts[i]);
    editor.setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    changed.clear();
    QVERIFY(editor.InsertTableColumn()); // a column after the first
    // With the caret in cell (0, 0), each insert adds a column or row after the first one, which
    // grows the table to 3 x 3.
    QVERIFY(editor.InsertTableRow());    // a row after the first
    QVERIFY(!changed.isEmpty()); // the entry counts as changed
    QCOMPARE(table->rows(), 3);
    QCOMPARE(table->columns(), 3);
    // This removes the caret's row, the one holding "north" and "south". The new empty row and the
    // "east"/"west" row remain.
    QVERIFY(editor.DeleteTableRow()); // the first row goes
    QCOMPARE(table->rows(), 2);

    const QByteArray rtf = editor.SaveToBytes();
    // Each remaining row writes its own \trowd with three \cellx, which makes 2 and 6.
    QCOMPARE(rtf.count("\\trowd"), 2);
    QCOMPARE(rtf.count("\\cellx"), 6);
    // The first and the last cell's right edge must both be present: 3120 and 9360 twips,
    // consistent with three columns of 3120 twips.
    QVERIFY2(rtf.contains("\\cellx3120") && rtf.contains("\\cellx9360"), rtf.constData());

    // The rest of this part needs the external "soffice" program and is skipped without it.
    if (!WordProcessorInstalled(QStringLiteral("soffice")))
        QSKIP("LibreOffice is not installed");
    QByteArray html;
    QString error;
    QVERIFY2(ConvertWith(QStringLiteral("soffice"), rtf, QStringLiteral("html"), &html, &error),
             qPrintable(error));
    const QString page = QString::fromUtf8(html);
    // The HTML from the other program must hold the same 2 rows of 3 cells. The deleted "north"
    // must not appear, and "east" must come before "west".
    QCOMPARE(page.count(QStringLiteral("<tr")), 2);
    QCOMPARE(page.count(QStringLiteral("<td")), 6);
    QVERIFY(page.indexOf(QStringLiteral("east")) < page.indexOf(QStringLiteral("west")));
    QVERIFY(!page.contains(QStringLiteral("north")));

    // Tab goes from cell to cell and makes a row after the last; the cells
    // write in the attributes of the caret.
    TWPRichText typed;
    typed.SetCurrentFont(QStringLiteral("Liberation Serif"), 14, false, false, false, Qt::black);
    QVERIFY(typed.InsertTable(1, 2));
    QTest::keyClicks(&typed, QStringLiteral("a"));
    // In a table, Tab moves to the next cell and types no tab character. Tab in the last cell adds
    // a row and moves into its first cell.
    QTest::keyClick(&typed, Qt::Key_Tab);
    QTest::keyClicks(&typed, QStringLiteral("b"));
    QTest::keyClick(&typed, Qt::Key_Tab);
    QTest::keyClicks(&typed, QStringLiteral("c"));
    QTextTable *grown = typed.textCursor().currentTable();
    QCOMPARE(grown->rows(), 2);
    QCOMPARE(grown->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("b"));
    QCOMPARE(grown->cellAt(1, 0).firstCursorPosition().block().text(), QStringLiteral("c"));
    // Backtab goes back from (1, 0) to the cell before it, which is in column 1.
    QTest::keyClick(&typed, Qt::Key_Backtab);
    QCOMPARE(grown->cellAt(typed.textCursor()).column(), 1);
    QTextCursor inCell = grown->cellAt(1, 0).firstCursorPosition();
    // Moving one character into the cell reads the format of the "c" typed there, which must keep
    // the caret's 14 points.
    inCell.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(inCell.charFormat().fontPointSize(), 14.0);
    QVERIFY(!typed.toPlainText().contains(QLatin1Char('\t')));

    // Below the table the keys write in the attributes of the caret too,
    // not in the document's default size.
    for (const QString &before : {QString(), QStringLiteral("before")}) {
        TWPRichText below;
        below.SetCurrentFont(QStringLiteral("Liberation Serif"), 14, false, false, false, Qt::black);
        QTest::keyClicks(&below, before);
        QVERIFY(below.InsertTable(1, 2));
        // Ctrl+End puts the caret in the paragraph after the table.
        QTest::keyClick(&below, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(!below.InTable());
        QTest::keyClicks(&below, QStringLiteral("after"));
        QCOMPARE(below.textCursor().block().text(), QStringLiteral("after"));
        QCOMPARE(below.textCursor().charFormat().fontPointSize(), 14.0);
        QCOMPARE(below.textCursor().charFormat().fontFamilies().toStringList().value(0),
                 QStringLiteral("Liberation Serif"));
        const QByteArray rtf = below.SaveToBytes();
        // \fs28 is 14 points. The 8-point default (\fs16) and a 12-point size (\fs24) must not
        // appear anywhere.
        QVERIFY2(rtf.count("\\fs28") >= 1 && !rtf.contains("\\fs16") && !rtf.contains("\\fs24"), rtf.constData());
    }

    // Deleting the last column of a one-column table deletes the table.
    TWPRichText single;
    QVERIFY(single.InsertTable(1, 1));
    // Removing the only column removes the whole table, so the caret is no longer in a table and
    // no \trowd is saved.
    QVERIFY(single.DeleteTableColumn());
    QVERIFY(!single.InTable());
    QVERIFY(!single.SaveToBytes().contains("\\trowd"));
}
