#include "tools/SymbolFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QRegularExpression>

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
