#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// The one way the program replaces a file (entries, QY.INI, exports, the
// password journal, copies): the bytes go to a temporary file in the same
// folder, every write is checked, the file is synced and closed, renamed
// over the target, and the folder is synced.  On any failure the temporary
// file is removed, the previous file stays byte for byte, and error says
// which file and the system's reason ("No space left on device").
bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *error);

// Who may read the file written: as the umask (or the file replaced) says,
// or its owner alone (0600), for the plain text of a diary under a password
// written outside it (exports, a PDF).
enum class FileAccess { AsUsual, OwnerOnly };
bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *error, FileAccess access);

// What a writer saw of a file when it read it: its identity and time, and
// where known a hash of its bytes (SHA-256).  A file that a sync engine put
// in its place since is another inode, or another time and size.
struct FileIdentity
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0;  // nanoseconds
    QByteArray sha256;    // of the bytes read; empty when not known

    // The file as it is now (a link followed); exists is false for anything
    // but a regular file.
    static FileIdentity Of(const QString &fileName);
    // The same file, or the same bytes where both hashes are known.
    bool SameAs(const FileIdentity &other) const;
};

// A replacement that must not drop a version delivered since the writer
// read the file.  The new file is swapped in atomically (the previous one
// moves to the temporary name in the same instant) and only then is the
// one it displaced compared with what was read: the same file is removed,
// any other is a version another machine sent and is kept under
// keepAs() (a free name in the same folder), whose name goes to kept.  When
// it cannot be kept the swap is undone, the other version stays at the
// name and the write fails: nothing is lost either way.
struct ReplaceGuard
{
    FileIdentity read;                  // exists false: the writer found no file
    std::function<QString()> keepAs;    // where another version is kept
    QString kept;                       // out: where one was kept, else empty
};
bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *error, ReplaceGuard *guard);

// Removes a file only if it is still the one read: it is moved aside in one
// step and compared there; another version is kept under keepAs() as above.
// A file that is not there is no error.
bool RemoveFileAtomically(const QString &fileName, ReplaceGuard *guard, QString *error);

// For tests: called just before a guarded write swaps its file in or a
// guarded removal moves the file aside, with the target's name, so a test
// can act as a sync engine delivering a version at that moment.
void SetBeforeReplaceHook(std::function<void(const QString &target)> hook);

// Renames a complete file over another in the same folder (a step of a
// journalled change, whose files were written by WriteFileAtomically).  False
// with "<reason>" in error when the system refuses.
bool RenameFile(const QString &from, const QString &to, QString *error);

// Copies a file to a new name that must not exist yet, with the source's
// modification time; every write is checked, and on failure the new file is
// removed.  Not synced: a tree of such copies is flushed at once with
// SyncFileSystemOf before it is renamed into place (a snapshot).  Nothing is
// replaced.
bool CopyFileKeepingTime(const QString &from, const QString &to, QString *error);

// Flushes everything written to the file system a folder is on (syncfs).
bool SyncFileSystemOf(const QString &folder, QString *error);

// Syncs a folder, so that the renames and new names in it survive a crash.
// Some file systems cannot sync a folder; that is no error.
void SyncFolder(const QString &folder);

// Reads a whole file that must be a regular file (or a link to one).  A
// folder, FIFO, device or dangling link of that name is refused without
// being opened for reading in a way that could block.  False with an error
// text naming the file.
bool ReadRegularFile(const QString &fileName, QByteArray *bytes, QString *error);

// What a name in a folder is, without opening it.
enum class FileKind {
    Missing,  // nothing of that name
    Regular,  // a regular file, or a link to one
    Other,    // a folder, FIFO, device, socket, or a link to none of these
};
FileKind KindOfFile(const QString &fileName);

// Whether a name in a folder is one of the temporary files this machine's
// copies make while replacing "<target>" ("<target>.qytmp-<tag>-XXXXXX",
// MachineTag()), or one an earlier version left ("<target>.qytmp-XXXXXX",
// "<target>.XXXXXX"), for one of the given targets: regular expressions for
// a whole name, matched without regard to case.  Another machine's are not.
bool IsLeftoverTemporary(const QString &name, const QStringList &targets);
// The same, only one an earlier version left.
bool IsOlderTemporary(const QString &name, const QStringList &targets);

// Removes this machine's leftover temporary files of the given targets from
// a folder; an earlier version's, which may be another machine's, go to
// keepOlder instead when it is given (it moves them out of the way).
// Returns how many were removed or kept.
int RemoveLeftoverTemporaries(const QString &folder, const QStringList &targets,
                              const std::function<bool(const QString &)> &keepOlder = {});

// For tests: from now on, at most this many more bytes can be written by
// WriteFileAtomically before writes fail as on a full disk ("No space left on
// device"); a negative number lifts the limit.
void SetWriteByteLimit(qint64 bytes);
