#pragma once

// The RTF reader's parser, shared by the files that read each part of a
// document: RtfReader.cpp (the tokens, the dispatch of keywords, text and
// paragraphs), RtfReaderFormatting.cpp (fonts, colours, styles, the look of
// characters and paragraphs), RtfReaderLists.cpp, RtfReaderTables.cpp,
// RtfReaderPictures.cpp, RtfReaderNotes.cpp and RtfReaderFields.cpp.  Not
// for use outside the reader: RtfReader.h is its interface.

#include "richtext/RtfCodePage.h"
#include "richtext/RtfFormat.h"
#include "richtext/RtfKeywords.h"
#include "richtext/RtfLexer.h"
#include "richtext/RtfPicture.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>
#include <QTextOption>

#include <algorithm>
#include <memory>
#include <vector>

namespace RtfReading {

using RtfKeywords::Kw;

// Where the text of a group goes.
enum class Destination {
    Body,             // the document
    FontTable,        // font names
    ColorTable,       // ';'-separated colours
    Stylesheet,       // style definitions
    FieldInstruction, // the instruction of a field (HYPERLINK "...")
    Picture,          // hex digits of a picture
    ListTable,        // the lists' definitions
    ListLevel,        // one level of a list definition
    LevelText,        // the text of a level's number
    ListOverrides,    // the list override table: \ls numbers of lists
    Numbering,        // \pn: a paragraph's number of the older kind
    Footnote,         // the text of a footnote
    ShapeName,        // a shape property's name
    ShapeValue,       // a shape property's value: only a picture in it counts
    Skip,             // ignored, with everything nested in it
};

enum class VerticalPosition { Normal, Super, Sub };

struct CharProps
{
    int font = -1; // RTF font number; -1 is the document's default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;      // colour table index; 0 is the automatic colour
    int background = 0; // colour table index; 0 is none
    VerticalPosition position = VerticalPosition::Normal;
    int baseline = 0; // \up (positive) or \dn (negative), half points
    int link = -1;    // index into the links read so far
    bool rightToLeft = false; // \rtlch
    // What a right-to-left run takes instead (\af, \afs, \ab, \ai):
    // -1 while the run's own value holds.
    int assocFont = -1;
    int assocHalfPoints = -1;
    int assocBold = -1;
    int assocItalic = -1;
    bool operator==(const CharProps &) const = default;
};

struct TabStop
{
    int twips = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
};

struct ParaProps
{
    // \ql and \qr in a right-to-left paragraph are its start and end, as
    // Qt's AlignLeft and AlignRight are.
    Qt::Alignment alignment = Qt::AlignLeft;
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto; // \rtlpar, \ltrpar
    int leftIndent = 0; // twips, like the rest
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;
    bool lineMultiple = false;
    bool pageBreakBefore = false;
    bool keep = false;
    std::vector<TabStop> tabs;
    QTextOption::TabType nextTab = QTextOption::LeftTab; // set by \tqr etc. before \tx
    int list = 0;  // \lsN: the list override the paragraph is an item of; 0: none
    int level = 0; // \ilvlN
    // \pn: the paragraph's own number; ListStyleUndefined when none
    QTextListFormat::Style numbering = QTextListFormat::ListStyleUndefined;
    int numberingLevel = 0;
    int numberingStart = 1;
    bool inTable = false; // \intbl
    int outlineLevel = -1; // \outlinelevelN: a heading's level (0 the first)
};

// A cell of a table row's definition.
struct CellDef
{
    int right = 0;                      // \cellx: its right side in twips
    int border[4] = {-1, -1, -1, -1};   // top, left, bottom, right: width in twips; -1 none
    int borderColor[4] = {0, 0, 0, 0};  // colour table indices
    int shading = 0;                    // \clcbpat
    bool merged = false;                // \clmrg: part of the cell before
    bool mergeFirst = false;            // \clmgf
    bool vMerged = false;               // \clvmrg: part of the cell above
    bool vMergeFirst = false;           // \clvmgf
};

struct RowDef
{
    int left = 0; // \trleft
    std::vector<CellDef> cells;
};

// A cell's content, read into a document of its own until the table is
// complete and its shape known.
struct CellContent
{
    QTextDocumentFragment fragment;
    QTextBlockFormat firstBlock;
    QTextCharFormat firstMark; // the character format of its first paragraph's mark
    int blocks = 0;            // its paragraphs
    bool empty = true;
};

struct RowContent
{
    RowDef def;
    std::vector<CellContent> cells;
};


// One level of a list of the list table.
struct ListLevelDef
{
    int nfc = 0; // \levelnfc: 0 decimal, 1-4 roman and letters, 23 bullet
    int start = 1;
    int leftIndent = 0;
    int firstIndent = 0;
    bool indentSet = false;
    QString text; // \leveltext: its length, then text with level placeholders
};

struct ListDef
{
    int id = 0;
    int levels = 0;
    ListLevelDef level[9];
};

struct GroupState
{
    CharProps chr;
    ParaProps para;
    Destination destination = Destination::Body;
    int uc = 1;     // fallback characters after each \uN
    int field = -1; // the field this group belongs to
};

struct FontEntry
{
    QString name;
    int charset = 0;
    int codePage = 0; // 0: from the charset, or the document's code page
    QFont::StyleHint hint = QFont::AnyStyle;
};

struct Style
{
    CharProps chr;
    ParaProps para;
    bool character = false;
};


struct Field
{
    QString instruction;
    bool result = false; // its result has text
};

// The picture being read.
struct PictureState
{
    RtfPicture::Data data;
    enum Source { None, Png, Jpeg, Emf, Wmf, Dib, DeviceBitmap } source = None;
    int bitsPerPixel = 1;
    int widthBytes = 0;
    QByteArray bytes;
    int highNibble = -1; // a hex digit waiting for its partner
};

inline bool IsListItem(const ParaProps &para)
{
    return para.list > 0 || para.numbering != QTextListFormat::ListStyleUndefined;
}

// Paragraph and character styles are numbered apart, each over the
// parameter's whole range.
inline qint64 StyleKey(int number, bool character)
{
    return qint64(number) * 2 + (character ? 1 : 0);
}

// A list level's format (lists room).
QTextListFormat ListFormatOf(const ListLevelDef &def);

class Parser
{
public:
    Parser(QByteArrayView input, QTextDocument *document)
        : lexer_(input), document_(document), cursor_(document)
    {
    }

    // False with an error text when the input cannot be read to its end;
    // the document then holds what was read before.
    bool Run(QString *error);

private:
    GroupState &State() { return stack_.back(); }

    void OnWord(const RtfToken &token);
    void OnSymbol(char symbol);
    void OnText(QByteArrayView text);
    void OnByte(unsigned char byte);
    void OnUnicode(int parameter);
    void OnGroupClose();

    // The keyword's room takes it: true when the word is one of its own.
    bool DocumentWord(const RtfKeywords::Keyword &keyword, bool has, int value);
    bool CharacterWord(const RtfKeywords::Keyword &keyword, bool has, int value);
    bool ParagraphWord(const RtfKeywords::Keyword &keyword, bool has, int value);
    bool FieldWord(const RtfKeywords::Keyword &keyword, bool has, int value);
    bool ListBodyWord(const RtfKeywords::Keyword &keyword, bool has, int value);
    bool TableBodyWord(const RtfKeywords::Keyword &keyword, bool has, int value);
    bool NoteWord(const RtfKeywords::Keyword &keyword, bool has, int value);
    bool PictureBodyWord(const RtfKeywords::Keyword &keyword, bool has, int value);
    void FinishSymbolField(int field);

    void AppendBytes(QByteArrayView bytes, int codePage);
    void FlushBytes();
    void AppendText(const QString &text);
    void AppendBodyText(const QString &text);
    // Body content is about to go in: the cell or list number it belongs
    // to settled, a paragraph open, and the tab a \cell left owed written.
    void OpenContent();

    int CodePageOf(const CharProps &chr) const;
    const FontEntry *FontOf(int number) const;
    QColor ColorOf(int index) const;
    QTextCharFormat CharFormatOf(const CharProps &chr) const;

    void EnsureBlock();
    void FlushRun();
    void EndParagraph();
    void PageBreak();
    void ApplyBlockFormat();
    void Finish();

    void CommitFont();
    void CommitStyle();
    void ApplyStyle(int number, bool character);
    void ListWord(Kw kind, bool has, int value);
    void TableWord(Kw kind, bool has, int value);
    // Body content is about to come: it opens a cell when the paragraph is
    // in a table, or ends the table being read when it is not.
    void BeforeContent();
    void StartCell();
    void EndCell();
    void EndRow();
    void EndTable();
    // The list a list item belongs to, or null when it starts a new one of
    // the format given back.
    QTextList *ListOf(const ParaProps &para, QTextListFormat *format);
    // False for a list level without numbers (outline levels of headings).
    bool ShowsNumber(const ParaProps &para) const;
    void SettleListText();
    void FinishFootnote();
    void StartPicture();
    void PictureWord(Kw kind, bool has, int value);
    void PictureText(QByteArrayView text);
    void FinishPicture();

    static constexpr int MaxGroupDepth = 1000;
    static constexpr int MaxFields = 100000;

    RtfLexer lexer_;
    QTextDocument *document_;
    QTextCursor cursor_;
    std::vector<GroupState> stack_;
    bool starPending_ = false;
    int ucSkip_ = 0;

    int ansiCodePage_ = RtfCodePage::Ansi;
    bool doubleByte_ = false; // the document has a code page of two-byte characters
    QString shapeName_;       // the name of the shape property being read
    int shapeBox_[4] = {};    // the shape's sides in twips: left, top, right, bottom
    bool pictureInShape_ = false; // the picture being read is a shape's
    // footnotes: how many were read, the text of the one being read and
    // the depth of its group, and where the mark before it stands
    int footnotes_ = 0;
    QString footnoteText_;
    size_t footnoteDepth_ = 0;
    const QTextDocument *markDocument_ = nullptr;
    int markStart_ = 0, markEnd_ = 0;
    int defaultFont_ = 0;
    QHash<int, FontEntry> fonts_;
    QList<QColor> colors_;
    QHash<qint64, Style> styles_; // by StyleKey
    std::vector<Field> fields_;
    QStringList links_;

    // bytes waiting to be decoded, all of one code page
    QByteArray pendingBytes_;
    RtfCodePage::Decoder decoder_;

    // the font table entry being read
    bool fontActive_ = false;
    int fontNumber_ = 0;
    FontEntry font_;

    // the colour table entry being read
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;

    // the style being defined
    int styleNumber_ = 0;
    bool styleCharacter_ = false;
    bool styleActive_ = false;

    // lists: their definitions, \ls numbers to definitions, and the list
    // objects of the document by list and level
    std::vector<ListDef> listDefs_;
    QHash<int, int> listOverrides_;
    int overrideListId_ = 0;
    QHash<int, QPointer<QTextList>> documentLists_;
    ParaProps numbering_; // what the \pn group being read says
    size_t numberingDepth_ = 0;
    // The fallback text of a number (\listtext, \pntext): where it starts
    // in the document and the depth of its group while it is read; once
    // read, it goes unless the paragraph turns out to be no list item.
    size_t listTextDepth_ = 0;
    int listTextStart_ = 0;
    bool listTextDone_ = false;
    // Cells and tables begun or ended so far: a list number read in one
    // cell, or outside the table, is not taken out of another, whose
    // positions it does not know.
    int cellChanges_ = 0;
    int listTextCell_ = 0;

    // tables: the row definition being read, the rows read, and the
    // document outside the table while a cell is read
    RowDef rowDef_;
    CellDef cellDef_;
    int borderSide_ = -1; // the cell side \brdr words describe
    std::vector<RowContent> tableRows_;
    std::vector<CellContent> rowCells_;
    bool inTable_ = false;
    bool inCell_ = false;
    std::unique_ptr<QTextDocument> cellDocument_;
    QTextCursor outerCursor_;
    bool outerPendingBlock_ = false;
    bool outerBlockHasContent_ = false;
    bool outerBlockPageBreak_ = false;
    bool outerNextPageBreak_ = false;

    // the picture being read, and the group depth at which it started
    PictureState picture_;
    size_t pictureDepth_ = 0;

    // the body: text not yet inserted, all with the same properties
    QString runText_;
    CharProps runProps_;
    bool pendingBlock_ = false;    // a \par ended the last block; the next content opens one
    bool blockHasContent_ = false; // the current block holds characters
    bool blockPageBreak_ = false;  // a \page came before the current block
    bool nextPageBreak_ = false;   // a \page came while pendingBlock_
    bool cellPending_ = false;     // a \cell ended a cell; more text of the row needs a tab
};

} // namespace RtfReading
