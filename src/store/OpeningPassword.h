#pragma once

#include <QDialog>
#include <QString>

#include "store/DiaryKey.h"

class QLabel;
class QLineEdit;
class QPushButton;

// [Security] Password of QY.INI, decoded; empty when no password is set.
QString ReadStoredPassword();

// The opening-password check of start-up: true when no password is stored or
// the user typed it; false when the user gave up with Close, or when QY.INI
// names a key this program cannot make (the reason is shown).  For a strongly
// encrypted diary the passphrase is checked against QY.INI's key check before
// any entry is read, and key receives the diary's key.
bool AskOpeningPassword(DiaryKey *key = nullptr);

// Empties a box that held a password or passphrase, overwriting its
// characters first.
void WipeSecretBox(QLineEdit *box);

// Asks for the password or passphrase of a [Security] section (another
// machine changed the diary's, or a conflict copy of QY.INI holds the one
// the entries are under), with the prompt given (empty: the start-up
// prompt's own words), in the same window as at start-up.  True with the key once it is proven; false when the user chose
// Close.
bool AskKeyFor(const DiarySecurity &security, const QString &prompt, DiaryKey *key, QWidget *parent = nullptr);

// "Quillary! - Password Required"
class TGetOpeningPassword : public QDialog
{
    Q_OBJECT
public:
    explicit TGetOpeningPassword(QWidget *parent = nullptr);

    QString ExpectedPassword;
    // A strongly encrypted diary: the passphrase must open the key check of
    // these parameters; Key holds the diary's key after OK.
    bool Strong = false;
    DiaryKey::Parameters StrongParameters;
    DiaryKey Key;

    QLabel *PromptLabel = nullptr; // "Please enter your password and press OK"
    QLineEdit *Pass = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CloseButton = nullptr;
    QLabel *OpeningLabel = nullptr; // "Opening the diary..." while the key is derived

    // Esc does nothing: only Close ends the prompt, and with it the program.
    void reject() override;

private:
    void OKButtonClick();
    // After a wrong password: the prompt active again, its text selected.
    void TypeAgain();
    void CloseButtonClick();
};
