#include "output/Tags.h"

#include "output/EntryTextCache.h"
#include "base/Clock.h"
#include "richtext/RtfPlainText.h"
#include "store/Backups.h"
#include "store/EntryBatch.h"
#include "store/EntryFiles.h"

#include <QHash>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cstring>

namespace {

// The character at i (a pair of surrogates taken as one) and its width.
char32_t CodePointAt(const QString &text, qsizetype i, int *width)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *width = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    *width = 1;
    return c.unicode();
}

// The character before i, a pair of surrogates taken as one.
char32_t CodePointBefore(const QString &text, qsizetype i)
{
    const QChar c = text.at(i - 1);
    if (c.isLowSurrogate() && i >= 2 && text.at(i - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(i - 2), c);
    return c.unicode();
}

bool InTag(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'-' || c == U'_';
}

// What may stand just before the '#' of a tag: a blank, or an opening
// bracket or quote.
bool MayStartTag(char32_t before)
{
    if (QChar::isSpace(before))
        return true;
    switch (QChar::category(before)) {
    case QChar::Punctuation_Open:
    case QChar::Punctuation_InitialQuote:
        return true;
    default:
        return before == U'"' || before == U'\'';
    }
}

bool IsColourCode(const QString &name)
{
    const qsizetype n = name.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return false;
    bool digit = false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            digit = true;
        else if (!((u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
            return false;
    }
    return digit;
}

// The tag whose body starts at from (just after a '#'), or an empty name.
QString TagBody(const QString &text, qsizetype from, qsizetype *end)
{
    qsizetype i = from;
    qsizetype lastKept = from; // one past the last character that is not '-' or '_'
    bool letter = false;
    while (i < text.size()) {
        int width = 1;
        const char32_t c = CodePointAt(text, i, &width);
        if (!InTag(c))
            break;
        if (QChar::isLetter(c))
            letter = true;
        i += width;
        if (c != U'-' && c != U'_')
            lastKept = i;
    }
    *end = lastKept;
    if (!letter || lastKept == from)
        return QString();
    const QString name = text.mid(from, lastKept - from);
    return IsColourCode(name) ? QString() : name;
}

} // namespace

QList<TagPlace> TagsInText(const QString &text)
{
    QList<TagPlace> places;
    qsizetype at = text.indexOf(QLatin1Char('#'));
    while (at >= 0) {
        qsizetype next = at + 1;
        if (at == 0 || MayStartTag(CodePointBefore(text, at))) {
            qsizetype end = at + 1;
            const QString name = TagBody(text, at + 1, &end);
            if (!name.isEmpty()) {
                places.append(TagPlace{int(at), int(end - at), name});
                next = end;
            }
        }
        at = text.indexOf(QLatin1Char('#'), next);
    }
    return places;
}

QString TagKey(const QString &name)
{
    return name.toCaseFolded();
}

QString TagName(const QString &typed)
{
    QString t = typed.trimmed();
    if (!t.startsWith(QLatin1Char('#')))
        t.prepend(QLatin1Char('#'));
    const QList<TagPlace> places = TagsInText(t);
    if (places.size() != 1 || places.first().start != 0 || places.first().length != t.size())
        return QString();
    return places.first().name;
}

QString TagFromName(const QString &name)
{
    QString tag;
    bool gap = false;
    for (qsizetype i = 0; i < name.size();) {
        int width = 1;
        const char32_t c = CodePointAt(name, i, &width);
        if (InTag(c)) {
            if (gap && !tag.isEmpty())
                tag += QLatin1Char('-');
            gap = false;
            tag += name.mid(i, width);
        } else {
            gap = true;
        }
        i += width;
    }
    return tag;
}

namespace {
constexpr qsizetype MaxTagBytes = 512;
}

namespace {

QStringList TagsInUtf8(const QByteArray &utf8, QList<qsizetype> *places)
{
    QStringList names;
    const char *data = utf8.constData();
    const qsizetype size = utf8.size();
    qsizetype at = 0;
    while (at < size) {
        const void *hash = std::memchr(data + at, '#', size_t(size - at));
        if (!hash)
            break;
        const qsizetype i = static_cast<const char *>(hash) - data;
        at = i + 1;
        if (i > 0) {
            const auto previous = static_cast<unsigned char>(data[i - 1]);
            if (previous < 0x80) {
                if (!MayStartTag(previous))
                    continue;
            } else {
                qsizetype lead = i - 1;
                while (lead > 0 && (static_cast<unsigned char>(data[lead]) & 0xC0) == 0x80)
                    --lead;
                const QString before = QString::fromUtf8(data + lead, i - lead);
                int width = 1;
                if (before.isEmpty() || !MayStartTag(CodePointAt(before, 0, &width)))
                    continue;
            }
        }
        // Most tags are short: a few bytes are converted first, more only
        // when the tag runs on to their end.
        qsizetype end = 0;
        qsizetype window = std::min(size - at, qsizetype(48));
        QString body = QString::fromUtf8(data + at, window);
        QString name = TagBody(body, 0, &end);
        // (the rest of the window all '-' and '_', or a character cut at its end)
        const bool ranOn = end + 4 >= body.size()
            || std::all_of(body.cbegin() + end, body.cend(), [](QChar c) { return c == u'-' || c == u'_'; });
        if (window < std::min(size - at, MaxTagBytes) && ranOn) {
            body = QString::fromUtf8(data + at, std::min(size - at, MaxTagBytes));
            name = TagBody(body, 0, &end);
        }
        if (!name.isEmpty()) {
            names << name;
            if (places)
                places->append(i);
        }
    }
    return names;
}

} // namespace

QStringList TagNamesInUtf8(const QByteArray &utf8)
{
    return TagsInUtf8(utf8, nullptr);
}

namespace {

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
            QByteArray utf8;
            const ListedEntryTexts::Text state = texts.Utf8(i, &utf8, &scan.error);
            if (state == ListedEntryTexts::Text::Unreadable && scan.error.isEmpty())
                scan.error = QStringLiteral("The entry of %1 could not be read").arg(texts.Date(i).toString(Qt::ISODate));
            if (state == ListedEntryTexts::Text::Read) {
                scan.read = true;
                // Most entries hold no '#' at all: they are not converted.
                if (std::memchr(utf8.constData(), '#', size_t(utf8.size()))) {
                    QList<qsizetype> places;
                    const QStringList names = TagsInUtf8(utf8, wanted ? &places : nullptr);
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
            WipeTextUnder(key, &utf8);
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

bool AsciiTagByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// A name as RTF text: ASCII as it is, the rest as \uN? escapes.
QByteArray RtfText(const QString &name)
{
    QByteArray bytes;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x80 && u != '\\' && u != '{' && u != '}')
            bytes += char(u);
        else
            bytes += "\\u" + QByteArray::number(qint16(u)) + '?';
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
    // The tag as it stands in the file, when it is written as plain ASCII
    // there: each '#' followed by the name in any case and no more of a tag.
    const QByteArray name = from.toUtf8();
    const QByteArray replacement = RtfText(to);
    QByteArray out;
    out.reserve(rtf.size() + 64);
    qsizetype i = 0;
    while (i < rtf.size()) {
        const qsizetype at = rtf.indexOf('#', i);
        if (at < 0) {
            out += rtf.mid(i);
            break;
        }
        out += rtf.mid(i, at + 1 - i);
        i = at + 1;
        const qsizetype end = i + name.size();
        const char previous = at > 0 ? rtf.at(at - 1) : ' ';
        if (!AsciiTagByte(previous) && !QByteArrayView("/&#.=?:@%").contains(previous) && end <= rtf.size()
            && QByteArrayView(rtf).sliced(i, name.size()).compare(name, Qt::CaseInsensitive) == 0
            && (end == rtf.size() || !AsciiTagByte(rtf.at(end)))) {
            out += replacement;
            i = end;
        }
    }
    // Only the tags changed, all of them: else (a tag split by formatting,
    // a '#' in a field's code) the entry is left as it is.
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
