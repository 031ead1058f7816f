/*
 * Finds, reads and settles second versions of an entry's date. Conflict copies beside an entry
 * become OtherVersion values through versionOf. Versions already set aside come through asideOf,
 * marked setAside, from ".settled-" names in the entries folder and from this machine's settled
 * folder. setAside renames a copy to a free set-aside name. KeepOtherVersion first opens the copy,
 * keeps a copy of the current entry's bytes, rewrites the entry through WriteEntryFile, and only
 * then sets the copy aside.
 */
#include "store/EntryVersions.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/MachineFolders.h"
#include "base/SafeFile.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>

namespace {
// The time shown is the one the conflict name carries when it is valid; otherwise it is the file's
// last modification time.
OtherVersion versionOf(const QDate &date, const ConflictCopy &copy)
{
    OtherVersion version;
    version.date = date;
    version.fileName = EntriesFolder() + copy.fileName;
    version.copy = copy;
    version.machine = copy.machine;
    version.saved = copy.made.isValid() ? copy.made : QFileInfo(version.fileName).lastModified();
    return version;
}

} // namespace

// An invalid date yields an empty list without reading the folder. Otherwise each conflict copy
// named from the date's digits with suffix QYE becomes one version with a full path.
QList<OtherVersion> OtherVersionsOf(const QDate &date)
{
    QList<OtherVersion> versions;
    if (!date.isValid())
        return versions;
    for (const ConflictCopy &copy : FindConflictCopies(EntriesFolder(), DateToDigits(date), QStringLiteral("QYE")))
        versions.append(versionOf(date, copy));
    return versions;
}

// A stem whose digits do not make a valid date is skipped; each valid one adds all of its date's
// conflict copies.
QList<OtherVersion> EveryOtherVersion()
{
    QList<OtherVersion> versions;
    for (const QString &stem : DatedNameStems(EntriesFolder())) {
        const QDate date = ReadDateDigits(stem);
        if (date.isValid())
            versions.append(OtherVersionsOf(date));
    }
    return versions;
}

QString SavedWhere(const OtherVersion &version)
{
    // A fixed English locale keeps the month abbreviation the same whatever the system language,
    // and the time is 24-hour: a copy saved on laptop on 14 December 2026 at 9:30 reads "saved on
    // laptop on 14 Dec 2026 at 09:30".
    const QLocale english(QLocale::English);
    const QString day = english.toString(version.saved.date(), QStringLiteral("d MMM yyyy"));
    const QString time = version.saved.time().toString(QStringLiteral("HH:mm"));
    //: Where and when another version of a day was saved: the date (14 Dec 2026) and the time (09:30)
    return version.machine.isEmpty() ? QCoreApplication::translate("EntryVersions", "saved on %1 at %2").arg(day, time)
                                     //: The name of the other computer, the date (14 Dec 2026) and the time (09:30)
                                     : QCoreApplication::translate("EntryVersions", "saved on %1 on %2 at %3")
                                           .arg(version.machine, day, time);
}

bool ReadOtherVersion(const OtherVersion &version, const DiaryKey &key, QByteArray *plain, QString *error)
{
    QByteArray bytes;
    if (!ReadRegularFile(version.fileName, &bytes, error))
        return false;
    QString reason;
    // The date's digits, not the copy's file name, are passed to Open, so a copy sealed as that
    // date's entry opens whatever name the sync engine gave it.
    if (key.Open(bytes, DateToDigits(version.date).toLatin1(), plain, &reason))
        return true;
    if (error)
        *error =
            QCoreApplication::translate("EntryVersions", "%1 cannot be opened: %2. Quillary! leaves the file as it is.")
                .arg(version.fileName, reason);
    return false;
}

namespace {
bool setAside(const OtherVersion &version, QString *error)
{
    if (version.setAside)
        return true;
    // The name comes from the date and the current time; an empty one means none was free, and the
    // copy is left untouched.
    const QString target = SetAsideFileName(version.date, Now().time());
    if (target.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("EntryVersions", "%1 could not be set aside: no free name")
                         .arg(version.fileName);
        return false;
    }
    QString reason;
    if (!RenameFile(version.fileName, target, &reason)) {
        if (error)
            *error = QCoreApplication::translate("EntryVersions", "%1 could not be set aside: %2")
                         .arg(version.fileName, reason);
        return false;
    }
    SyncFolder(EntriesFolder());
    return true;
}

OtherVersion asideOf(const QDate &date, const QString &file, const QDateTime &saved)
{
    OtherVersion version;
    version.date = date;
    version.fileName = file;
    version.copy.fileName = QFileInfo(file).fileName();
    version.saved = saved;
    version.setAside = true;
    return version;
}
} // namespace

bool KeepThisVersion(const OtherVersion &version, QString *error)
{
    return setAside(version, error);
}

QList<OtherVersion> SetAsideVersionsOf(const QDate &date)
{
    QList<OtherVersion> versions;
    if (!date.isValid())
        return versions;
    const QString digits = DateToDigits(date);
    static const QRegularExpression name(QStringLiteral("^[0-9]{8}\\.settled-([0-9]{6})-[0-9a-f]{8}\\.QYE$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QDir entries(EntriesFolder());
    // Only names matching the full settled pattern that are regular files count; the wider glob
    // also lists names the pattern refuses, and those are skipped.
    for (const QString &file : entries.entryList({digits + QStringLiteral(".settled-*")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = name.match(file);
        if (!m.hasMatch() || KindOfFile(entries.filePath(file)) != FileKind::Regular)
            continue;
        versions.append(asideOf(date, entries.filePath(file), QFileInfo(entries.filePath(file)).lastModified()));
    }
    // What an earlier version kept on this machine alone.
    const QDir settled(SettledVersionsFolder());
    for (const QString &file : settled.entryList({digits + QStringLiteral("*")}, QDir::Files, QDir::Name)) {
        if (KindOfFile(settled.filePath(file)) == FileKind::Regular)
            versions.append(asideOf(date, settled.filePath(file), QFileInfo(settled.filePath(file)).lastModified()));
    }
    return versions;
}

QList<OtherVersion> EverySetAsideVersion()
{
    // This machine's settled versions lie in its own folder; a ".settled-"
    // name in Entries/ is one an earlier version of the program left there,
    // read only to be moved out (RemoveSetAsideVersion).
    QStringList stems = DatedNameStems(EntriesFolder(), ".settled-") + DatedNameStems(SettledVersionsFolder());
    // Sorting puts equal stems together, and the duplicates are then dropped. A date with versions
    // in both folders is read only once, since SetAsideVersionsOf already looks in both.
    stems.sort();
    stems.erase(std::unique(stems.begin(), stems.end()), stems.end());
    QList<OtherVersion> versions;
    for (const QString &stem : std::as_const(stems))
        versions.append(SetAsideVersionsOf(ReadDateDigits(stem)));
    return versions;
}

bool RemoveSetAsideVersion(const OtherVersion &version, QString *error)
{
    if (!version.setAside)
        return false;
    // A path under the entries folder is moved, not deleted, so the version leaves every machine's
    // list but stays on this one.
    if (version.fileName.startsWith(EntriesFolder()))
        return MoveIntoMachineFolder(version.fileName, SettledVersionsFolder(), error);
    QFile file(version.fileName);
    if (file.remove())
        return true;
    if (error)
        *error = QCoreApplication::translate("EntryVersions", "Unable to delete %1: %2")
                     .arg(version.fileName, file.errorString());
    return false;
}

bool KeepOtherVersion(const OtherVersion &version, const DiaryKey &key, QString *error)
{
    // The copy must open first; if it does not, nothing on disk has changed yet.
    QByteArray plain;
    if (!ReadOtherVersion(version, key, &plain, error))
        return false;
    // The entry as it is, set aside first; then the copy's text replaces it.
    const QString entry = EntryFileName(version.date);
    QString entryAside;
    // The current entry is copied, not renamed, so the entry file stays in place until
    // WriteEntryFile replaces it. A date with no entry file needs no copy.
    if (KindOfFile(entry) == FileKind::Regular) {
        entryAside = SetAsideFileName(version.date, Now().time());
        QByteArray bytes;
        QString reason;
        if (entryAside.isEmpty() || !ReadRegularFile(entry, &bytes, &reason)
            || !WriteFileAtomically(entryAside, bytes, &reason)) {
            if (error)
                *error =
                    QCoreApplication::translate("EntryVersions", "%1 could not be set aside: %2").arg(entry, reason);
            return false;
        }
    }
    // Written as every entry is (sealed afresh under a strong key, and
    // noted in the record of entries).
    if (!WriteEntryFile(EntryFileName(version.date), plain, key, error)) {
        // When the new entry cannot be written, the extra copy is removed, leaving the entry and
        // the conflict copy as they were.
        if (!entryAside.isEmpty())
            QFile::remove(entryAside); // the entry stays as it was
        return false;
    }
    return setAside(version, error);
}
