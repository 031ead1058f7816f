#include "richtext/RtfReader.h"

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

namespace {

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

bool IsListItem(const ParaProps &para)
{
    return para.list > 0 || para.numbering != QTextListFormat::ListStyleUndefined;
}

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

// The list format of a level of the list table.
QTextListFormat ListFormatOf(const ListLevelDef &def)
{
    QTextListFormat format;
    QTextListFormat::Style style = QTextListFormat::ListDecimal;
    switch (def.nfc) {
    case 1: style = QTextListFormat::ListUpperRoman; break;
    case 2: style = QTextListFormat::ListLowerRoman; break;
    case 3: style = QTextListFormat::ListUpperAlpha; break;
    case 4: style = QTextListFormat::ListLowerAlpha; break;
    case 23:
    case 255: {
        // A bullet: which one, by its character (or its symbol font's).
        style = QTextListFormat::ListDisc;
        const QString text = def.text.mid(1);
        const QChar c = text.isEmpty() ? QChar() : text.at(0);
        const char16_t u = c.unicode() >= 0xF000 && c.unicode() <= 0xF0FF ? c.unicode() - 0xF000
                                                                          : c.unicode();
        if (u == 'o' || u == 0x25E6 || u == 0x25CB)
            style = QTextListFormat::ListCircle;
        else if (u == 0xA7 || u == 0x25AA || u == 0x25A0 || u == 0x6E || u == 0xA8)
            style = QTextListFormat::ListSquare;
        break;
    }
    default: break;
    }
    format.setStyle(style);
    if (style != QTextListFormat::ListDisc && style != QTextListFormat::ListCircle
        && style != QTextListFormat::ListSquare) {
        // The text before the first number and after the last: "(" and ")".
        const QString text = def.text.mid(1, def.text.isEmpty() ? 0 : def.text.at(0).unicode());
        qsizetype first = -1, last = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).unicode() < 9) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        format.setNumberPrefix(first < 0 ? QString() : text.left(first));
        format.setNumberSuffix(first < 0 ? QStringLiteral(".") : text.mid(last + 1));
        if (def.start != 1)
            format.setProperty(RtfFormat::ListStart, def.start); // bullets count nothing
    }
    return format;
}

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

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The target of a HYPERLINK field instruction, or an empty string.
QString HyperlinkTarget(const QString &instruction)
{
    QString rest = instruction.trimmed();
    if (!rest.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return QString();
    rest = rest.mid(9).trimmed();
    QString url;
    QString anchor;
    while (!rest.isEmpty()) {
        QString token;
        bool isSwitch = false;
        if (rest.startsWith(QLatin1Char('\\'))) {
            isSwitch = true;
            token = rest.mid(1, 1);
            rest = rest.mid(2).trimmed();
        } else if (rest.startsWith(QLatin1Char('"'))) {
            const qsizetype end = rest.indexOf(QLatin1Char('"'), 1);
            token = rest.mid(1, end < 0 ? -1 : end - 1);
            token.replace(QLatin1String("\\\\"), QLatin1String("\\")); // C:\\dir means C:\dir
            rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
        } else {
            qsizetype end = rest.indexOf(QLatin1Char(' '));
            token = rest.left(end);
            rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
        }
        if (isSwitch) {
            if (token == QLatin1String("l") && !rest.isEmpty()) {
                // \l "bookmark": a place in the document itself
                QString mark;
                if (rest.startsWith(QLatin1Char('"'))) {
                    const qsizetype end = rest.indexOf(QLatin1Char('"'), 1);
                    mark = rest.mid(1, end < 0 ? -1 : end - 1);
                    rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
                } else {
                    const qsizetype end = rest.indexOf(QLatin1Char(' '));
                    mark = rest.left(end);
                    rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
                }
                anchor = mark;
            } else if (token == QLatin1String("o") || token == QLatin1String("t")) {
                // a tip or a target frame: its argument is no address
                if (rest.startsWith(QLatin1Char('"'))) {
                    const qsizetype end = rest.indexOf(QLatin1Char('"'), 1);
                    rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
                }
            }
        } else if (url.isEmpty()) {
            url = token;
        }
    }
    if (!anchor.isEmpty())
        url += QLatin1Char('#') + anchor;
    return url;
}

// Paragraph and character styles are numbered apart, each over the
// parameter's whole range.
qint64 StyleKey(int number, bool character)
{
    return qint64(number) * 2 + (character ? 1 : 0);
}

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

    void AppendBytes(QByteArrayView bytes, int codePage);
    void FlushBytes();
    void AppendText(const QString &text);
    void AppendBodyText(const QString &text);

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

bool Parser::Run(QString *error)
{
    cursor_.beginEditBlock();
    bool ok = true;
    bool started = false;
    for (;;) {
        if (doubleByte_ && started) {
            // Raw text of a code page of two-byte characters: the lexer
            // must keep each character whole.
            const int codePage = State().destination == Destination::FontTable
                ? (font_.codePage ? font_.codePage : RtfCodePage::OfCharset(font_.charset))
                : CodePageOf(State().chr);
            lexer_.SetDoubleByteCodePage(codePage);
        }
        const RtfToken token = lexer_.Next();
        if (token.type == RtfToken::End)
            break; // truncated: keep what was read
        if (!started) {
            // Blanks or a byte order mark may stand before the outer group.
            if (token.type == RtfToken::GroupOpen) {
                started = true;
                stack_.emplace_back();
            }
            continue;
        }
        if (token.type != RtfToken::Text && token.type != RtfToken::HexByte)
            FlushBytes();
        const bool star = starPending_;
        starPending_ = false;

        if (token.type == RtfToken::GroupOpen) {
            if (stack_.size() >= MaxGroupDepth) {
                *error = QStringLiteral("The RTF groups are nested more than %1 levels deep.")
                             .arg(MaxGroupDepth);
                ok = false;
                break;
            }
            stack_.push_back(stack_.back());
            ucSkip_ = 0;
            continue;
        }
        if (token.type == RtfToken::GroupClose) {
            ucSkip_ = 0;
            if (stack_.size() == 1)
                break; // the outer group is complete; anything after it is ignored
            OnGroupClose();
            continue;
        }

        if (State().destination == Destination::Skip) {
            lexer_.Skip(token);
            continue;
        }

        if (ucSkip_ > 0) {
            if (const QByteArrayView rest = lexer_.SkipFallback(token, ucSkip_); !rest.isEmpty())
                OnText(rest);
            continue;
        }

        switch (token.type) {
        case RtfToken::ControlWord:
            if (star && !RtfKeywords::ReadableStarred(RtfKeywords::Find(token.word).kind)) {
                State().destination = Destination::Skip;
                break;
            }
            OnWord(token);
            break;
        case RtfToken::ControlSymbol:
            OnSymbol(token.symbol);
            break;
        case RtfToken::Text:
            OnText(token.text);
            break;
        case RtfToken::HexByte:
            OnByte(token.byte);
            break;
        default:
            break;
        }
    }
    if (!started && ok) {
        *error = QStringLiteral("The data is not an RTF document.");
        ok = false;
    }
    if (started) {
        // A file that ends inside a picture still gets the picture.
        while (stack_.size() > 1)
            OnGroupClose();
        Finish();
    }
    cursor_.endEditBlock();
    return ok;
}

void Parser::OnGroupClose()
{
    const Destination destination = State().destination;
    if (destination == Destination::FontTable)
        CommitFont();
    if (destination == Destination::LevelText)
        FlushBytes(); // the level's text ends with its group
    if (destination == Destination::Picture && stack_.size() == pictureDepth_)
        FinishPicture();
    if (listTextDepth_ > 0 && stack_.size() == listTextDepth_) {
        FlushRun();
        listTextDepth_ = 0;
        listTextDone_ = true;
    }
    if (footnoteDepth_ > 0 && stack_.size() == footnoteDepth_) {
        FlushBytes();
        footnoteDepth_ = 0;
        FinishFootnote();
    }
    const bool numberingEnds = destination == Destination::Numbering
        && stack_.size() == numberingDepth_;
    // A field's own group: a SYMBOL field without a result shows its
    // character.
    const int field = State().field;
    const bool fieldEnds = field >= 0 && stack_.size() > 1 && stack_[stack_.size() - 2].field != field;
    stack_.pop_back();
    if (fieldEnds && !fields_[field].result) {
        QString family;
        const QChar symbol = RtfKeywords::SymbolFieldChar(fields_[field].instruction, &family);
        if (!symbol.isNull() && State().destination == Destination::Body) {
            BeforeContent();
            EnsureBlock();
            FlushRun();
            QTextCharFormat format = CharFormatOf(State().chr);
            if (!family.isEmpty())
                format.setFontFamilies(QStringList{family});
            if (symbol.unicode() >= 0xF020 && symbol.unicode() <= 0xF0FF)
                format.setProperty(RtfFormat::SymbolCharset, true);
            cursor_.insertText(QString(symbol), format);
            blockHasContent_ = true;
        }
    }
    if (numberingEnds) {
        ParaProps &para = State().para;
        para.numbering = numbering_.numbering;
        para.numberingLevel = numbering_.numberingLevel;
        para.numberingStart = numbering_.numberingStart;
    }
}

void Parser::OnWord(const RtfToken &token)
{
    const RtfKeywords::Keyword keyword = RtfKeywords::Find(token.word);
    if (keyword.kind == Kw::Unknown)
        return; // unknown words are ignored, their group's text is kept
    const bool has = token.hasParameter;
    const int value = token.parameter;
    const bool on = !has || value != 0;
    GroupState &state = State();
    const Destination destination = state.destination;

    if (destination == Destination::Picture) {
        PictureWord(keyword.kind, has, value);
        return;
    }
    if (destination == Destination::ShapeValue) {
        // The shape's picture is its "pib"; others (a fill) are not shown.
        if (keyword.kind == Kw::Pict && shapeName_ == QLatin1String("pib")) {
            state.destination = Destination::Picture;
            StartPicture();
            pictureInShape_ = true;
        } else if (keyword.kind == Kw::Bin && value > 0) {
            lexer_.ReadBinary(value);
        }
        return;
    }
    if (destination == Destination::ListTable || destination == Destination::ListLevel
        || destination == Destination::ListOverrides || destination == Destination::Numbering
        || (destination == Destination::LevelText && keyword.kind != Kw::U
            && keyword.kind != Kw::Uc)) {
        ListWord(keyword.kind, has, value);
        return;
    }

    switch (keyword.kind) {
    case Kw::Unknown:
    case Kw::Rtf:
        break;
    case Kw::Ansi:
        ansiCodePage_ = RtfCodePage::Ansi;
        break;
    case Kw::Mac:
        ansiCodePage_ = 10000;
        break;
    case Kw::Pc:
        ansiCodePage_ = 437;
        break;
    case Kw::Pca:
        ansiCodePage_ = 850;
        break;
    case Kw::AnsiCpg:
        if (has && value > 0)
            ansiCodePage_ = value;
        doubleByte_ = doubleByte_ || RtfLexer::IsDoubleByte(value);
        break;
    case Kw::Deff:
        defaultFont_ = value;
        break;
    case Kw::Uc:
        state.uc = qBound(0, value, 255);
        break;
    case Kw::U:
        OnUnicode(value);
        break;
    case Kw::Bin:
        if (value > 0)
            lexer_.ReadBinary(value); // raw data has no place in the text
        break;

    case Kw::FontTable:
        state.destination = Destination::FontTable;
        break;
    case Kw::ColorTable:
        state.destination = Destination::ColorTable;
        red_ = green_ = blue_ = 0;
        colorSet_ = false;
        break;
    case Kw::Stylesheet:
        state.destination = Destination::Stylesheet;
        state.chr = CharProps();
        state.para = ParaProps();
        break;
    case Kw::SkipDestination:
        state.destination = Destination::Skip;
        break;
    case Kw::Transparent:
        break;
    case Kw::Field:
        if (destination == Destination::Body && fields_.size() < MaxFields) {
            fields_.emplace_back();
            state.field = int(fields_.size() - 1);
        }
        break;
    case Kw::FieldInstruction:
        state.destination = state.field >= 0 ? Destination::FieldInstruction : Destination::Skip;
        break;
    case Kw::FieldResult:
        if (state.field >= 0) {
            state.destination = Destination::Body;
            const QString target = HyperlinkTarget(fields_[state.field].instruction);
            if (!target.isEmpty()) {
                links_.append(target);
                state.chr.link = int(links_.size() - 1);
            }
        }
        break;
    case Kw::ListTable:
        state.destination = Destination::ListTable;
        break;
    case Kw::ListOverrideTable:
        state.destination = Destination::ListOverrides;
        break;
    case Kw::Pn:
        if (destination == Destination::Body) {
            state.destination = Destination::Numbering;
            numbering_ = ParaProps();
            numbering_.numbering = QTextListFormat::ListDecimal;
            numberingDepth_ = stack_.size();
        } else {
            state.destination = Destination::Skip;
        }
        break;
    case Kw::ListText:
        if (destination == Destination::Body && listTextDepth_ == 0) {
            // Inside a cell not yet ended by \cell the number is the cell's
            // (see BeforeContent).
            if (!inCell_)
                BeforeContent();
            SettleListText();
            EnsureBlock();
            FlushRun();
            listTextStart_ = cursor_.position();
            listTextCell_ = cellChanges_;
            listTextDepth_ = stack_.size();
        }
        break;
    case Kw::Ls:
        state.para.list = qBound(0, value, 0xFFFF);
        break;
    case Kw::Ilvl:
        state.para.level = qBound(0, value, 8);
        break;
    case Kw::List:
    case Kw::ListLevel:
    case Kw::ListId:
    case Kw::LevelNfc:
    case Kw::LevelStartAt:
    case Kw::LevelText:
    case Kw::ListOverride:
    case Kw::PnBullet:
    case Kw::PnBody:
    case Kw::PnLevel:
    case Kw::PnDecimal:
    case Kw::PnLowerLetter:
    case Kw::PnUpperLetter:
    case Kw::PnLowerRoman:
    case Kw::PnUpperRoman:
    case Kw::PnStart:
        break; // only in the list tables and \pn
    case Kw::Pict:
        if (destination == Destination::Body) {
            state.destination = Destination::Picture;
            StartPicture();
        } else {
            state.destination = Destination::Skip;
        }
        break;
    case Kw::ShapeValue:
        state.destination = destination == Destination::Body ? Destination::ShapeValue
                                                             : Destination::Skip;
        break;
    case Kw::FootnoteMark:
        if (destination == Destination::Body) {
            // The number of the footnote that follows, as a run of its own.
            FlushRun();
            AppendBodyText(QString::number(footnotes_ + 1));
            FlushRun();
            markDocument_ = cursor_.document();
            markEnd_ = cursor_.position();
            markStart_ = markEnd_ - int(QString::number(footnotes_ + 1).size());
        }
        break;
    case Kw::Footnote:
        if (destination == Destination::Body && footnoteDepth_ == 0) {
            FlushRun();
            state.destination = Destination::Footnote;
            footnoteDepth_ = stack_.size();
            footnoteText_.clear();
        } else {
            state.destination = Destination::Skip;
        }
        break;
    case Kw::ShapeLeft: shapeBox_[0] = value; break;
    case Kw::ShapeTop: shapeBox_[1] = value; break;
    case Kw::ShapeRight: shapeBox_[2] = value; break;
    case Kw::ShapeBottom: shapeBox_[3] = value; break;
    case Kw::OutlineLevel:
        state.para.outlineLevel = has && value >= 0 && value < 9 ? value : -1;
        break;
    case Kw::ShapeName:
        shapeName_.clear();
        state.destination = destination == Destination::Body ? Destination::ShapeName
                                                             : Destination::Skip;
        break;

    case Kw::FCharset:
    case Kw::Cpg:
    case Kw::FNil:
    case Kw::FRoman:
    case Kw::FSwiss:
    case Kw::FModern:
    case Kw::FScript:
    case Kw::FDecor:
    case Kw::FTech:
    case Kw::FBidi:
        if (destination != Destination::FontTable)
            break;
        doubleByte_ = doubleByte_
            || RtfLexer::IsDoubleByte(keyword.kind == Kw::Cpg ? value : 0)
            || (keyword.kind == Kw::FCharset
                && RtfLexer::IsDoubleByte(RtfCodePage::OfCharset(value)));
        if (keyword.kind == Kw::FCharset)
            font_.charset = value;
        else if (keyword.kind == Kw::Cpg)
            font_.codePage = value;
        else if (keyword.kind == Kw::FRoman)
            font_.hint = QFont::Serif;
        else if (keyword.kind == Kw::FSwiss)
            font_.hint = QFont::SansSerif;
        else if (keyword.kind == Kw::FModern)
            font_.hint = QFont::TypeWriter;
        else if (keyword.kind == Kw::FScript)
            font_.hint = QFont::Cursive;
        else if (keyword.kind == Kw::FDecor)
            font_.hint = QFont::Decorative;
        break;

    case Kw::Red:
    case Kw::Green:
    case Kw::Blue:
        if (destination == Destination::ColorTable) {
            const int component = qBound(0, value, 255);
            (keyword.kind == Kw::Red ? red_ : keyword.kind == Kw::Green ? green_ : blue_) = component;
            colorSet_ = true;
        }
        break;

    case Kw::Style:
    case Kw::CharStyle:
    case Kw::OtherStyle:
        if (destination == Destination::Stylesheet) {
            styleActive_ = keyword.kind != Kw::OtherStyle;
            styleNumber_ = value;
            styleCharacter_ = keyword.kind == Kw::CharStyle;
        } else if (destination == Destination::Body && keyword.kind != Kw::OtherStyle) {
            ApplyStyle(value, keyword.kind == Kw::CharStyle);
        }
        break;

    case Kw::Font:
        if (destination == Destination::FontTable) {
            CommitFont();
            fontActive_ = true;
            fontNumber_ = value;
            font_ = FontEntry();
        } else {
            state.chr.font = value;
        }
        break;
    case Kw::Plain: {
        const int link = state.chr.link; // a link stays a link whatever its look
        state.chr = CharProps();
        state.chr.link = link;
        break;
    }
    case Kw::RtlChar:
    case Kw::LtrChar:
        state.chr.rightToLeft = keyword.kind == Kw::RtlChar;
        break;
    case Kw::AssocFont:
        state.chr.assocFont = qMax(0, value);
        break;
    case Kw::AssocFontSize:
        state.chr.assocHalfPoints = has ? qBound(2, value, 3276) : 24;
        break;
    case Kw::AssocBold:
        state.chr.assocBold = on ? 1 : 0;
        break;
    case Kw::AssocItalic:
        state.chr.assocItalic = on ? 1 : 0;
        break;
    case Kw::RtlPar:
        state.para.direction = Qt::RightToLeft;
        break;
    case Kw::LtrPar:
        state.para.direction = Qt::LeftToRight;
        break;
    case Kw::DefTab:
        if (destination == Destination::Body && has && value > 0)
            RtfFormat::SetDefaultTab(document_, value);
        break;
    case Kw::FontSize:
        state.chr.halfPoints = has ? qBound(2, value, 3276) : 24;
        break;
    case Kw::Bold:
        state.chr.bold = on;
        break;
    case Kw::Italic:
        state.chr.italic = on;
        break;
    case Kw::Underline:
        state.chr.underline = on;
        break;
    case Kw::UnderlineNone:
        state.chr.underline = false;
        break;
    case Kw::Strike:
        state.chr.strike = on;
        break;
    case Kw::Color:
        state.chr.color = qMax(0, value);
        break;
    case Kw::Background:
        state.chr.background = qMax(0, value);
        break;
    case Kw::Super:
        state.chr.position = on ? VerticalPosition::Super : VerticalPosition::Normal;
        break;
    case Kw::Sub:
        state.chr.position = on ? VerticalPosition::Sub : VerticalPosition::Normal;
        break;
    case Kw::NoSuperSub:
        state.chr.position = VerticalPosition::Normal;
        break;
    case Kw::Up:
        state.chr.baseline = has ? qBound(0, value, 3276) : 6;
        break;
    case Kw::Dn:
        state.chr.baseline = -(has ? qBound(0, value, 3276) : 6);
        break;

    case Kw::Pard:
        state.para = ParaProps();
        borderSide_ = -1;
        break;
    case Kw::Ql:
        state.para.alignment = Qt::AlignLeft;
        break;
    case Kw::Qr:
        state.para.alignment = Qt::AlignRight;
        break;
    case Kw::Qc:
        state.para.alignment = Qt::AlignHCenter;
        break;
    case Kw::Qj:
        state.para.alignment = Qt::AlignJustify;
        break;
    case Kw::Li:
        state.para.leftIndent = qBound(-RtfFormat::MaxTwips, value, RtfFormat::MaxTwips);
        break;
    case Kw::Ri:
        state.para.rightIndent = qBound(-RtfFormat::MaxTwips, value, RtfFormat::MaxTwips);
        break;
    case Kw::Fi:
        state.para.firstIndent = qBound(-RtfFormat::MaxTwips, value, RtfFormat::MaxTwips);
        break;
    case Kw::Sb:
        state.para.spaceBefore = qBound(0, value, RtfFormat::MaxTwips);
        break;
    case Kw::Sa:
        state.para.spaceAfter = qBound(0, value, RtfFormat::MaxTwips);
        break;
    case Kw::Sl:
        // \sl1000 was how some writers said "single"; so was \sl0.
        state.para.lineSpacing = (value == 1000 || !has)
            ? 0 : qBound(-RtfFormat::MaxTwips, value, RtfFormat::MaxTwips);
        break;
    case Kw::SlMult:
        state.para.lineMultiple = on;
        break;
    case Kw::PageBb:
        state.para.pageBreakBefore = on;
        break;
    case Kw::Keep:
        state.para.keep = on;
        break;
    case Kw::TabRight:
        state.para.nextTab = QTextOption::RightTab;
        break;
    case Kw::TabCenter:
        state.para.nextTab = QTextOption::CenterTab;
        break;
    case Kw::TabDecimal:
        state.para.nextTab = QTextOption::DelimiterTab;
        break;
    case Kw::TabStop:
        if (state.para.tabs.size() < 64 && value >= 0 && value <= RtfFormat::MaxTwips)
            state.para.tabs.push_back({value, state.para.nextTab});
        state.para.nextTab = QTextOption::LeftTab;
        break;
    case Kw::TabBar:
        state.para.nextTab = QTextOption::LeftTab;
        break;

    case Kw::PngBlip:
    case Kw::JpegBlip:
    case Kw::EmfBlip:
    case Kw::WMetafile:
    case Kw::DiBitmap:
    case Kw::WBitmap:
    case Kw::PicW:
    case Kw::PicH:
    case Kw::PicWGoal:
    case Kw::PicHGoal:
    case Kw::PicScaleX:
    case Kw::PicScaleY:
    case Kw::WbmBitsPixel:
    case Kw::WbmWidthBytes:
        break; // only inside \pict

    case Kw::Par:
        if (destination == Destination::Body) {
            cellPending_ = false;
            EndParagraph();
        } else if (destination == Destination::Footnote
                   && footnoteText_.size() < RtfFormat::MaxFootnoteLength) {
            footnoteText_ += QLatin1Char('\n');
        }
        break;
    case Kw::NestRow:
        // A table inside a cell stays as its text: a row is a paragraph.
        if (destination == Destination::Body) {
            cellPending_ = false;
            EndParagraph();
        }
        break;
    case Kw::Row:
        if (destination == Destination::Body) {
            cellPending_ = false;
            EndRow();
        }
        break;
    case Kw::Sect:
        // A section break ends the open paragraph; right after a \par, or
        // before any text, it adds none of its own.
        if (destination == Destination::Body && inTable_ && !State().para.inTable)
            EndTable(); // as for a page break
        if (destination == Destination::Body && !pendingBlock_ && blockHasContent_)
            EndParagraph();
        break;
    case Kw::Page:
        if (destination == Destination::Body)
            PageBreak();
        break;
    case Kw::Line:
        AppendText(QString(QChar::LineSeparator));
        break;
    case Kw::Tab:
        AppendText(QStringLiteral("\t"));
        break;
    case Kw::NestCell:
        // The cells of a row of a table inside a cell: tabs between them.
        if (destination == Destination::Body) {
            if (cellPending_)
                AppendText(QStringLiteral("\t"));
            cellPending_ = true;
        }
        break;
    case Kw::Cell:
        if (destination == Destination::Body) {
            cellPending_ = false;
            EndCell();
        }
        break;
    case Kw::InTable:
        state.para.inTable = true;
        break;
    case Kw::RowDefaults:
    case Kw::CellX:
    case Kw::CellBorderTop:
    case Kw::CellBorderLeft:
    case Kw::CellBorderBottom:
    case Kw::CellBorderRight:
    case Kw::BorderWidth:
    case Kw::BorderColor:
    case Kw::BorderNone:
    case Kw::BorderKind:
    case Kw::CellShading:
    case Kw::CellMergeFirst:
    case Kw::CellMerged:
    case Kw::CellVMergeFirst:
    case Kw::CellVMerged:
    case Kw::RowLeft:
        if (destination == Destination::Body)
            TableWord(keyword.kind, has, value);
        break;
    case Kw::Char:
        AppendText(QString(QChar(keyword.ch)));
        break;
    }
}

void Parser::OnSymbol(char symbol)
{
    switch (symbol) {
    case '*':
        starPending_ = true;
        break;
    case '\\':
    case '{':
    case '}':
        OnText(QByteArrayView(&symbol, 1));
        break;
    case '~':
        AppendText(QString(QChar(0x00A0)));
        break;
    case '-':
        AppendText(QString(QChar(0x00AD)));
        break;
    case '_':
        AppendText(QString(QChar(0x2011)));
        break;
    case '\n':
        if (State().destination == Destination::Body) {
            cellPending_ = false;
            EndParagraph();
        }
        break;
    default:
        break;
    }
}

void Parser::OnText(QByteArrayView text)
{
    switch (State().destination) {
    case Destination::Body:
    case Destination::FieldInstruction: {
        const int codePage = CodePageOf(State().chr);
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte >= 0x20)
                continue;
            // Control bytes are not text; a literal tab is a tab.
            AppendBytes(text.sliced(start, i - start), codePage);
            if (byte == '\t') {
                FlushBytes();
                AppendText(QStringLiteral("\t"));
            }
            start = i + 1;
        }
        AppendBytes(text.sliced(start), codePage);
        break;
    }
    case Destination::FontTable: {
        int codePage = font_.codePage ? font_.codePage : RtfCodePage::OfCharset(font_.charset);
        if (codePage == 0 || codePage == RtfCodePage::Symbol)
            codePage = ansiCodePage_; // names of symbol fonts are plain text
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != ';')
                continue;
            AppendBytes(text.sliced(start, i - start), codePage);
            FlushBytes();
            CommitFont();
            start = i + 1;
        }
        AppendBytes(text.sliced(start), codePage);
        break;
    }
    case Destination::ColorTable:
        for (const char c : text) {
            if (c != ';')
                continue;
            if (colors_.size() < 4096)
                colors_.append(colorSet_ ? QColor(red_, green_, blue_) : QColor());
            red_ = green_ = blue_ = 0;
            colorSet_ = false;
        }
        break;
    case Destination::Stylesheet:
        if (text.contains(';'))
            CommitStyle();
        break;
    case Destination::Picture:
        PictureText(text);
        break;
    case Destination::LevelText:
        AppendBytes(text, CodePageOf(State().chr));
        break;
    case Destination::ShapeName:
        AppendText(QString::fromLatin1(text));
        break;
    case Destination::Footnote: {
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (static_cast<unsigned char>(text[i]) >= 0x20)
                continue;
            AppendBytes(text.sliced(start, i - start), CodePageOf(State().chr));
            start = i + 1;
        }
        AppendBytes(text.sliced(start), CodePageOf(State().chr));
        break;
    }
    case Destination::ListTable:
    case Destination::ListLevel:
    case Destination::ListOverrides:
    case Destination::Numbering:
    case Destination::ShapeValue:
    case Destination::Skip:
        break;
    }
}

void Parser::OnByte(unsigned char byte)
{
    const char c = static_cast<char>(byte);
    const Destination destination = State().destination;
    if (destination == Destination::Body && byte < 0x20) {
        if (byte == '\t')
            AppendText(QStringLiteral("\t"));
        return;
    }
    if (destination == Destination::FontTable && c == ';') {
        // an escaped ';' is part of the name, not its end
        AppendBytes(QByteArrayView(&c, 1), RtfCodePage::Ansi);
        return;
    }
    if (destination == Destination::LevelText) {
        // The length and the level placeholders are bytes below 0x20; the
        // text around them is in the code page of the level's font (two
        // bytes a character in a Chinese or Japanese one).
        if (byte >= 0x80)
            AppendBytes(QByteArrayView(&c, 1), CodePageOf(State().chr));
        else
            AppendText(QString(QChar(byte)));
        return;
    }
    if (destination == Destination::Picture || destination == Destination::Stylesheet)
        return; // an escaped byte is neither a hex digit nor the end of a style
    OnText(QByteArrayView(&c, 1));
}

void Parser::OnUnicode(int parameter)
{
    ucSkip_ = State().uc;
    int code = parameter < 0 ? parameter + 0x10000 : parameter;
    if (code < 0 || code > 0x10FFFF)
        return;
    if (code < 0x20 && code != '\t')
        return;
    // characters that would change the document's structure, not its text
    if (code == 0x2029 || code == 0xFDD0 || code == 0xFDD1 || code == 0xFFFC || code == 0xFEFF)
        return;
    const char32_t ch = char32_t(code);
    AppendText(QString::fromUcs4(&ch, 1));
}

void Parser::AppendBytes(QByteArrayView bytes, int codePage)
{
    if (bytes.isEmpty())
        return;
    if (!pendingBytes_.isEmpty() && decoder_.CodePage() != codePage)
        FlushBytes();
    if (decoder_.CodePage() != codePage)
        decoder_ = RtfCodePage::Decoder(codePage);
    pendingBytes_.append(bytes.data(), bytes.size());
}

void Parser::FlushBytes()
{
    if (pendingBytes_.isEmpty())
        return;
    const QString text = decoder_.Decode(pendingBytes_);
    pendingBytes_.clear();
    AppendText(text);
}

void Parser::AppendText(const QString &text)
{
    if (text.isEmpty())
        return;
    FlushBytes();
    GroupState &state = State();
    switch (state.destination) {
    case Destination::Body:
        AppendBodyText(text);
        break;
    case Destination::FontTable:
        if (fontActive_ && font_.name.size() < 256)
            font_.name += text;
        break;
    case Destination::FieldInstruction:
        if (state.field >= 0 && fields_[state.field].instruction.size() < 4096)
            fields_[state.field].instruction += text;
        break;
    case Destination::ShapeName:
        if (shapeName_.size() < 64)
            shapeName_ += text;
        break;
    case Destination::Footnote:
        if (footnoteText_.size() < RtfFormat::MaxFootnoteLength)
            footnoteText_ += text;
        break;
    case Destination::LevelText:
        if (!listDefs_.empty()) {
            ListDef &list = listDefs_.back();
            if (list.levels > 0 && list.level[list.levels - 1].text.size() < 64)
                list.level[list.levels - 1].text += text;
        }
        break;
    case Destination::ColorTable:
    case Destination::Stylesheet:
    case Destination::Picture:
    case Destination::ListTable:
    case Destination::ListLevel:
    case Destination::ListOverrides:
    case Destination::Numbering:
    case Destination::ShapeValue:
    case Destination::Skip:
        break;
    }
}

void Parser::AppendBodyText(const QString &text)
{
    BeforeContent();
    if (listTextDepth_ == 0)
        SettleListText();
    EnsureBlock();
    if (cellPending_) {
        cellPending_ = false;
        AppendBodyText(QStringLiteral("\t"));
    }
    if (!runText_.isEmpty() && !(runProps_ == State().chr))
        FlushRun();
    runProps_ = State().chr;
    runText_ += text;
    blockHasContent_ = true;
    if (State().field >= 0)
        fields_[State().field].result = true;
}

int Parser::CodePageOf(const CharProps &chr) const
{
    if (const FontEntry *font = FontOf(chr.font)) {
        if (font->codePage > 0)
            return font->codePage;
        if (const int codePage = RtfCodePage::OfCharset(font->charset))
            return codePage;
    }
    return ansiCodePage_;
}

const FontEntry *Parser::FontOf(int number) const
{
    const auto it = fonts_.constFind(number < 0 ? defaultFont_ : number);
    return it == fonts_.constEnd() ? nullptr : &it.value();
}

QColor Parser::ColorOf(int index) const
{
    if (index > 0 && index < colors_.size())
        return colors_[index];
    return QColor();
}

QTextCharFormat Parser::CharFormatOf(const CharProps &given) const
{
    // A right-to-left run shows in its associated font, size and style,
    // as the word processors that write them show it.
    CharProps chr = given;
    if (chr.rightToLeft) {
        if (chr.assocFont >= 0 && FontOf(chr.assocFont))
            chr.font = chr.assocFont;
        if (chr.assocHalfPoints > 0)
            chr.halfPoints = chr.assocHalfPoints;
        if (chr.assocBold >= 0)
            chr.bold = chr.assocBold != 0;
        if (chr.assocItalic >= 0)
            chr.italic = chr.assocItalic != 0;
    }
    QTextCharFormat format;
    if (const FontEntry *font = FontOf(chr.font)) {
        format.setFontFamilies(QStringList{font->name});
        if (font->hint != QFont::AnyStyle)
            format.setFontStyleHint(font->hint);
        if (font->charset == 2)
            format.setProperty(RtfFormat::SymbolCharset, true);
    }
    format.setFontPointSize(chr.halfPoints / 2.0);
    format.setFontWeight(chr.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chr.italic);
    format.setFontUnderline(chr.underline);
    format.setFontStrikeOut(chr.strike);
    if (const QColor color = ColorOf(chr.color); color.isValid())
        format.setForeground(color);
    if (const QColor color = ColorOf(chr.background); color.isValid())
        format.setBackground(color);
    if (chr.position == VerticalPosition::Super)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (chr.position == VerticalPosition::Sub)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (chr.baseline != 0) {
        format.setProperty(RtfFormat::BaselineHalfPoints, chr.baseline);
        format.setBaselineOffset(100.0 * chr.baseline / chr.halfPoints);
    }
    if (chr.rightToLeft)
        format.setProperty(RtfFormat::RightToLeftRun, true);
    if (chr.link >= 0 && chr.link < links_.size()) {
        // Links show underlined, the underline in blue.
        format.setAnchor(true);
        format.setAnchorHref(links_[chr.link]);
        format.setFontUnderline(true);
        format.setUnderlineColor(QColor(0, 0, 255));
    }
    return format;
}

void Parser::EnsureBlock()
{
    if (!pendingBlock_)
        return;
    cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
    pendingBlock_ = false;
    blockHasContent_ = false;
    blockPageBreak_ = nextPageBreak_;
    nextPageBreak_ = false;
}

void Parser::FlushRun()
{
    if (runText_.isEmpty())
        return;
    cursor_.insertText(runText_, CharFormatOf(runProps_));
    runText_.clear();
}

void Parser::EndParagraph()
{
    BeforeContent();
    SettleListText();
    EnsureBlock();
    FlushRun();
    ApplyBlockFormat();
    pendingBlock_ = true;
}

void Parser::PageBreak()
{
    // Right after a table, the break is the next paragraph's: the table
    // ends first, or the cell's last paragraph would end once more.
    if (inTable_ && !State().para.inTable)
        EndTable();
    if (!pendingBlock_ && blockHasContent_)
        EndParagraph();
    if (pendingBlock_)
        nextPageBreak_ = true;
    else
        blockPageBreak_ = true;
}

void Parser::ApplyBlockFormat()
{
    const ParaProps &para = State().para;
    QTextBlockFormat format;
    if (para.alignment != Qt::AlignLeft)
        format.setAlignment(para.alignment);
    if (para.direction != Qt::LayoutDirectionAuto)
        format.setLayoutDirection(para.direction);
    // A list item's indents count from those of its list's level.
    QTextListFormat listFormat;
    // Held so that it cannot dangle: a list whose only block leaves it (the
    // block format set below) is deleted by the document at once.
    QPointer<QTextList> list;
    int leftIndent = para.leftIndent;
    int firstIndent = para.firstIndent;
    const bool listed = IsListItem(para) && ShowsNumber(para);
    if (listed) {
        list = ListOf(para, &listFormat);
        leftIndent -= listFormat.intProperty(RtfFormat::ListLeftTwips);
        firstIndent -= listFormat.intProperty(RtfFormat::ListFirstTwips);
    } else {
        // The older numbering continues only from paragraph to paragraph.
        for (int level = 0; level < 9; ++level)
            documentLists_.remove(-1 - level);
    }
    using RtfFormat::Measure;
    const std::pair<Measure, int> measures[] = {
        {Measure::LeftIndent, leftIndent},   {Measure::RightIndent, para.rightIndent},
        {Measure::FirstIndent, firstIndent}, {Measure::SpaceBefore, para.spaceBefore},
        {Measure::SpaceAfter, para.spaceAfter},
    };
    for (const auto &[measure, twips] : measures) {
        if (twips != 0)
            RtfFormat::SetTwips(format, measure, twips);
    }
    if (para.lineSpacing != 0)
        RtfFormat::SetLineSpacing(format, para.lineSpacing, para.lineMultiple);
    if (!para.tabs.empty()) {
        QList<QTextOption::Tab> tabs;
        for (const TabStop &tab : para.tabs) {
            QTextOption::Tab t(RtfFormat::LayoutOfTwips(tab.twips), tab.type,
                               tab.type == QTextOption::DelimiterTab ? QChar('.') : QChar());
            tabs.append(t);
        }
        format.setTabPositions(tabs);
    }
    if (para.keep)
        format.setNonBreakableLines(true);
    if (para.outlineLevel >= 0)
        format.setHeadingLevel(para.outlineLevel + 1);
    if (para.pageBreakBefore || blockPageBreak_)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor_.setBlockFormat(format);
    if (list) {
        list->add(cursor_.block());
    } else if (listed) {
        const int key = para.list > 0 ? para.list * 16 + para.level : -1 - para.numberingLevel;
        documentLists_.insert(key, cursor_.createList(listFormat));
    }
    CharProps mark = State().chr;
    mark.link = -1; // a paragraph mark is never part of a link
    mark.rightToLeft = false;
    cursor_.setBlockCharFormat(CharFormatOf(mark));
}

void Parser::Finish()
{
    FlushBytes();
    if (State().destination == Destination::FontTable)
        CommitFont();
    if (inTable_) {
        // Nothing follows the table: the paragraph after it is the
        // document's empty last one, and takes nothing of the last cell's
        // paragraph (its list, its indents), as after a \pard.
        FlushRun();
        EndTable();
        State().para = ParaProps();
        ApplyBlockFormat();
        return;
    }
    // A \par that ends the last paragraph does not open another one.
    if (pendingBlock_)
        return;
    // The number of a last item that no \par ends is no text either.
    SettleListText();
    FlushRun();
    ApplyBlockFormat();
}

void Parser::CommitFont()
{
    FlushBytes();
    if (!fontActive_)
        return;
    // A font without a name still counts: its number and charset (a symbol
    // font's text is its glyphs) decide how the text that uses it reads.
    font_.name = font_.name.trimmed();
    fonts_.insert(fontNumber_, font_);
    fontActive_ = false;
    font_ = FontEntry();
}

void Parser::CommitStyle()
{
    if (!styleActive_) {
        // The paragraph style 0 ("Normal") often comes without \s0.
        styleNumber_ = 0;
        styleCharacter_ = false;
    }
    if (styles_.size() < 4096) {
        Style style;
        style.chr = State().chr;
        style.chr.link = -1;
        style.para = State().para;
        style.character = styleCharacter_;
        styles_.insert(StyleKey(styleNumber_, styleCharacter_), style);
    }
    styleActive_ = false;
}

void Parser::ApplyStyle(int number, bool character)
{
    const auto it = styles_.constFind(StyleKey(number, character));
    if (it == styles_.constEnd())
        return;
    // The style gives what the paragraph or run has not set itself:
    // writers put \s before or after the explicit properties.
    GroupState &state = State();
    const CharProps plain;
    const CharProps &style = it->chr;
    CharProps &chr = state.chr;
    auto take = [](auto &value, const auto &styleValue, const auto &defaultValue) {
        if (value == defaultValue)
            value = styleValue;
    };
    take(chr.font, style.font, plain.font);
    take(chr.halfPoints, style.halfPoints, plain.halfPoints);
    take(chr.bold, style.bold, plain.bold);
    take(chr.italic, style.italic, plain.italic);
    take(chr.underline, style.underline, plain.underline);
    take(chr.strike, style.strike, plain.strike);
    take(chr.color, style.color, plain.color);
    take(chr.background, style.background, plain.background);
    take(chr.position, style.position, plain.position);
    take(chr.baseline, style.baseline, plain.baseline);
    take(chr.rightToLeft, style.rightToLeft, plain.rightToLeft);
    take(chr.assocFont, style.assocFont, plain.assocFont);
    take(chr.assocHalfPoints, style.assocHalfPoints, plain.assocHalfPoints);
    take(chr.assocBold, style.assocBold, plain.assocBold);
    take(chr.assocItalic, style.assocItalic, plain.assocItalic);
    if (character)
        return;
    const ParaProps none;
    const ParaProps &styled = it->para;
    ParaProps &para = state.para;
    take(para.alignment, styled.alignment, none.alignment);
    take(para.direction, styled.direction, none.direction);
    take(para.leftIndent, styled.leftIndent, none.leftIndent);
    take(para.rightIndent, styled.rightIndent, none.rightIndent);
    take(para.firstIndent, styled.firstIndent, none.firstIndent);
    take(para.spaceBefore, styled.spaceBefore, none.spaceBefore);
    take(para.spaceAfter, styled.spaceAfter, none.spaceAfter);
    if (para.lineSpacing == 0) {
        para.lineSpacing = styled.lineSpacing;
        para.lineMultiple = styled.lineMultiple;
    }
    take(para.pageBreakBefore, styled.pageBreakBefore, none.pageBreakBefore);
    take(para.keep, styled.keep, none.keep);
    take(para.outlineLevel, styled.outlineLevel, none.outlineLevel);
    if (para.tabs.empty())
        para.tabs = styled.tabs;
}

void Parser::ListWord(Kw kind, bool has, int value)
{
    GroupState &state = State();
    const Destination destination = state.destination;
    if (destination == Destination::Numbering) {
        switch (kind) {
        case Kw::PnBullet:
            numbering_.numbering = QTextListFormat::ListDisc;
            break;
        case Kw::PnBody:
            numbering_.numberingLevel = 0;
            break;
        case Kw::PnLevel:
            numbering_.numberingLevel = qBound(0, value - 1, 8);
            break;
        case Kw::PnDecimal: numbering_.numbering = QTextListFormat::ListDecimal; break;
        case Kw::PnLowerLetter: numbering_.numbering = QTextListFormat::ListLowerAlpha; break;
        case Kw::PnUpperLetter: numbering_.numbering = QTextListFormat::ListUpperAlpha; break;
        case Kw::PnLowerRoman: numbering_.numbering = QTextListFormat::ListLowerRoman; break;
        case Kw::PnUpperRoman: numbering_.numbering = QTextListFormat::ListUpperRoman; break;
        case Kw::PnStart: numbering_.numberingStart = qBound(0, value, 32767); break;
        case Kw::SkipDestination: state.destination = Destination::Skip; break;
        default: break;
        }
        return;
    }
    if (destination == Destination::ListOverrides) {
        switch (kind) {
        case Kw::ListOverride: overrideListId_ = 0; break;
        case Kw::ListId: overrideListId_ = value; break;
        case Kw::Ls:
            if (listOverrides_.size() < 4096) {
                for (size_t i = 0; i < listDefs_.size(); ++i) {
                    if (listDefs_[i].id == overrideListId_)
                        listOverrides_.insert(value, int(i));
                }
            }
            break;
        case Kw::SkipDestination: state.destination = Destination::Skip; break;
        default: break;
        }
        return;
    }
    if (kind == Kw::SkipDestination) {
        state.destination = Destination::Skip;
        return;
    }
    if (kind == Kw::List && destination == Destination::ListTable) {
        if (listDefs_.size() < 4096)
            listDefs_.emplace_back();
        else
            state.destination = Destination::Skip;
        return;
    }
    if (listDefs_.empty())
        return;
    ListDef &list = listDefs_.back();
    if (destination == Destination::ListTable) {
        if (kind == Kw::ListId)
            list.id = value;
        else if (kind == Kw::ListLevel) {
            if (list.levels < 9) {
                ++list.levels;
                state.destination = Destination::ListLevel;
            } else {
                state.destination = Destination::Skip;
            }
        }
        return;
    }
    if (destination != Destination::ListLevel || list.levels == 0)
        return;
    ListLevelDef &level = list.level[list.levels - 1];
    switch (kind) {
    case Kw::LevelNfc: level.nfc = value; break;
    case Kw::LevelStartAt: level.start = qBound(0, value, 32767); break;
    case Kw::LevelText: state.destination = Destination::LevelText; break;
    case Kw::Li:
        level.leftIndent = qBound(-RtfFormat::MaxTwips, value, RtfFormat::MaxTwips);
        level.indentSet = true;
        break;
    case Kw::Fi:
        level.firstIndent = qBound(-RtfFormat::MaxTwips, value, RtfFormat::MaxTwips);
        level.indentSet = true;
        break;
    default: break;
    }
    (void)has;
}

bool Parser::ShowsNumber(const ParaProps &para) const
{
    if (para.list <= 0)
        return true;
    const auto it = listOverrides_.constFind(para.list);
    if (it == listOverrides_.constEnd())
        return true;
    const ListDef &def = listDefs_[it.value()];
    return para.level >= def.levels || def.level[para.level].nfc != 255;
}

QTextList *Parser::ListOf(const ParaProps &para, QTextListFormat *format)
{
    int key = 0;
    int level = 0;
    if (para.list > 0) {
        level = para.level;
        key = para.list * 16 + level;
        const auto it = listOverrides_.constFind(para.list);
        const ListDef *def = it == listOverrides_.constEnd() ? nullptr : &listDefs_[it.value()];
        ListLevelDef levelDef;
        if (def && level < def->levels)
            levelDef = def->level[level];
        else
            levelDef.nfc = 23; // a list the file does not define: bullets
        *format = ListFormatOf(levelDef);
        if (levelDef.indentSet) {
            format->setProperty(RtfFormat::ListLeftTwips, levelDef.leftIndent);
            format->setProperty(RtfFormat::ListFirstTwips, levelDef.firstIndent);
        }
        // A deeper level starts counting again after each item above it.
        for (int deeper = level + 1; deeper < 9; ++deeper)
            documentLists_.remove(para.list * 16 + deeper);
    } else {
        level = para.numberingLevel;
        key = -1 - level;
        format->setStyle(para.numbering);
        if (para.numbering != QTextListFormat::ListDisc)
            format->setNumberSuffix(QStringLiteral("."));
        if (para.numberingStart != 1 && para.numbering != QTextListFormat::ListDisc)
            format->setProperty(RtfFormat::ListStart, para.numberingStart);
        for (int deeper = level + 1; deeper < 9; ++deeper)
            documentLists_.remove(-1 - deeper);
    }
    if (!format->hasProperty(RtfFormat::ListLeftTwips)) {
        // The level's indents are those of its first item.
        format->setProperty(RtfFormat::ListLeftTwips, para.leftIndent);
        format->setProperty(RtfFormat::ListFirstTwips, para.firstIndent);
    }
    format->setIndent(level + 1);
    QTextList *list = documentLists_.value(key);
    // A list goes on only in the document it was made in: a table's cells
    // are gathered in a document of their own before they join the page.
    if (list && list->document() == cursor_.document() && list->format().style() == format->style()) {
        *format = list->format();
        return list;
    }
    return nullptr;
}

void Parser::SettleListText()
{
    if (!listTextDone_)
        return;
    listTextDone_ = false;
    if (!IsListItem(State().para))
        return; // the paragraph is no list item: its number stays as text
    if (listTextCell_ != cellChanges_)
        return; // its number went into a cell or out of one: it stays as text
    FlushRun();
    QTextCursor text(cursor_.document());
    text.setPosition(listTextStart_);
    text.setPosition(cursor_.position(), QTextCursor::KeepAnchor);
    text.removeSelectedText();
    blockHasContent_ = cursor_.position() > cursor_.block().position();
}

void Parser::TableWord(Kw kind, bool has, int value)
{
    const int twips = qBound(-RtfFormat::MaxTwips * 2, value, RtfFormat::MaxTwips * 2);
    switch (kind) {
    case Kw::RowDefaults:
        rowDef_ = RowDef();
        cellDef_ = CellDef();
        borderSide_ = -1;
        break;
    case Kw::RowLeft:
        rowDef_.left = twips;
        break;
    case Kw::CellX:
        if (rowDef_.cells.size() < 4096) {
            cellDef_.right = twips;
            rowDef_.cells.push_back(cellDef_);
        }
        cellDef_ = CellDef();
        borderSide_ = -1;
        break;
    case Kw::CellBorderTop: borderSide_ = 0; cellDef_.border[0] = 0; break;
    case Kw::CellBorderLeft: borderSide_ = 1; cellDef_.border[1] = 0; break;
    case Kw::CellBorderBottom: borderSide_ = 2; cellDef_.border[2] = 0; break;
    case Kw::CellBorderRight: borderSide_ = 3; cellDef_.border[3] = 0; break;
    case Kw::BorderWidth:
        if (borderSide_ >= 0)
            cellDef_.border[borderSide_] = qBound(0, value, 255);
        break;
    case Kw::BorderColor:
        if (borderSide_ >= 0)
            cellDef_.borderColor[borderSide_] = qMax(0, value);
        break;
    case Kw::BorderNone:
        if (borderSide_ >= 0)
            cellDef_.border[borderSide_] = -1;
        break;
    case Kw::BorderKind:
        // A line of a kind: at least a hair's width until \brdrw says more.
        if (borderSide_ >= 0 && cellDef_.border[borderSide_] <= 0)
            cellDef_.border[borderSide_] = 1;
        break;
    case Kw::CellShading: cellDef_.shading = qMax(0, value); break;
    case Kw::CellMergeFirst: cellDef_.mergeFirst = true; break;
    case Kw::CellMerged: cellDef_.merged = true; break;
    case Kw::CellVMergeFirst: cellDef_.vMergeFirst = true; break;
    case Kw::CellVMerged: cellDef_.vMerged = true; break;
    default: break;
    }
    (void)has;
}

void Parser::BeforeContent()
{
    if (State().para.inTable) {
        if (!inCell_)
            StartCell();
    } else if (inTable_ && !(inCell_ && listTextDepth_ != 0)) {
        // A list number's fallback text in a cell that no \cell has ended
        // yet stays in it, whatever its group says: AbiWord writes
        // "{\listtext\pard ...}" and gives the item its \intbl only after.
        EndTable();
    }
}

void Parser::StartCell()
{
    if (!inTable_) {
        // The text before the table stays where it is; the table goes in
        // after it once complete.
        FlushRun();
        inTable_ = true;
        outerCursor_ = cursor_;
        outerPendingBlock_ = pendingBlock_;
        outerBlockHasContent_ = blockHasContent_;
        outerBlockPageBreak_ = blockPageBreak_;
        outerNextPageBreak_ = nextPageBreak_;
        tableRows_.clear();
        rowCells_.clear();
        if (!cellDocument_)
            cellDocument_ = std::make_unique<QTextDocument>();
    }
    cellDocument_->clear();
    cursor_ = QTextCursor(cellDocument_.get());
    ++cellChanges_;
    pendingBlock_ = false;
    blockHasContent_ = false;
    blockPageBreak_ = false;
    nextPageBreak_ = false;
    inCell_ = true;
}

void Parser::EndCell()
{
    if (!State().para.inTable && !inTable_)
        return; // a \cell outside any table
    if (!inCell_)
        StartCell();
    SettleListText();
    EnsureBlock();
    FlushRun();
    ApplyBlockFormat();
    CellContent cell;
    const QTextBlock first = cellDocument_->firstBlock();
    cell.firstBlock = first.blockFormat();
    cell.firstBlock.clearProperty(QTextFormat::ObjectIndex); // a list of the cell's own document
    cell.firstMark = first.charFormat();
    cell.empty = cellDocument_->characterCount() <= 1;
    cell.blocks = cellDocument_->blockCount();
    if (!cell.empty)
        cell.fragment = QTextDocumentFragment(cellDocument_.get());
    if (rowCells_.size() < 4096)
        rowCells_.push_back(cell);
    inCell_ = false;
}

void Parser::EndRow()
{
    if (inCell_)
        EndCell();
    if (!inTable_ || rowCells_.empty())
        return;
    if (tableRows_.size() < 100000)
        tableRows_.push_back({rowDef_, std::move(rowCells_)});
    rowCells_.clear();
}

void Parser::EndTable()
{
    if (inCell_)
        EndCell();
    if (!rowCells_.empty())
        EndRow();
    inTable_ = false;
    ++cellChanges_;
    cursor_ = outerCursor_;
    outerCursor_ = QTextCursor();
    pendingBlock_ = outerPendingBlock_;
    blockHasContent_ = outerBlockHasContent_;
    blockPageBreak_ = outerBlockPageBreak_;
    nextPageBreak_ = outerNextPageBreak_;
    std::vector<RowContent> rows = std::move(tableRows_);
    tableRows_.clear();
    if (rows.empty())
        return;

    // The columns: every cell side of every row.  A row without cell
    // definitions for all its cells gets them an inch wide.
    int left = RtfFormat::MaxTwips * 2;
    std::vector<int> sides;
    for (RowContent &row : rows) {
        std::vector<CellDef> &defs = row.def.cells;
        int last = defs.empty() ? row.def.left : defs.back().right;
        while (defs.size() < row.cells.size()) {
            CellDef extra;
            extra.right = last += 1440;
            defs.push_back(extra);
        }
        left = qMin(left, row.def.left);
        int previous = row.def.left;
        for (size_t i = 0; i < row.cells.size(); ++i) {
            // Sides must grow from left to right.
            defs[i].right = qMax(defs[i].right, previous + 1);
            previous = defs[i].right;
            sides.push_back(defs[i].right);
        }
    }
    std::sort(sides.begin(), sides.end());
    sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
    if (sides.size() > 256)
        sides.resize(256);
    const int columns = int(sides.size());

    // Where each cell goes: row, first column, columns and rows it spans.
    struct Placed
    {
        int row = 0, column = 0, columns = 1, rows = 1;
        const CellContent *content = nullptr;
        CellDef def;
        std::vector<const CellContent *> joined; // cells merged into it
    };
    std::vector<Placed> placed;
    std::vector<std::vector<int>> origin(rows.size(), std::vector<int>(columns, -1));
    for (size_t r = 0; r < rows.size(); ++r) {
        const RowContent &row = rows[r];
        int leftSide = row.def.left;
        int column = 0;
        for (size_t i = 0; i < row.cells.size(); ++i) {
            if (column >= columns) {
                // More cells than the table has room for: their text goes
                // into the row's last cell.
                if (!row.cells[i].empty && origin[r][columns - 1] >= 0)
                    placed[origin[r][columns - 1]].joined.push_back(&row.cells[i]);
                continue;
            }
            const CellDef &def = row.def.cells[i];
            int end = int(std::lower_bound(sides.begin(), sides.end(), def.right) - sides.begin());
            end = qBound(column, end, columns - 1);
            if (i + 1 == row.cells.size())
                end = columns - 1; // the last cell fills the row
            const int span = end - column + 1;
            Placed *into = nullptr;
            if (def.merged && column > 0 && origin[r][column - 1] >= 0)
                into = &placed[origin[r][column - 1]];
            else if (def.vMerged && r > 0 && origin[r - 1][column] >= 0
                     && placed[origin[r - 1][column]].column == column)
                into = &placed[origin[r - 1][column]];
            if (into) {
                if (into->row == int(r))
                    into->columns += span;
                else if (into->row + into->rows == int(r))
                    into->rows += 1;
                if (!row.cells[i].empty)
                    into->joined.push_back(&row.cells[i]);
                for (int c = column; c <= end; ++c)
                    origin[r][c] = int(into - placed.data());
            } else {
                Placed cell;
                cell.row = int(r);
                cell.column = column;
                cell.columns = span;
                cell.content = &row.cells[i];
                cell.def = def;
                placed.push_back(cell);
                for (int c = column; c <= end; ++c)
                    origin[r][c] = int(placed.size() - 1);
            }
            column = end + 1;
            leftSide = def.right;
        }
        (void)leftSide;
    }

    QTextTableFormat format;
    QList<QTextLength> widths;
    QList<QVariant> twips;
    int previous = left;
    for (const int side : sides) {
        twips.append(qMax(0, side - previous));
        previous = side;
    }
    // On the page, the columns take their share of a line of 6.5 inches of
    // text (the page the diary prints on), so that a table fits the window
    // as the text does; the exact twips are kept beside them for writing.
    const int total = qMax(1, previous - left);
    const double scale = total > RtfFormat::TableLineTwips ? 100.0 / total : 100.0 / RtfFormat::TableLineTwips;
    for (const QVariant &w : std::as_const(twips))
        widths.append(QTextLength(QTextLength::PercentageLength, w.toInt() * scale));
    format.setColumnWidthConstraints(widths);
    format.setProperty(RtfFormat::TableColumnTwips, twips);
    format.setCellSpacing(0);
    format.setCellPadding(RtfFormat::LayoutOfTwips(60));
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setAlignment(Qt::AlignLeft);
    if (left > 0)
        format.setLeftMargin(RtfFormat::LayoutOfTwips(left));

    FlushRun();
    QTextTable *table = cursor_.insertTable(int(rows.size()), columns, format);
    // Merged cells before their text, so that no text moves.
    for (const Placed &cell : placed) {
        if (cell.rows > 1 || cell.columns > 1)
            table->mergeCells(cell.row, cell.column, cell.rows, cell.columns);
    }
    for (const Placed &cell : placed) {
        QTextTableCell target = table->cellAt(cell.row, cell.column);
        QTextTableCellFormat cellFormat = target.format().toTableCellFormat();
        const CellDef &def = cell.def;
        using Side = QTextFormat::Property;
        const Side widthOf[4] = {QTextFormat::TableCellTopBorder, QTextFormat::TableCellLeftBorder,
                                 QTextFormat::TableCellBottomBorder,
                                 QTextFormat::TableCellRightBorder};
        const Side styleOf[4] = {QTextFormat::TableCellTopBorderStyle,
                                 QTextFormat::TableCellLeftBorderStyle,
                                 QTextFormat::TableCellBottomBorderStyle,
                                 QTextFormat::TableCellRightBorderStyle};
        const Side brushOf[4] = {QTextFormat::TableCellTopBorderBrush,
                                 QTextFormat::TableCellLeftBorderBrush,
                                 QTextFormat::TableCellBottomBorderBrush,
                                 QTextFormat::TableCellRightBorderBrush};
        for (int side = 0; side < 4; ++side) {
            if (def.border[side] < 0)
                continue;
            // At least a pixel: a hairline is a line too.
            cellFormat.setProperty(widthOf[side], qMax<qreal>(1, RtfFormat::LayoutOfTwips(def.border[side])));
            cellFormat.setProperty(styleOf[side], int(QTextFrameFormat::BorderStyle_Solid));
            const QColor color = ColorOf(def.borderColor[side]);
            cellFormat.setProperty(brushOf[side], QBrush(color.isValid() ? color : QColor(Qt::black)));
            cellFormat.setProperty(RtfFormat::CellBorderTwipsTop + side, def.border[side]);
        }
        if (const QColor shading = ColorOf(def.shading); shading.isValid())
            cellFormat.setBackground(shading);
        // The cell's format is the character format of its first
        // paragraph's mark too: an empty first paragraph keeps its font.
        if (cell.content && !cell.content->empty) {
            const QMap<int, QVariant> mark = cell.content->firstMark.properties();
            for (auto it = mark.cbegin(); it != mark.cend(); ++it)
                if (!cellFormat.hasProperty(it.key()))
                    cellFormat.setProperty(it.key(), it.value());
        }
        target.setFormat(cellFormat);

        QTextCursor into = target.firstCursorPosition();
        const int start = into.position();
        if (cell.content && !cell.content->empty)
            into.insertFragment(cell.content->fragment);
        for (const CellContent *joined : cell.joined) {
            into = target.lastCursorPosition();
            into.insertFragment(joined->fragment);
        }
        QTextCursor first(document_);
        first.setPosition(start);
        // The cell's first paragraph takes the format it was read with;
        // its mark's character format is the cell's own and stays.
        if (cell.content)
            first.setBlockFormat(cell.content->firstBlock);
        // A text that starts with an item of a list goes in as paragraphs
        // of its own after the cell's empty one, which then goes.
        if (cell.content && !cell.content->empty && cell.joined.empty()) {
            const QTextBlock extra = first.block();
            const QTextBlock item = extra.next();
            int blocks = 0;
            for (QTextBlock b = extra; b.isValid() && b.position() <= target.lastPosition(); b = b.next())
                ++blocks;
            if (blocks == cell.content->blocks + 1 && extra.length() == 1 && item.isValid()
                && item.textList()) {
                // Deleting the character may take the list's last block,
                // and the list with it.
                const QPointer<QTextList> list = item.textList();
                first.deleteChar();
                if (list)
                    list->add(first.block());
            }
        }
    }
    cursor_.setPosition(table->lastPosition() + 1);
    // What follows the table goes into the paragraph after it.
    pendingBlock_ = false;
    blockHasContent_ = false;
    blockPageBreak_ = nextPageBreak_;
    nextPageBreak_ = false;
}

// The note's text goes with its mark: the number before it, or one made
// when the file gave none.
void Parser::FinishFootnote()
{
    const QString note = footnoteText_.left(RtfFormat::MaxFootnoteLength).trimmed();
    footnoteText_.clear();
    ++footnotes_;
    QTextCharFormat noteFormat;
    noteFormat.setToolTip(note);
    noteFormat.setProperty(RtfFormat::FootnoteText, note);
    noteFormat.setProperty(RtfFormat::FootnoteNumber, footnotes_);
    if (markDocument_ == cursor_.document() && markEnd_ > markStart_) {
        QTextCursor mark(cursor_.document());
        mark.setPosition(markStart_);
        mark.setPosition(markEnd_, QTextCursor::KeepAnchor);
        mark.mergeCharFormat(noteFormat);
    } else {
        BeforeContent();
        EnsureBlock();
        FlushRun();
        CharProps props = State().chr;
        props.position = VerticalPosition::Super;
        QTextCharFormat format = CharFormatOf(props);
        format.merge(noteFormat);
        cursor_.insertText(QString::number(footnotes_), format);
        blockHasContent_ = true;
    }
    markDocument_ = nullptr;
}

void Parser::StartPicture()
{
    pictureInShape_ = false;
    picture_ = PictureState();
    pictureDepth_ = stack_.size();
}

void Parser::PictureWord(Kw kind, bool has, int value)
{
    using Source = PictureState::Source;
    RtfPicture::Data &data = picture_.data;
    const int positive = qMax(0, value);
    switch (kind) {
    case Kw::PngBlip: picture_.source = Source::Png; break;
    case Kw::JpegBlip: picture_.source = Source::Jpeg; break;
    case Kw::EmfBlip: picture_.source = Source::Emf; break;
    case Kw::WMetafile:
        picture_.source = Source::Wmf;
        data.mapMode = has ? value : 8;
        break;
    case Kw::DiBitmap: picture_.source = Source::Dib; break;
    case Kw::WBitmap: picture_.source = Source::DeviceBitmap; break;
    case Kw::PicW: data.width = qMin(positive, 1 << 20); break;
    case Kw::PicH: data.height = qMin(positive, 1 << 20); break;
    case Kw::PicWGoal: data.goalWidth = qMin(positive, RtfFormat::MaxTwips * 4); break;
    case Kw::PicHGoal: data.goalHeight = qMin(positive, RtfFormat::MaxTwips * 4); break;
    case Kw::PicScaleX: data.scaleX = qBound(1, value, 10000); break;
    case Kw::PicScaleY: data.scaleY = qBound(1, value, 10000); break;
    case Kw::WbmBitsPixel: picture_.bitsPerPixel = value; break;
    case Kw::WbmWidthBytes: picture_.widthBytes = positive; break;
    case Kw::Bin:
        if (value > 0) {
            const QByteArrayView bytes = lexer_.ReadBinary(value);
            picture_.bytes.append(bytes.data(), bytes.size());
        }
        break;
    default:
        break;
    }
}

void Parser::PictureText(QByteArrayView text)
{
    QByteArray &bytes = picture_.bytes;
    bytes.reserve(bytes.size() + text.size() / 2);
    for (const char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0)
            continue; // blanks between hex digits
        if (picture_.highNibble < 0) {
            picture_.highNibble = digit;
        } else {
            bytes.append(char(picture_.highNibble * 16 + digit));
            picture_.highNibble = -1;
        }
    }
}

void Parser::FinishPicture()
{
    using Source = PictureState::Source;
    using RtfFormat::Picture;
    RtfPicture::Data data = picture_.data;
    // A shape's picture is shown at the shape's size.
    const int shapeWidth = shapeBox_[2] - shapeBox_[0], shapeHeight = shapeBox_[3] - shapeBox_[1];
    if (pictureInShape_ && data.goalWidth <= 0 && data.goalHeight <= 0 && shapeWidth > 0
        && shapeHeight > 0 && shapeWidth <= RtfFormat::MaxTwips * 4
        && shapeHeight <= RtfFormat::MaxTwips * 4) {
        data.goalWidth = shapeWidth;
        data.goalHeight = shapeHeight;
    }
    switch (picture_.source) {
    case Source::Png:
    case Source::Jpeg:
    case Source::Emf:
    case Source::Wmf:
        data.kind = picture_.source == Source::Png ? Picture::Png
            : picture_.source == Source::Jpeg     ? Picture::Jpeg
            : picture_.source == Source::Emf      ? Picture::Emf
                                                  : Picture::Wmf;
        data.bytes = picture_.bytes;
        break;
    case Source::Dib:
    case Source::DeviceBitmap: {
        // Bitmaps of older writers are kept as PNG, which every reader knows.
        const QImage image = picture_.source == Source::Dib
            ? RtfPicture::FromDib(picture_.bytes)
            : RtfPicture::FromDeviceBitmap(picture_.bytes, data.width, data.height,
                                           picture_.bitsPerPixel, picture_.widthBytes);
        if (image.isNull())
            return;
        RtfPicture::Data converted = RtfPicture::FromImage(image);
        converted.goalWidth = data.goalWidth ? data.goalWidth : converted.goalWidth;
        converted.goalHeight = data.goalHeight ? data.goalHeight : converted.goalHeight;
        converted.scaleX = data.scaleX;
        converted.scaleY = data.scaleY;
        data = converted;
        break;
    }
    case Source::None:
        return; // a picture of a kind we cannot show or keep
    }
    if (data.bytes.isEmpty())
        return;
    // The picture is a character of the paragraph: it goes in with the
    // run before it.
    BeforeContent();
    if (listTextDepth_ == 0)
        SettleListText();
    EnsureBlock();
    if (cellPending_) {
        cellPending_ = false;
        AppendBodyText(QStringLiteral("\t"));
    }
    FlushRun();
    QTextImageFormat format = RtfPicture::Format(data, document_);
    // The picture carries the run's attributes, so writing it needs no
    // font of its own.
    const CharProps chr = State().chr;
    const QMap<int, QVariant> run = CharFormatOf(chr).properties();
    for (auto it = run.cbegin(); it != run.cend(); ++it)
        format.setProperty(it.key(), it.value());
    cursor_.insertText(QString(QChar::ObjectReplacementCharacter), format);
    blockHasContent_ = true;
}

qsizetype RtfStart(QByteArrayView bytes)
{
    qsizetype i = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < bytes.size()
           && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return i;
}

} // namespace

bool RtfReader::LooksLikeRtf(QByteArrayView bytes)
{
    return bytes.sliced(RtfStart(bytes)).startsWith("{\\rtf");
}

bool RtfReader::Read(const QByteArray &rtf, QTextDocument *document)
{
    error_.clear();
    document->clear();
    RtfFormat::SetDefaultTab(document, RtfFormat::DefaultTabTwips);
    if (!LooksLikeRtf(rtf)) {
        error_ = QStringLiteral("The data is not an RTF document.");
        return false;
    }
    Parser parser(QByteArrayView(rtf).sliced(RtfStart(rtf)), document);
    return parser.Run(&error_);
}
