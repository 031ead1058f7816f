/*
 * Counts the words of diary texts and turns a map of words per day into figures, text lines and
 * calendar shades. CountDiaryWords reads the entries between two dates in parallel chunks to build
 * the DayWords map. FiguresOf walks that map for totals, runs and the busiest month and weekday,
 * and FigureLines writes the figures in English. ShadesOfYear splits one year's days into quartile
 * shades. Both CountWords overloads use one rule: a word is a run between breaks that holds at
 * least one letter or digit.
 */
#include "output/DiaryStatistics.h"

#include "output/EntryTextCache.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <array>

namespace {

enum class CharKind { Part, Letter, Break };

// Breaks end a word, and letters and digits start one. Everything else, punctuation included, does
// neither, so \"e-mail\", \"3.5\" and \"(yes)\" are one word each. En and em dashes break, while
// the no-break spaces join.
constexpr CharKind KindOf(char32_t c)
{
    if (c < 0x80) {
        if (c <= ' ')
            return CharKind::Break;
        // c | 0x20 folds ASCII upper case to lower case, so one range test covers both.
        return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? CharKind::Letter
                                                                                 : CharKind::Part;
    }
    if (c == 0x00A0 || c == 0x202F || c == 0x2007) // no-break spaces join
        return CharKind::Part;
    if (c == 0x2013 || c == 0x2014 || c == 0x2028 || c == 0x2029 || QChar::isSpace(c))
        return CharKind::Break;
    return QChar::isLetterOrNumber(c) ? CharKind::Letter : CharKind::Part;
}

// Counts runs between breaks that hold a letter or digit.
struct WordCounter
{
    int words = 0;
    bool inWord = false;
    // A word is counted at the first letter after a break. In \"-- well, ok\" the dashes start
    // nothing, \"well\" makes one and \"ok\" makes two.
    void Add(char32_t c)
    {
        const CharKind kind = KindOf(c);
        if (kind == CharKind::Break)
            inWord = false;
        else if (kind == CharKind::Letter && !inWord) {
            inWord = true;
            ++words;
        }
    }
};

} // namespace

int CountWords(const QByteArray &utf8)
{
    // ASCII, nearly every byte of a diary, by a table and without a branch
    // between letters and spaces; other characters decoded one by one.
    static constexpr auto ascii = [] {
        std::array<unsigned char, 128> kinds{};
        for (int c = 0; c < 128; ++c)
            kinds[c] = static_cast<unsigned char>(KindOf(char32_t(c)));
        return kinds;
    }();
    WordCounter counter;
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.constData());
    const auto *end = p + utf8.size();
    unsigned words = 0, inWord = 0;
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            const unsigned kind = ascii[b];
            const unsigned letter = kind == unsigned(CharKind::Letter);
            // inWord is 0 or 1, so letter & ~inWord is 1 only for a letter outside a word. inWord
            // then stays or becomes 1 unless the byte is a break.
            words += letter & ~inWord;
            inWord = (inWord | letter) & unsigned(kind != unsigned(CharKind::Break));
            ++p;
            continue;
        }
        // A sequence of two to four bytes; a broken one counts as a mark
        // that is no letter.
        const int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        char32_t c = length == 4 ? b & 0x07 : length == 3 ? b & 0x0F : b & 0x1F;
        bool broken = length == 1 || end - p < length;
        for (int i = 1; !broken && i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                broken = true;
            else
                c = (c << 6) | (p[i] & 0x3F);
        }
        // The word state passes through the counter and back, so non-ASCII characters follow the
        // same rules as in the QString overload.
        counter.words = int(words);
        counter.inWord = inWord != 0;
        counter.Add(broken ? U'\uFFFD' : c);
        words = unsigned(counter.words);
        inWord = counter.inWord ? 1 : 0;
        p += broken ? 1 : length;
    }
    return int(words);
}

int CountWords(const QString &text)
{
    WordCounter counter;
    for (const char32_t c : text.toUcs4())
        counter.Add(c);
    return counter.words;
}

DiaryFigures FiguresOf(const DayWords &days, const QDate &today)
{
    DiaryFigures figures;
    std::array<int, 13> byMonth{};
    std::array<int, 8> byWeekday{};
    DayRun run;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        const QDate date = it.key();
        ++figures.entries;
        figures.words += it.value();
        figures.wordsByYear[date.year()] += it.value();
        ++figures.entriesByYear[date.year()];
        ++byMonth[date.month()];
        ++byWeekday[date.dayOfWeek()];
        // With keys in ascending date order, a run grows while each day follows its run's last
        // day. Only a strictly longer run replaces the longest, so the earliest of equal runs is
        // kept.
        if (run.first.isValid() && run.last().addDays(1) == date) {
            ++run.days;
        } else {
            run.first = date;
            run.days = 1;
        }
        if (run.days > figures.longestRun.days)
            figures.longestRun = run;
    }
    if (!days.isEmpty()) {
        figures.first = days.firstKey();
        figures.last = days.lastKey();
        // The run going on: up to today, or up to yesterday while today is
        // not written yet (days written ahead do not count).
        const QDate end = days.contains(today) ? today : today.addDays(-1);
        // Example: today is the 10th and unwritten, and the 7th to 9th are written, which gives a
        // run of 3 from the 7th. If neither today nor yesterday is written, currentRun keeps its
        // default.
        if (days.contains(end)) {
            QDate start = end;
            while (days.contains(start.addDays(-1)))
                start = start.addDays(-1);
            figures.currentRun = DayRun{int(start.daysTo(end)) + 1, start};
        }
    }
    // Only a strictly higher count replaces the current one, so ties go to the earlier month and
    // weekday. Qt numbers weekdays from Monday as 1, so index 0 of both arrays is unused.
    for (int month = 1; month <= 12; ++month)
        if (byMonth[month] > figures.busiestMonthEntries) {
            figures.busiestMonth = month;
            figures.busiestMonthEntries = byMonth[month];
        }
    for (int weekday = 1; weekday <= 7; ++weekday)
        if (byWeekday[weekday] > figures.busiestWeekdayEntries) {
            figures.busiestWeekday = weekday;
            figures.busiestWeekdayEntries = byWeekday[weekday];
        }
    return figures;
}

namespace {

QString Iso(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("none");
}

// Gives \"0 days\", \"1 day, \" followed by the ISO date, or \"N days, \" followed by the first
// and last ISO dates.
QString RunText(const DayRun &run)
{
    if (run.days == 0)
        return QStringLiteral("0 days");
    if (run.days == 1)
        return QStringLiteral("1 day, %1").arg(Iso(run.first));
    return QStringLiteral("%1 days, %2 to %3").arg(run.days).arg(Iso(run.first), Iso(run.last()));
}

QString EntriesText(int entries)
{
    return entries == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(entries);
}

} // namespace

QStringList FigureLines(const DiaryFigures &figures, bool byYear)
{
    // English names are used rather than the system locale's, so the lines read the same on every
    // system.
    const QLocale english(QLocale::English);
    QStringList lines{
        QStringLiteral("entries: %1").arg(figures.entries),
        QStringLiteral("words: %1").arg(figures.words),
        QStringLiteral("words per entry: %1").arg(figures.AverageWords()),
    };
    if (byYear)
        for (auto it = figures.wordsByYear.cbegin(); it != figures.wordsByYear.cend(); ++it)
            lines << QStringLiteral("words in %1: %2").arg(it.key()).arg(it.value());
    lines << QStringLiteral("longest run: %1").arg(RunText(figures.longestRun))
          << QStringLiteral("current run: %1").arg(RunText(figures.currentRun))
          << QStringLiteral("most-written month: %1")
                 .arg(figures.busiestMonth ? QStringLiteral("%1, %2")
                                                 .arg(english.standaloneMonthName(figures.busiestMonth),
                                                      EntriesText(figures.busiestMonthEntries))
                                           : QStringLiteral("none"))
          << QStringLiteral("most-written weekday: %1")
                 .arg(figures.busiestWeekday ? QStringLiteral("%1, %2")
                                                   .arg(english.standaloneDayName(figures.busiestWeekday),
                                                        EntriesText(figures.busiestWeekdayEntries))
                                             : QStringLiteral("none"))
          << QStringLiteral("first entry: %1").arg(Iso(figures.first))
          << QStringLiteral("last entry: %1").arg(Iso(figures.last));
    return lines;
}

DayWords CountDiaryWords(const QDate &first, const QDate &last, const DiaryKey &key, QStringList *unreadable,
                         const std::atomic_bool *cancel, const std::function<void(const DayWords &)> &progress)
{
    DayWords counted;
    const ListedEntryTexts texts(first, last, key);
    // Entries are counted 512 at a time. Each chunk is counted in parallel and reported to
    // progress before the next chunk starts.
    constexpr qsizetype part = 512;
    for (qsizetype from = 0; from < texts.size(); from += part) {
        if (cancel && *cancel)
            break;
        const qsizetype to = std::min(texts.size(), from + part);
        struct Count
        {
            int words = -1; // -1: missing or unreadable
            QString error;
        };
        QList<Count> counts(to - from);
        QList<qsizetype> indexes(to - from);
        for (qsizetype i = from; i < to; ++i)
            indexes[i - from] = i;
        // Each worker writes only its own slot of counts, so the chunk needs no lock. The results
        // are gathered in index order afterwards.
        QtConcurrent::blockingMap(indexes, [&](qsizetype i) {
            if (cancel && *cancel)
                return;
            Count &count = counts[i - from];
            int words = 0;
            const ListedEntryTexts::Text state = texts.Words(i, &words, &count.error);
            // Any state other than Read or Unreadable leaves words at -1 and error empty, so that
            // entry is skipped without a problem line.
            if (state == ListedEntryTexts::Text::Read)
                count.words = words;
            else if (state == ListedEntryTexts::Text::Unreadable && count.error.isEmpty())
                count.error = QCoreApplication::translate("DiaryStatistics", "The entry could not be read");
        });
        DayWords newly;
        for (qsizetype i = from; i < to; ++i) {
            const Count &count = counts[i - from];
            if (count.words >= 0)
                newly.insert(texts.Date(i), count.words);
            else if (!count.error.isEmpty() && unreadable)
                *unreadable << count.error;
        }
        // A chunk cancelled partway is dropped whole, so neither progress nor the result ever
        // holds half a chunk.
        if (cancel && *cancel)
            break;
        // progress receives only this chunk's days, while the returned map holds all of them.
        if (progress)
            progress(newly);
        counted.insert(newly);
    }
    return counted;
}

int YearShades::ShadeOf(const QDate &date) const
{
    // A day without an entry gets 0. Any other day gets 1 plus one for each limit its words
    // exceed: with limits 100, 250 and 600, 300 words gives 3.
    const auto it = words.constFind(date);
    if (it == words.cend())
        return 0;
    int shade = 1;
    for (const int limit : limits)
        shade += it.value() > limit;
    return shade;
}

YearShades ShadesOfYear(const DayWords &days, int year)
{
    YearShades shades;
    shades.year = year;
    QList<int> lengths;
    for (auto it = days.lowerBound(QDate(year, 1, 1)); it != days.cend() && it.key().year() == year; ++it) {
        shades.words.insert(it.key(), it.value());
        lengths << it.value();
    }
    std::sort(lengths.begin(), lengths.end());
    // The shade of a day rises past each quarter of the year's lengths.
    for (int q = 0; q < 3 && !lengths.isEmpty(); ++q)
        shades.limits[q] = lengths[(lengths.size() - 1) * (q + 1) / 4];
    return shades;
}
