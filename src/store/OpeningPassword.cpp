#include "store/OpeningPassword.h"

#include "base/Placement.h"
#include "controls/SecretBoxes.h"
#include "controls/WindowFit.h"

#include "base/IniFile.h"
#include "base/Messages.h"
#include "base/ProgramFolder.h"
#include "base/PasswordCodec.h"
#include "store/KeySettings.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString ReadStoredPassword()
{
    return StoredPassword(IniFile(ProgramFolder() + QStringLiteral("QY.INI")));
}

bool AskOpeningPassword(DiaryKey *key)
{
    const DiarySecurity security = ReadDiarySecurity(IniFile(ProgramFolder() + QStringLiteral("QY.INI")));
    if (!security.error.isEmpty()) {
        ShowError(
            QCoreApplication::translate("OpeningPassword", "Quillary! cannot open the diary: %1.").arg(security.error));
        return false;
    }
    if (!security.strong && security.password.isEmpty())
        return true;
    return AskKeyFor(security, QString(), key);
}

bool AskKeyFor(const DiarySecurity &security, const QString &prompt, DiaryKey *key, QWidget *parent)
{
    if (!security.error.isEmpty())
        return false;
    TGetOpeningPassword dialog(parent);
    if (!prompt.isEmpty()) {
        dialog.PromptLabel->setText(prompt);
        // The longer text wraps in a wider window, all of it in sight.
        FitDialog(&dialog, QSize(440, 0));
    }
    // Over the window it is asked for, not in the middle of the screen.
    if (parent)
        PlaceDialog(&dialog);
    dialog.ExpectedPassword = security.password;
    dialog.Strong = security.strong;
    dialog.StrongParameters = security.parameters;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (key)
        *key = dialog.Strong ? dialog.Key : DiaryKey(security.password);
    return true;
}

TGetOpeningPassword::TGetOpeningPassword(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QCoreApplication::translate("OpeningPassword", "Quillary! - Password Required"));
    KeepSecretBoxesSilent();

    auto *label =
        new QLabel(QCoreApplication::translate("OpeningPassword", "Please enter your password and press OK"), this);
    PromptLabel = label;
    label->setWordWrap(true);

    // Empty: a box that starts with text looks like a remembered password,
    // and OK then says the password is wrong.
    Pass = new QLineEdit(this);
    Pass->setObjectName(QStringLiteral("Pass"));
    label->setBuddy(Pass);
    Pass->setEchoMode(QLineEdit::Password);
    Pass->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // '*'
    QFont bold = Pass->font();
    bold.setBold(true);
    Pass->setFont(bold);

    OpeningLabel = new QLabel(QCoreApplication::translate("OpeningPassword", "Opening the diary..."), this);
    OpeningLabel->setObjectName(QStringLiteral("OpeningLabel"));
    OpeningLabel->hide();
    QSizePolicy keep = OpeningLabel->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    OpeningLabel->setSizePolicy(keep);

    OKButton = new QPushButton(QCoreApplication::translate("OpeningPassword", "OK"), this);
    OKButton->setDefault(true);
    CloseButton = new QPushButton(QCoreApplication::translate("OpeningPassword", "Close"), this);
    connect(OKButton, &QPushButton::clicked, this, &TGetOpeningPassword::OKButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &TGetOpeningPassword::CloseButtonClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CloseButton);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(Pass);
    layout->addWidget(OpeningLabel);
    layout->addLayout(buttons);
    Pass->setFocus();
    FitDialog(this);

    // Centred on the screen, not over another window.
    CentreOnScreen(this);
}

void WipeSecretBox(QLineEdit *box)
{
    QString typed = box->text(); // shares the box's characters
    WipeString(typed);
    box->clear();
}

void TGetOpeningPassword::OKButtonClick()
{
    if (Strong) {
        // Limits known to be changed since the key check was made would take
        // long and fail as a wrong passphrase does: said as what they are.
        if (const QString changed = ChangedKeySettings(StrongParameters); !changed.isEmpty()) {
            ShowError(changed);
            TypeAgain();
            return;
        }
        // The key is derived once, here, before any entry is read.
        OpeningLabel->show();
        OKButton->setEnabled(false);
        CloseButton->setEnabled(false);
        const QString passphrase = Pass->text();
        const DiaryKey::Parameters parameters = StrongParameters;
        QString error;
        Key = DeriveWhileWaiting([passphrase, parameters, &error] {
            return DiaryKey::Derive(passphrase, parameters, &error);
        });
        OpeningLabel->hide();
        OKButton->setEnabled(true);
        CloseButton->setEnabled(true);
        if (Key.IsStrong()) {
            WipeSecretBox(Pass);
            accept();
            return;
        }
        if (error == QCoreApplication::translate("DiaryKey", "the passphrase is wrong")
            && LimitsBelowProgram(parameters))
            ShowInformation(QCoreApplication::translate(
                "OpeningPassword", "Sorry, that is the wrong password, or the key settings in QY.INI "
                                   "(OpsLimit, MemLimit) were lowered since the diary was encrypted."));
        else if (error == QCoreApplication::translate("DiaryKey", "the passphrase is wrong")
                 && LimitsAboveProgram(parameters))
            ShowInformation(QCoreApplication::translate(
                "OpeningPassword", "Sorry, that is the wrong password, or the key settings in QY.INI "
                                   "(OpsLimit, MemLimit) differ from the program's: they are higher than "
                                   "Quillary! writes."));
        else if (error == QCoreApplication::translate("DiaryKey", "the passphrase is wrong"))
            ShowInformation(QCoreApplication::translate("OpeningPassword", "Sorry, that is the wrong password"));
        else
            ShowError(
                QCoreApplication::translate("OpeningPassword", "Quillary! cannot open the diary: %1.").arg(error));
        TypeAgain();
        return;
    }
    if (Proves ? Proves(Pass->text()) : Pass->text() == ExpectedPassword) {
        accept();
    } else {
        ShowInformation(QCoreApplication::translate("OpeningPassword", "Sorry, that is the wrong password"));
        TypeAgain();
    }
}

void TGetOpeningPassword::TypeAgain()
{
    // What was typed stays, selected, so that typing replaces it.
    activateWindow();
    Pass->setFocus();
    Pass->selectAll();
}

void TGetOpeningPassword::CloseButtonClick()
{
    done(QDialog::Rejected);
}

void TGetOpeningPassword::reject()
{
    // Esc and the window manager's close land here.  Giving up the password
    // ends the program, so only the Close button may do it.
}
