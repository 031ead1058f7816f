#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include "base/MachineFolders.h" // ManifestFolder()

class DiaryKey;

// The diary's record of its entries, so that an entry file put back from an
// older copy, or deleted, outside the program is noticed.  Kept for strongly
// encrypted diaries only: under a weaker cipher anyone can forge an entry.
//
// Each machine keeps its own record in the diary folder, Manifest/<tag>.QYM
// (<tag> is MachineTag(): no two machines ever write one file, so a sync
// engine never has to choose between two).  For every entry the machine
// wrote, deleted or first found, it holds the date, a version and the
// BLAKE2b-256 hash of the entry file's bytes (none for a deletion), and a
// counter raised at every write.  A write's version is one more than the
// highest any machine's record holds for that date, so the highest version
// of a date names the file that belongs there.  The record is sealed under a
// key derived from the diary's (docs/encryption.md gives the format); this
// machine remembers in its state folder the counters it has seen, so a
// record put back from an older copy is noticed as well.

// Notes an entry file just written (stored: its bytes) or removed under a
// strong key; nothing for other keys or for files that are not live entries
// (a recovery file, a conflict copy).  False, error naming the record and
// why, when the record cannot be written; the entry stays saved.
bool RecordEntryWritten(const QString &fileName, const QByteArray &stored, const DiaryKey &key, QString *error);
bool RecordEntryRemoved(const QString &fileName, const DiaryKey &key, QString *error);

// Records every entry as the folder now holds it, as the newest version of
// each date (and every recorded date without a file as deleted): after the
// program itself replaced them all, by a change of password or a restore.
bool RecordEveryEntry(const DiaryKey &key, QString *error);

struct ManifestFinding
{
    enum class Kind {
        OlderVersion,     // the entry file is a version some record holds as replaced
        Changed,          // the entry file is none that a record holds
        Deleted,          // the newest record of the date has a file, the folder none
        RecordOlder,      // a machine's record was put back to an older one
        RecordMissing,    // a machine's record that was seen here is gone
        RecordUnreadable, // a machine's record does not open under the key
        Unopenable,       // an entry file no record knows that does not open under the key
    };
    Kind kind = Kind::Changed;
    QDate date;      // entries only
    QString machine; // records only: the machine's name, else its tag
};

struct ManifestCheck
{
    QList<ManifestFinding> findings;
    QDateTime since; // when this machine's record was last written (UTC), if ever
};

// Compares the entry files with every machine's record: run at start, once
// the key is known.  Entry files that no record knows (a diary from before
// records, a date first written by an older version) are added to this
// machine's record when they open under the key; one that does not (planted
// in the folder, or another key's) is named instead.  A finding is reported once: this machine remembers it
// in its state folder, and a later write of that date settles it.  Nothing
// for keys other than Strong.
ManifestCheck CheckEntryManifest(const DiaryKey &key);

// Whether an entry file's bytes (stored) are a version of its date that a
// record holds as replaced by a newer one: an older copy put back.  False
// for keys other than Strong, and for a version no record knows.
bool IsEarlierVersion(const QDate &date, const QByteArray &stored, const DiaryKey &key);

// What the user is told of a check's findings; empty when there are none.
QString ManifestCheckText(const ManifestCheck &check);

// Why the last write of this machine's record failed (empty when it did
// not), cleared as it is taken: a save succeeds without its record, and the
// window says so.
QString TakeManifestProblem();

// For tests: the cached records are read again from disk.
void ForgetCachedManifests();
