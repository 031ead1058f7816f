// The RTF reader: lists, their tables (\listtable, \listoverridetable), the
// older \pn numbering and the fallback text of numbers.

#include "richtext/RtfReaderParser.h"

namespace RtfReading {

// The list format of a level of the list table.
QTextListFormat ListFormatOf(const ListLevelDef &def)
{
    QTextListFormat format;
    // Any \levelnfc not matched below, 0 included, keeps this decimal style.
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
        // The first character of the level text is its length, so the bullet is the character
        // after it; an empty text gives QChar(), code 0, which matches no case below and leaves a
        // disc.
        const QString text = def.text.mid(1);
        const QChar c = text.isEmpty() ? QChar() : text.at(0);
        // A character in U+F000..U+F0FF is compared 0xF000 lower, so U+F0A7 counts as 0xA7 and
        // gives a square.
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
            // Codes 0 to 8 are the placeholders for the level numbers. In the example above first
            // and last are both 1, so the prefix is "(" and the suffix ")".
            if (text.at(i).unicode() < 9) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        format.setNumberPrefix(first < 0 ? QString() : text.left(first));
        // With no placeholder there is no prefix and the suffix is "."; with several, the text
        // between the first and the last is dropped.
        format.setNumberSuffix(first < 0 ? QStringLiteral(".") : text.mid(last + 1));
        if (def.start != 1)
            format.setProperty(RtfFormat::ListStart, def.start); // bullets count nothing
    }
    return format;
}

void Parser::ListWord(Kw kind, bool has, int value)
{
    GroupState &state = State();
    const Destination destination = state.destination;
    // The word is read by the destination of the current group: \pn numbering, the override table,
    // the list table, then one list level.
    if (destination == Destination::Numbering) {
        switch (kind) {
        case Kw::PnBullet:
            numbering_.numbering = QTextListFormat::ListDisc;
            break;
        case Kw::PnBody:
            numbering_.numberingLevel = 0;
            break;
        case Kw::PnLevel:
            // \pnlvlN counts levels from 1, so N is stored one lower: \pnlvl3 gives 2, and 0 or
            // less gives 0.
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
        // A new override starts with id 0, so a \listid from an earlier override does not carry
        // over.
        case Kw::ListOverride: overrideListId_ = 0; break;
        case Kw::ListId: overrideListId_ = value; break;
        // \lsN is mapped to the index of the definition whose id matches the override's \listid,
        // so \listid must come before \ls. If several definitions share that id, the last one
        // wins. With no match nothing is stored, and ListOf then reads the paragraph as bullets.
        // The map stops growing at 4096 entries.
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
    // After 4096 definitions a further \list group is skipped, so its words cannot change the last
    // definition kept.
    if (kind == Kw::List && destination == Destination::ListTable) {
        if (listDefs_.size() < 4096)
            listDefs_.emplace_back();
        else
            state.destination = Destination::Skip;
        return;
    }
    // List-table words that come before any \list are dropped.
    if (listDefs_.empty())
        return;
    ListDef &list = listDefs_.back();
    if (destination == Destination::ListTable) {
        if (kind == Kw::ListId)
            list.id = value;
        else if (kind == Kw::ListLevel) {
            // A list has at most nine levels, and the level being read is always levels - 1; a
            // tenth \listlevel group is skipped with all that it holds.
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
    // The rest of the \leveltext group is read under LevelText.
    case Kw::LevelText: state.destination = Destination::LevelText; break;
    case Kw::Li:
        // Indents are clamped to ±MaxTwips. indentSet makes ListOf take them in place of the first
        // item's indents.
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

// Only a defined level with \levelnfc 255 hides its number. For example, \ls2\ilvl1 is false when
// override 2's definition has at least two levels and level 1 has nfc 255. A level beyond those
// defined, or an unmapped \ls, shows its number.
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
    // Keys keep the two kinds apart. \lsN\ilvlL gives N*16+L, so \ls3\ilvl2 gives 50, and each is
    // at least 16. \pn level L gives -1-L, so level 0 gives -1.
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
    // With no indents from the level definition, or for \pn, the list takes the indents of the
    // paragraph that creates it.
    if (!format->hasProperty(RtfFormat::ListLeftTwips)) {
        // The level's indents are those of its first item.
        format->setProperty(RtfFormat::ListLeftTwips, para.leftIndent);
        format->setProperty(RtfFormat::ListFirstTwips, para.firstIndent);
    }
    // QTextListFormat counts indent from 1, so level 0 gets indent 1.
    format->setIndent(level + 1);
    // The QPointer is null when no list was stored for the key or the list has since been deleted.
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
    // Acts only once the number text has been read, and clears the flag first, so each number text
    // is handled once.
    if (!listTextDone_)
        return;
    listTextDone_ = false;
    if (!IsListItem(State().para))
        return; // the paragraph is no list item: its number stays as text
    if (listTextCell_ != cellChanges_)
        return; // its number went into a cell or out of one: it stays as text
    // The buffered run must be in the document before the range up to the cursor is removed.
    FlushRun();
    QTextCursor text(cursor_.document());
    text.setPosition(listTextStart_);
    text.setPosition(cursor_.position(), QTextCursor::KeepAnchor);
    text.removeSelectedText();
    // Removing the number may leave the block empty, so its content is worked out again from the
    // cursor's offset in the block.
    blockHasContent_ = cursor_.position() > cursor_.block().position();
}

// The words of the body about lists: the list tables' groups, \pn, the
// fallback text of a number and the list and level a paragraph is in.
bool Parser::ListBodyWord(const RtfKeywords::Keyword &keyword, bool has, int value)
{
    [[maybe_unused]] const bool on = !has || value != 0;
    [[maybe_unused]] GroupState &state = State();
    [[maybe_unused]] const Destination destination = state.destination;
    switch (keyword.kind) {
    case Kw::ListTable:
        state.destination = Destination::ListTable;
        break;
    case Kw::ListOverrideTable:
        state.destination = Destination::ListOverrides;
        break;
    case Kw::Pn:
        // \pn starts a number only in the body; numbering_ is reset with decimal style, and the
        // depth of the group is recorded.
        if (destination == Destination::Body) {
            state.destination = Destination::Numbering;
            numbering_ = ParaProps();
            numbering_.numbering = QTextListFormat::ListDecimal;
            numberingDepth_ = stack_.size();
        } else {
            // \pn met elsewhere is ignored, together with everything nested in it.
            state.destination = Destination::Skip;
        }
        break;
    case Kw::ListText:
        // listTextDepth_ is 0 only while no \listtext group is being read, so a nested one adds no
        // second start.
        if (destination == Destination::Body && listTextDepth_ == 0) {
            // Inside a cell not yet ended by \cell the number is the cell's
            // (see BeforeContent).
            if (!inCell_)
                BeforeContent();
            // A number text still waiting from the paragraph before is settled before the new
            // one's start is recorded.
            SettleListText();
            EnsureBlock();
            FlushRun();
            // The start position, the cell counter and the group depth let SettleListText later
            // remove exactly this number, and only within the same cell.
            listTextStart_ = cursor_.position();
            listTextCell_ = cellChanges_;
            listTextDepth_ = stack_.size();
        }
        break;
    case Kw::Ls:
        // \lsN is clamped to 0..65535; 0 means no list.
        state.para.list = qBound(0, value, 0xFFFF);
        break;
    case Kw::Ilvl:
        // \ilvlN is clamped to 0..8, the nine levels a definition can hold.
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
        // These words are taken here, and so are kept from the other rooms, but they change
        // nothing while read in the body.
        break; // only in the list tables and \pn
    default:
        // False lets the other rooms try the word.
        return false;
    }
    return true;
}

} // namespace RtfReading
