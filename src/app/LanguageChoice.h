#pragma once

#include <QDialog>

class QComboBox;
class QLabel;

// Edit > Language and Spelling: the language the program speaks on this
// machine and the spelling dictionary, kept in this machine's own settings
// (base/Language), never in the shared diary.  Both take effect at the next
// start.
class TLanguageChoice : public QDialog
{
    Q_OBJECT
public:
    explicit TLanguageChoice(QWidget *parent = nullptr);

    QComboBox *LanguageBox = nullptr;   // "" the system's, "en", "de", ...
    QComboBox *DictionaryBox = nullptr; // "" the language's, else a .dic file
    QLabel *NextStartLabel = nullptr;

    void accept() override;
};

// Shows the dialog; true when a choice was saved.
bool ChooseLanguage(QWidget *parent);
