#include "store/EntryFiles.h"

#include "base/DateFormats.h"
#include "base/ProgramFolder.h"
#include "base/SafeFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>

QString EntriesFolder()
{
    return ProgramFolder() + QStringLiteral("Entries/");
}

namespace {
// Entries whose extension is in neither ".QYE" nor ".qye" (a copy from
// Windows may write "20240102.Qye"), by their eight digits.  The folder is
// listed again only when it has changed since.
class OddCaseNames
{
public:
    QString find(const QString &folder, const QString &digits)
    {
        struct stat st = {};
        if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
            return QString();
        const Stamp stamp{st.st_ino, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, folder};
        if (!(stamp == stamp_)) {
            stamp_ = stamp;
            names_.clear();
            QDirIterator it(folder, {QStringLiteral("*.QYE")}, QDir::Files | QDir::Hidden | QDir::System);
            while (it.hasNext()) {
                const QString name = it.next().section(QLatin1Char('/'), -1);
                const QString extension = name.mid(8);
                if (name.size() == 12 && extension != QStringLiteral(".QYE") && extension != QStringLiteral(".qye"))
                    names_.insert(name.left(8), name);
            }
        }
        const auto found = names_.constFind(digits);
        return found == names_.constEnd() ? QString() : folder + found.value();
    }

private:
    struct Stamp
    {
        ino_t inode = 0;
        time_t seconds = 0;
        long nanoseconds = 0;
        QString folder;
        bool operator==(const Stamp &) const = default;
    };
    Stamp stamp_;
    QHash<QString, QString> names_;
};

QMutex oddCaseMutex;
OddCaseNames oddCaseNames;
} // namespace

QString EntryFileName(const QDate &date)
{
    const QString folder = EntriesFolder();
    const QString digits = DateToDigits(date);
    const QString canonical = folder + digits + QStringLiteral(".QYE");
    // Diaries copied from Windows may carry the extension in another case.
    if (!QFileInfo::exists(canonical)) {
        const QString lower = folder + digits + QStringLiteral(".qye");
        if (QFileInfo::exists(lower))
            return lower;
        QMutexLocker lock(&oddCaseMutex); // search reads entries on every core
        const QString odd = oddCaseNames.find(folder, digits);
        if (!odd.isEmpty())
            return odd;
    }
    return canonical;
}

QString ErasemeFileName()
{
    return ProgramFolder() + QStringLiteral("Eraseme.rtf");
}

void CreateFolderPath(const QString &folder)
{
    QString path = folder;
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    if (path.size() < 3 || QFileInfo(path).isDir())
        return;
    QDir().mkpath(path);
}

bool EntryFileExists(const QDate &date)
{
    return KindOfFile(EntryFileName(date)) == FileKind::Regular;
}

bool EntryNameTaken(const QDate &date)
{
    return KindOfFile(EntryFileName(date)) == FileKind::Other;
}

int RemoveLeftoverTemporaryFiles()
{
    return RemoveLeftoverTemporaries(EntriesFolder(), {QStringLiteral("[0-9]{8}\\.QYE(\\.newpw)?"),
                                                       QStringLiteral("[0-9]{8}\\.QYR"),
                                                       QStringLiteral("[0-9]{8}\\.conflict-[0-9]{6}\\.QYE"),
                                                       QStringLiteral("PASSWORD\\.JNL")})
        + RemoveLeftoverTemporaries(ProgramFolder(), {QStringLiteral("QY\\.INI")});
}

QByteArray EntryLabel(const QString &fileName)
{
    return fileName.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0).toUtf8();
}

bool ReadEntryFile(const QString &fileName, const DiaryKey &key, QByteArray *plain, QString *error)
{
    QByteArray bytes;
    if (!ReadRegularFile(fileName, &bytes, error))
        return false;
    QString reason;
    if (key.Open(bytes, EntryLabel(fileName), plain, &reason))
        return true;
    if (error)
        *error = QStringLiteral("%1 cannot be opened: %2. Quillary! leaves the file as it is.").arg(fileName, reason);
    return false;
}

bool WriteEntryFile(const QString &fileName, const QByteArray &plain, const DiaryKey &key, QString *error)
{
    QByteArray bytes;
    QString reason;
    if (!key.Seal(plain, EntryLabel(fileName), &bytes, &reason)) {
        if (error)
            *error = QStringLiteral("%1 was not written: %2.").arg(fileName, reason);
        return false;
    }
    return WriteFileAtomically(fileName, bytes, error);
}

bool RemoveEntryFile(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error = QStringLiteral("Unable to delete %1: %2").arg(fileName, file.errorString());
    return false;
}

void RemoveLeftoverEraseme()
{
    const QDir folder(ProgramFolder());
    const QStringList names = folder.entryList({QStringLiteral("eraseme.rtf")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names)
        QFile::remove(folder.filePath(name));
}

bool CopyFileBytes(const QString &source, const QString &target)
{
    if (source == target)
        return false;
    QByteArray bytes;
    return ReadRegularFile(source, &bytes, nullptr) && WriteFileAtomically(target, bytes, nullptr);
}

namespace {
template <typename Better>
QDate scanEntries(QDate best, Better better)
{
    QDirIterator it(EntriesFolder(), {QStringLiteral("*.QYE")},
                    QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isFile())
            continue; // a FIFO, device or dangling link is no entry
        // Only "yyyymmdd.QYE" is an entry: a kept other version
        // ("yyyymmdd.conflict-hhmmss.QYE") is not.
        const QString name = it.fileName();
        if (name.size() != 12)
            continue;
        const QDate date = ReadDateDigits(name.left(8));
        if (date.isValid() && better(date, best))
            best = date;
    }
    return best;
}
} // namespace

QDate EarliestEntryDate(const QDate &bound)
{
    return scanEntries(bound, [](const QDate &a, const QDate &b) { return a < b; });
}

QDate LatestEntryDate(const QDate &bound)
{
    return scanEntries(bound, [](const QDate &a, const QDate &b) { return a > b; });
}
