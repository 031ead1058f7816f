/*
 * Shows a fixed-size modal warning that asks for backups of the diary's settings file and entry
 * files before an operation that rewrites them. The constructor fills translated paragraphs with
 * the program folder and the entries folder as native paths, then adds Ok and Cancel buttons tied
 * to accept and reject, so the dialog's result tells the caller which one was pressed.
 */
#include "store/PasswordWarning.h"

#include "base/ProgramFolder.h"
#include "store/EntryFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The window flags give a title bar without the close, minimise and maximise buttons, so the
// dialog is normally ended through Ok or Cancel.
TWarningScreen::TWarningScreen(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QCoreApplication::translate("PasswordWarning", "Warning!"));
    auto *layout = new QVBoxLayout(this);
    // The diary's real folders, named as this system names them.
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(ProgramFolder()));
    // cleanPath drops redundant separators and trailing slashes before the separators are turned
    // into this system's own, so a folder ending in a slash is shown without it.
    const QString entries = QDir::toNativeSeparators(QDir::cleanPath(EntriesFolder()));
    const QString texts[] = {
        QCoreApplication::translate(
            "PasswordWarning", "There is a slight chance that things beyond our control could cause damage to your "
                               "datafiles during this operation (i.e. damaged hard drive, power surge, power loss, not "
                               "enough disk space, etc)."),
        QCoreApplication::translate(
            "PasswordWarning", "Please verify that you have made backups of the following files before continuing:"),
        QCoreApplication::translate("PasswordWarning", "-QY.INI (found in the diary's directory, %1)").arg(folder),
        QCoreApplication::translate("PasswordWarning",
                                    "-All files with the .QYE extension, in the %1 subdirectory (these are your "
                                    "Quillary entries)")
            .arg(entries),
        QCoreApplication::translate(
            "PasswordWarning", "Copying them to another directory, or to a USB stick or other removable media is "
                               "recommended. Should datafile damage occur, you can then simply copy these files back "
                               "into their original directories."),
    };
    for (const QString &text : texts) {
        auto *label = new QLabel(text, this);
        label->setWordWrap(true);
        // Word wrap with one fixed width makes every paragraph wrap in the same 380-pixel column,
        // so the dialog does not widen to fit the longest sentence.
        label->setFixedWidth(380);
        layout->addWidget(label);
    }

    OkButton = new QPushButton(QCoreApplication::translate("PasswordWarning", "Ok"), this);
    // As the default button, Ok is the one Enter presses.
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QCoreApplication::translate("PasswordWarning", "Cancel"), this);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The fixed-size constraint pins the dialog to the layout's size hint, so the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize(); // its size is known before it is placed
}
