// The main window's entry of the current date: finding, loading and saving
// its file.

#include "app/MainScreen.h"

#include "base/Clock.h"
#include "base/Messages.h"
#include "base/SafeFile.h"
#include "richtext/WPRichText.h"
#include "richtext/WPToolBar.h"
#include "store/EntryFiles.h"
#include "store/EntryManifest.h"
#include "store/Recovery.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTimer>

QString TMainScreen::GetCurrentDateFileName() const
{
    return EntryFileName(CurrentDate);
}

void TMainScreen::FindDateRecord()
{
    EntryExists = EntryFileExists(CurrentDate);
    SetDateCaption();
}

void TMainScreen::LoadRichText()
{
    LoadingEntry = true;
    // The tool bar shows the page's formatting once the entry is in, not
    // at every step of filling the page: each step's change of its boxes
    // would be one more event to a screen reader, which drops events that
    // come in a flood (and with them the announcement of the date).
    WPToolBar2->HoldUpdates(true);
    const auto release = qScopeGuard([this] { WPToolBar2->HoldUpdates(false); });
    RefreshVersionBar();
    WPRichText1->setReadOnly(false);
    // The default font is worked out afresh from the editor's own attributes,
    // also for an entry: a page emptied later (Delete) starts in it.
    WPRichText1->SetEmptyPageFormat(QTextCharFormat());
    WPRichText1->Clear();
    if (!EntryExists && EntryNameTaken(CurrentDate)) {
        // Something that is no file has the entry's name: it is left alone,
        // and the page stays read-only so no save can try to replace it.
        const QString fileName = GetCurrentDateFileName();
        WPRichText1->setReadOnly(true);
        if (!reportedOddNames_.contains(fileName)) {
            reportedOddNames_.insert(fileName);
            ShowError(tr("%1 is not a file (it is a folder, a link to nothing or a device). "
                         "Quillary! leaves it alone and shows no entry for this date.")
                          .arg(fileName));
        }
        setEntryChanged(false);
        LoadingEntry = false;
        return;
    }
    SetDefaultFontNow();
    if (!EntryExists) {
        if (readOnlyReason_.isEmpty())
            ShowNewDayTemplate();
        setEntryChanged(false);
        WatchShownEntry();
        if (readOnlyReason_.isEmpty())
            loadRecoveredWriting();
        else
            WPRichText1->setReadOnly(true);
        if (!FirstActivation && !SteppingButtonHasFocus())
            WPRichText1->setFocus();
        LoadingEntry = false;
        return;
    }

    const QString fileName = GetCurrentDateFileName();
    QByteArray plain;
    QString error;
    bool loaded = ReadEntryFile(fileName, EntryKey(), &plain, &error);
    shownPlainHash_ = loaded ? QCryptographicHash::hash(plain, QCryptographicHash::Sha256) : QByteArray();
    if (loaded && !WPRichText1->LoadFromBytes(plain)) {
        loaded = false;
        error = tr("%1 cannot be read: %2").arg(fileName, WPRichText1->ErrorString());
    }
    if (!loaded) {
        // An entry that cannot be shown must not be overwritten by an edit
        // of the page: the page says which file it is and why, and stays
        // read-only until another date.  Bytes that did not open are never
        // shown as text.
        // One written under an earlier password on a machine that was away,
        // or as plain text where the diary had none yet, is brought in by
        // the next start, which asks for that password: the page says so.
        WPRichText1->Clear();
        WPRichText1->setReadOnly(true);
        QTextCursor(WPRichText1->document())
            .insertText(EntryKey().kind() == DiaryKey::Kind::Locked
                            ? error
                            //: Shown on the page of an entry that cannot be read; %1 says why.
                            : tr("%1 If it was written on another machine under an earlier password, or as plain "
                                 "text before the diary had one, the next start of Quillary! brings it in.")
                                  .arg(error));
        ShowError(error);
    }
    WatchShownEntry();
    if (loaded && readOnlyReason_.isEmpty())
        loadRecoveredWriting();
    if (!readOnlyReason_.isEmpty())
        WPRichText1->setReadOnly(true);
    WPRichText1->CaretToStart();
    WPRichText1->viewport()->update();
    if (!FirstActivation && !SteppingButtonHasFocus())
        WPRichText1->setFocus();
    LoadingEntry = false;
}

void TMainScreen::loadRecoveredWriting()
{
    // Writing the program ended without saving: on the page, unsaved, so
    // Save keeps it and Cancel returns to the entry as stored.
    if (!RecoveryPending(CurrentDate))
        return;
    QByteArray plain;
    QString error;
    if (!ReadRecoveryFile(CurrentDate, EntryKey(), &plain, &error))
        return; // kept as it is for another try (another key, a later version)
    // A program ended between a save and the removal of its recovery file:
    // the entry holds the writing already.
    if (EntryExists && plain == WPRichText1->SaveToBytes()) {
        RemoveRecoveryFile(CurrentDate);
        return;
    }
    const bool entryIsLater = EntryNewerThanRecovery(CurrentDate);
    if (!WPRichText1->LoadFromBytes(plain))
        return;
    setEntryChanged(true);
    // The entry was saved elsewhere after this writing: the save that
    // keeps the writing keeps that version too, under another name.
    if (entryIsLater)
        shownStamp_.inode = 0;
}

bool TMainScreen::SaveRichText(QString *error)
{
    const bool empty = WPRichText1->IsEmpty();
    const QString fileName = GetCurrentDateFileName();
    if (!readOnlyReason_.isEmpty()) {
        if (error)
            *error = readOnlyReason_;
        return false;
    }
    // Never under a key the diary no longer has: another machine changed
    // the password.  The writing stays on the page and in its recovery
    // file, and the new password is asked for right after.
    if (!KeyMatchesDisk()) {
        if (error)
            *error = tr("The diary's password was changed on another machine; %1 is written once "
                        "the new password is given.")
                         .arg(fileName);
        if (!askingForKey_)
            QTimer::singleShot(0, this, [this] { CheckSecurityOnDisk(); });
        return false;
    }
    const bool removedElsewhere = shownStamp_.exists && !StampOfFile(fileName).exists;
    FileStamp handled;
    if (!KeepOtherVersion(error, &handled))
        return false;
    // The file is replaced only as it was when looked at just now: a version
    // a sync engine delivers between that look and the rename is kept as
    // another version of the day, never written over.
    ReplaceGuard guard;
    guard.read.exists = handled.exists;
    guard.read.device = handled.device;
    guard.read.inode = handled.inode;
    guard.read.size = handled.size;
    guard.read.modified = handled.modified;
    const QDate date = CurrentDate;
    guard.keepAs = [date] { return ConflictFileName(date, Now().time()); };
    if (EntryExists && empty) {
        if (!RemoveEntryFile(fileName, EntryKey(), error, &guard))
            return false;
        EntryExists = false;
    } else if (EntryExists || !empty) {
        const QByteArray plain = WPRichText1->SaveToBytes();
        if (!WriteEntryFile(fileName, plain, EntryKey(), error, &guard))
            return false;
        EntryExists = true;
        shownPlainHash_ = QCryptographicHash::hash(plain, QCryptographicHash::Sha256);
    }
    if (!guard.kept.isEmpty())
        keptOtherVersion_ = guard.kept;
    WatchShownEntry();
    const QString unrecorded = TakeManifestProblem();
    if (!unrecorded.isEmpty())
        ShowStatus(tr("Saved, but the record of entries was not: %1").arg(unrecorded));
    if (removedElsewhere && EntryExists)
        ShowStatus(tr("This entry was removed on another machine; your writing is saved again."));
    // An empty page for a date without an entry writes nothing.
    QCoreApplication::processEvents();
    return true;
}

void TMainScreen::SetDefaultFontNow()
{
    TWPCharAttr attr = WPRichText1->CurrentCharAttr();
    attr.Font = WPRichText1->FontIndex(DefaultFontName);
    attr.Size = DefaultFontSize;
    // Style bits already present stay.
    if (DefaultFontBold)
        attr.Style |= TWPCharAttr::Bold;
    if (DefaultFontItalic)
        attr.Style |= TWPCharAttr::Italic;
    if (DefaultFontUnderline)
        attr.Style |= TWPCharAttr::Underline;
    // The stored colour has red in its low byte; one that is not in the
    // editor's colour table gives colour 0.
    attr.Color = TWPRichText::ColorIndexOf(QColor(DefaultFontColor & 0xFF,
                                                  (DefaultFontColor >> 8) & 0xFF,
                                                  (DefaultFontColor >> 16) & 0xFF));
    WPRichText1->SetCurrentCharAttr(attr);
    // Every paragraph typed on the page starts in it, until the user
    // chooses other attributes.
    WPRichText1->SetEmptyPageFormat(WPRichText1->currentCharFormat());
}
