#include "output/Tags.h"

#include "output/EntryTextCache.h"
#include "base/Clock.h"
#include "richtext/RtfCodePage.h"
#include "richtext/RtfPlainText.h"
#include "store/Backups.h"
#include "store/EntryBatch.h"
#include "store/EntryFiles.h"

#include <QHash>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cstring>

using taggrammar::InTag;
using taggrammar::MaxTagBytes;
using taggrammar::MayStartTag;
using taggrammar::TagBody;

namespace {

// What the names of the tags looked for begin with in ASCII: an entry in
// which no '#' is followed by one of them (without regard to case) holds
// none of those tags, and is passed over without a character of it
// converted, as Find All's matcher passes over an entry without its text.
class WantedStarts
{
public:
    explicit WantedStarts(const QSet<QString> &keys)
    {
        for (const QString &key : keys) {
            QByteArray start;
            for (QChar c : key) {
                if (c.unicode() >= 0x80)
                    break;
                start += char(c.unicode());
            }
            if (start.isEmpty())
                everyHash_ = true; // (a name that begins beyond ASCII)
            starts_ << start;
        }
    }

    // False only when no '#' of the text can start one of the tags.
    bool MayHold(const QByteArray &utf8) const
    {
        if (everyHash_)
            return true;
        const char *data = utf8.constData();
        const qsizetype size = utf8.size();
        for (const void *hash = std::memchr(data, '#', size_t(size)); hash;) {
            const qsizetype after = static_cast<const char *>(hash) - data + 1;
            for (const QByteArray &start : starts_) {
                qsizetype k = 0;
                for (; k < start.size() && after + k < size; ++k) {
                    const auto byte = static_cast<unsigned char>(data[after + k]);
                    // A character beyond ASCII may fold to an ASCII letter:
                    // the tag reader decides.
                    if (byte >= 0x80)
                        return true;
                    const char lower = byte >= 'A' && byte <= 'Z' ? char(byte + ('a' - 'A')) : char(byte);
                    if (lower != start.at(k))
                        break;
                }
                if (k == start.size())
                    return true;
            }
            if (after >= size)
                break;
            hash = std::memchr(data + after, '#', size_t(size - after));
        }
        return false;
    }

private:
    QList<QByteArray> starts_;
    bool everyHash_ = false;
};

// The tags of each entry of a listing, read on every core, a part at a time;
// found runs in date order with each entry's text and its tags.
// With wanted (tag keys), only the entries that hold one of them are given,
// with their whole text and the places of their tags; else every entry with
// a tag, with the tags' names only.
template <typename Found>
void ScanTags(const ListedEntryTexts &texts, const DiaryKey &key, const QSet<QString> *wanted,
              const std::atomic_bool *cancel, QStringList *unreadable, const Found &found)
{
    constexpr qsizetype part = 512;
    const WantedStarts starts(wanted ? *wanted : QSet<QString>());
    struct Scan
    {
        bool read = false;
        QList<TagPlace> tags; // names only
        EntryMatches row;     // with wanted: the entry's row
        QSet<QString> held;   // with wanted: the tags of them it holds
        QString error;
    };
    for (qsizetype from = 0; from < texts.size(); from += part) {
        if (cancel && *cancel)
            return;
        const qsizetype to = std::min(texts.size(), from + part);
        QList<Scan> scans(to - from);
        QList<qsizetype> indexes(to - from);
        for (qsizetype i = from; i < to; ++i)
            indexes[i - from] = i;
        QtConcurrent::blockingMap(indexes, [&](qsizetype i) {
            if (cancel && *cancel)
                return;
            Scan &scan = scans[i - from];
            // One buffer a thread, as Find All's: no allocation an entry,
            // and under a password one wipe of what the entry filled.
            thread_local QByteArray utf8;
            const auto wipe = qScopeGuard([&] { WipeTextUnder(key, &utf8); });
            const ListedEntryTexts::Text state = texts.Utf8(i, &utf8, &scan.error);
            if (state == ListedEntryTexts::Text::Unreadable && scan.error.isEmpty())
                scan.error = QCoreApplication::translate("Tags", "The entry of %1 could not be read").arg(texts.Date(i).toString(Qt::ISODate));
            if (state == ListedEntryTexts::Text::Read) {
                scan.read = true;
                // Most entries hold no '#' at all, or none before the
                // tags looked for: they are not converted.
                if (std::memchr(utf8.constData(), '#', size_t(utf8.size())) && (!wanted || starts.MayHold(utf8))) {
                    QList<qsizetype> places;
                    const QStringList names = TagNamesInUtf8(utf8, wanted ? &places : nullptr);
                    for (qsizetype n = 0; n < names.size(); ++n) {
                        if (!wanted) {
                            scan.tags.append(TagPlace{-1, 0, names[n]});
                            continue;
                        }
                        const QString nameKey = TagKey(names[n]);
                        if (!wanted->contains(nameKey))
                            continue;
                        if (scan.row.count++ == 0)
                            SnippetOfBytes(utf8, places[n], names[n].size() + 1, &scan.row);
                        scan.held.insert(nameKey);
                        scan.tags.append(TagPlace{-1, 0, names[n]});
                    }
                }
            }
        });
        for (qsizetype i = from; i < to; ++i) {
            Scan &scan = scans[i - from];
            if (!scan.read && !scan.error.isEmpty()) {
                if (unreadable)
                    *unreadable << scan.error;
                found(texts.Date(i), scan);
            } else if (!scan.tags.isEmpty()) {
                found(texts.Date(i), scan);
            }
            scan.row.snippet.fill(QChar(0));
        }
    }
}

} // namespace

bool NameBefore(const QString &a, const QString &b)
{
    // Without regard to case ("#anna" beside "#Anna"), in the user's language.
    const int byName = QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded());
    return byName != 0 ? byName < 0 : a < b;
}

QList<TagSummary> DiaryTags(const QDate &first, const QDate &last, const DiaryKey &key, TagOrder order,
                            QStringList *unreadable, const std::atomic_bool *cancel)
{
    const ListedEntryTexts texts(first, last, key);
    QHash<QString, TagSummary> tags;
    ScanTags(texts, key, nullptr, cancel, unreadable,
             [&](const QDate &date, const auto &scan) {
                 if (!scan.error.isEmpty())
                     return;
                 QSet<QString> counted;
                 for (const TagPlace &place : scan.tags) {
                     const QString tagKey = TagKey(place.name);
                     TagSummary &summary = tags[tagKey];
                     // Dates come in order: the latest spelling wins.
                     summary.name = place.name;
                     summary.last = date;
                     if (!counted.contains(tagKey)) {
                         counted.insert(tagKey);
                         ++summary.entries;
                     }
                 }
             });
    QList<TagSummary> list = tags.values();
    std::sort(list.begin(), list.end(), [order](const TagSummary &a, const TagSummary &b) {
        if (order == TagOrder::ByUse && a.entries != b.entries)
            return a.entries > b.entries;
        return NameBefore(a.name, b.name);
    });
    return list;
}

QList<EntryMatches> EntriesWithTags(const QDate &first, const QDate &last, const DiaryKey &key,
                                    const QStringList &tags, bool all, const std::atomic_bool *cancel)
{
    QList<EntryMatches> found;
    QSet<QString> wanted;
    for (const QString &tag : tags)
        wanted.insert(TagKey(tag.startsWith(QLatin1Char('#')) ? tag.mid(1) : tag));
    if (wanted.isEmpty())
        return found;
    const ListedEntryTexts texts(first, last, key);
    ScanTags(texts, key, &wanted, cancel, nullptr,
             [&](const QDate &date, const auto &scan) {
                 EntryMatches m;
                 m.date = date;
                 if (!scan.error.isEmpty()) {
                     m.error = scan.error;
                     found.append(m);
                     return;
                 }
                 if (scan.row.count == 0 || (all && scan.held.size() != wanted.size()))
                     return;
                 m = scan.row;
                 m.date = date;
                 found.append(m);
             });
    return found;
}

namespace {

// The places of a tag in an entry's RTF: a light walk over the file that
// knows, at each byte, whether it is text of the page, and decodes the
// characters as the reader does (\'hh in the code page of the font or the
// document, \uN with the \ucN characters that stand in for it), so that a
// tag is found however its letters are written in the file.
class RtfTagWalk
{
public:
    struct Span
    {
        qsizetype from = 0; // the first byte of the name, just after the '#'
        qsizetype to = 0;   // one past its last byte
        int uc = 1;         // the characters a \uN stands with there
    };

    explicit RtfTagWalk(const QByteArray &rtf) : rtf_(rtf) {}

    // Where a tag whose key is the one given stands as text of the page.
    QList<Span> Spans(const QString &key)
    {
        QList<Span> spans;
        const qsizetype n = rtf_.size();
        qsizetype i = 0;
        while (i < n) {
            const char c = rtf_.at(i);
            if (c == '{') {
                stack_.append(state_);
                groupStart_ = true;
                ++i;
                continue;
            }
            if (c == '}') {
                if (!stack_.isEmpty())
                    state_ = stack_.takeLast();
                if (stack_.size() < fontTableDepth_)
                    fontTableDepth_ = -1;
                groupStart_ = false;
                ++i;
                continue;
            }
            if (c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            if (c == '\\') {
                i = Control(i);
                continue;
            }
            groupStart_ = false;
            ++i;
            if (state_.skip)
                continue;
            if (c == '#' && MayStartTag(previous_)) {
                Span span;
                if (NameAt(i, key, &span))
                    spans.append(span);
                previous_ = U'#';
                continue;
            }
            const QString decoded = Decode(QByteArrayView(&c, 1));
            if (!decoded.isEmpty())
                previous_ = decoded.back().unicode();
        }
        return spans;
    }

private:
    struct State
    {
        int font = -1;
        int uc = 1;
        bool skip = false; // not text of the page (a table, a picture, a field's code)
    };
    struct Word
    {
        QByteArray word; // a control word, or empty for a control symbol
        char symbol = 0;
        int param = 0;
        bool hasParam = false;
        qsizetype end = 0;
    };

    Word ReadControl(qsizetype at) const
    {
        Word w;
        const qsizetype n = rtf_.size();
        qsizetype i = at + 1;
        if (i >= n) {
            w.end = i;
            return w;
        }
        const char c = rtf_.at(i);
        const auto letter = [](char x) { return (x >= 'a' && x <= 'z') || (x >= 'A' && x <= 'Z'); };
        const auto digit = [](char x) { return x >= '0' && x <= '9'; };
        if (letter(c)) {
            const qsizetype start = i;
            while (i < n && letter(rtf_.at(i)))
                ++i;
            w.word = rtf_.mid(start, i - start);
            const bool negative = i < n && rtf_.at(i) == '-';
            if (negative)
                ++i;
            qint64 value = 0;
            while (i < n && digit(rtf_.at(i))) {
                w.hasParam = true;
                value = std::min<qint64>(value * 10 + (rtf_.at(i) - '0'), 1 << 30);
                ++i;
            }
            w.param = int(negative ? -value : value);
            if (i < n && rtf_.at(i) == ' ')
                ++i;
            w.end = i;
            return w;
        }
        w.symbol = c;
        if (c == '\'') {
            bool ok = false;
            w.param = i + 2 < n ? rtf_.mid(i + 1, 2).toInt(&ok, 16) : -1;
            if (!ok)
                w.param = -1;
            w.end = std::min(n, i + 3);
            return w;
        }
        w.end = i + 1;
        return w;
    }

    int CodePage() const
    {
        const int font = state_.font >= 0 ? state_.font : defaultFont_;
        const int page = charsets_.value(font, 0);
        return page != 0 ? page : documentCodePage_;
    }

    QString Decode(QByteArrayView bytes) const
    {
        RtfCodePage::Decoder decoder(CodePage());
        return decoder.Decode(bytes);
    }

    // The \ucN characters after a \uN, from i; where they end.
    qsizetype SkipFallback(qsizetype i, int count) const
    {
        const qsizetype n = rtf_.size();
        for (int k = 0; k < count && i < n;) {
            const char c = rtf_.at(i);
            if (c == '{' || c == '}')
                break;
            if (c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            i = c == '\\' ? ReadControl(i).end : i + 1;
            ++k;
        }
        return i;
    }

    // A control word or symbol at i: what it changes; where it ends.
    qsizetype Control(qsizetype i)
    {
        static const QSet<QByteArray> destinations = {
            "fonttbl",  "colortbl", "stylesheet", "info",       "pict",          "fldinst",        "object",
            "objdata",  "listtable", "listoverridetable", "revtbl", "rsidtbl",   "generator",      "themedata",
            "datastore", "latentstyles", "xmlnstbl", "colorschememapping", "nonshppict", "bkmkstart", "bkmkend"};
        const Word w = ReadControl(i);
        const bool first = groupStart_;
        groupStart_ = false;
        if (w.word.isEmpty()) {
            if (w.symbol == '*' && first) {
                state_.skip = true;
            } else if (w.symbol == '\'' && !state_.skip && w.param >= 0) {
                const char byte = char(w.param);
                const QString decoded = Decode(QByteArrayView(&byte, 1));
                if (!decoded.isEmpty())
                    previous_ = decoded.back().unicode();
            } else if (w.symbol == '\\' || w.symbol == '{' || w.symbol == '}') {
                previous_ = char32_t(w.symbol);
            } else if (w.symbol == '~') {
                previous_ = U'\u00a0';
            }
            return w.end;
        }
        if (first && destinations.contains(w.word)) {
            state_.skip = true;
            if (w.word == "fonttbl")
                fontTableDepth_ = int(stack_.size());
            return w.end;
        }
        const bool inFontTable = fontTableDepth_ >= 0 && stack_.size() >= fontTableDepth_;
        if (w.word == "f") {
            if (inFontTable)
                definingFont_ = w.param;
            else
                state_.font = w.param;
        } else if (w.word == "fcharset" && inFontTable) {
            charsets_.insert(definingFont_, RtfCodePage::OfCharset(w.param));
        } else if (w.word == "cpg" && inFontTable) {
            charsets_.insert(definingFont_, w.param);
        } else if (w.word == "ansicpg" && w.param > 0) {
            documentCodePage_ = w.param;
        } else if (w.word == "deff") {
            defaultFont_ = w.param;
        } else if (w.word == "uc" && w.param >= 0) {
            state_.uc = w.param;
        } else if (w.word == "u") {
            if (!state_.skip)
                previous_ = char16_t(w.param < 0 ? w.param + 65536 : w.param);
            return SkipFallback(w.end, state_.uc);
        } else if (w.word == "bin" && w.param > 0) {
            return std::min(rtf_.size(), w.end + w.param);
        } else if (w.word == "par" || w.word == "line" || w.word == "tab" || w.word == "cell" || w.word == "row"
                   || w.word == "sect" || w.word == "page" || w.word == "column" || w.word == "pard") {
            if (w.word != "pard")
                previous_ = U' ';
        }
        return w.end;
    }

    // The tag's name read from just after its '#': a span when it is the
    // tag of the key, written in the one run of text (a formatting change
    // or a group inside it ends it there).
    bool NameAt(qsizetype at, const QString &key, Span *span) const
    {
        const qsizetype n = rtf_.size();
        RtfCodePage::Decoder decoder(CodePage());
        QString body;
        QList<qsizetype> ends; // where each character of body ends in the file
        qsizetype i = at;
        auto add = [&](const QString &text, qsizetype end) {
            body += text;
            for (qsizetype k = 0; k < text.size(); ++k)
                ends.append(end);
        };
        while (i < n && body.size() < MaxTagBytes) {
            const char c = rtf_.at(i);
            if (c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            if (c == '{' || c == '}')
                break;
            if (c == '\\') {
                const Word w = ReadControl(i);
                if (w.symbol == '\'' && w.param >= 0) {
                    const char byte = char(w.param);
                    add(decoder.Decode(QByteArrayView(&byte, 1)), w.end);
                    i = w.end;
                    continue;
                }
                if (w.word == "u") {
                    i = SkipFallback(w.end, state_.uc);
                    add(QString(QChar(char16_t(w.param < 0 ? w.param + 65536 : w.param))), i);
                    continue;
                }
                break;
            }
            ++i;
            add(decoder.Decode(QByteArrayView(&c, 1)), i);
            // An ASCII character no tag holds ends it.
            if (static_cast<unsigned char>(c) < 0x80 && !InTag(char32_t(c)))
                break;
        }
        qsizetype end = 0;
        const QString name = TagBody(body, 0, &end);
        if (name.isEmpty() || TagKey(name) != key)
            return false;
        span->from = at;
        span->to = ends.at(end - 1);
        span->uc = state_.uc;
        return true;
    }

    const QByteArray &rtf_;
    State state_;
    QList<State> stack_;
    bool groupStart_ = false;
    int fontTableDepth_ = -1;
    int definingFont_ = -1;
    int defaultFont_ = -1;
    int documentCodePage_ = RtfCodePage::Ansi;
    QHash<int, int> charsets_; // font: code page
    char32_t previous_ = U' ';  // the character of the page before
};

// A name as RTF text: ASCII as it is, the rest as \uN escapes followed by
// as many stand-ins as \ucN says where it goes.
QByteArray RtfText(const QString &name, int uc)
{
    QByteArray bytes;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x80 && u != '\\' && u != '{' && u != '}')
            bytes += char(u);
        else
            bytes += "\\u" + QByteArray::number(qint16(u)) + (uc == 0 ? QByteArray(" ") : QByteArray(uc, '?'));
    }
    return bytes;
}

// The plain text with every tag named from renamed.
QString RenamedText(const QString &text, const QString &from, const QString &to)
{
    QString renamed = text;
    const QString key = TagKey(from);
    const QList<TagPlace> places = TagsInText(text);
    for (auto it = places.crbegin(); it != places.crend(); ++it)
        if (TagKey(it->name) == key)
            renamed.replace(it->start + 1, it->length - 1, to);
    return renamed;
}

} // namespace

QByteArray RenameTagInRtf(const QByteArray &rtf, const QString &from, const QString &to)
{
    const QString before = EntryPlainText(rtf);
    const QString expected = RenamedText(before, from, to);
    if (expected == before)
        return QByteArray();
    const QList<RtfTagWalk::Span> spans = RtfTagWalk(rtf).Spans(TagKey(from));
    if (spans.isEmpty())
        return QByteArray();
    QByteArray out;
    out.reserve(rtf.size() + 64);
    qsizetype i = 0;
    for (const RtfTagWalk::Span &span : spans) {
        out.append(QByteArrayView(rtf).sliced(i, span.from - i));
        out += RtfText(to, span.uc);
        i = span.to;
    }
    out.append(QByteArrayView(rtf).sliced(i));
    // Only the tags changed, all of them: else (a tag split by formatting,
    // written in a way the walk does not read) the entry is left as it is.
    if (EntryPlainText(out) != expected)
        return QByteArray();
    return out;
}

TagRename RenameTag(const QString &from, const QString &to, const DiaryKey &key)
{
    TagRename outcome;
    const QList<EntryMatches> entries = EntriesWithTags(QDate(1, 1, 1), QDate(9999, 12, 31), key, {from}, true);
    for (const EntryMatches &m : entries)
        if (!m.error.isEmpty())
            outcome.failed << m.error;
    if (entries.isEmpty() || from == to)
        return outcome;
    const auto lock = LockSnapshots();
    if (MakeSnapshot(Now(), true, nullptr, &outcome.error, QStringLiteral("before renaming a tag"))
        == SnapshotResult::Failed)
        return outcome;
    constexpr qsizetype BatchEntries = 250;
    EntryBatch batch(key);
    auto commit = [&] {
        const qsizetype pending = batch.Pending();
        const QStringList failed = batch.Commit();
        outcome.failed << failed;
        outcome.written += int(pending - failed.size());
    };
    for (const EntryMatches &m : entries) {
        if (!m.error.isEmpty())
            continue;
        const QString fileName = EntryFileName(m.date);
        QByteArray rtf;
        QString error;
        if (!ReadEntryFile(fileName, key, &rtf, &error)) {
            outcome.failed << error;
            continue;
        }
        const QByteArray renamed = RenameTagInRtf(rtf, from, to);
        WipeTextUnder(key, &rtf);
        if (renamed.isEmpty()) {
            outcome.leftAsIs << fileName;
            continue;
        }
        QByteArray plain = renamed;
        if (!batch.Write(fileName, plain, &error))
            outcome.failed << error;
        WipeTextUnder(key, &plain);
        if (batch.Pending() >= BatchEntries)
            commit();
    }
    commit();
    return outcome;
}
