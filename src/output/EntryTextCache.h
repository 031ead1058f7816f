#pragma once

#include <QDate>
#include <QByteArray>
#include <QString>

#include "store/DiaryKey.h"
#include "store/EntryFiles.h"

// The plain text of the entries, kept in memory so that searching the diary
// again does not read and convert every file again.  Every look-up checks
// the entry file's size and modification time first, so an entry changed,
// added or removed by another program (a sync tool), or saved by this one,
// is searched as it is now.  The texts of a diary with a password are held
// deciphered in memory only, as the shown page is, never on disk: in locked
// memory that is never swapped out, left out of core dumps and wiped when
// forgotten; once the system's limit of locked memory is reached, further
// texts are not kept, and each search reads them from their files.  Every
// text is kept compressed (zstd).

// The text of the entry of a date, from memory when its file has not changed
// since it was read, else read now.  False with the reason when the entry
// cannot be read (or has no file).  Safe to call from several threads.
bool CachedEntryText(const QDate &date, const DiaryKey &key, QString *text, QString *error);

// The same text in UTF-8, as it is kept: about half the memory of UTF-16
// for the texts of a diary, which are mostly ASCII.
bool CachedEntryUtf8(const QDate &date, const DiaryKey &key, QByteArray *text, QString *error);

// The texts of the entries of a range for a search: the folder listed once,
// each file's stamp taken through the open folder, the texts as
// CachedEntryUtf8 gives them.  Safe to use from several threads.
class NeedleTrigrams;

class ListedEntryTexts
{
public:
    ListedEntryTexts(const QDate &first, const QDate &last, const DiaryKey &key);

    qsizetype size() const { return listing_.size(); }
    QDate Date(qsizetype i) const { return listing_.Date(i); }

    enum class Text { Read, Unreadable, Missing, Lacks };
    // The i-th entry's text (in date order); Missing when its file has gone,
    // or is no file, since the listing.  With a needle: Lacks (and no text)
    // when the text in memory surely does not hold it.
    Text Utf8(qsizetype i, QByteArray *text, QString *error, const NeedleTrigrams *needle = nullptr) const;
    // Its words as CountWords counts them: kept with its text in memory,
    // so that the diary's figures are counted again without reading it.
    Text Words(qsizetype i, int *words, QString *error) const;

private:
    EntryListing listing_;
    DiaryKey key_;
    quint64 generation_ = 0;
};

// Wipes a text that a search held in a buffer of its own, when it is of a
// diary under a password (key): its deciphered words are not left behind
// in memory that is neither locked nor wiped.
void WipeTextUnder(const DiaryKey &key, QByteArray *text);

// Reads every entry from first to last into memory, on every core; meant to
// run in the background after the window shows.
void FillEntryTextCache(const QDate &first, const QDate &last, const DiaryKey &key);

// Whether texts read are kept in memory for the next search (the window's
// way).  A command of the command line reads each text once and prints:
// keeping them would only cost it the time of compressing every text.
void KeepEntryTexts(bool keep);

// Makes a fill that is running end soon (the program is closing).
void StopFillingEntryTextCache();

// Forgets the text of a date whose entry is gone.
void ForgetEntryText(const QDate &date);

// Forgets every text, wiping those of a diary under a password, and lets go
// of the key they were read with: at a change of key and at the end.
void ForgetEntryTexts();

// What the texts in memory take: entries and bytes.
struct EntryTextCacheSize
{
    int entries = 0;
    qint64 bytes = 0;     // compressed, as allocated
    qint64 textBytes = 0; // of their UTF-8
    bool locked = false; // held in locked memory
};
EntryTextCacheSize EntryTextCacheFill();

// For tests: how much memory the texts under a password may lock, as the
// system's limit would (-1: the system's own).
void LimitLockedEntryTextsForTests(qint64 bytes);
