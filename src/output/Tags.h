#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "output/EntrySearch.h" // EntryMatches
#include "output/TagGrammar.h"
#include "store/DiaryKey.h"

#include <atomic>

// Tags across the diary: counted, listed and renamed, from the entries'
// own texts (the grammar: output/TagGrammar.h).  Nothing is stored beside
// the text.

struct TagSummary
{
    QString name;   // as the latest entry writes it
    int entries = 0; // entries that hold it
    QDate last;     // the latest of them
};

enum class TagOrder { ByUse, ByName };

// The order of tags by name: without regard to case, in the user's language.
bool NameBefore(const QString &a, const QString &b);

// Every tag of the entries from first to last, read from the texts that
// search keeps in memory (EntryTextCache: each checked against its file, so
// an entry changed here or by another machine counts as it is now).  Nothing
// of it is written anywhere.  unreadable gets the reason of each entry that
// could not be read.
QList<TagSummary> DiaryTags(const QDate &first, const QDate &last, const DiaryKey &key, TagOrder order,
                            QStringList *unreadable = nullptr, const std::atomic_bool *cancel = nullptr);

// The entries that hold the tags (every one of them, or any), in date order,
// each with a line around its first tag of them, as Find All lists them;
// the unreadable ones come with their error.
QList<EntryMatches> EntriesWithTags(const QDate &first, const QDate &last, const DiaryKey &key,
                                    const QStringList &tags, bool all,
                                    const std::atomic_bool *cancel = nullptr);

// Renaming a tag across the diary (merging it into another when the new
// name is one already written): each entry that holds it is written again
// with the new name where the old one stood, in every spelling of its case,
// and nothing else of the entry changes.
struct TagRename
{
    int written = 0;      // entries written
    QStringList failed;   // an error naming the file of each entry not written
    QStringList leftAsIs; // entries holding the tag where it could not be rewritten alone
                          // (split by formatting in the file): named, unchanged
    QString error;        // why nothing was done (the snapshot could not be made)
};

// The RTF of an entry with the tag renamed: empty when the tag is not in it,
// or when the rewritten text would differ from the entry's in anything but
// the tag's name (then the entry is left as it is).
QByteArray RenameTagInRtf(const QByteArray &rtf, const QString &from, const QString &to);

// Renames from to to in every entry of the diary: a snapshot first (File >
// Restore from Backup undoes it), then every entry that changes written
// under the key through one batch of safe writes.
TagRename RenameTag(const QString &from, const QString &to, const DiaryKey &key);
