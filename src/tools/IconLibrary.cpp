#include "tools/IconLibrary.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int RtIcon = 3;
constexpr int RtGroupIcon = 14;
constexpr int MaxPictureSide = 256;
constexpr int MaxIcons = 65536;
// Real icon groups hold a few dozen images; a group that claims more is
// looked at up to this many, so a library whose every group points at one
// huge directory costs MaxIcons * MaxGroupImages at most.
constexpr quint32 MaxGroupImages = 256;

// Little-endian reads that fail softly: a read past the end gives 0 and
// clears ok, so a parser checks once after a group of reads.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : bytes_(bytes) {}

    qint64 size() const { return bytes_.size(); }
    bool has(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
    }
    quint32 u8(qint64 offset)
    {
        if (!has(offset, 1)) {
            ok = false;
            return 0;
        }
        return quint8(bytes_[offset]);
    }
    quint32 u16(qint64 offset) { return u8(offset) | (u8(offset + 1) << 8); }
    quint32 u32(qint64 offset) { return u16(offset) | (u16(offset + 2) << 16); }
    qint32 i32(qint64 offset) { return qint32(u32(offset)); }

    bool ok = true;

private:
    const QByteArray &bytes_;
};

// One image of an icon group or icon file, as its directory describes it.
struct Candidate
{
    int width = 0;
    int height = 0;
    int bitCount = 0;
    quint32 key = 0;  // resource number, or file offset for an icon file
    qint64 size = 0;
};

int SideOf(quint32 byte)
{
    return byte == 0 ? 256 : int(byte);
}

int BitsOf(quint32 bitCount, quint32 colorCount)
{
    if (bitCount != 0)
        return int(bitCount);
    if (colorCount == 2)
        return 1;
    if (colorCount == 16)
        return 4;
    return 8;
}

// The image of a group that best fits 32 by 32: the nearest size, and of
// equal sizes the one with the most colours; the first of equals wins.
int BestCandidate(const QList<Candidate> &candidates)
{
    int best = -1;
    int bestDistance = 0;
    int bestBits = 0;
    for (int i = 0; i < candidates.size(); ++i) {
        const Candidate &c = candidates[i];
        const int distance = std::abs(c.width - IconLibrary::IconSize) + std::abs(c.height - IconLibrary::IconSize);
        if (best < 0 || distance < bestDistance || (distance == bestDistance && c.bitCount > bestBits)) {
            best = i;
            bestDistance = distance;
            bestBits = c.bitCount;
        }
    }
    return best;
}

// Reads a group directory (GRPICONDIR) of count entries of 14 bytes.
QList<Candidate> GroupCandidates(Reader &r, qint64 offset, qint64 length)
{
    QList<Candidate> out;
    if (length < 6 || !r.has(offset, 6))
        return out;
    const quint32 count = std::min(r.u16(offset + 4), MaxGroupImages);
    if (r.u16(offset) != 0 || r.u16(offset + 2) != 1)
        return out;
    for (quint32 i = 0; i < count; ++i) {
        const qint64 e = offset + 6 + qint64(i) * 14;
        if (6 + qint64(i + 1) * 14 > length || !r.has(e, 14))
            break;
        Candidate c;
        c.width = SideOf(r.u8(e));
        c.height = SideOf(r.u8(e + 1));
        c.bitCount = BitsOf(r.u16(e + 6), r.u8(e + 2));
        c.size = r.u32(e + 8);
        c.key = r.u16(e + 12);
        out.append(c);
    }
    return out;
}

struct Resource
{
    qint64 offset = 0;
    qint64 size = 0;
};

// A resource's bytes that lie inside the file: a length past the end is cut.
Resource Clamp(const Reader &r, qint64 offset, qint64 size)
{
    if (offset < 0 || offset >= r.size() || size <= 0)
        return {};
    return {offset, std::min(size, r.size() - offset)};
}

// The resources of a library that the icons need: the groups in table order
// and the icon images by number.
struct IconResources
{
    QList<Resource> groups;
    QHash<quint32, Resource> icons;
};

// A 16-bit (NE) resource table: an alignment shift, then per type a type
// number, a count and that many 12-byte entries, until a type number of 0.
bool ReadNeResources(Reader &r, qint64 header, IconResources *out)
{
    const qint64 table = header + r.u16(header + 0x24);
    const quint32 shift = r.u16(table);
    if (!r.ok || shift > 24)
        return false;
    qint64 pos = table + 2;
    while (r.has(pos, 2)) {
        const quint32 type = r.u16(pos);
        if (type == 0)
            break;
        const quint32 count = r.u16(pos + 2);
        pos += 8;
        for (quint32 i = 0; i < count; ++i, pos += 12) {
            if (!r.has(pos, 12))
                return true;
            const Resource res = Clamp(r, qint64(r.u16(pos)) << shift, qint64(r.u16(pos + 2)) << shift);
            const quint32 id = r.u16(pos + 6);
            if (type == (0x8000 | RtGroupIcon) && out->groups.size() < MaxIcons)
                out->groups.append(res);
            else if (type == (0x8000 | RtIcon) && (id & 0x8000) && !out->icons.contains(id & 0x7FFF))
                out->icons.insert(id & 0x7FFF, res);
        }
    }
    return true;
}

// A 32- or 64-bit (PE) resource tree: types, then names, then languages.
class PeResources
{
public:
    PeResources(Reader &r, qint64 header) : r_(r)
    {
        const quint32 sections = std::min<quint32>(r_.u16(header + 6), 96);
        const quint32 optionalSize = r_.u16(header + 20);
        const qint64 optional = header + 24;
        const quint32 magic = r_.u16(optional);
        const bool wide = magic == 0x20b;
        if (!r_.ok || (magic != 0x10b && !wide))
            return;
        const quint32 directories = r_.u32(optional + (wide ? 108 : 92));
        if (directories < 3)
            return;
        const quint32 rva = r_.u32(optional + (wide ? 112 : 96) + 16);
        for (quint32 i = 0; i < sections; ++i) {
            const qint64 s = optional + optionalSize + qint64(i) * 40;
            Section section{r_.u32(s + 12), std::max(r_.u32(s + 8), r_.u32(s + 16)), r_.u32(s + 20)};
            if (!r_.ok)
                break;
            sections_.append(section);
        }
        root_ = FileOffset(rva);
    }

    bool Read(IconResources *out)
    {
        if (root_ < 0)
            return false;
        // Each type is read once: a tree that lists a type again (to make
        // the reader walk a large directory many times) gives nothing more.
        bool groupsRead = false;
        bool iconsRead = false;
        for (const Entry &type : Directory(root_)) {
            if (type.named || !type.directory)
                continue;
            if (type.id == RtGroupIcon && !std::exchange(groupsRead, true)) {
                for (const Entry &name : Directory(root_ + type.target)) {
                    if (out->groups.size() < MaxIcons)
                        out->groups.append(FirstLanguage(name));
                }
            } else if (type.id == RtIcon && !std::exchange(iconsRead, true)) {
                for (const Entry &name : Directory(root_ + type.target)) {
                    if (!name.named && !out->icons.contains(name.id))
                        out->icons.insert(name.id, FirstLanguage(name));
                }
            }
        }
        return true;
    }

private:
    struct Section
    {
        quint32 address;
        quint32 length;
        quint32 raw;
    };
    struct Entry
    {
        bool named;
        quint32 id;
        bool directory;
        qint64 target;  // from the tree's root
    };

    qint64 FileOffset(quint32 rva) const
    {
        for (const Section &s : sections_) {
            if (rva >= s.address && rva - s.address < s.length) {
                const qint64 offset = qint64(s.raw) + (rva - s.address);
                return offset < r_.size() ? offset : -1;
            }
        }
        return -1;
    }

    // The entries of one directory, named ones first as stored.  The counts
    // are bounded by the file's size, so a lying count costs nothing.
    QList<Entry> Directory(qint64 offset, qint64 most = 0x20000)
    {
        QList<Entry> out;
        if (!r_.has(offset, 16))
            return out;
        const qint64 count = std::min(qint64(r_.u16(offset + 12)) + r_.u16(offset + 14), most);
        for (qint64 i = 0; i < count; ++i) {
            const qint64 e = offset + 16 + i * 8;
            if (!r_.has(e, 8))
                break;
            const quint32 name = r_.u32(e);
            const quint32 data = r_.u32(e + 4);
            out.append({(name & 0x80000000u) != 0, name & 0x7FFFFFFFu, (data & 0x80000000u) != 0,
                        qint64(data & 0x7FFFFFFFu)});
        }
        return out;
    }

    // The data of a name's first language: a data entry of the address and
    // size of the bytes.
    Resource FirstLanguage(const Entry &name)
    {
        if (!name.directory)
            return {};
        const QList<Entry> languages = Directory(root_ + name.target, 1);
        if (languages.isEmpty() || languages.first().directory)
            return {};
        const qint64 entry = root_ + languages.first().target;
        const quint32 rva = r_.u32(entry);
        const quint32 size = r_.u32(entry + 4);
        if (!r_.has(entry, 8))
            return {};
        return Clamp(r_, FileOffset(rva), size);
    }

    Reader &r_;
    QList<Section> sections_;
    qint64 root_ = -1;
};

QRgb PaletteColour(Reader &r, qint64 palette, quint32 index, quint32 colours)
{
    if (index >= colours)
        return qRgb(0, 0, 0);
    const qint64 p = palette + qint64(index) * 4;
    return qRgb(int(r.u8(p + 2)), int(r.u8(p + 1)), int(r.u8(p)));
}

QImage DecodeBitmap(const QByteArray &picture)
{
    Reader r(picture);
    const quint32 headerSize = r.u32(0);
    const qint32 width = r.i32(4);
    const qint32 doubleHeight = r.i32(8);
    const quint32 bits = r.u16(14);
    const quint32 compression = r.u32(16);
    const quint32 used = r.u32(32);
    if (!r.ok || headerSize < 40 || headerSize > quint32(picture.size()) || compression != 0)
        return {};
    const int height = doubleHeight / 2;
    if (width < 1 || width > MaxPictureSide || height < 1 || height > MaxPictureSide)
        return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return {};
    const quint32 colours = bits <= 8 ? (used != 0 && used < (1u << bits) ? used : (1u << bits)) : 0;
    const qint64 palette = headerSize;
    const qint64 pixels = palette + qint64(colours) * 4;
    const qint64 stride = ((qint64(width) * bits + 31) / 32) * 4;
    const qint64 maskStride = ((qint64(width) + 31) / 32) * 4;
    const qint64 mask = pixels + stride * height;
    if (!r.has(pixels, stride * height))
        return {};
    const bool hasMask = r.has(mask, maskStride * height);

    QImage image(width, height, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const qint64 row = pixels + qint64(height - 1 - y) * stride;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb c = 0;
            switch (bits) {
            case 1:
                c = PaletteColour(r, palette, (r.u8(row + x / 8) >> (7 - x % 8)) & 1, colours);
                break;
            case 4:
                c = PaletteColour(r, palette, (r.u8(row + x / 2) >> (x % 2 ? 0 : 4)) & 15, colours);
                break;
            case 8:
                c = PaletteColour(r, palette, r.u8(row + x), colours);
                break;
            case 16: {
                const quint32 v = r.u16(row + x * 2);
                c = qRgb(int(((v >> 10) & 31) * 255 / 31), int(((v >> 5) & 31) * 255 / 31), int((v & 31) * 255 / 31));
                break;
            }
            case 24:
                c = qRgb(int(r.u8(row + x * 3 + 2)), int(r.u8(row + x * 3 + 1)), int(r.u8(row + x * 3)));
                break;
            default: {
                const quint32 a = r.u8(row + x * 4 + 3);
                anyAlpha = anyAlpha || a != 0;
                c = qRgba(int(r.u8(row + x * 4 + 2)), int(r.u8(row + x * 4 + 1)), int(r.u8(row + x * 4)), int(a));
                break;
            }
            }
            line[x] = c;
        }
    }
    // A 32-bit picture with an alpha channel carries its own transparency;
    // the others take it from the mask, where a set bit is transparent.
    const bool useAlpha = bits == 32 && anyAlpha;
    for (int y = 0; y < height; ++y) {
        const qint64 row = mask + qint64(height - 1 - y) * maskStride;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (useAlpha)
                continue;
            const bool transparent = hasMask && ((r.u8(row + x / 8) >> (7 - x % 8)) & 1);
            line[x] = transparent ? qRgba(0, 0, 0, 0) : (line[x] | 0xFF000000u);
        }
    }
    return image;
}

QImage DecodePng(const QByteArray &picture)
{
    QBuffer buffer;
    buffer.setData(picture);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxPictureSide || size.height() > MaxPictureSide)
        return {};
    return reader.read();
}

} // namespace

namespace {
QImage DecodeUnscaled(const QByteArray &picture)
{
    return picture.startsWith("\x89PNG") ? DecodePng(picture) : DecodeBitmap(picture);
}

QImage Scaled(QImage image)
{
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (image.width() != IconLibrary::IconSize || image.height() != IconLibrary::IconSize)
        image = image.scaled(IconLibrary::IconSize, IconLibrary::IconSize, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    return image;
}
} // namespace

QImage DecodeIconPicture(const QByteArray &picture)
{
    return Scaled(DecodeUnscaled(picture));
}

IconLibrary::IconLibrary(const QString &fileName)
{
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    // As much as the file holds: read() with the limit alone sets aside
    // room for the whole limit first (128 MB of memory for a 300 KB file).
    bytes_ = file.read(qBound<qint64>(0, file.size(), MaxFileSize));
    Parse();
}

IconLibrary IconLibrary::FromBytes(const QByteArray &bytes)
{
    IconLibrary library;
    library.bytes_ = bytes.left(MaxFileSize);
    library.Parse();
    return library;
}

QImage IconLibrary::Icon(int index) const
{
    if (index < 0 || index >= icons_.size() || icons_[index].size <= 0)
        return {};
    // Many icons may share one large picture: what all of them decode
    // together is bounded, not only each one.
    if (*decodedPixels_ >= MaxDecodedPixels)
        return {};
    const Span &span = icons_[index];
    const QImage image = DecodeUnscaled(bytes_.mid(span.offset, span.size));
    *decodedPixels_ += qint64(image.width()) * image.height();
    return Scaled(image);
}

void IconLibrary::Parse()
{
    Reader r(bytes_);
    // An icon file: reserved 0, type 1, a count, 16-byte entries.  It is one
    // icon, shown by its best image.
    if (r.u16(0) == 0 && r.u16(2) == 1 && r.ok) {
        QList<Candidate> candidates;
        const quint32 count = r.u16(4);
        for (quint32 i = 0; i < count; ++i) {
            const qint64 e = 6 + qint64(i) * 16;
            if (!r.has(e, 16))
                break;
            Candidate c;
            c.width = SideOf(r.u8(e));
            c.height = SideOf(r.u8(e + 1));
            c.bitCount = BitsOf(r.u16(e + 6), r.u8(e + 2));
            c.size = r.u32(e + 8);
            c.key = r.u32(e + 12);
            if (Clamp(r, c.key, c.size).size > 0)
                candidates.append(c);
        }
        const int best = BestCandidate(candidates);
        if (best >= 0) {
            const Resource res = Clamp(r, candidates[best].key, candidates[best].size);
            icons_.append({res.offset, res.size});
        }
        return;
    }

    if (r.u16(0) != 0x5A4D)  // "MZ"
        return;
    const qint64 header = r.u32(0x3C);
    if (!r.ok || !r.has(header, 4))
        return;
    IconResources resources;
    if (r.u16(header) == 0x454E) {  // "NE"
        if (!ReadNeResources(r, header, &resources))
            return;
    } else if (r.u32(header) == 0x00004550) {  // "PE\0\0"
        PeResources pe(r, header);
        if (!pe.Read(&resources))
            return;
    } else {
        return;
    }

    for (const Resource &group : resources.groups) {
        Reader gr(bytes_);
        QList<Candidate> candidates = GroupCandidates(gr, group.offset, group.size);
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [&](const Candidate &c) {
                                            return !resources.icons.contains(c.key) ||
                                                   resources.icons.value(c.key).size <= 0;
                                        }),
                         candidates.end());
        const int best = BestCandidate(candidates);
        if (best < 0) {
            // A group whose images are missing still counts, as the
            // desktop counts it, but it has no picture.
            icons_.append({0, 0});
            continue;
        }
        const Resource res = resources.icons.value(candidates[best].key);
        icons_.append({res.offset, res.size});
    }
}
