#pragma once

#include <QDialog>
#include <QString>

#include "store/DiaryKey.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

// "Set Up Password": sets, changes or clears the diary's password, or turns
// strong encryption on or off, and rewrites every entry file under the new
// key.  The caller sets UserPassword to the diary's password before showing
// it and reads it back afterwards: on OK it holds the password every entry
// and QY.INI now have, and Key the key (a strong key when "Strong
// encryption" was chosen).  Whether the diary is strongly encrypted now, the
// dialog reads from QY.INI.
class TGetPassword : public QDialog
{
    Q_OBJECT
public:
    explicit TGetPassword(QWidget *parent = nullptr);

    QString UserPassword;
    DiaryKey Key;

    QWidget *Panel1 = nullptr;
    QLineEdit *OldPassword = nullptr;
    QLabel *NoneLabel = nullptr;
    QLineEdit *NewPassword = nullptr;
    QLabel *HintLabel = nullptr;
    QCheckBox *StrongBox = nullptr;       // "Strong encryption"
    QLabel *ConfirmLabel = nullptr;
    QLineEdit *ConfirmPassword = nullptr; // strong only
    QLabel *StrongNote = nullptr;         // older versions cannot open it
    QLabel *CompatibleNote = nullptr;     // what the compatible cipher is
    QLabel *ProcessingLabel = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *ClearButton = nullptr;

    // Whether the old password was given correctly (or none is set).  For a
    // strongly encrypted diary this derives the key from the passphrase.
    bool checkoldpassword() const;
    // Moves every entry file and QY.INI from old to new.  False when it
    // failed and everything was left under the old key.
    bool ProcessPassword(const DiaryKey &oldKey, const DiaryKey &newKey);

    void OkButtonClick();
    void ClearButtonClick();
    void NewPasswordExit();

    // Whichever way the dialog ends, what was typed in its boxes is wiped.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    bool reportOldPassword();
    void setBusy(bool busy);
    void showMode();
    void showHint();
    DiaryKey currentKey() const;
    bool acceptPassphrase(const QString &passphrase);

    bool firstShow_ = true;
    bool exitRejected_ = false;
    bool strongDiary_ = false;   // QY.INI says the diary is strongly encrypted
    mutable DiaryKey oldKey_;    // the strong key the old passphrase opened
};
