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
//
// Keep this one: the copy moves to SettledVersionsFolder().
bool KeepThisVersion(const OtherVersion &version, QString *error);
// Keep the other: the entry as it is goes to SettledVersionsFolder() (a
// copy), the copy's text becomes the entry (written as every entry is),
// and the copy moves there too.  The copy must open under the key first.
bool KeepOtherVersion(const OtherVersion &version, const DiaryKey &key, QString *error);
