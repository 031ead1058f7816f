// The main window's guards against lost writing: recovery files while the
// page has unsaved changes, snapshots of the diary, and entries that another
// program changes while they are shown.

#include "app/MainScreen.h"
#include "output/EntryTextCache.h"

#include "app/RestoreBackup.h"
#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "base/MachineFolders.h"
#include "base/Messages.h"
#include "base/Placement.h"
#include "base/SafeFile.h"
#include "richtext/WPRichText.h"
#include "store/Backups.h"
#include "store/EntryFiles.h"
#include "store/EntryManifest.h"
#include "store/OpeningPassword.h"
#include "store/Recovery.h"

#include <algorithm>
#include <QApplication>
#include <QFileSystemWatcher>
#include <QScrollBar>
#include <QTimer>

void TMainScreen::SetUpRecovery()
{
    recoveryPause_ = new QTimer(this);
    recoveryPause_->setSingleShot(true);
    recoveryPause_->setInterval(RecoveryPauseMs);
    recoveryLongest_ = new QTimer(this);
    recoveryLongest_->setSingleShot(true);
    recoveryLongest_->setInterval(RecoveryLongestMs);
    for (QTimer *timer : {recoveryPause_, recoveryLongest_})
        connect(timer, &QTimer::timeout, this, [this] { WriteRecoveryNow(); });
    connect(WPRichText1, &TWPRichText::Changed, this, [this] {
        if (!EntryChanged())
            return;
        recoveryPause_->start();
        if (!recoveryLongest_->isActive())
            recoveryLongest_->start();
    });

    // Every change in Entries (a sync tool replacing a file, our own saves)
    // leads to one look at the shown entry's file, a moment later.
    diskCheck_ = new QTimer(this);
    diskCheck_->setSingleShot(true);
    diskCheck_->setInterval(200);
    connect(diskCheck_, &QTimer::timeout, this, &TMainScreen::CheckEntryOnDisk);
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, diskCheck_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::fileChanged, diskCheck_, qOverload<>(&QTimer::start));
}

bool TMainScreen::WriteRecoveryNow()
{
    recoveryPause_->stop();
    recoveryLongest_->stop();
    if (!EntryChanged() || WPRichText1->isReadOnly())
        return true;
    if (WPRichText1->IsEmpty()) {
        RemoveRecoveryFile(CurrentDate);
        return true;
    }
    QString error;
    // A failure is not shown: the user is typing, and Save reports its own.
    return WriteRecoveryFile(CurrentDate, WPRichText1->SaveToBytes(), EntryKey(), &error);
}

QList<QDate> TMainScreen::RecoverUnsavedWriting()
{
    QList<QDate> dates = OpenableRecoveries();
    DiarySecurity previous;
    if (dates.size() < PendingRecoveries().size() && KeptRecoveryKey(&previous)
        && !KeyMatchesSecurity(EntryKey(), previous)) {
        // The program ended while the diary's password changed on another
        // machine: that writing is sealed under the previous password.
        DiaryKey previousKey;
        if (AskKeyFor(previous,
                      tr("Writing not saved on this machine is sealed under the diary's previous "
                         "password. Please enter that password and press OK to bring it back; Close "
                         "leaves it for another time."),
                      &previousKey)) {
            ResealRecoveryFiles(previousKey, EntryKey());
            ForgetRecoveryKey();
            dates = OpenableRecoveries();
        }
    }
    if (dates.isEmpty())
        return dates;
    CurrentDate = dates.first();
    FindDateRecord();
    LoadRichText(); // puts the recovered writing on the page, unsaved
    recovered_ = dates;
    return dates;
}

QList<QDate> TMainScreen::OpenableRecoveries() const
{
    // Only writing that opens under the diary's key can be put back.
    QList<QDate> dates = PendingRecoveries();
    dates.removeIf([this](const QDate &date) {
        QByteArray plain;
        return !ReadRecoveryFile(date, EntryKey(), &plain, nullptr);
    });
    return dates;
}

void TMainScreen::WatchShownEntry()
{
    const QString file = GetCurrentDateFileName();
    shownStamp_ = StampOfFile(file);
    if (!watcher_)
        return;
    const QStringList files = watcher_->files();
    if (!files.isEmpty())
        watcher_->removePaths(files);
    if (shownStamp_.exists)
        watcher_->addPath(file);
    const QString folder = EntriesFolder();
    if (!watcher_->directories().contains(folder.chopped(1)) && !watcher_->directories().contains(folder))
        watcher_->addPath(folder);
}

void TMainScreen::CheckEntryOnDisk()
{
    if (LoadingEntry || !WPRichText1)
        return;
    // A sync engine may have put another version of the day beside it.
    RefreshVersionBar();
    // Not while a dialog is open: a password change rewrites every entry
    // from within its dialog, and the page's key is the new one only once
    // the dialog has closed.  The look is taken again a moment later.
    if (QApplication::activeModalWidget()) {
        diskCheck_->start(500);
        return;
    }
    const FileStamp now = StampOfFile(GetCurrentDateFileName());
    if (now == shownStamp_) {
        // A file replaced by rename drops out of the watch; it is watched again.
        if (now.exists && watcher_ && watcher_->files().isEmpty())
            watcher_->addPath(GetCurrentDateFileName());
        diskCheck_->setInterval(200);
        return;
    }
    // Unsaved edits stay on the page; the save keeps the other version.
    if (EntryChanged())
        return;
    QByteArray stored;
    if (now.exists && ReadRegularFile(GetCurrentDateFileName(), &stored, nullptr)
        && IsEarlierVersion(CurrentDate, stored, EntryKey()))
        // Not another machine's writing: a copy of an earlier version put
        // back (a backup tool, a sync engine's older copy).  It is shown, as
        // the file now is, and named for what it is.
        //: %1 is a time of day.
        ShowStatus(tr("An earlier version of this entry was put back in place of the newest at %1; "
                      "the newest may be in a snapshot (File > Restore from Backup).")
                       .arg(QDateTime::fromMSecsSinceEpoch(now.modified / 1000000).toString(QStringLiteral("HH:mm"))));
    else if (now.exists && settledHere_.contains(CurrentDate))
        // Both machines settled the day, each its own way: the other's
        // choice is the entry now, and the text chosen here is set aside.
        ShowStatus(tr("This day was settled otherwise on another machine at %1: its choice is the entry "
                      "now, and the version kept here is set aside, listed on the bar.")
                       .arg(QDateTime::fromMSecsSinceEpoch(now.modified / 1000000).toString(QStringLiteral("HH:mm"))),
                   15000);
    else if (now.exists)
        ShowStatus(tr("This entry was changed on another machine at %1.")
                       .arg(QDateTime::fromMSecsSinceEpoch(now.modified / 1000000).toString(QStringLiteral("HH:mm"))));
    else if (shownStamp_.exists)
        ShowStatus(tr("This entry was removed on another machine."));
    const int position = WPRichText1->textCursor().position();
    const int scroll = WPRichText1->verticalScrollBar()->value();
    FindDateRecord();
    LoadRichText();
    QTextCursor cursor = WPRichText1->textCursor();
    cursor.setPosition(qMin(position, WPRichText1->document()->characterCount() - 1));
    WPRichText1->setTextCursor(cursor);
    WPRichText1->verticalScrollBar()->setValue(scroll);
}

bool TMainScreen::KeepOtherVersion(QString *error, FileStamp *handled)
{
    const QString file = GetCurrentDateFileName();
    const FileStamp now = StampOfFile(file);
    *handled = now;
    if (!now.exists || now == shownStamp_)
        return true; // unchanged, or removed: the page is written (again)
    QString kept;
    QString reason;
    if (!KeepConflictingVersion(file, CurrentDate, Now().time(), &kept, &reason)) {
        if (error)
            *error = tr("Another program changed %1 since it was opened, and that version could "
                        "not be kept: %2")
                         .arg(file, reason);
        return false;
    }
    keptOtherVersion_ = kept;
    return true;
}

void TMainScreen::RestoreFromBackup1Click()
{
    // The page goes to disk first: it is part of the snapshot made before
    // restoring.
    if (!SaveButtonClick())
        return;
    //: Begins a sentence: "... changes every entry at once".
    if (OtherMachineHasDiaryOpen(tr("Restoring a snapshot")))
        return;
    if (!KeyMatchesDisk()) {
        TakeUpChangedKey();
        return;
    }
    TRestoreBackupForm form(this);
    PlaceDialog(&form);
    if (form.exec() != QDialog::Accepted || form.Chosen().folder.isEmpty())
        return;
    const BackupSnapshot snapshot = form.Chosen();
    // To the minute, or to the second where another snapshot shares the
    // minute; and what it was made for, where it says.
    const QList<BackupSnapshot> all = ListSnapshots(false);
    const bool sharedMinute = std::any_of(all.cbegin(), all.cend(), [&](const BackupSnapshot &other) {
        return other.folder != snapshot.folder && other.made.date() == snapshot.made.date()
            && other.made.time().hour() == snapshot.made.time().hour()
            && other.made.time().minute() == snapshot.made.time().minute();
    });
    const QString when = FormatDate(HeadingDateFormat(), snapshot.made.date())
        + QStringLiteral(" ") + snapshot.made.time().toString(sharedMinute ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"))
        + (snapshot.why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(snapshot.why));

    DiaryKey restoredKey = EntryKey();
    QString restoredPassword = UserPassword;
    const bool otherPassword = SnapshotSecurityDiffers(snapshot.folder);
    if (otherPassword) {
        const DiarySecurity security = ReadDiarySecurity(IniFile(snapshot.folder + QStringLiteral("QY.INI")));
        const bool none = security.error.isEmpty() && !security.strong && security.password.isEmpty();
        if (!AskConfirmation(none ? tr("The diary had no password when this snapshot was made. "
                                       "Restoring it takes today's password off: from now on the "
                                       "diary opens without one, as it did on %1. Restore it?")
                                        .arg(when)
                                  : tr("The diary had another password when this snapshot was made. "
                                       "Restoring it brings that password back as well: from now on the "
                                       "diary opens with the password it had on %1, not with today's. "
                                       "Restore it?")
                                        .arg(when)))
            return;
        if (!security.error.isEmpty()) {
            ShowError(tr("The snapshot of %1 cannot be restored: %2.").arg(when, security.error));
            return;
        }
        if (security.strong) {
            // The passphrase box of the start: it proves the passphrase
            // before anything is restored, wipes what was typed, and keeps it
            // from a screen reader.
            if (!AskKeyFor(security,
                           tr("Please enter the passphrase the diary had on %1 and press OK; Close "
                              "restores nothing.")
                               .arg(when),
                           &restoredKey, this))
                return;
            restoredPassword.clear();
        } else {
            restoredKey = DiaryKey(security.password);
            restoredPassword = security.password;
        }
    } else if (!AskConfirmation(tr("Restore the diary as it was on %1? Every entry is replaced by "
                                   "the snapshot's; the diary as it is now is kept in a new "
                                   "snapshot first.")
                                    .arg(when))) {
        return;
    }

    const auto lock = LockSnapshots();
    QString error;
    // The snapshot chosen is spared by the pruning that follows the new
    // one, however old it is.
    QString before;
    if (MakeSnapshot(Now(), true, &before, &error, QString::fromLatin1(SnapshotBeforeRestore), snapshot.folder)
        == SnapshotResult::Failed) {
        ShowError(tr("Nothing was restored: the diary as it is now could not be kept first. %1")
                      .arg(error));
        return;
    }
    QStringList kept;
    if (!RestoreSnapshot(snapshot.folder, before, &kept, &error)) {
        ShowError(tr("The snapshot of %1 was not restored: %2").arg(when, error));
        return;
    }
    if (otherPassword) {
        UserPassword = restoredPassword;
        StrongKey = restoredKey.IsStrong() ? restoredKey : DiaryKey();
        Cipher = StrongKey.IsStrong() ? 2 : 1;
    }
    ForgetEntryTexts();
    // The restored entries are the newest versions now, by the user's choice.
    RecordEveryEntry(EntryKey(), nullptr);
    // Entries is another folder now: it is watched afresh.
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
    CurrentDate = Today();
    FindDateRecord();
    LoadRichText();
    if (before.isEmpty())
        ShowInformation(tr("The diary is as it was on %1. Snapshots are off, so the entries as they "
                           "were are kept in %2.")
                            .arg(when, LeftoversFolder() + QStringLiteral("Entries")));
    else if (!kept.isEmpty())
        //: %1 is the snapshot's date and time, %2 the files' names.
        ShowInformation(tr("The diary is as it was on %1. %n file(s) arrived from another machine "
                           "during the restore and are kept as other versions: %2",
                           nullptr, int(kept.size()))
                            .arg(when, kept.join(QStringLiteral(", "))));
    else
        ShowInformation(tr("The diary is as it was on %1.").arg(when));
}
