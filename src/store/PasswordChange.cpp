#include "store/PasswordChange.h"

#include "base/Clock.h"
#include "base/IniFile.h"
#include "base/MachineFolders.h"
#include "base/PasswordCodec.h"
#include "base/Preferences.h"
#include "base/SafeFile.h"
#include "store/Backups.h"
#include "store/EarlierKeys.h"
#include "store/EntryFiles.h"
#include "store/Templates.h"
#include "store/EntryManifest.h"
#include "store/ImportRecord.h"
#include "store/Recovery.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdio.h> // renameat2

namespace {
const QString kJournal = QStringLiteral("PASSWORD.JNL");
// The new and old versions of an entry beside it carry this machine's mark,
// so that a start never takes another machine's for its own.  The journal
// records the mark: a recovery finds the files by it even if the machine's
// mark was made anew since.
QString newSuffix(const QString &tag)
{
    return QStringLiteral(".newpw-") + tag;
}
QString oldSuffix(const QString &tag)
{
    return QStringLiteral(".oldpw-") + tag;
}
// Version 1 kept the two stored passwords; version 2 the two [Security]
// sections.  Both are read.
const QByteArray kJournalTitle1 = "Quillary password change 1";
const QByteArray kJournalTitle = "Quillary password change 2";
const QString kSecurity = QStringLiteral("Security");

// A [Security] section as the change writes it: keys to set and to remove.
struct Security
{
    QList<IniValue> values;
    QStringList removals;

    static Security of(const DiaryKey &key) { return {key.SecurityValues(), key.SecurityRemovals()}; }

    // A change's new section: the new key, and the old one as the previous,
    // so that a machine that was away can still recognise what it wrote.
    static Security changing(const DiaryKey &oldKey, const DiaryKey &newKey)
    {
        Security security = of(newKey);
        security.values += oldKey.PreviousSecurityValues();
        security.removals += oldKey.PreviousSecurityRemovals();
        return security;
    }

    // The old section as QY.INI holds it now, its record of the key before
    // included: what an undo writes back.
    static Security before(const DiaryKey &oldKey)
    {
        Security security = of(oldKey);
        const IniFile ini(IniFileName());
        const QString absent = QStringLiteral("\x01");
        for (const QString &key : SecurityKeyNames()) {
            if (!key.startsWith(QStringLiteral("Previous")))
                continue;
            const QString value = ini.ReadString(kSecurity, key, absent);
            if (value == absent)
                security.removals << key;
            else
                security.values.append({kSecurity, key, value});
        }
        return security;
    }

    // Version 1: only the stored password.
    static Security ofStoredPassword(const QString &stored)
    {
        return {{{kSecurity, QStringLiteral("Password"), stored}}, DiaryKey().SecurityRemovals()};
    }

    // One line a key: "Key=value" to set, "-Key" to remove.
    QByteArray serialized() const
    {
        QString text;
        for (const IniValue &v : values)
            text += v.key + QLatin1Char('=') + v.value + QLatin1Char('\n');
        for (const QString &key : removals)
            text += QLatin1Char('-') + key + QLatin1Char('\n');
        return text.toUtf8();
    }
    static bool parse(const QByteArray &bytes, Security *out)
    {
        const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QStringList known = SecurityKeyNames();
        for (const QString &line : lines) {
            const bool remove = line.startsWith(QLatin1Char('-'));
            const QString key = remove ? line.mid(1) : line.section(QLatin1Char('='), 0, 0);
            if (!known.contains(key))
                return false;
            if (remove)
                out->removals << key;
            else
                out->values.append({kSecurity, key, line.section(QLatin1Char('='), 1)});
        }
        return true;
    }
};

std::function<ChangeStep(int)> &stepHook()
{
    static std::function<ChangeStep(int)> hook;
    return hook;
}

// The entry files: regular files (or links to them) only.  A folder, FIFO or
// device named like an entry is no entry and is left alone.
QStringList entryNames()
{
    const QString folder = EntriesFolder();
    QStringList names = QDir(folder).entryList({QStringLiteral("*.QYE")},
                                               QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    names.removeIf([&folder](const QString &name) { return KindOfFile(folder + name) != FileKind::Regular; });
    return names;
}


// One change run, forward or back, or the recovery of one.
class Change
{
public:
    QString folder = EntriesFolder();
    QStringList files;
    Security oldSecurity; // the two [Security] sections
    Security newSecurity;
    QString error;
    bool crashed = false;
    // Each file's bytes as read (SHA-256), and as written under the new key:
    // a file found at a name that is neither is a version another machine
    // delivered meanwhile, kept rather than removed or written over.
    QHash<QString, QByteArray> readSums;
    QHash<QString, QByteArray> writtenSums;
    // The keys, during a change (a recovery at start has none): a kept
    // version that opens under the old key is sealed anew under the new.
    const DiaryKey *oldKey = nullptr;
    const DiaryKey *newKey = nullptr;
    QStringList kept;

    QString tag = MachineTag();
    QString kNew = newSuffix(tag);
    QString kOld = oldSuffix(tag);
    void useTag(const QString &journalTag)
    {
        tag = journalTag;
        kNew = newSuffix(tag);
        kOld = oldSuffix(tag);
    }
    // The journal is this machine's own: it lies in the machine's state
    // folder, never in the synced diary.
    const QString journalFile = JournalsFolder() + kJournal;

    QString path(const QString &name) const { return folder + name; }

    // Runs before every change on disk: false when the test hook stops the
    // run (crashed) or fails this change (error).
    bool before(const QString &failure)
    {
        if (crashed)
            return false; // nothing more happens after a crash
        if (!stepHook())
            return true;
        switch (stepHook()(step_++)) {
        case ChangeStep::Continue:
            return true;
        case ChangeStep::Crash:
            crashed = true;
            return false;
        case ChangeStep::Fail:
            error = QCoreApplication::translate("PasswordChange", "%1: %2")
                        .arg(failure, QStringLiteral("the test made it fail"));
            return false;
        }
        return true;
    }

    bool writeNew(const QString &name, const QByteArray &bytes)
    {
        const QString failure =
            QCoreApplication::translate("PasswordChange", "%1 could not be written").arg(name + kNew);
        if (!before(failure))
            return false;
        QString reason;
        if (!WriteFileAtomically(path(name + kNew), bytes, &reason)) {
            error = QCoreApplication::translate("PasswordChange", "%1: %2").arg(failure, reason);
            return false;
        }
        return true;
    }

    bool renameOver(const QString &from, const QString &to)
    {
        const QString failure =
            QCoreApplication::translate("PasswordChange", "%1 could not be renamed to %2").arg(from, to);
        if (!before(failure))
            return false;
        QString reason;
        if (!RenameFile(path(from), path(to), &reason)) {
            error = QCoreApplication::translate("PasswordChange", "%1: %2").arg(failure, reason);
            return false;
        }
        return true;
    }

    bool remove(const QString &name)
    {
        const QString failure = QCoreApplication::translate("PasswordChange", "%1 could not be removed").arg(name);
        if (!before(failure))
            return false;
        QFile file(path(name));
        if (file.exists() && !file.remove()) {
            error = QCoreApplication::translate("PasswordChange", "%1: %2").arg(failure, file.errorString());
            return false;
        }
        return true;
    }

    bool writeIni(const Security &security)
    {
        IniFile ini(IniFileName());
        if (!before(QCoreApplication::translate("PasswordChange", "QY.INI could not be written")))
            return false;
        QList<IniKey> removed;
        for (const QString &key : security.removals)
            removed.append({kSecurity, key});
        if (!ini.WriteValues(security.values, removed)) {
            error = ini.ErrorString();
            return false;
        }
        return true;
    }

    bool writeJournal(bool forward)
    {
        const QString failure = QCoreApplication::translate("PasswordChange", "%1 could not be written").arg(kJournal);
        if (!before(failure))
            return false;
        QByteArray text = kJournalTitle + '\n';
        text += QByteArray("direction=") + (forward ? "forward" : "back") + '\n';
        text += "old=" + oldSecurity.serialized().toHex() + '\n';
        text += "new=" + newSecurity.serialized().toHex() + '\n';
        text += "tag=" + tag.toUtf8() + '\n';
        for (const QString &name : files) {
            text += "file=" + name.toUtf8() + '\n';
            if (readSums.contains(name) && writtenSums.contains(name))
                text += "sums=" + readSums.value(name).toHex() + ' ' + writtenSums.value(name).toHex() + '\n';
        }
        text += "end\n";
        if (!WriteFileAtomically(journalFile, text, &error)) {
            error = QCoreApplication::translate("PasswordChange", "%1: %2").arg(failure, error);
            return false;
        }
        syncFolder();
        SyncFolder(JournalsFolder());
        return true;
    }

    bool removeJournal()
    {
        if (!before(QCoreApplication::translate("PasswordChange", "%1 could not be removed").arg(kJournal)))
            return false;
        QFile file(journalFile);
        if (file.exists() && !file.remove()) {
            error = QCoreApplication::translate("PasswordChange", "%1 could not be removed: %2")
                        .arg(kJournal, file.errorString());
            return false;
        }
        return true;
    }

    // The journal on disk: false (error set) when it is not complete.
    bool readJournal(bool *forward)
    {
        QFile file(journalFile);
        const QString damaged = QCoreApplication::translate("PasswordChange", "%1 is damaged").arg(journalFile);
        if (!file.open(QIODevice::ReadOnly)) {
            error = QCoreApplication::translate("PasswordChange", "%1 cannot be read: %2")
                        .arg(kJournal, file.errorString());
            return false;
        }
        const QList<QByteArray> lines = file.readAll().split('\n');
        const bool version1 = !lines.isEmpty() && lines.first() == kJournalTitle1;
        if (lines.size() < 5 || (lines.first() != kJournalTitle && !version1) || !lines.contains("end")) {
            error = damaged;
            return false;
        }
        for (const QByteArray &line : lines.mid(1)) {
            if (line == "end")
                return true;
            const qsizetype eq = line.indexOf('=');
            const QByteArray key = line.left(eq);
            const QByteArray value = line.mid(eq + 1);
            if (key == "direction") {
                *forward = value == "forward";
            } else if (key == "old" || key == "new") {
                Security &security = key == "old" ? oldSecurity : newSecurity;
                const QByteArray bytes = QByteArray::fromHex(value);
                if (version1) {
                    security = Security::ofStoredPassword(QString::fromLatin1(bytes));
                } else if (!Security::parse(bytes, &security)) {
                    error = damaged;
                    return false;
                }
            } else if (key == "tag") {
                static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{8}$"));
                if (!pattern.match(QString::fromLatin1(value)).hasMatch()) {
                    error = damaged;
                    return false;
                }
                useTag(QString::fromLatin1(value));
            } else if (key == "sums") {
                const QList<QByteArray> sums = value.split(' ');
                if (files.isEmpty() || sums.size() != 2) {
                    error = damaged;
                    return false;
                }
                readSums.insert(files.last(), QByteArray::fromHex(sums[0]));
                writtenSums.insert(files.last(), QByteArray::fromHex(sums[1]));
            } else if (key == "file") {
                const QString name = QString::fromUtf8(value);
                // Only plain entry names in this folder.
                if (name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.'))
                    || !name.endsWith(QStringLiteral(".QYE"), Qt::CaseInsensitive)) {
                    error = damaged;
                    return false;
                }
                files << name;
            } else {
                error = damaged;
                return false;
            }
        }
        error = damaged;
        return false;
    }

    bool exists(const QString &name) const { return KindOfFile(path(name)) != FileKind::Missing; }

    static QByteArray sumOf(const QString &file)
    {
        QByteArray bytes;
        if (!ReadRegularFile(file, &bytes, nullptr))
            return QByteArray();
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    }

    // Whether the file at a name holds the given bytes; true where nothing
    // was recorded (a journal of an earlier version).
    bool holds(const QString &name, const QHash<QString, QByteArray> &sums, const QString &entry) const
    {
        return !sums.contains(entry) || sumOf(path(name)) == sums.value(entry);
    }

    // Keeps the file at a name as another version of its entry's day
    // ("yyyymmdd.conflict-hhmmss.QYE"): sealed anew under the new key where
    // it opens under the old one during a change, else byte for byte.
    bool keepVersion(const QString &name, const QString &entry)
    {
        const QString failure = QCoreApplication::translate(
                                    "PasswordChange", "%1, a version another machine sent during the change, could not "
                                                      "be kept")
                                    .arg(entry);
        if (!before(failure))
            return false;
        const QDate date = QDate::fromString(entry.left(8), QStringLiteral("yyyyMMdd"));
        const QString target = date.isValid() ? ConflictFileName(date, Now().time())
                                              : path(entry.chopped(4) + QStringLiteral(".kept-") + tag + QStringLiteral(".QYE"));
        QString reason;
        QByteArray stored;
        QByteArray plain;
        QByteArray sealed;
        if (oldKey && newKey && ReadRegularFile(path(name), &stored, nullptr)
            && oldKey->Open(stored, EntryLabel(entry), &plain, nullptr)
            && newKey->Seal(plain, EntryLabel(entry), &sealed, nullptr)) {
            if (target.isEmpty() || KindOfFile(target) != FileKind::Missing
                || !WriteFileAtomically(target, sealed, &reason) || !QFile::remove(path(name))) {
                error = QCoreApplication::translate("PasswordChange", "%1: %2").arg(failure, reason);
                return false;
            }
        } else if (target.isEmpty() || !RenameFile(path(name), target, &reason)) {
            error = QCoreApplication::translate("PasswordChange", "%1: %2").arg(failure, reason);
            return false;
        }
        kept << target;
        return true;
    }

    // One entry towards the new password.  Its names go through
    // {X, X.newpw} -> {X.oldpw, X.newpw} -> {X.oldpw, X}, so the state on disk
    // always tells how far it got.  The last rename never replaces: a file
    // that arrived at X since is kept as another version first.
    bool forwardFile(const QString &name)
    {
        if (exists(name + kNew)) {
            if (exists(name) && !renameOver(name, name + kOld))
                return false;
            for (int tries = 0; tries < 100; ++tries) {
                if (exists(name) && !keepVersion(name, name))
                    return false;
                const QString failure = QCoreApplication::translate("PasswordChange", "%1 could not be renamed to %2")
                                            .arg(name + kNew, name);
                if (!before(failure))
                    return false;
                if (::renameat2(AT_FDCWD, QFile::encodeName(path(name + kNew)).constData(), AT_FDCWD,
                                QFile::encodeName(path(name)).constData(), RENAME_NOREPLACE)
                    == 0)
                    return true;
                if (errno == EEXIST)
                    continue;
                if (errno != EINVAL && errno != ENOSYS) {
                    error = QCoreApplication::translate("PasswordChange", "%1: %2")
                                .arg(failure, QString::fromLocal8Bit(std::strerror(errno)));
                    return false;
                }
                // A file system that cannot refuse to replace.
                return renameOver(name + kNew, name);
            }
            error =
                QCoreApplication::translate("PasswordChange", "%1 keeps changing; the change was stopped").arg(name);
            return false;
        }
        return true;
    }

    // The same entry back to the old password, from any of those states.  A
    // file at X that is not the one this change wrote arrived since: kept.
    bool backwardFile(const QString &name)
    {
        if (exists(name + kOld)) {
            if (exists(name) && !exists(name + kNew) && !holds(name, writtenSums, name) && !keepVersion(name, name))
                return false;
            if (!renameOver(name + kOld, name))
                return false;
        }
        return !exists(name + kNew) || remove(name + kNew);
    }

    bool undo()
    {
        if (!writeJournal(false))
            return false;
        for (const QString &name : files) {
            if (!backwardFile(name))
                return false;
        }
        if (!writeIni(oldSecurity))
            return false;
        syncFolder();
        return true;
    }

    bool finishForward()
    {
        for (const QString &name : files) {
            if (!forwardFile(name))
                return false;
        }
        if (!writeIni(newSecurity))
            return false;
        syncFolder();
        return true;
    }

    // Once every entry holds the new password, the old copies go: each only
    // if it holds the bytes read, else it is a version another machine sent
    // between the reading and the swap, and is kept.
    bool cleanUpForward()
    {
        for (const QString &name : files) {
            if (exists(name + kOld) && !holds(name + kOld, readSums, name)) {
                if (!keepVersion(name + kOld, name))
                    return false;
                continue;
            }
            if (!remove(name + kOld))
                return false;
        }
        return true;
    }

    // After a recovery forward: every file of the journal is at its name,
    // and no new or old copy of it is left under any machine's mark.  False
    // (error set) when one is unaccounted for.
    bool everySwapAccountedFor()
    {
        for (const QString &name : std::as_const(files)) {
            const QStringList left = QDir(folder).entryList(
                {name + QStringLiteral(".newpw-*"), name + QStringLiteral(".oldpw-*")},
                QDir::Files | QDir::Hidden | QDir::System);
            if (!left.isEmpty() || !exists(name)) {
                error =
                    left.isEmpty()
                        ? QCoreApplication::translate(
                              "PasswordChange", "the password change of %1 is not complete: the entry is missing  in "
                                                "the Entries folder")
                              .arg(name)
                        : QCoreApplication::translate(
                              "PasswordChange", "the password change of %1 is not complete: %2 remain in the Entries "
                                                "folder")
                              .arg(name, left.join(QStringLiteral(", ")));
                return false;
            }
        }
        return true;
    }

    // Leftovers of this machine's run that never wrote its journal; another
    // machine's (another mark) are not this copy's to remove.
    bool removeLeftovers()
    {
        const QStringList names = QDir(folder).entryList(
            {QLatin1Char('*') + kNew, QLatin1Char('*') + kOld}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : names) {
            if (!remove(name))
                return false;
        }
        return true;
    }

    // Renames are durable only once the folder itself is on disk.
    void syncFolder() const { SyncFolder(folder); }

private:
    int step_ = 0;
};

} // namespace

int CountEntryFiles()
{
    return int(entryNames().size());
}

void SetPasswordChangeHook(std::function<ChangeStep(int step)> hook)
{
    stepHook() = std::move(hook);
}

namespace {
PasswordChangeResult changeEveryEntry(const DiaryKey &oldKey, const DiaryKey &newKey,
                                      const std::function<void(int, int)> &progress, QString *error,
                                      QStringList *kept, const QStringList &leaveAside)
{
    CreateFolderPath(EntriesFolder());
    Change change;
    change.oldSecurity = Security::before(oldKey);
    change.newSecurity = Security::changing(oldKey, newKey);
    change.oldKey = &oldKey;
    change.newKey = &newKey;
    if (oldKey.kind() == DiaryKey::Kind::Locked || newKey.kind() == DiaryKey::Kind::Locked) {
        if (error)
            *error = QCoreApplication::translate("PasswordChange", "the diary's key is not at hand");
        return PasswordChangeResult::NotChanged;
    }
    const QStringList names = entryNames();
    auto result = [&](PasswordChangeResult r) {
        if (error)
            *error = change.error;
        if (kept)
            *kept = change.kept;
        return change.crashed ? PasswordChangeResult::Interrupted : r;
    };

    // 1. Every entry under the new password beside its file.
    auto discard = [&] {
        const QString failure = change.error;
        for (const QString &name : std::as_const(change.files)) {
            if (!change.remove(name + change.kNew))
                break; // left for the next start to remove
        }
        change.error = failure;
        return result(PasswordChangeResult::NotChanged);
    };
    for (const QString &name : names) {
        // Deciphered and enciphered in memory: no plain copy reaches the disk.
        QFile file(change.path(name));
        QByteArray stored;
        if (file.open(QIODevice::ReadOnly))
            stored = file.readAll();
        if (!file.isOpen() || file.error() != QFileDevice::NoError) {
            change.error =
                QCoreApplication::translate("PasswordChange", "%1 could not be read: %2").arg(name, file.errorString());
            return discard();
        }
        QByteArray plain;
        QByteArray bytes;
        QString reason;
        if (!oldKey.Open(stored, EntryLabel(name), &plain, &reason) && leaveAside.contains(name)) {
            // A file under another key that the user chose to leave as it
            // is: the change goes round it.
            continue;
        }
        if (plain.isNull() || !newKey.Seal(plain, EntryLabel(name), &bytes, &reason)) {
            change.error = QCoreApplication::translate("PasswordChange",
                                                       "%1 could not be read: %2. Move it out of the Entries folder "
                                                       "and try again")
                               .arg(name, reason);
            return discard();
        }
        if (!change.writeNew(name, bytes))
            return change.crashed ? result(PasswordChangeResult::Interrupted) : discard();
        change.files << name;
        change.readSums.insert(name, QCryptographicHash::hash(stored, QCryptographicHash::Sha256));
        change.writtenSums.insert(name, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
        if (progress)
            progress(int(change.files.size()), int(names.size()));
    }
    change.syncFolder();

    // 2. The journal: from here on the change is completed, or undone.
    if (!change.writeJournal(true))
        return change.crashed ? result(PasswordChangeResult::Interrupted) : discard();

    // 3. and 4.
    if (!change.finishForward()) {
        if (change.crashed)
            return result(PasswordChangeResult::Interrupted);
        const QString failure = change.error;
        const bool undone = change.undo();
        const bool crashed = change.crashed;
        if (undone)
            change.removeJournal(); // a journal left here only repeats the undo
        change.error = failure;
        change.crashed = crashed || change.crashed;
        return result(undone ? PasswordChangeResult::NotChanged : PasswordChangeResult::Pending);
    }
    // Everything holds the new password now.  What cannot be cleaned up stays
    // with its journal for the next start to finish.
    if (change.cleanUpForward())
        change.removeJournal();
    return result(PasswordChangeResult::Changed);
}
} // namespace

namespace {
// Seals anew, under newKey, every file of a folder tree that opens under
// oldKey (with the label of an entry of its name's date), in place, for the
// owner alone.  Files that do not open (a lock, a still older key's) stay.
bool resealFilesIn(const QString &folder, const DiaryKey &oldKey, const DiaryKey &newKey, QStringList *errors)
{
    bool all = true;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (it.fileInfo().isSymLink() || KindOfFile(file) != FileKind::Regular)
            continue;
        const QByteArray label = EntryLabel(it.fileName());
        QByteArray stored;
        QByteArray plain;
        QByteArray sealed;
        if (!ReadRegularFile(file, &stored, nullptr) || !oldKey.Open(stored, label, &plain, nullptr))
            continue;
        QString reason;
        if (!newKey.Seal(plain, label, &sealed, &reason)
            || !WriteFileAtomically(file, sealed, &reason, FileAccess::OwnerOnly)) {
            all = false;
            if (errors)
                *errors
                    << QCoreApplication::translate("PasswordChange", "%1 was not sealed anew: %2").arg(file, reason);
        }
    }
    return all;
}

// Every place the program keeps a copy of the diary's writing besides
// Entries, each following the diary's key through a change of password:
// a place added later belongs here.
enum class CopyKind { Recovery, Templates, Snapshots, Files, ImportRecord };
QList<CopyKind> everyPlaceOfCopies()
{
    return {CopyKind::Recovery, CopyKind::Templates, CopyKind::Snapshots, CopyKind::Files, CopyKind::ImportRecord};
}
// The folders of plain kept files: the versions the user settled, and what
// an older version left behind in the diary folder.
QStringList keptFileFolders()
{
    return {SettledVersionsFolder(), LeftoversFolder()};
}
} // namespace

PasswordChangeResult ChangeEntryPassword(const DiaryKey &oldKey, const DiaryKey &newKey,
                                         const std::function<void(int, int)> &progress,
                                         QString *error, QStringList *kept, const QStringList &leaveAside)
{
    // No snapshot may catch the entries half re-enciphered.  One before the
    // change keeps the diary under the old password (a new one mistyped or
    // forgotten is no loss then), one after holds the diary as it now is.
    // A snapshot that cannot be made does not stop the change.
    const auto lock = LockSnapshots();
    MakeSnapshot(Now(), true, nullptr, nullptr, QString::fromLatin1(SnapshotBeforePasswordChange));
    const PasswordChangeResult result = changeEveryEntry(oldKey, newKey, progress, error, kept, leaveAside);
    if (result == PasswordChangeResult::Changed) {
        // Every entry file is new: the record of entries starts again under
        // the new key (the records under the old one no longer count).
        RecordEveryEntry(newKey, nullptr);
        // What this machine wrote is under the new key now.
        ForgetEntriesWritten();
        QStringList problems;
        for (const CopyKind kind : everyPlaceOfCopies()) {
            switch (kind) {
            case CopyKind::Recovery:
                // The writing not yet saved must open under the new key as well.
                ResealRecoveryFiles(oldKey, newKey);
                break;
            case CopyKind::Templates:
                // The templates open under the diary's key, whichever it is.
                ResealTemplates(oldKey, newKey, &problems);
                break;
            case CopyKind::Snapshots: {
                // The snapshots too, once the change is complete, the one
                // made just before it included: a passphrase given up must
                // open none of them, and a diary that turned encryption on
                // keeps no plain copy.  A failure leaves whole files and the
                // change stands; error says it.
                int stale = 0;
                QString reason;
                if (!ResealSnapshots(oldKey, newKey, &stale, &reason))
                    problems << QCoreApplication::translate(
                                    "PasswordChange",
                                    "The snapshots could not all be sealed under the new password: %1")
                                    .arg(reason);
                break;
            }
            case CopyKind::Files:
                // A diary that gives up its password keeps these under the
                // key they had, as the snapshots: nothing is made readable.
                if (newKey.kind() != DiaryKey::Kind::None)
                    for (const QString &folder : keptFileFolders())
                        resealFilesIn(folder, oldKey, newKey, &problems);
                break;
            case CopyKind::ImportRecord:
                // What came in from other programs, and from where, follows
                // the entries' key.
                ResealImportRecords(oldKey, newKey, &problems);
                break;
            }
        }
        if (!problems.isEmpty() && error)
            *error = problems.join(QLatin1Char('\n'));
        MakeSnapshot(Now(), true, nullptr, nullptr, QString::fromLatin1(SnapshotAfterPasswordChange));
    }
    return result;
}

bool RecoverPasswordChange(QString *error, QStringList *kept)
{
    Change change;
    bool done = true;
    if (!QFileInfo::exists(change.journalFile)) {
        done = change.removeLeftovers();
    } else {
        bool forward = false;
        done = change.readJournal(&forward)
            && (forward ? change.finishForward() && change.cleanUpForward() && change.everySwapAccountedFor()
                        : change.undo())
            && change.removeLeftovers() && change.removeJournal();
    }
    if (kept)
        *kept = change.kept;
    if (!done && error)
        //: Why a password change did not happen: "The password was not changed, because %1."
        *error = change.crashed ? QCoreApplication::translate("PasswordChange", "interrupted") : change.error;
    return done;
}
