#include "store/EntryVersions.h"

#include "base/DateFormats.h"
#include "base/MachineFolders.h"
#include "base/SafeFile.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace {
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

QList<OtherVersion> OtherVersionsOf(const QDate &date)
{
    QList<OtherVersion> versions;
    if (!date.isValid())
        return versions;
    for (const ConflictCopy &copy : FindConflictCopies(EntriesFolder(), DateToDigits(date), QStringLiteral("QYE")))
        versions.append(versionOf(date, copy));
    return versions;
}

QList<OtherVersion> EveryOtherVersion()
{
    QList<OtherVersion> versions;
    const QDir folder(EntriesFolder());
    static const QRegularExpression digits(QStringLiteral("^[0-9]{8}"));
    QStringList stems;
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString stem = name.left(8);
        if (name.size() > 12 && digits.match(name).hasMatch() && !stems.contains(stem))
            stems.append(stem);
    }
    for (const QString &stem : std::as_const(stems)) {
        const QDate date = ReadDateDigits(stem);
        if (date.isValid())
            versions.append(OtherVersionsOf(date));
    }
    return versions;
}

QString SavedWhere(const OtherVersion &version)
{
    const QLocale english(QLocale::English);
    const QString when = QStringLiteral("on %1 at %2")
                             .arg(english.toString(version.saved.date(), QStringLiteral("d MMM yyyy")),
                                  version.saved.time().toString(QStringLiteral("HH:mm")));
    return version.machine.isEmpty() ? QStringLiteral("saved %1").arg(when)
                                     : QStringLiteral("saved on %1 %2").arg(version.machine, when);
}

bool ReadOtherVersion(const OtherVersion &version, const DiaryKey &key, QByteArray *plain, QString *error)
{
    QByteArray bytes;
    if (!ReadRegularFile(version.fileName, &bytes, error))
        return false;
    QString reason;
    if (key.Open(bytes, DateToDigits(version.date).toLatin1(), plain, &reason))
        return true;
    if (error)
        *error = QStringLiteral("%1 cannot be opened: %2. Quillary! leaves the file as it is.")
                     .arg(version.fileName, reason);
    return false;
}

bool KeepThisVersion(const OtherVersion &version, QString *error)
{
    return MoveIntoMachineFolder(version.fileName, SettledVersionsFolder(), error);
}

bool KeepOtherVersion(const OtherVersion &version, const DiaryKey &key, QString *error)
{
    QByteArray plain;
    if (!ReadOtherVersion(version, key, &plain, error))
        return false;
    // The entry as it is, kept first; then the copy's bytes replace it.
    const QString entry = EntryFileName(version.date);
    if (KindOfFile(entry) == FileKind::Regular) {
        const QString kept = SettledVersionsFolder() + QFileInfo(entry).fileName();
        QString target = kept;
        for (int n = 2; QFileInfo::exists(target); ++n)
            target = kept + QLatin1Char('.') + QString::number(n);
        if (!CopyFileKeepingTime(entry, target, error) || !SyncFileSystemOf(SettledVersionsFolder(), error))
            return false;
    }
    // Written as every entry is (sealed afresh under a strong key, and
    // noted in the record of entries).
    if (!WriteEntryFile(EntryFileName(version.date), plain, key, error))
        return false;
    return MoveIntoMachineFolder(version.fileName, SettledVersionsFolder(), error);
}
