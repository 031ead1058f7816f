#pragma once

#include "store/DiaryKey.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

// The diary at a glance: how many entries and words, by year; the longest
// run of days written and the one going on; the month and weekday written
// most; the first and last entry; and each day's words, for the picture of
// a year.  The entries are read as search reads them (their texts in memory
// where they already are), and nothing of what is counted is written.

// Words as a word processor counts them: runs of characters between spaces,
// line and paragraph ends, em and en dashes, each holding at least one
// letter or digit ("don't", "well-known" and "3.14" are one word each; a
// lone "-" or "&" is none).  A no-break space joins.
int CountWords(const QByteArray &utf8);
int CountWords(const QString &text);

// The words of each readable entry, by date: what the figures are made of.
using DayWords = QMap<QDate, int>;

struct DayRun
{
    int days = 0;
    QDate first;
    QDate last() const { return first.isValid() ? first.addDays(days - 1) : QDate(); }
};

struct DiaryFigures
{
    int entries = 0;
    qint64 words = 0;
    QMap<int, qint64> wordsByYear;
    QMap<int, int> entriesByYear;
    DayRun longestRun;     // the earliest of the longest
    DayRun currentRun;     // the days written up to today (or up to yesterday while today is not); none ahead
    int busiestMonth = 0;  // 1-12: the month of the year with the most entries (the earlier on a tie)
    int busiestMonthEntries = 0;
    int busiestWeekday = 0; // 1 (Monday) to 7
    int busiestWeekdayEntries = 0;
    QDate first, last;

    qint64 AverageWords() const { return entries > 0 ? (words + entries / 2) / entries : 0; }
};

DiaryFigures FiguresOf(const DayWords &days, const QDate &today);

// The figures as lines "name: value", as "quillary stats" prints them; with
// byYear a line of words for each year.
QStringList FigureLines(const DiaryFigures &figures, bool byYear);

// Reads the entries from first to last on every core and gives each one's
// words; every few hundred entries progress gets those just counted (in
// date order, on the thread that reads).  The entries that cannot be read
// go into unreadable with their reasons.  Stops early, with what it has,
// once *cancel turns true.
DayWords CountDiaryWords(const QDate &first, const QDate &last, const DiaryKey &key,
                         QStringList *unreadable = nullptr, const std::atomic_bool *cancel = nullptr,
                         const std::function<void(const DayWords &)> &progress = {});

// The heat map's shade of a day: 0 for no entry, else 1 to 4 by the length
// of its entry among the year's entries (quarters of the year's counts).
struct YearShades
{
    int year = 0;
    QMap<QDate, int> words; // the year's days written
    int limits[3] = {0, 0, 0};
    int ShadeOf(const QDate &date) const;
};
YearShades ShadesOfYear(const DayWords &days, int year);
