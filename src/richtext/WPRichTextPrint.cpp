// The editor operations that printing uses: the page in twips, the font
// table of another editor, a heading paragraph and appending a document.

#include "richtext/WPRichText.h"

#include "richtext/RtfFormat.h"
#include "richtext/RtfPicture.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

// Copies only the other editor's font table; none of its text or paragraphs comes with it.
void TWPRichText::TakeOverTables(const TWPRichText &other)
{
    fontTable_ = other.fontTable_;
}

// Replaces the text of the document's first paragraph in one undo step, setting its indents and
// spacing in twips and its character attributes.
void TWPRichText::FillFirstParagraph(const QString &text, const TWPCharAttr &attr,
                                     const TWPParagraphValues &values)
{
    using RtfFormat::Measure;
    QTextBlockFormat block;
    RtfFormat::SetTwips(block, Measure::FirstIndent, values.FirstIndent);
    RtfFormat::SetTwips(block, Measure::LeftIndent, values.LeftIndent);
    RtfFormat::SetTwips(block, Measure::RightIndent, values.RightIndent);
    RtfFormat::SetTwips(block, Measure::SpaceBefore, values.SpaceBefore);
    RtfFormat::SetTwips(block, Measure::SpaceAfter, values.SpaceAfter);
    // Twips at least (positive) or exactly (negative).
    RtfFormat::SetLineSpacing(block, values.LineHeight, false);

    const QTextCharFormat chars = CharFormatOf(attr);

    // The selection runs from the start of the first block to its end, so only that paragraph's
    // text is removed and the blocks after it stay.
    QTextCursor cursor(document()->begin());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.setBlockFormat(block);
    // Giving the block's own character format as well keeps the attributes on the paragraph even
    // when text is empty.
    cursor.setBlockCharFormat(chars);
    cursor.insertText(text, chars);
    cursor.endEditBlock();
}

// Appends the other editor's whole document in one undo step. insertBlock first opens a new
// paragraph with the other's first block and character formats, so the fragment does not run into
// this document's last paragraph.
void TWPRichText::FastAppendText(const TWPRichText &other)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    const QTextBlock first = other.document()->begin();
    cursor.insertBlock(first.blockFormat(), first.charFormat());
    cursor.insertFragment(QTextDocumentFragment(other.document()));
    cursor.endEditBlock();
    // Runs after the edit block closes, once the appended text is in the document.
    RtfPicture::AddResources(document());
}
