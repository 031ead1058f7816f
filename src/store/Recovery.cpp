/*
 * Keeps unsaved writing per date in sealed recovery files in this machine's recovery folder,
 * through the same entry-file reader and writer that entries use, and answers questions about
 * those files from file stamps. StampOfFile is the shared probe: RecoveryPending,
 * EntryNewerThanRecovery and PendingRecoveries compare the modification times it returns, and
 * ResealRecoveryFiles uses one to restore each file's time after sealing it again. A side file in
 * the same folder holds an old key's security section until the recovery files have been
 * re-sealed.
 */
#include "store/Recovery.h"

#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "base/MachineFolders.h"
#include "base/SafeFile.h"
#include "store/EntryFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTime>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

QString RecoveryFileName(const QDate &date)
{
    return RecoveryFolder() + DateToDigits(date) + QStringLiteral(".QYR");
}

bool WriteRecoveryFile(const QDate &date, const QByteArray &plain, const DiaryKey &key, QString *error)
{
    return WriteEntryFile(RecoveryFileName(date), plain, key, error);
}

bool ReadRecoveryFile(const QDate &date, const DiaryKey &key, QByteArray *plain, QString *error)
{
    return ReadEntryFile(RecoveryFileName(date), key, plain, error);
}

void RemoveRecoveryFile(const QDate &date)
{
    const QString name = RecoveryFileName(date);
    // Anything under that name that is not a regular file is left in place.
    if (KindOfFile(name) == FileKind::Regular)
        QFile::remove(name);
}

void ResealRecoveryFiles(const DiaryKey &oldKey, const DiaryKey &newKey)
{
    // Equal keys would rewrite every file to the same contents, so nothing is done.
    if (oldKey == newKey)
        return;
    const QDir folder(RecoveryFolder());
    const QStringList names = folder.entryList({QStringLiteral("*.QYR")}, QDir::Files);
    for (const QString &name : names) {
        const QDate date = ReadDateDigits(name.left(8));
        // Only eight date digits plus ".QYR" are handled, twelve characters in all; "notes.QYR",
        // for example, gives an invalid date and is skipped.
        if (name.size() != 12 || !date.isValid())
            continue;
        QByteArray plain;
        QString error;
        // The file's time tells whether a save overtook it: it is kept.
        const FileStamp before = StampOfFile(folder.filePath(name));
        // A file that the old key cannot open, or whose rewrite fails, is left as it was, and the
        // error is dropped.
        if (ReadRecoveryFile(date, oldKey, &plain, &error) && WriteRecoveryFile(date, plain, newKey, &error)) {
            // UTIME_OMIT leaves the access time alone, while the modification time goes back to
            // the one taken before the rewrite, so comparisons with the entry and the order of
            // PendingRecoveries come out as before. The nanosecond stamp is split, so
            // 1700000000123456789 gives 1700000000 seconds and 123456789 nanoseconds.
            const struct timespec times[2] = {{0, UTIME_OMIT},
                                              {before.modified / 1000000000, before.modified % 1000000000}};
            ::utimensat(AT_FDCWD, QFile::encodeName(folder.filePath(name)).constData(), times, 0);
        }
    }
}

namespace {
QString recoveryKeyFile()
{
    return RecoveryFolder() + QStringLiteral("Sealed.ini");
}
} // namespace

void KeepRecoveryKey(const DiaryKey &key)
{
    IniFile ini(recoveryKeyFile());
    WriteDiarySecurity(ini, key);
}

bool KeptRecoveryKey(DiarySecurity *security)
{
    if (KindOfFile(recoveryKeyFile()) != FileKind::Regular)
        return false;
    *security = ReadDiarySecurity(IniFile(recoveryKeyFile()));
    // The security section is stored either way; true only when it was read without an error.
    return security->error.isEmpty();
}

void ForgetRecoveryKey()
{
    QFile::remove(recoveryKeyFile());
}

FileStamp StampOfFile(const QString &fileName)
{
    FileStamp stamp;
    struct stat st = {};
    // A failed stat, or anything other than a regular file, gives the default stamp: exists false
    // and every number zero.
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    // Each time becomes one count of nanoseconds, so 12 seconds and 500 nanoseconds give
    // 12000000500, and order is kept below the second.
    stamp.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

bool RecoveryPending(const QDate &date)
{
    return StampOfFile(RecoveryFileName(date)).exists;
}

bool EntryNewerThanRecovery(const QDate &date)
{
    const FileStamp recovery = StampOfFile(RecoveryFileName(date));
    const FileStamp entry = StampOfFile(EntryFileName(date));
    // Both files must exist, and equal times do not count as newer.
    return recovery.exists && entry.exists && entry.modified > recovery.modified;
}

QList<QDate> PendingRecoveries()
{
    const QDir folder(RecoveryFolder());
    const QStringList names = folder.entryList({QStringLiteral("*.QYR")}, QDir::Files);
    QList<QPair<qint64, QDate>> found;
    for (const QString &name : names) {
        if (name.size() != 12 || !name.endsWith(QStringLiteral(".QYR")))
            continue;
        const QDate date = ReadDateDigits(name.left(8));
        if (!date.isValid())
            continue;
        const FileStamp recovery = StampOfFile(folder.filePath(name));
        if (recovery.exists)
            found.append({recovery.modified, date});
    }
    // Newest modification time first; std::sort is not stable, so dates with equal times come out
    // in no fixed order.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<QDate> dates;
    for (const auto &item : found)
        dates.append(item.second);
    return dates;
}

bool KeepConflictingVersion(const QString &entryFile, const QDate &date, const QTime &time,
                            QString *kept, QString *error)
{
    QByteArray bytes;
    // The bytes are copied as stored, still sealed, and are never opened with a key.
    if (!ReadRegularFile(entryFile, &bytes, error))
        return false;
    const QString name = ConflictFileName(date, time);
    // An empty name from ConflictFileName is reported as no free name being left.
    if (name.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("Recovery", "No free name for another version of %1").arg(entryFile);
        return false;
    }
    if (!WriteFileAtomically(name, bytes, error))
        return false;
    // kept is set only once the copy has been written.
    if (kept)
        *kept = name;
    return true;
}
