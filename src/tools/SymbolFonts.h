#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What the symbol picker needs to know of an installed font.
struct FontFacts
{
    QString family;
    bool outline = false;  // scalable outlines (TrueType or CFF), not bitmaps
    bool symbol = false;   // reports the symbol writing system
};

// The fonts the symbol picker offers: the outline fonts of the symbol
// writing system, each name once, sorted without regard to case; and the
// preselected one: the first whose name holds "WINGDING" in any case, else
// the alphabetically last.  An empty list has no preselection (-1).
struct SymbolFontChoice
{
    QStringList fonts;
    int preselected = -1;
};
SymbolFontChoice ChooseSymbolFonts(const QList<FontFacts> &installed);

// The installed fonts as fontconfig reports them through Qt, the foundry
// left out of each name ("Standard Symbols PS [urw]" is "Standard Symbols
// PS").  A colour emoji font draws bitmaps and is not an outline font.
QList<FontFacts> InstalledFonts();

// For tests: the fonts InstalledFonts() reports from now on; an empty
// function puts the real list back.
void SetInstalledFontsForTests(std::function<QList<FontFacts>()> fonts);

// The character of a symbol font's code 32..255 as the editor and the RTF
// writer keep it: U+F000 + code.
QChar SymbolCharacter(int code);

// What a font's cells hold in the symbol picker, by what the font really
// draws on this machine:
// - Unicode: a font with characters in Unicode's symbol blocks (arrows,
//   mathematics, dingbats, shapes, Greek, ...) shows those, as the
//   characters they are;
// - PrivateCodes: a symbol font made the older way, its glyphs at
//   U+F020..U+F0FF, shows them there (written to RTF in the symbol
//   charset);
// - OwnCodes: a font with its own encoding of codes 32..255 (a PostScript
//   symbol font: "a" draws alpha) shows those codes as the characters
//   U+0020..U+00FF, written to RTF as plain text in that font.
// Only characters the font itself has a glyph for are listed, never a
// blank cell or a missing-glyph box.
struct SymbolSet
{
    enum class Kind { Unicode, PrivateCodes, OwnCodes };
    Kind kind = Kind::OwnCodes;
    QList<char32_t> characters;
};
SymbolSet SymbolSetOf(const QString &family);

// The Unicode name of a character the picker may show, in lower case
// ("black star"); empty for a character it has no name for.
QString UnicodeSymbolName(char32_t code);

// What a screen reader says for each of set's characters in family, in the
// order of set.characters: for a font of Unicode symbols the character's
// Unicode name (or "U+2605" for one without); for a font of its own or
// private codes the name of the Unicode character the font draws with the
// same glyph, else the glyph's own name in the font when it says something,
// else "Symbol <code> of <family>".
QStringList SymbolNamesOf(const QString &family, const SymbolSet &set);
