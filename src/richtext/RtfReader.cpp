/*
 * Reads RTF bytes into a QTextDocument. Read checks for the "{\rtf" header after an optional UTF-8
 * byte order mark and blanks, then hands the rest to a Parser, whose Run pulls tokens from the
 * lexer inside one edit block. Each group open pushes a copy of the top GroupState onto stack_ and
 * each close pops it, so properties and destinations set inside a group end with it. Text and hex
 * bytes collect in pendingBytes_ until a token of another kind or a change of code page decodes
 * them. AppendText then routes the decoded text by destination, and body text gathers in runText_
 * until its character properties change or the paragraph ends. Control words outside pictures,
 * shape values and list destinations are offered to DocumentWord and the other word handlers in a
 * fixed order until one takes them.
 */
#include "richtext/RtfReader.h"

#include "richtext/RtfReaderParser.h"

#include <QCoreApplication>

namespace RtfReading {

// Returns false, with *error set, only when no opening group appears or the groups nest too
// deeply. Data that simply ends early still yields everything read so far and returns true.
bool Parser::Run(QString *error)
{
    // The whole import is one edit block, ended after the loop on every way out of it, so the
    // document takes it as a single change.
    cursor_.beginEditBlock();
    bool ok = true;
    bool started = false;
    for (;;) {
        // Set again before each token, because the destination or the current font can change
        // between tokens. This happens only after the outer group has opened, when stack_ has the
        // entry that State() reads.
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
        // Any other token ends a stretch of raw bytes, so a group boundary or control word decodes
        // what came before it in the code page then in force. Text and hex bytes that follow each
        // other stay queued together, so a two-byte character split between them decodes whole.
        if (token.type != RtfToken::Text && token.type != RtfToken::HexByte)
            FlushBytes();
        // The star marks only the token right after it. It is cleared here whatever that token
        // turns out to be.
        const bool star = starPending_;
        starPending_ = false;

        if (token.type == RtfToken::GroupOpen) {
            // MaxGroupDepth bounds stack_, counting the outer group. Passing it stops the parse as
            // a failure instead of growing the stack without limit.
            if (stack_.size() >= MaxGroupDepth) {
                *error = QCoreApplication::translate("RtfReader", "The RTF groups are nested more than %1 levels deep.")
                             .arg(MaxGroupDepth);
                ok = false;
                break;
            }
            // The new group starts with a copy of its parent's state, including its destination,
            // so a skipped destination stays skipped in its nested groups.
            stack_.push_back(stack_.back());
            // A pending count of fallback characters does not carry across a group boundary.
            ucSkip_ = 0;
            continue;
        }
        if (token.type == RtfToken::GroupClose) {
            ucSkip_ = 0;
            // A size of 1 means only the outer group's state is left, so this brace closes the
            // document. OnGroupClose is not called for it; Finish deals with what is still open.
            if (stack_.size() == 1)
                break; // the outer group is complete; anything after it is ignored
            OnGroupClose();
            continue;
        }

        // Inside a skipped destination every token but a brace goes to lexer_.Skip and is not
        // interpreted. The braces above still push and pop, so the skip ends with the group that
        // began it.
        if (State().destination == Destination::Skip) {
            lexer_.Skip(token);
            continue;
        }

        // After a Unicode word, fallback characters follow. The token and the count go to
        // SkipFallback, and any bytes it returns as left over are read as ordinary text.
        if (ucSkip_ > 0) {
            if (const QByteArrayView rest = lexer_.SkipFallback(token, ucSkip_); !rest.isEmpty())
                OnText(rest);
            continue;
        }

        switch (token.type) {
        case RtfToken::ControlWord:
            // A starred word that ReadableStarred rejects turns the whole current group into a
            // skipped destination. Accepted starred words are handled as if they had no star.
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
    // No '{' ever came: everything up to the end was blanks or tokens outside any group, all of
    // which were discarded.
    if (!started && ok) {
        *error = QCoreApplication::translate("RtfReader", "The data is not an RTF document.");
        ok = false;
    }
    // Groups still open at the end are closed one by one, so the close work of each destination
    // runs, and a picture or footnote cut off by the end is completed.
    if (started) {
        // A file that ends inside a picture still gets the picture.
        while (stack_.size() > 1)
            OnGroupClose();
        Finish();
    }
    cursor_.endEditBlock();
    return ok;
}

// Runs before the group's state is popped, so it sees the closing group's destination. Each depth
// check compares stack_.size() with the depth recorded when a picture, list text, footnote or
// numbering began, which ties each ending to the group that opened it.
void Parser::OnGroupClose()
{
    const Destination destination = State().destination;
    if (destination == Destination::FontTable)
        CommitFont();
    if (destination == Destination::LevelText)
        FlushBytes(); // the level's text ends with its group
    // pictureDepth_ matches only the group that started the picture, so nested groups inside it
    // close without ending it.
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
    // The field's own group is the one whose parent holds a different field index. A nested
    // instruction group shares the index and does not end the field. The size guard keeps the
    // parent lookup inside stack_.
    const bool fieldEnds = field >= 0 && stack_.size() > 1 && stack_[stack_.size() - 2].field != field;
    // Popping first means FinishSymbolField and the numbering copy below act on the parent's
    // state, where the surrounding text continues.
    stack_.pop_back();
    if (fieldEnds && !fields_[field].result)
        FinishSymbolField(field);
    // The numbering read inside the closing group is copied into the paragraph properties of the
    // enclosing group, which would otherwise lose it with the pop.
    if (numberingEnds) {
        ParaProps &para = State().para;
        para.numbering = numbering_.numbering;
        para.numberingLevel = numbering_.numberingLevel;
        para.numberingStart = numbering_.numberingStart;
    }
}

// Order matters here. Pictures, shape values and the list destinations take every known word
// first, and only words outside them reach the word handlers. In level text the Unicode words are
// let through, so their characters still reach the level's text.
void Parser::OnWord(const RtfToken &token)
{
    const RtfKeywords::Keyword keyword = RtfKeywords::Find(token.word);
    if (keyword.kind == Kw::Unknown)
        return; // unknown words are ignored, their group's text is kept
    const bool has = token.hasParameter;
    const int value = token.parameter;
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

    // Each room takes its own words; a word no room takes is ignored.
    using Room = bool (Parser::*)(const RtfKeywords::Keyword &, bool, int);
    // The handlers are tried in this order, and the first one that returns true ends the search,
    // so a kind that two handlers know goes to the earlier one.
    static constexpr Room rooms[] = {&Parser::DocumentWord,  &Parser::CharacterWord, &Parser::ParagraphWord,
                                     &Parser::FieldWord,     &Parser::ListBodyWord,  &Parser::TableBodyWord,
                                     &Parser::NoteWord,      &Parser::PictureBodyWord};
    for (const Room room : rooms)
        if ((this->*room)(keyword, has, value))
            return;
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
        // Goes through OnText rather than AppendText, so the character joins the queued bytes and
        // decodes together with the text around it.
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
        // A backslash before a newline ends a paragraph only in the body. Clearing cellPending_
        // drops a pending cell tab instead of carrying it into the next paragraph's first text.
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
        // Splits at bytes below 0x20. The bytes between them are queued, and the control bytes are
        // dropped, except a tab. The tab flushes the queue first so it lands after the text before
        // it: "ab<TAB>cd" gives "ab", then a tab, then "cd", while a CR between them simply
        // vanishes.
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
        // A font name is decoded in the font's own code page, else its charset's page. A symbol or
        // unknown charset falls back to the document's code page.
        int codePage = font_.codePage ? font_.codePage : RtfCodePage::OfCharset(font_.charset);
        if (codePage == 0 || codePage == RtfCodePage::Symbol)
            codePage = ansiCodePage_; // names of symbol fonts are plain text
        qsizetype start = 0;
        // Each ';' ends one font entry: the name so far is decoded and committed. Several fonts
        // can therefore arrive in one text token and still all be taken.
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
        // Each ';' closes one colour entry. An entry with no components set is stored as an
        // invalid QColor, which ColorOf's callers skip. Entries past 4096 are dropped, but the
        // components still reset.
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
        // Any ';' in the token ends the current style. The style's name text is not kept.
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
    // The same as the body, except that every control byte is dropped, the tab included.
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
    // A hex-escaped control byte in the body is never text; only a tab is kept.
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
    // Anywhere else, the escaped byte is handled as one byte of plain text in the current
    // destination.
    OnText(QByteArrayView(&c, 1));
}

void Parser::OnUnicode(int parameter)
{
    // ucSkip_ is set first, even when the character is then dropped, so the fallback text after it
    // is always skipped. A negative parameter is a signed 16-bit value: -3913 gives 65536 - 3913 =
    // 61623 (0xF0B7).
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

// Queues bytes for a single decoder. A different code page flushes the queue first, so each queue
// decodes in one page and a two-byte character split between tokens stays whole. The decoder is
// rebuilt only when the page changes.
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
    // The queue is cleared before AppendText, because AppendText begins with FlushBytes, and a
    // full queue would then decode a second time.
    pendingBytes_.clear();
    AppendText(text);
}

void Parser::AppendText(const QString &text)
{
    if (text.isEmpty())
        return;
    FlushBytes();
    GroupState &state = State();
    // Every store outside the body has a cap: font names 256, field instructions 4096, shape names
    // 64, level text 64, and footnotes MaxFootnoteLength. The check runs before appending, so text
    // that arrives once the cap is reached is dropped.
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
        // Level text goes to the last level of the newest list. If there is no list or no level
        // yet, the text is lost.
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

void Parser::OpenContent()
{
    BeforeContent();
    // Inside list text the number is still being read, so it is settled only when content comes
    // from outside that text.
    if (listTextDepth_ == 0)
        SettleListText();
    EnsureBlock();
    // A pending cell is written as a tab ahead of the content that follows it.
    if (cellPending_) {
        cellPending_ = false;
        AppendBodyText(QStringLiteral("\t"));
    }
}

void Parser::AppendBodyText(const QString &text)
{
    OpenContent();
    // Text with the same character properties joins runText_. A change writes the old run first,
    // because runProps_ describes the whole run and a run is inserted with one format.
    if (!runText_.isEmpty() && !(runProps_ == State().chr))
        FlushRun();
    runProps_ = State().chr;
    runText_ += text;
    blockHasContent_ = true;
    // Any text inside a field marks it as having a result, so closing the field's group does not
    // add a SYMBOL character.
    if (State().field >= 0)
        fields_[State().field].result = true;
}

void Parser::EnsureBlock()
{
    // Blocks are inserted lazily: ending a paragraph only sets pendingBlock_, so a final paragraph
    // mark leaves no empty block behind. A page break requested while the block was pending moves
    // onto the new block.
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
    // Order matters: the block must exist and its run must be written before ApplyBlockFormat,
    // which formats the cursor's current block.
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
    // An open paragraph with text is ended first, so the break falls before the next paragraph.
    // With a block pending, the break waits in nextPageBreak_; otherwise the current, still empty
    // block takes it.
    if (!pendingBlock_ && blockHasContent_)
        EndParagraph();
    if (pendingBlock_)
        nextPageBreak_ = true;
    else
        blockPageBreak_ = true;
}

void Parser::Finish()
{
    // Bytes still queued are decoded first, and a font table left open keeps its last entry.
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

// The words of the document as a whole: its code page, its tables of fonts,
// colours and styles, Unicode characters and binary data.
bool Parser::DocumentWord(const RtfKeywords::Keyword &keyword, bool has, int value)
{
    // on is true for a word without a parameter or with a non-zero one. The same three locals open
    // every word handler.
    [[maybe_unused]] const bool on = !has || value != 0;
    [[maybe_unused]] GroupState &state = State();
    [[maybe_unused]] const Destination destination = state.destination;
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
        // Once any two-byte code page is seen, doubleByte_ stays set for the rest of the parse,
        // and Run then sets the lexer's code page before every token.
        doubleByte_ = doubleByte_ || RtfLexer::IsDoubleByte(value);
        break;
    case Kw::Deff:
        defaultFont_ = value;
        break;
    case Kw::Uc:
        // The fallback count is kept in 0..255 and belongs to the group, so it ends when the group
        // ends.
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
        // A two-byte code page or charset anywhere in the font table also turns on double-byte
        // lexing.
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
            // Components outside 0..255 are clamped, so a value of 300 gives 255.
            const int component = qBound(0, value, 255);
            (keyword.kind == Kw::Red ? red_ : keyword.kind == Kw::Green ? green_ : blue_) = component;
            colorSet_ = true;
        }
        break;
    case Kw::Style:
    case Kw::CharStyle:
    case Kw::OtherStyle:
        // In the stylesheet, a paragraph or character style word names the entry being read. In
        // the body, only those two kinds are applied; other style kinds are not.
        if (destination == Destination::Stylesheet) {
            styleActive_ = keyword.kind != Kw::OtherStyle;
            styleNumber_ = value;
            styleCharacter_ = keyword.kind == Kw::CharStyle;
        } else if (destination == Destination::Body && keyword.kind != Kw::OtherStyle) {
            ApplyStyle(value, keyword.kind == Kw::CharStyle);
        }
        break;
    case Kw::DefTab:
        // Taken only in the body. A zero or missing value keeps the default that Read set.
        if (destination == Destination::Body && has && value > 0)
            RtfFormat::SetDefaultTab(document_, value);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace RtfReading

namespace {

using RtfReading::Parser;

// Skips a UTF-8 byte order mark, then spaces, tabs, CRs and LFs. Returns the offset of the first
// other byte, or the size when everything is blank.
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
    // Only the prefix is checked, so a byte order mark and a newline before "{\rtf1" still pass.
    return bytes.sliced(RtfStart(bytes)).startsWith("{\\rtf");
}

bool RtfReader::Read(const QByteArray &rtf, QTextDocument *document)
{
    error_.clear();
    // The document is cleared and its default tab set before the check, so a failed read leaves it
    // empty. The parser gets the data from the '{' on.
    document->clear();
    RtfFormat::SetDefaultTab(document, RtfFormat::DefaultTabTwips);
    if (!LooksLikeRtf(rtf)) {
        error_ = QCoreApplication::translate("RtfReader", "The data is not an RTF document.");
        return false;
    }
    Parser parser(QByteArrayView(rtf).sliced(RtfStart(rtf)), document);
    return parser.Run(&error_);
}
