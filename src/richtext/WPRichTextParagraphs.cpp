/*
 * Reads and sets the measures of the paragraphs at the caret or in the selection, and builds,
 * changes and dissolves bulleted and numbered lists. Spacing, indent and tab-stop setters all run
 * through ForSelectedBlocks, which rewrites each selected block's format inside one edit block and
 * then raises Changed(). A list's level is stored as its format's indent minus one, and
 * NewListFormat picks the style for a level, so ToggleList and ChangeListLevel agree on how deep
 * an item sits. RemoveFromList, shared with the key handling, takes a block out of its list and
 * sets its block indent to 0.
 */
#include "richtext/WPRichText.h"
#include "richtext/WPRichTextParts.h"

#include "base/WebLinks.h"
#include "richtext/TextAccessible.h"

#include "richtext/RtfPlainText.h"

#include "richtext/RtfCodePage.h"
#include "richtext/RtfFormat.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/WPFindDialog.h"

#include <QFile>
#include <QUrl>
#include <QGuiApplication>
#include <QImage>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QMimeData>

#include <memory>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QPalette>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QTextDocument>
#include <QTextList>

// Paragraphs: their values, bulleted and numbered lists with their levels,
// spacing, indents and tab stops.

TWPParagraphValues TWPRichText::ParagraphValues() const
{
    using RtfFormat::Measure;
    // Only the caret's block is read, even when the selection spans several paragraphs;
    // LineSpacing reports through its out parameter whether the height is proportional.
    const QTextBlockFormat format = textCursor().blockFormat();
    TWPParagraphValues v;
    v.FirstIndent = RtfFormat::Twips(format, Measure::FirstIndent);
    v.LeftIndent = RtfFormat::Twips(format, Measure::LeftIndent);
    v.RightIndent = RtfFormat::Twips(format, Measure::RightIndent);
    v.SpaceBefore = RtfFormat::Twips(format, Measure::SpaceBefore);
    v.SpaceAfter = RtfFormat::Twips(format, Measure::SpaceAfter);
    v.LineHeight = RtfFormat::LineSpacing(format, &v.LineMultiple);
    return v;
}

void TWPRichText::ForSelectedBlocks(const std::function<void(QTextBlockFormat &)> &change)
{
    if (isReadOnly())
        return;
    const QTextCursor cursor = textCursor();
    // Both ends are found by position, so a selection that ends at the very start of a paragraph
    // still includes that paragraph.
    QTextBlock block = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    // A separate cursor does the edits, so the user's caret and selection stay where they were,
    // and the edit block makes the whole change one undo step.
    QTextCursor edit(document());
    edit.beginEditBlock();
    for (;; block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        change(format);
        edit.setPosition(block.position());
        edit.setBlockFormat(format);
        // The test comes after the change, so the block at the selection start is changed even
        // when start and end fall in the same paragraph.
        if (block == last || !block.isValid())
            break;
    }
    edit.endEditBlock();
    viewport()->update();
    emit Changed();
}

namespace {

bool IsBulletStyle(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
        || style == QTextListFormat::ListSquare;
}

// The look of a new list at a level (0 the first): bullets and numbers
// change their kind from level to level, as word processors do.
QTextListFormat NewListFormat(bool numbered, int level)
{
    // Three styles per kind, chosen by level modulo 3: level 4 gets lower-case letters, as level 1
    // does.
    static const QTextListFormat::Style bullets[] = {
        QTextListFormat::ListDisc, QTextListFormat::ListCircle, QTextListFormat::ListSquare};
    static const QTextListFormat::Style numbers[] = {
        QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha,
        QTextListFormat::ListLowerRoman};
    QTextListFormat format;
    format.setStyle(numbered ? numbers[level % 3] : bullets[level % 3]);
    if (numbered)
        format.setNumberSuffix(QStringLiteral("."));
    // Level 0 is stored as indent 1; the readers below subtract one to get the level back.
    format.setIndent(level + 1);
    return format;
}

QList<QTextBlock> SelectedBlocks(const QTextCursor &cursor)
{
    QList<QTextBlock> blocks;
    QTextBlock block = cursor.document()->findBlock(cursor.selectionStart());
    const QTextBlock last = cursor.document()->findBlock(cursor.selectionEnd());
    // Collects the blocks from the start block to the end block inclusive; a plain caret gives
    // just its own block.
    for (; block.isValid(); block = block.next()) {
        blocks.append(block);
        if (block == last)
            break;
    }
    return blocks;
}

} // namespace

namespace editorparts {

// Takes a block out of its list; it keeps its own paragraph measures.
void RemoveFromList(QTextBlock block)
{
    if (QTextList *list = block.textList())
        list->remove(block);
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    // The paragraph's own indent level goes back to 0, so it does not stay indented once it is no
    // list item.
    format.setIndent(0);
    cursor.setBlockFormat(format);
}

} // namespace editorparts

bool TWPRichText::InBulletList() const
{
    const QTextList *list = textCursor().currentList();
    return list && IsBulletStyle(list->format().style());
}

bool TWPRichText::InNumberedList() const
{
    const QTextList *list = textCursor().currentList();
    return list && !IsBulletStyle(list->format().style());
}

void TWPRichText::ToggleBullets()
{
    ToggleList(false);
}

void TWPRichText::ToggleNumbering()
{
    ToggleList(true);
}

void TWPRichText::ToggleList(bool numbered)
{
    if (isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    // The caret's paragraph decides: a selection starting outside any list gets a new list, even
    // when later paragraphs are already items.
    const bool off = numbered ? InNumberedList() : InBulletList();
    cursor.beginEditBlock();
    if (off) {
        for (const QTextBlock &block : SelectedBlocks(cursor))
            editorparts::RemoveFromList(block);
    } else if (QTextList *list = cursor.currentList()) {
        // A list of the other kind changes its kind, on its level.
        const int level = qMax(0, list->format().indent() - 1);
        QTextListFormat format = list->format();
        format.setStyle(NewListFormat(numbered, level).style());
        // The suffix is cleared for bullets so a former "." does not stay in the format.
        format.setNumberSuffix(numbered ? QStringLiteral(".") : QString());
        list->setFormat(format);
    } else {
        // The first selected block creates the list at level 0 and the rest join it, so every
        // selected paragraph ends up in one first-level list.
        QTextList *made = nullptr;
        for (const QTextBlock &block : SelectedBlocks(cursor)) {
            if (!made) {
                QTextCursor first(block);
                made = first.createList(NewListFormat(numbered, 0));
            } else {
                made->add(block);
            }
        }
    }
    cursor.endEditBlock();
}

bool TWPRichText::ChangeListLevel(int step)
{
    const QTextCursor cursor = textCursor();
    if (isReadOnly() || !cursor.currentList())
        return false;
    QTextCursor edit(document());
    edit.beginEditBlock();
    for (const QTextBlock &block : SelectedBlocks(cursor)) {
        QTextList *list = block.textList();
        if (!list)
            continue;
        // An indent of 0 or less counts as level 0.
        const int level = qMax(0, list->format().indent() - 1);
        const int newLevel = level + step;
        if (newLevel < 0) {
            editorparts::RemoveFromList(block);
            continue;
        }
        // Levels run from 0 to 8; an item at level 8 stays as it is when moved deeper.
        if (newLevel > 8)
            continue;
        // The list of that level that the items before it belong to, as
        // long as no item of a higher level or no paragraph outside lists
        // stands between.
        QTextList *target = nullptr;
        // Example: A at level 1, B at level 2, C moving from 0 to 1: B is deeper, so the walk goes
        // on, and A matches, so C joins A's list.
        for (QTextBlock before = block.previous(); before.isValid(); before = before.previous()) {
            QTextList *other = before.textList();
            if (!other)
                break;
            // No qMax here: a list with indent 0 gives -1, lower than any new level, which ends
            // the walk.
            const int otherLevel = other->format().indent() - 1;
            if (otherLevel == newLevel) {
                target = other;
                break;
            }
            if (otherLevel < newLevel)
                break;
        }
        if (target) {
            target->add(block);
        } else {
            // A new list keeps the kind, bullets or numbers, of the list the item leaves.
            const bool numbered = !IsBulletStyle(list->format().style());
            QTextCursor item(block);
            item.createList(NewListFormat(numbered, newLevel));
        }
    }
    edit.endEditBlock();
    return true;
}

void TWPRichText::SetParagraphSpacing(int spaceBefore, int spaceAfter, int lineHeight, bool lineMultiple)
{
    ForSelectedBlocks([&](QTextBlockFormat &format) {
        using RtfFormat::Measure;
        // Negative spacing is clamped to 0; indents below are passed through, so a negative first
        // indent is kept.
        RtfFormat::SetTwips(format, Measure::SpaceBefore, qMax(0, spaceBefore));
        RtfFormat::SetTwips(format, Measure::SpaceAfter, qMax(0, spaceAfter));
        RtfFormat::SetLineSpacing(format, lineHeight, lineMultiple);
    });
}

void TWPRichText::SetParagraphIndents(int firstIndent, int leftIndent, int rightIndent)
{
    ForSelectedBlocks([&](QTextBlockFormat &format) {
        using RtfFormat::Measure;
        RtfFormat::SetTwips(format, Measure::FirstIndent, firstIndent);
        RtfFormat::SetTwips(format, Measure::LeftIndent, leftIndent);
        RtfFormat::SetTwips(format, Measure::RightIndent, rightIndent);
    });
}

QList<QTextOption::Tab> TWPRichText::TabStops() const
{
    // The tab stops of the caret's paragraph only.
    return textCursor().blockFormat().tabPositions();
}

void TWPRichText::SetTabStops(const QList<QTextOption::Tab> &tabs)
{
    // Every selected paragraph gets the same stops, replacing its own.
    ForSelectedBlocks([&](QTextBlockFormat &format) { format.setTabPositions(tabs); });
}
