#include "store/EntryFiles.h"

#include "store/EarlierKeys.h"

#include "base/DateFormats.h"
#include "base/MachineFolders.h"
#include "base/Presence.h"
#include "base/ProgramFolder.h"
#include "base/SafeFile.h"
#include "store/EntryManifest.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>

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
    // Only this machine's own: an earlier version's temporary file may be
    // another machine's, and MoveOlderMachineFiles() moved it out of the
    // diary at start, unread.
    const auto leaveOlder = [](const QString &) { return false; };
    return RemoveLeftoverTemporaries(EntriesFolder(), EntriesTemporaryTargets(), leaveOlder)
        + RemoveLeftoverTemporaries(ProgramFolder(), DiaryTemporaryTargets(), leaveOlder)
        + RemoveLeftoverTemporaries(PresenceFolder(), {QStringLiteral("[^/]+\\.txt")})
        + RemoveLeftoverTemporaries(ManifestFolder(), {QStringLiteral("[0-9a-f]{8}\\.QYM")})
        + RemoveLeftoverTemporaries(RecoveryFolder(), {QStringLiteral("[0-9]{8}\\.QYR")})
        + RemoveLeftoverTemporaries(JournalsFolder(), {QStringLiteral("PASSWORD\\.JNL"), QStringLiteral("RESTORE\\.JNL")});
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
        *error =
            QCoreApplication::translate("EntryFiles", "%1 cannot be opened: %2. Quillary! leaves the file as it is.")
                .arg(fileName, reason);
    return false;
}

bool WriteEntryFile(const QString &fileName, const QByteArray &plain, const DiaryKey &key, QString *error)
{
    return WriteEntryFile(fileName, plain, key, error, nullptr);
}

bool WriteEntryFile(const QString &fileName, const QByteArray &plain, const DiaryKey &key, QString *error,
                    ReplaceGuard *guard)
{
    QByteArray bytes;
    QString reason;
    if (!key.Seal(plain, EntryLabel(fileName), &bytes, &reason)) {
        if (error)
            *error = QCoreApplication::translate("EntryFiles", "%1 was not written: %2.").arg(fileName, reason);
        return false;
    }
    if (!(guard ? WriteFileAtomically(fileName, bytes, error, guard) : WriteFileAtomically(fileName, bytes, error)))
        return false;
    // The record of entries follows; its failure leaves the entry saved.
    RecordEntryWritten(fileName, bytes, key, nullptr);
    // So is this machine's note of what it wrote under the key it holds.
    NoteEntryWritten(bytes);
    return true;
}

bool RemoveEntryFile(const QString &fileName, const DiaryKey &key, QString *error, ReplaceGuard *guard)
{
    if (!guard)
        return RemoveEntryFile(fileName, key, error);
    if (!RemoveFileAtomically(fileName, guard, error))
        return false;
    RecordEntryRemoved(fileName, key, nullptr);
    return true;
}

bool RemoveEntryFile(const QString &fileName, const DiaryKey &key, QString *error)
{
    QFile file(fileName);
    if (!file.exists())
        return true;
    if (file.remove()) {
        RecordEntryRemoved(fileName, key, nullptr);
        return true;
    }
    if (error)
        *error = QCoreApplication::translate("EntryFiles", "Unable to delete %1: %2").arg(fileName, file.errorString());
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
// The date of an entry's file name, "yyyymmdd.QYE" with the extension in
// any case; invalid for every other name (a kept other version,
// "yyyymmdd.conflict-hhmmss.QYE", is no entry).
QDate DateOfEntryName(const char *name)
{
    if (std::strlen(name) != 12 || name[8] != '.')
        return QDate();
    for (int i = 0; i < 8; ++i)
        if (name[i] < '0' || name[i] > '9')
            return QDate();
    if ((name[9] | 0x20) != 'q' || (name[10] | 0x20) != 'y' || (name[11] | 0x20) != 'e')
        return QDate();
    auto number = [name](int from, int digits) {
        int n = 0;
        for (int i = from; i < from + digits; ++i)
            n = n * 10 + (name[i] - '0');
        return n;
    };
    return QDate(number(0, 4), number(4, 2), number(6, 2));
}

// Calls back with the date and name of every entry file an open folder
// lists, and whether the folder says it is a regular file for certain (a
// link or an unknown type has to be looked at).
template <typename Each>
void ListEntryNames(int folderFd, Each each)
{
    const int listed = ::dup(folderFd); // closedir closes what it is given
    DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent *e = ::readdir(dir)) {
        const QDate date = DateOfEntryName(e->d_name);
        if (date.isValid())
            each(date, e->d_name, e->d_type == DT_REG);
    }
    ::closedir(dir);
}

bool IsRegularIn(int folderFd, const char *name)
{
    struct stat st = {};
    return ::fstatat(folderFd, name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

// The best entry date by one listing of the folder; a name that would be
// better is looked at only when the folder does not say it is a file (a
// FIFO, device or dangling link is no entry).
template <typename Better>
QDate scanEntries(QDate best, Better better)
{
    const int folderFd = ::open(QFile::encodeName(EntriesFolder()).constData(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return best;
    ListEntryNames(folderFd, [&](const QDate &date, const char *name, bool regular) {
        if (better(date, best) && (regular || IsRegularIn(folderFd, name)))
            best = date;
    });
    ::close(folderFd);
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

EntryListing::EntryListing(const QDate &first, const QDate &last)
    : folder_(EntriesFolder())
{
    folderFd_ = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0 || !first.isValid() || !last.isValid() || last < first)
        return;
    // By date: the name, and how EntryFileName ranks it (".QYE" before
    // ".qye" before any other case).
    std::map<qint64, std::pair<int, QByteArray>> found;
    const qint64 from = first.toJulianDay();
    const qint64 to = last.toJulianDay();
    ListEntryNames(folderFd_, [&](const QDate &date, const char *name, bool) {
        if (date.toJulianDay() < from || date.toJulianDay() > to)
            return;
        const int rank = std::strcmp(name + 8, ".QYE") == 0 ? 0 : std::strcmp(name + 8, ".qye") == 0 ? 1 : 2;
        auto &slot = found[date.toJulianDay()];
        if (slot.second.isEmpty() || rank < slot.first)
            slot = {rank, QByteArray(name)};
    });
    dates_.reserve(qsizetype(found.size()));
    names_.reserve(qsizetype(found.size()));
    for (const auto &[day, name] : found) {
        dates_.append(QDate::fromJulianDay(day));
        names_.append(name.second);
    }
}

EntryListing::~EntryListing()
{
    if (folderFd_ >= 0)
        ::close(folderFd_);
}

QString EntryListing::FileName(qsizetype i) const
{
    return folder_ + QFile::decodeName(names_[i]);
}

bool EntryListing::Status(qsizetype i, struct stat *st) const
{
    return folderFd_ >= 0 && ::fstatat(folderFd_, names_[i].constData(), st, 0) == 0;
}
