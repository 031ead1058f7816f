#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <mutex>

class DiaryKey;

// Snapshots of the diary in Backups/yyyy-mm-dd_hhmmss/ of this machine's
// state folder (never the synced diary folder, where hard links would not
// survive the trip and every machine would hold every other's): the entry
// files exactly as stored (enciphered ones stay enciphered) in Entries/, and
// QY.INI.
//
// A snapshot is made under a hidden temporary name and renamed when it is
// complete, so it is whole or absent.  A snapshot's files are never the live
// entry files: an entry that is unchanged since the previous snapshot (same
// size and modification time) shares that snapshot's file by a hard link,
// any other is copied (with the entry's modification time, so the next
// snapshot can tell).  Whatever writes the live entries, in place or by
// rename, a snapshot keeps its bytes.

QString BackupsFolder();      // SnapshotsFolder(): this machine's snapshots

// [Backups] Keep of QY.INI: how many snapshots are kept (30 when absent);
// 0 turns snapshots off.
int BackupsToKeep();

struct BackupSnapshot
{
    QString name;   // "2026-12-12_093000"
    QString folder; // its full path, ending in '/'
    QDateTime made;
    int entries = 0;
    bool inDiaryFolder = false; // an older version's, in the diary folder
    QString why;                // "before the password change", ...; empty for the daily one
};

// The snapshots, this machine's and an older version's, the latest first.  countEntries counts each one's entries
// (a listing of its folder).
QList<BackupSnapshot> ListSnapshots(bool countEntries = true);

enum class SnapshotResult {
    Made,      // a new snapshot is complete
    NotNeeded, // one was made that day already, or there is no entry yet
    Disabled,  // Keep=0
    Failed,    // nothing was left behind; error says why
};

// Makes a snapshot at the given time unless one exists from that day or
// snapshots are off; force makes one even if there is one of that day
// (before and after a password change, before a restore).  Snapshots beyond BackupsToKeep() are
// removed afterwards, oldest first.  made receives the new snapshot's folder.
// why says what it was made for, in the snapshot's "Why" file, so the list
// tells the two of a password change apart.
// spare is a snapshot the pruning leaves alone whatever its age (the one
// about to be restored).  Each snapshot records what it holds (Contents:
// how many entry files, whether QY.INI), so a restore can tell a whole one.
SnapshotResult MakeSnapshot(const QDateTime &now, bool force, QString *made, QString *error,
                            const QString &why = QString(), const QString &spare = QString());

// What MakeSnapshot is told a snapshot is for.  The Why file keeps them in
// English; the list of snapshots shows them in the program's language.
inline const char *const SnapshotBeforePasswordChange = QT_TRANSLATE_NOOP("Backups", "before the password change");
inline const char *const SnapshotAfterPasswordChange = QT_TRANSLATE_NOOP("Backups", "after the password change");
inline const char *const SnapshotBeforeRestore = QT_TRANSLATE_NOOP("Backups", "before a restore");

// Snapshots and whatever rewrites every entry must not run at once: a change
// of password holds this while it runs (and may make snapshots meanwhile on
// the same thread), a snapshot while it is made.
std::unique_lock<std::recursive_mutex> LockSnapshots();

// Removes the oldest snapshots until keep are left (spare, a folder, is
// never removed and not counted); 0 keeps all.
int PruneSnapshots(int keep, const QString &spare = QString());

// After the diary's key changed to a password or passphrase (not when it
// was removed: the snapshots then keep theirs): every entry file of this machine's
// snapshots that opens under oldKey is sealed anew under newKey (each
// distinct file once: the snapshots that shared it by a hard link share the
// new one), and each snapshot's QY.INI gets newKey's [Security].  So no
// snapshot keeps an entry readable with a passphrase that was given up or
// without the one just set.  Files under still older keys stay as they are
// and are counted in stale.  False, with an error naming the file, when a
// file could not be written (it stays whole, under the old key).
bool ResealSnapshots(const DiaryKey &oldKey, const DiaryKey &newKey, int *stale, QString *error);

// Whether the snapshot's [Security] section of QY.INI differs from the
// diary's now: restoring it brings back the password it was made under.
bool SnapshotSecurityDiffers(const QString &snapshotFolder);

// Replaces Entries with the snapshot's entries and, when they differ, the
// [Security] keys of QY.INI with the snapshot's.  The copy is made beside
// Entries and synced first; a journal (RESTORE.JNL) then makes the swap
// complete even if the program is killed in the middle of it
// (FinishInterruptedRestore at the next start).  The journal lies in this
// machine's JournalsFolder(), the swapped folders carry its MachineTag().
//
// A snapshot that is gone, holds no QY.INI or fewer entries than it
// recorded is refused before anything changes.  before is the snapshot made
// just before the restore: a file of Entries that differs from it (a
// version a sync engine delivered since) is not deleted with the replaced
// folder but kept, as another version of its day beside the restored entry;
// kept receives their names.  Without before, every file of the replaced
// folder goes to this machine's Leftovers instead.
bool RestoreSnapshot(const QString &snapshotFolder, const QString &before, QStringList *kept, QString *error);

// For tests: called at each step of a restore with its number (from 0);
// false stops it there, as a crash would.
void SetRestoreHook(std::function<bool(int step)> hook);

// Completes a restore that a crash interrupted, or removes the half-made
// copy of one that never reached its journal.  Run at start-up before the
// password is asked and before Entries is opened.
// kept receives the versions kept as RestoreSnapshot says.
bool FinishInterruptedRestore(QString *error, QStringList *kept = nullptr);
