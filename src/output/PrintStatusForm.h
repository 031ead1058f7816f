#pragma once

#include "output/EntryPrinting.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPrinter;
class QPushButton;
class TWPRichText;

// "Print Status": prints a range of dates as soon as it is shown, date by
// date, and says how far it got.  Cancel stops after the entry being
// printed and then becomes OK, which closes the window.
class TPrintStatusForm : public QDialog
{
    Q_OBJECT
public:
    explicit TPrintStatusForm(QWidget *parent = nullptr);

    QLabel *printerstatus = nullptr;
    QLabel *SavedAsLabel = nullptr; // names the file printed into
    QPushButton *CancelButton = nullptr;
    TWPRichText *WPRichTextAllPurpose = nullptr;
    TWPRichText *WPRichTextLoader = nullptr;

    // Set by the caller before showing the window.
    QDate FromDate;
    QDate ToDate;
    bool Merged = false;
    DiaryKey Password;            // of the entry files
    QPrinter *Printer = nullptr;
    bool OneJob = false;          // separate printing into one file
    // When the pages go to a file: puts the printed file where the user
    // asked, before "Completed" shows (false with the reason); and the line
    // that then names the file.
    std::function<bool(QString *error)> SaveFile;
    QString SavedText;

    double TopMargin = 1.0, LeftMargin = 1.0, RightMargin = 1.0, BottomMargin = 1.0;
    bool CancelRequested = false;

    // How the printing ended, and the pages it started.
    TEntryPrinting::Result Outcome = TEntryPrinting::Result::Completed;
    int PagesPrinted = 0;
    // Entries that could not be read and were left out; named in a message
    // when the printing ends.
    QStringList Unreadable;
    bool PrintingDone = false;

    void FormActivate();
    void CancelButtonClick();
    void PrintEntriesSeperate();
    void PrintEntriesMerged();

    // Esc is Cancel (or OK, once the button has become OK).
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TEntryPrinting Printing();
    void BecomeOK();
    // "Completed", once the file printed into is in its place.
    void ShowCompleted();
    void TellUnreadable();
    bool FirstShow = true;
    bool okButton_ = false;
};
