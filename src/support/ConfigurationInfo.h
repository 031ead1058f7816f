#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Configuration Information": the report of the program's and the
// computer's facts, to copy to the clipboard or save as a text file for
// technical support.  The caller fills Memo1 with the report's lines.
class TConfigurationInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TConfigurationInfo(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button2 = nullptr; // OK
    QPushButton *Button1 = nullptr; // Copy to Clipboard
    QPushButton *Button3 = nullptr; // Save As...

    // Asks where to save (start folder, suggested name); empty to cancel.
    // The save dialog by default; tests answer it.
    std::function<QString(const QString &folder, const QString &name)> ChooseSaveFile;

    void AddLines(const QStringList &lines);
    QStringList Lines() const;

    void FormActivate();
    void Button1Click();
    void Button3Click();
    void Button2Click() { accept(); }

protected:
    void showEvent(QShowEvent *event) override;
};
