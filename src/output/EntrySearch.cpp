#include "output/EntrySearch.h"

#include "output/EntryTextCache.h"
#include "store/EntryVersions.h"

#include "richtext/RtfPlainText.h"
#include "store/EntryFiles.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QStringMatcher>
#include <QtConcurrent/QtConcurrentMap>

#include <array>
#include <bit>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Whether a needle is in a text kept in UTF-8, exactly as the editor's find
// sees it in the text decoded.  A needle of ASCII is looked for in the
// bytes themselves, ASCII letters without regard to case: in UTF-8 an
// ASCII character is its own byte, and no other character matches one
// without regard to case but three, which the text is checked for when
// the needle holds what they match: the no-break space (a blank to the
// find), the Kelvin sign (k) and the long s (s).  A text that holds one of
// them, and every text for another needle, is decoded and searched as
// text.
class Utf8Matcher
{
public:
    explicit Utf8Matcher(const QString &needle)
        : needle_(withBlanks(needle)), matcher_(needle_, Qt::CaseInsensitive)
    {
        ascii_ = !needle_.isEmpty();
        for (const QChar c : std::as_const(needle_))
            ascii_ = ascii_ && c.unicode() < 0x80;
        if (!ascii_) {
            // Its longest run of ASCII is in every text that holds it.
            QString run, longest;
            for (const QChar c : std::as_const(needle_)) {
                run = c.unicode() < 0x80 ? run + c : QString();
                if (run.size() > longest.size())
                    longest = run;
            }
            if (longest.size() >= 3)
                part_ = std::make_unique<Utf8Matcher>(longest);
            return;
        }
        for (const QChar c : std::as_const(needle_))
            pattern_ += char(Lower(static_cast<unsigned char>(c.unicode())));
        const qsizetype m = pattern_.size();
        shift_.fill(m);
        for (qsizetype i = 0; i + 1 < m; ++i) {
            const auto byte = static_cast<unsigned char>(pattern_[i]);
            shift_[byte] = shift_[Upper(byte)] = m - 1 - i;
        }
        if (pattern_.contains(' '))
            folding_.append(QByteArrayLiteral("\xC2\xA0"));
        if (pattern_.contains('k'))
            folding_.append(QByteArrayLiteral("\xE2\x84\xAA"));
        if (pattern_.contains('s'))
            folding_.append(QByteArrayLiteral("\xC5\xBF"));
    }

    bool Contains(const QByteArray &utf8) const
    {
        if (needle_.isEmpty())
            return false;
        if (ascii_) {
            if (FindAscii(utf8, 0) >= 0)
                return true;
            if (!Folding(utf8))
                return false;
        } else if (part_ && !part_->Contains(utf8)) {
            return false;
        }
        return contains(QString::fromUtf8(utf8), matcher_);
    }

    // The places MatchPlaces finds in the decoded text, as byte offsets,
    // when the bytes can tell: an ASCII needle and none of the characters
    // that match one of its letters in the text.  ASCII has as many bytes
    // as characters, so places overlap in bytes when they do in text.
    bool PlacesInBytes(const QByteArray &utf8, bool wholeWords, QList<qsizetype> *places) const
    {
        if (!ascii_ || Folding(utf8))
            return false;
        const qsizetype m = pattern_.size();
        for (qsizetype at = FindAscii(utf8, 0); at >= 0; at = FindAscii(utf8, at + 1)) {
            if (wholeWords && (WordCharBefore(utf8, at) || WordCharAt(utf8, at + m)))
                continue;
            if (!places->isEmpty() && at < places->last() + m)
                continue;
            places->append(at);
        }
        return true;
    }

    qsizetype NeedleBytes() const { return pattern_.size(); }

private:
    static unsigned char Lower(unsigned char byte)
    {
        return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
    }
    static unsigned char Upper(unsigned char byte)
    {
        return byte >= 'a' && byte <= 'z' ? byte - ('a' - 'A') : byte;
    }

    // Whether the text holds one of the characters that match a letter of
    // the needle: their first bytes found by memchr, the rest compared.
    bool Folding(const QByteArray &utf8) const
    {
        const char *const end = utf8.constData() + utf8.size();
        for (const QByteArray &sequence : folding_) {
            const char *at = utf8.constData();
            while (at < end) {
                const auto *lead = static_cast<const char *>(std::memchr(at, sequence[0], size_t(end - at)));
                if (!lead)
                    break;
                if (end - lead >= sequence.size()
                    && std::memcmp(lead, sequence.constData(), size_t(sequence.size())) == 0)
                    return true;
                at = lead + 1;
            }
        }
        return false;
    }

    // Whether the needle starts at a byte, letters folded to lower case.
    bool At(const unsigned char *t) const
    {
        const auto *p = reinterpret_cast<const unsigned char *>(pattern_.constData());
        for (qsizetype j = 0; j < pattern_.size(); ++j)
            if (Lower(t[j]) != p[j])
                return false;
        return true;
    }

    // The first place of the needle from a byte on, letters folded to lower
    // case.  Sixteen places are tried at once for the needle's first and
    // last bytes (a byte or'ed with 0x20 is an ASCII letter's lower case; a
    // few other bytes pass too, and every place that passes is compared in
    // full); Horspool's search where there is no SSE2.
    qsizetype FindAscii(const QByteArray &text, qsizetype from) const
    {
        const qsizetype m = pattern_.size();
        const qsizetype n = text.size();
        const auto *t = reinterpret_cast<const unsigned char *>(text.constData());
        qsizetype i = from;
#if defined(__SSE2__)
        if (m >= 1) {
            const __m128i fold = _mm_set1_epi8(0x20);
            const __m128i head = _mm_set1_epi8(char(pattern_[0] | 0x20));
            const __m128i tail = _mm_set1_epi8(char(pattern_[m - 1] | 0x20));
            for (; i + m - 1 + 16 <= n; i += 16) {
                const __m128i a = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(t + i)), fold);
                const __m128i b = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(t + i + m - 1)), fold);
                unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, head), _mm_cmpeq_epi8(b, tail))));
                while (mask) {
                    const qsizetype at = i + std::countr_zero(mask);
                    if (At(t + at))
                        return at;
                    mask &= mask - 1;
                }
            }
            for (; i + m <= n; ++i)
                if (At(t + i))
                    return i;
            return -1;
        }
#endif
        const auto *p = reinterpret_cast<const unsigned char *>(pattern_.constData());
        for (; i + m <= n; i += shift_[t[i + m - 1]]) {
            for (qsizetype j = m - 1; Lower(t[i + j]) == p[j]; --j) {
                if (j == 0)
                    return i;
            }
        }
        return -1;
    }

    // Whether the character just before a byte offset, or at it, is a
    // letter or digit, as the UTF-16 unit next to the place is in the text
    // (the half of a surrogate pair is none).
    static bool WordCharBefore(const QByteArray &utf8, qsizetype at)
    {
        if (at <= 0)
            return false;
        qsizetype lead = at - 1;
        while (lead > 0 && (static_cast<unsigned char>(utf8[lead]) & 0xC0) == 0x80)
            --lead;
        const QString c = QString::fromUtf8(utf8.constData() + lead, at - lead);
        return !c.isEmpty() && c.back().isLetterOrNumber();
    }
    static bool WordCharAt(const QByteArray &utf8, qsizetype at)
    {
        if (at >= utf8.size())
            return false;
        qsizetype end = at + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            ++end;
        const QString c = QString::fromUtf8(utf8.constData() + at, end - at);
        return !c.isEmpty() && c.front().isLetterOrNumber();
    }

    QString needle_;
    QStringMatcher matcher_;
    bool ascii_ = false;
    QByteArray pattern_;              // the needle in lower case, when ASCII
    std::array<qsizetype, 256> shift_{};
    QList<QByteArray> folding_;       // characters that match one of it
    std::unique_ptr<Utf8Matcher> part_; // a needle not of ASCII: its longest ASCII run
};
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
    qsizetype index = 0;
    ListedEntryTexts::Text state = ListedEntryTexts::Text::Missing;
    bool match = false;
    QString error;
};
} // namespace

namespace {
// The entries alone, from first to last.  They are read and searched a
// batch at a time on every core; the results are then taken in date order,
// so the first entry that holds the text is found, as a scan day by day
// finds it.  The batches grow, so a match in the first entries costs little
// and a scan of the whole diary few hand-overs between the threads.
SearchResult scanEntries(const QDate &first, const QDate &last, const QString &text, const DiaryKey &key,
                         const std::function<void(const QDate &)> &progress)
{
    SearchResult result;
    const Utf8Matcher matcher(text);
    const ListedEntryTexts texts(first, last, key);
    QList<Probe> batch;
    qsizetype batchSize = 32;
    for (qsizetype from = 0; from < texts.size(); from += batchSize, batchSize = qMin<qsizetype>(batchSize * 2, 1024)) {
        const qsizetype to = qMin(texts.size(), from + batchSize);
        batch.resize(to - from);
        for (qsizetype i = from; i < to; ++i) {
            if (progress)
                progress(texts.Date(i));
            batch[i - from] = Probe{i, ListedEntryTexts::Text::Missing, false, QString()};
        }
        QtConcurrent::blockingMap(batch, [&](Probe &p) {
            // One buffer a thread: the texts are decompressed into it
            // without a new allocation (and its fresh pages) each time.
            thread_local QByteArray utf8;
            p.state = texts.Utf8(p.index, &utf8, &p.error);
            p.match = p.state == ListedEntryTexts::Text::Read && matcher.Contains(utf8);
            WipeTextUnder(key, &utf8);
        });
        for (const Probe &p : std::as_const(batch)) {
            if (p.state == ListedEntryTexts::Text::Unreadable) {
                result.unreadable << texts.Date(p.index);
                result.errors << p.error;
            } else if (p.match) {
                result.found = true;
                result.date = texts.Date(p.index);
                return result;
            }
        }
    }
    return result;
}
} // namespace

SearchResult SearchEntries(const QDate &first, const QDate &last, const QString &text,
                           const DiaryKey &key,
                           const std::function<void(const QDate &)> &progress)
{
    SearchResult result;
    if (text.isEmpty())
        return result;
    // The other versions first (a few files): the first day whose other
    // version holds the text ends the scan of the entries there.
    QDate otherHit;
    for (const OtherVersion &version : EveryOtherVersion() + EverySetAsideVersion()) {
        if (version.date < first || version.date > last || (otherHit.isValid() && version.date >= otherHit))
            continue;
        QByteArray plain;
        if (ReadOtherVersion(version, key, &plain, nullptr) && TextContains(EntryPlainText(plain), text))
            otherHit = version.date;
    }
    if (otherHit.isValid()) {
        result = scanEntries(first, otherHit, text, key, progress);
        if (!result.found) {
            result.found = true;
            result.date = otherHit;
            result.inOtherVersion = true;
        }
        return result;
    }
    return scanEntries(first, last, text, key, progress);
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

// UTF-16 units of UTF-8 bytes: one a character, two for those of four bytes.
qsizetype Utf16Units(const char *data, qsizetype size)
{
    qsizetype units = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        units += (byte & 0xC0) != 0x80;
        units += byte >= 0xF0;
    }
    return units;
}

} // namespace

QList<EntryMatches> FindAllEntries(const QDate &first, const QDate &last, const QString &text,
                                   const DiaryKey &key, bool wholeWords,
                                   const std::atomic_bool *cancel)
{
    QList<EntryMatches> found;
    if (text.isEmpty())
        return found;
    const Utf8Matcher matcher(text);
    const ListedEntryTexts texts(first, last, key);
    QList<EntryMatches> all(texts.size());
    QList<qsizetype> indexes(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        all[i].date = texts.Date(i);
        indexes[i] = i;
    }
    QtConcurrent::blockingMap(indexes, [&](qsizetype i) {
        if (cancel && *cancel)
            return;
        EntryMatches &m = all[i];
        thread_local QByteArray utf8; // as in scanEntries
        const auto wipe = qScopeGuard([&] { WipeTextUnder(key, &utf8); });
        const ListedEntryTexts::Text state = texts.Utf8(i, &utf8, &m.error);
        if (state == ListedEntryTexts::Text::Missing)
            return;
        if (state == ListedEntryTexts::Text::Unreadable) {
            if (m.error.isEmpty())
                m.error = QCoreApplication::translate("EntrySearch", "The entry could not be read");
            return;
        }
        QList<qsizetype> bytePlaces;
        if (matcher.PlacesInBytes(utf8, wholeWords, &bytePlaces)) {
            m.count = int(bytePlaces.size());
            if (!bytePlaces.isEmpty())
                SnippetOfBytes(utf8, bytePlaces.first(), matcher.NeedleBytes(), &m);
            return;
        }
        if (!matcher.Contains(utf8))
            return; // no place, whole word or not
        const QString plainText = QString::fromUtf8(utf8);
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
    // The other versions of days (a few files, read as they are): each
    // row after its day's.
    for (const OtherVersion &version : EveryOtherVersion() + EverySetAsideVersion()) {
        if (version.date < first || version.date > last || (cancel && *cancel))
            continue;
        EntryMatches m;
        m.date = version.date;
        m.otherVersion = true;
        QByteArray plain;
        if (!ReadOtherVersion(version, key, &plain, &m.error)) {
            found.append(std::move(m));
            continue;
        }
        const QString plainText = EntryPlainText(plain);
        const QList<int> places = MatchPlaces(plainText, text, wholeWords);
        if (places.isEmpty())
            continue;
        m.count = int(places.size());
        m.firstMatch = places.first();
        MakeSnippet(plainText, m.firstMatch, int(text.size()), &m);
        qsizetype at = found.size();
        while (at > 0 && found[at - 1].date > m.date)
            --at;
        found.insert(at, std::move(m));
    }
    return found;
}

// The snippet of a place given in bytes, made from the text around it only:
// a window wide enough on both sides that MakeSnippet cuts it where it
// would cut the whole text (it takes 30 characters before the place and
// about 90 after; 400 bytes are at least 100 characters).
void SnippetOfBytes(const QByteArray &utf8, qsizetype at, qsizetype length, EntryMatches *m)
{
    auto continuation = [&utf8](qsizetype i) {
        return (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;
    };
    qsizetype from = qMax<qsizetype>(0, at - 400);
    while (from > 0 && continuation(from))
        --from;
    qsizetype to = qMin(utf8.size(), at + length + 600);
    while (to < utf8.size() && continuation(to))
        ++to;
    const qsizetype before = Utf16Units(utf8.constData(), from);
    const qsizetype inWindow = Utf16Units(utf8.constData() + from, at - from);
    MakeSnippet(QString::fromUtf8(utf8.constData() + from, to - from), int(inWindow), int(length), m);
    m->firstMatch = int(before + inWindow);
}

