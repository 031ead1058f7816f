#pragma once

#include "base/FileBatch.h"
#include "store/DiaryKey.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Entries written as one batch (an import of thousands of dates): each is
// sealed under the key and written to its temporary file as WriteEntryFile
// writes it, and Commit puts all of them in place with one sync of the
// disk; the record of entries follows for each entry put in place.  Until
// Commit every entry file stays as it was; what was not committed is
// removed with the batch.
class EntryBatch
{
public:
    explicit EntryBatch(const DiaryKey &key) : key_(key) {}
    // False with an error naming the file when it cannot be sealed or
    // written; the entry stays as it was.
    bool Write(const QString &fileName, const QByteArray &plain, QString *error);
    // The entries written since the last Commit, put in place; the error of
    // each that was not, and its name in failedFiles.
    QStringList Commit(QStringList *failedFiles = nullptr);
    qsizetype Pending() const { return written_.size(); }

private:
    const DiaryKey &key_;
    FileBatch files_;
    QList<std::pair<QString, QByteArray>> written_; // name, bytes stored
};
