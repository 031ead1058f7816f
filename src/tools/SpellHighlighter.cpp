/*
 * Marks the editor's text as Qt lays it out. QSyntaxHighlighter calls highlightBlock for each
 * changed block, which tints every tag TagsInText finds and, while spelling is active, underlines
 * each word from TWPRichText::WordsIn that overlaps no tag and that the checker rejects. The
 * dictionaries open lazily on first need. MisspeltWordAt applies the same test at one position and
 * drives the commands added to the editor's context menu through ContextMenuHook. A WordsChanged
 * notice or a palette change of the editor redraws every block.
 */
#include "tools/SpellHighlighter.h"

#include "base/Messages.h"
#include "base/SafeFile.h"
#include "output/TagGrammar.h"
#include "richtext/WPRichText.h"

#include <QFont>
#include <QMenu>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>

TSpellHighlighter::TSpellHighlighter(TWPRichText *editor)
    : QSyntaxHighlighter(editor->document()), editor_(editor)
{
    // AddWord and IgnoreSpelling emit WordsChanged from anywhere in the program; rehighlight
    // redraws every block with the new words.
    connect(SpellWordsNotifier::Instance(), &SpellWordsNotifier::WordsChanged, this, [this] {
        // The user's list may have been made just now, by the dialog.
        if (opened_ && userDictionary_ < 0
            && KindOfFile(UserDictionaryFile()) != FileKind::Missing)
            userDictionary_ = checker_.OpenUserDictionary(UserDictionaryFile());
        rehighlight();
    });
    // The destructor clears this hook, so the editor cannot call into a deleted highlighter.
    editor_->ContextMenuHook = [this](QMenu *menu, const QPoint &position) {
        AddSpellingCommands(menu, position);
    };
    // A change of theme changes the tags' tint.
    editor_->installEventFilter(this);
}

namespace {

// The tags of a block's text; most blocks have no '#' and cost one scan.
QList<TagPlace> TagsOfBlock(const QString &text)
{
    return text.contains(QLatin1Char('#')) ? TagsInText(text) : QList<TagPlace>();
}

// True when the range overlaps any tag. Example: a tag at 4 with length 5 covers 4 to 8; a word at
// 8 overlaps it, a word at 9 does not.
bool InATag(const QList<TagPlace> &tags, int start, int length)
{
    for (const TagPlace &tag : tags)
        if (start < tag.start + tag.length && tag.start < start + length)
            return true;
    return false;
}

} // namespace

QTextCharFormat TSpellHighlighter::TagFormat() const
{
    // A light tint of the highlight colour over the page, whatever its
    // colours: the text keeps its own colour and stays readable.
    QColor tint = editor_ ? editor_->palette().color(QPalette::Highlight) : QColor(Qt::blue);
    // Alpha 56 of 255. Only the background is set, so colour and font still come from the text.
    tint.setAlpha(56);
    QTextCharFormat format;
    format.setBackground(tint);
    return format;
}

bool TSpellHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the page sends its last events while it is being
    // destroyed, when it is no longer the page the pointer names.
    if (event->type() == QEvent::PaletteChange && watched == editor_)
        rehighlight();
    return QSyntaxHighlighter::eventFilter(watched, event);
}

TSpellHighlighter::~TSpellHighlighter()
{
    if (editor_)
        editor_->ContextMenuHook = nullptr;
}

TAcropSpell &TSpellHighlighter::Checker()
{
    OpenDictionaries();
    return checker_;
}

void TSpellHighlighter::OpenDictionaries()
{
    if (opened_)
        return;
    // Set before opening, so a missing dictionary is tried once, not again for every block.
    opened_ = true;
    checker_.OpenDictionary(MainDictionaryFor(QLocale()));
    // The user's list is read when it exists; it is made only when a word
    // is first added to it.
    const QString user = UserDictionaryFile();
    if (KindOfFile(user) != FileKind::Missing)
        userDictionary_ = checker_.OpenUserDictionary(user);
}

void TSpellHighlighter::SetActive(bool on)
{
    if (active_ == on)
        return;
    active_ = on;
    rehighlight();
}

void TSpellHighlighter::highlightBlock(const QString &text)
{
    // Tags are tinted first, and also while spelling is off.
    const QList<TagPlace> tags = TagsOfBlock(text);
    if (!tags.isEmpty()) {
        const QTextCharFormat tagFormat = TagFormat();
        for (const TagPlace &tag : tags)
            setFormat(tag.start, tag.length, tagFormat);
    }
    if (!active_)
        return;
    OpenDictionaries();
    if (!checker_.HasDictionary())
        return;
    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    wavy.setUnderlineColor(Qt::red);
    for (const auto &[start, length] : TWPRichText::WordsIn(text))
        if (!InATag(tags, start, length) && !checker_.CheckWord(text.mid(start, length)))
            setFormat(start, length, wavy);
}

bool TSpellHighlighter::MisspeltWordAt(int position, int *start, int *length)
{
    if (!active_)
        return false;
    OpenDictionaries();
    if (!checker_.HasDictionary())
        return false;
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        return false;
    // The position as an offset in its block, the coordinates WordsIn and TagsInText use.
    const int offset = position - block.position();
    const QString text = block.text();
    const QList<TagPlace> tags = TagsOfBlock(text);
    for (const auto &[s, n] : TWPRichText::WordsIn(text)) {
        // The end is inclusive, so the place just after the last letter still finds the word: a
        // word at 3 with length 4 matches offsets 3 to 7.
        if (offset < s || offset > s + n)
            continue;
        // The first word holding the offset decides; a known or tagged word ends the search with
        // false.
        if (InATag(tags, s, n) || checker_.CheckWord(text.mid(s, n)))
            return false;
        *start = block.position() + s;
        *length = n;
        return true;
    }
    return false;
}

bool TSpellHighlighter::AddToDictionary(const QString &word)
{
    OpenDictionaries();
    // Made the first time a word is added, or opened if the file has appeared since.
    if (userDictionary_ < 0) {
        const QString user = UserDictionaryFile();
        userDictionary_ = KindOfFile(user) == FileKind::Missing
            ? checker_.CreateUserDictionary(user, {})
            : checker_.OpenUserDictionary(user);
    }
    if (userDictionary_ < 0 || checker_.AddWord(word, userDictionary_) < 0) {
        ShowError(tr("\"%1\" could not be added to the dictionary. %2").arg(word, checker_.ErrorString()));
        return false;
    }
    return true;
}

void TSpellHighlighter::AddSpellingCommands(QMenu *menu, const QPoint &viewportPosition)
{
    const QTextCursor at = editor_->cursorForPosition(viewportPosition);
    int start = 0;
    int length = 0;
    if (!MisspeltWordAt(at.position(), &start, &length))
        return;
    QTextCursor range(document());
    range.setPosition(start);
    range.setPosition(start + length, QTextCursor::KeepAnchor);
    const QString word = range.selectedText();

    // Each command is inserted before the menu's first existing action, in the order added, so
    // they come out on top; an empty menu gets them appended.
    QAction *first = menu->actions().isEmpty() ? nullptr : menu->actions().constFirst();
    auto add = [&](const QString &text) {
        auto *action = new QAction(text, menu);
        menu->insertAction(first, action);
        return action;
    };
    const QStringList suggestions = checker_.Suggest(word);
    for (const QString &suggestion : suggestions) {
        QAction *action = add(suggestion);
        QFont bold = action->font();
        bold.setBold(true);
        action->setFont(bold);
        action->setEnabled(!editor_->isReadOnly());
        // The editor is the connection's context, so the action does nothing once the editor is
        // gone; start, length and word are copies from when the menu opened.
        connect(action, &QAction::triggered, editor_, [this, start, length, word, suggestion] {
            // The word may have changed since the menu opened.
            QTextCursor check(document());
            check.setPosition(start);
            check.setPosition(start + length, QTextCursor::KeepAnchor);
            if (check.selectedText() != word)
                return;
            editor_->SetSelection(start, length);
            editor_->ReplaceSelection(suggestion);
            // Leaves the caret after the inserted text: replacing "teh" at 40 with "the" puts it
            // at 43.
            editor_->SetSelection(start + int(suggestion.size()), 0);
        });
    }
    if (suggestions.isEmpty())
        add(tr("(no suggestions)"))->setEnabled(false);
    menu->insertSeparator(first);
    connect(add(tr("Add to Dictionary")), &QAction::triggered, this,
            [this, word] { AddToDictionary(word); });
    connect(add(tr("Ignore")), &QAction::triggered, this,
            [word] { IgnoreSpelling(word); });
    // A separator before the editor's own commands only when there are some.
    if (first)
        menu->insertSeparator(first);
}
