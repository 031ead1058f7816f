#include "store/EntryFiles.h"

#include "base/DateFormats.h"
#include "base/ProgramFolder.h"
#include "base/SafeFile.h"
#include "store/Crypt.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

QString EntriesFolder()
{
    return ProgramFolder() + QStringLiteral("Entries/");
}

QString EntryFileName(const QDate &date)
{
    const QString base = EntriesFolder() + DateToDigits(date);
    const QString canonical = base + QStringLiteral(".QYE");
    // Diaries copied from Windows may carry the extension in lower case.
    if (!QFileInfo::exists(canonical)) {
        const QString lower = base + QStringLiteral(".qye");
        if (QFileInfo::exists(lower))
            return lower;
    }
    return canonical;
}

QString ErasemeFileName()
{
    return ProgramFolder() + QStringLiteral("Eraseme.rtf");
}

void CreateFolderPath(const QString &folder)
{
    QString path = folder;
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    if (path.size() < 3 || QFileInfo(path).isDir())
        return;
    QDir().mkpath(path);
}

bool EntryFileExists(const QDate &date)
{
    return KindOfFile(EntryFileName(date)) == FileKind::Regular;
}

bool EntryNameTaken(const QDate &date)
{
    return KindOfFile(EntryFileName(date)) == FileKind::Other;
}

int RemoveLeftoverTemporaryFiles()
{
    return RemoveLeftoverTemporaries(EntriesFolder(), {QStringLiteral("[0-9]{8}\\.QYE(\\.newpw)?"),
                                                       QStringLiteral("PASSWORD\\.JNL")})
        + RemoveLeftoverTemporaries(ProgramFolder(), {QStringLiteral("QY\\.INI")});
}

bool ReadEntryFile(const QString &fileName, const QString &password, QByteArray *plain,
                   QString *error)
{
    QByteArray bytes;
    if (!ReadRegularFile(fileName, &bytes, error))
        return false;
    *plain = password.isEmpty() ? bytes : DecipherBytes(bytes, password);
    return true;
}

bool WriteEntryFile(const QString &fileName, const QByteArray &plain, const QString &password,
                    QString *error)
{
    return WriteFileAtomically(fileName, password.isEmpty() ? plain : EncipherBytes(plain, password),
                               error);
}

bool RemoveEntryFile(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error = QStringLiteral("Unable to delete %1: %2").arg(fileName, file.errorString());
    return false;
}

void RemoveLeftoverEraseme()
{
    const QDir folder(ProgramFolder());
    const QStringList names = folder.entryList({QStringLiteral("eraseme.rtf")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names)
        QFile::remove(folder.filePath(name));
}

bool CopyFileBytes(const QString &source, const QString &target)
{
    if (source == target)
        return false;
    QByteArray bytes;
    return ReadRegularFile(source, &bytes, nullptr) && WriteFileAtomically(target, bytes, nullptr);
}

namespace {
template <typename Better>
QDate scanEntries(QDate best, Better better)
{
    QDirIterator it(EntriesFolder(), {QStringLiteral("*.QYE")},
                    QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isFile())
            continue; // a FIFO, device or dangling link is no entry
        QString name = it.fileName().toUpper();
        const int dot = name.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            name.truncate(dot);
        const QDate date = ReadDateDigits(name);
        if (date.isValid() && better(date, best))
            best = date;
    }
    return best;
}
} // namespace

QDate EarliestEntryDate(const QDate &bound)
{
    return scanEntries(bound, [](const QDate &a, const QDate &b) { return a < b; });
}

QDate LatestEntryDate(const QDate &bound)
{
    return scanEntries(bound, [](const QDate &a, const QDate &b) { return a > b; });
}
