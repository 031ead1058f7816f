#pragma once

#include <QTextFormat>

class QTextDocument;

// Values that RTF carries and QTextFormat has no exact room for, kept as
// user properties so that writing a document that was read gives the same
// numbers.
namespace RtfFormat {

enum Property {
    // QTextBlockFormat: paragraph measures in exact twips, beside the
    // margins in layout units (LayoutOfTwips) that Qt lays out with.
    LeftIndentTwips = QTextFormat::UserProperty + 0x5200,
    RightIndentTwips,
    FirstIndentTwips,
    SpaceBeforeTwips,
    SpaceAfterTwips,
    // QTextCharFormat: the run's font is a symbol-charset font (\fcharset2);
    // its characters are kept as U+F000 + byte.
    SymbolCharset,
    // QTextBlockFormat: \slN as read (0: single), and \slmult.
    LineSpacingTwips,
    LineSpacingMultiple,
    // QTextCharFormat: \upN (positive) or \dnN (negative) in half points.
    BaselineHalfPoints,
    // QTextImageFormat of a picture: its bytes as stored (PNG, JPEG or a
    // metafile), their PictureKind, the stored \picw/\pich, the size in
    // twips before scaling (\picwgoal/\pichgoal), the scale in percent and,
    // for metafiles, the mapping mode.
    PictureData,
    PictureKind,
    PictureWidth,
    PictureHeight,
    PictureGoalWidth,
    PictureGoalHeight,
    PictureScaleX,
    PictureScaleY,
    PictureMapMode,
    // QTextCharFormat: the run was marked right to left (\rtlch).
    RightToLeftRun,
    // QTextListFormat: the number of the first item (\levelstartat), and
    // the indents of the list's level in twips (\li and \fi of the level),
    // which the items' own paragraph measures are counted from.
    ListStart,
    ListLeftTwips,
    ListFirstTwips,
    // QTextTableFormat: the columns' widths in twips (a list of ints).
    TableColumnTwips,
    // QTextTableCellFormat: the widths of the cell's borders in twips as
    // read (top, left, bottom, right), beside the widths Qt draws.
    CellBorderTwipsTop,
    CellBorderTwipsLeft,
    CellBorderTwipsBottom,
    CellBorderTwipsRight,
    // QTextCharFormat: the text of the footnote whose mark the run is.
    FootnoteText,
    // QTextCharFormat: the footnote's number in the document, so that two
    // marks side by side (two empty notes) stay two runs.
    FootnoteNumber,
};

// What the bytes of a picture are.  Bitmaps of other kinds are kept as PNG.
enum class Picture { Png = 1, Jpeg, Emf, Wmf };

// Pixels of the screen per inch that picture sizes in twips are shown at.
constexpr int ScreenPixelsPerInch = 96;

// The one conversion between twips and the units the editor lays out
// paragraph measures, line heights and tab stops in: pixels of a screen of
// ScreenPixelsPerInch, where fonts and pictures are drawn too, so that an
// indent of one inch is as wide as an inch of text.
constexpr qreal LayoutOfTwips(qreal twips)
{
    return twips * ScreenPixelsPerInch / 1440.0;
}
constexpr qreal TwipsOfLayout(qreal units)
{
    return units * 1440.0 / ScreenPixelsPerInch;
}

enum class Measure { LeftIndent, RightIndent, FirstIndent, SpaceBefore, SpaceAfter };

// The measure in twips: the exact value kept from RTF while the format's
// points still agree with it, otherwise the points converted and rounded.
int Twips(const QTextBlockFormat &format, Measure measure);
// Sets the measure in points and keeps the exact twips.
void SetTwips(QTextBlockFormat &format, Measure measure, int twips);

// The line spacing of a paragraph: (twips, multiple) as \sl and \slmult say.
int LineSpacing(const QTextBlockFormat &format, bool *multiple);
void SetLineSpacing(QTextBlockFormat &format, int twips, bool multiple);

// The distance between the default tab stops (\deftab), in twips: half an
// inch unless a document says otherwise.  The document lays tabs out with
// it in the same units as its tab positions (LayoutOfTwips).
constexpr int DefaultTabTwips = 720;
int DefaultTab(const QTextDocument *document);
void SetDefaultTab(QTextDocument *document, int twips);

// Limit of paragraph measures: 22 inches either way, as word processors allow.
// The width of a line of text on the page the diary prints on: 6.5 inches.
constexpr int TableLineTwips = 9360;
constexpr int MaxTwips = 31680;

// The longest footnote kept, in characters: what lies beyond is dropped.
constexpr int MaxFootnoteLength = 65536;

} // namespace RtfFormat
