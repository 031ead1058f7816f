#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include "base/ConflictCopies.h" // ConflictFileName()
#include "store/DiaryKey.h"

// Writing that was never saved, and entries changed by another program.
//
// While the page has unsaved changes its text is written now and then to
// yyyymmdd.QYR in this machine's RecoveryFolder() (never the synced diary
// folder: another machine's copy must not see, load or remove it),
// enciphered as the entry would be; saving, cancelling or leaving the date
// removes it.  A recovery file newer than its entry at start-up means the
// program ended without saving.

QString RecoveryFileName(const QDate &date);

// Writes the page's plain RTF to the date's recovery file (atomically,
// under the key).  False with an error naming the file.
bool WriteRecoveryFile(const QDate &date, const QByteArray &plain, const DiaryKey &key, QString *error);
bool ReadRecoveryFile(const QDate &date, const DiaryKey &key, QByteArray *plain, QString *error);
// Removes the date's recovery file; one that is not there is no error.
void RemoveRecoveryFile(const QDate &date);

// Whether the date has a recovery file.  This machine's own saves,
// cancels and date changes remove it, so one that is there holds writing
// that was never saved, however new the entry is: an entry saved later on
// another machine does not make it stale.
bool RecoveryPending(const QDate &date);
// Whether the date's entry was written after its recovery file (on another
// machine, or by another program): saving the recovered writing then keeps
// that version under another name.
bool EntryNewerThanRecovery(const QDate &date);

// Re-seals every recovery file from one key to another (after the diary's
// key changed); one that does not open under oldKey stays as it is.
void ResealRecoveryFiles(const DiaryKey &oldKey, const DiaryKey &newKey);

// When the program ends while the diary's key changed elsewhere and the
// new one was not given, the recovery files stay sealed under the old key:
// its [Security] section (salt and check, or the encoded password, as
// QY.INI held them) is kept beside them, so that a later start can ask for
// it and re-seal them.  Forgotten once they are re-sealed.
void KeepRecoveryKey(const DiaryKey &key);
bool KeptRecoveryKey(DiarySecurity *security);
void ForgetRecoveryKey();

// The dates that have recovery files, the latest written first.
QList<QDate> PendingRecoveries();

// What a file is on disk, to tell whether another program changed it: an
// entry is always replaced by a new file, so any save (ours or another's)
// changes the inode or the times.
struct FileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds
    qint64 changed = 0;  // nanoseconds, of the inode
    bool operator==(const FileStamp &) const = default;
};
FileStamp StampOfFile(const QString &fileName);

// Keeps the entry file's bytes as they are on disk (enciphered as stored)
// under the name ConflictFileName() gives, which goes to kept.  False with
// an error.
bool KeepConflictingVersion(const QString &entryFile, const QDate &date, const QTime &time,
                            QString *kept, QString *error);
