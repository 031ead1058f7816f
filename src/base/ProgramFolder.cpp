#include "base/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace {
QString &pinnedFolder()
{
    static QString folder;
    return folder;
}

QString &executableFolderForTests()
{
    static QString folder;
    return folder;
}

// The executable's folder and whether the diary may live there, decided once
// for that folder.  Searches ask from worker threads, hence the lock.
struct BesideExecutable {
    QString folder;
    bool usable = false;
};
BesideExecutable &decided()
{
    static BesideExecutable choice;
    return choice;
}
std::mutex &decidedLock()
{
    static std::mutex lock;
    return lock;
}

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The user may make files in the folder: access() answers for the real user,
// and for root too when the file system is mounted read-only.
bool userMayWrite(const QString &folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}
} // namespace

QString ExecutableFolder()
{
    if (!executableFolderForTests().isEmpty())
        return withSlash(executableFolderForTests());
    if (QCoreApplication::instance())
        return withSlash(QCoreApplication::applicationDirPath());
    return withSlash(QDir::currentPath());
}

void SetExecutableFolder(const QString &folder)
{
    executableFolderForTests() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
    const std::lock_guard<std::mutex> guard(decidedLock());
    decided() = BesideExecutable();
}

bool IsPackageManagerFolder(const QString &folder)
{
    // Where packages put programs and their files; /usr/local and /usr/src
    // are the administrator's.
    static const char *const owned[] = {"/usr/bin/", "/usr/sbin/", "/usr/lib/", "/usr/lib32/",
                                        "/usr/lib64/", "/usr/libx32/", "/usr/libexec/",
                                        "/usr/share/", "/usr/games/", "/opt/"};
    const QString path = withSlash(QDir::cleanPath(QDir(folder).absolutePath()));
    for (const char *prefix : owned) {
        if (path.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

QString ProgramFolder()
{
    if (!pinnedFolder().isEmpty())
        return withSlash(pinnedFolder());
    const QString home = qEnvironmentVariable("QUILLARY_HOME");
    if (!home.isEmpty())
        return withSlash(QDir(home).absolutePath());
    const QString executable = ExecutableFolder();
    bool usable = false;
    {
        const std::lock_guard<std::mutex> guard(decidedLock());
        BesideExecutable &choice = decided();
        if (choice.folder != executable)
            choice = {executable, !IsPackageManagerFolder(executable) && userMayWrite(executable)};
        usable = choice.usable;
    }
    if (usable)
        return executable;
    return withSlash(QDir::homePath() + QStringLiteral("/Quillary"));
}

bool CreateProgramFolder(QString *error)
{
    const QString folder = ProgramFolder();
    std::error_code failure;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), failure);
    if (!failure && QFileInfo(folder).isDir())
        return true;
    if (error) {
        const QString reason = failure
                                   ? QString::fromLocal8Bit(failure.message().c_str())
                                   : QCoreApplication::translate("ProgramFolder", "a file of that name is in the way");
        *error = QCoreApplication::translate("ProgramFolder", "the folder %1 cannot be made (%2)")
                     .arg(QDir::toNativeSeparators(folder), reason);
    }
    return false;
}

void SetProgramFolder(const QString &folder)
{
    pinnedFolder() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

namespace {
// Matches each part of rest under base without regard to case.  found is
// false when a part is not there: the rest is then kept as written.
QString matchUnder(const QString &base, const QString &rest, bool *found)
{
    QString current = base;
    const QStringList parts = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        QString match;
        if (QFileInfo::exists(current + part)) {
            match = part;
        } else {
            const QStringList entries = QDir(current).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    match = entry;
                    break;
                }
            }
        }
        if (match.isEmpty()) {
            *found = false;
            return current + parts.mid(i).join(QLatin1Char('/'));
        }
        current += match;
        if (i + 1 < parts.size())
            current += QLatin1Char('/');
    }
    *found = true;
    return current;
}

// Where the program's own files (icons, help) may lie when the diary's
// folder does not hold them: beside the executable, and in
// ../share/quillary from it for an installed program.
QStringList shippedFolders()
{
    if (!QCoreApplication::instance() && executableFolderForTests().isEmpty())
        return {};
    const QString exe = ExecutableFolder();
    return {exe, withSlash(QDir::cleanPath(exe + QStringLiteral("/../share/quillary")))};
}
} // namespace

QString ResolveProgramPath(const QString &windowsName)
{
    QString name = windowsName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QFileInfo::exists(name) && QFileInfo(name).isAbsolute())
        return name;

    const QString program = ProgramFolder();
    QString rest = name;
    bool found = false;
    if (QDir::isAbsolutePath(name)) {
        // A name inside the program folder may also be one of the files the
        // program ships, found beside it.
        if (!name.startsWith(program, Qt::CaseInsensitive))
            return matchUnder(QStringLiteral("/"), name.mid(1), &found);
        rest = name.mid(program.size());
    }
    const QString inProgram = matchUnder(program, rest, &found);
    if (found)
        return inProgram;
    for (const QString &folder : shippedFolders()) {
        const QString shipped = matchUnder(folder, rest, &found);
        if (found)
            return shipped;
    }
    return inProgram;
}

QString FindProgramResource(const QString &relative)
{
    bool found = false;
    const QStringList folders = shippedFolders() << ProgramFolder();
    for (const QString &folder : folders) {
        const QString path = matchUnder(folder, relative, &found);
        if (found)
            return QFileInfo(path).absoluteFilePath();
    }
    return QString();
}
