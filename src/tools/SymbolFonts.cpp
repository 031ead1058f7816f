#include "tools/SymbolFonts.h"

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
