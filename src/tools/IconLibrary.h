#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>

// Reads the icons of an icon library the way the desktop's icon extraction
// counts them: an icon file (.ICO) holds one icon; a 16-bit icon library or
// program (.ICL, NE) and a 32- or 64-bit program or library (.EXE, .DLL, PE)
// hold one icon per icon group resource, in the order of their resource
// table.  Each icon comes as a 32 by 32 picture with transparency, taken from
// the group's image that best fits that size.
//
// The file's kind is known from its content, not from its extension.  A file
// that is damaged, truncated or made to mislead gives fewer icons or none,
// never a crash or an endless loop; the file read is at most MaxFileSize
// bytes, no picture larger than 256 by 256 is decoded, a group's first 256
// images are looked at, and the pictures one library decodes come to at
// most MaxDecodedPixels (later icons are then null).
class IconLibrary
{
public:
    static constexpr int IconSize = 32;
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;
    // 65,536 icons of 32 by 32 twice over.
    static constexpr qint64 MaxDecodedPixels = qint64(65536) * 32 * 32 * 2;

    IconLibrary() = default;
    // Reads the named file; a missing or unreadable file has no icons.
    explicit IconLibrary(const QString &fileName);
    static IconLibrary FromBytes(const QByteArray &bytes);

    // How many icons the library holds (0 for a file without icons).
    int Count() const { return int(icons_.size()); }
    // The icon of the given index at 32 by 32 in ARGB32; a null image for an
    // index out of range or an icon whose picture cannot be decoded.
    QImage Icon(int index) const;

private:
    struct Span
    {
        qint64 offset = 0;
        qint64 size = 0;
    };
    void Parse();

    QByteArray bytes_;
    QList<Span> icons_;  // the chosen picture of each icon in bytes_
    // Shared by the copies of a library.
    std::shared_ptr<qint64> decodedPixels_ = std::make_shared<qint64>(0);
};

// Decodes one icon picture as stored in an icon file or an icon resource: a
// device-independent bitmap of twice the icon's height (colours, then the
// transparency mask) or a PNG image.  Null for what cannot be decoded.
QImage DecodeIconPicture(const QByteArray &picture);
