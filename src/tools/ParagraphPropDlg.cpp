/*
 * A dialog that edits the indents and spacing of the paragraph at Editor. Each line edit maps
 * through FieldOf to an int field in twips. Each text change parses the box back into its field,
 * in points for the boxes whose object name contains "PTS" and in the unit chosen in ComboBox1 for
 * the indents. On the first show, FormShow loads the fields from Editor and ShowValues writes
 * every box from them. The first indent is kept as an absolute position: it is converted from
 * Editor's value relative to the left indent when loaded, and back when OK writes it.
 */
#include "tools/ParagraphPropDlg.h"

#include <algorithm>
#include <limits>

#include "base/Messages.h"
#include "base/Placement.h"
#include "controls/WindowFit.h"
#include "richtext/WPRichText.h"
#include "tools/ParagraphUnits.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// These are the item indices of FirstIndentCombo, in the order the items are added.
enum FirstIndentChoice { SameAsLeftIndent = 0, IndentedBy = 1 };
} // namespace

// With CustomizeWindowHint, only the title bar and the close button listed here are shown.
TParagraphPropDlg::TParagraphPropDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ParagraphPropDlg"));
    setWindowTitle(tr("Paragraph Properties"));

    // Returns the edit so that a caller can chain setToolTip, as the middle column does.
    auto box = [](QLineEdit *&edit, const char *name, QWidget *owner) {
        edit = new QLineEdit(owner);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setFixedWidth(81);
        return edit;
    };
    // The text is marked with QT_TR_NOOP at the call site and translated here with the dialog's
    // context.
    auto label = [](QLabel *&l, const char *text, QWidget *buddy, QWidget *owner) {
        l = new QLabel(tr(text), owner);
        l->setBuddy(buddy);
        return l;
    };

    // Left column: the indents, the first line's inside a raised bevel.
    // A label close above its box, a gap before the next pair.
    auto pair = [](QVBoxLayout *column, QLabel *l, QWidget *w) {
        // There is no gap before the first pair, so a column starts with its label.
        if (column->count() > 0)
            column->addSpacing(6);
        column->addWidget(l);
        column->addWidget(w);
    };
    auto *left = new QVBoxLayout;
    left->setSpacing(2);
    box(LeftIndent, "LeftIndent", this);
    box(RightIndent, "RightIndent", this);
    pair(left, label(Label1, QT_TR_NOOP("Left Indent"), LeftIndent, this), LeftIndent);
    pair(left, label(Label2, QT_TR_NOOP("Right Indent"), RightIndent, this), RightIndent);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *bevel = new QVBoxLayout(Bevel1);
    bevel->setContentsMargins(6, 4, 6, 6);
    bevel->setSpacing(2);
    FirstIndentCombo = new QComboBox(Bevel1);
    FirstIndentCombo->setObjectName(QStringLiteral("FirstIndentCombo"));
    FirstIndentCombo->addItems({tr("Same as Left Indent"), tr("Indented by")});
    FirstIndentCombo->setToolTip(tr("Specify special handling for first line indent"));
    box(FirstIndent, "FirstIndent", Bevel1);
    FirstIndent->setAccessibleName(tr("First line indented by"));
    bevel->addWidget(label(Label3, QT_TR_NOOP("First Indent"), FirstIndentCombo, Bevel1));
    bevel->addWidget(FirstIndentCombo);
    bevel->addWidget(FirstIndent);
    left->addSpacing(8);
    left->addWidget(Bevel1);
    left->addStretch();

    // Middle column: spacing in points and the units of the indents.
    auto *middle = new QVBoxLayout;
    middle->setSpacing(2);
    // Each points box carries its own tooltip here; SetHints changes only the three indent boxes.
    box(SpaceBeforePts, "SpaceBeforePts", this)
        ->setToolTip(tr("Specify spacing before paragraph in points (1 point=1/72 inch)"));
    box(SpaceAfterPts, "SpaceAfterPts", this)
        ->setToolTip(tr("Specify spacing after paragraph in points (1 point=1/72 inch)"));
    box(LineHeightPts, "LineHeightPts", this)
        ->setToolTip(tr("Specify spacing between lines of paragraph in points (1 point=1/72 inch)"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The unit's English name goes with its item: the boxes' unit is read
    // from it, whatever language the list is shown in.
    ComboBox1->addItem(tr("Inch"), QStringLiteral("Inch"));
    ComboBox1->addItem(tr("Cm"), QStringLiteral("Cm"));
    ComboBox1->setToolTip(tr("Change unit of measurement to inches or centimeters"));
    ComboBox1->setFixedWidth(81);
    pair(middle, label(Label4, QT_TR_NOOP("Space before (pts)"), SpaceBeforePts, this), SpaceBeforePts);
    pair(middle, label(Label5, QT_TR_NOOP("Space after (pts)"), SpaceAfterPts, this), SpaceAfterPts);
    pair(middle, label(Label6, QT_TR_NOOP("Line Height (pts)"), LineHeightPts, this), LineHeightPts);
    pair(middle, label(Label7, QT_TR_NOOP("Units"), ComboBox1, this), ComboBox1);
    middle->addStretch();

    // Right column: the buttons.
    auto *right = new QVBoxLayout;
    right->setSpacing(8);
    Okbutton = new QPushButton(tr("OK"), this);
    Okbutton->setObjectName(QStringLiteral("Okbutton"));
    Okbutton->setDefault(true);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // Both buttons get the same fixed size, whatever the length of their translated captions.
    for (QPushButton *button : {Okbutton, CancelButton})
        button->setFixedSize(75, 25);
    right->addWidget(Okbutton);
    right->addWidget(CancelButton);
    right->addStretch();

    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(10, 10, 10, 10);
    columns->setSpacing(16);
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);

    setTabOrder(FirstIndent, LeftIndent);
    setTabOrder(LeftIndent, RightIndent);
    setTabOrder(RightIndent, ComboBox1);
    setTabOrder(ComboBox1, Okbutton);
    setTabOrder(Okbutton, CancelButton);
    setTabOrder(CancelButton, FirstIndentCombo);
    setTabOrder(FirstIndentCombo, SpaceBeforePts);
    setTabOrder(SpaceBeforePts, SpaceAfterPts);
    setTabOrder(SpaceAfterPts, LineHeightPts);

    // The handler runs on every text change, including setText from ShowValues, so the fields stay
    // in step with what the boxes show.
    for (QLineEdit *edit : Boxes())
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { EditChange(edit); });
    // activated fires only when the user picks an item, so the setCurrentIndex calls in FormShow
    // do not run these handlers.
    connect(ComboBox1, &QComboBox::activated, this, &TParagraphPropDlg::ComboBox1Change);
    connect(FirstIndentCombo, &QComboBox::activated, this, &TParagraphPropDlg::FirstIndentComboClick);
    connect(Okbutton, &QPushButton::clicked, this, &TParagraphPropDlg::OkbuttonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The hints are kept with the controls, but this dialog does not show
    // them.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    // Gives the indent boxes their tooltips for the initial unit, inches.
    SetHints();
    FitDialog(this, QSize(330, 190));
    // Tab goes down the left column, then the right, then to the buttons.
    QWidget *order[] = {LeftIndent, RightIndent, FirstIndentCombo, FirstIndent, SpaceBeforePts,
                        SpaceAfterPts, LineHeightPts, ComboBox1, Okbutton, CancelButton};
    // These calls run last, so this chain sets the final tab order of all ten controls.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// FirstIndent comes first, so in ShowValues a later change to LeftIndent can still copy its text
// into FirstIndent.
QList<QLineEdit *> TParagraphPropDlg::Boxes() const
{
    return {FirstIndent, LeftIndent, RightIndent, SpaceBeforePts, SpaceAfterPts, LineHeightPts};
}

// Any box not matched falls through to LineHeightTwips. The pointer refers to a field of this
// dialog.
int *TParagraphPropDlg::FieldOf(const QLineEdit *box)
{
    if (box == FirstIndent)
        return &FirstIndentTwips;
    if (box == LeftIndent)
        return &LeftIndentTwips;
    if (box == RightIndent)
        return &RightIndentTwips;
    if (box == SpaceBeforePts)
        return &SpaceBeforeTwips;
    if (box == SpaceAfterPts)
        return &SpaceAfterTwips;
    return &LineHeightTwips;
}

void TParagraphPropDlg::showEvent(QShowEvent *event)
{
    // Loads only on the first show, so showing the dialog again keeps the values the user has
    // edited.
    if (firstShow_) {
        firstShow_ = false;
        CentreOnScreen(this);
        FormShow();
        // The first control in the tab order that takes the focus.
        (FirstIndent->isEnabled() ? FirstIndent : LeftIndent)->setFocus();
    }
    QDialog::showEvent(event);
}

bool TParagraphPropDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Swallows every tooltip event of the filtered children.
    if (event->type() == QEvent::ToolTip)
        return true;
    return QDialog::eventFilter(watched, event);
}

namespace {
int FitTwips(qint64 twips)
{
    // Keeps a 64-bit sum or difference of two ints within int range, for example INT_MAX + 1
    // becomes INT_MAX.
    return int(std::clamp<qint64>(twips, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

void TParagraphPropDlg::FormShow()
{
    const TWPParagraphValues values = Editor ? Editor->ParagraphValues() : TWPParagraphValues();
    // An absolute first indent: left 1440 plus a relative -720 gives 720 twips.
    FirstIndentTwips = FitTwips(qint64(values.LeftIndent) + values.FirstIndent);
    LeftIndentTwips = values.LeftIndent;
    RightIndentTwips = values.RightIndent;
    SpaceBeforeTwips = values.SpaceBefore;
    SpaceAfterTwips = values.SpaceAfter;
    LineHeightTwips = values.LineHeight;
    // Remembers the loaded height so that OK can tell whether the user changed it.
    ShownLineHeightTwips = values.LineHeight;
    LineMultiple = values.LineMultiple;
    // The indents are shown in inches again on each load.
    ComboBox1->setCurrentIndex(0);
    // "Same as Left Indent" is chosen only when the relative first indent is 0.
    FirstIndentCombo->setCurrentIndex(FirstIndentTwips == LeftIndentTwips ? SameAsLeftIndent
                                                                         : IndentedBy);
    FirstIndent->setEnabled(FirstIndentCombo->currentIndex() == IndentedBy);
    ShowValues();
    SetHints();
}

// setText with an unchanged text emits no textChanged, so EditChange is called directly to keep
// the same parse-and-mirror step.
void TParagraphPropDlg::SetBoxText(QLineEdit *box, const QString &text)
{
    if (box->text() == text)
        EditChange(box);
    else
        box->setText(text); // its change handler runs
}

void TParagraphPropDlg::ShowValues()
{
    const QLocale locale = QLocale::system();
    // The unit comes from the item's English data, not from its translated caption.
    const ParagraphUnit indents = IndentUnitOfText(ComboBox1->currentData().toString());
    for (QLineEdit *box : Boxes()) {
        // Matches SpaceBeforePts, SpaceAfterPts and LineHeightPts by object name.
        const bool points = box->objectName().toUpper().contains(QLatin1String("PTS"));
        SetBoxText(box, BoxTextOfTwips(*FieldOf(box), points ? ParagraphUnit::Points : indents, locale));
    }
}

void TParagraphPropDlg::EditChange(QLineEdit *box)
{
    const bool points = box->objectName().toUpper().contains(QLatin1String("PTS"));
    const ParagraphUnit unit =
        points ? ParagraphUnit::Points : IndentUnitOfText(ComboBox1->currentData().toString());
    QString error;
    // On failure the field keeps its old value while the box keeps the text that was typed.
    if (!TwipsOfBoxText(box->text(), unit, QLocale::system(), FieldOf(box), &error)) {
        // The value stays what it was.
        ShowError(error);
        return;
    }
    // While the first line follows the left indent, the new text is copied into FirstIndent, whose
    // own change handler then parses it into FirstIndentTwips.
    if (box == LeftIndent && FirstIndentCombo->currentIndex() == SameAsLeftIndent)
        SetBoxText(FirstIndent, LeftIndent->text());
}

void TParagraphPropDlg::SetHints()
{
    // Whole sentences for each unit, as a translation words them.
    if (ComboBox1->currentIndex() == 1) {
        LeftIndent->setToolTip(tr("Specify left indent for the paragraph in centimeters"));
        RightIndent->setToolTip(tr("Specify right indent for the paragraph in centimeters"));
        FirstIndent->setToolTip(tr("Specify first line indent for the paragraph in centimeters"));
    } else {
        LeftIndent->setToolTip(tr("Specify left indent for the paragraph in inches"));
        RightIndent->setToolTip(tr("Specify right indent for the paragraph in inches"));
        FirstIndent->setToolTip(tr("Specify first line indent for the paragraph in inches"));
    }
}

void TParagraphPropDlg::ComboBox1Change()
{
    // The boxes are rewritten from the stored twips in the new unit, and the tooltips are reworded
    // to match.
    ShowValues();
    SetHints();
}

void TParagraphPropDlg::FirstIndentComboClick()
{
    // Choosing "Same as Left Indent" copies the left indent's text at once; choosing "Indented by"
    // keeps the current value and only enables the box.
    if (FirstIndentCombo->currentIndex() == SameAsLeftIndent)
        SetBoxText(FirstIndent, LeftIndent->text());
    FirstIndent->setEnabled(FirstIndentCombo->currentIndex() == IndentedBy);
}

void TParagraphPropDlg::OkbuttonClick()
{
    // Without an Editor, OK only closes the dialog.
    if (Editor) {
        Editor->SetParagraphSpacing(SpaceBeforeTwips, SpaceAfterTwips, LineHeightTwips,
                                    LineMultiple && LineHeightTwips == ShownLineHeightTwips);
        // Converted back to relative: an absolute 720 with a left indent of 1440 gives -720.
        Editor->SetParagraphIndents(FitTwips(qint64(FirstIndentTwips) - LeftIndentTwips),
                                    LeftIndentTwips, RightIndentTwips);
    }
    accept();
}
