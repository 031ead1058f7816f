// The RTF reader: fonts, colours and styles, and the look of characters and
// paragraphs.

#include "richtext/RtfReaderParser.h"

namespace RtfReading {

// The code page for text in the given properties: the font's explicit code page wins, then the
// page of its charset, then the document's. A font number missing from the table, or a charset
// that OfCharset maps to 0, falls through to the document's page.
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
    // A negative number stands for the document's default font number.
    const auto it = fonts_.constFind(number < 0 ? defaultFont_ : number);
    return it == fonts_.constEnd() ? nullptr : &it.value();
}

QColor Parser::ColorOf(int index) const
{
    // Index 0, and any index outside the table, means no colour: an invalid QColor, which callers
    // skip.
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
    // A font number missing from the table leaves the family unset.
    if (const FontEntry *font = FontOf(chr.font)) {
        format.setFontFamilies(QStringList{font->name});
        if (font->hint != QFont::AnyStyle)
            format.setFontStyleHint(font->hint);
        if (font->charset == 2)
            format.setProperty(RtfFormat::SymbolCharset, true);
    }
    // Sizes are kept in half-points: 24 gives 12 pt.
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
        // The offset is a percentage of the font size: a raise of 6 half-points in a 24 half-point
        // font gives 100 * 6 / 24 = 25.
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

// Builds a fresh block format from State().para and sets it on the cursor's current block, so
// anything not set here returns to its default. It then joins the block to its list or creates
// one, and sets the paragraph mark's character format.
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
    // A block counts as listed only if it is a list item that shows its number.
    const bool listed = IsListItem(para) && ShowsNumber(para);
    if (listed) {
        list = ListOf(para, &listFormat);
        // A list item's indents are stored relative to its list level: a left indent of 1080 under
        // a level at 720 gives 360.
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
    // Measures of zero are left unset rather than written as zero.
    for (const auto &[measure, twips] : measures) {
        if (twips != 0)
            RtfFormat::SetTwips(format, measure, twips);
    }
    if (para.lineSpacing != 0)
        RtfFormat::SetLineSpacing(format, para.lineSpacing, para.lineMultiple);
    if (!para.tabs.empty()) {
        QList<QTextOption::Tab> tabs;
        for (const TabStop &tab : para.tabs) {
            // Decimal tabs become delimiter tabs aligned on '.'.
            QTextOption::Tab t(RtfFormat::LayoutOfTwips(tab.twips), tab.type,
                               tab.type == QTextOption::DelimiterTab ? QChar('.') : QChar());
            tabs.append(t);
        }
        format.setTabPositions(tabs);
    }
    if (para.keep)
        format.setNonBreakableLines(true);
    // Outline levels 0..8 become heading levels 1..9.
    if (para.outlineLevel >= 0)
        format.setHeadingLevel(para.outlineLevel + 1);
    // blockPageBreak_ carries a page break that came while this block was open or pending.
    if (para.pageBreakBefore || blockPageBreak_)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor_.setBlockFormat(format);
    // An existing list takes the block. Otherwise a listed paragraph creates a list and files it
    // under a key: list * 16 + level for list-table numbering (list 2, level 1 gives 33), or -1 -
    // level for the older numbering.
    if (list) {
        list->add(cursor_.block());
    } else if (listed) {
        const int key = para.list > 0 ? para.list * 16 + para.level : -1 - para.numberingLevel;
        documentLists_.insert(key, cursor_.createList(listFormat));
    }
    // The paragraph mark takes the current character look, but never a link or right-to-left
    // handling.
    CharProps mark = State().chr;
    mark.link = -1; // a paragraph mark is never part of a link
    mark.rightToLeft = false;
    cursor_.setBlockCharFormat(CharFormatOf(mark));
}

// Called at each ';', when a font table group ends, and when a new font entry starts. Only an
// entry opened by a font word is stored, under its number; the entry is then reset.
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

// Stores the properties gathered in the stylesheet group so far under the number and kind. The
// link is cleared, so applying a style never turns text into a link. Beyond 4096 entries, styles
// are dropped.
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
    // take copies a style value only where the current value still equals the default. A property
    // set explicitly to its default value therefore counts as unset: bold turned off before
    // applying a bold style still ends up bold.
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
    // A character style stops here; paragraph properties come only from paragraph styles.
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
    // Line spacing and its multiple flag move together, and are taken only when no spacing is set.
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

// The words of the characters' look.
bool Parser::CharacterWord(const RtfKeywords::Keyword &keyword, bool has, int value)
{
    [[maybe_unused]] const bool on = !has || value != 0;
    [[maybe_unused]] GroupState &state = State();
    [[maybe_unused]] const Destination destination = state.destination;
    switch (keyword.kind) {
    case Kw::Font:
        // In the font table, this word starts a new entry and commits the previous one; elsewhere
        // it picks the run's font.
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
        // Negative indexes are clamped to 0.
        state.chr.assocFont = qMax(0, value);
        break;
    case Kw::AssocFontSize:
        // Without a parameter the size is 24 half-points (12 pt); otherwise it is clamped to
        // 2..3276, which also keeps the baseline division in CharFormatOf from dividing by zero.
        state.chr.assocHalfPoints = has ? qBound(2, value, 3276) : 24;
        break;
    case Kw::AssocBold:
        state.chr.assocBold = on ? 1 : 0;
        break;
    case Kw::AssocItalic:
        state.chr.assocItalic = on ? 1 : 0;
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
        // Both raise and lower default to 6 half-points; lowering stores a negative baseline.
        state.chr.baseline = has ? qBound(0, value, 3276) : 6;
        break;
    case Kw::Dn:
        state.chr.baseline = -(has ? qBound(0, value, 3276) : 6);
        break;
    default:
        return false;
    }
    return true;
}

// The words of paragraphs: their look, their tab stops, and the breaks and
// characters that end or fill them.
bool Parser::ParagraphWord(const RtfKeywords::Keyword &keyword, bool has, int value)
{
    [[maybe_unused]] const bool on = !has || value != 0;
    [[maybe_unused]] GroupState &state = State();
    [[maybe_unused]] const Destination destination = state.destination;
    switch (keyword.kind) {
    case Kw::OutlineLevel:
        // A missing value, or a level outside 0..8, clears the outline level.
        state.para.outlineLevel = has && value >= 0 && value < 9 ? value : -1;
        break;
    case Kw::RtlPar:
        state.para.direction = Qt::RightToLeft;
        break;
    case Kw::LtrPar:
        state.para.direction = Qt::LeftToRight;
        break;
    case Kw::Pard:
        state.para = ParaProps();
        // Resetting the paragraph also forgets borderSide_.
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
        // A stop takes the kind set by the preceding TabRight, TabCenter or TabDecimal word, and
        // the kind resets to left. A stop beyond the 64th, or one outside 0..MaxTwips, is dropped,
        // but the kind still resets. A bar tab sets no stop.
        if (state.para.tabs.size() < 64 && value >= 0 && value <= RtfFormat::MaxTwips)
            state.para.tabs.push_back({value, state.para.nextTab});
        state.para.nextTab = QTextOption::LeftTab;
        break;
    case Kw::TabBar:
        state.para.nextTab = QTextOption::LeftTab;
        break;
    case Kw::Par:
        if (destination == Destination::Body) {
            // cellPending_ is cleared for the same reason as with a backslash-newline.
            cellPending_ = false;
            EndParagraph();
        } else if (destination == Destination::Footnote
                   && footnoteText_.size() < RtfFormat::MaxFootnoteLength) {
            // In a footnote, paragraph ends become newlines in its text.
            footnoteText_ += QLatin1Char('\n');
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
    case Kw::Char:
        // A word that stands for one character appends keyword.ch as text.
        AppendText(QString(QChar(keyword.ch)));
        break;
    default:
        return false;
    }
    return true;
}

} // namespace RtfReading
