/*
 * Runs the interactive spell check over the TWPRichText that the caller puts in Editor before the
 * dialog is shown. The constructor builds the widgets, and FormCreate opens the main dictionary
 * and the user's word list. The first activation starts a word scan in the editor. CheckNextWord
 * then stops at each rejected word outside a tag, selects it and lists suggestions; Skip, Replace
 * and Add each end by calling it again. When the words run out the dialog hides, reports and posts
 * itself a close message, and FormClose releases the dictionaries once, however the dialog ends.
 */
#include "tools/SpellCheckDialog.h"

#include "base/Messages.h"
#include "base/SafeFile.h"
#include "output/TagGrammar.h"
#include "richtext/WPRichText.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Makes a bold line edit whose starting text and object name are both name. Example: on a base
// colour of lightness 40, Qt::red (hue 0) is drawn as hue 0, saturation 255, lightness 190.
QLineEdit *ColouredBox(QWidget *parent, const char *name, const QColor &colour)
{
    auto *box = new QLineEdit(QString::fromLatin1(name), parent);
    box->setObjectName(QString::fromLatin1(name));
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    QPalette palette = box->palette();
    // On a dark box the same hue, lighter, so the word stays readable.
    const QColor shown = palette.color(QPalette::Base).lightness() < 128
        ? QColor::fromHsl(colour.hslHue(), 255, 190)
        : colour;
    palette.setColor(QPalette::Text, shown);
    box->setPalette(palette);
    return box;
}

} // namespace

TSpellCheckDialog::TSpellCheckDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SpellCheckDialog"));
    setWindowTitle(tr("Spell Check"));
    setSizeGripEnabled(true);

    Word = ColouredBox(this, "Word", Qt::red);
    ReplaceAs = ColouredBox(this, "ReplaceAs", Qt::blue);
    WordList = new QListWidget(this);
    WordList->setObjectName(QStringLiteral("WordList"));
    WordList->setAccessibleName(tr("Suggestions"));
    QFont bold = WordList->font();
    bold.setBold(true);
    WordList->setFont(bold);
    WordList->addItem(QStringLiteral("WordList"));

    // With auto-default off no button becomes the dialog's default on focus, so Enter typed in a
    // box presses none of them.
    auto button = [this](QPushButton *&b, const char *name, const QString &caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    button(GetNextWordButton, "GetNextWordButton", tr("&Skip Word"));
    button(Replace, "Replace", tr("&Replace"));
    button(Addbutton, "Addbutton", tr("Add"));
    button(Cancel, "Cancel", tr("&Cancel"));

    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto *boxes = new QVBoxLayout;
    boxes->addWidget(label(tr("Possible spelling error"), Word));
    boxes->addWidget(Word);
    boxes->addWidget(label(tr("Replace with"), ReplaceAs));
    boxes->addWidget(ReplaceAs);
    boxes->addWidget(label(tr("Possible replacements"), WordList));
    boxes->addWidget(WordList, 1);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {GetNextWordButton, Replace, Addbutton, Cancel})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(boxes, 1);
    layout->addLayout(buttons);
    resize(380, 280);

    connect(GetNextWordButton, &QPushButton::clicked, this, &TSpellCheckDialog::GetNextWordButtonClick);
    connect(Replace, &QPushButton::clicked, this, &TSpellCheckDialog::ReplaceClick);
    connect(Addbutton, &QPushButton::clicked, this, &TSpellCheckDialog::AddbuttonClick);
    connect(Cancel, &QPushButton::clicked, this, &TSpellCheckDialog::CancelClick);
    // A single click and a double click both copy the suggestion into ReplaceAs; neither changes
    // the page.
    connect(WordList, &QListWidget::itemClicked, this, &TSpellCheckDialog::WordListDblClick);
    connect(WordList, &QListWidget::itemDoubleClicked, this, &TSpellCheckDialog::WordListDblClick);

    FormCreate();
}

TSpellCheckDialog::~TSpellCheckDialog()
{
    FormClose();
}

void TSpellCheckDialog::FormCreate()
{
    AcropSpell1.OpenDictionary(MainDictionaryFor(QLocale()));
    // The user's list is opened when its path names anything on disk, and otherwise created empty
    // at once, so Add works from the start. Add is disabled only when that open or create fails
    // and gives handle -1.
    const QString user = UserDictionaryFile();
    UserDictionary = KindOfFile(user) != FileKind::Missing
        ? AcropSpell1.OpenUserDictionary(user)
        : AcropSpell1.CreateUserDictionary(user, {});
    Addbutton->setEnabled(UserDictionary != -1);
    FirstShow = true;
}

bool TSpellCheckDialog::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    if (event->type() == QEvent::Type(QEvent::User + CloseMessage)) {
        close();
        return true;
    }
    return QDialog::event(event);
}

void TSpellCheckDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Where the window system does not activate the dialog (offscreen),
    // the first check starts once it is shown all the same.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            FormActivate();
    });
}

void TSpellCheckDialog::FormActivate()
{
    // Without an Editor nothing starts and FirstShow stays set, so a later activation, once Editor
    // is assigned, still starts the scan.
    if (!FirstShow || !Editor)
        return;
    FirstShow = false;
    show();
    Editor->StartWordScan();
    CheckNextWord();
}

void TSpellCheckDialog::CheckNextWord()
{
    QString word;
    // Ends at a rejected word outside any tag, or at the empty string NextWord gives past the last
    // word.
    for (;;) {
        word = Editor->NextWord();
        if (word.isEmpty())
            break;
        if (!AcropSpell1.CheckWord(word)) {
            // A tag's word is a name the user gave, no misspelling.
            Editor->SelectCurrentWord();
            const QTextCursor at = Editor->textCursor();
            // The selection's offset in its block, the coordinates TagsInText uses. Example: block
            // at 200, selection at 207 gives 7, skipped when a tag starts at 5 with length 4 (5 <=
            // 7 < 9).
            const int inBlock = at.selectionStart() - at.block().position();
            const QString text = at.block().text();
            const QList<TagPlace> tags = text.contains(QLatin1Char('#')) ? TagsInText(text) : QList<TagPlace>();
            if (std::any_of(tags.cbegin(), tags.cend(), [inBlock](const TagPlace &tag) {
                    return tag.start <= inBlock && inBlock < tag.start + tag.length;
                }))
                continue;
            WordList->clear();
            WordList->addItems(AcropSpell1.Suggest(word));
            Editor->SelectCurrentWord();
            KeepWordInView();
            break;
        }
    }
    Word->setText(word);
    // The first suggestion is offered as the replacement; with none, the word itself, so Replace
    // leaves the text as it was.
    ReplaceAs->setText(WordList->count() > 0 ? WordList->item(0)->text() : word);
    if (word.isEmpty()) {
        hide();
        // Without any dictionary nothing was checked: saying the check is
        // complete would tell the user the entry is spelt right.
        if (AcropSpell1.HasDictionary())
            ShowInformation(tr("Spell check complete"));
        else
            ShowError(tr("Spell check needs a dictionary, and none was found. "
                         "Install the hunspell-en-us package, or put quillry.dct "
                         "and quillry.aff (a Hunspell dictionary) in the program "
                         "folder."));
        // Posted, so the close runs from the event loop through event() after this call and its
        // caller have returned.
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(QEvent::User + CloseMessage)));
    }
}

QRect TSpellCheckDialog::WordOnScreen() const
{
    if (!Editor)
        return {};
    const QTextCursor selection = Editor->textCursor();
    QTextCursor start = selection, end = selection;
    start.setPosition(selection.selectionStart());
    end.setPosition(selection.selectionEnd());
    // Union of the caret rectangles at both ends of the selection, in viewport coordinates, then
    // mapped to the screen for comparison with frameGeometry.
    const QRect local = Editor->cursorRect(start).united(Editor->cursorRect(end));
    return QRect(Editor->viewport()->mapToGlobal(local.topLeft()), local.size());
}

void TSpellCheckDialog::KeepWordInView()
{
    Editor->ensureCursorVisible();
    const QRect word = WordOnScreen();
    const QRect frame = frameGeometry();
    // A dialog clear of the word's rectangle grown by 4 pixels on each side stays where it is.
    if (!frame.intersects(word.adjusted(-4, -4, 4, 4)))
        return;
    // Below the word's line where the screen has room, else above it.
    const QScreen *screen = Editor->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const int gap = 12;
    QPoint to = frame.topLeft();
    // Example: word bottom 500, gap 12, frame height 280, screen bottom 700 gives 792, past the
    // screen, so the dialog goes above with its top at the larger of the screen top and the word's
    // top minus 292. Without a screen area it always goes below.
    if (area.isEmpty() || word.bottom() + gap + frame.height() <= area.bottom())
        to.setY(word.bottom() + gap);
    else
        to.setY(qMax(area.top(), word.top() - gap - frame.height()));
    // Moves by the difference between the wanted and the current frame corner, so the size of the
    // window frame does not matter.
    move(pos() + (to - frame.topLeft()));
}

void TSpellCheckDialog::GetNextWordButtonClick()
{
    CheckNextWord();
}

void TSpellCheckDialog::ReplaceClick()
{
    Editor->ReplaceSelection(ReplaceAs->text());
    CheckNextWord();
    Editor->RaiseChange();
}

void TSpellCheckDialog::AddbuttonClick()
{
    // An empty Word adds nothing; the scan moves on after a failed add as well.
    if (!Word->text().isEmpty() && AcropSpell1.AddWord(Word->text(), UserDictionary) < 0)
        ShowError(tr("\"%1\" could not be added to the dictionary. %2").arg(Word->text(), AcropSpell1.ErrorString()));
    CheckNextWord();
}

void TSpellCheckDialog::WordListDblClick()
{
    if (QListWidgetItem *item = WordList->currentItem())
        ReplaceAs->setText(item->text());
}

void TSpellCheckDialog::CancelClick()
{
    close();
}

void TSpellCheckDialog::reject()
{
    // QDialog::reject hides the dialog without a close event, so FormClose is called here as well.
    FormClose();
    QDialog::reject();
}

void TSpellCheckDialog::closeEvent(QCloseEvent *event)
{
    FormClose();
    QDialog::closeEvent(event);
}

void TSpellCheckDialog::FormClose()
{
    // reject, closeEvent and the destructor can each get here; only the first call does anything.
    if (closed_)
        return;
    closed_ = true;
    if (Editor)
        Editor->SetSelection(0, 0);
    AcropSpell1.Close();
}
