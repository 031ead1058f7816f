#include "base/SafeFile.h"

#include "base/FileBatch.h"
#include "base/MachineFolders.h"
#include "base/ProgramFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdio.h> // renameat2
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kTemporaryMark = QStringLiteral(".qytmp-");

std::atomic<qint64> byteLimit{-1};

QString reason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool fail(QString *error, const QString &fileName, int code)
{
    if (error)
        *error = QCoreApplication::translate("SafeFile", "Unable to write to %1: %2")
                     .arg(QDir::toNativeSeparators(fileName), reason(code));
    return false;
}

// write() until every byte is out; false with errno set otherwise.  The test
// limit makes the write that crosses it short, and the next one fail, as a
// disk that fills up does.
bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        qint64 chunk = size;
        const qint64 limit = byteLimit.load();
        if (limit >= 0) {
            if (limit == 0) {
                errno = ENOSPC;
                return false;
            }
            chunk = std::min(chunk, limit);
        }
        const ssize_t n = ::write(fd, data, static_cast<size_t>(chunk));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        if (limit >= 0)
            byteLimit.store(limit - n);
        data += n;
        size -= n;
    }
    return true;
}

// The file a write replaces: the name itself, never what a link there
// points to (see linkInTheWay).
QString realTarget(const QString &fileName)
{
    return QFileInfo(fileName).absoluteFilePath();
}

bool isLink(const QString &path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The diary folder is shared with sync peers, which carry symbolic links
// like files: a link planted at a name the program writes, or as a folder
// on the way to it, would have a write land in any file of the user's.  So
// a write never goes through a link at the file's own name, nor through a
// folder that is a link inside the diary folder or this machine's own
// folders (the diary folder itself may be reached through one).  Returns
// the link found, or an empty string.
QString linkInTheWay(const QString &target)
{
    if (isLink(target))
        return target;
    QStringList roots = MachineFolderRoots();
    const QString diary = ProgramFolder();
    if (!diary.isEmpty()) {
        roots << QDir::cleanPath(diary);
        const QString canonical = QFileInfo(diary).canonicalFilePath();
        if (!canonical.isEmpty())
            roots << canonical;
    }
    const QString path = QDir::cleanPath(target);
    for (const QString &root : std::as_const(roots)) {
        if (root.isEmpty() || !path.startsWith(root + QLatin1Char('/')))
            continue;
        const QStringList parts = path.mid(root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString folder = root;
        for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
            folder += QLatin1Char('/') + parts[i];
            if (isLink(folder))
                return folder;
        }
    }
    return QString();
}

bool refuseLink(const QString &fileName, const QString &link, QString *error)
{
    if (error)
        *error =
            link == QFileInfo(fileName).absoluteFilePath()
                ? QCoreApplication::translate(
                      "SafeFile", "Unable to write to %1: it is a symbolic link, and Quillary! does not write through "
                                  "links in the diary")
                      .arg(QDir::toNativeSeparators(fileName))
                : QCoreApplication::translate(
                      "SafeFile",
                      "Unable to write to %1: the folder %2 is a symbolic link, and Quillary! does not write "
                      "through links in the diary")
                      .arg(QDir::toNativeSeparators(fileName), QDir::toNativeSeparators(link));
    return false;
}

// The process's file mode mask, read where the system shows it: setting it
// to learn it would, for that moment, give files that other threads create
// (a snapshot in the background) the wrong permissions.
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    return 022;
}
} // namespace

namespace {
std::function<void(const QString &)> &beforeReplaceHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

FileIdentity identityOf(const struct stat &st)
{
    FileIdentity identity;
    identity.exists = S_ISREG(st.st_mode);
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = st.st_size;
    identity.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return identity;
}

// The file displaced at a name (by a swap or a move aside) compared with
// what the writer read: true when it is that file, or holds its bytes.
bool displacedIsWhatWasRead(const QByteArray &displaced, const FileIdentity &read)
{
    struct stat st = {};
    if (::lstat(displaced.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false; // a folder or link swapped out is never removed here
    FileIdentity now = identityOf(st);
    if (!read.sha256.isEmpty() && !(now.device == read.device && now.inode == read.inode
                                     && now.size == read.size && now.modified == read.modified)) {
        QByteArray bytes;
        if (ReadRegularFile(QFile::decodeName(displaced), &bytes, nullptr))
            now.sha256 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    }
    return read.exists && read.SameAs(now);
}

// Keeps the version found at a name, now at displaced, under the guard's
// name for it.  False when there is no such name or it cannot be taken.
bool keepDisplaced(const QByteArray &displaced, ReplaceGuard *guard)
{
    const QString name = guard->keepAs ? guard->keepAs() : QString();
    if (name.isEmpty())
        return false;
    if (::renameat2(AT_FDCWD, displaced.constData(), AT_FDCWD, QFile::encodeName(name).constData(), RENAME_NOREPLACE)
        != 0)
        return false;
    guard->kept = name;
    return true;
}

// Puts the temporary file at the target's name without dropping a version
// that arrived since the writer read the file.  0, or the errno to report
// (the temporary file is then still there, or holds the displaced version
// that was put back).
int swapIn(const QByteArray &temporary, const QByteArray &target, ReplaceGuard *guard)
{
    if (beforeReplaceHook())
        beforeReplaceHook()(QFile::decodeName(target));
    if (!guard->read.exists) {
        if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EEXIST && errno != EINVAL && errno != ENOSYS)
            return errno;
        // A file arrived at the name meanwhile (or the file system cannot
        // tell): it is swapped out and kept below.
    }
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) != 0) {
        if (errno != EINVAL && errno != ENOSYS)
            return errno == ENOENT ? (::rename(temporary.constData(), target.constData()) == 0 ? 0 : errno) : errno;
        // A file system without an atomic swap: look once more, as late as
        // possible, then rename.
        struct stat st = {};
        const bool there = ::stat(target.constData(), &st) == 0;
        if (there && !(guard->read.exists && guard->read.SameAs(identityOf(st)))) {
            const QString name = guard->keepAs ? guard->keepAs() : QString();
            if (name.isEmpty() || ::link(target.constData(), QFile::encodeName(name).constData()) != 0)
                return EEXIST;
            guard->kept = name;
        }
        return ::rename(temporary.constData(), target.constData()) == 0 ? 0 : errno;
    }
    // The new file is in place; the temporary name holds what was there.
    if (displacedIsWhatWasRead(temporary, guard->read)) {
        ::unlink(temporary.constData());
        return 0;
    }
    if (keepDisplaced(temporary, guard))
        return 0;
    // Not kept: the other version goes back to its name, ours is dropped.
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) != 0)
        return errno;
    return EEXIST;
}

// The one write.  With batched, the file is left unsynced under its
// temporary name, which batched receives, for a FileBatch to sync and rename
// with the others.
bool writeFile(const QString &fileName, const QByteArray &bytes, QString *error, FileAccess access,
               ReplaceGuard *guard, QByteArray *batched = nullptr)
{
    const QString target = realTarget(fileName);
    if (const QString link = linkInTheWay(target); !link.isEmpty())
        return refuseLink(target, link, error);
    struct stat old = {};
    const bool replacing = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        if (error)
            *error = QCoreApplication::translate("SafeFile", "Unable to write to %1: it is not a file")
                         .arg(QDir::toNativeSeparators(fileName));
        return false;
    }

    // "<target>.qytmp-<machine tag>-XXXXXX": a start removes only its own
    // machine's, never a temporary file another machine is writing.
    QByteArray temporary = QFile::encodeName(target + kTemporaryMark + MachineTag()) + "-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(error, fileName, errno);

    int code = 0;
    mode_t mode;
    if (access == FileAccess::OwnerOnly)
        mode = 0600;
    else if (replacing)
        mode = old.st_mode & 07777;
    else
        mode = 0666 & ~currentUmask();
    if (::fchmod(fd, mode) != 0 && replacing)
        code = errno;
    if (code == 0 && !writeAll(fd, bytes.constData(), bytes.size()))
        code = errno;
    // A batch's files are synced together, before any is renamed.
    if (code == 0 && !batched && ::fsync(fd) != 0)
        code = errno;
    if (::close(fd) != 0 && code == 0)
        code = errno;
    const QByteArray targetName = QFile::encodeName(target);
    if (code == 0 && batched) {
        *batched = temporary;
        return true;
    }
    if (code == 0 && guard) {
        code = swapIn(temporary, targetName, guard);
        if (code == EEXIST) {
            ::unlink(temporary.constData());
            if (error)
                *error = QCoreApplication::translate(
                             "SafeFile", "Unable to write to %1: another version of it arrived meanwhile and could "
                                         "not be kept beside it; it is left as it is")
                             .arg(QDir::toNativeSeparators(fileName));
            return false;
        }
    } else if (code == 0 && ::rename(temporary.constData(), targetName.constData()) != 0) {
        code = errno;
    }
    if (code != 0) {
        ::unlink(temporary.constData());
        return fail(error, fileName, code);
    }
    SyncFolder(QFileInfo(target).absolutePath());
    return true;
}
} // namespace

FileIdentity FileIdentity::Of(const QString &fileName)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return FileIdentity();
    return identityOf(st);
}

bool FileIdentity::SameAs(const FileIdentity &other) const
{
    if (exists != other.exists)
        return false;
    if (!exists)
        return true;
    if (device == other.device && inode == other.inode && size == other.size && modified == other.modified)
        return true;
    return !sha256.isEmpty() && sha256 == other.sha256;
}

void SetBeforeReplaceHook(std::function<void(const QString &target)> hook)
{
    beforeReplaceHook() = std::move(hook);
}

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *error)
{
    return writeFile(fileName, bytes, error, FileAccess::AsUsual, nullptr);
}

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *error, FileAccess access)
{
    return writeFile(fileName, bytes, error, access, nullptr);
}

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *error, ReplaceGuard *guard)
{
    return writeFile(fileName, bytes, error, FileAccess::AsUsual, guard);
}

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *error, FileAccess access,
                         FileBatch *batch)
{
    if (!batch)
        return writeFile(fileName, bytes, error, access, nullptr);
    QByteArray temporary;
    if (!writeFile(fileName, bytes, error, access, nullptr, &temporary))
        return false;
    batch->pending_ << FileBatch::Pending{temporary, realTarget(fileName), fileName};
    return true;
}

bool RemoveFileAtomically(const QString &fileName, ReplaceGuard *guard, QString *error)
{
    const QString target = realTarget(fileName);
    if (const QString link = linkInTheWay(target); !link.isEmpty())
        return refuseLink(target, link, error);
    const QByteArray targetName = QFile::encodeName(target);
    QByteArray aside = QFile::encodeName(target + kTemporaryMark + MachineTag()) + "-XXXXXX";
    const int fd = ::mkostemp(aside.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(error, fileName, errno);
    ::close(fd);
    if (beforeReplaceHook())
        beforeReplaceHook()(target);
    // The move aside is one step: what is at the name now is what is judged.
    if (::rename(targetName.constData(), aside.constData()) != 0) {
        const int code = errno;
        ::unlink(aside.constData());
        if (code == ENOENT)
            return true;
        if (error)
            *error = QCoreApplication::translate("SafeFile", "Unable to delete %1: %2")
                         .arg(QDir::toNativeSeparators(fileName), reason(code));
        return false;
    }
    if (displacedIsWhatWasRead(aside, guard->read) || keepDisplaced(aside, guard)) {
        ::unlink(aside.constData()); // gone after a keep: nothing to do
        SyncFolder(QFileInfo(target).absolutePath());
        return true;
    }
    // Neither the file read nor one that could be kept: back to its name.
    if (::renameat2(AT_FDCWD, aside.constData(), AT_FDCWD, targetName.constData(), RENAME_NOREPLACE) != 0)
        ::rename(aside.constData(), targetName.constData());
    if (error)
        *error = QCoreApplication::translate(
                     "SafeFile", "Unable to delete %1: another version of it arrived meanwhile and could not be "
                                 "kept; it is left as it is")
                     .arg(QDir::toNativeSeparators(fileName));
    return false;
}

FileBatch::~FileBatch()
{
    for (const Pending &file : std::as_const(pending_))
        ::unlink(file.temporary.constData());
}

QStringList FileBatch::Commit(QStringList *failedFiles)
{
    QStringList errors;
    QList<Pending> pending;
    pending.swap(pending_);
    if (pending.isEmpty())
        return errors;
    QStringList folders;
    for (const Pending &file : std::as_const(pending)) {
        const QString folder = QFileInfo(file.target).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    // The bytes of every file on the disk before any name changes: one
    // sync of each file system instead of one for each file.
    QString why;
    bool synced = true;
    for (const QString &folder : std::as_const(folders))
        synced = SyncFileSystemOf(folder, &why) && synced;
    for (const Pending &file : std::as_const(pending)) {
        QString error;
        if (!synced) {
            error = why;
        } else if (::rename(file.temporary.constData(), QFile::encodeName(file.target).constData()) != 0) {
            fail(&error, file.fileName, errno);
        } else {
            continue;
        }
        ::unlink(file.temporary.constData());
        errors << error;
        if (failedFiles)
            *failedFiles << file.fileName;
    }
    for (const QString &folder : std::as_const(folders))
        SyncFolder(folder);
    return errors;
}

bool RenameFile(const QString &from, const QString &to, QString *error)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error)
        *error = reason(errno);
    return false;
}

bool CopyFileKeepingTime(const QString &from, const QString &to, QString *error)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    struct stat st = {};
    if (in < 0 || ::fstat(in, &st) != 0) {
        const int code = errno;
        if (in >= 0)
            ::close(in);
        if (error)
            *error = QCoreApplication::translate("SafeFile", "Unable to read %1: %2")
                         .arg(QDir::toNativeSeparators(from), reason(code));
        return false;
    }
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const int code = errno;
        ::close(in);
        return fail(error, to, code);
    }
    char buffer[1 << 16];
    int code = 0;
    bool readFailed = false;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            code = errno;
            readFailed = true;
            break;
        }
        if (n == 0)
            break;
        if (!writeAll(out, buffer, n)) {
            code = errno;
            break;
        }
    }
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (code == 0 && ::futimens(out, times) != 0)
        code = errno;
    ::close(in);
    if (::close(out) != 0 && code == 0)
        code = errno;
    if (code == 0)
        return true;
    ::unlink(QFile::encodeName(to).constData());
    if (!readFailed)
        return fail(error, to, code);
    if (error)
        *error = QCoreApplication::translate("SafeFile", "Unable to read %1: %2")
                     .arg(QDir::toNativeSeparators(from), reason(code));
    return false;
}

bool SyncFileSystemOf(const QString &folder, QString *error)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::syncfs(fd) == 0;
    const int code = errno;
    if (fd >= 0)
        ::close(fd);
    return ok || fail(error, folder, code);
}

void SyncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool ReadRegularFile(const QString &fileName, QByteArray *bytes, QString *error)
{
    const QString shown = QDir::toNativeSeparators(fileName);
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = QCoreApplication::translate("SafeFile", "Cannot open %1: %2").arg(shown, reason(errno));
        return false;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = QCoreApplication::translate("SafeFile", "Cannot open %1: it is not a file").arg(shown);
        return false;
    }
    QByteArray data;
    data.reserve(static_cast<qsizetype>(st.st_size));
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int code = errno;
            ::close(fd);
            if (error)
                *error = QCoreApplication::translate("SafeFile", "Cannot read %1: %2").arg(shown, reason(code));
            return false;
        }
        if (n == 0)
            break;
        data.append(block, n);
    }
    ::close(fd);
    *bytes = std::move(data);
    return true;
}

FileKind KindOfFile(const QString &fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    struct stat st = {};
    if (::stat(name.constData(), &st) == 0)
        return S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Other;
    // A dangling link is there, but is no file.
    return ::lstat(name.constData(), &st) == 0 ? FileKind::Other : FileKind::Missing;
}

namespace {
// One expression for every target: "<target>.qytmp-<tag>-XXXXXX" (this
// version's, of the machine with that tag), "<target>.qytmp-XXXXXX" and
// "<target>.XXXXXX" (what earlier versions left).
QRegularExpression leftoverPattern(const QStringList &targets)
{
    return QRegularExpression(
        QStringLiteral("^(?:%1)\\.(?:(?<ours>qytmp-)(?<tag>[0-9a-f]{8}-)?)?(?<suffix>[A-Za-z0-9]{6})$")
            .arg(targets.join(QLatin1Char('|'))),
        QRegularExpression::CaseInsensitiveOption);
}

enum class Leftover { None, Own, Older };

Leftover leftoverKind(const QString &name, const QRegularExpression &pattern)
{
    // Only a name ending in six letters or digits after "." or "qytmp-" can
    // be one; the folder of a long diary holds thousands that are not.
    if (name.size() < 8)
        return Leftover::None;
    const QChar before = name.at(name.size() - 7);
    if (before != QLatin1Char('.') && before != QLatin1Char('-'))
        return Leftover::None;
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return Leftover::None;
    if (!match.captured(u"ours").isEmpty()) {
        const QString tag = match.captured(u"tag");
        if (tag.isEmpty())
            return Leftover::Older;
        // Another machine's temporary file is none of this copy's business.
        return tag.chopped(1).compare(MachineTag(), Qt::CaseInsensitive) == 0 ? Leftover::Own : Leftover::None;
    }
    // Random letters of both cases or digits; a word ("backup", "SAVED")
    // is the user's own.
    const QString suffix = match.captured(u"suffix");
    const bool hasDigit = std::any_of(suffix.cbegin(), suffix.cend(), [](QChar c) { return c.isDigit(); });
    const bool oneCase = suffix == suffix.toLower() || suffix == suffix.toUpper();
    return hasDigit || !oneCase ? Leftover::Older : Leftover::None;
}
} // namespace

bool IsLeftoverTemporary(const QString &name, const QStringList &targets)
{
    return leftoverKind(name, leftoverPattern(targets)) != Leftover::None;
}

bool IsOlderTemporary(const QString &name, const QStringList &targets)
{
    return leftoverKind(name, leftoverPattern(targets)) == Leftover::Older;
}

int RemoveLeftoverTemporaries(const QString &folder, const QStringList &targets,
                              const std::function<bool(const QString &)> &keepOlder)
{
    const QRegularExpression pattern = leftoverPattern(targets);
    const QDir dir(folder);
    int removed = 0;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const Leftover kind = leftoverKind(name, pattern);
        if (kind == Leftover::None)
            continue;
        const QFileInfo info(dir.filePath(name));
        if (!info.isFile() || info.isSymLink())
            continue;
        if (kind == Leftover::Older && keepOlder) {
            removed += keepOlder(info.filePath()) ? 1 : 0;
            continue;
        }
        if (QFile::remove(info.filePath()))
            ++removed;
    }
    return removed;
}

void SetWriteByteLimit(qint64 bytes)
{
    byteLimit.store(bytes < 0 ? -1 : bytes);
}
