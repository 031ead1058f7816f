/*
 * Finds entry files in the Entries folder that do not open under the diary's key, reseals files
 * from one key to another, and keeps two notes in this machine's state folder. One note is
 * rewritten after each look. It names the key by a hash of its [Security] values and lists each
 * file that opened by name, size and time, so a later look under the same key can skip those
 * files. The other note gains a hex SHA-256 line for every entry written. It is matched against
 * file contents to find what this machine wrote, until ForgetEntriesWritten removes it.
 */
#include "store/EarlierKeys.h"

#include "base/Clock.h"
#include "base/IniFile.h"
#include "base/MachineFolders.h"
#include "base/SafeFile.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"
#include "store/Recovery.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {
QStringList entryFiles()
{
    const QString folder = EntriesFolder();
    QStringList files;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.QYE")},
                                                     QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        // Only regular files are kept; a link, FIFO or other kind of file with the extension is
        // left out.
        if (KindOfFile(folder + name) == FileKind::Regular)
            files << folder + name;
    }
    return files;
}

bool looksPlain(const QByteArray &bytes)
{
    // Leading whitespace is ignored, so bytes that start with a newline and then {\rtf still count
    // as plain RTF.
    return bytes.trimmed().startsWith("{\\rtf");
}

QString notesFile()
{
    return MachineStateFolder() + QStringLiteral("Written entries");
}

// The hex digest turns 32 bytes into 64 characters, the length EntryFilesThisMachineWrote requires
// of each note line.
QByteArray sumOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}
} // namespace

namespace {
// This machine's note of the files found under the key at its last look:
// a start reads only what changed since, not the whole diary.  The note
// names the key by a hash of its [Security] values (what QY.INI shows of it
// anyway), each file by name, size and time.
QString checkedFile()
{
    return MachineStateFolder() + QStringLiteral("Entries under the key");
}

QByteArray keyId(const DiaryKey &key)
{
    QByteArray text;
    for (const IniValue &value : key.SecurityValues())
        text += value.key.toUtf8() + '=' + value.value.toUtf8() + '\n';
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
}

QByteArray stampOf(const QFileInfo &info)
{
    // Example: a 2048-byte 20240102.QYE gives "20240102.QYE", a tab, "2048", a tab and its
    // modification time in milliseconds. A file rewritten with the same size and time keeps its
    // stamp and is not read again.
    return info.fileName().toUtf8() + '\t' + QByteArray::number(info.size()) + '\t'
        + QByteArray::number(info.lastModified().toMSecsSinceEpoch());
}
} // namespace

EntryFilesOutside FindEntryFilesOutsideKey(const DiaryKey &key, bool sinceLastLook)
{
    EntryFilesOutside outside;
    // A locked key opens nothing, so nothing is reported and the note stays as it was.
    if (key.kind() == DiaryKey::Kind::Locked)
        return outside;
    const QByteArray id = keyId(key);
    QSet<QByteArray> known;
    if (sinceLastLook) {
        QByteArray noted;
        if (ReadRegularFile(checkedFile(), &noted, nullptr)) {
            const QList<QByteArray> lines = noted.split('\n');
            // A note written under any other key is ignored whole, so after a key change every
            // file is read again.
            if (!lines.isEmpty() && lines.first() == id)
                known = QSet<QByteArray>(lines.begin() + 1, lines.end());
        }
    }
    QByteArray under = id + '\n';
    for (const QString &file : entryFiles()) {
        const QByteArray stamp = stampOf(QFileInfo(file));
        // Files already known to open are carried into the new note without being read.
        if (known.contains(stamp)) {
            under += stamp + '\n';
            continue;
        }
        QByteArray bytes;
        QByteArray plain;
        // Unreadable or empty files are neither noted nor reported, so they are read again at
        // every look.
        if (!ReadRegularFile(file, &bytes, nullptr) || bytes.isEmpty())
            continue;
        if (key.Open(bytes, EntryLabel(QFileInfo(file).fileName()), &plain, nullptr)) {
            under += stamp + '\n';
            continue;
        }
        (key.kind() != DiaryKey::Kind::None && looksPlain(bytes) ? outside.plain : outside.sealed) << file;
    }
    // A note that cannot be written costs a longer look next time.
    CreateFolderPath(MachineStateFolder());
    // The note is replaced after every look, full or not, and holds only the files that opened
    // under key.
    WriteFileAtomically(checkedFile(), under, nullptr);
    return outside;
}

QStringList ResealEntryFiles(const QStringList &files, const DiaryKey &from, const DiaryKey &to,
                             QStringList *problems)
{
    QStringList sealed;
    for (const QString &file : files) {
        const QString name = QFileInfo(file).fileName();
        const QByteArray label = EntryLabel(name);
        ReplaceGuard guard;
        // The identity is taken before the read and later given the SHA-256 of the bytes read, so
        // the write can tell whether the file changed since it was opened.
        guard.read = FileIdentity::Of(file);
        QByteArray bytes;
        QByteArray plain;
        // A file that cannot be read or does not open under from is skipped with no problem line
        // and stays as it was.
        if (!ReadRegularFile(file, &bytes, nullptr) || !from.Open(bytes, label, &plain, nullptr))
            continue;
        guard.read.sha256 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        // The label is the name before its first dot, so 20240102.conflict-101500.QYE is resealed
        // under label 20240102, and its day names any version kept.
        const QDate date = QDate::fromString(QString::fromLatin1(label), QStringLiteral("yyyyMMdd"));
        // The conflict name takes the time at which the guard asks for it, not the time of this
        // loop.
        guard.keepAs = [date] { return ConflictFileName(date, Now().time()); };
        QByteArray stored;
        QString reason;
        if (!to.Seal(plain, label, &stored, &reason) || !WriteFileAtomically(file, stored, &reason, &guard)) {
            if (problems)
                *problems << QCoreApplication::translate("EarlierKeys",
                                                         "%1 was not sealed under the diary's password: %2")
                                 .arg(name, reason);
            continue;
        }
        sealed << file;
    }
    return sealed;
}

void NoteEntryWritten(const QByteArray &bytes)
{
    CreateFolderPath(MachineStateFolder());
    // Notes only add lines: what a crash cuts short is one note, and a
    // missing note costs no writing (the file is named at the next start).
    QFile notes(notesFile());
    // If the notes file cannot be opened, this note is lost silently.
    if (notes.open(QIODevice::Append))
        notes.write(sumOf(bytes) + '\n');
}

QStringList EntryFilesThisMachineWrote()
{
    QFile notes(notesFile());
    if (!notes.open(QIODevice::ReadOnly))
        return {};
    QSet<QByteArray> sums;
    for (const QByteArray &line : notes.readAll().split('\n')) {
        // Only full 64-character lines count, so a line cut short by a crash matches nothing.
        if (line.size() == 64)
            sums.insert(line);
    }
    QStringList files;
    for (const QString &file : entryFiles()) {
        QByteArray bytes;
        // A file matches only while its whole content is unchanged since this machine wrote it;
        // any later change drops it.
        if (ReadRegularFile(file, &bytes, nullptr) && sums.contains(sumOf(bytes)))
            files << file;
    }
    return files;
}

void ForgetEntriesWritten()
{
    QFile::remove(notesFile());
}
