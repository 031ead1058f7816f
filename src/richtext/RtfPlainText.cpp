#include "richtext/RtfPlainText.h"

#include "richtext/RtfCodePage.h"
#include "richtext/RtfFormat.h"
#include "richtext/RtfKeywords.h"
#include "richtext/RtfLexer.h"
#include "richtext/RtfReader.h"
#include "richtext/SymbolFontText.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <QHash>

#include <cctype>
#include <cstring>
#include <limits>

#include <vector>

namespace {

using RtfKeywords::Kw;

// How many bytes from the start are neither control bytes nor in 0x80 to
// 0x9F, where Windows-1252 and Latin-1 differ: eight at a time.  Adding
// 0x60 to each byte takes exactly those bytes to the ones with both 0x40
// and 0x20 set.
qsizetype Latin1Run(const char *data, qsizetype size)
{
    constexpr quint64 Low7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr quint64 High = 0x8080808080808080ULL;
    constexpr quint64 Add = 0x6060606060606060ULL;
    constexpr quint64 Bit6 = 0x4040404040404040ULL;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 x;
        std::memcpy(&x, data + i, 8);
        const quint64 y = ((x & Low7) + Add) ^ (x & High);
        if (y & (y << 1) & Bit6)
            break;
    }
    for (; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (byte < 0x20 || (byte >= 0x80 && byte < 0xA0))
            break;
    }
    return i;
}

// Windows-1252 as RtfCodePage::Char1252 has it, without a call for the
// letters of ASCII.
inline QChar Char1252(unsigned char byte)
{
    return byte < 0x80 ? QChar(byte) : RtfCodePage::Char1252(byte);
}

struct State
{
    bool skip = false;
    bool picture = false; // in a \pict group: only its kind and data count
    bool fontTable = false;
    int font = -1;
    int uc = 1;
    bool listItem = false; // the paragraph is an item of a list (\ls, \pn)
    bool inTable = false;  // the paragraph is in a table (\intbl)
    bool shapeValue = false; // a shape property's value: only a picture counts
    bool shapeName = false;  // a shape property's name
    int field = -1;          // the field the group belongs to
    bool instruction = false; // a field's instruction
    bool footnote = false;    // the text of a footnote
};

struct Field
{
    QByteArray instruction;
    bool result = false; // its result has text
};

class PlainText
{
public:
    PlainText(QByteArrayView input, bool readable) : lexer_(input), readable_(readable) {}
    // After Run: why the text stops short (in the page's reader's words),
    // or empty.
    QString DepthError() const
    {
        return tooDeep_ ? QCoreApplication::translate("RtfReader", "The RTF groups are nested more than %1 levels deep.")
                              .arg(MaxDepth)
                        : QString();
    }
    QString Run();

private:
    void Word(const RtfToken &token, bool star);
    void NoteWord(const RtfToken &token, bool star);
    void NoteToken(const RtfToken &token, bool star);
    void NoteText(QByteArrayView text);
    void NoteBytes(QByteArrayView bytes);
    void NoteChar(QChar c)
    {
        Flush();
        out_.append(c);
    }
    void FinishFootnote();
    void PictureToken(const RtfToken &token);
    void Text(QByteArrayView text);
    void Bytes(QByteArrayView bytes);
    void Flush();
    // The fallback text of a list item's number goes once it is known that
    // the paragraph is a list item, as the document shows the number itself.
    void SettleListText()
    {
        if (!listTextDone_)
            return;
        listTextDone_ = false;
        // a number read in another cell, or across a table's edge, stays
        if (!stack_.back().listItem || listTextCell_ != cellChanges_)
            return;
        if (!readable_) {
            out_.truncate(listTextStart_);
            return;
        }
        // The mark as the page shows it, then a space ("• ", "1. ").
        QString mark = out_.mid(listTextStart_).trimmed();
        out_.truncate(listTextStart_);
        if (!mark.isEmpty())
            out_ += mark + QLatin1Char(' ');
    }
    // A table is one character where it starts and one after each cell,
    // as the document has them: the start of the table and of each cell,
    // and the end of the table.  Cells merged into the one before or above
    // have none.
    void TableCheck()
    {
        const bool inTable = stack_.back().inTable;
        if (inTable && !tableOpen_) {
            Flush();
            tableOpen_ = true;
            ++cellChanges_;
            cellIndex_ = 0;
            // Right after a paragraph the table takes its place.
            if (!paragraphEnded_ || out_.isEmpty())
                out_.append(QLatin1Char('\n'));
            paragraphEnded_ = false;
        } else if (!inTable && tableOpen_ && !(cellOpen_ && listTextDepth_ != 0)) {
            // (a list number's text in a cell that no \cell has ended
            // stays in it, as the document reader keeps it)
            CloseTable();
        }
        if (tableOpen_)
            cellOpen_ = true;
    }
    // A cell that no \cell ended still ends where the table does.
    void CloseTable()
    {
        tableOpen_ = false;
        if (cellOpen_) {
            SettleListText(); // as the cell ends
            out_.append(QLatin1Char('\n'));
        }
        cellOpen_ = false;
        ++cellChanges_;
    }
    void Append(QChar c)
    {
        Flush();
        TableCheck();
        if (stack_.back().field >= 0)
            fields_[stack_.back().field].result = true;
        if (listTextDepth_ == 0)
            SettleListText();
        OpenCell();
        out_.append(c);
        paragraphEnded_ = false;
    }
    void OpenCell()
    {
        if (cellPending_) {
            cellPending_ = false;
            out_.append(QLatin1Char('\t'));
        }
    }
    int CodePage() const;
    // The encoding of the current font when it is a symbol font.
    SymbolFontText::Encoding SymbolEncoding() const
    {
        CodePage();
        return encodingOfFont_;
    }

    static constexpr size_t MaxDepth = 1000;
    // Whether the text stopped at a group nested deeper than MaxDepth.
    bool tooDeep_ = false;

    RtfLexer lexer_;
    // For reading: list marks kept, a row's cells on one line between
    // tabs, a picture as "[picture]"; for search, the document's characters.
    const bool readable_;
    std::vector<State> stack_;
    QString out_;
    int ucSkip_ = 0;
    bool cellPending_ = false; // a cell ended; more text of the row needs a tab first
    bool paragraphEnded_ = false; // the last character ended a paragraph
    bool tableOpen_ = false;
    bool cellOpen_ = false;       // text of a cell that no \cell has ended yet
    int cellIndex_ = 0;           // the cell of the row being read
    std::vector<bool> mergedAway_; // by cell of the row's definition
    bool cellMerged_ = false;     // the cell being defined is merged away
    size_t listTextDepth_ = 0; // the depth of the \listtext group being read
    qsizetype listTextStart_ = 0;
    bool listTextDone_ = false;
    int cellChanges_ = 0;  // tables and cells begun or ended so far
    int listTextCell_ = 0; // and when the list number began
    // The picture being passed over: the editor shows one of a known kind
    // with data as one object character, and so does the text here, so
    // that a match never spans a picture that the editor's find cannot.
    bool pictureKind_ = false;
    bool pictureData_ = false;
    int ansi_ = RtfCodePage::Ansi;
    bool doubleByte_ = false; // the document has a code page of two-byte characters
    QByteArray shapeName_;    // the name of the shape property being read
    std::vector<Field> fields_;
    int footnotes_ = 0;       // footnotes read
    bool footnoteMark_ = false; // a footnote's number came since the last footnote
    // The footnote being read: the depth of its group, and the page's text
    // that waits while out_ takes the note's.
    size_t footnoteDepth_ = 0;
    QString pageText_;
    std::vector<QString> notes_; // the footnotes' texts, in order
    int deff_ = 0;
    QHash<int, int> fontCodePages_;
    // The code page of the font last asked for; forgotten when the fonts'
    // code pages or the document's change.
    static constexpr int NoFont = std::numeric_limits<int>::min();
    mutable int codePageFont_ = NoFont;
    mutable int codePageOfFont_ = 0;
    mutable SymbolFontText::Encoding encodingOfFont_ = SymbolFontText::Encoding::None;
    QHash<int, SymbolFontText::Encoding> fontEncodings_;
    QByteArray fontName_; // the name of the font being read in the table
    void FontsChanged() { codePageFont_ = NoFont; }
    int fontNumber_ = -1;
    int fontCodePage_ = 0;
    QByteArray pending_;
    int pendingCodePage_ = RtfCodePage::Ansi;
    SymbolFontText::Encoding pendingEncoding_ = SymbolFontText::Encoding::None;
    RtfCodePage::Decoder decoder_;
};

int PlainText::CodePage() const
{
    const int font = stack_.back().font < 0 ? deff_ : stack_.back().font;
    if (font == codePageFont_)
        return codePageOfFont_;
    const auto it = fontCodePages_.constFind(font);
    codePageFont_ = font;
    codePageOfFont_ = (it == fontCodePages_.constEnd() || it.value() == 0) ? ansi_ : it.value();
    encodingOfFont_ = fontEncodings_.value(font, SymbolFontText::Encoding::None);
    return codePageOfFont_;
}

void PlainText::Flush()
{
    if (pending_.isEmpty())
        return;
    if (decoder_.CodePage() != pendingCodePage_)
        decoder_ = RtfCodePage::Decoder(pendingCodePage_);
    out_ += SymbolFontText::Text(pendingEncoding_, decoder_.Decode(pending_));
    pending_.clear();
}

void PlainText::Bytes(QByteArrayView bytes)
{
    if (stack_.back().inTable != tableOpen_) {
        Flush();
        TableCheck();
    }
    paragraphEnded_ = false;
    if (stack_.back().field >= 0)
        fields_[stack_.back().field].result = true;
    if (listTextDone_ && listTextDepth_ == 0) {
        Flush();
        SettleListText();
    }
    if (cellPending_) {
        Flush();
        OpenCell();
    }
    const int codePage = CodePage();
    const SymbolFontText::Encoding encoding = SymbolEncoding();
    if (!pending_.isEmpty() && (codePage != pendingCodePage_ || encoding != pendingEncoding_))
        Flush();
    pendingCodePage_ = codePage;
    pendingEncoding_ = encoding;
    if (codePage == RtfCodePage::Ansi && encoding == SymbolFontText::Encoding::None && pending_.isEmpty()) {
        // The common case, decoded in place.
        const qsizetype start = out_.size();
        out_.resize(start + bytes.size());
        QChar *to = out_.data() + start;
        for (const char b : bytes)
            *to++ = Char1252(static_cast<unsigned char>(b));
        return;
    }
    pending_.append(bytes.data(), bytes.size());
}

void PlainText::Text(QByteArrayView text)
{
    State &state = stack_.back();
    if (state.fontTable) {
        const qsizetype end = text.indexOf(';');
        if (fontNumber_ >= 0 && fontName_.size() < 256)
            fontName_.append(end < 0 ? text : text.first(end));
        if (end >= 0 && fontNumber_ >= 0) {
            fontCodePages_.insert(fontNumber_, fontCodePage_);
            fontEncodings_.insert(fontNumber_,
                                  SymbolFontText::EncodingOf(QString::fromLatin1(fontName_).trimmed()));
            FontsChanged();
            fontNumber_ = -1;
        }
        return;
    }
    if (state.inTable == tableOpen_ && state.field < 0 && !listTextDone_ && !cellPending_
        && pending_.isEmpty() && CodePage() == RtfCodePage::Ansi
        && SymbolEncoding() == SymbolFontText::Encoding::None) {
        // The common case: what Bytes and Append would do for each run of
        // characters and each tab here comes to this.  Runs that Latin-1
        // reads as Windows-1252 does go in whole.
        const qsizetype before = out_.size();
        bool tab = false;
        const char *const data = text.data();
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size;) {
            const qsizetype run = Latin1Run(data + i, size - i);
            if (run > 0) {
                out_.append(QLatin1StringView(data + i, run));
                i += run;
                continue;
            }
            const auto byte = static_cast<unsigned char>(data[i++]);
            if (byte >= 0x20) {
                out_.append(Char1252(byte));
            } else if (byte == '\t') {
                out_.append(QLatin1Char('\t'));
                tab = true;
            }
        }
        if (out_.size() != before)
            paragraphEnded_ = false;
        if (tab && tableOpen_)
            cellOpen_ = true;
        return;
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20)
            continue;
        if (i > start)
            Bytes(text.sliced(start, i - start));
        if (byte == '\t')
            Append(QLatin1Char('\t'));
        start = i + 1;
    }
    if (start < text.size())
        Bytes(text.sliced(start));
}

void PlainText::Word(const RtfToken &token, bool star)
{
    const RtfKeywords::Keyword keyword = RtfKeywords::Find(token.word);
    State &state = stack_.back();
    if (star && !RtfKeywords::ReadableStarred(keyword.kind)) {
        state.skip = true;
        return;
    }
    if (state.fontTable) {
        // Breaks and characters there belong to the fonts' names, and
        // pictures, shapes and notes to nothing.
        switch (keyword.kind) {
        case Kw::Pict: case Kw::ShapeName: case Kw::ShapeValue: case Kw::Pn: case Kw::Footnote:
            state.skip = true;
            return;
        case Kw::Par: case Kw::NestRow: case Kw::Line: case Kw::Tab: case Kw::Char:
        case Kw::NestCell: case Kw::Cell: case Kw::Row: case Kw::Sect: case Kw::Page:
        case Kw::FootnoteMark: case Kw::ListText: case Kw::Field:
            return;
        default:
            break;
        }
    }
    const int value = token.parameter;
    switch (keyword.kind) {
    case Kw::Ansi: ansi_ = RtfCodePage::Ansi; FontsChanged(); break;
    case Kw::Mac: ansi_ = 10000; FontsChanged(); break;
    case Kw::Pc: ansi_ = 437; FontsChanged(); break;
    case Kw::Pca: ansi_ = 850; FontsChanged(); break;
    case Kw::AnsiCpg:
        if (token.hasParameter && value > 0)
            ansi_ = value;
        FontsChanged();
        doubleByte_ = doubleByte_ || RtfLexer::IsDoubleByte(value);
        break;
    case Kw::Deff: deff_ = value; break;
    case Kw::Uc: state.uc = qBound(0, value, 255); break;
    case Kw::U: {
        ucSkip_ = state.uc;
        if (state.fontTable)
            break; // part of a font's name, not of the text
        const int code = value < 0 ? value + 0x10000 : value;
        if (code >= 0x20 && code <= 0x10FFFF && code != 0x2029 && code != 0xFEFF
            && code != 0xFFFC) {
            Flush();
            OpenCell();
            const char32_t ch = char32_t(code);
            out_ += SymbolFontText::Text(SymbolEncoding(), QString::fromUcs4(&ch, 1));
        }
        break;
    }
    case Kw::Bin:
        if (value > 0)
            lexer_.ReadBinary(value);
        break;
    case Kw::FontTable: state.fontTable = true; break;
    case Kw::Font:
        if (state.fontTable) {
            fontNumber_ = value;
            fontCodePage_ = 0;
            fontName_.clear();
        } else {
            state.font = value;
        }
        break;
    case Kw::FCharset:
        if (state.fontTable && fontCodePage_ == 0)
            fontCodePage_ = RtfCodePage::OfCharset(value);
        doubleByte_ = doubleByte_ || RtfLexer::IsDoubleByte(fontCodePage_);
        break;
    case Kw::Cpg:
        if (state.fontTable && value > 0)
            fontCodePage_ = value;
        doubleByte_ = doubleByte_ || RtfLexer::IsDoubleByte(fontCodePage_);
        break;
    case Kw::Plain: state.font = -1; break;
    case Kw::ColorTable:
    case Kw::Stylesheet:
    case Kw::FieldInstruction:
        state.instruction = state.field >= 0;
        state.skip = state.field < 0;
        break;
    case Kw::SkipDestination:
    case Kw::ListTable:
    case Kw::ListOverrideTable:
        state.skip = true;
        break;
    case Kw::Pn:
        if (stack_.size() > 1)
            stack_[stack_.size() - 2].listItem = true;
        stack_.back().skip = true;
        break;
    case Kw::Ls:
        state.listItem = value > 0;
        break;
    case Kw::Pard:
        state.listItem = false;
        state.inTable = false;
        break;
    case Kw::ListText:
        if (listTextDepth_ == 0) {
            Flush();
            if (!cellOpen_)
                TableCheck();
            SettleListText();
            listTextStart_ = out_.size();
            listTextCell_ = cellChanges_;
            listTextDepth_ = stack_.size();
        }
        break;
    case Kw::ShapeValue:
        state.shapeValue = true;
        break;
    case Kw::Field:
        if (fields_.size() < 100000 && !state.footnote) {
            fields_.emplace_back();
            state.field = int(fields_.size() - 1);
        }
        break;
    case Kw::FootnoteMark:
        // the number of the footnote that follows
        Flush();
        for (const QChar c : QString::number(footnotes_ + 1))
            Append(c);
        footnoteMark_ = true;
        break;
    case Kw::Footnote:
        // Its text is not on the page but is searched: it is read aside and
        // goes after the page's text.
        if (footnoteDepth_ > 0 || state.fontTable) {
            state.skip = true;
            break;
        }
        Flush();
        footnoteDepth_ = stack_.size();
        state.footnote = true;
        pageText_.swap(out_);
        out_.clear();
        break;
    case Kw::ShapeName:
        state.shapeName = true;
        shapeName_.clear();
        break;
    case Kw::Pict:
        state.picture = true;
        pictureKind_ = pictureData_ = false;
        break;
    case Kw::Par:
    case Kw::NestRow:
        cellPending_ = false;
        Flush();
        SettleListText();
        Append(QLatin1Char('\n'));
        paragraphEnded_ = true;
        break;
    case Kw::Row:
        cellPending_ = false;
        cellIndex_ = 0;
        if (readable_ && out_.endsWith(QLatin1Char('\t')))
            out_.back() = QLatin1Char('\n');
        break;
    case Kw::InTable:
        state.inTable = true;
        break;
    case Kw::RowDefaults:
        mergedAway_.clear();
        cellMerged_ = false;
        break;
    case Kw::CellMerged:
    case Kw::CellVMerged:
        cellMerged_ = true;
        break;
    case Kw::CellX:
        if (mergedAway_.size() < 4096)
            mergedAway_.push_back(cellMerged_);
        cellMerged_ = false;
        break;
    case Kw::Cell:
        if (!state.inTable && !tableOpen_)
            break; // a cell outside any table
        Flush();
        if (!tableOpen_)
            TableCheck();
        SettleListText();
        if (!(size_t(cellIndex_) < mergedAway_.size() && mergedAway_[cellIndex_]))
            out_.append(readable_ ? QLatin1Char('\t') : QLatin1Char('\n'));
        ++cellIndex_;
        ++cellChanges_;
        cellOpen_ = false;
        paragraphEnded_ = false;
        break;
    case Kw::Line:
        Append(QLatin1Char('\n'));
        break;
    case Kw::Sect:
    case Kw::Page:
        // a break of its own only where no paragraph has just ended
        Flush();
        if (!out_.isEmpty() && !out_.endsWith(QLatin1Char('\n'))) {
            Append(QLatin1Char('\n'));
            paragraphEnded_ = true;
        }
        break;
    case Kw::Tab:
        Append(QLatin1Char('\t'));
        break;
    case Kw::NestCell:
        // tabs between the cells of a row of a table in a cell, not after the last
        if (cellPending_)
            Append(QLatin1Char('\t'));
        cellPending_ = true;
        break;
    case Kw::Char: Append(QChar(keyword.ch)); break;
    default: break;
    }
}

// The note's text is kept as the document reader keeps it: at most
// MaxFootnoteLength characters, without blanks around; paragraphs and line
// breaks as '\n', tabs only as \tab; pictures, tables and list numbers are no
// part of it.  Its number stays on the page where the file gave none.
void PlainText::FinishFootnote()
{
    Flush();
    const QString note = out_.left(RtfFormat::MaxFootnoteLength).trimmed();
    out_ = std::move(pageText_);
    pageText_.clear();
    footnoteDepth_ = 0;
    if (!footnoteMark_) {
        for (const QChar c : QString::number(footnotes_ + 1))
            Append(c);
    }
    ++footnotes_;
    footnoteMark_ = false;
    if (!note.isEmpty())
        notes_.push_back(note);
}

void PlainText::NoteBytes(QByteArrayView bytes)
{
    const int codePage = CodePage();
    const SymbolFontText::Encoding encoding = SymbolEncoding();
    if (!pending_.isEmpty() && (codePage != pendingCodePage_ || encoding != pendingEncoding_))
        Flush();
    pendingCodePage_ = codePage;
    pendingEncoding_ = encoding;
    pending_.append(bytes.data(), bytes.size());
}

void PlainText::NoteText(QByteArrayView text)
{
    // control bytes are no part of a note, not even a tab
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x20)
            continue;
        if (i > start)
            NoteBytes(text.sliced(start, i - start));
        start = i + 1;
    }
    if (start < text.size())
        NoteBytes(text.sliced(start));
}

void PlainText::NoteToken(const RtfToken &token, bool star)
{
    switch (token.type) {
    case RtfToken::ControlWord:
        NoteWord(token, star);
        break;
    case RtfToken::ControlSymbol:
        switch (token.symbol) {
        case '\\': case '{': case '}': NoteText(QByteArrayView(&token.symbol, 1)); break;
        case '~': NoteChar(QChar(0x00A0)); break;
        case '-': NoteChar(QChar(0x00AD)); break;
        case '_': NoteChar(QChar(0x2011)); break;
        default: break;
        }
        break;
    case RtfToken::Text:
        NoteText(token.text);
        break;
    case RtfToken::HexByte:
        if (token.byte >= 0x20) {
            const char c = char(token.byte);
            NoteBytes(QByteArrayView(&c, 1));
        }
        break;
    default:
        break;
    }
}

void PlainText::NoteWord(const RtfToken &token, bool star)
{
    const RtfKeywords::Keyword keyword = RtfKeywords::Find(token.word);
    State &state = stack_.back();
    if (star && !RtfKeywords::ReadableStarred(keyword.kind)) {
        state.skip = true;
        return;
    }
    switch (keyword.kind) {
    case Kw::Ansi: case Kw::Mac: case Kw::Pc: case Kw::Pca: case Kw::AnsiCpg: case Kw::Deff:
    case Kw::Uc: case Kw::Bin: case Kw::Font: case Kw::Plain: case Kw::Ls: case Kw::Pard:
    case Kw::InTable:
        Word(token, false); // what they say holds for the page too
        break;
    case Kw::U: {
        ucSkip_ = state.uc;
        const int code = token.parameter < 0 ? token.parameter + 0x10000 : token.parameter;
        if ((code >= 0x20 || code == '\t') && code <= 0x10FFFF && code != 0x2029 && code != 0xFDD0
            && code != 0xFDD1 && code != 0xFFFC && code != 0xFEFF) {
            const char32_t ch = char32_t(code);
            Flush();
            out_ += SymbolFontText::Text(SymbolEncoding(), QString::fromUcs4(&ch, 1));
        }
        break;
    }
    case Kw::FontTable: case Kw::ColorTable: case Kw::Stylesheet: case Kw::SkipDestination:
    case Kw::ListTable: case Kw::ListOverrideTable: case Kw::Pn: case Kw::Pict:
    case Kw::Footnote: case Kw::ShapeName: case Kw::ShapeValue: case Kw::FieldInstruction:
        state.skip = true;
        break;
    case Kw::Par: case Kw::Line: NoteChar(QLatin1Char('\n')); break;
    case Kw::Tab: NoteChar(QLatin1Char('\t')); break;
    case Kw::Char: NoteChar(QChar(keyword.ch)); break;
    default: break;
    }
}

void PlainText::PictureToken(const RtfToken &token)
{
    if (token.type == RtfToken::Text) {
        if (pictureData_)
            return;
        for (const char c : token.text)
            if (std::isxdigit(static_cast<unsigned char>(c)))
                pictureData_ = true;
        return;
    }
    if (token.type != RtfToken::ControlWord)
        return;
    const Kw kind = RtfKeywords::Find(token.word).kind;
    if (RtfKeywords::IsPictureKind(kind))
        pictureKind_ = true;
    else if (kind == Kw::Bin && token.parameter > 0 && !lexer_.ReadBinary(token.parameter).isEmpty())
        pictureData_ = true;
}

QString PlainText::Run()
{
    bool started = false;
    bool star = false;
    for (;;) {
        if (doubleByte_ && started) // keep two-byte characters whole, as the document reader does
            lexer_.SetDoubleByteCodePage(stack_.back().fontTable ? fontCodePage_ : CodePage());
        const RtfToken token = lexer_.Next();
        if (token.type == RtfToken::End)
            break;
        if (!started) {
            if (token.type == RtfToken::GroupOpen) {
                started = true;
                stack_.emplace_back();
            }
            continue;
        }
        const bool starred = star;
        star = false;
        if (token.type == RtfToken::GroupOpen) {
            if (stack_.size() >= MaxDepth) {
                tooDeep_ = true;
                break;
            }
            stack_.push_back(stack_.back());
            if (stack_.back().picture) {
                stack_.back().picture = false; // a group inside a picture says nothing
                stack_.back().skip = true;
            }
            ucSkip_ = 0;
            continue;
        }
        if (token.type == RtfToken::GroupClose) {
            ucSkip_ = 0;
            if (listTextDepth_ > 0 && stack_.size() == listTextDepth_) {
                Flush();
                listTextDepth_ = 0;
                listTextDone_ = true;
            }
            if (footnoteDepth_ > 1 && stack_.size() == footnoteDepth_) // the outer group's never ends
                FinishFootnote();
            if (stack_.back().fontTable && fontNumber_ >= 0 && stack_.size() > 1
                && !stack_[stack_.size() - 2].fontTable) {
                fontCodePages_.insert(fontNumber_, fontCodePage_);
                FontsChanged();
                fontNumber_ = -1;
            }
            if (stack_.size() == 1)
                break;
            const bool pictureEnds = stack_.back().picture && !stack_[stack_.size() - 2].picture;
            const int field = stack_.back().field;
            const bool fieldEnds = field >= 0 && stack_[stack_.size() - 2].field != field;
            stack_.pop_back();
            if (fieldEnds && !fields_[field].result && !stack_.back().skip) {
                QString family;
                const QChar symbol = RtfKeywords::SymbolFieldChar(
                    QString::fromLatin1(fields_[field].instruction), &family);
                if (!symbol.isNull())
                    Append(SymbolFontText::Character(SymbolFontText::EncodingOf(family), symbol));
            }
            if (pictureEnds && pictureKind_ && pictureData_) {
                if (readable_) {
                    Append(QLatin1Char('['));
                    out_ += QStringLiteral("picture]");
                } else {
                    Append(QChar(QChar::ObjectReplacementCharacter));
                }
            }
            continue;
        }
        if (stack_.back().picture) {
            PictureToken(token);
            continue;
        }
        if (stack_.back().skip) {
            lexer_.Skip(token);
            continue;
        }
        if (stack_.back().instruction) {
            Field &field = fields_[stack_.back().field];
            if (token.type == RtfToken::Text && field.instruction.size() < 4096)
                field.instruction.append(token.text.data(), token.text.size());
            else if (token.type == RtfToken::ControlSymbol && field.instruction.size() < 4096)
                field.instruction.append(token.symbol);
            continue;
        }
        if (stack_.back().shapeName) {
            if (token.type == RtfToken::Text && shapeName_.size() < 64)
                shapeName_.append(token.text.data(), token.text.size());
            continue;
        }
        if (stack_.back().shapeValue) {
            if (token.type == RtfToken::ControlWord) {
                const Kw kind = RtfKeywords::Find(token.word).kind;
                if (kind == Kw::Pict && shapeName_ == "pib") {
                    stack_.back().picture = true;
                    pictureKind_ = pictureData_ = false;
                } else {
                    lexer_.Skip(token);
                }
            }
            continue;
        }
        if (ucSkip_ > 0) {
            if (const QByteArrayView rest = lexer_.SkipFallback(token, ucSkip_); !rest.isEmpty()) {
                if (stack_.back().footnote)
                    NoteText(rest);
                else
                    Text(rest);
            }
            continue;
        }
        if (stack_.back().footnote) {
            if (token.type == RtfToken::ControlSymbol && token.symbol == '*')
                star = true;
            else
                NoteToken(token, starred);
            continue;
        }
        switch (token.type) {
        case RtfToken::ControlWord:
            Word(token, starred);
            break;
        case RtfToken::ControlSymbol:
            if (stack_.back().fontTable && token.symbol != '*')
                break; // part of a font's name
            switch (token.symbol) {
            case '*': star = true; break;
            case '\\': case '{': case '}': Text(QByteArrayView(&token.symbol, 1)); break;
            case '~': Append(QChar(0x00A0)); break;
            case '-': Append(QChar(0x00AD)); break;
            case '_': Append(QChar(0x2011)); break;
            case '\n':
                cellPending_ = false;
                Flush();
                SettleListText();
                Append(QLatin1Char('\n'));
                paragraphEnded_ = true;
                break;
            default: break;
            }
            break;
        case RtfToken::Text:
            Text(token.text);
            break;
        case RtfToken::HexByte:
            if (token.byte >= 0x20 && !stack_.back().fontTable) {
                const char c = char(token.byte);
                Bytes(QByteArrayView(&c, 1));
            } else if (token.byte == '\t') {
                Append(QLatin1Char('\t'));
            }
            break;
        default:
            break;
        }
    }
    Flush();
    // A file that ends inside a list number's text ends the number there:
    // a list item's number is no text, as the document reader takes it.
    if (listTextDepth_ > 0) {
        listTextDepth_ = 0;
        listTextDone_ = true;
        SettleListText();
    }
    if (footnoteDepth_ > 1) {
        // The file ends inside a footnote: its groups close here.
        stack_.resize(footnoteDepth_);
        FinishFootnote();
    } else if (footnoteDepth_ == 1) {
        // A footnote in the outer group never ends, and the document does
        // not keep it.
        out_ = std::move(pageText_);
    }
    if (tableOpen_ && cellOpen_) {
        CloseTable();
        paragraphEnded_ = false;
    }
    if (paragraphEnded_ && out_.endsWith(QLatin1Char('\n')))
        out_.chop(1); // the \par that ends the last paragraph
    for (const QString &note : notes_) {
        out_.append(QLatin1Char('\n'));
        out_.append(note);
    }
    return out_;
}

} // namespace

namespace {
QByteArrayView RtfStart(QByteArrayView rtf)
{
    qsizetype start = 0;
    if (rtf.startsWith("\xEF\xBB\xBF"))
        start = 3;
    while (start < rtf.size() && (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r'
                                  || rtf[start] == '\n'))
        ++start;
    return rtf.sliced(start).startsWith("{\\rtf") ? rtf.sliced(start) : QByteArrayView();
}
} // namespace

QString RtfPlainText(QByteArrayView rtf)
{
    const QByteArrayView start = RtfStart(rtf);
    return start.isEmpty() ? QString() : PlainText(start, false).Run();
}

QString RtfReadableText(QByteArrayView rtf)
{
    const QByteArrayView start = RtfStart(rtf);
    if (start.isEmpty())
        return QString();
    QString text = PlainText(start, true).Run();
    // No blank lines or blanks at the end.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

QString DecodePlainText(QByteArrayView data)
{
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (utf8.hasError())
        text = RtfCodePage::Decoder(RtfCodePage::Ansi).Decode(data);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString EntryPlainText(QByteArrayView bytes)
{
    return RtfReader::LooksLikeRtf(bytes) ? RtfPlainText(bytes) : DecodePlainText(bytes);
}

QString EntryReadableText(QByteArrayView bytes, QString *error)
{
    error->clear();
    if (!RtfReader::LooksLikeRtf(bytes))
        return EntryReadableText(bytes);
    const QByteArrayView start = RtfStart(bytes);
    if (start.isEmpty())
        return QString();
    PlainText reader(start, true);
    QString text = reader.Run();
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    *error = reader.DepthError();
    return text;
}

QString EntryReadableText(QByteArrayView bytes)
{
    if (RtfReader::LooksLikeRtf(bytes))
        return RtfReadableText(bytes);
    QString text = DecodePlainText(bytes);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}
