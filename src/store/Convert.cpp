/*
 * Turns the old table QUILLRY.DBF with its memo file QUILLRY.FPT into one entry file per date.
 * PerformConversion asks first, clears any earlier staging folder and shows a progress window
 * while convertTable runs. convertTable reads the records in order and writes each entry, sealed
 * under key, into a staging folder, which it renames to Entries only at the end. On failure the
 * staging folder is removed and the error is shown.
 */
#include "store/Convert.h"

#include "base/DateFormats.h"
#include "base/Messages.h"
#include "base/ProgramFolder.h"
#include "store/ConvertNotify.h"
#include "store/EntryFiles.h"
#include "store/XBaseTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {
// Where the entries are written until the whole table is converted.
QString stagingFolder()
{
    // It lies in the same folder as Entries, so the final step is a rename within one folder.
    return ProgramFolder() + QStringLiteral("Entries.converting");
}

// A DATE that can name an entry file: exactly eight digits.  Anything else
// (a path, "..", a control character) would name a file outside Entries or
// one the diary never shows.
bool isDateDigits(const QByteArray &date)
{
    if (date.size() != 8)
        return false;
    for (const char c : date) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool convertTable(const DiaryKey &key, TConvertNotify *notify, QString *error)
{
    XBaseTable table;
    if (!table.Open(ResolveProgramPath(QStringLiteral("QUILLRY.DBF")),
                    ResolveProgramPath(QStringLiteral("QUILLRY.FPT")))) {
        *error = table.ErrorString();
        return false;
    }
    const int dateField = table.FieldIndex(QStringLiteral("DATE"));
    const int entryField = table.FieldIndex(QStringLiteral("ENTRY"));
    // ENTRY must be a memo ('M'), because its text is read with MemoBytes rather than FieldText.
    if (dateField < 0 || entryField < 0 || table.Fields().at(entryField).type != 'M') {
        *error = QCoreApplication::translate("Convert", "QUILLRY.DBF has no DATE field or no ENTRY memo.");
        return false;
    }

    const QString staging = stagingFolder() + QLatin1Char('/');
    CreateFolderPath(staging);
    // Any read or write failure returns at once and leaves the staging folder for
    // PerformConversion to remove.
    for (int i = 0; i < table.RecordCount(); ++i) {
        if (!table.ReadRecord(i, error))
            return false;
        const QByteArray date = table.FieldText(dateField);
        // The date is checked before the memo is read, so a skipped record never costs a memo
        // read.
        if (table.Deleted() || date.isEmpty() || !isDateDigits(date))
            continue;
        QByteArray entry;
        if (!table.MemoBytes(entryField, &entry, error))
            return false;
        // An empty entry never has a file.
        if (entry.isEmpty())
            continue;

        const QString digits = QString::fromLatin1(date);
        // The digits, such as "20241231", become a date through STOD and are shown in the "ddddd"
        // format.
        const QString shown = FormatDate(QStringLiteral("ddddd"), STOD(digits));
        notify->Status->setText(QCoreApplication::translate("Convert", "Processing entry for %1").arg(shown));
        QCoreApplication::processEvents();
        if (key.kind() != DiaryKey::Kind::None) {
            notify->Status->setText(QCoreApplication::translate("Convert", "Encrypting entry for %1").arg(shown));
            QCoreApplication::processEvents();
        }
        // A later record of the same date replaces the earlier one.
        if (!WriteEntryFile(staging + digits + QStringLiteral(".QYE"), entry, key, error))
            return false;
        QCoreApplication::processEvents();
    }
    table.Close();

    // Entries appears only once every record is written, so an interrupted conversion never leaves
    // a partial Entries.
    if (!QDir().rename(stagingFolder(), ProgramFolder() + QStringLiteral("Entries"))) {
        *error = QCoreApplication::translate("Convert", "The folder Entries could not be made.");
        return false;
    }
    return true;
}
} // namespace

bool PerformConversion(const DiaryKey &key)
{
    // If the user declines, nothing on disk is touched.
    if (!AskConfirmation(QCoreApplication::translate("Convert", "Old file format detected. Would you like to\r"
                                                                "convert to the new file format now? (Press No\r"
                                                                "if you wish to make backups of your datafiles\r"
                                                                "first)")))
        return false;

    // What an earlier attempt that was cut off left behind.
    QDir(stagingFolder()).removeRecursively();

    QString error;
    bool converted = false;
    {
        TConvertNotify notify;
        notify.show();
        QCoreApplication::processEvents();
        converted = convertTable(key, &notify, &error);
    }
    if (!converted) {
        QDir(stagingFolder()).removeRecursively();
        // The error is followed by "Nothing was converted", so it needs its own closing full stop.
        if (!error.endsWith(QLatin1Char('.')))
            error += QLatin1Char('.');
        ShowError(QCoreApplication::translate("Convert",
                                              "The old diary could not be converted: %1 Nothing was converted; "
                                              "QUILLRY.DBF and QUILLRY.FPT are unchanged.")
                      .arg(error));
    }
    RemoveLeftoverEraseme();
    // The result depends on whether Entries exists afterwards, not only on whether convertTable
    // succeeded.
    return QFileInfo(ProgramFolder() + QStringLiteral("Entries")).isDir();
}
