/*
 * Walks the document word by word for a spell check, lets a dialog select and replace each word,
 * and also adds the context menu and word wrap. StartWordScan resets scanPosition_, wordStart_ and
 * wordEnd_, and it must be called before the first NextWord. NextWord moves scanPosition_ on and
 * records the bounds of each word it returns. SelectCurrentWord and ReplaceSelection use those
 * bounds, and a replacement moves scanPosition_ past the new text. WordsIn applies the same word
 * rule to a plain string.
 */
#include "richtext/WPRichText.h"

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

// Words: the scan the spell checker walks, selecting and replacing a word,
// the context menu and word wrap.

namespace {

// Replacement text is cut to its first 255 characters.
constexpr int MaxReplacement = 255;

bool IsWordCharacter(QChar c)
{
    // Letters and digits of any script count, and so do straight and typographic apostrophes, so a
    // word such as "don't" is one word.
    return c.isLetterOrNumber() || c == QLatin1Char('\'') || c == QChar(0x2019);
}

} // namespace

void TWPRichText::StartWordScan()
{
    scanPosition_ = 0;
    wordStart_ = wordEnd_ = -1;
    // The check starts at the beginning whatever the user had selected
    // (Ctrl+A, a match Find left): that selection is not the check's word.
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        cursor.clearSelection();
        setTextCursor(cursor);
    }
}

QString TWPRichText::NextWord()
{
    // After the dialog selected a word (or replaced it), the scan goes on
    // after it; any other selection is not the dialog's.
    if (wordStart_ >= 0 && textCursor().hasSelection() && textCursor().selectionStart() == wordStart_)
        scanPosition_ = qMax(scanPosition_, textCursor().selectionEnd());
    const QTextDocument *doc = document();
    // characterCount includes the final paragraph separator, so end stops before it.
    const int end = doc->characterCount() - 1;
    int pos = scanPosition_;
    for (;;) {
        while (pos < end && !IsWordCharacter(doc->characterAt(pos)))
            ++pos;
        if (pos >= end) {
            scanPosition_ = end;
            wordStart_ = wordEnd_ = -1;
            return QString();
        }
        const int start = pos;
        while (pos < end && IsWordCharacter(doc->characterAt(pos)))
            ++pos;
        // quotes around a word are not part of it; a run of quotes alone is
        // no word, and the scan goes on after it
        int wordEnd = pos;
        // Quotes are trimmed from both ends. For example, a run "'hello'" starting at 0 ends at 7
        // and trims to 1..6, so wordStart_ is 1, wordEnd_ is 6 and scanPosition_ is 7. A run of
        // quotes alone trims to nothing and the loop resumes after it.
        while (wordEnd > start && !doc->characterAt(wordEnd - 1).isLetterOrNumber())
            --wordEnd;
        int wordStart = start;
        while (wordStart < wordEnd && !doc->characterAt(wordStart).isLetterOrNumber())
            ++wordStart;
        if (wordStart == wordEnd)
            continue;
        wordStart_ = wordStart;
        wordEnd_ = wordEnd;
        scanPosition_ = pos;
        QTextCursor word(document());
        word.setPosition(wordStart_);
        word.setPosition(wordEnd_, QTextCursor::KeepAnchor);
        return word.selectedText();
    }
}

// Returns start and length pairs. For example, "it's 'ok'" gives (0,4) and (6,2). Trailing
// non-word characters leave start equal to end, so no pair is added and the loop ends.
QList<QPair<int, int>> TWPRichText::WordsIn(const QString &text)
{
    QList<QPair<int, int>> words;
    const int end = int(text.size());
    int pos = 0;
    while (pos < end) {
        while (pos < end && !IsWordCharacter(text.at(pos)))
            ++pos;
        const int start = pos;
        while (pos < end && IsWordCharacter(text.at(pos)))
            ++pos;
        int wordEnd = pos;
        while (wordEnd > start && !text.at(wordEnd - 1).isLetterOrNumber())
            --wordEnd;
        int wordStart = start;
        while (wordStart < wordEnd && !text.at(wordStart).isLetterOrNumber())
            ++wordStart;
        if (wordStart < wordEnd)
            words.append({wordStart, wordEnd - wordStart});
    }
    return words;
}

void TWPRichText::SelectCurrentWord()
{
    if (wordStart_ < 0)
        return;
    SetSelection(wordStart_, wordEnd_ - wordStart_);
}

void TWPRichText::ReplaceSelection(const QString &text)
{
    if (isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    // The attributes of the first selected character stay.
    QTextCursor first(document());
    // charFormat reports the character before the cursor. Stepping one character in therefore
    // reads the first selected character; with no selection it reads the one before the caret.
    first.setPosition(start);
    if (cursor.hasSelection())
        first.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat format = first.charFormat();
    const QString replacement = text.left(MaxReplacement);
    cursor.insertText(replacement, format);
    // The new text is selected, so NextWord's check for a selection at wordStart_ still matches
    // it.
    SetSelection(start, int(replacement.size()));
    // During a scan, the next word is looked for after the replacement rather than inside it.
    if (wordStart_ >= 0)
        scanPosition_ = start + int(replacement.size());
}

void TWPRichText::SetSelection(int start, int length)
{
    const int end = document()->characterCount() - 1;
    QTextCursor cursor(document());
    // Both ends are clamped to the text before the final separator, so out-of-range values select
    // up to the last character.
    cursor.setPosition(qBound(0, start, end));
    cursor.setPosition(qBound(0, start + length, end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
    viewport()->update();
}

void TWPRichText::contextMenuEvent(QContextMenuEvent *event)
{
    // The event position is in viewport pixels. The standard menu takes a document position, so
    // the scroll offsets are added.
    const QPoint inDocument =
        event->pos() + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    std::unique_ptr<QMenu> menu(createStandardContextMenu(inDocument));
    // The hook gets the viewport position and can change the menu before it shows; the unique_ptr
    // deletes the menu once exec returns.
    if (ContextMenuHook)
        ContextMenuHook(menu.get(), event->pos());
    menu->exec(event->globalPos());
}

void TWPRichText::SetWordWrap(bool on)
{
    // WidgetWidth wraps at the viewport's width.
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    viewport()->update();
}

bool TWPRichText::WordWrap() const
{
    return lineWrapMode() != QTextEdit::NoWrap;
}
