#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QFrame;

// The symbol picker ("Sigilbox"): every character of one symbol font, codes
// 32 to 255, in a grid of 15 columns.  "Ok" (or a double-click on a cell)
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
