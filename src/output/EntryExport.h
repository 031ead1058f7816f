#pragma once

#include "base/SafeFile.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "store/DiaryKey.h"

// Writing entries out as plain RTF files, yyyymmdd.RTF, into a folder: a
// byte copy of the entry file, or the entry deciphered when a password is
// set.  Existing files of the same name are replaced.

// The folder as the closing message names it: with one final separator.
QString ExportFolderName(const QString &folder);
// folder + yyyymmdd + ".RTF"
QString ExportFileName(const QString &folder, const QDate &date);

struct ExportResult
{
    int written = 0;          // files actually written
    QStringList failed;       // the files that could not be written, with the reason
};

// Exports every entry from first to last (both included).  Each file is
// written whole or not at all.  progress runs for each entry.
// Who may read what is written from the diary: its owner alone under a
// password (or strong encryption), as the umask says without one.
FileAccess ExportAccess(const DiaryKey &key);

ExportResult ExportEntries(const QDate &first, const QDate &last, const QString &folder,
                           const DiaryKey &key,
                           const std::function<void(const QDate &)> &progress = {});
