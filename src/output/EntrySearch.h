#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include "richtext/RtfPlainText.h" // EntryPlainText
#include "store/DiaryKey.h"
#include <atomic>
#include <functional>

// Looking through the entries of a range of dates for a text, the way the
// editor's find looks: letters compared without regard to case, on the
// entry's text (never on its RTF markup), across formatting runs.

// True when the text holds the needle as the editor's find sees it.
bool TextContains(const QString &text, const QString &needle);

struct SearchResult
{
    bool found = false;
    QDate date;                    // the entry found
    bool inOtherVersion = false;   // found only in another version of the day
    QList<QDate> unreadable;       // entries that could not be read (skipped)
    QStringList errors;            // one text for each of them
};

// Scans day by day from first to last (both included), reading only the
// entries that exist, and stops at the first that holds the text; a day
// whose other version (EntryVersions.h) holds it counts too, after its entry.
// progress runs for each entry before it is read.
SearchResult SearchEntries(const QDate &first, const QDate &last, const QString &text,
                           const DiaryKey &key,
                           const std::function<void(const QDate &)> &progress = {});

// Every entry of a range that holds a text: how often, and a line of text
// around the first place, for a list of results.  The other versions that
// sync engines kept beside entries are searched too: their rows follow the
// entry's, marked otherVersion.
struct EntryMatches
{
    QDate date;
    int count = 0;        // places in the entry's text (0 when unreadable)
    int firstMatch = -1;  // where the first starts in the entry's text
    QString snippet;      // about 80 characters around the first place, on one line
    int snippetMatch = 0; // where the place starts in the snippet
    int matchLength = 0;
    QString error;        // why the entry could not be read; empty when it was
    bool otherVersion = false; // found in another version of the day (EntryVersions.h)
};

// The places of a needle in a text as the editor's find sees them (the
// same as TextContains); with wholeWords only those with no letter or digit
// just before or after them.
QList<int> MatchPlaces(const QString &text, const QString &needle, bool wholeWords);

// Reads every entry from first to last on every core and returns, in date
// order, those that hold the text and those that could not be read.
// Stops early, with what it has, once *cancel turns true.
QList<EntryMatches> FindAllEntries(const QDate &first, const QDate &last, const QString &text,
                                   const DiaryKey &key, bool wholeWords,
                                   const std::atomic_bool *cancel = nullptr);

// About 80 characters of a text around a place given in bytes of its UTF-8,
// on one line, as the rows of the results show them, made from the bytes
// around the place only: sets snippet, snippetMatch, matchLength and
// firstMatch.
void SnippetOfBytes(const QByteArray &utf8, qsizetype at, qsizetype length, EntryMatches *m);
