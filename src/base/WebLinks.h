#pragma once

#include <QString>
#include <functional>

// The program's web pages, kept in this one place.
QString MakerWebSite();      // the home page
QString BonusArtworkPage();  // the page with the bonus icon sets

// Hands a web address (or any link) to the desktop's default handler, the
// user's browser; the program does not wait for it or check the result.
void OpenWebAddress(const QString &address);

// Tests take the opening over; returns the previous opener.  An empty
// opener sets back the desktop's.
using WebAddressOpener = std::function<void(const QString &address)>;
WebAddressOpener SetWebAddressOpener(WebAddressOpener opener);
