#include "tools/SymbolFonts.h"

#include "richtext/SymbolFontText.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <QRawFont>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>

namespace {

std::function<QList<FontFacts>()> &Override()
{
    static std::function<QList<FontFacts>()> fonts;
    return fonts;
}

} // namespace

SymbolFontChoice ChooseSymbolFonts(const QList<FontFacts> &installed)
{
    SymbolFontChoice choice;
    for (const FontFacts &font : installed) {
        if (!font.outline || !font.symbol || font.family.isEmpty())
            continue;
        const bool known = std::any_of(choice.fonts.cbegin(), choice.fonts.cend(), [&](const QString &name) {
            return name.compare(font.family, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            choice.fonts.append(font.family);
    }
    std::stable_sort(choice.fonts.begin(), choice.fonts.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    if (choice.fonts.isEmpty())
        return choice;
    choice.preselected = int(choice.fonts.size()) - 1;
    for (int i = 0; i < choice.fonts.size(); ++i) {
        if (choice.fonts[i].toUpper().contains(QLatin1String("WINGDING"))) {
            choice.preselected = i;
            break;
        }
    }
    return choice;
}

QList<FontFacts> InstalledFonts()
{
    if (Override())
        return Override()();
    QList<FontFacts> out;
    const QStringList symbols = QFontDatabase::families(QFontDatabase::Symbol);
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    for (const QString &family : QFontDatabase::families()) {
        FontFacts facts;
        facts.family = family;
        facts.family.remove(foundry);
        facts.symbol = symbols.contains(family);
        if (facts.symbol && QFontDatabase::isSmoothlyScalable(family)) {
            const QRawFont raw = QRawFont::fromFont(QFont(family));
            facts.outline = !raw.fontTable("glyf").isEmpty() || !raw.fontTable("CFF ").isEmpty()
                            || !raw.fontTable("CFF2").isEmpty();
        }
        out.append(facts);
    }
    return out;
}

void SetInstalledFontsForTests(std::function<QList<FontFacts>()> fonts)
{
    Override() = std::move(fonts);
}

QChar SymbolCharacter(int code)
{
    return QChar(char16_t(0xF000 + code));
}

namespace {
// Unicode's blocks of symbols, as a symbol font fills them.
constexpr char32_t SymbolBlocks[][2] = {
    {0x00A1, 0x00BF}, // Latin-1 signs: section, degree, plus-minus, ...
                      // (not counted for the kind: a font of its own
                      // codes answers for these too)
    {0x0391, 0x03C9}, // Greek letters
    {0x2010, 0x205E}, // general punctuation: dashes, daggers, bullets
    {0x20A0, 0x20CF}, // currency
    {0x2100, 0x214F}, // letterlike symbols
    {0x2150, 0x218F}, // number forms
    {0x2190, 0x21FF}, // arrows
    {0x2200, 0x22FF}, // mathematical operators
    {0x2300, 0x23FF}, // technical
    {0x2460, 0x24FF}, // enclosed numbers and letters
    {0x2500, 0x25FF}, // box drawing, blocks, geometric shapes
    {0x2600, 0x27BF}, // miscellaneous symbols and dingbats
    {0x27C0, 0x27FF}, // mathematical symbols and arrows
    {0x2900, 0x297F}, // more arrows
    {0x2B00, 0x2BFF}, // symbols and arrows
};
constexpr int EnoughForAKind = 16;

bool Shown(const QRawFont &font, char32_t code)
{
    const QChar::Category category = QChar::category(code);
    return category != QChar::Other_NotAssigned && category != QChar::Separator_Space
        && category != QChar::Other_Control && category != QChar::Other_Format
        && font.supportsCharacter(code);
}
} // namespace

SymbolSet SymbolSetOf(const QString &family)
{
    SymbolSet set;
    const QRawFont font = QRawFont::fromFont(QFont(family));
    if (!font.isValid())
        return set;
    int beyondLatin1 = 0;
    for (const auto &block : SymbolBlocks) {
        for (char32_t code = block[0]; code <= block[1]; ++code) {
            if (Shown(font, code)) {
                set.characters.append(code);
                beyondLatin1 += code > 0xFF ? 1 : 0;
            }
        }
    }
    if (beyondLatin1 >= EnoughForAKind) {
        set.kind = SymbolSet::Kind::Unicode;
        return set;
    }
    set.characters.clear();
    for (int code = 32; code <= 255; ++code) {
        if (font.supportsCharacter(SymbolCharacter(code)))
            set.characters.append(char32_t(SymbolCharacter(code).unicode()));
    }
    if (set.characters.size() >= EnoughForAKind) {
        set.kind = SymbolSet::Kind::PrivateCodes;
        return set;
    }
    set.characters.clear();
    set.kind = SymbolSet::Kind::OwnCodes;
    for (char32_t code = 33; code <= 255; ++code) {
        if (code != 0xA0 && code != 0xAD && (code < 0x7F || code > 0x9F) && font.supportsCharacter(code))
            set.characters.append(code);
    }
    return set;
}

namespace {

struct NamedCode
{
    char32_t code;
    const char *name;
};

constexpr NamedCode UnicodeNames[] = {
#include "tools/SymbolNames.inc"
};

// The glyphs' names a TrueType font keeps in its "post" table (version 2),
// by glyph index; empty for a glyph with one of the 258 standard Macintosh
// names (plain letters and signs, named better by the character) or none.
QStringList PostGlyphNames(const QRawFont &font)
{
    const QByteArray post = font.fontTable("post");
    const auto *bytes = reinterpret_cast<const uchar *>(post.constData());
    if (post.size() < 34 || qFromBigEndian<quint32>(bytes) != 0x00020000)
        return {};
    const int count = qFromBigEndian<quint16>(bytes + 32);
    qsizetype at = 34 + 2 * qsizetype(count);
    if (post.size() < at)
        return {};
    QList<QByteArray> own;
    while (at < post.size()) {
        const int length = bytes[at];
        if (at + 1 + length > post.size())
            break;
        own << post.mid(at + 1, length);
        at += 1 + length;
    }
    QStringList names(count);
    for (int glyph = 0; glyph < count; ++glyph) {
        const int index = qFromBigEndian<quint16>(bytes + 34 + 2 * glyph);
        if (index >= 258 && index - 258 < own.size())
            names[glyph] = QString::fromLatin1(own[index - 258]);
    }
    return names;
}

// The glyphs' names of a font with PostScript (CFF) outlines, by glyph
// index: the names its charset gives from its own strings ("alpha",
// "universal"); empty for a glyph with one of the standard strings (plain
// letters and signs, named better by the character), for a CID-keyed font,
// and where the table is not as it should be.
QStringList CffGlyphNames(const QRawFont &font)
{
    const QByteArray cff = font.fontTable("CFF ");
    const auto *bytes = reinterpret_cast<const uchar *>(cff.constData());
    const qsizetype size = cff.size();
    auto card16 = [&](qsizetype at) { return at + 2 <= size ? int(qFromBigEndian<quint16>(bytes + at)) : -1; };
    auto offsetOf = [&](qsizetype at, int offSize) -> qint64 {
        if (offSize < 1 || offSize > 4 || at + offSize > size)
            return -1;
        qint64 value = 0;
        for (int i = 0; i < offSize; ++i)
            value = value * 256 + bytes[at + i];
        return value;
    };
    // An INDEX at at: its items' [start, end) and where the next structure begins.
    struct Index
    {
        QList<QPair<qsizetype, qsizetype>> items;
        qsizetype next = -1;
    };
    auto readIndex = [&](qsizetype at) {
        Index index;
        const int count = card16(at);
        if (count < 0)
            return index;
        if (count == 0) {
            index.next = at + 2;
            return index;
        }
        if (at + 3 > size)
            return index;
        const int offSize = bytes[at + 2];
        const qsizetype offsets = at + 3, data = offsets + qsizetype(count + 1) * offSize - 1;
        qint64 previous = offsetOf(offsets, offSize);
        for (int i = 1; i <= count; ++i) {
            const qint64 offset = offsetOf(offsets + qsizetype(i) * offSize, offSize);
            if (previous < 1 || offset < previous || data + offset > size)
                return Index();
            index.items.append({data + previous, data + offset});
            previous = offset;
        }
        index.next = data + previous;
        return index;
    };
    if (size < 4)
        return {};
    const Index names = readIndex(bytes[2]);
    const Index topDicts = names.next < 0 ? Index() : readIndex(names.next);
    const Index strings = topDicts.next < 0 ? Index() : readIndex(topDicts.next);
    if (topDicts.items.isEmpty() || strings.next < 0)
        return {};

    // The top DICT: the charset's and the outlines' offsets.
    qint64 charset = 0, charStrings = -1;
    bool cidKeyed = false;
    QList<double> operands;
    for (qsizetype at = topDicts.items[0].first; at < topDicts.items[0].second;) {
        const int b0 = bytes[at];
        if (b0 <= 21) {
            int op = b0;
            if (b0 == 12 && at + 1 < topDicts.items[0].second)
                op = 1200 + bytes[++at];
            if (op == 15 && !operands.isEmpty())
                charset = qint64(operands.last());
            else if (op == 17 && !operands.isEmpty())
                charStrings = qint64(operands.last());
            else if (op == 1230)
                cidKeyed = true;
            operands.clear();
            ++at;
        } else if (b0 == 28) {
            operands << double(qint16(card16(at + 1)));
            at += 3;
        } else if (b0 == 29) {
            operands << double(qint32(offsetOf(at + 1, 4)));
            at += 5;
        } else if (b0 == 30) {
            // A real number: nibbles to the one that ends it; not needed here.
            ++at;
            while (at < topDicts.items[0].second && (bytes[at] & 0x0F) != 0x0F && (bytes[at] >> 4) != 0x0F)
                ++at;
            ++at;
            operands << 0.0;
        } else if (b0 >= 32 && b0 <= 246) {
            operands << double(b0 - 139);
            ++at;
        } else if (b0 >= 247 && b0 <= 254 && at + 1 < size) {
            const int b1 = bytes[at + 1];
            operands << double(b0 <= 250 ? (b0 - 247) * 256 + b1 + 108 : -(b0 - 251) * 256 - b1 - 108);
            at += 2;
        } else {
            return {};
        }
    }
    if (cidKeyed || charset <= 2 || charStrings <= 0 || charStrings >= size)
        return {}; // a predefined charset names only standard glyphs
    const int glyphs = card16(charStrings);
    if (glyphs <= 1 || charset >= size)
        return {};

    constexpr int StandardStrings = 391;
    QStringList result(glyphs);
    auto name = [&](int glyph, int sid) {
        const int own = sid - StandardStrings;
        if (glyph < glyphs && own >= 0 && own < strings.items.size()) {
            const auto [from, to] = strings.items[own];
            result[glyph] = QString::fromLatin1(cff.mid(from, to - from));
        }
    };
    const int format = bytes[charset];
    qsizetype at = charset + 1;
    int glyph = 1; // glyph 0 is .notdef, not in the charset
    if (format == 0) {
        for (; glyph < glyphs && card16(at) >= 0; ++glyph, at += 2)
            name(glyph, card16(at));
    } else if (format == 1 || format == 2) {
        while (glyph < glyphs) {
            const int first = card16(at);
            const int left = format == 1 ? (at + 2 < size ? bytes[at + 2] : -1) : card16(at + 2);
            if (first < 0 || left < 0)
                break;
            at += format == 1 ? 3 : 4;
            for (int i = 0; i <= left && glyph < glyphs; ++i, ++glyph)
                name(glyph, first + i);
        }
    }
    return result;
}

// A PostScript glyph name said as Unicode says the character where the
// two agree ("infinity"; "alpha" is "greek small letter alpha", "Sigma"
// "greek capital letter sigma"); empty for any other ("arrowright",
// "theta1"), which is no name a listener knows.
QString GlyphNameAsUnicode(const QString &glyphName)
{
    static const QSet<QString> known = [] {
        QSet<QString> names;
        for (const NamedCode &named : UnicodeNames)
            names.insert(QString::fromLatin1(named.name));
        return names;
    }();
    if (glyphName.isEmpty())
        return {};
    const QString lower = glyphName.toLower();
    if (known.contains(lower))
        return lower;
    const QString greek = (glyphName.at(0).isUpper() ? QStringLiteral("greek capital letter ")
                                                     : QStringLiteral("greek small letter "))
        + lower;
    return known.contains(greek) ? greek : QString();
}

bool PrivateUse(char32_t code)
{
    return (code >= 0xE000 && code <= 0xF8FF) || code >= 0xF0000;
}

// A glyph's name as a screen reader may say it: "uni2605" is the character's
// name; a name made of the glyph's number or a private code says nothing
// (nor do a dingbat font's "a1" to "a191").
QString SpokenGlyphName(const QString &glyphName)
{
    static const QRegularExpression unicode(QStringLiteral("^(?:uni|u)([0-9A-F]{4,6})$"));
    static const QRegularExpression numbered(
        QStringLiteral("^(?:\\.notdef|\\.null|glyph\\d+|g\\d+|a\\d+|cid\\d+|index\\d+|[0-9.,_-]*)$"),
        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = unicode.match(glyphName); m.hasMatch()) {
        const char32_t code = m.captured(1).toUInt(nullptr, 16);
        return PrivateUse(code) ? QString() : UnicodeSymbolName(code);
    }
    return numbered.match(glyphName).hasMatch() ? QString() : GlyphNameAsUnicode(glyphName);
}

} // namespace

QString UnicodeSymbolName(char32_t code)
{
    const auto it = std::lower_bound(std::begin(UnicodeNames), std::end(UnicodeNames), code,
                                     [](const NamedCode &named, char32_t c) { return named.code < c; });
    return it != std::end(UnicodeNames) && it->code == code ? QString::fromLatin1(it->name) : QString();
}

QStringList SymbolNamesOf(const QString &family, const SymbolSet &set)
{
    // A font often draws the same glyph at two places: at its own or private
    // code and at the character's Unicode place, or (a font of dingbats) a
    // dingbat at a Latin-1 sign's place and at the dingbat's.  Such a glyph
    // is named by the character it is in Unicode's symbol blocks.
    const QRawFont font = QRawFont::fromFont(QFont(family));
    QHash<quint32, char32_t> twins;
    for (const NamedCode &named : UnicodeNames) {
        if (named.code <= 0xFF)
            continue; // where such a font puts its own symbols
        const QString text = QString::fromUcs4(&named.code, 1);
        const QList<quint32> glyphs = font.glyphIndexesForString(text);
        if (glyphs.size() == 1 && glyphs.first() != 0 && !twins.contains(glyphs.first()))
            twins.insert(glyphs.first(), named.code);
    }
    const auto glyphOf = [&font](char32_t code) {
        const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&code, 1));
        return glyphs.size() == 1 ? glyphs.first() : 0u;
    };

    // A font whose encoding is known (the Symbol font and its twins, the
    // Dingbats font): each of its codes is the character the encoding says
    // it draws there, as every plain-text view of the page gives it.
    const SymbolFontText::Encoding encoding = SymbolFontText::EncodingOf(family);
    QStringList names;
    names.reserve(set.characters.size());
    if (set.kind == SymbolSet::Kind::Unicode) {
        for (char32_t code : set.characters) {
            // A Latin-1 sign drawn as a symbol further on (a dingbat for "¢").
            // At a Latin-1 place a font of a known encoding draws what the
            // encoding says.
            const char32_t drawn = code <= 0xFF ? SymbolFontText::Drawn(encoding, int(code)) : 0;
            const char32_t twin = code <= 0xFF ? twins.value(glyphOf(code), 0) : 0;
            const QString name = UnicodeSymbolName(drawn ? drawn : twin >= 0x2000 ? twin : code);
            names << (name.isEmpty() ? QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper()
                                     : name);
        }
        return names;
    }
    QStringList glyphNames;
    if (encoding == SymbolFontText::Encoding::None) {
        glyphNames = PostGlyphNames(font);
        if (glyphNames.isEmpty())
            glyphNames = CffGlyphNames(font);
    }
    for (char32_t code : set.characters) {
        const uint own = set.kind == SymbolSet::Kind::PrivateCodes ? uint(code) - 0xF000 : uint(code);
        QString name;
        if (encoding != SymbolFontText::Encoding::None) {
            if (const char16_t drawn = SymbolFontText::Drawn(encoding, int(own)))
                name = UnicodeSymbolName(drawn);
        } else {
            // Else only what the font itself says: the same glyph at a
            // Unicode character's place, or a glyph named by its character
            // ("uni2605", "alpha").  A letter's place in a font of its own
            // encoding says nothing of what it draws there.
            const quint32 glyph = glyphOf(code);
            name = twins.contains(glyph) ? UnicodeSymbolName(twins.value(glyph)) : QString();
            if (name.isEmpty() && glyph > 0 && glyph < quint32(glyphNames.size()))
                name = SpokenGlyphName(glyphNames.at(int(glyph)));
        }
        if (name.isEmpty())
            name = QCoreApplication::translate("SymbolFonts", "Symbol %1 of %2").arg(own).arg(family);
        names << name;
    }
    return names;
}
