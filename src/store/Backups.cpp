#include "store/Backups.h"

#include "base/Clock.h"
#include "base/IniFile.h"
#include "base/MachineFolders.h"
#include "base/Preferences.h"
#include "base/ProgramFolder.h"
#include "base/SafeFile.h"
#include "store/DiaryKey.h"
#include "store/ImportRecord.h"
#include "store/EntryFiles.h"
#include "store/Recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kMaking = QStringLiteral(".making-");
const QString kNameFormat = QStringLiteral("yyyy-MM-dd_HHmmss");
// The folders a restore swaps in the diary folder carry this machine's
// mark: a start never takes another machine's half-made copy for its own.
QString restoringName()
{
    return QStringLiteral("Entries.restoring-") + MachineTag();
}
QString replacedName()
{
    return QStringLiteral("Entries.replaced-") + MachineTag();
}
// An Entries folder that a sync engine made anew between the two renames of
// the swap, with what it delivered.
QString arrivedName()
{
    return QStringLiteral("Entries.arrived-") + MachineTag();
}
const QString kJournal = QStringLiteral("RESTORE.JNL");
// The journal's line naming the snapshot made just before the restore.
const QString kBeforeLine = QStringLiteral("@before=");
const QString kContents = QStringLiteral("Contents");
const QByteArray kJournalTitle = "Quillary restore 1";
const QString kSecurity = QStringLiteral("Security");

std::function<bool(int)> &restoreHook()
{
    static std::function<bool(int)> hook;
    return hook;
}

// A step of a restore: false when the test hook stops it there.
bool restoreStep(int step)
{
    return !restoreHook() || restoreHook()(step);
}

std::recursive_mutex &snapshotMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

QByteArray path8(const QString &name)
{
    return QFile::encodeName(name);
}

bool isSnapshotName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{6}$"));
    return pattern.match(name).hasMatch();
}

bool isEntryName(const QString &name)
{
    return name.size() == 12 && name.endsWith(QStringLiteral(".QYE"), Qt::CaseInsensitive)
        && std::all_of(name.cbegin(), name.cbegin() + 8, [](QChar c) { return c.isDigit(); });
}

// The files a snapshot holds of Entries: every "*.QYE" (entries and kept
// versions of them), never recovery or temporary files.
QStringList storedEntryNames(const QString &folder)
{
    QStringList names = QDir(folder).entryList({QStringLiteral("*.QYE")}, QDir::Files | QDir::Hidden | QDir::System,
                                               QDir::Name);
    // The record of what was imported goes with the entries it made, so a
    // restore undoes an import wholly and the source can be imported again.
    names << QFileInfo(ImportLedgerFileName()).fileName();
    names.removeIf([&folder](const QString &name) { return KindOfFile(folder + name) != FileKind::Regular; });
    return names;
}

bool exists(const QString &path);

bool sameFileContents(const struct stat &a, const struct stat &b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Copies (or, from the previous snapshot, links) the entry files of one
// folder into another that exists and is empty.
bool fillEntries(const QString &from, const QString &previous, const QString &to, QString *error,
                 int *copied = nullptr)
{
    if (copied)
        *copied = 0;
    for (const QString &name : storedEntryNames(from)) {
        struct stat live = {};
        if (::stat(path8(from + name).constData(), &live) != 0)
            continue; // removed meanwhile: no entry any more
        if (!previous.isEmpty()) {
            struct stat before = {};
            if (::stat(path8(previous + name).constData(), &before) == 0 && sameFileContents(live, before)
                && ::link(path8(previous + name).constData(), path8(to + name).constData()) == 0) {
                if (copied)
                    ++*copied;
                continue;
            }
        }
        if (!CopyFileKeepingTime(from + name, to + name, error))
            return false;
        if (copied)
            ++*copied;
    }
    return true;
}

bool sameBytes(const QString &a, const QString &b)
{
    if (QFileInfo(a).size() != QFileInfo(b).size())
        return false;
    QByteArray one;
    QByteArray two;
    return ReadRegularFile(a, &one, nullptr) && ReadRegularFile(b, &two, nullptr) && one == two;
}

// The date of an entry file's name, or of a kept version's
// ("yyyymmdd.<anything>"); invalid for any other name.
QDate dateOfStoredName(const QString &name)
{
    if (name.size() < 12 || name.at(8) != QLatin1Char('.'))
        return QDate();
    return QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd"));
}

// The files of the Entries folder a restore replaced that are not as the
// snapshot made just before it holds them: versions a sync engine delivered
// in between.  Each goes into the restored folder: under its own name where
// that is free, an entry as another version of its day where it is not;
// what finds no place there goes to this machine's Leftovers.  Without that
// snapshot (before empty) every file goes to Leftovers; before "-" compares
// with nothing (a folder of files that all arrived).  Nothing is deleted.
bool keepDeliveredVersions(const QString &replaced, const QString &before, const QString &entries,
                           QStringList *kept, QString *error)
{
    const QStringList names = QDir(replaced).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        const QString file = replaced + name;
        if (KindOfFile(file) != FileKind::Regular)
            continue;
        const bool compared = !before.isEmpty() && before != QStringLiteral("-");
        if (compared && sameBytes(file, before + QStringLiteral("Entries/") + name))
            continue;
        QString target;
        const QDate date = dateOfStoredName(name);
        if (before.isEmpty())
            target.clear();
        else if (isEntryName(name) && date.isValid() && exists(entries + name))
            target = ConflictFileName(date, Now().time());
        else if (!exists(entries + name))
            target = entries + name;
        if (!target.isEmpty() && RenameFile(file, target, nullptr)) {
            if (kept)
                *kept << target;
            continue;
        }
        QString reason;
        if (!MoveIntoMachineFolder(file, LeftoversFolder() + QStringLiteral("Entries/"), &reason)) {
            if (error)
                *error = reason;
            return false;
        }
        if (kept && !before.isEmpty())
            *kept << LeftoversFolder() + QStringLiteral("Entries/") + name;
    }
    return true;
}

QString programFolder()
{
    return ProgramFolder();
}

QString iniOf(const QString &folder)
{
    return folder + QStringLiteral("QY.INI");
}

// The [Security] keys of a QY.INI: "Key=value" for those present, "-Key"
// for those absent.
QStringList securityLines(const QString &iniFile)
{
    const IniFile ini(iniFile);
    const QString absent = QStringLiteral("\x01");
    QStringList lines;
    for (const QString &key : SecurityKeyNames()) {
        const QString value = ini.ReadString(kSecurity, key, absent);
        lines << (value == absent ? QLatin1Char('-') + key : key + QLatin1Char('=') + value);
    }
    return lines;
}

bool applySecurityLines(const QStringList &lines, QString *error)
{
    if (lines.isEmpty())
        return true; // the snapshot's password is the diary's
    QList<IniValue> values;
    QList<IniKey> removals;
    const QStringList known = SecurityKeyNames();
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('-'))) {
            if (known.contains(line.mid(1)))
                removals.append({kSecurity, line.mid(1)});
        } else {
            const QString key = line.section(QLatin1Char('='), 0, 0);
            if (known.contains(key))
                values.append({kSecurity, key, line.section(QLatin1Char('='), 1)});
        }
    }
    IniFile ini(IniFileName());
    if (ini.WriteValues(values, removals))
        return true;
    if (error)
        *error = ini.ErrorString();
    return false;
}

bool renameFolder(const QString &from, const QString &to, QString *error)
{
    QString reason;
    if (RenameFile(from, to, &reason))
        return true;
    if (error)
        *error = QCoreApplication::translate("Backups", "Unable to rename %1: %2")
                     .arg(QDir::toNativeSeparators(from), reason);
    return false;
}

bool exists(const QString &path)
{
    struct stat st = {};
    return ::lstat(path8(path).constData(), &st) == 0;
}

// The steps of a restore after its journal: each is done only when the
// folders show it is still to do, so running it again after a crash at any
// point completes the restore.
bool completeRestore(QStringList *kept, QString *error)
{
    const QString folder = programFolder();
    const QString entries = folder + QStringLiteral("Entries");
    const QString kRestoring = restoringName();
    const QString kReplaced = replacedName();
    const QString journalFile = JournalsFolder() + kJournal;
    QByteArray journal;
    if (!ReadRegularFile(journalFile, &journal, error))
        return false;
    QStringList lines = QString::fromUtf8(journal).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty() || lines.takeFirst().toUtf8() != kJournalTitle) {
        if (error)
            *error = QCoreApplication::translate("Backups", "%1 is not a journal of this version").arg(journalFile);
        return false;
    }
    QString before;
    bool namesBefore = false;
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].startsWith(kBeforeLine)) {
            before = lines.takeAt(i).mid(kBeforeLine.size());
            namesBefore = true;
        }
    }
    // A journal of an earlier version names no snapshot: its replaced
    // folder was already compared by nothing, and goes as it always did.
    if (namesBefore && !before.isEmpty() && !QFileInfo(before + QStringLiteral("Entries")).isDir())
        before.clear();
    const QString arrived = folder + arrivedName();
    if (exists(folder + kRestoring)) {
        if (exists(entries) && !exists(folder + kReplaced)) {
            if (!restoreStep(2) || !renameFolder(entries, folder + kReplaced, error))
                return false;
        }
        if (!restoreStep(3))
            return false;
        // A sync engine may make Entries anew for a file it delivers between
        // the two renames: that folder is moved aside and its files kept.
        for (int tries = 0;; ++tries) {
            if (exists(entries) && !exists(arrived) && !renameFolder(entries, arrived, error))
                return false;
            if (RenameFile(folder + kRestoring, entries, nullptr))
                break;
            if (tries == 5)
                return renameFolder(folder + kRestoring, entries, error);
        }
        SyncFolder(folder);
    }
    if (!restoreStep(4) || !applySecurityLines(lines, error))
        return false;
    if (!restoreStep(5))
        return false;
    if (namesBefore && exists(folder + kReplaced)
        && !keepDeliveredVersions(folder + kReplaced + QLatin1Char('/'), before, entries + QLatin1Char('/'), kept,
                                  error))
        return false;
    if (exists(arrived)) {
        // Everything in it arrived during the restore: none is in a snapshot.
        if (!keepDeliveredVersions(arrived + QLatin1Char('/'), QStringLiteral("-"), entries + QLatin1Char('/'), kept,
                                   error))
            return false;
        QDir(arrived).removeRecursively();
    }
    SyncFolder(entries);
    QDir(folder + kReplaced).removeRecursively();
    QFile::remove(journalFile);
    SyncFolder(folder);
    SyncFolder(JournalsFolder());
    return true;
}

BackupSnapshot snapshotAt(const QString &folder, const QString &name, bool countEntries)
{
    BackupSnapshot snapshot;
    snapshot.name = name;
    snapshot.folder = folder + name + QLatin1Char('/');
    snapshot.made = QDateTime::fromString(name, kNameFormat);
    QFile why(snapshot.folder + QStringLiteral("Why"));
    // Said in the program's language where it is one of its own reasons.
    if (why.open(QIODevice::ReadOnly))
        snapshot.why = QCoreApplication::translate("Backups", why.read(200).trimmed().constData());
    if (countEntries) {
        const QStringList files = QDir(snapshot.folder + QStringLiteral("Entries"))
                                      .entryList({QStringLiteral("*.QYE")}, QDir::Files);
        snapshot.entries = int(std::count_if(files.cbegin(), files.cend(), isEntryName));
    }
    return snapshot;
}

// The snapshots of one folder, the latest first.
QList<BackupSnapshot> snapshotsIn(const QString &folder, bool countEntries)
{
    const QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    QList<BackupSnapshot> snapshots;
    for (const QString &name : names) {
        if (isSnapshotName(name))
            snapshots.append(snapshotAt(folder, name, countEntries));
    }
    return snapshots;
}
} // namespace

QString BackupsFolder()
{
    return SnapshotsFolder();
}

int BackupsToKeep()
{
    return qMax(0, IniFile(IniFileName()).ReadInteger(QStringLiteral("Backups"), QStringLiteral("Keep"), 30));
}

std::unique_lock<std::recursive_mutex> LockSnapshots()
{
    return std::unique_lock<std::recursive_mutex>(snapshotMutex());
}

QList<BackupSnapshot> ListSnapshots(bool countEntries)
{
    QList<BackupSnapshot> snapshots = snapshotsIn(BackupsFolder(), countEntries);
    // An older version's snapshots in the diary folder are listed too, and
    // left as they are.
    for (BackupSnapshot older : snapshotsIn(OlderVersionBackupsFolder(), countEntries)) {
        older.inDiaryFolder = true;
        snapshots.append(older);
    }
    std::stable_sort(snapshots.begin(), snapshots.end(),
                     [](const BackupSnapshot &a, const BackupSnapshot &b) { return a.made > b.made; });
    return snapshots;
}

int PruneSnapshots(int keep, const QString &spare)
{
    if (keep <= 0)
        return 0;
    QList<BackupSnapshot> snapshots = snapshotsIn(BackupsFolder(), false);
    const QString spared = QDir::cleanPath(spare);
    snapshots.removeIf([&spared](const BackupSnapshot &s) { return QDir::cleanPath(s.folder) == spared; });
    int removed = 0;
    for (qsizetype i = keep; i < snapshots.size(); ++i) {
        // Hidden first, so a removal cut short leaves no half snapshot in the list.
        const QString hidden = BackupsFolder() + kMaking + QStringLiteral("removed-") + snapshots[i].name;
        if (RenameFile(snapshots[i].folder, hidden, nullptr)) {
            QDir(hidden).removeRecursively();
            ++removed;
        }
    }
    return removed;
}

SnapshotResult MakeSnapshot(const QDateTime &now, bool force, QString *made, QString *error, const QString &why,
                            const QString &spare)
{
    std::lock_guard<std::recursive_mutex> lock(snapshotMutex());
    const int keep = BackupsToKeep();
    if (keep == 0)
        return SnapshotResult::Disabled;
    const QList<BackupSnapshot> snapshots = snapshotsIn(BackupsFolder(), false);
    const QString day = now.date().toString(QStringLiteral("yyyy-MM-dd_"));
    if (!force && std::any_of(snapshots.cbegin(), snapshots.cend(),
                              [&day](const BackupSnapshot &s) { return s.name.startsWith(day); }))
        return SnapshotResult::NotNeeded;

    // A diary without entries yet has nothing to keep.
    if (!force && storedEntryNames(EntriesFolder()).isEmpty())
        return SnapshotResult::NotNeeded;

    const QString backups = BackupsFolder();
    QDir().mkpath(backups);
    // What a crash left half made is no snapshot.
    for (const QString &name : QDir(backups).entryList({kMaking + QLatin1Char('*')},
                                                       QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(backups + name).removeRecursively();

    QString name = now.toString(kNameFormat);
    QDateTime at = now;
    while (exists(backups + name)) {
        at = at.addSecs(1);
        name = at.toString(kNameFormat);
    }
    const QString temporary = backups + kMaking + name + QLatin1Char('/');
    if (!QDir().mkpath(temporary + QStringLiteral("Entries"))) {
        if (error)
            *error = QCoreApplication::translate("Backups", "Unable to make the folder %1")
                         .arg(QDir::toNativeSeparators(temporary));
        return SnapshotResult::Failed;
    }
    const QString previous = snapshots.isEmpty() ? QString() : snapshots.first().folder + QStringLiteral("Entries/");
    const QString folder = programFolder();
    int copied = 0;
    bool ok = fillEntries(EntriesFolder(), previous, temporary + QStringLiteral("Entries/"), error, &copied);
    const bool withIni = KindOfFile(iniOf(folder)) == FileKind::Regular;
    if (ok && withIni)
        ok = CopyFileKeepingTime(iniOf(folder), iniOf(temporary), error);
    if (ok)
        ok = WriteFileAtomically(temporary + kContents,
                                 QStringLiteral("files=%1\nini=%2\n").arg(copied).arg(withIni ? 1 : 0).toUtf8(), error);
    if (ok && !why.isEmpty())
        ok = WriteFileAtomically(temporary + QStringLiteral("Why"), why.toUtf8() + '\n', error);
    ok = ok && SyncFileSystemOf(temporary, error) && renameFolder(temporary, backups + name, error);
    if (!ok) {
        QDir(temporary).removeRecursively();
        return SnapshotResult::Failed;
    }
    SyncFolder(backups);
    if (made)
        *made = backups + name + QLatin1Char('/');
    PruneSnapshots(keep, spare);
    return SnapshotResult::Made;
}

bool ResealSnapshots(const DiaryKey &oldKey, const DiaryKey &newKey, int *stale, QString *error)
{
    std::lock_guard<std::recursive_mutex> lock(snapshotMutex());
    if (stale)
        *stale = 0;
    // A diary that gives up its password keeps the snapshots under the key
    // they had: nothing is made readable that was not.
    if (oldKey == newKey || newKey.kind() == DiaryKey::Kind::None)
        return true;
    // The new file of each old one, by device and inode: a file shared by
    // several snapshots is sealed once and linked again.
    QHash<QPair<quint64, quint64>, QString> sealed;
    QList<BackupSnapshot> snapshots = snapshotsIn(BackupsFolder(), false);
    std::reverse(snapshots.begin(), snapshots.end()); // the oldest first
    for (const BackupSnapshot &snapshot : std::as_const(snapshots)) {
        const QString folder = snapshot.folder + QStringLiteral("Entries/");
        bool allUnderNew = true;
        for (const QString &name : storedEntryNames(folder)) {
            const QString file = folder + name;
            struct stat st = {};
            if (::stat(path8(file).constData(), &st) != 0)
                continue;
            const QPair<quint64, quint64> id(st.st_dev, st.st_ino);
            if (sealed.contains(id)) {
                // Linked under a temporary name, then renamed over: the
                // snapshot's file is whole at every moment.
                const QString temporary = file + QStringLiteral(".relink");
                ::unlink(path8(temporary).constData());
                if (::link(path8(sealed.value(id)).constData(), path8(temporary).constData()) != 0
                    || !RenameFile(temporary, file, nullptr)) {
                    ::unlink(path8(temporary).constData());
                    if (error)
                        *error = QCoreApplication::translate("Backups", "Unable to write to %1")
                                     .arg(QDir::toNativeSeparators(file));
                    return false;
                }
                continue;
            }
            QByteArray bytes;
            QByteArray plain;
            QByteArray resealed;
            if (!ReadRegularFile(file, &bytes, error))
                return false;
            // The record of imports is sealed as a record, not as an entry.
            const bool record = name == QFileInfo(ImportLedgerFileName()).fileName();
            QString reason;
            const auto open = [&](const DiaryKey &key) {
                return record ? OpenImportRecord(bytes, key, &plain, &reason)
                              : key.Open(bytes, EntryLabel(name), &plain, nullptr);
            };
            if (!open(oldKey)) {
                if (!open(newKey))
                    allUnderNew = false; // a still older key's
                continue;
            }
            if (record ? !SealImportRecord(plain, newKey, &resealed, &reason)
                       : !newKey.Seal(plain, EntryLabel(name), &resealed, &reason)) {
                if (error)
                    *error = QCoreApplication::translate("Backups", "%1 was not sealed anew: %2").arg(file, reason);
                return false;
            }
            if (!WriteFileAtomically(file, resealed, error))
                return false;
            sealed.insert(id, file);
        }
        if (!allUnderNew && stale)
            ++*stale;
        // A snapshot of a diary that had no QY.INI yet gets one: without it
        // the snapshot would say "no password" over sealed entries.
        IniFile ini(iniOf(snapshot.folder));
        if (KindOfFile(iniOf(snapshot.folder)) != FileKind::Other && allUnderNew
            && !WriteDiarySecurity(ini, newKey)) {
            if (error)
                *error = ini.ErrorString();
            return false;
        }
    }
    return true;
}

bool SnapshotSecurityDiffers(const QString &snapshotFolder)
{
    // What QY.INI keeps of the key before is no part of the password.
    const auto present = [](const QString &iniFile) {
        QStringList lines = securityLines(iniFile);
        lines.removeIf([](const QString &line) {
            return line.startsWith(QStringLiteral("Previous")) || line.startsWith(QStringLiteral("-Previous"));
        });
        return lines;
    };
    return present(iniOf(snapshotFolder)) != present(IniFileName());
}

namespace {
// Whether a snapshot is whole enough to replace the diary: its folder is
// there with its Entries, it holds QY.INI (where it recorded one, or where it
// recorded nothing, as older snapshots) and at least as many entry files as
// it recorded.  Otherwise error says what is missing.
bool snapshotIsWhole(const QString &snapshotFolder, QString *error)
{
    const QString shown = QDir::toNativeSeparators(snapshotFolder);
    auto refuse = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!QFileInfo(snapshotFolder + QStringLiteral("Entries")).isDir())
        return refuse(QCoreApplication::translate(
                          "Backups", "the snapshot %1 is gone or holds no Entries folder; nothing was changed")
                          .arg(shown));
    int files = -1;
    bool ini = true;
    QByteArray contents;
    if (ReadRegularFile(snapshotFolder + kContents, &contents, nullptr)) {
        for (const QByteArray &line : contents.split('\n')) {
            if (line.startsWith("files="))
                files = line.mid(6).toInt();
            else if (line.startsWith("ini="))
                ini = line.mid(4) == "1";
        }
    }
    if (ini && KindOfFile(iniOf(snapshotFolder)) != FileKind::Regular)
        return refuse(
            QCoreApplication::translate("Backups", "the snapshot %1 holds no QY.INI; nothing was changed").arg(shown));
    const int present = int(storedEntryNames(snapshotFolder + QStringLiteral("Entries/")).size());
    if (files >= 0 && present < files)
        return refuse(QCoreApplication::translate("Backups",
                                                  "the snapshot %1 holds %2 of the %3 files it was made with; nothing "
                                                  "was changed")
                          .arg(shown)
                          .arg(present)
                          .arg(files));
    return true;
}
} // namespace

bool RestoreSnapshot(const QString &snapshotFolder, const QString &before, QStringList *kept, QString *error)
{
    std::lock_guard<std::recursive_mutex> lock(snapshotMutex());
    if (!snapshotIsWhole(snapshotFolder, error))
        return false;
    const QString folder = programFolder();
    const QString staging = folder + restoringName() + QLatin1Char('/');
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging)) {
        if (error)
            *error = QCoreApplication::translate("Backups", "Unable to make the folder %1")
                         .arg(QDir::toNativeSeparators(staging));
        return false;
    }
    const QString source = snapshotFolder + QStringLiteral("Entries/");
    int copied = 0;
    if (!fillEntries(source, QString(), staging, error, &copied) || !SyncFileSystemOf(staging, error)) {
        QDir(staging).removeRecursively();
        return false;
    }
    // The copy is checked before anything of the diary is touched.
    const int expected = int(storedEntryNames(source).size());
    if (copied != expected || storedEntryNames(staging).size() != expected) {
        QDir(staging).removeRecursively();
        if (error)
            *error = QCoreApplication::translate("Backups",
                                                 "the copy of %1 is not whole (%2 of %3 files); nothing was changed")
                         .arg(QDir::toNativeSeparators(source))
                         .arg(copied)
                         .arg(expected);
        return false;
    }
    if (!restoreStep(0))
        return false;
    QByteArray journal = kJournalTitle + '\n';
    journal += (kBeforeLine + before).toUtf8() + '\n';
    if (SnapshotSecurityDiffers(snapshotFolder))
        journal += securityLines(iniOf(snapshotFolder)).join(QLatin1Char('\n')).toUtf8() + '\n';
    if (!WriteFileAtomically(JournalsFolder() + kJournal, journal, error)) {
        QDir(staging).removeRecursively();
        return false;
    }
    if (!restoreStep(1))
        return false;
    return completeRestore(kept, error);
}

void SetRestoreHook(std::function<bool(int step)> hook)
{
    restoreHook() = std::move(hook);
}

bool FinishInterruptedRestore(QString *error, QStringList *kept)
{
    const QString folder = programFolder();
    if (exists(JournalsFolder() + kJournal))
        return completeRestore(kept, error);
    // This machine's copy that never reached its journal: the diary is as
    // it was.
    if (exists(folder + restoringName()))
        QDir(folder + restoringName()).removeRecursively();
    return true;
}
