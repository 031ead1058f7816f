/*
 * A modeless find and replace dialog over a TWPRichText editor. The constructor builds the fields,
 * and adds the replace field and its buttons only when replace is asked for. FindNext searches
 * from the editor's caret and selects the match; Replace swaps the current selection when it
 * matches and then moves on; ReplaceAll goes through the whole document in one edit block. Cancel
 * only hides the dialog, so it keeps its fields for the next search.
 */
#include "richtext/WPFindDialog.h"

#include "base/Messages.h"
#include "richtext/WPRichText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

TWPFindDialog::TWPFindDialog(TWPRichText *editor, bool replace)
    : QDialog(editor->window()), editor_(editor)
{
    setWindowTitle(replace ? tr("Replace") : tr("Find"));
    // Modeless, so the editor stays usable while the dialog is open.
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    FindWhat = new QLineEdit(this);
    form->addRow(tr("Fi&nd what:"), FindWhat);
    if (replace) {
        ReplaceWith = new QLineEdit(this);
        form->addRow(tr("Re&place with:"), ReplaceWith);
    }
    layout->addLayout(form);
    MatchCase = new QCheckBox(tr("Match &case"), this);
    layout->addWidget(MatchCase);

    auto *buttons = new QDialogButtonBox(this);
    FindNextButton = buttons->addButton(tr("&Find Next"), QDialogButtonBox::ActionRole);
    FindNextButton->setDefault(true);
    connect(FindNextButton, &QPushButton::clicked, this, [this] {
        if (!FindNext())
            ShowInformation(tr("The text was not found."));
    });
    if (replace) {
        ReplaceButton = buttons->addButton(tr("&Replace"), QDialogButtonBox::ActionRole);
        connect(ReplaceButton, &QPushButton::clicked, this, &TWPFindDialog::Replace);
        ReplaceAllButton =
            buttons->addButton(tr("Replace &All"), QDialogButtonBox::ActionRole);
        connect(ReplaceAllButton, &QPushButton::clicked, this, &TWPFindDialog::ReplaceAll);
    }
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    layout->addWidget(buttons);
}

bool TWPFindDialog::Matches(const QString &selected) const
{
    // An empty search never matches. The case setting is the same one FindNext searches with, so a
    // selection it found passes here.
    return !FindWhat->text().isEmpty()
        && selected.compare(FindWhat->text(),
                            MatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

bool TWPFindDialog::FindNext()
{
    if (FindWhat->text().isEmpty())
        return false;
    // QTextDocument::find starts after the current selection, so repeated clicks move on. It does
    // not wrap around, so at the document's end it gives a null cursor and this returns false.
    const QTextCursor found = editor_->document()->find(
        FindWhat->text(), editor_->textCursor(),
        MatchCase->isChecked() ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags());
    if (found.isNull())
        return false;
    editor_->setTextCursor(found);
    return true;
}

bool TWPFindDialog::Replace()
{
    if (editor_->isReadOnly() || !ReplaceWith)
        return false;
    // The selection is replaced only when it equals the search text, as after a Find Next;
    // otherwise the call acts as a plain Find Next.
    if (Matches(editor_->textCursor().selectedText()))
        editor_->textCursor().insertText(ReplaceWith->text());
    return FindNext();
}

int TWPFindDialog::ReplaceAll()
{
    if (editor_->isReadOnly() || !ReplaceWith || FindWhat->text().isEmpty())
        return 0;
    // A separate cursor brackets all the replacements in one edit block, so a single undo reverts
    // them all.
    QTextCursor cursor(editor_->document());
    cursor.beginEditBlock();
    int count = 0;
    QTextCursor at(editor_->document());
    for (;;) {
        // The search starts at the document's start whatever the caret, and each search resumes
        // after the text just inserted. A replacement that contains the search text, such as "a"
        // replaced by "aa", is therefore not matched again.
        at = editor_->document()->find(FindWhat->text(), at,
                                       MatchCase->isChecked() ? QTextDocument::FindCaseSensitively
                                                              : QTextDocument::FindFlags());
        if (at.isNull())
            break;
        at.insertText(ReplaceWith->text()); // keeps the attributes of the text replaced
        ++count;
    }
    cursor.endEditBlock();
    return count;
}
