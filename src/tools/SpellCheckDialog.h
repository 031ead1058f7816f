#pragma once

#include "tools/SpellingWords.h"

#include <QDialog>
#include <QRect>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TWPRichText;

// "Spell Check": walks through the words of the editor from the start of the
// entry, stops at each word the dictionaries do not know, and lets the user
// replace it, skip it or add it to the user's own word list.
class TSpellCheckDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TSpellCheckDialog(QWidget *parent = nullptr);
    ~TSpellCheckDialog() override;

    TWPRichText *Editor = nullptr;
    bool FirstShow = true;
    int UserDictionary = -1;

    QLineEdit *Word = nullptr;
    QLineEdit *ReplaceAs = nullptr;
    QListWidget *WordList = nullptr;
    QPushButton *GetNextWordButton = nullptr;
    QPushButton *Replace = nullptr;
    QPushButton *Addbutton = nullptr;
    QPushButton *Cancel = nullptr;
    TAcropSpell AcropSpell1;

    // The message number the dialog posts itself to close after the check.
    static constexpr int CloseMessage = 1066;

    void FormActivate();
    void CheckNextWord();
    void GetNextWordButtonClick();
    void ReplaceClick();
    void AddbuttonClick();
    void WordListDblClick();
    void CancelClick();
    // Esc presses Cancel.
    void reject() override;
    // Where the word the dialog shows is on the screen.
    QRect WordOnScreen() const;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    // Scrolls the word into the page's view and moves the dialog off it.
    void KeepWordInView();
    void FormClose();
    bool closed_ = false;
};
