// The main window in a diary that other machines share through a sync
// engine: its presence file and the notice of other machines, a [Security]
// changed elsewhere, and the status line that says what came in.

#include "app/MainScreen.h"
#include "output/EntryTextCache.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "base/MachineFolders.h"
#include "base/Messages.h"
#include "base/Presence.h"
#include "base/ProgramFolder.h"
#include "controls/RingPanel.h"
#include "richtext/WPRichText.h"
#include "store/EarlierEntries.h"
#include "store/EarlierKeys.h"
#include "store/EntryFiles.h"
#include "store/IniConflicts.h"
#include "store/OpeningPassword.h"
#include "store/Recovery.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

void TMainScreen::SetUpSync()
{
    StatusLine = new QLabel(RingPanel1);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    // Its text is its accessible name, so a screen reader reads what it
    // says, and a change of it is told as a change of name.
    StatusLine->setAccessibleDescription(tr("Status"));
    StatusLine->setAttribute(Qt::WA_TranslucentBackground);
    StatusLine->setTextFormat(Qt::PlainText);
    // Right under the page's bottom line, clear of the page's border.
    StatusLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small = StatusLine->font();
    small.setItalic(true);
    StatusLine->setFont(small);

    statusClear_ = new QTimer(this);
    statusClear_->setSingleShot(true);
    connect(statusClear_, &QTimer::timeout, this, [this] {
        statusMessage_.clear();
        RefreshStatusLine();
    });

    // QY.INI is replaced by a rename when anything writes it: the folder is
    // watched, and the file itself while it is there.
    securityCheck_ = new QTimer(this);
    securityCheck_->setSingleShot(true);
    securityCheck_->setInterval(300);
    connect(securityCheck_, &QTimer::timeout, this, [this] { CheckSecurityOnDisk(); });
    iniWatcher_ = new QFileSystemWatcher(this);
    connect(iniWatcher_, &QFileSystemWatcher::directoryChanged, securityCheck_, qOverload<>(&QTimer::start));
    connect(iniWatcher_, &QFileSystemWatcher::fileChanged, securityCheck_, qOverload<>(&QTimer::start));

    heartbeat_ = new QTimer(this);
    heartbeat_->setInterval(PresenceHeartbeatMs);
    connect(heartbeat_, &QTimer::timeout, this, [this] { UpdatePresence(); });
}

void TMainScreen::StartWatchingDiary()
{
    const QString folder = ProgramFolder();
    iniWatcher_->addPath(folder);
    if (QFileInfo::exists(IniFileName()))
        iniWatcher_->addPath(IniFileName());
    startedAt_ = Now();
    UpdatePresence();
    // Another machine's copy coming or going shows at once.
    if (QFileInfo(PresenceFolder()).isDir())
        iniWatcher_->addPath(PresenceFolder());
    heartbeat_->start();
}

void TMainScreen::UpdatePresence()
{
    QString error;
    // A presence that cannot be written blocks nothing: the other machines
    // simply do not see this one.
    WritePresence(startedAt_, &error);
    presenceNotice_ = PresenceNotice(FreshOtherPresences());
    RefreshStatusLine();
}

void TMainScreen::EndPresence()
{
    if (heartbeat_)
        heartbeat_->stop();
    RemovePresence();
}

bool TMainScreen::OtherMachineHasDiaryOpen(const QString &command)
{
    const QList<PresenceInfo> others = FreshOtherPresences();
    if (others.isEmpty())
        return false;
    const PresenceInfo &other = others.first();
    //: %1 is the other machine's name, %2 the command ("Changing the password").
    ShowInformation(tr("The diary is open on %1 as well. %2 changes every entry at once: close "
                       "Quillary! on %1 first and wait until the sync tool has carried every change "
                       "across, then try again.")
                        .arg(other.machine, command));
    return true;
}

void TMainScreen::ShowStatus(const QString &text, int milliseconds)
{
    statusMessage_ = text;
    statusClear_->start(milliseconds);
    RefreshStatusLine();
}

QString TMainScreen::StatusText() const
{
    if (!statusMessage_.isEmpty())
        return statusMessage_;
    return readOnlyReason_.isEmpty() ? presenceNotice_ : readOnlyReason_;
}

void TMainScreen::OpenReadOnly(const QString &reason)
{
    readOnlyReason_ = reason;
    if (WPRichText1)
        WPRichText1->setReadOnly(true);
    RefreshStatusLine();
}

void TMainScreen::RefreshStatusLine()
{
    if (!StatusLine)
        return;
    StatusLine->setText(StatusText());
    StatusLine->setVisible(!StatusText().isEmpty());
}

bool TMainScreen::KeyMatchesDisk() const
{
    return KeyMatchesSecurity(EntryKey(), ReadDiarySecurity(IniFile(IniFileName())));
}

void TMainScreen::CheckSecurityOnDisk()
{
    if (QFileInfo::exists(IniFileName()) && !iniWatcher_->files().contains(IniFileName()))
        iniWatcher_->addPath(IniFileName());
    // The presence folder changes too: another machine came or went.
    presenceNotice_ = PresenceNotice(FreshOtherPresences());
    RefreshStatusLine();
    // A sync tool's copy of QY.INI made while the diary is open.
    if (!askingForKey_ && !closing_ && !QApplication::activeModalWidget())
        MergeIniConflictCopies();
    if (askingForKey_ || closing_ || KeyMatchesDisk())
        return;
    // Not while a dialog of ours is open (a password change of this copy
    // writes QY.INI before its dialog closes): looked at again after.
    if (QApplication::activeModalWidget()) {
        securityCheck_->start(500);
        return;
    }
    TakeUpChangedKey();
}

bool TMainScreen::TakeUpChangedKey()
{
    askingForKey_ = true;
    // The writing on the page stays in this machine's recovery file, under
    // the key it was typed with, and the page takes no more typing until
    // the new key is known.
    WriteRecoveryNow();
    const bool wasReadOnly = WPRichText1->isReadOnly();
    WPRichText1->setReadOnly(true);
    SaveButton->setEnabled(false);
    const DiaryKey oldKey = EntryKey();
    const DiarySecurity security = ReadDiarySecurity(IniFile(IniFileName()));
    DiaryKey newKey;
    bool accepted = false;
    if (oldKey.IsStrong() && !security.strong && StrongEntriesPresent()) {
        // The settings were removed or changed outside the program while
        // the entries stay strongly encrypted: this window's key is theirs.
        askingForKey_ = false;
        if (AskConfirmation(tr("QY.INI no longer names the strong encryption the entries are under: it "
                               "was changed outside Quillary!. Write the settings back from this "
                               "window's key? No keeps the diary read-only."))) {
            IniFile ini(IniFileName());
            if (WriteDiarySecurity(ini, oldKey)) {
                WPRichText1->setReadOnly(wasReadOnly);
                SaveButton->setEnabled(true);
                ShowStatus(tr("The diary's strong encryption settings are back in QY.INI."));
                return true;
            }
            ShowError(ini.ErrorString());
        }
        SaveButton->setEnabled(true);
        OpenReadOnly(tr("The diary is open read-only: QY.INI lost its strong encryption settings."));
        return false;
    }
    if (!security.error.isEmpty()) {
        ShowError(tr("QY.INI was changed on another machine and its password section cannot be used: "
                     "%1. Quillary! ends without writing anything.")
                      .arg(security.error));
    } else if (!security.strong && security.password.isEmpty()) {
        accepted = AskConfirmation(
            tr("The diary's password was removed on another machine: its entries are kept without a "
               "password from now on. Go on without a password? No ends Quillary! without writing "
               "anything."));
    } else {
        const QString prompt = security.strong
            ? tr("The diary's passphrase was changed on another machine. Please enter the new "
                 "passphrase and press OK; Close ends Quillary! without writing anything.")
            : tr("The diary's password was changed on another machine. Please enter the new password "
                 "and press OK; Close ends Quillary! without writing anything.");
        accepted = AskKeyFor(security, prompt, &newKey, this);
    }
    askingForKey_ = false;
    if (!accepted) {
        // Nothing more is written: not the page, not the settings.  The
        // recovery files stay under the old key, which the next start asks
        // for to bring them back.
        KeepRecoveryKey(oldKey);
        closeWithoutWriting_ = true;
        close();
        return false;
    }
    if (security.strong) {
        StrongKey = newKey;
        UserPassword.clear();
        Cipher = 2;
    } else {
        StrongKey = DiaryKey();
        UserPassword = security.password;
        Cipher = 1;
    }
    ForgetEntryTexts(); // and the old key they were read with
    if (EntryKey().kind() != DiaryKey::Kind::None)
        KeepKeysOutOfCoreDumps();
    ResealRecoveryFiles(oldKey, EntryKey());
    // What this machine wrote under the old key, while the other changed it,
    // is sealed anew under the new one (the sync engine may have kept it as
    // another version of its day): nothing another machine wrote is touched.
    QStringList problems;
    const QStringList resealed = ResealEntryFiles(EntryFilesThisMachineWrote(), oldKey, EntryKey(), &problems);
    if (problems.isEmpty())
        ForgetEntriesWritten();
    else
        ShowError(problems.join(QLatin1Char('\n')));
    // The entry under the page, sealed anew by that change, still holds the
    // text the page was loaded with: saving the page then keeps no "other
    // version" of it.
    QByteArray plain;
    if (EntryChanged() && shownStamp_.exists
        && ReadEntryFile(GetCurrentDateFileName(), EntryKey(), &plain, nullptr)
        && QCryptographicHash::hash(plain, QCryptographicHash::Sha256) == shownPlainHash_)
        shownStamp_ = StampOfFile(GetCurrentDateFileName());
    WPRichText1->setReadOnly(wasReadOnly);
    SaveButton->setEnabled(true);
    if (!EntryChanged()) {
        // The entry on disk is under the new key now: shown as it is.
        FindDateRecord();
        LoadRichText();
    }
    ShowStatus(resealed.isEmpty()
                   ? tr("The diary's password was changed on another machine; this window uses the new one.")
                   : tr("The diary's password was changed on another machine; this window uses the new "
                        "one, and %n file(s) written here meanwhile are sealed under it.",
                        nullptr, int(resealed.size())));
    return true;
}

void TMainScreen::BringInEarlierEntries()
{
    //: Ends the question for an earlier password at start, after "Close": what the Close button does.
    BringInEntryFiles(EntryKey(), tr("leaves them as they are; each start names them again."), this, true);
}
