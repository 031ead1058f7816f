#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

// "Set Up Password": sets, changes or clears the diary's password and
// rewrites every entry file under the new one.  The caller sets UserPassword
// to the diary's password before showing it and reads it back afterwards: on
// OK it holds the password every entry and QY.INI now have.
class TGetPassword : public QDialog
{
    Q_OBJECT
public:
    explicit TGetPassword(QWidget *parent = nullptr);

    QString UserPassword;

    QWidget *Panel1 = nullptr;
    QLineEdit *OldPassword = nullptr;
    QLabel *NoneLabel = nullptr;
    QLineEdit *NewPassword = nullptr;
    QLabel *ProcessingLabel = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *ClearButton = nullptr;

    // Whether the old password was given correctly (or none is set).
    bool checkoldpassword() const;
    // Moves every entry file and QY.INI from old to new.  False when it
    // failed and everything was left under the old password.
    bool ProcessPassword(const QString &oldPassword, const QString &newPassword);

    void OkButtonClick();
    void ClearButtonClick();
    void NewPasswordExit();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    bool reportOldPassword();
    void setBusy(bool busy);

    bool firstShow_ = true;
    bool exitRejected_ = false;
};
