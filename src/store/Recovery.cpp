#include "store/Recovery.h"

#include "base/DateFormats.h"
#include "base/SafeFile.h"
#include "store/EntryFiles.h"

#include <QDir>
#include <QFile>
#include <QTime>

#include <algorithm>
#include <sys/stat.h>

QString RecoveryFileName(const QDate &date)
{
    return EntriesFolder() + DateToDigits(date) + QStringLiteral(".QYR");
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
    if (KindOfFile(name) == FileKind::Regular)
        QFile::remove(name);
}

FileStamp StampOfFile(const QString &fileName)
{
    FileStamp stamp;
    struct stat st = {};
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

namespace {
// A recovery file counts while it is newer than its entry: written after
// the last save.
bool newerThanEntry(const FileStamp &recovery, const QDate &date)
{
    const FileStamp entry = StampOfFile(EntryFileName(date));
    return !entry.exists || recovery.modified > entry.modified;
}
} // namespace

bool RecoveryPending(const QDate &date)
{
    const FileStamp recovery = StampOfFile(RecoveryFileName(date));
    return recovery.exists && newerThanEntry(recovery, date);
}

QList<QDate> PendingRecoveries()
{
    const QDir folder(EntriesFolder());
    const QStringList names = folder.entryList({QStringLiteral("*.QYR")}, QDir::Files);
    QList<QPair<qint64, QDate>> found;
    for (const QString &name : names) {
        if (name.size() != 12 || !name.endsWith(QStringLiteral(".QYR")))
            continue;
        const QDate date = ReadDateDigits(name.left(8));
        if (!date.isValid())
            continue;
        const FileStamp recovery = StampOfFile(folder.filePath(name));
        if (!recovery.exists)
            continue;
        if (newerThanEntry(recovery, date))
            found.append({recovery.modified, date});
        else
            QFile::remove(folder.filePath(name)); // a later save holds the writing
    }
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<QDate> dates;
    for (const auto &item : found)
        dates.append(item.second);
    return dates;
}

QString ConflictFileName(const QDate &date, const QTime &time)
{
    QTime at = time;
    for (int tries = 0; tries < 86400; ++tries, at = at.addSecs(1)) {
        const QString name = EntriesFolder() + DateToDigits(date) + QStringLiteral(".conflict-")
            + at.toString(QStringLiteral("HHmmss")) + QStringLiteral(".QYE");
        if (KindOfFile(name) == FileKind::Missing)
            return name;
    }
    return QString();
}

bool KeepConflictingVersion(const QString &entryFile, const QDate &date, const QTime &time,
                            QString *kept, QString *error)
{
    QByteArray bytes;
    if (!ReadRegularFile(entryFile, &bytes, error))
        return false;
    const QString name = ConflictFileName(date, time);
    if (name.isEmpty()) {
        if (error)
            *error = QStringLiteral("No free name for another version of %1").arg(entryFile);
        return false;
    }
    if (!WriteFileAtomically(name, bytes, error))
        return false;
    if (kept)
        *kept = name;
    return true;
}
