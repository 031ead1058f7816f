// libFuzzer target: the icon library reader (.ICO, NE .ICL, PE .EXE/.DLL),
// every icon decoded; then the icons it gave written as a library of our
// own and read again, which must give the same icons in the same order.
// Crashes, hangs and sanitizer reports are the other findings.

#include "tools/IconLibrary.h"
#include "tools/IconLibraryWriter.h"

#include <QGuiApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

namespace {
QImage Comparable(const QImage &image)
{
    // Fully transparent pixels differ only in colours nobody sees.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const IconLibrary library = IconLibrary::FromBytes(bytes);
    QList<QImage> icons;
    for (int i = 0; i < library.Count(); ++i) {
        const QImage icon = library.Icon(i);
        if (icon.isNull())
            continue;
        if (icon.size() != QSize(IconLibrary::IconSize, IconLibrary::IconSize))
            std::abort();
        icons.append(icon);
    }
    DecodeIconPicture(bytes);
    if (icons.isEmpty())
        return 0;
    const IconLibrary again = IconLibrary::FromBytes(BuildIconLibrary(icons, "fuzz"));
    if (again.Count() != icons.size())
        std::abort(); // what we write we must read
    for (int i = 0; i < icons.size(); ++i) {
        if (Comparable(again.Icon(i)) != Comparable(icons.at(i)))
            std::abort(); // and with the same pictures
    }
    return 0;
}
