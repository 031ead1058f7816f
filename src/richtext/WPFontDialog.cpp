/*
 * Extends Qt's font dialog with a colour list drawn from the editor's colour table. The list goes
 * beside the effect check boxes, or else on a new row of the dialog's grid. SetChoice stores the
 * choice as given and the font as the dialog managed to show it. Choice starts from the given
 * choice and takes only what the user changed against that shown font, so a family or size the
 * dialog could only approximate comes back unchanged. Underline and colour are always read from
 * the dialog. SetChoice must run before Choice, because only SetChoice fills given_ and shown_.
 */
#include "richtext/WPFontDialog.h"

#include "richtext/WPRichText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

// The outline is drawn with the painter's default pen at 0..13, so it stays inside the 14-pixel
// square. The temporary painter ends at the end of its statement, before the pixmap goes into the
// icon.
QIcon Swatch(const QColor &color)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(color);
    QPainter(&pixmap).drawRect(0, 0, 13, 13);
    return QIcon(pixmap);
}

// Rows 0 to 15 hold the table's colours. This row holds the one extra colour, if there is one.
constexpr int CustomColorRow = 16; // after the editor's colours

} // namespace

TWPFontDialog::TWPFontDialog(QWidget *parent) : QFontDialog(parent)
{
    // The colour list lives in Qt's own dialog; a native one has no room for it.
    setOption(QFontDialog::DontUseNativeDialog);

    ColorList = new QComboBox(this);
    ColorList->setObjectName(QStringLiteral("ColorList"));
    // Each item's data is its QColor, which SelectedColor reads back.
    for (int i = 0; i < TWPRichText::ColorTable().size(); ++i)
        ColorList->addItem(Swatch(TWPRichText::ColorOf(i)), TWPRichText::ColorName(i),
                           TWPRichText::ColorOf(i));
    auto *label = new QLabel(tr("&Color:"), this);
    label->setBuddy(ColorList);

    // Beside the underline and strike-out boxes, where the effects are.
    QWidget *effects = nullptr;
    // The first check box found is taken to sit in the effects group, and its parent's box layout
    // gets the label and the list.
    if (auto *box = findChild<QCheckBox *>())
        effects = box->parentWidget();
    if (auto *column = effects ? qobject_cast<QBoxLayout *>(effects->layout()) : nullptr) {
        column->addWidget(label);
        column->addWidget(ColorList);
    } else if (auto *grid = qobject_cast<QGridLayout *>(layout())) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(ColorList, row, 1);
    }
}

void TWPFontDialog::SetChoice(const TWPFontChoice &choice)
{
    given_ = choice;
    // A size of 0 or less opens the dialog at 10 points.
    QFont font(choice.Family, choice.Size > 0 ? choice.Size : 10);
    font.setBold(choice.Bold);
    font.setItalic(choice.Italic);
    font.setUnderline(choice.Underline);
    setCurrentFont(font);
    // The dialog may substitute a similar family or size; shown_ records what it actually
    // selected, so Choice can tell a user's change from a substitution.
    shown_ = currentFont();
    SetSelectedColor(choice.Color);
}

TWPFontChoice TWPFontDialog::Choice() const
{
    TWPFontChoice choice = given_;
    const QFont font = currentFont();
    if (font.family() != shown_.family())
        choice.Family = font.family();
    // pointSize() is -1 for a pixel-sized font, so no size is taken then.
    if (font.pointSize() > 0 && font.pointSize() != shown_.pointSize())
        choice.Size = font.pointSize();
    // Bold and italic are taken together when either one differs.
    if (font.bold() != shown_.bold() || font.italic() != shown_.italic()) {
        choice.Bold = font.bold();
        choice.Italic = font.italic();
    }
    choice.Underline = font.underline();
    choice.Color = SelectedColor();
    return choice;
}

QColor TWPFontDialog::SelectedColor() const
{
    return ColorList->currentData().value<QColor>();
}

void TWPFontDialog::SetSelectedColor(const QColor &color)
{
    // Only one custom row exists at a time; the previous one is dropped first.
    if (ColorList->count() > CustomColorRow)
        ColorList->removeItem(CustomColorRow);
    for (int i = 0; i < CustomColorRow; ++i) {
        // Compared by rgb() only, so alpha is ignored.
        if (ColorList->itemData(i).value<QColor>().rgb() == color.rgb()) {
            ColorList->setCurrentIndex(i);
            return;
        }
    }
    ColorList->addItem(Swatch(color), tr("Custom"), color);
    ColorList->setCurrentIndex(CustomColorRow);
}
