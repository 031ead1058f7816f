#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include "store/DiaryKey.h"

// Writing that was never saved, and entries changed by another program.
//
// While the page has unsaved changes its text is written now and then to
// Entries/yyyymmdd.QYR, enciphered as the entry would be; saving, cancelling
// or leaving the date removes it.  A recovery file newer than its entry at
// start-up means the program ended without saving.  The ".QYR" extension
// keeps these files out of everything that looks for entries.

QString RecoveryFileName(const QDate &date);

// Writes the page's plain RTF to the date's recovery file (atomically,
// under the key).  False with an error naming the file.
bool WriteRecoveryFile(const QDate &date, const QByteArray &plain, const DiaryKey &key, QString *error);
bool ReadRecoveryFile(const QDate &date, const DiaryKey &key, QByteArray *plain, QString *error);
// Removes the date's recovery file; one that is not there is no error.
void RemoveRecoveryFile(const QDate &date);

// Whether the date has a recovery file newer than its entry (or no entry).
bool RecoveryPending(const QDate &date);

// The dates whose recovery files are newer than their entries, the latest
// written first.  A recovery file older than its entry was overtaken by a
// save and is removed.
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

// Where the version of an entry that another program wrote is kept when the
// user's unsaved version is saved over it: Entries/yyyymmdd.conflict-hhmmss.QYE
// at the given time, a second later while that name is taken.
QString ConflictFileName(const QDate &date, const QTime &time);

// Keeps the entry file's bytes as they are on disk (enciphered as stored)
// under a conflict name, whose name goes to kept.  False with an error.
bool KeepConflictingVersion(const QString &entryFile, const QDate &date, const QTime &time,
                            QString *kept, QString *error);
