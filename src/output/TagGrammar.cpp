/*
 * Applies the tag grammar both to a QString and to raw UTF-8 bytes. Helpers read code points with
 * surrogate pairs joined, InTag and MayStartTag judge single characters, and TagBody reads one
 * name and drops any trailing '-' and '_'. TagsInText and TagNamesInUtf8 both find each '#', test
 * the character before it with MayStartTag, then call TagBody. TagName is built on TagsInText, and
 * TagFromName on InTag. The UTF-8 reader converts only a short window after each '#' and widens it
 * to MaxTagBytes only when the tag may run past that window.
 */
#include "output/TagGrammar.h"

#include <algorithm>
#include <cstring>

using taggrammar::InTag;
using taggrammar::MaxTagBytes;
using taggrammar::MayStartTag;
using taggrammar::TagBody;

namespace {

// The character at i (a pair of surrogates taken as one) and its width.
char32_t CodePointAt(const QString &text, qsizetype i, int *width)
{
    const QChar c = text.at(i);
    // A high surrogate with no low surrogate after it is returned alone, with width 1.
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
    // The caller must pass i of at least 1; i >= 2 is checked before reading two places back.
    if (c.isLowSurrogate() && i >= 2 && text.at(i - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(i - 2), c);
    return c.unicode();
}

} // namespace

bool taggrammar::InTag(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'-' || c == U'_';
}

bool taggrammar::MayStartTag(char32_t before)
{
    if (QChar::isSpace(before))
        return true;
    switch (QChar::category(before)) {
    case QChar::Punctuation_Open:
    case QChar::Punctuation_InitialQuote:
        return true;
    default:
        // The straight quotes are not in the opening or initial-quote categories, so they are
        // named here.
        return before == U'"' || before == U'\'';
    }
}

namespace {

bool IsColourCode(const QString &name)
{
    const qsizetype n = name.size();
    // Only these lengths can be a colour code; "#abcde" is never one.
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
    // A name of hexadecimal letters alone gives false, so "fab" stays a tag, while "0f0" gives
    // true and is dropped.
    return digit;
}

} // namespace

QString taggrammar::TagBody(const QString &text, qsizetype from, qsizetype *end)
{
    qsizetype i = from;
    // For "sea-" starting at from = 0, s, e and a set lastKept to 3; the '-' moves i to 4 but
    // leaves lastKept at 3, so the name is "sea".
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
    // *end is set even when no name is returned, so "2024" (no letter) gives an empty name with
    // end past its digits.
    if (!letter || lastKept == from)
        return QString();
    const QString name = text.mid(from, lastKept - from);
    return IsColourCode(name) ? QString() : name;
}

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
                // After a tag the search resumes at its end. Otherwise it resumes one past the
                // '#', and in "##x" the second '#' is rejected because a '#' comes before it.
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
    // The typed text must be exactly one whole tag. "sea-" becomes "#sea-", whose tag "#sea" has
    // length 4 against 5, so the result is empty.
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
            // A '-' is added only before a kept character, so leading and trailing separators
            // vanish: " Road  trip!" gives "Road-trip".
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

QStringList TagNamesInUtf8(const QByteArray &utf8, QList<qsizetype> *places)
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
            // A byte below 0x80 is a whole character. Otherwise the loop walks back over
            // continuation bytes (10xxxxxx) to the lead byte of the character before '#'.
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
        // Example: a 100-byte name has a 48-byte window, TagBody stops at 48, the tag counts as
        // running on, and the bytes are re-read up to 512.
        qsizetype window = std::min(size - at, qsizetype(48));
        QString body = QString::fromUtf8(data + at, window);
        QString name = TagBody(body, 0, &end);
        // (the rest of the window all '-' and '_', or a character cut at its end)
        const bool ranOn = end + 4 >= body.size()
            || std::all_of(body.cbegin() + end, body.cend(), [](QChar c) { return c == u'-' || c == u'_'; });
        // The wider read happens only when it covers more bytes than the window did.
        if (window < std::min(size - at, MaxTagBytes) && ranOn) {
            body = QString::fromUtf8(data + at, std::min(size - at, MaxTagBytes));
            name = TagBody(body, 0, &end);
        }
        if (!name.isEmpty()) {
            names << name;
            // The offset recorded is i, the '#' itself, not at, which is just after it.
            if (places)
                places->append(i);
        }
    }
    return names;
}
