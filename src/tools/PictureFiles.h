#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The kind of a picture file by its extension, the text after the last '.'
// of the name without its folder, compared in upper case: JPG 1, GIF 2,
// JIF 3, BMP 4, DIB 5, RLE 6, TGA 7, PCX 8, anything else 0.
int PictureFileType(const QString &fileName);

// Decodes a PCX picture (ZSoft, run-length encoded): 1 bit in 1 or 4
// planes, 2 or 4 bits in 1 plane, 8 bits with its 256-colour palette, or
// 8 bits in 3 planes (true colour).  Null for anything else, for a header
// that lies about the size, and for a picture larger than MaxPicturePixels.
// Data cut short leaves the rest of the picture black.
QImage DecodePcx(const QByteArray &bytes);

// Decodes a Targa picture: colour-mapped, true-colour or grey, plain or
// run-length encoded, 8, 15, 16, 24 or 32 bits, from either corner.  Null
// for anything else and for a picture larger than MaxPicturePixels; data
// cut short leaves the rest black.
QImage DecodeTarga(const QByteArray &bytes);

// The largest picture the program reads, in pixels (8000 by 8000).
constexpr qint64 MaxPicturePixels = qint64(8000) * 8000;

// Reads a picture file: BMP, DIB, RLE (run-length bitmaps), JPEG (JPG,
// JIF) and GIF through Qt's readers, PCX and Targa through our decoders; other
// extensions by their content.  Null with an error text when the file
// cannot be read or the picture is larger than MaxPicturePixels (then
// *tooLarge, when given, is true).
QImage LoadPictureFile(const QString &fileName, QString *error, bool *tooLarge = nullptr);

// The size of a picture at a zoom of 25 to 200 percent: each side times
// a factor of the percent times 0.01 held in single precision, truncated,
// so 35 percent of 100 pixels is 34 pixels.
QSize ZoomedSize(const QSize &size, int percent);
