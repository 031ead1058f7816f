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
