/*
 * Turns text set in a symbol font into the characters that font draws, for every view of the text
 * that has no fonts. A font's encoding comes from its family name, compared after Key normalises
 * it. Character and Drawn look a code up in the Codes table, which has one row per encoding, and
 * Text, MapText and DocumentText apply that lookup to each character. MapText and ToUnicode read
 * each fragment's own character format, so only runs set in a symbol font change. Each character
 * is always swapped for exactly one other, so lengths and document positions stay the same.
 */
#include "richtext/SymbolFontText.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>

namespace SymbolFontText {

namespace {

// One row per encoding (row 0 for Symbol, row 1 for Dingbats) and one entry per code from 0x20 to
// 0xFF, hence 224 entries; an entry of 0 makes Drawn report that the code draws nothing.
constexpr char16_t Codes[2][224] = {
#include "richtext/SymbolFontChars.inc"
};

// A family's name for comparing: lower case, without spaces, hyphens and
// the foundry fontconfig may add ("Standard Symbols PS [urw]").
QString Key(QStringView family)
{
    QString key;
    key.reserve(family.size());
    // Example: "Standard Symbols PS [urw]" gives "standardsymbolsps". Letters and digits are
    // lowered and kept, spaces and hyphens are dropped, and reading stops at the bracket.
    for (const QChar c : family) {
        if (c == QLatin1Char('['))
            break;
        if (c.isLetterOrNumber())
            key.append(c.toLower());
    }
    return key;
}

// The fonts' families, in their text.
QStringList FamiliesOf(const QTextCharFormat &format)
{
    // Only the first family decides the encoding (see EncodingOfFormat). The single FontFamily
    // property is read only where the format sets no family list.
    QStringList families = format.fontFamilies().toStringList();
    if (families.isEmpty() && format.hasProperty(QTextFormat::FontFamily))
        families << format.stringProperty(QTextFormat::FontFamily);
    return families;
}

Encoding EncodingOfFormat(const QTextCharFormat &format)
{
    const QStringList families = FamiliesOf(format);
    return families.isEmpty() ? Encoding::None : EncodingOf(families.first());
}

} // namespace

Encoding EncodingOf(QStringView family)
{
    if (family.isEmpty())
        return Encoding::None;
    const QString key = Key(family);
    // Comparing keys rather than names makes "Standard-Symbols-L" and "standard symbols l" both
    // Symbol.
    if (key == u"symbol" || key == u"standardsymbolsps" || key == u"standardsymbolsl" || key == u"standardsyml"
        || key == u"symbolps" || key == u"symbolneu")
        return Encoding::Symbol;
    if (key == u"zapfdingbats" || key == u"itczapfdingbats" || key == u"dingbats" || key == u"d050000l")
        return Encoding::Dingbats;
    return Encoding::None;
}

QChar Character(Encoding encoding, QChar c)
{
    if (encoding == Encoding::None)
        return c;
    int code = c.unicode();
    // Private-use codes of symbol-charset fonts fold onto the same table: U+F061 becomes 0x61,
    // just as a plain "a" is.
    if (code >= 0xF020 && code <= 0xF0FF)
        code -= 0xF000;
    const char16_t drawn = Drawn(encoding, code);
    return drawn ? QChar(drawn) : c;
}

char16_t Drawn(Encoding encoding, int code)
{
    // Codes outside 0x20..0xFF draw nothing; inside that range, code 0x41 reads entry 0x21 of its
    // row.
    if (encoding == Encoding::None || code < 0x20 || code > 0xFF)
        return 0;
    return Codes[encoding == Encoding::Symbol ? 0 : 1][code - 0x20];
}

QString Text(Encoding encoding, QString text)
{
    if (encoding == Encoding::None)
        return text;
    for (QChar &c : text)
        c = Character(encoding, c);
    return text;
}

void MapText(const QTextDocument &document, int from, QString *text)
{
    const int to = from + int(text->size());
    // Starts at the block holding from and stops at the first block that begins at or after to.
    // The text must hold one character per document position, or the index at - from would not
    // line up.
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const Encoding encoding = EncodingOfFormat(fragment.charFormat());
            if (encoding == Encoding::None)
                continue;
            // Clips each fragment to [from, to). A fragment outside that range gives first >= last
            // and changes nothing.
            const int first = std::max(from, fragment.position());
            const int last = std::min(to, fragment.position() + fragment.length());
            for (int at = first; at < last; ++at)
                (*text)[at - from] = Character(encoding, text->at(at - from));
        }
    }
}

QString DocumentText(const QTextDocument &document)
{
    QString text = document.toPlainText();
    MapText(document, 0, &text);
    return text;
}

void ToUnicode(QTextDocument *document)
{
    struct Run
    {
        int position;
        int length;
        QTextCharFormat format;
        QString drawn;
    };
    QList<Run> runs;
    // Runs are gathered first and the document is edited afterwards, because inserting text while
    // walking the fragments would split and move the very fragments being walked.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const Encoding encoding = EncodingOfFormat(fragment.charFormat());
            if (encoding == Encoding::None)
                continue;
            const QString drawn = Text(encoding, fragment.text());
            // Only fragments whose text actually changes are rewritten; a symbol-font run whose
            // codes all draw nothing else is left as it is.
            if (drawn != fragment.text())
                runs.append({fragment.position(), fragment.length(), fragment.charFormat(), drawn});
        }
    }
    // Each run keeps its length, so the positions of the others stay.
    QTextCursor cursor(document);
    for (const Run &run : runs) {
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        // insertText with the run's own format replaces the selected run and keeps its formatting,
        // the symbol font included.
        cursor.insertText(run.drawn, run.format);
    }
}

} // namespace SymbolFontText
