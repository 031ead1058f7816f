#pragma once

#include "tools/SpellingWords.h"

#include <QPointer>
#include <QSyntaxHighlighter>

#include <functional>

class QMenu;
class TWPRichText;

// What the page marks over its text as you type: words the dictionaries do
// not know get a red wavy underline, and tags ("#walk", as TagsInText finds
// them) a tint of the palette's highlight colour, readable in light and dark
// themes.  The marks are drawn over the text, never part of the document, so
// they are neither saved nor printed.  Spelling uses the program's main
// dictionary and the user's word list, the same as the spell check dialog;
// a tag's word is never taken for a misspelling.  Tags are marked also while
// the spelling is switched off.
class TSpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    // Attaches to the editor's document and its context menu.
    explicit TSpellHighlighter(TWPRichText *editor);
    ~TSpellHighlighter() override;

    void SetActive(bool on);
    bool IsActive() const { return active_; }

    // The word at a place of the document when it is underlined: its start
    // and length.  False on a known word, a tag or no word.
    bool MisspeltWordAt(int position, int *start, int *length);

    // Puts the spelling commands for the word at a place of the editor's
    // viewport at the top of its context menu: up to ten suggestions, "Add
    // to Dictionary" and "Ignore".  Nothing on a known word.
    void AddSpellingCommands(QMenu *menu, const QPoint &viewportPosition);

    // Adds a word to the user's word list (creating the list when there is
    // none yet); false with a message already shown when it cannot be written.
    bool AddToDictionary(const QString &word);

    TAcropSpell &Checker();

    // The mark of a tag on the page, from the editor's palette.
    QTextCharFormat TagFormat() const;

protected:
    void highlightBlock(const QString &text) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OpenDictionaries();

    // The editor may go first (the main window's children are deleted in
    // the order they were made).
    QPointer<TWPRichText> editor_;
    TAcropSpell checker_;
    bool opened_ = false;
    int userDictionary_ = -1;
    bool active_ = true;
};
