#pragma once

#include "store/DiaryKey.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// "On this day": the entries of a date's month and day in every earlier
// year, newest first.  An entry of 29 February shows on 28 February of a
// year that has no 29th (marked as such); on 29 February only the 29ths of
// earlier leap years show.

struct EarlierEntry
{
    QDate date;
    int yearsAgo = 0;
    bool leapDay = false;   // a 29 February shown on the 28th
    QString beginning;      // its first lines, as the page reads
    QImage picture;         // its first picture, small; null when it has none
};

// "1 year ago", "3 years ago".
QString YearsAgoText(int years);

// The entries, each read under the key; those that cannot be read are left
// out with their error in errors.  lines: how many of its first non-empty
// lines each keeps; with pictures, each entry's first picture at most
// OnThisDayPictureSide pixels wide and high.
QList<EarlierEntry> EntriesOnThisDay(const QDate &day, const DiaryKey &key, int lines = 3,
                                     QStringList *errors = nullptr, bool pictures = false);
inline constexpr int OnThisDayPictureSide = 48;
// Only which dates have them (no file is read): for the line at start-up.
QList<QDate> DatesOnThisDay(const QDate &day);
