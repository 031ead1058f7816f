/*
 * Reads picture files into QImage. PictureFileType maps an extension to a kind: JPG 1, GIF 2, JIF
 * 3, BMP 4, DIB 5, RLE 6, TGA 7, PCX 8, anything else 0. LoadPictureFile decodes PCX and Targa
 * itself and hands every other kind to QImageReader with a format taken from the kind. Both
 * decoders read fields through U8 and U16, which give 0 beyond the bytes, so a short file yields
 * zeros. Each decoder refuses sizes above MaxPicturePixels or beyond what its file length could
 * hold, returning a null image.
 */
#include "tools/PictureFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

quint32 U8(const QByteArray &b, qsizetype i)
{
    // Any index outside the array, negative included, reads as 0.
    return i >= 0 && i < b.size() ? quint8(b[i]) : 0;
}

quint32 U16(const QByteArray &b, qsizetype i)
{
    // Little-endian: the bytes 0x34 0x12 give 0x1234.
    return U8(b, i) | (U8(b, i + 1) << 8);
}

} // namespace

int PictureFileType(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    // The text after the last dot, in upper case: "photo.jpg" gives "JPG" and so kind 1.
    const QString extension = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1).toUpper();
    static const char *const kinds[] = {"JPG", "GIF", "JIF", "BMP", "DIB", "RLE", "TGA", "PCX"};
    for (int i = 0; i < 8; ++i) {
        if (extension == QLatin1String(kinds[i]))
            return i + 1;
    }
    return 0;
}

QImage DecodePcx(const QByteArray &bytes)
{
    // Needs the full 128-byte header; the byte at 2 must be 0 (stored) or 1 (run-length encoded).
    if (bytes.size() < 128 || U8(bytes, 0) != 0x0A || U8(bytes, 2) > 1)
        return {};
    const int bits = int(U8(bytes, 3));
    const int planes = int(U8(bytes, 65));
    // Both sizes are inclusive ranges, e.g. 0 to 639 is 640. The 64-bit arithmetic lets an
    // inverted range go to zero or below and be refused.
    const qint64 width = qint64(U16(bytes, 8)) - U16(bytes, 4) + 1;
    const qint64 height = qint64(U16(bytes, 10)) - U16(bytes, 6) + 1;
    const qint64 lineBytes = U16(bytes, 66);
    const bool mono = bits == 1 && planes == 1;
    const bool planar16 = bits == 1 && planes == 4;
    const bool packed = (bits == 2 || bits == 4) && planes == 1;
    const bool indexed = bits == 8 && planes == 1;
    const bool truecolour = bits == 8 && planes == 3;
    if (!(mono || planar16 || packed || indexed || truecolour))
        return {};
    if (width < 1 || height < 1 || width * height > MaxPicturePixels)
        return {};
    // One plane's line must hold width × bits bits: 640 pixels at 8 bits need at least 640 bytes.
    if (lineBytes * 8 < width * bits || lineBytes == 0)
        return {};
    // A run gives at most 63 bytes for 2, so a file that claims more
    // decoded bytes than 32 times its length lies about its size.
    const qint64 total = lineBytes * planes * height;
    const bool encoded = U8(bytes, 2) == 1;
    // A stored file must carry nearly every decoded byte. One line of slack is allowed, so 10000
    // encoded data bytes allow at most 320000 decoded bytes plus one line.
    if (total > (qint64(bytes.size()) - 128) * (encoded ? 32 : 1) + lineBytes * planes)
        return {};

    // Starts zeroed, so data that ends early leaves the remaining pixels at index 0, or black.
    QByteArray data(total, '\0');
    qsizetype in = 128;
    // With 8-bit single-plane data, the last 769 bytes are taken as a palette when they start with
    // 0x0C. That is one byte followed by the 256 three-byte entries read below, and it is kept out
    // of the pixel stream.
    const qsizetype end = indexed && bytes.size() >= 128 + 769 && U8(bytes, bytes.size() - 769) == 0x0C
                              ? bytes.size() - 769
                              : bytes.size();
    for (qint64 out = 0; out < total && in < end;) {
        const quint32 c = U8(bytes, in++);
        // A byte with both top bits set is a run: its low six bits give the count, the next byte
        // the value. 0xC5 0x07 writes five 7s. The count is clipped to the bytes still needed.
        if (encoded && (c & 0xC0) == 0xC0) {
            const qint64 count = qMin<qint64>(c & 0x3F, total - out);
            const char value = char(U8(bytes, in++));
            for (qint64 k = 0; k < count; ++k)
                data[out++] = value;
        } else {
            data[out++] = char(c);
        }
    }

    QList<QRgb> palette;
    if (indexed) {
        // The trailing palette when one was found, else a grey ramp from 0 to 255.
        if (end != bytes.size()) {
            for (int i = 0; i < 256; ++i) {
                const qsizetype p = end + 1 + i * 3;
                palette << qRgb(int(U8(bytes, p)), int(U8(bytes, p + 1)), int(U8(bytes, p + 2)));
            }
        } else {
            for (int i = 0; i < 256; ++i)
                palette << qRgb(i, i, i);
        }
    } else if (mono) {
        palette << qRgb(0, 0, 0) << qRgb(255, 255, 255);
    } else {
        // Packed and planar pictures use the 16 colours in the header from byte 16; 2-bit pictures
        // reach only the first four.
        for (int i = 0; i < 16; ++i)
            palette << qRgb(int(U8(bytes, 16 + i * 3)), int(U8(bytes, 17 + i * 3)), int(U8(bytes, 18 + i * 3)));
    }

    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (qint64 y = 0; y < height; ++y) {
        // A scan line holds planes consecutive blocks of lineBytes each, and byte(plane, offset)
        // indexes into them.
        const qint64 line = y * lineBytes * planes;
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        for (qint64 x = 0; x < width; ++x) {
            auto byte = [&](int plane, qint64 offset) { return quint8(data[line + plane * lineBytes + offset]); };
            if (truecolour) {
                row[x] = qRgb(byte(0, x), byte(1, x), byte(2, x));
            } else if (indexed) {
                row[x] = palette[byte(0, x)];
            } else if (planar16) {
                int index = 0;
                for (int p = 0; p < 4; ++p)
                    index |= ((byte(p, x / 8) >> (7 - x % 8)) & 1) << p;
                row[x] = palette[index];
            } else {
                const qint64 bit = x * bits;
                // Pixels fill a byte from its high end. At 4 bits, x = 3 is bit 12: byte 1, shift
                // 0, mask 15, so the low nibble.
                const int index = (byte(0, bit / 8) >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
                row[x] = palette[index];
            }
        }
    }
    return image;
}

namespace {

// One Targa pixel or colour-map entry of the given depth at data[offset].
QRgb TargaColour(const QByteArray &data, qsizetype offset, int depth, bool alpha)
{
    switch (depth) {
    case 8: {
        const int v = int(U8(data, offset));
        return qRgb(v, v, v);
    }
    case 15:
    case 16: {
        const quint32 v = U16(data, offset);
        // Five bits per channel are stretched to 0–255: 31 gives 255, 16 gives 131; the top bit is
        // ignored.
        return qRgb(int(((v >> 10) & 31) * 255 / 31), int(((v >> 5) & 31) * 255 / 31), int((v & 31) * 255 / 31));
    }
    case 24:
        return qRgb(int(U8(data, offset + 2)), int(U8(data, offset + 1)), int(U8(data, offset)));
    default:
        // 32-bit entries are blue, green, red, alpha; alpha is used only when asked for, otherwise
        // opaque.
        return qRgba(int(U8(data, offset + 2)), int(U8(data, offset + 1)), int(U8(data, offset)),
                     alpha ? int(U8(data, offset + 3)) : 255);
    }
}

} // namespace

QImage DecodeTarga(const QByteArray &bytes)
{
    if (bytes.size() < 18)
        return {};
    const int type = int(U8(bytes, 2));
    // The low three bits are the kind: 1 uses the colour map, 2 true colour, 3 grey. Bit 8 marks
    // run-length encoding, so with kinds 1 to 3 only types 1, 2, 3, 9, 10 and 11 pass.
    const int kind = type & 7;
    const bool encoded = type & 8;
    const int depth = int(U8(bytes, 16));
    const quint32 descriptor = U8(bytes, 17);
    const qint64 width = U16(bytes, 12);
    const qint64 height = U16(bytes, 14);
    if ((type & ~11) != 0 || kind < 1 || kind > 3 || width < 1 || height < 1 || width * height > MaxPicturePixels)
        return {};
    if ((kind == 1 && depth != 8) || (kind == 3 && depth != 8)
        || (kind == 2 && depth != 15 && depth != 16 && depth != 24 && depth != 32))
        return {};
    // 15 and 16 bits take 2 bytes, 24 take 3 and 32 take 4.
    const int pixelBytes = (depth + 7) / 8;
    // A run of one packet byte and one pixel gives 128 pixels at most.
    if (width * height > (qint64(bytes.size()) - 18) * 128)
        return {};
    // Pixel data follows the 18-byte header, the ID field whose length is byte 0, and any colour
    // map.
    qsizetype pos = 18 + qsizetype(U8(bytes, 0));
    QList<QRgb> map;
    // A map is read and skipped whenever byte 1 is 1, but only kind 1 looks pixels up in it.
    // Entries before first stay black.
    if (U8(bytes, 1) == 1) {
        const int first = int(U16(bytes, 3));
        const int length = int(U16(bytes, 5));
        const int entryDepth = int(U8(bytes, 7));
        const int entryBytes = (entryDepth + 7) / 8;
        if (entryDepth != 15 && entryDepth != 16 && entryDepth != 24 && entryDepth != 32)
            return {};
        map = QList<QRgb>(first + length, qRgb(0, 0, 0));
        for (int i = 0; i < length; ++i)
            map[first + i] = TargaColour(bytes, pos + qsizetype(i) * entryBytes, entryDepth, entryDepth == 32);
        pos += qsizetype(length) * entryBytes;
    }
    // A 32-bit image keeps alpha only when the descriptor's low four bits are nonzero.
    const bool alpha = depth == 32 && (descriptor & 15) != 0;
    QImage image(int(width), int(height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // Pixels the data never reaches stay black.
    image.fill(qRgb(0, 0, 0));
    auto pixelAt = [&](qsizetype offset) {
        if (kind == 1) {
            const quint32 index = U8(bytes, offset);
            // An index past the map's end, or any index when there is no map, gives black.
            return index < quint32(map.size()) ? map[index] : qRgb(0, 0, 0);
        }
        return TargaColour(bytes, offset, depth, alpha);
    };
    // Without bit 0x20, rows run from the bottom; with bit 0x10, columns run from the right.
    const bool topDown = descriptor & 0x20;
    const bool rightToLeft = descriptor & 0x10;
    const qint64 total = width * height;
    qint64 n = 0;
    auto put = [&](QRgb c) {
        // At width 100, n = 250 is row 2, column 50; read bottom-up it lands on line height − 3.
        const qint64 row = n / width;
        const qint64 column = n % width;
        const int y = int(topDown ? row : height - 1 - row);
        const int x = int(rightToLeft ? width - 1 - column : column);
        reinterpret_cast<QRgb *>(image.scanLine(y))[x] = c;
        ++n;
    };
    while (n < total && pos < bytes.size()) {
        if (!encoded) {
            put(pixelAt(pos));
            pos += pixelBytes;
            continue;
        }
        // The top bit marks a run and the low seven bits give count − 1: 0x83 repeats the next
        // pixel 4 times, and 0x02 is followed by 3 literal pixels.
        const quint32 packet = U8(bytes, pos++);
        const qint64 count = qMin<qint64>((packet & 0x7F) + 1, total - n);
        if (packet & 0x80) {
            const QRgb c = pixelAt(pos);
            pos += pixelBytes;
            for (qint64 k = 0; k < count; ++k)
                put(c);
        } else {
            // Literal pixels stop at the end of the data.
            for (qint64 k = 0; k < count && pos < bytes.size(); ++k) {
                put(pixelAt(pos));
                pos += pixelBytes;
            }
        }
    }
    return image;
}

QImage LoadPictureFile(const QString &fileName, QString *error, bool *tooLarge)
{
    const QString name = QFileInfo(fileName).fileName();
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return QImage();
    };
    // Cleared first, so only the size check below sets it.
    if (tooLarge)
        *tooLarge = false;
    QFile file(fileName);
    // A folder or other non-file fails here, as does a file that will not open.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("PictureFiles", "%1 cannot be opened.").arg(name));
    if (PictureFileType(fileName) == 8 || PictureFileType(fileName) == 7) {
        // Reads at most four bytes per allowed pixel plus 1 MiB; a longer file is cut there before
        // decoding.
        const QByteArray bytes = file.read(MaxPicturePixels * 4 + 1024 * 1024);
        const QImage image = PictureFileType(fileName) == 8 ? DecodePcx(bytes) : DecodeTarga(bytes);
        if (image.isNull())
            return fail(QCoreApplication::translate("PictureFiles", "%1 is not a picture this program can read.")
                            .arg(name));
        return image;
    }
    QImageReader reader(&file);
    switch (PictureFileType(fileName)) {
    // The kind fixes the format: JIF is read as JPEG, DIB and RLE as BMP.
    case 1: case 3: reader.setFormat("jpeg"); break;
    case 2: reader.setFormat("gif"); break;
    case 4: case 5: case 6: reader.setFormat("bmp"); break;
    default: break;
    }
    // Files of a known kind are read only in that format; kind 0 is identified by content.
    reader.setDecideFormatFromContent(PictureFileType(fileName) == 0);
    const QSize size = reader.size();
    // When the reader cannot tell the size from the header, this check is skipped and only the
    // allocation limit below applies.
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPicturePixels) {
        if (tooLarge)
            *tooLarge = true;
        return fail(QCoreApplication::translate("PictureFiles", "%1 is too large: %2 by %3 pixels; the largest "
                                                                "picture is 8000 by 8000 pixels.")
                        .arg(name)
                        .arg(size.width())
                        .arg(size.height()));
    }
    // The limit is in megabytes: four bytes for each of MaxPicturePixels, plus one.
    reader.setAllocationLimit(int(MaxPicturePixels * 4 / (1024 * 1024)) + 1);
    QImage image = reader.read();
    if (image.isNull())
        return fail(QCoreApplication::translate("PictureFiles", "%1 is not a picture this program can read.")
                        .arg(name));
    return image;
}

QSize ZoomedSize(const QSize &size, int percent)
{
    // The factor is held in single precision; the products are taken in
    // double precision from it and truncated.
    const float factor = float(percent * 0.01);
    // For 35 % the float factor is a little under 0.35, so a width of 100 becomes 34, not 35.
    return QSize(int(size.width() * double(factor)), int(size.height() * double(factor)));
}
