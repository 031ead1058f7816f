// Makes the five icon libraries the diary ships (activity.icl, events.icl,
// holiday.icl, misc1.icl, misc2.icl) from the pictures of the Noto Color
// Emoji font (SIL Open Font License 1.1, Debian package
// fonts-noto-color-emoji): each picture is drawn large, cut to what it
// covers, fitted into 30 by 30 pixels in the middle of a 32 by 32 icon and
// written with the program's own icon library writer.
//
//   make_icon_libraries <output folder>
//
// Runs without a display (QT_QPA_PLATFORM=offscreen).  Stops with a message
// when the font is missing or a picture comes out empty, so a library never
// silently holds blank icons.

#include "base/SafeFile.h"
#include "tools/IconLibraryWriter.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

struct IconSet
{
    const char *file;
    const char *module;
    QList<char32_t> codes;
};

// Code points of the pictures, in the order the icons appear.  A code
// followed by 0xFE0F asks for the colour picture of a character that also
// has a text form.
const QList<IconSet> &Sets()
{
    static const QList<IconSet> sets = {
        {"activity.icl", "ACTIVITY",
         {0x26BD, 0x1F3C0, 0x1F3C8, 0x26BE, 0x1F3BE, 0x1F3D0, 0x1F3D3, 0x1F3F8, 0x1F94A, 0x1F3B3,
          0x26F3, 0x1F3A3, 0x1F3CA, 0x1F6B4, 0x1F3C3, 0x1F9D7, 0x1F3C2, 0x1F3C4, 0x1F6A3, 0x1F3BF,
          0x1F6F9, 0x1F3A8, 0x1F3AD, 0x1F3AE, 0x1F3B2, 0x1F9E9, 0x1F3B8, 0x1F3B9, 0x1F3BB, 0x1F941,
          0x1F4DA, 0x1F9F6, 0x1FA81, 0x1F3D5, 0x1F6F6, 0x1F9D8}},
        {"events.icl", "EVENTS",
         {0x1F382, 0x1F389, 0x1F38A, 0x1F381, 0x1F388, 0x1F48D, 0x1F492, 0x1F476, 0x1F393, 0x1F3C6,
          0x1F396, 0x1F942, 0x1F37E, 0x1F3A4, 0x1F3AC, 0x1F39F, 0x1F3AB, 0x1F4C5, 0x23F0, 0x2708,
          0x1F3E5, 0x1F490, 0x1F56F, 0x1F91D, 0x1F3E0, 0x1F69A, 0x1F4BC, 0x1F4DD, 0x1F4DE, 0x1F48C,
          0x1F3AA, 0x1F3A1, 0x1F37D, 0x1F9F3}},
        {"holiday.icl", "HOLIDAY",
         {0x1F384, 0x1F385, 0x1F936, 0x26C4, 0x1F383, 0x1F47B, 0x1F983, 0x1F430, 0x1F95A, 0x1F498,
          0x2764, 0x1F340, 0x1F386, 0x1F387, 0x1F9E8, 0x1F3EE, 0x1F390, 0x1F38F, 0x1F38E, 0x1F54E,
          0x1FA94, 0x1F319, 0x1F391, 0x1F514, 0x1F380, 0x1F36B, 0x1F337, 0x1F33B, 0x1F3D6, 0x1F334,
          0x1F9E7, 0x1F36C, 0x1F56F, 0x2744}},
        {"misc1.icl", "MISC1",
         {0x2600, 0x26C5, 0x1F327, 0x26C8, 0x2744, 0x1F308, 0x1F319, 0x2B50, 0x1F338, 0x1F333,
          0x1F34E, 0x1F355, 0x2615, 0x1F436, 0x1F431, 0x1F426, 0x1F41F, 0x1F98B, 0x1F697, 0x1F68C,
          0x1F3E0, 0x1F4DE, 0x2709, 0x1F4A1, 0x1F511, 0x23F0, 0x1F4F7, 0x1F3B5, 0x2764, 0x1F600,
          0x1F622, 0x1F621, 0x1F634, 0x1F912, 0x1F48A, 0x1F4B5}},
        {"misc2.icl", "MISC2",
         {0x1F602, 0x1F60D, 0x1F60E, 0x1F914, 0x1F62E, 0x1F922, 0x1F973, 0x1F607, 0x1F44D, 0x1F44E,
          0x1F44F, 0x1F64F, 0x1F4AA, 0x270B, 0x1F440, 0x1F4A4, 0x1F4AF, 0x2757, 0x2753, 0x2705,
          0x274C, 0x26A0, 0x1F4B0, 0x1F4CC, 0x1F4E6, 0x1F58A, 0x1F5D1, 0x1F512, 0x1F50D, 0x1F9ED,
          0x2693, 0x1F680, 0x1F30D, 0x1F525, 0x1F4A7, 0x1F9F8}},
    };
    return sets;
}

QImage Draw(char32_t code, const QFont &font)
{
    QString text = QString::fromUcs4(&code, 1);
    if (code < 0x10000)
        text += QChar(0xFE0F);
    QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.drawText(canvas.rect(), Qt::AlignCenter, text);
    }
    // What the picture covers.
    QRect covered;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                covered |= QRect(x, y, 1, 1);
        }
    }
    if (covered.isEmpty())
        return {};
    const QImage picture = canvas.copy(covered).scaled(30, 30, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage icon(32, 32, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.drawImage((32 - picture.width()) / 2, (32 - picture.height()) / 2, picture);
    }
    return icon.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: make_icon_libraries <output folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString family = QStringLiteral("Noto Color Emoji");
    if (!QFontDatabase::families().contains(family)) {
        err << "The font " << family << " is not installed (Debian package fonts-noto-color-emoji).\n";
        return 1;
    }
    QFont font(family);
    font.setPixelSize(109);
    QDir().mkpath(folder);
    for (const IconSet &set : Sets()) {
        QList<QImage> icons;
        for (char32_t code : set.codes) {
            const QImage icon = Draw(code, font);
            if (icon.isNull()) {
                err << "U+" << QString::number(quint32(code), 16).toUpper() << " draws nothing.\n";
                return 1;
            }
            icons.append(icon);
        }
        const QString name = QDir(folder).filePath(QString::fromLatin1(set.file));
        QString error;
        if (!WriteFileAtomically(name, BuildIconLibrary(icons, set.module), &error)) {
            err << error << "\n";
            return 1;
        }
        err << name << ": " << icons.size() << " icons\n";
    }
    return 0;
}
