#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Builds a 16-bit icon library (.ICL): a small NE file whose resources are
// one icon group and one icon image per picture, numbered from 1 in the
// order given.  Each picture is stored at 32 by 32 with 32-bit colour and
// alpha and the matching transparency mask, so the desktop's icon extraction
// and IconLibrary read the icons back in the same order.  moduleName names
// the library inside the file (at most 255 bytes are kept).
QByteArray BuildIconLibrary(const QList<QImage> &icons, const QByteArray &moduleName);

// The icon resource of one picture: a device-independent bitmap of 32 by 64
// rows (colours with alpha, then the mask), as icon files and libraries
// store it.
QByteArray IconBitmap(const QImage &icon);
