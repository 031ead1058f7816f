#include "tools/SymbolFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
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

bool PrivateUse(char32_t code)
{
    return (code >= 0xE000 && code <= 0xF8FF) || code >= 0xF0000;
}

// A glyph's name as a screen reader may say it: "uni2605" is the character's
// name; a name made of the glyph's number or a private code says nothing.
QString SpokenGlyphName(const QString &glyphName)
{
    static const QRegularExpression unicode(QStringLiteral("^(?:uni|u)([0-9A-F]{4,6})$"));
    static const QRegularExpression numbered(
        QStringLiteral("^(?:\\.notdef|\\.null|glyph\\d+|g\\d+|cid\\d+|index\\d+|[0-9.,_-]*)$"),
        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = unicode.match(glyphName); m.hasMatch()) {
        const char32_t code = m.captured(1).toUInt(nullptr, 16);
        return PrivateUse(code) ? QString() : UnicodeSymbolName(code);
    }
    return numbered.match(glyphName).hasMatch() ? QString() : glyphName;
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
    QStringList names;
    names.reserve(set.characters.size());
    if (set.kind == SymbolSet::Kind::Unicode) {
        for (char32_t code : set.characters) {
            const QString name = UnicodeSymbolName(code);
            names << (name.isEmpty() ? QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper()
                                     : name);
        }
        return names;
    }
    // A font of its own or private codes often draws the same glyph at the
    // character's Unicode place too: the glyph is named by that character.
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
    const QStringList glyphNames = PostGlyphNames(font);
    for (char32_t code : set.characters) {
        const QString text = QString::fromUcs4(&code, 1);
        const QList<quint32> glyphs = font.glyphIndexesForString(text);
        const quint32 glyph = glyphs.size() == 1 ? glyphs.first() : 0;
        QString name = twins.contains(glyph) ? UnicodeSymbolName(twins.value(glyph)) : QString();
        if (name.isEmpty() && glyph > 0 && glyph < quint32(glyphNames.size()))
            name = SpokenGlyphName(glyphNames.at(int(glyph)));
        if (name.isEmpty()) {
            const uint shown = set.kind == SymbolSet::Kind::PrivateCodes ? uint(code) - 0xF000 : uint(code);
            name = QStringLiteral("Symbol %1 of %2").arg(shown).arg(family);
        }
        names << name;
    }
    return names;
}
