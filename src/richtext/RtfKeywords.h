#pragma once

#include <QByteArrayView>
#include <QString>

// The control words the reader acts on, shared by the document reader and
// the plain-text reader so that both skip and keep the same text.
namespace RtfKeywords {

enum class Kw {
    Unknown,
    // document
    Rtf, Ansi, Mac, Pc, Pca, AnsiCpg, Deff, Uc, U, Bin,
    // destinations
    FontTable, ColorTable, Stylesheet, SkipDestination, Transparent,
    Field, FieldInstruction, FieldResult, Pict,
    Footnote, FootnoteMark, // \footnote and \chftn, its number
    ShapeName,  // \sn: a shape property's name
    ShapeLeft, ShapeTop, ShapeRight, ShapeBottom, // a shape's place on the page
    ShapeValue, // \sv: a shape property's value, where only a picture counts
    // font table
    FCharset, Cpg, FNil, FRoman, FSwiss, FModern, FScript, FDecor, FTech, FBidi,
    // colour table
    Red, Green, Blue,
    // styles
    Style, CharStyle, OtherStyle,
    // character properties
    Plain, Font, FontSize, Bold, Italic, Underline, UnderlineNone, Strike, Color, Background,
    Super, Sub, NoSuperSub, Up, Dn, RtlChar, LtrChar,
    AssocFont, AssocFontSize, AssocBold, AssocItalic,
    // paragraph properties
    Pard, Ql, Qr, Qc, Qj, Li, Ri, Fi, Sb, Sa, Sl, SlMult, PageBb, Keep,
    TabRight, TabCenter, TabDecimal, TabStop, TabBar, RtlPar, LtrPar,
    // document format
    DefTab, OutlineLevel,
    // lists: the list table and its overrides, a paragraph's list and
    // level, the fallback text of its number, and the older \pn numbering
    ListTable, ListOverrideTable, List, ListLevel, ListId, LevelNfc, LevelStartAt, LevelText,
    ListOverride, Ls, Ilvl, ListText, Pn, PnBullet, PnBody, PnLevel, PnDecimal, PnLowerLetter,
    PnUpperLetter, PnLowerRoman, PnUpperRoman, PnStart,
    // pictures
    PngBlip, JpegBlip, EmfBlip, WMetafile, DiBitmap, WBitmap, PicW, PicH, PicWGoal, PicHGoal,
    PicScaleX, PicScaleY, WbmBitsPixel, WbmWidthBytes,
    // breaks
    Par, Sect, Line, Tab, Page, Cell, Row, NestCell, NestRow,
    // tables: a row's definition, its cells' borders, shading and merging,
    // and paragraphs in tables
    RowDefaults, CellX, InTable, CellBorderTop, CellBorderLeft, CellBorderBottom, CellBorderRight,
    BorderWidth, BorderColor, BorderNone, BorderKind, CellShading, CellMergeFirst, CellMerged,
    CellVMergeFirst, CellVMerged, RowLeft,
    // characters
    Char,
};

struct Keyword
{
    Kw kind = Kw::Unknown;
    char16_t ch = 0; // Kw::Char: the character
};

Keyword Find(QByteArrayView word);

// The character of a SYMBOL field's instruction (SYMBOL 183 \f "Symbol"),
// shown when the field has no result: a symbol font's glyph as
// U+F000 + code, other codes as Windows-1252 or, with \u, Unicode.
// Null when the instruction is no SYMBOL field; *family is the font.
QChar SymbolFieldChar(const QString &instruction, QString *family);

// Whether a \* destination with this word is read (its text or tables
// matter); every other \* destination is skipped whole.
bool ReadableStarred(Kw kind);

// The words that say what kind of picture a \pict group holds.
constexpr bool IsPictureKind(Kw kind)
{
    return kind == Kw::PngBlip || kind == Kw::JpegBlip || kind == Kw::EmfBlip || kind == Kw::WMetafile
        || kind == Kw::DiBitmap || kind == Kw::WBitmap;
}

} // namespace RtfKeywords
