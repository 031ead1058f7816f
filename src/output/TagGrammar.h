#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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
// at each '#' without converting the whole text (a tag of more than
// taggrammar::MaxTagBytes bytes is cut there): how the diary's tags are
// counted.  places, when given, receives the byte offset of each one's '#'.
QStringList TagNamesInUtf8(const QByteArray &utf8, QList<qsizetype> *places = nullptr);

// The form under which two spellings of a tag are one (case folded).
QString TagKey(const QString &name);

// What a name typed for a tag is, without a leading '#': empty when it is
// no tag by the grammar.
QString TagName(const QString &typed);

// A name another program gave a tag ("Road trip", RedNotebook's
// "Work/meeting") as one tag by the grammar: each run of characters a tag
// cannot hold becomes one '-' ("Road-trip", "Work-meeting").
QString TagFromName(const QString &name);

// The grammar's pieces, for a reader that meets a text a character at a
// time (renaming a tag inside an entry's RTF).
namespace taggrammar {
constexpr qsizetype MaxTagBytes = 512;
// Whether c may stand inside a tag.
bool InTag(char32_t c);
// What may stand just before the '#' of a tag: a blank, or an opening
// bracket or quote.
bool MayStartTag(char32_t before);
// The tag whose body starts at from (just after a '#'), or an empty name;
// end receives where it ends.
QString TagBody(const QString &text, qsizetype from, qsizetype *end);
} // namespace taggrammar
