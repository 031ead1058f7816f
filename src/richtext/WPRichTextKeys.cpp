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

// Keys and the mouse: the editor's own command keys, links opened with
// Ctrl+click, and the pointer over a link.

namespace {

// The editor's own command keys: undo, redo and the three style toggles.
enum class EditorKey { None, Undo, Redo, Bold, Italic, Underline };

EditorKey EditorKeyOf(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_Z)
        return EditorKey::Redo;
    if (modifiers != Qt::ControlModifier)
        return EditorKey::None;
    switch (event->key()) {
    case Qt::Key_Z: return EditorKey::Undo;
    case Qt::Key_Y: return EditorKey::Redo;
    case Qt::Key_B: return EditorKey::Bold;
    case Qt::Key_I: return EditorKey::Italic;
    case Qt::Key_U: return EditorKey::Underline;
    default: return EditorKey::None;
    }
}

} // namespace

bool TWPRichText::event(QEvent *event)
{
    // These keys belong to the editor while it has the focus, whatever
    // the platform's key bindings or a menu's shortcuts say.
    if (event->type() == QEvent::ShortcutOverride
        && EditorKeyOf(static_cast<QKeyEvent *>(event)) != EditorKey::None) {
        event->accept();
        return true;
    }
    // While the list of tags is shown, its keys are its own (Tab, before it
    // could move the focus; Escape and Enter, before a shortcut).
    if (tagCompletion_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && tagCompletion_->WantsKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        if (event->type() == QEvent::KeyPress)
            tagCompletion_->TakeKey(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QTextEdit::event(event);
}

void TWPRichText::SetTagChoices(std::function<QList<TWPTagChoice>()> choices)
{
    if (!tagCompletion_)
        tagCompletion_ = new TWPTagCompletion(this);
    tagCompletion_->SetChoices(std::move(choices));
}

void TWPRichText::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        UpdateLinkCursor(event->modifiers() | Qt::ControlModifier);
    switch (EditorKeyOf(event)) {
    case EditorKey::Undo:
        if (!isReadOnly())
            undo();
        return;
    case EditorKey::Redo:
        if (!isReadOnly())
            redo();
        return;
    case EditorKey::Bold:
        ToggleStyle(TWPCharAttr::Bold);
        return;
    case EditorKey::Italic:
        ToggleStyle(TWPCharAttr::Italic);
        return;
    case EditorKey::Underline:
        ToggleStyle(TWPCharAttr::Underline);
        return;
    case EditorKey::None:
        break;
    }
    // Alt with a letter is a command key (a button's or a menu's); one that
    // no command takes must not type its letter into the entry.
    if ((event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier)
        && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->ignore();
        return;
    }
    const bool newParagraph = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !isReadOnly();
    // In a table (outside a list): Tab goes to the next cell, and from the
    // last cell makes a new row; Shift+Tab goes back a cell.
    if (!textCursor().currentList() && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (QTextTable *table = textCursor().currentTable()) {
            const QTextTableCell cell = table->cellAt(textCursor());
            const int columns = table->columns();
            int index = cell.row() * columns + cell.column()
                + (event->key() == Qt::Key_Backtab ? -1 : cell.columnSpan());
            if (index >= table->rows() * columns && !isReadOnly()) {
                const QTextCharFormat here = textCursor().charFormat();
                table->appendRows(1);
                editorparts::FormatEmptyCells(table, here);
                emit Changed();
            }
            index = qBound(0, index, table->rows() * columns - 1);
            QTextCursor to = table->cellAt(index / columns, index % columns).firstCursorPosition();
            to.movePosition(QTextCursor::EndOfBlock);
            setTextCursor(to);
            return;
        }
    }
    // In a list: Tab and Shift+Tab at the start of an item change its
    // level; Enter on an empty item ends the list there.
    if (!isReadOnly() && textCursor().currentList()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QTextCursor cursor = textCursor();
        const bool atItemStart = cursor.hasSelection() || cursor.atBlockStart();
        if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && atItemStart) {
            const bool up = event->key() == Qt::Key_Backtab
                || (event->modifiers() & Qt::ShiftModifier);
            ChangeListLevel(up ? -1 : 1);
            return;
        }
        if (newParagraph && !(event->modifiers() & Qt::ShiftModifier) && !cursor.hasSelection()
            && cursor.block().length() <= 1) {
            QTextCursor edit(cursor);
            edit.beginEditBlock();
            editorparts::RemoveFromList(cursor.block());
            edit.endEditBlock();
            return;
        }
    }
    const QTextCharFormat typing = currentCharFormat();
    QTextEdit::keyPressEvent(event);
    if (tagCompletion_)
        tagCompletion_->AfterTyping(!event->text().isEmpty() && event->text().at(0).isPrint());
    // A new paragraph goes on in the attributes that were being typed,
    // also when the one it leaves is empty: one step to undo with it, and
    // no change of its own.
    QTextCursor cursor = textCursor();
    if (newParagraph && cursor.block().length() <= 1 && cursor.block().charFormat() != typing) {
        loading_ = true;
        cursor.joinPreviousEditBlock();
        cursor.setBlockCharFormat(typing);
        cursor.endEditBlock();
        loading_ = false;
        setCurrentCharFormat(typing);
    }
}

void TWPRichText::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        UpdateLinkCursor(event->modifiers() & ~Qt::ControlModifier);
    QTextEdit::keyReleaseEvent(event);
}

void TWPRichText::UpdateLinkCursor(Qt::KeyboardModifiers modifiers)
{
    const bool overLink = (modifiers & Qt::ControlModifier) && viewport()->rect().contains(mouse_)
        && !anchorAt(mouse_).isEmpty();
    viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void TWPRichText::mousePressEvent(QMouseEvent *event)
{
    // Ctrl+click on a link opens it; a plain click edits the text as usual.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        pressedLink_ = anchorAt(event->position().toPoint());
        if (!pressedLink_.isEmpty()) {
            event->accept();
            return;
        }
    }
    QTextEdit::mousePressEvent(event);
}

void TWPRichText::mouseReleaseEvent(QMouseEvent *event)
{
    if (!pressedLink_.isEmpty() && event->button() == Qt::LeftButton) {
        const QString link = pressedLink_;
        pressedLink_.clear();
        if (anchorAt(event->position().toPoint()) == link) {
            QUrl url(link);
            if (url.scheme().isEmpty())
                url = QUrl::fromUserInput(link); // www.example.org
            OpenWebAddress(url.toString());
        }
        event->accept();
        return;
    }
    QTextEdit::mouseReleaseEvent(event);
}

void TWPRichText::mouseMoveEvent(QMouseEvent *event)
{
    QTextEdit::mouseMoveEvent(event);
    mouse_ = event->position().toPoint();
    UpdateLinkCursor(event->modifiers());
}

void TWPRichText::leaveEvent(QEvent *event)
{
    mouse_ = QPoint(-1, -1);
    QTextEdit::leaveEvent(event);
}
