#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "output/EntrySearch.h" // EntryMatches
#include "store/DiaryKey.h"

#include <atomic>

// Tags: words written with '#' in an entry's own text ("#running", "#Anna").
// Nothing is stored beside the text, so a tag travels with the entry file
// (sync, export, older and newer versions) as the words around it do.
//
// The grammar, on the entry's plain text:
// - a tag is '#' followed by letters (of any script, with their combining
//   marks), digits, '-' and '_'; a '-' or '_' at its end is not part of it
//   ("#sea-" is "sea");
// - the '#' starts the text or follows a blank or an opening bracket or quote;
//   a '#' inside a word or a web address ("page#top", "x.org/#/a", "&#38;",
//   "##") starts none;
// - it holds at least one letter: "#1" and "#2024" are numbers, not tags;
// - a colour code is not a tag: 3, 4, 6 or 8 hexadecimal digits holding a
//   digit ("#0f0", "#ff8800"); one of letters alone ("#fab", "#bad") is a
//   word, and a tag;
// - '#' alone, or before a blank ("# Heading"), is no tag.
// Tags are the same tag whatever their case ("#Anna" is "#anna"); a tag is
// shown as the latest entry writes it.

struct TagPlace
{
    int start = 0;  // of the '#'
    int length = 0; // with the '#'
    QString name;   // without the '#'
};

// Every tag of a text, in order.
QList<TagPlace> TagsInText(const QString &text);

// The names of the tags of a text in UTF-8, as TagsInText gives them, read
// at each '#' without converting the whole text (a tag of more than 512
// bytes is cut there): how the diary's tags are counted.
QStringList TagNamesInUtf8(const QByteArray &utf8);

// The form under which two spellings of a tag are one (case folded).
QString TagKey(const QString &name);

// What a name typed for a tag is, without a leading '#': empty when it is
// no tag by the grammar.
QString TagName(const QString &typed);

// A name another program gave a tag ("Road trip", RedNotebook's
// "Work/meeting") as one tag by the grammar: each run of characters a tag
// cannot hold becomes one '-' ("Road-trip", "Work-meeting").
QString TagFromName(const QString &name);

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
