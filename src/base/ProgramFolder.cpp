#include "base/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString &pinnedFolder()
{
    static QString folder;
    return folder;
}

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

QString ProgramFolder()
{
    if (!pinnedFolder().isEmpty())
        return withSlash(pinnedFolder());
    const QString home = qEnvironmentVariable("QUILLARY_HOME");
    if (!home.isEmpty())
        return withSlash(QDir(home).absolutePath());
    if (QCoreApplication::instance())
        return withSlash(QCoreApplication::applicationDirPath());
    return withSlash(QDir::currentPath());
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
    if (!QCoreApplication::instance())
        return {};
    const QString exe = QCoreApplication::applicationDirPath();
    return {withSlash(exe), withSlash(QDir::cleanPath(exe + QStringLiteral("/../share/quillary")))};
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
