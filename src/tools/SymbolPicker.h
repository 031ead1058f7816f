#pragma once

#include "tools/SymbolFonts.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QFrame;

// The symbol picker ("Sigilbox"): the characters one symbol font draws
// (SymbolSetOf), in a grid of 15 columns; the cell the mouse or the keys make
// current is the one chosen.  "Ok" (or a double-click on a cell)
// ends it with SymbolFontName and SymbolChar set; "Cancel" ends it without.
// Without a symbol font it says so at creation and exec() ends at once as
// cancelled.
class TSigilbox : public QDialog
{
    Q_OBJECT
public:
    explicit TSigilbox(QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *SymbolSets = nullptr;
    QFrame *Panel3 = nullptr;
    QListWidget *SymbolList = nullptr;
    QFrame *panel2 = nullptr;
    QPushButton *CopyCharButton = nullptr;  // "Ok"
    QPushButton *OKButton = nullptr;        // "Cancel"

    QString SymbolFontName;
    QString SymbolChar;
    QString SymbolName; // the chosen cell as a screen reader says it
    // What the cells of the shown font are; PrivateCodes ones go into the
    // page in the symbol charset.
    SymbolSet::Kind Kind = SymbolSet::Kind::Unicode;

    void LoadFontsList();
    void SymbolSetsClick();
    void SymbolListClick();
    void CopyCharButtonClick();
    void OkButtonClick();

    int exec() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void SetGridFont(const QString &family);
    bool noFonts_ = false;
};
