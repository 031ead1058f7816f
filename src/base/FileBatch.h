#pragma once

#include "base/SafeFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Many files replaced together (an export of thousands): written through
// WriteFileAtomically with the batch, each goes to its temporary file and
// nothing is synced; Commit then puts them all on the disk with one sync of
// the file system, renames each over its target and syncs each folder once.
// A target is never replaced by bytes that are not on the disk yet, and
// until Commit every target stays as it was; the temporary files of a
// batch not committed are removed with it.
class FileBatch
{
public:
    FileBatch() = default;
    FileBatch(const FileBatch &) = delete;
    FileBatch &operator=(const FileBatch &) = delete;
    ~FileBatch();
    // Renames what was written; the error of each file that was not
    // replaced (its target stays as it was), and its name in failedFiles.
    QStringList Commit(QStringList *failedFiles = nullptr);

private:
    friend bool WriteFileAtomically(const QString &, const QByteArray &, QString *, FileAccess, FileBatch *);
    struct Pending
    {
        QByteArray temporary;
        QString target;
        QString fileName;
    };
    QList<Pending> pending_;
};

// WriteFileAtomically, the file's rename left to the batch's Commit.
bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *error, FileAccess access,
                         FileBatch *batch);
