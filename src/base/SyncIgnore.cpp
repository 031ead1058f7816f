#include "base/SyncIgnore.h"

#include "base/ProgramFolder.h"
#include "base/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
const QString kBlockComment = QStringLiteral("// Quillary: files one machine keeps for itself");
// .stignore is a short list of patterns a user edits by hand.
constexpr qint64 kMaxIgnoreBytes = 1024 * 1024;

// The folder as the file system has it: Syncthing sees real paths, and a
// diary reached through a link may still lie in a synced folder.
QString realFolder(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// Syncthing patterns take *, ?, [], {} and a backslash as their own; a
// folder name holding them is taken literally.
QString escapedPattern(const QString &path)
{
    QString escaped;
    for (const QChar c : path) {
        if (QStringView(u"\\*?[]{}").contains(c))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

QStringList blockLines(const QString &relative)
{
    // Letter case of these names varies between versions and between
    // diaries copied from Windows, and Syncthing compares it by default.
    const QString at = QStringLiteral("(?i)/") + escapedPattern(relative);
    return {
        kBlockComment,
        // The lock and the conflict copies a sync tool made of it.
        at + QStringLiteral("Quillary*.lock"),
        at + QStringLiteral("Entries/*.QYR"),
        // Files on their way to replacing another, named for the machine
        // that writes them.
        at + QStringLiteral("Entries/*.qytmp-*"),
        at + QStringLiteral("Presence/*.qytmp-*"),
        at + QStringLiteral("Manifest/*.qytmp-*"),
        at + QStringLiteral("*.qytmp-*"),
        at + QStringLiteral("Entries/*.newpw*"),
        at + QStringLiteral("Entries/*.oldpw*"),
        at + QStringLiteral("Entries/PASSWORD.JNL"),
        at + QStringLiteral("RESTORE.JNL"),
        at + QStringLiteral("Entries.restoring*"),
        at + QStringLiteral("Entries.replaced*"),
        at + QStringLiteral("Backups"),
    };
}

bool hasBlock(const QByteArray &bytes)
{
    const QByteArray comment = kBlockComment.toUtf8();
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.trimmed() == comment)
            return true;
    }
    return false;
}
} // namespace

QString SyncthingFolderOf(const QString &diaryFolder)
{
    QDir dir(realFolder(diaryFolder));
    for (;;) {
        if (KindOfFile(dir.filePath(QStringLiteral(".stfolder"))) != FileKind::Missing) {
            const QString root = dir.absolutePath();
            return root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        }
        if (!dir.cdUp())
            return QString();
    }
}

QString AddDiarySyncIgnoreLines(QString *error)
{
    if (!AddSyncIgnoreLines(ProgramFolder(), error))
        return QString();
    return SyncthingFolderOf(ProgramFolder()) + QStringLiteral(".stignore");
}

bool AddSyncIgnoreLines(const QString &diaryFolder, QString *error)
{
    if (error)
        error->clear();
    const QString root = SyncthingFolderOf(diaryFolder);
    if (root.isEmpty())
        return false;
    const QString fileName = root + QStringLiteral(".stignore");
    const QString shown = QDir::toNativeSeparators(fileName);

    QByteArray bytes;
    switch (KindOfFile(fileName)) {
    case FileKind::Missing:
        break;
    case FileKind::Other:
        if (error)
            *error = QCoreApplication::translate("SyncIgnore", "Unable to write to %1: it is not a file").arg(shown);
        return false;
    case FileKind::Regular:
        if (QFileInfo(fileName).size() > kMaxIgnoreBytes) {
            if (error)
                *error =
                    QCoreApplication::translate("SyncIgnore", "Cannot read %1: it is larger than 1 MiB").arg(shown);
            return false;
        }
        if (!ReadRegularFile(fileName, &bytes, error))
            return false;
        if (bytes.size() > kMaxIgnoreBytes) {
            if (error)
                *error =
                    QCoreApplication::translate("SyncIgnore", "Cannot read %1: it is larger than 1 MiB").arg(shown);
            return false;
        }
        break;
    }
    if (hasBlock(bytes))
        return false;

    QString relative = realFolder(diaryFolder).mid(root.size());
    if (!relative.isEmpty() && !relative.endsWith(QLatin1Char('/')))
        relative += QLatin1Char('/');
    // The file's own line ends; one is added first when its last line has none.
    const QByteArray lineEnd = bytes.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QByteArray added;
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        added += lineEnd;
    for (const QString &line : blockLines(relative))
        added += line.toUtf8() + lineEnd;
    return WriteFileAtomically(fileName, bytes + added, error);
}
