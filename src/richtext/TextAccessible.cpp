/*
 * Gives screen readers a text interface for marked QTextEdit boxes, in place of Qt's own.
 * ReadTextAsScreenReadersDo marks a box with a property and, once per process, installs the
 * factory TextAccessibleFor, which builds a TextAccessible for each marked box; the mark also
 * fixes whether the box counts as a document or an editable text. A document exposes its links as
 * LinkAccessible children, created on demand and cached by link index. These children and
 * LinkFocusTeller both find links by rescanning the document with LinksOf, so a given index means
 * the same link everywhere. Text handed out passes through SymbolFontText, so symbol-font runs
 * read as what they draw.
 */
#include "richtext/TextAccessible.h"

#include "richtext/SymbolFontText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace {

// Name of the dynamic property that marks a box. Its value is "document" or "text" and is read
// back by TextAccessibleFor.
const char *const Marked = "quillaryReadsText";

// One link of a read-only box.
struct Link
{
    // A half-open range [start, end) of document positions.
    int start = 0, end = 0; // offsets in the box's text
    QString text, href;
};

QList<Link> LinksOf(const QTextDocument *document)
{
    QList<Link> links;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Skips fragments that are not anchors and anchors with an empty href.
            if (!fragment.isValid() || !format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            // A link's text may be cut into fragments by formatting.
            if (!links.isEmpty() && links.last().end == fragment.position()
                && links.last().href == format.anchorHref()) {
                // Example: fragments [10,14) and [14,20) with the same href merge into [10,20). A
                // link broken by a paragraph break stays two links, because the separator's
                // position lies between the two parts.
                links.last().end += fragment.length();
                links.last().text += fragment.text();
                continue;
            }
            links.append({fragment.position(), fragment.position() + fragment.length(), fragment.text(),
                          format.anchorHref()});
        }
    }
    return links;
}

// Follows a link of a browser as a click would.
void FollowLink(QTextEdit *box, const QString &href)
{
    auto *browser = qobject_cast<QTextBrowser *>(box);
    if (!browser)
        return;
    // A relative href is resolved against the page shown, as a click in the browser would resolve
    // it.
    const QUrl url = browser->source().resolved(QUrl(href));
    emit browser->anchorClicked(url);
    // With openLinks off, emitting the signal is the whole effect, and following the link is left
    // to whoever handles it.
    if (!browser->openLinks())
        return;
    const QString scheme = url.scheme();
    // External schemes go to the desktop only when the browser allows it; file, qrc and
    // scheme-less links load in the browser itself.
    if (browser->openExternalLinks() && !scheme.isEmpty() && scheme != QLatin1String("file")
        && scheme != QLatin1String("qrc"))
        QDesktopServices::openUrl(url);
    else
        browser->setSource(url);
}

// Accessible interface for one link, known only by its box and its index in LinksOf. It keeps no
// copy of the link, so each query sees the document as it is now.
class LinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    LinkAccessible(QTextEdit *box, int index) : box_(box), index_(index) {}

    Link link() const
    {
        const QList<Link> links = box_ ? LinksOf(box_->document()) : QList<Link>();
        // An index past the links present now gives an empty Link: the range [0,0) with no text.
        return index_ < links.size() ? links.at(index_) : Link();
    }

    bool isValid() const override { return !box_.isNull(); }
    // No QObject stands behind a link; its parent is the box's interface.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return box_ ? box_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(box_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const Link l = link();
        // Named by its text only: its address ("started.html") is nothing
        // a reader of the help needs to hear.
        return t == QAccessible::Name ? l.text.simplified() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!box_)
            return {};
        const Link l = link();
        QTextCursor start(box_->document());
        start.setPosition(l.start);
        QTextCursor end(box_->document());
        end.setPosition(l.end);
        // Unites the caret rectangles at both ends in viewport coordinates, then moves the result
        // to screen coordinates. A link wrapped over several lines gets a box spanning those
        // lines.
        const QRect area = box_->cursorRect(start).united(box_->cursorRect(end));
        return QRect(box_->viewport()->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.linked = true;
        state.focusable = true;
        if (box_) {
            const QTextCursor cursor = box_->textCursor();
            const Link l = link();
            // A link counts as focused when the box has focus and its selection covers exactly the
            // link, which is how Tab between links shows in a browser.
            state.focused = box_->hasFocus() && cursor.hasSelection() && cursor.selectionStart() == l.start
                && cursor.selectionEnd() == l.end;
        }
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered, so that the link can be pressed.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name != pressAction() || !box_)
            return;
        // Later: the screen reader's call returns before the page changes.
        QPointer<QTextEdit> box = box_;
        // The href is read now and the box is held by a QPointer. The queued call therefore
        // follows the link as it was when pressed, and does nothing if the box is gone.
        const QString href = link().href;
        QMetaObject::invokeMethod(
            box_, [box, href] { if (box) FollowLink(box, href); }, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTextEdit> box_;
    int index_;
};

// Accessible interface for a marked box. It serves text, caret, selection, geometry and attributes
// on document positions, editing while the box is writable, and links as children when the box is
// a document.
class TextAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface
{
public:
    // The role is fixed from the mark when the interface is made; read-only state is read live in
    // state() and interface_cast.
    TextAccessible(QTextEdit *box, bool document)
        : QAccessibleWidget(box, document ? QAccessible::Document : QAccessible::EditableText), document_(document)
    {
    }
    ~TextAccessible() override
    {
        // The link interfaces registered by child() belong to this interface and are unregistered
        // along with it.
        for (QAccessible::Id id : std::as_const(links_))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTextEdit *box() const { return static_cast<QTextEdit *>(widget()); }
    QTextDocument *document() const { return box()->document(); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        // The editing interface is withheld while the box is read-only, and that can change after
        // this interface is made.
        if (type == QAccessible::EditableTextInterface && !box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::Role role() const override { return document_ ? QAccessible::Document : QAccessible::EditableText; }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.multiLine = true;
        state.selectableText = true;
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return SymbolFontText::DocumentText(*document());
        return QAccessibleWidget::text(t);
    }

    // A document's links are its children.
    int childCount() const override { return document_ ? int(LinksOf(document()).size()) : 0; }
    QAccessibleInterface *child(int index) const override
    {
        // childCount rescans the links, so an index that was valid for an earlier state of the
        // document is refused.
        if (index < 0 || index >= childCount())
            return nullptr;
        // Each index is registered once and cached in links_ (mutable because child is const), so
        // a screen reader gets the same interface every time it asks for that index.
        if (!links_.contains(index))
            links_.insert(index, QAccessible::registerAccessibleInterface(new LinkAccessible(box(), index)));
        return QAccessible::accessibleInterface(links_.value(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = links_.cbegin(); it != links_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key() < childCount() ? it.key() : -1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // A point outside the viewport gives -1, which matches no link, since link starts are
        // never negative.
        const int offset = offsetAtPoint(QPoint(x, y));
        const QList<Link> links = document_ ? LinksOf(document()) : QList<Link>();
        for (int i = 0; i < links.size(); ++i)
            if (offset >= links[i].start && offset < links[i].end)
                return child(i);
        return nullptr;
    }

    // -- text ---------------------------------------------------------------

    int characterCount() const override { return std::max(0, document()->characterCount() - 1); }
    // Offsets are kept within [0, characterCount()]. The count itself is a valid end or caret
    // offset, one past the last character, because the document's own count includes a final
    // paragraph separator that characterCount drops.
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    QString text(int startOffset, int endOffset) const override
    {
        const int start = clamped(startOffset), end = clamped(endOffset);
        if (end <= start)
            return {};
        QTextCursor cursor(document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        // selectedText gives U+2029 for paragraph breaks and U+2028 for line breaks, one character
        // per position, which MapText needs. They become newlines only after mapping, and either
        // replacement keeps the length.
        QString text = cursor.selectedText();
        // what the page draws, also in a symbol font
        SymbolFontText::MapText(*document(), start, &text);
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }

    int cursorPosition() const override { return box()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(clamped(position));
        box()->setTextCursor(cursor);
    }

    // The box has only the caret's one selection.
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = box()->textCursor();
        // Asking for index 0 without a selection, or for any other index, leaves both offsets at
        // 0.
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    // Adding a selection replaces the single selection there is.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = box()->textCursor();
        cursor.clearSelection();
        box()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(clamped(startOffset));
        // The anchor goes to start and the caret to end, so a reversed pair gives a selection with
        // the caret at its left end.
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        box()->setTextCursor(cursor);
    }

    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(document());
        cursor.setPosition(clamped(offset));
        QRect area = box()->cursorRect(cursor);
        // As wide as the character: to where the caret would stand after it
        // on the same line.
        if (offset < characterCount()) {
            QTextCursor after(document());
            after.setPosition(clamped(offset + 1));
            const QRect next = box()->cursorRect(after);
            // Example: a caret at x 40 for offset 5 and at x 48 for offset 6, with the same top,
            // gives a right edge of 47, so the rectangle is eight pixels wide. A wrap to the next
            // line, or a caret further left, keeps the caret's own narrow rectangle.
            if (next.top() == area.top() && next.left() > area.left())
                area.setRight(next.left() - 1);
        }
        return QRect(box()->viewport()->mapToGlobal(area.topLeft()), area.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint inside = box()->viewport()->mapFromGlobal(point);
        // Points outside the visible viewport give -1 rather than the nearest position.
        if (!box()->viewport()->rect().contains(inside))
            return -1;
        return box()->cursorForPosition(inside).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        QTextCursor cursor = box()->textCursor();
        // The caret is set to the end first and then moved, keeping the anchor, to the start. The
        // caret therefore rests at the start, and ensureCursorVisible scrolls there.
        cursor.setPosition(clamped(endIndex));
        cursor.setPosition(clamped(startIndex), QTextCursor::KeepAnchor);
        box()->setTextCursor(cursor);
        box()->ensureCursorVisible();
    }

    // Lines as they are laid out on screen, not paragraphs: a screen reader
    // says the line the caret moves to.  Words from one word's start to the
    // next one's, the spaces and signs after a word with it: a screen reader
    // moving by words says the word it passed over.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override
    {
        // Only word and line boundaries are handled here. Other boundary types go to Qt's default
        // implementation, which reads text().
        const Around around = AroundOf(type);
        if (!around)
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        (this->*around)(clamped(offset), startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override
    {
        const Around around = AroundOf(type);
        if (!around)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        int start = 0, end = 0;
        (this->*around)(clamped(offset), &start, &end);
        // A piece that starts the text has nothing before it. Otherwise the piece holding the
        // character just before its start is returned.
        if (start == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        (this->*around)(start - 1, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override
    {
        const Around around = AroundOf(type);
        if (!around)
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        int start = 0, end = 0;
        (this->*around)(clamped(offset), &start, &end);
        // Nothing follows a piece at the text's end. Otherwise the piece starting at end is the
        // next one.
        if (end >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        (this->*around)(end, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }

    // The run of like characters around offset, as "name:value;" pairs: the
    // font, size, weight, slant, underline, colours, and "invalid:spelling"
    // on a word the spell checker marks.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = clamped(offset);
        // Uses the unclamped offset: any offset outside the text reports no attributes, with both
        // offsets clamped to the nearest end.
        if (offset < 0 || offset >= characterCount())
            return {};
        const QTextBlock block = document()->findBlock(offset);
        if (!block.isValid())
            return {};
        // The formatting stored in the text: its fragment.
        int start = block.position(), end = block.position() + block.length();
        // At a paragraph's end no fragment holds the offset, so the whole block's range and the
        // block's char format are reported.
        QTextCharFormat format = block.charFormat();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() <= offset && offset < fragment.position() + fragment.length()) {
                start = fragment.position();
                end = fragment.position() + fragment.length();
                format = fragment.charFormat();
                break;
            }
        }
        // The spell checker's marks lie over it, in the block's layout.
        bool misspelt = false;
        const int inBlock = offset - block.position();
        if (const QTextLayout *layout = block.layout()) {
            for (const QTextLayout::FormatRange &range : layout->formats()) {
                if (range.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline)
                    continue;
                const int from = block.position() + range.start, to = from + range.length;
                // Each spell-check range narrows the run. A range over the offset sets misspelt
                // and shrinks the run to the overlap; a range wholly before pushes the start past
                // it; a range wholly after pulls the end back before it. Example: fragment [0,30)
                // with a mark [10,15) gives [10,15), misspelt, for offset 12, and [15,30) for
                // offset 20.
                if (range.start <= inBlock && inBlock < range.start + range.length) {
                    misspelt = true;
                    start = std::max(start, from);
                    end = std::min(end, to);
                } else if (to <= offset) {
                    start = std::max(start, to);
                } else if (from > offset) {
                    end = std::min(end, from);
                }
            }
        }
        *startOffset = start;
        *endOffset = std::min(end, characterCount());

        QStringList pairs;
        const QFont font = format.font();
        pairs << QStringLiteral("font-family:\"%1\"").arg(font.family());
        // A font sized in pixels reports a point size of -1, so the size is left out.
        if (font.pointSizeF() > 0)
            pairs << QStringLiteral("font-size:%1pt").arg(font.pointSizeF());
        // Weight is reported only as bold (700) or normal (400).
        pairs << QStringLiteral("font-weight:%1").arg(font.bold() ? 700 : 400);
        pairs << QStringLiteral("font-style:%1").arg(font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"));
        if (font.underline())
            pairs << QStringLiteral("text-underline-style:solid");
        if (font.strikeOut())
            pairs << QStringLiteral("text-line-through-type:single");
        // Colours appear only where the format sets a brush.
        if (format.foreground().style() != Qt::NoBrush) {
            const QColor c = format.foreground().color();
            pairs << QStringLiteral("color:rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
        }
        if (format.background().style() != Qt::NoBrush) {
            const QColor c = format.background().color();
            pairs << QStringLiteral("background-color:rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
        }
        if (misspelt)
            pairs << QStringLiteral("invalid:spelling");
        // The trailing ';' gives every pair its own terminator, e.g.
        // font-family:"Serif";font-weight:400;font-style:normal;
        return pairs.join(QLatin1Char(';')) + QLatin1Char(';');
    }

    // -- editing --------------------------------------------------------------

    void deleteText(int startOffset, int endOffset) override
    {
        // Checked again here because a box may turn read-only after a screen reader has got this
        // interface.
        if (box()->isReadOnly())
            return;
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // The box's caret moves to the edit, so a screen reader reads on from there.
        box()->setTextCursor(cursor);
    }
    void insertText(int offset, const QString &text) override
    {
        if (box()->isReadOnly())
            return;
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(clamped(offset));
        // The text takes the cursor's current character format, as typing at that position would.
        cursor.insertText(text);
        box()->setTextCursor(cursor);
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (box()->isReadOnly())
            return;
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        // Inserting over a selection replaces it.
        cursor.insertText(text);
        box()->setTextCursor(cursor);
    }

private:
    // The piece of text of a kind holding an offset: its start and end.
    using Around = void (TextAccessible::*)(int offset, int *startOffset, int *endOffset) const;
    // Words and lines have their own finders; nullptr sends the caller to Qt's default
    // implementation.
    static Around AroundOf(QAccessible::TextBoundaryType type)
    {
        return type == QAccessible::WordBoundary   ? &TextAccessible::wordAround
               : type == QAccessible::LineBoundary ? &TextAccessible::lineAround
                                                   : nullptr;
    }

    // The word holding offset with what follows it to the next word's start
    // (from the text's start for what comes before the first word).
    void wordAround(int offset, int *startOffset, int *endOffset) const
    {
        // Works on the mapped text, so symbol-font characters break words as the characters they
        // draw.
        const QString all = text(0, characterCount());
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, all);
        *startOffset = 0;
        *endOffset = int(all.size());
        // Only boundaries where a word starts count: the last one at or before offset is the
        // start, and the first one after it is the end. Example: in "one, two three" words start
        // at 0, 5 and 9, so offset 3 gives [0,5), which is "one, ".
        for (qsizetype at = finder.toNextBoundary(); at >= 0 && at <= all.size(); at = finder.toNextBoundary()) {
            if (!(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
                continue;
            if (at <= offset) {
                *startOffset = int(at);
            } else {
                *endOffset = int(at);
                break;
            }
        }
    }

    // The laid-out line holding offset, its end after its last character
    // (and after the paragraph's end, for a paragraph's last line).
    void lineAround(int offset, int *startOffset, int *endOffset) const
    {
        // The whole block is the default when it has no layout or no lines yet. Its length counts
        // the separator, hence the cap at characterCount().
        const QTextBlock block = document()->findBlock(offset);
        *startOffset = block.position();
        *endOffset = std::min(block.position() + block.length(), characterCount());
        const QTextLayout *layout = block.layout();
        if (!layout || layout->lineCount() == 0)
            return;
        const QTextLine line = layout->lineForTextPosition(offset - block.position());
        if (!line.isValid())
            return;
        *startOffset = block.position() + line.textStart();
        // Example: a block at 100 of length 61, laid out as lines starting at 0 and 35, gives
        // [100,135) for offset 110 and [135,161) for offset 140, or less if the text ends sooner.
        const bool last = line.lineNumber() == layout->lineCount() - 1;
        *endOffset = last ? std::min(block.position() + block.length(), characterCount())
                          : block.position() + line.textStart() + line.textLength();
    }

    // Set once from the mark; true makes the box a document whose links are its children.
    bool document_;
    // Maps a link index to its registered interface id. child() fills it and the destructor
    // releases it.
    mutable QHash<int, QAccessible::Id> links_;
};

// Sends the focus event of the link a browser's Tab or Shift+Tab selected.
class LinkFocusTeller : public QObject
{
public:
    // Parented to the browser, so it lives exactly as long as the browser.
    explicit LinkFocusTeller(QTextBrowser *browser) : QObject(browser), browser_(browser) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == browser_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                QMetaObject::invokeMethod(this, &LinkFocusTeller::Tell, Qt::QueuedConnection);
        }
        // The key still goes on to the browser.
        return QObject::eventFilter(watched, event);
    }

private:
    void Tell()
    {
        // Nothing is sent while the browser lacks focus or while no accessibility client is
        // active.
        if (!browser_ || !browser_->hasFocus() || !QAccessible::isActive())
            return;
        const QTextCursor cursor = browser_->textCursor();
        const QList<Link> links = LinksOf(browser_->document());
        for (int i = 0; i < links.size(); ++i) {
            // Index i is the same link as TextAccessible::child(i), since both count links with
            // LinksOf.
            if (links[i].start == cursor.selectionStart() && links[i].end == cursor.selectionEnd()) {
                QAccessibleEvent focused(browser_, QAccessible::Focus);
                focused.setChild(i);
                QAccessible::updateAccessibility(&focused);
                return;
            }
        }
    }

    QPointer<QTextBrowser> browser_;
};

// Factory that Qt asks for interfaces; the class name is ignored. Unmarked objects get nullptr, so
// Qt's own interfaces apply to them.
QAccessibleInterface *TextAccessibleFor(const QString &, QObject *object)
{
    auto *box = qobject_cast<QTextEdit *>(object);
    const QString kind = box ? box->property(Marked).toString() : QString();
    if (kind.isEmpty())
        return nullptr;
    // Any non-empty mark other than "document" makes an editable text.
    return new TextAccessible(box, kind == QLatin1String("document"));
}

} // namespace

void ReadTextAsScreenReadersDo(QTextEdit *box)
{
    // The static's initialiser installs the factory once, on the first call.
    static const bool installed = [] {
        QAccessible::installFactory(TextAccessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
    // What it is to a screen reader is settled now: a box read-only from the
    // start is a document; the page stays an editable text while a locked
    // entry makes it read-only for a while.
    box->setProperty(Marked, box->isReadOnly() ? QStringLiteral("document") : QStringLiteral("text"));
    // Tab from link to link in a browser selects the link, which Qt tells no
    // screen reader: the link is said to have the focus once Tab has moved.
    if (auto *browser = qobject_cast<QTextBrowser *>(box))
        browser->installEventFilter(new LinkFocusTeller(browser));
    // Qt may have made its own interface for the box already (an event of
    // the box asks for one): that one goes, and the next question makes ours.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(box);
    // An interface that is already a TextAccessible is kept.
    if (made && !dynamic_cast<TextAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
