#include "base/MachineFolders.h"

#include "base/IniFile.h"
#include "base/ProgramFolder.h"
#include "base/SafeFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kDiary = QStringLiteral("Diary");
const QString kId = QStringLiteral("Id");

std::recursive_mutex &lock()
{
    static std::recursive_mutex m;
    return m;
}

QString &rootForTests()
{
    static QString root;
    return root;
}

// The name chosen for the diary folder it was chosen for: tests switch the
// program folder, and searches ask from worker threads.
struct Chosen {
    QString programFolder;
    QString name;
};
Chosen &chosen()
{
    static Chosen c;
    return c;
}

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString fromEnvironment(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // The base directory specification ignores relative paths.
    return !value.isEmpty() && QDir::isAbsolutePath(value) ? value : fallback;
}

QString stateBase()
{
    if (!rootForTests().isEmpty())
        return rootForTests() + QStringLiteral("/state");
    return fromEnvironment("XDG_STATE_HOME", QDir::homePath() + QStringLiteral("/.local/state"));
}

QString configBase()
{
    if (!rootForTests().isEmpty())
        return rootForTests() + QStringLiteral("/config");
    return fromEnvironment("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
}

QString runtimeBase()
{
    if (!rootForTests().isEmpty())
        return rootForTests() + QStringLiteral("/runtime");
    const QString runtime = fromEnvironment("XDG_RUNTIME_DIR", QString());
    if (!runtime.isEmpty())
        return runtime;
    return QDir::tempPath() + QStringLiteral("/quillary-") + QString::number(::getuid());
}

// Makes a folder and its parents, the new ones for the owner only.
QString made(const QString &folder)
{
    if (!QFileInfo(folder).isDir()) {
        QDir().mkpath(folder);
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    return withSlash(folder);
}

QString diaryPath()
{
    const QString folder = ProgramFolder();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

QString pathHash(const QString &path)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(12));
}

QString randomHex(int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(data.data()), bytes / 4);
    return QString::fromLatin1(data.toHex());
}

bool usableId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Za-z]{8,64}$"));
    return pattern.match(id).hasMatch();
}

QString registryFile()
{
    return made(configBase() + QStringLiteral("/quillary")) + QStringLiteral("Diaries.ini");
}

// The registry's section for a diary path: the path's hash, as a path can
// hold characters a section name cannot.
QString registrySection(const QString &path)
{
    return QStringLiteral("Diary ") + pathHash(path);
}

QString chooseName()
{
    const QString path = diaryPath();
    IniFile registry(registryFile());
    const QString section = registrySection(path);
    const QString recorded = registry.ReadString(section, QStringLiteral("Folder"), QString());
    static const QRegularExpression safe(QStringLiteral("^[0-9A-Za-z-]{1,80}$"));
    if (safe.match(recorded).hasMatch())
        return recorded;
    const QString id = DiaryId();
    const QString name = (id.isEmpty() ? QStringLiteral("path") : id) + QLatin1Char('-') + pathHash(path);
    // A registry that cannot be written costs nothing but the record: the
    // same path gives the same name again while the id stays.
    registry.WriteValues({{section, QStringLiteral("Path"), path}, {section, QStringLiteral("Folder"), name}});
    return name;
}
} // namespace

QString DiaryId()
{
    const QString id = IniFile(ProgramFolder() + QStringLiteral("QY.INI")).ReadString(kDiary, kId, QString());
    return usableId(id) ? id : QString();
}

bool EnsureDiaryId(QString *error)
{
    const std::lock_guard<std::recursive_mutex> guard(lock());
    if (!DiaryId().isEmpty())
        return true;
    IniFile ini(ProgramFolder() + QStringLiteral("QY.INI"));
    if (!ini.WriteString(kDiary, kId, randomHex(16))) {
        if (error)
            *error = ini.ErrorString();
        return false;
    }
    return true;
}

QString MachineDiaryName()
{
    const std::lock_guard<std::recursive_mutex> guard(lock());
    const QString folder = ProgramFolder();
    if (chosen().programFolder != folder || chosen().name.isEmpty()) {
        chosen().name = chooseName();
        chosen().programFolder = folder;
    }
    return chosen().name;
}

QString MachineStateFolder()
{
    return made(stateBase() + QStringLiteral("/quillary/") + MachineDiaryName());
}

QString MachineConfigFolder()
{
    return made(configBase() + QStringLiteral("/quillary/") + MachineDiaryName());
}

QString RecoveryFolder()
{
    return made(MachineStateFolder() + QStringLiteral("Recovery"));
}

QString SnapshotsFolder()
{
    return made(MachineStateFolder() + QStringLiteral("Backups"));
}

QString JournalsFolder()
{
    return made(MachineStateFolder() + QStringLiteral("Journals"));
}

QString LeftoversFolder()
{
    return made(MachineStateFolder() + QStringLiteral("Leftovers"));
}

QString MachineSettingsFileName()
{
    return MachineConfigFolder() + QStringLiteral("Machine.ini");
}

QString MachineWideSettingsFileName()
{
    return made(configBase() + QStringLiteral("/quillary")) + QStringLiteral("Quillary.ini");
}

QStringList MachineFolderRoots()
{
    return {QDir::cleanPath(stateBase() + QStringLiteral("/quillary")),
            QDir::cleanPath(configBase() + QStringLiteral("/quillary")),
            QDir::cleanPath(runtimeBase() + QStringLiteral("/quillary"))};
}

QString MachineLockFileName()
{
    // Keyed by the diary folder's path alone: the lock is taken before
    // anything is written, the diary's id included, so two copies started
    // at once cannot each make an id of their own and take two locks.
    return made(runtimeBase() + QStringLiteral("/quillary")) + QStringLiteral("path-") + pathHash(diaryPath())
        + QStringLiteral(".lock");
}

QString MachineName()
{
    QString name = qEnvironmentVariable("QUILLARY_MACHINE_NAME");
    if (name.isEmpty())
        name = QSysInfo::machineHostName();
    static const QRegularExpression unsafe(QStringLiteral("[^0-9A-Za-z._-]"));
    name.replace(unsafe, QStringLiteral("_"));
    name = name.left(64);
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("machine"));
    return name;
}

namespace {
QString &cachedTagFile()
{
    static QString file;
    return file;
}
QString &cachedTag()
{
    static QString tag;
    return tag;
}
QString machineTagFile()
{
    return made(configBase() + QStringLiteral("/quillary")) + QStringLiteral("machine-tag");
}
} // namespace

void ReplaceMachineTagForTests(const QString &tag)
{
    const std::lock_guard<std::recursive_mutex> guard(lock());
    QFile::remove(machineTagFile());
    QFile file(machineTagFile());
    if (file.open(QIODevice::WriteOnly))
        file.write(tag.toLatin1() + '\n');
    cachedTagFile().clear();
    cachedTag().clear();
}

QString MachineTag()
{
    const std::lock_guard<std::recursive_mutex> guard(lock());
    QString &cachedFor = cachedTagFile();
    QString &tag = cachedTag();
    const QString file = machineTagFile();
    if (cachedFor == file && !tag.isEmpty())
        return tag;
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{8}$"));
    auto readTag = [&file] {
        QByteArray bytes;
        const QString read = ReadRegularFile(file, &bytes, nullptr) ? QString::fromLatin1(bytes.trimmed()) : QString();
        return pattern.match(read).hasMatch() ? read : QString();
    };
    QString read = readTag();
    if (read.isEmpty() && KindOfFile(file) == FileKind::Missing) {
        // Made once for every copy on this machine: written whole under a
        // name of its own and linked to the tag's name, which only the
        // first of copies started at once can take; each then reads the
        // one that won.
        const QByteArray fresh = randomHex(4).toLatin1() + '\n';
        QByteArray temporary = QFile::encodeName(file) + ".new-XXXXXX";
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd >= 0) {
            const bool written = ::write(fd, fresh.constData(), size_t(fresh.size())) == fresh.size()
                && ::fsync(fd) == 0;
            ::close(fd);
            if (written)
                ::link(temporary.constData(), QFile::encodeName(file).constData());
            ::unlink(temporary.constData());
        }
        read = readTag();
        if (read.isEmpty()) // no folder to keep it in: this run's own
            read = QString::fromLatin1(fresh.trimmed());
    } else if (read.isEmpty()) {
        // Damaged: replaced (its temporary name asks for the tag, so it is
        // set first).
        read = randomHex(4);
        cachedFor = file;
        tag = read;
        WriteFileAtomically(file, read.toLatin1() + '\n', nullptr);
        read = readTag().isEmpty() ? tag : readTag();
    }
    cachedFor = file;
    tag = read;
    return tag;
}

QStringList EntriesTemporaryTargets()
{
    return {QStringLiteral("[0-9]{8}\\.QYE(\\.newpw(-[0-9a-f]{8})?)?"), QStringLiteral("[0-9]{8}\\.QYR"),
            QStringLiteral("[0-9]{8}\\.conflict-[0-9]{6}(-[0-9a-f]{8})?\\.QYE"), QStringLiteral("PASSWORD\\.JNL")};
}

QStringList DiaryTemporaryTargets()
{
    return {QStringLiteral("QY\\.INI")};
}

int MoveOlderMachineFiles()
{
    // What older versions wrote into the diary folder for one running copy:
    // recovery files, the lock of one copy, and temporary files of a write
    // (without this machine's mark, so they may be any machine's), whatever
    // file they were writing.  This is the one place they leave the diary.
    static const QRegularExpression recovery(QStringLiteral("^[0-9]{8}\\.QYR$"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression oldTemporary(QStringLiteral("\\.qytmp-[A-Za-z0-9]{6}$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lockFile(QStringLiteral("^Quillary(\\.sync-conflict-.*)?\\.lock$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString diary = ProgramFolder();
    struct Folder {
        QString path;
        QString part; // the same folder's name under Leftovers
        QStringList targets;
    };
    const Folder folders[] = {{diary, QString(), DiaryTemporaryTargets()},
                              {diary + QStringLiteral("Entries/"), QStringLiteral("Entries/"), EntriesTemporaryTargets()}};
    int moved = 0;
    for (const Folder &folder : folders) {
        const QStringList names = QDir(folder.path).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : names) {
            const bool olderOwn = recovery.match(name).hasMatch() || oldTemporary.match(name).hasMatch()
                || IsOlderTemporary(name, folder.targets) || (folder.part.isEmpty() && lockFile.match(name).hasMatch());
            if (!olderOwn || KindOfFile(folder.path + name) != FileKind::Regular)
                continue;
            moved += MoveToLeftovers(folder.path + name, folder.part) ? 1 : 0;
        }
    }
    return moved;
}

QString OlderVersionBackupsFolder()
{
    return ProgramFolder() + QStringLiteral("Backups/");
}

QString ImportLedgerFileName()
{
    return EntriesFolder() + QStringLiteral("Imported.txt");
}

QString TemplatesFolder()
{
    return ProgramFolder() + QStringLiteral("Templates/");
}

QString EntriesFolder()
{
    return ProgramFolder() + QStringLiteral("Entries/");
}

QString ManifestFolder()
{
    return ProgramFolder() + QStringLiteral("Manifest/");
}

QString SettledVersionsFolder()
{
    return made(MachineStateFolder() + QStringLiteral("Other versions"));
}

bool MoveIntoMachineFolder(const QString &fileName, const QString &folder, QString *error)
{
    const QString targetFolder = made(folder);
    const QString name = QFileInfo(fileName).fileName();
    QString target = targetFolder + name;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = targetFolder + name + QLatin1Char('.') + QString::number(n);
    if (RenameFile(fileName, target, nullptr)) {
        SyncFolder(targetFolder);
        SyncFolder(QFileInfo(fileName).absolutePath());
        return true;
    }
    // Another file system: copied whole and flushed first, then removed.
    if (!CopyFileKeepingTime(fileName, target, error) || !SyncFileSystemOf(targetFolder, error))
        return false;
    if (QFile::remove(fileName)) {
        SyncFolder(QFileInfo(fileName).absolutePath());
        return true;
    }
    if (error)
        *error = QCoreApplication::translate("MachineFolders", "Unable to remove %1")
                     .arg(QDir::toNativeSeparators(fileName));
    return false;
}

bool MoveToLeftovers(const QString &fileName, const QString &part)
{
    return MoveIntoMachineFolder(fileName, LeftoversFolder() + part, nullptr);
}

void SetMachineFoldersRoot(const QString &root)
{
    const std::lock_guard<std::recursive_mutex> guard(lock());
    rootForTests() = root;
    chosen() = Chosen();
}
