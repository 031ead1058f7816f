#include "base/SafeFile.h"

#include "base/FileBatch.h"
#include "base/MachineFolders.h"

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
        *error = QStringLiteral("Unable to write to %1: %2").arg(QDir::toNativeSeparators(fileName), reason(code));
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

// The file a write really replaces: the target of a link, so that an entry
// kept as a link into another folder stays a link.
QString realTarget(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return target;
    }
    return info.absoluteFilePath();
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

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *error)
{
    return WriteFileAtomically(fileName, bytes, error, FileAccess::AsUsual);
}

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *error, FileAccess access)
{
    return WriteFileAtomically(fileName, bytes, error, access, nullptr);
}

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *error, FileAccess access,
                         FileBatch *batch)
{
    const QString target = realTarget(fileName);
    struct stat old = {};
    const bool replacing = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        if (error)
            *error = QStringLiteral("Unable to write to %1: it is not a file")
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
    if (code == 0 && !batch && ::fsync(fd) != 0)
        code = errno;
    if (::close(fd) != 0 && code == 0)
        code = errno;
    if (code == 0 && batch) {
        batch->pending_ << FileBatch::Pending{temporary, target, fileName};
        return true;
    }
    if (code == 0 && ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        code = errno;
    if (code != 0) {
        ::unlink(temporary.constData());
        return fail(error, fileName, code);
    }
    SyncFolder(QFileInfo(target).absolutePath());
    return true;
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
            *error = QStringLiteral("Unable to read %1: %2").arg(QDir::toNativeSeparators(from), reason(code));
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
        *error = QStringLiteral("Unable to read %1: %2").arg(QDir::toNativeSeparators(from), reason(code));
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
            *error = QStringLiteral("Cannot open %1: %2").arg(shown, reason(errno));
        return false;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("Cannot open %1: it is not a file").arg(shown);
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
                *error = QStringLiteral("Cannot read %1: %2").arg(shown, reason(code));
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
