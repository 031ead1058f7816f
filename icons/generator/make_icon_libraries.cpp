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
#include "tools/IconCharacters.h"
#include "tools/IconLibraryWriter.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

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
    for (const IconCharacterSet &set : ShippedIconSets()) {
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
