// The main window's commands: Save, Cancel, Delete and moving between dates.

#include "app/MainScreen.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/Messages.h"
#include "richtext/WPRichText.h"
#include "store/EntryFiles.h"
#include "store/Recovery.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

bool TMainScreen::EntryChanged() const
{
    return !SaveButton->isHidden();
}

void TMainScreen::setEntryChanged(bool changed)
{
    SaveButton->setVisible(changed);
    CancelButton->setVisible(changed);
    if (changed && !WPRichText1->accessibleDescription().isEmpty())
        WPRichText1->setAccessibleDescription(QString()); // (no longer an empty day)
    if (!changed && recoveryPause_) {
        recoveryPause_->stop();
        recoveryLongest_->stop();
    }
}

void TMainScreen::WPRichText1Change()
{
    // A page that shows no entry because the entry could not be read never
    // counts as changed: saving it would overwrite or delete that entry.
    if (!LoadingEntry && !WPRichText1->isReadOnly())
        setEntryChanged(true);
}

void TMainScreen::reportSaveFailure(const QString &error)
{
    ShowError(tr("The entry for %1 was not saved. %2")
                  .arg(FormatDate(QStringLiteral("ddddd"), CurrentDate), error));
}

bool TMainScreen::SaveButtonClick()
{
    if (!EntryChanged())
        return true;
    QString error;
    if (!SaveRichText(&error)) {
        // Save and Cancel stay, so the next command that saves tries again;
        // the writing is in the recovery file meanwhile.
        reportSaveFailure(error);
        WriteRecoveryNow();
        return false;
    }
    setEntryChanged(false);
    RemoveRecoveryFile(CurrentDate);
    RefreshTagChoices();
    if (!keptOtherVersion_.isEmpty()) {
        const QString kept = keptOtherVersion_;
        keptOtherVersion_.clear();
        // Short: an information's text is cut at 255 characters.  A Delete
        // leaves no file of this version to name.
        if (EntryExists)
            ShowInformation(tr("The entry for %1 changed elsewhere while you were writing. "
                               "Your version is saved in %2; the other version is kept in %3.")
                                .arg(FormatDate(QStringLiteral("ddddd"), CurrentDate), GetCurrentDateFileName(), kept));
        else
            ShowInformation(tr("The entry for %1 changed elsewhere before it was deleted. It is deleted "
                               "as you asked; the other version is kept in %2.")
                                .arg(FormatDate(QStringLiteral("ddddd"), CurrentDate), kept));
    }
    return true;
}

void TMainScreen::CancelButtonClick()
{
    RemoveRecoveryFile(CurrentDate);
    LoadRichText();
    setEntryChanged(false);
}

void TMainScreen::DeletebuttonClick()
{
    if (WPRichText1->isReadOnly())
        return;
    if (!AskConfirmation(tr("Delete this entry?")))
        return;
    // The file goes with the next save, which finds the page empty; Cancel
    // brings the text back.  Writing kept for recovery goes at once.
    RemoveRecoveryFile(CurrentDate);
    WPRichText1->Clear();
    WPRichText1->RaiseChange();
}

bool TMainScreen::GoToDate(const QDate &date)
{
    if (!SaveButtonClick())
        return false;
    CurrentDate = date;
    FindDateRecord();
    LoadRichText();
    return true;
}

void TMainScreen::NextButtonClick()
{
    GoToDate(CurrentDate.addDays(1));
}

void TMainScreen::PriorButtonClick()
{
    GoToDate(CurrentDate.addDays(-1));
}

void TMainScreen::BitBtn1Click()
{
    GoToDate(Today());
}

void TMainScreen::FirstButtonClick()
{
    if (SaveButtonClick())
        GoToDate(FirstDiaryRecord());
}

void TMainScreen::LastButtonClick()
{
    if (SaveButtonClick())
        GoToDate(LastDiaryRecord());
}

void TMainScreen::HideButtonClick()
{
    showMinimized();
}

QDate TMainScreen::FirstDiaryRecord() const
{
    return EarliestEntryDate(Today());
}

QDate TMainScreen::LastDiaryRecord() const
{
    return LatestEntryDate(Today());
}
