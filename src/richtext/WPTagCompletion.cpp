/*
 * Shows a popup list of known tags for completing a "#tag" typed in the editor. Update finds the
 * tag before the caret with TypedTag, takes offered_ from choices_ when the list opens, and shows
 * the names that go on from what is typed. hash_ keeps the position of the '#', so the list closes
 * when the caret reaches a different tag. The list never takes focus, so TakeKey handles the keys
 * that WantsKey accepts; Complete writes the chosen name over the typed part. Close resets the
 * list, offered_ and hash_, and eventFilter calls it when the editor loses focus or is hidden.
 */
#include "richtext/WPTagCompletion.h"

#include "richtext/WPRichText.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

// Update stops adding items once the list holds this many.
constexpr int MostItems = 100; // offered at once
// Sets both the most rows shown before the list scrolls and the step for Page Up and Page Down.
constexpr int RowsShown = 8;

// What a tag holds after its '#' (a letter of any script with its marks, a
// digit, '-' or '_'; a pair of surrogates is taken for a letter).
bool InTag(QChar c)
{
    // Each half of a surrogate pair passes, so a character outside the basic plane stays inside a
    // tag.
    return c.isLetterOrNumber() || c.isMark() || c.isSurrogate() || c == QLatin1Char('-')
        || c == QLatin1Char('_');
}

// What may stand before a tag's '#': a blank, an opening bracket or quote.
bool MayStartTag(QChar c)
{
    // For example, " #tag", "(#tag" and a '#' at the start of a line begin a tag, but "a#tag" does
    // not.
    if (c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('\''))
        return true;
    const QChar::Category category = c.category();
    return category == QChar::Punctuation_Open || category == QChar::Punctuation_InitialQuote;
}

} // namespace

// Both the list widget and this object are children of the editor, so they go when it does.
TWPTagCompletion::TWPTagCompletion(TWPRichText *editor)
    : QObject(editor), editor_(editor), list_(new QListWidget(editor))
{
    // A window of its own over the page that is never activated and takes
    // no focus: the page keeps every key.
    list_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    list_->setAttribute(Qt::WA_ShowWithoutActivating);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setObjectName(QStringLiteral("TagCompletion"));
    list_->setAccessibleName(tr("Tags"));
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->hide();
    // A click both chooses the item and completes it.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        list_->setCurrentItem(item);
        Complete();
    });
    // While the list is open, caret moves run Update with opening forbidden, so the list closes
    // once the caret leaves the tag.
    connect(editor_, &QTextEdit::cursorPositionChanged, this, [this] {
        if (IsShown())
            Update(false);
    });
    editor_->installEventFilter(this);
}

TWPTagCompletion::~TWPTagCompletion() = default;

bool TWPTagCompletion::IsShown() const
{
    return list_->isVisible();
}

// %n picks the plural form from the entry count.
QString TWPTagCompletion::SpokenItem(const TWPTagChoice &choice)
{
    //: What a screen reader says of a tag offered to complete the one typed: its name and how many entries have it.
    return tr("%1, %n entries", nullptr, choice.entries).arg(choice.name);
}

// Gives false when text is selected, when the caret is inside a word, when no '#' stands just
// before the run, or when that '#' follows a character that cannot start a tag. For example, in
// "see #pro" with the caret at 8, i runs back to 5 and text[4] is '#'. text[3] is a space, so hash
// is the block position plus 4 and typed is "pro".
bool TWPTagCompletion::TypedTag(int *hash, QString *typed) const
{
    const QTextCursor cursor = editor_->textCursor();
    if (cursor.hasSelection())
        return false;
    const QTextBlock block = cursor.block();
    const QString text = block.text();
    const int at = cursor.positionInBlock();
    // Not in the middle of a word.
    if (at < text.size() && InTag(text.at(at)))
        return false;
    int i = at;
    while (i > 0 && InTag(text.at(i - 1)))
        --i;
    if (i == 0 || text.at(i - 1) != QLatin1Char('#'))
        return false;
    if (i - 1 > 0 && !MayStartTag(text.at(i - 2)))
        return false;
    *hash = block.position() + i - 1;
    *typed = text.mid(i, at - i);
    return true;
}

void TWPTagCompletion::AfterTyping(bool typed)
{
    Update(typed);
}

void TWPTagCompletion::Update(bool mayOpen)
{
    int hash = -1;
    QString typed;
    const bool shown = IsShown();
    // Closes when the editor is read-only, unfocused or has no tag at the caret. It also closes
    // when the list is open and the '#' has moved, or when it is shut and may not open.
    if (editor_->isReadOnly() || !editor_->hasFocus() || !TypedTag(&hash, &typed)
        || (shown ? hash != hash_ : !mayOpen)) {
        Close();
        return;
    }
    if (!shown) {
        // choices_ is asked once, when the list opens; later keys filter that same snapshot.
        offered_ = choices_ ? choices_() : QList<TWPTagChoice>();
        hash_ = hash;
    }
    // The tags that go on from what is typed, in the order given; the one
    // typed in full is no completion.
    const QString start = typed.toCaseFolded();
    const QString current = list_->currentItem() ? list_->currentItem()->data(Qt::UserRole).toString() : QString();
    list_->clear();
    for (const TWPTagChoice &choice : std::as_const(offered_)) {
        const QString name = choice.name.toCaseFolded();
        if (!name.startsWith(start) || name == start)
            continue;
        auto *item = new QListWidgetItem(QStringLiteral("#%1  (%2)").arg(choice.name).arg(choice.entries), list_);
        item->setData(Qt::UserRole, choice.name);
        item->setData(Qt::AccessibleTextRole, SpokenItem(choice));
        // Checked after each item is added, so the list holds at most MostItems.
        if (list_->count() == MostItems)
            break;
    }
    if (list_->count() == 0) {
        Close();
        return;
    }
    // The item chosen stays chosen while it is still offered.
    int row = 0;
    // After the rebuild the item with the same name keeps the selection; otherwise the first row
    // is chosen.
    for (int i = 0; i < list_->count() && !current.isEmpty(); ++i)
        if (list_->item(i)->data(Qt::UserRole).toString() == current)
            row = i;
    list_->setCurrentRow(row);
    Place();
    if (!shown)
        list_->show();
    SayCurrent();
}

void TWPTagCompletion::Place()
{
    // The list is sized for at most RowsShown rows. Its width is at least 160 pixels and always
    // leaves room for a scroll bar.
    const int rows = std::min(list_->count(), RowsShown);
    const int frame = 2 * list_->frameWidth();
    const int width = std::max(list_->sizeHintForColumn(0) + frame + list_->verticalScrollBar()->sizeHint().width(), 160);
    const int height = rows * std::max(list_->sizeHintForRow(0), 1) + frame;
    const QRect caret = editor_->cursorRect();
    QPoint at = editor_->viewport()->mapToGlobal(caret.bottomLeft());
    if (const QScreen *screen = editor_->screen()) {
        const QRect room = screen->availableGeometry();
        // The list goes below the caret unless it would pass the screen's bottom, and then above
        // the caret's top. x is clamped so the right edge stays on screen when the screen is wide
        // enough.
        if (at.y() + height > room.bottom())
            at.setY(editor_->viewport()->mapToGlobal(caret.topLeft()).y() - height);
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width)));
    }
    list_->setGeometry(QRect(at, QSize(width, height)));
}

void TWPTagCompletion::Close()
{
    if (list_->isVisible())
        list_->hide();
    list_->clear();
    offered_.clear();
    // -1 marks no tag tracked, which Complete checks.
    hash_ = -1;
}

void TWPTagCompletion::SayCurrent()
{
    const QListWidgetItem *item = list_->currentItem();
    if (!item)
        return;
    // Says the item's spoken text and its place, such as "project, 3 entries, 2 of 5".
    emit editor_->Announcement(tr("%1, %2 of %3")
                                   .arg(item->data(Qt::AccessibleTextRole).toString())
                                   .arg(list_->currentRow() + 1)
                                   .arg(list_->count()));
}

void TWPTagCompletion::Complete()
{
    const QListWidgetItem *item = list_->currentItem();
    const QString name = item ? item->data(Qt::UserRole).toString() : QString();
    // Copied first, because Close resets hash_ to -1.
    const int hash = hash_;
    Close();
    if (name.isEmpty() || hash < 0)
        return;
    // What was typed after the '#' becomes the tag as the diary writes it,
    // in the attributes being typed.
    QTextCursor cursor = editor_->textCursor();
    const QTextCharFormat typing = editor_->currentCharFormat();
    const int end = cursor.position();
    // The selection runs from just after the '#' to the caret, so the '#' stays and only the typed
    // part is replaced. For example, "#pro" with "project" chosen becomes "#project".
    cursor.setPosition(hash + 1);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(name, typing);
    editor_->setTextCursor(cursor);
    emit editor_->Announcement(tr("#%1 completed").arg(name));
}

bool TWPTagCompletion::WantsKey(const QKeyEvent *event) const
{
    // Any key held with Ctrl, Alt or Meta is left to the editor, so its shortcuts still work while
    // the list is open.
    if (!IsShown() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

bool TWPTagCompletion::TakeKey(QKeyEvent *event)
{
    if (!WantsKey(event))
        return false;
    // Moves are clamped to the first and last row, and the new row is announced only when it
    // actually changed.
    const int last = list_->count() - 1;
    int row = list_->currentRow();
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Complete();
        return true;
    case Qt::Key_Escape:
        Close();
        return true;
    case Qt::Key_Up:
        row = std::max(row - 1, 0);
        break;
    case Qt::Key_Down:
        row = std::min(row + 1, last);
        break;
    case Qt::Key_PageUp:
        row = std::max(row - RowsShown, 0);
        break;
    default: // Page Down
        row = std::min(row + RowsShown, last);
        break;
    }
    if (row != list_->currentRow()) {
        list_->setCurrentRow(row);
        SayCurrent();
    }
    return true;
}

bool TWPTagCompletion::eventFilter(QObject *watched, QEvent *event)
{
    // The list closes when the editor loses focus or is hidden. The event still goes on to the
    // editor, since the base filter does not consume it.
    if (watched == editor_ && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide))
        Close();
    return QObject::eventFilter(watched, event);
}
