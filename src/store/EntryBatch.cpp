/*
 * Seals each entry under the batch's key and stages it in a FileBatch, remembering the sealed
 * bytes. Commit then records in the entry record only the entries the FileBatch put in place. The
 * key is held by reference and must outlive the batch.
 */
#include "store/EntryBatch.h"

#include "store/EntryFiles.h"
#include "store/EntryManifest.h"

#include <QCoreApplication>

bool EntryBatch::Write(const QString &fileName, const QByteArray &plain, QString *error)
{
    QByteArray bytes;
    QString reason;
    if (!key_.Seal(plain, EntryLabel(fileName), &bytes, &reason)) {
        if (error)
            *error = QCoreApplication::translate("EntryBatch", "%1 was not written: %2.").arg(fileName, reason);
        return false;
    }
    if (!WriteFileAtomically(fileName, bytes, error, FileAccess::AsUsual, &files_))
        return false;
    written_ << std::pair{fileName, bytes};
    return true;
}

QStringList EntryBatch::Commit(QStringList *failedFiles)
{
    QStringList failed;
    const QStringList errors = files_.Commit(&failed);
    for (const auto &[fileName, bytes] : std::as_const(written_))
        if (!failed.contains(fileName))
            RecordEntryWritten(fileName, bytes, key_, nullptr);
    // The pending list empties even for entries that failed, so a later Commit does not record
    // them.
    written_.clear();
    if (failedFiles)
        *failedFiles << failed;
    return errors;
}
