#include "output/EntrySearch.h"

#include "output/EntryTextCache.h"

#include "richtext/RtfPlainText.h"
#include "store/EntryFiles.h"

#include <QStringMatcher>
#include <QtConcurrent/QtConcurrentMap>

namespace {
// The editor's find takes a no-break space for a blank.
QString withBlanks(const QString &text)
{
    if (!text.contains(QChar::Nbsp))
        return text;
    QString out = text;
    return out.replace(QChar::Nbsp, QLatin1Char(' '));
}

bool contains(const QString &text, const QStringMatcher &matcher)
{
    return matcher.indexIn(withBlanks(text)) >= 0;
}
} // namespace

bool TextContains(const QString &text, const QString &needle)
{
    if (needle.isEmpty())
        return false;
    return contains(text, QStringMatcher(withBlanks(needle), Qt::CaseInsensitive));
}

namespace {
struct Probe
{
    QDate date;
    QString fileName;
    bool readable = false;
    bool match = false;
    QString error;
};

void probe(Probe &p, const QStringMatcher &matcher, const DiaryKey &key)
{
    QString text;
    p.readable = CachedEntryText(p.date, key, &text, &p.error);
    p.match = p.readable && contains(text, matcher);
}
} // namespace

SearchResult SearchEntries(const QDate &first, const QDate &last, const QString &text,
                           const DiaryKey &key,
                           const std::function<void(const QDate &)> &progress)
{
    // The entries are read and searched a batch at a time on every core;
    // the results are then taken in date order, so the first entry that
    // holds the text is found, as a scan day by day finds it.
    constexpr int batchSize = 32;
    SearchResult result;
    if (text.isEmpty())
        return result;
    const QStringMatcher matcher(withBlanks(text), Qt::CaseInsensitive);
    QList<Probe> batch;
    auto runBatch = [&]() {
        QtConcurrent::blockingMap(batch, [&](Probe &p) { probe(p, matcher, key); });
        for (const Probe &p : std::as_const(batch)) {
            if (!p.readable) {
                result.unreadable << p.date;
                result.errors << p.error;
            } else if (p.match) {
                result.found = true;
                result.date = p.date;
                return;
            }
        }
        batch.clear();
    };
    for (QDate date = first; date.isValid() && date <= last; date = date.addDays(1)) {
        if (!EntryFileExists(date)) {
            ForgetEntryText(date); // removed since it was read
            continue;
        }
        if (progress)
            progress(date);
        batch.append({date, EntryFileName(date), false, false, QString()});
        if (batch.size() == batchSize) {
            runBatch();
            if (result.found)
                return result;
        }
    }
    if (!batch.isEmpty())
        runBatch();
    return result;
}

QList<int> MatchPlaces(const QString &text, const QString &needle, bool wholeWords)
{
    QList<int> places;
    if (needle.isEmpty())
        return places;
    const QString haystack = withBlanks(text);
    const QStringMatcher matcher(withBlanks(needle), Qt::CaseInsensitive);
    const qsizetype length = needle.size();
    auto wordChar = [&haystack](qsizetype i) {
        return i >= 0 && i < haystack.size() && haystack.at(i).isLetterOrNumber();
    };
    for (qsizetype at = matcher.indexIn(haystack); at >= 0; at = matcher.indexIn(haystack, at + 1)) {
        if (wholeWords && (wordChar(at - 1) || wordChar(at + length)))
            continue;
        if (!places.isEmpty() && at < places.last() + length)
            continue; // places do not overlap
        places.append(int(at));
    }
    return places;
}

namespace {

// About 80 characters of the text around a place, on one line, starting and
// ending at a blank where one is near.
void MakeSnippet(const QString &text, int at, int length, EntryMatches *m)
{
    constexpr int Before = 30;
    constexpr int Width = 80;
    int start = qMax(0, at - Before);
    if (start > 0) {
        // From the start of a word: the first blank after the start and
        // before the place.
        const int blank = int(text.indexOf(QLatin1Char(' '), start));
        if (blank >= 0 && blank + 1 < at)
            start = blank + 1;
    }
    int end = qMin(int(text.size()), qMax(at + length, start + Width));
    if (end < text.size()) {
        const int blank = int(text.indexOf(QLatin1Char(' '), end));
        if (blank >= 0 && blank - end < 12)
            end = blank;
    }
    QString piece = text.mid(start, end - start);
    for (QChar &c : piece)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QChar::ParagraphSeparator
            || c == QChar::LineSeparator || c == QChar::Nbsp || c == QChar(0x2029))
            c = QLatin1Char(' ');
    const QString lead = start > 0 ? QStringLiteral("\u2026") : QString();
    const QString tail = end < text.size() ? QStringLiteral("\u2026") : QString();
    m->snippet = lead + piece + tail;
    m->snippetMatch = int(lead.size()) + at - start;
    m->matchLength = length;
}

} // namespace

QList<EntryMatches> FindAllEntries(const QDate &first, const QDate &last, const QString &text,
                                   const DiaryKey &key, bool wholeWords,
                                   const std::atomic_bool *cancel)
{
    QList<EntryMatches> found;
    if (text.isEmpty())
        return found;
    QList<EntryMatches> all;
    for (QDate date = first; date.isValid() && date <= last; date = date.addDays(1)) {
        if (cancel && *cancel)
            return found;
        if (EntryFileExists(date)) {
            EntryMatches m;
            m.date = date;
            all.append(m);
        } else {
            ForgetEntryText(date); // removed since it was read
        }
    }
    QtConcurrent::blockingMap(all, [&](EntryMatches &m) {
        if (cancel && *cancel)
            return;
        QString plainText;
        if (!CachedEntryText(m.date, key, &plainText, &m.error)) {
            if (m.error.isEmpty())
                m.error = QStringLiteral("The entry could not be read");
            return;
        }
        const QList<int> places = MatchPlaces(plainText, text, wholeWords);
        m.count = int(places.size());
        if (!places.isEmpty()) {
            m.firstMatch = places.first();
            MakeSnippet(plainText, m.firstMatch, int(text.size()), &m);
        }
    });
    if (cancel && *cancel)
        return found;
    for (EntryMatches &m : all)
        if (m.count > 0 || !m.error.isEmpty())
            found.append(std::move(m));
    return found;
}
