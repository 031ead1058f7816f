#pragma once

// A program folder with the five icon libraries of the palette, each of a
// different number of icons so a test can tell which one is shown (3 to 7),
// and blank.icl, a library without icons.

#include "TestSupport.h"

#include "base/SafeFile.h"
#include "tools/IconLibraryWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

// Icon i of every test library: a square of its own colour, 16 by 16 in
// the middle of transparency.
inline QImage TestIconPicture(int i)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 8; y < 24; ++y) {
        for (int x = 8; x < 24; ++x)
            image.setPixel(x, y, qRgb(40 * i % 256, 200, 255 - 30 * i % 256));
    }
    return image;
}

inline void WriteTestLibrary(const TempProgramFolder &folder, const QString &relative, int count)
{
    QList<QImage> icons;
    for (int i = 0; i < count; ++i)
        icons << TestIconPicture(i);
    const QString name = folder.file(relative);
    QDir().mkpath(QFileInfo(name).path());
    QString error;
    WriteFileAtomically(name, BuildIconLibrary(icons, "TEST"), &error);
}

inline void WritePaletteLibraries(const TempProgramFolder &folder)
{
    WriteTestLibrary(folder, QStringLiteral("icons/activity.icl"), 3);
    WriteTestLibrary(folder, QStringLiteral("icons/events.icl"), 4);
    WriteTestLibrary(folder, QStringLiteral("icons/holiday.icl"), 5);
    WriteTestLibrary(folder, QStringLiteral("icons/misc1.icl"), 6);
    WriteTestLibrary(folder, QStringLiteral("icons/misc2.icl"), 7);
    WriteTestLibrary(folder, QStringLiteral("blank.icl"), 0);
}

class PaletteFolder : public TempProgramFolder
{
public:
    PaletteFolder() { WritePaletteLibraries(*this); }
    static QImage IconPicture(int i) { return TestIconPicture(i); }
    void writeLibrary(const QString &relative, int count) const { WriteTestLibrary(*this, relative, count); }
};
