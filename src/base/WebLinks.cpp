/*
 * Keeps the program's web addresses and opens links through a swappable function held in a
 * function-local static, so tests can replace it and later put the previous one back.
 */
#include "base/WebLinks.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
void openOnTheDesktop(const QString &address)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

WebAddressOpener &opener()
{
    static WebAddressOpener current = openOnTheDesktop;
    return current;
}
} // namespace

QString MakerWebSite()
{
    return QStringLiteral("https://quillary.example.org/");
}

QString BonusArtworkPage()
{
    return MakerWebSite() + QStringLiteral("bonusqy.htm");
}

void OpenWebAddress(const QString &address)
{
    opener()(address);
}

WebAddressOpener SetWebAddressOpener(WebAddressOpener replacement)
{
    WebAddressOpener previous = opener();
    // An empty replacement sets back the desktop opener, so opener() never holds an empty
    // function, which would throw when called.
    opener() = replacement ? std::move(replacement) : WebAddressOpener(openOnTheDesktop);
    return previous;
}
