#include "output/EntryExport.h"

#include "base/DateFormats.h"
#include "base/SafeFile.h"
#include "store/EntryFiles.h"

QString ExportFolderName(const QString &folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString ExportFileName(const QString &folder, const QDate &date)
{
    return ExportFolderName(folder) + DateToDigits(date) + QStringLiteral(".RTF");
}

FileAccess ExportAccess(const DiaryKey &key)
{
    return key.kind() == DiaryKey::Kind::None ? FileAccess::AsUsual : FileAccess::OwnerOnly;
}

ExportResult ExportEntries(const QDate &first, const QDate &last, const QString &folder,
                           const DiaryKey &key,
                           const std::function<void(const QDate &)> &progress)
{
    ExportResult result;
    for (QDate date = first; date.isValid() && date <= last; date = date.addDays(1)) {
        if (!EntryFileExists(date))
            continue;
        if (progress)
            progress(date);
        const QString source = EntryFileName(date);
        const QString target = ExportFileName(folder, date);
        QByteArray plain;
        QString error;
        // The entry's RTF, deciphered in memory when a password is set;
        // without one, the bytes of the file unchanged.
        // Under a password the exported text is for its owner's eyes only.
        if (ReadEntryFile(source, key, &plain, &error)
            && WriteFileAtomically(target, plain, &error, ExportAccess(key)))
            ++result.written;
        else
            result.failed << error;
    }
    return result;
}
