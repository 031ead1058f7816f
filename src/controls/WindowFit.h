#pragma once

#include <QSize>
#include <QString>

class QInputDialog;
class QWidget;

// The width a window needs to show its caption whole in the title bar: the
// caption in a bold desktop font, and room for the window's icon and three
// title-bar buttons.  The window manager's own font is not known to the
// program, so this errs on the wide side.
int CaptionWidth(const QString &caption);

// Gives a dialog with a layout a fixed size that holds all its contents:
// at least its designed client size, at least what its layout needs at the
// present fonts, and wide enough for its caption.  Called once its
// controls are laid out and before it is placed.
void FitDialog(QWidget *window, QSize designed = QSize());

// Makes an input dialog (its label and text box set) wide enough for its
// caption.  Its layout sets the dialog's minimum size itself, over one
// given to the dialog, so the room is asked of its text box.
void FitCaption(QInputDialog *dialog);
