#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include "base/MachineFolders.h" // EntriesFolder()
#include "store/DiaryKey.h"

// Where entries live and how their bytes travel: one file per date,
// Entries/yyyymmdd.QYE under the program folder, holding the entry's RTF,
// enciphered under the password or encrypted under the diary's strong key.

QString EntryFileName(const QDate &date);      // the name an entry of that date has
QString ErasemeFileName();                     // the old temporary file "Eraseme.rtf"

// Creates a folder and its missing parents; a folder that cannot be created
// is left to the file operations that follow.
void CreateFolderPath(const QString &folder);

// True when the date has an entry file: a regular file, or a link to one.
bool EntryFileExists(const QDate &date);
// True when something other than a file (a folder, FIFO, device, dangling
// link) has the entry's name: it is no entry, and is never opened or replaced.
bool EntryNameTaken(const QDate &date);

// Every entry is read and written through these two, under the diary's key
// (a password converts to the compatible cipher's key).
//
// Reads an entry file and gives its plain RTF: deciphered in memory under
// the key.  False with an error text that names the file; a strongly
// encrypted entry that was damaged, altered or moved to another date is
// refused, never given as garbage.
bool ReadEntryFile(const QString &fileName, const DiaryKey &key, QByteArray *plain, QString *error);

// Writes an entry's plain RTF to its file, enciphered in memory under the
// key: a temporary file in the same folder replaces the old file only once
// it is complete, so a failed write keeps the previous entry.
bool WriteEntryFile(const QString &fileName, const QByteArray &plain, const DiaryKey &key,
                    QString *error);
// The same, over the file as it was read (guard->read): a version delivered
// since is kept under guard->keepAs(), never written over (SafeFile.h).
struct ReplaceGuard;
bool WriteEntryFile(const QString &fileName, const QByteArray &plain, const DiaryKey &key,
                    QString *error, ReplaceGuard *guard);

// What a strongly encrypted entry is bound to: its file name before the
// first dot, the eight digits yyyymmdd for every entry.
QByteArray EntryLabel(const QString &fileName);

// Removes an entry file; a file that is not there is no error.  Written and
// removed entries of a strongly encrypted diary are noted in the record of
// entries (EntryManifest.h).
bool RemoveEntryFile(const QString &fileName, const DiaryKey &key, QString *error);
// The same, only if the file is still the one read (guard as above).
bool RemoveEntryFile(const QString &fileName, const DiaryKey &key, QString *error, ReplaceGuard *guard);

// Removes the temporary files that a crash or a kill in the middle of a save
// left in Entries and the program folder (an entry's may hold plain text
// from before a password was set).  Returns how many were removed.  Run it
// after an interrupted password change has been recovered.
int RemoveLeftoverTemporaryFiles();

// Deletes a leftover "Eraseme.rtf" (in any letter case) from the program
// folder: it may hold an entry's plain text.
void RemoveLeftoverEraseme();

// Copies a file in blocks: false, touching nothing, when the names are the
// same text or the source cannot be opened; false when the target cannot be
// written.  The target is replaced only once the copy is complete.
bool CopyFileBytes(const QString &source, const QString &target);

// The earliest entry date, never later than bound; and the latest, never
// earlier than bound.  Every "*.QYE" file in Entries counts (in any letter
// case); names that are no date change nothing.
QDate EarliestEntryDate(const QDate &bound);
QDate LatestEntryDate(const QDate &bound);

// The entry files of a range of dates as the folder holds them now, found by
// one listing of it rather than a look-up of each date's name: for each date
// the name EntryFileName gives (".QYE", else ".qye", else another case), in
// date order.  Searches walk it and look at each file through the open
// folder, so a diary of thousands of entries costs one listing and one
// status call an entry.
struct stat;

class EntryListing
{
public:
    EntryListing(const QDate &first, const QDate &last);
    ~EntryListing();
    EntryListing(const EntryListing &) = delete;
    EntryListing &operator=(const EntryListing &) = delete;

    qsizetype size() const { return dates_.size(); }
    QDate Date(qsizetype i) const { return dates_[i]; }
    const QList<QDate> &Dates() const { return dates_; }
    QString FileName(qsizetype i) const; // its path, as EntryFileName gives it
    // The file's status through the folder (links followed); false when it
    // is gone since the listing.
    bool Status(qsizetype i, struct stat *st) const;
    // The folder listed (EntriesFolder() when it was made).
    const QString &Folder() const { return folder_; }

private:
    QString folder_;
    int folderFd_ = -1;
    QList<QDate> dates_;
    QList<QByteArray> names_; // the file names in the folder, as bytes
};
