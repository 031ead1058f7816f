#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include "base/ConflictCopies.h"
#include "base/MachineFolders.h" // SettledVersionsFolder()

class DiaryKey;

// Second versions of a day: when one date is written on two machines before
// their sync engine meets, the engine keeps one version as the entry and the
// other as a conflict copy beside it (ConflictCopies.h gives the names); the
// program makes its own ("yyyymmdd.conflict-hhmmss.QYE") when an entry
// changed on disk under unsaved writing.  They are never entries themselves:
// they are shown beside the entry of their date and settled there.

struct OtherVersion
{
    QDate date;
    QString fileName; // full path, in Entries
    ConflictCopy copy;
    QString machine;  // from the name where the engine gives one, else empty
    QDateTime saved;  // from the name where it holds a date and time, else the file's
    bool setAside = false; // settled: a version a user turned down (below)
};

// The other versions of a date, by name; every date's, in date order.
QList<OtherVersion> OtherVersionsOf(const QDate &date);
QList<OtherVersion> EveryOtherVersion();

// "saved on laptop on 13 Dec 2026 at 09:10" (the machine left out when the
// name gives none).
QString SavedWhere(const OtherVersion &version);

// The plain RTF of another version, under the key and rules of an entry of
// its date (a strongly encrypted copy is bound to the date, not to its
// name).  False with an error naming the file when it does not open.
bool ReadOtherVersion(const OtherVersion &version, const DiaryKey &key, QByteArray *plain, QString *error);

// Settling a day.  Each writes through the one file-replacing function and
// removes the copy only once what replaces or keeps it is on disk: a
// failure leaves both files byte for byte, error naming the file and why.
// A version turned down is set aside, not taken off the diary: it stays in
// Entries as "yyyymmdd.settled-hhmmss-TAG.QYE" (TAG: the machine's), synced
// to every machine, listed on the day's page and searched, until a user
// removes it on purpose.  Two machines that settle a day at once, each its
// own way, thus both keep every text.
//
// Keep this one: the copy is set aside.
bool KeepThisVersion(const OtherVersion &version, QString *error);
// Keep the other: the entry as it is is set aside (a copy of its file), the
// copy's text becomes the entry (written as every entry is), and the copy is
// set aside too (a version already set aside stays as it is).  The copy
// must open under the key first.
bool KeepOtherVersion(const OtherVersion &version, const DiaryKey &key, QString *error);

// The versions of a date set aside, and every date's: those in Entries, and
// those an earlier version kept in this machine's SettledVersionsFolder().
QList<OtherVersion> SetAsideVersionsOf(const QDate &date);
QList<OtherVersion> EverySetAsideVersion();
// Removes a version set aside, as the user asked: one in Entries moves to
// this machine's SettledVersionsFolder() (off every machine's list), one
// already there is deleted.
bool RemoveSetAsideVersion(const OtherVersion &version, QString *error);
