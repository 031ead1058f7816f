/*
 * Builds a 16-bit icon library in memory, from bytes written little-endian. BuildIconLibrary lays
 * out, in order: a short MZ header pointing at the NE header; the NE header; one table holding the
 * resource types, names and empty entry tables; then the resources, each starting on a 16-byte
 * boundary. The table's offset and length fields start as zeros and are filled in by place once
 * each resource's position is known. The images are placed before the groups because each group
 * records its image's byte size. IconBitmap supplies the image of each picture.
 */
#include "tools/IconLibraryWriter.h"

#include "tools/IconLibrary.h"

namespace {

// Overwrites two bytes that must already exist in bytes, low byte first.
void Put16(QByteArray &bytes, qint64 offset, quint32 value)
{
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char((value >> 8) & 0xFF);
}

void Put32(QByteArray &bytes, qint64 offset, quint32 value)
{
    Put16(bytes, offset, value & 0xFFFF);
    Put16(bytes, offset + 2, value >> 16);
}

// Grows bytes by two, low byte first; Append32 adds the low half before the high half.
void Append16(QByteArray &bytes, quint32 value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

void Append32(QByteArray &bytes, quint32 value)
{
    Append16(bytes, value & 0xFFFF);
    Append16(bytes, value >> 16);
}

constexpr int Shift = 4;  // resources start on 16-byte boundaries
constexpr int NeHeader = 0x40;

// Pads with zero bytes up to the next multiple of 16; does nothing when the size already is one,
// so out.size() >> Shift is then exact.
void Align(QByteArray &bytes)
{
    while (bytes.size() % (1 << Shift) != 0)
        bytes.append('\0');
}

} // namespace

QByteArray IconBitmap(const QImage &icon)
{
    constexpr int side = IconLibrary::IconSize;
    // Any size and format becomes a 32 by 32 ARGB32 picture, stretched without keeping its aspect
    // ratio.
    const QImage image = icon.convertToFormat(QImage::Format_ARGB32)
                             .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray out;
    Append32(out, 40);
    Append32(out, side);
    Append32(out, side * 2);
    Append16(out, 1);   // planes
    Append16(out, 32);  // bits per pixel
    Append32(out, 0);   // no compression
    // Colours plus mask: 32 * 32 * 4 = 4096 bytes, plus 32 rows of 4 mask bytes = 128, so 4224.
    Append32(out, side * side * 4 + side * 4);
    for (int i = 0; i < 4; ++i)
        Append32(out, 0);
    // Rows go bottom-up, as a device-independent bitmap stores them, and each pixel is written in
    // blue, green, red, alpha order.
    for (int y = side - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
            out.append(char(qAlpha(line[x])));
        }
    }
    // The mask: a set bit where the picture is fully transparent.
    for (int y = side - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // Each mask row is 32 bits, or 4 bytes, with the leftmost pixel in the top bit of the
        // first byte.
        for (int byte = 0; byte < side / 8; ++byte) {
            int bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (qAlpha(line[byte * 8 + bit]) == 0)
                    bits |= 0x80 >> bit;
            }
            out.append(char(bits));
        }
    }
    return out;
}

QByteArray BuildIconLibrary(const QList<QImage> &icons, const QByteArray &moduleName)
{
    const int count = int(qMin<qsizetype>(icons.size(), 0x7FFF));
    const QByteArray name = moduleName.left(255);

    // The old executable header only points at the new one.
    QByteArray out(NeHeader, '\0');
    out[0] = 'M';
    out[1] = 'Z';
    Put16(out, 0x02, NeHeader);  // bytes on the last page
    Put16(out, 0x04, 1);         // pages
    Put16(out, 0x08, 4);         // header paragraphs
    Put16(out, 0x18, 0x40);      // relocations at 0x40: a new header follows
    Put32(out, 0x3C, NeHeader);

    // The NE header with its tables after it; offsets are from the header.
    QByteArray ne(0x40, '\0');
    ne[0] = 'N';
    ne[1] = 'E';
    ne[2] = 5;                // linker version
    Put16(ne, 0x0C, 0x8000);  // a library
    Put16(ne, 0x32, Shift);
    ne[0x36] = 2;             // for Windows
    Put16(ne, 0x3E, 0x030A);  // Windows 3.10

    QByteArray table;
    // The table opens with the alignment shift, so each resource offset and length below is
    // counted in 16-byte units.
    Append16(table, Shift);
    const qint64 typeIcon = table.size();
    // Type 3 takes the images (typeIndex 0 in place) and type 14 the groups (typeIndex 1). Each
    // type block is 8 bytes followed by count entries of 12 bytes.
    for (int type : {3, 14}) {
        Append16(table, 0x8000 | type);
        Append16(table, count);
        Append32(table, 0);
        for (int i = 0; i < count; ++i) {
            Append16(table, 0);  // offset, filled below
            Append16(table, 0);  // length, filled below
            Append16(table, type == 3 ? 0x1010 : 0x1030);  // movable, discardable
            Append16(table, 0x8000 | (i + 1));
            Append32(table, 0);
        }
    }
    Append16(table, 0);  // end of types
    table.append('\0');  // no resource names
    const qint64 residentNames = table.size();
    table.append(char(name.size()));
    table.append(name);
    Append16(table, 0);
    table.append('\0');
    const qint64 moduleReferences = table.size();
    const qint64 importedNames = table.size();
    table.append('\0');
    const qint64 entries = table.size();
    Append16(table, 0);
    const qint64 nonResidentNames = table.size();
    table.append(char(name.size()));
    table.append(name);
    Append16(table, 0);
    table.append('\0');

    // These table offsets count from the NE header, whose own 0x40 bytes come before the table;
    // the non-resident names at 0x2C count from the file start, so NeHeader is added as well.
    Put16(ne, 0x04, quint32(0x40 + entries));
    Put16(ne, 0x06, 2);
    Put16(ne, 0x20, quint32(table.size() - nonResidentNames));
    Put16(ne, 0x22, 0x40 + 2);  // no segments: the table is empty
    Put16(ne, 0x24, 0x40);
    Put16(ne, 0x26, quint32(0x40 + residentNames));
    Put16(ne, 0x28, quint32(0x40 + moduleReferences));
    Put16(ne, 0x2A, quint32(0x40 + importedNames));
    Put32(ne, 0x2C, quint32(NeHeader + 0x40 + nonResidentNames));

    out.append(ne);
    const qint64 tableStart = out.size();
    out.append(table);

    auto place = [&](int typeIndex, int i, const QByteArray &data) {
        Align(out);
        // The entry's offset in out. For example, count 2, the group type (typeIndex 1), i 0:
        // tableStart + 2 + 1 * (8 + 24) + 8 = tableStart + 42.
        const qint64 entry = tableStart + typeIcon + typeIndex * (8 + qint64(count) * 12) + 8 + qint64(i) * 12;
        Put16(out, entry, quint32(out.size() >> Shift));
        // Length rounded up to whole 16-byte units: a 4264-byte bitmap (40 header bytes + 4224)
        // gives (4264 + 15) >> 4 = 267.
        Put16(out, entry + 2, quint32((data.size() + (1 << Shift) - 1) >> Shift));
        out.append(data);
    };
    QList<int> sizes;
    for (int i = 0; i < count; ++i) {
        const QByteArray bitmap = IconBitmap(icons[i]);
        sizes.append(int(bitmap.size()));
        place(0, i, bitmap);
    }
    for (int i = 0; i < count; ++i) {
        QByteArray group;
        // One group per icon: a 6-byte header that says icon type and one entry, then a 14-byte
        // entry whose last field is i + 1. That number matches the image resource 0x8000 | (i +
        // 1), which links group i to image i.
        Append16(group, 0);
        Append16(group, 1);
        Append16(group, 1);
        group.append(char(IconLibrary::IconSize));
        group.append(char(IconLibrary::IconSize));
        group.append('\0');  // more than 256 colours
        group.append('\0');
        Append16(group, 1);
        Append16(group, 32);
        Append32(group, quint32(sizes[i]));
        Append16(group, quint32(i + 1));
        place(1, i, group);
    }
    // Pads the file's end to a 16-byte boundary, so the last resource's rounded-up length stays
    // inside the file.
    Align(out);
    return out;
}
