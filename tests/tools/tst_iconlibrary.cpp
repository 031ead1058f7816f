#include "tools/IconLibrary.h"
#include "tools/IconLibraryWriter.h"

#include "IconFixtures.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace iconfixtures;

using Squares = QList<QPair<int, QString>>;

namespace {

QRgb Centre(const QImage &icon)
{
    return icon.isNull() ? 0 : icon.pixel(16, 16);
}

QRgb Opaque(const char *name)
{
    return QColor(QString::fromLatin1(name)).rgba();
}

// Builds a DLL with the resource compiler and linker of the given target
// ("x86_64" or "i686") from icon files of solid colours.  In the script the
// groups are named ZEBRA, APPLE, 7 and 3; the linker sorts the resource
// table (names first, alphabetically, then numbers upward), and that order
// is the library's icon order.
QString MakeDll(const QString &folder, const QString &target, QString *dll)
{
    QString error = MakeIcoFile(folder, QStringLiteral("red.ico"), {{32, QStringLiteral("red")}});
    if (error.isEmpty())
        error = MakeIcoFile(folder, QStringLiteral("blue.ico"), {{32, QStringLiteral("blue")}});
    if (error.isEmpty())
        error = MakeIcoFile(folder, QStringLiteral("yellow.ico"), {{16, QStringLiteral("yellow")}});
    if (error.isEmpty())
        error = MakeIcoFile(folder, QStringLiteral("sizes.ico"),
                            {{16, QStringLiteral("magenta")}, {32, QStringLiteral("lime")}, {48, QStringLiteral("cyan")}});
    if (!error.isEmpty())
        return error;
    QFile script(folder + QStringLiteral("/icons.rc"));
    if (!script.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write icons.rc");
    script.write("ZEBRA ICON \"red.ico\"\n"
                 "APPLE ICON \"blue.ico\"\n"
                 "7 ICON \"sizes.ico\"\n"
                 "3 ICON \"yellow.ico\"\n");
    script.close();
    const QString prefix = target + QStringLiteral("-w64-mingw32-");
    error = Run(folder, prefix + QStringLiteral("windres"),
                {QStringLiteral("--preprocessor=cat"), QStringLiteral("-O"), QStringLiteral("coff"), QStringLiteral("-i"),
                 QStringLiteral("icons.rc"), QStringLiteral("-o"), QStringLiteral("icons.o")});
    if (!error.isEmpty())
        return error;
    *dll = folder + QStringLiteral("/icons-") + target + QStringLiteral(".dll");
    return Run(folder, prefix + QStringLiteral("ld"),
               {QStringLiteral("--dll"), QStringLiteral("-e"), QStringLiteral("0"), QStringLiteral("-o"), *dll,
                QStringLiteral("icons.o")});
}

// A 16-bit library laid out differently from the one our writer makes:
// 512-byte alignment, the icon images before their groups' type, groups in
// the order 20, 5, then a named one, and pictures of 1, 4 and 24 bits with
// a mask.  Each picture is 32 by 32: its left half one colour, its right
// half another, and its top row transparent.
struct NeResource
{
    int id;  // a number, or 0 for a named resource
    QByteArray data;
};

void Put16(QByteArray &b, quint32 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}
void Put32(QByteArray &b, quint32 v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

QByteArray PalettedBitmap(int bits, QRgb left, QRgb right)
{
    QByteArray b;
    Put32(b, 40);
    Put32(b, 32);
    Put32(b, 64);
    Put16(b, 1);
    Put16(b, quint32(bits));
    for (int i = 0; i < 6; ++i)
        Put32(b, 0);
    const int colours = bits <= 8 ? 1 << bits : 0;
    for (int i = 0; i < colours; ++i) {
        const QRgb c = i == 0 ? left : i == colours - 1 ? right : qRgb(9, 9, 9);
        b.append(char(qBlue(c)));
        b.append(char(qGreen(c)));
        b.append(char(qRed(c)));
        b.append('\0');
    }
    const int stride = ((32 * bits + 31) / 32) * 4;
    for (int y = 0; y < 32; ++y) {
        QByteArray row(stride, '\0');
        for (int x = 16; x < 32; ++x) {
            if (bits == 1)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            else if (bits == 4)
                row[x / 2] = char(row[x / 2] | (x % 2 ? 0x0F : 0xF0));
        }
        if (bits == 24) {
            for (int x = 0; x < 32; ++x) {
                const QRgb c = x < 16 ? left : right;
                row[x * 3] = char(qBlue(c));
                row[x * 3 + 1] = char(qGreen(c));
                row[x * 3 + 2] = char(qRed(c));
            }
        }
        b.append(row);
    }
    for (int y = 0; y < 32; ++y)  // bottom-up: the last row is the top one
        b.append(y == 31 ? QByteArray(4, char(0xFF)) : QByteArray(4, '\0'));
    return b;
}

QByteArray Group(const QList<QPair<int, int>> &sideAndId)
{
    QByteArray b;
    Put16(b, 0);
    Put16(b, 1);
    Put16(b, quint32(sideAndId.size()));
    for (const auto &e : sideAndId) {
        b.append(char(e.first));
        b.append(char(e.first));
        b.append('\0');
        b.append('\0');
        Put16(b, 1);
        Put16(b, 4);
        Put32(b, 0);
        Put16(b, quint32(e.second));
    }
    return b;
}

QByteArray HandMadeNe()
{
    constexpr int shift = 9;
    const QList<NeResource> icons = {
        {11, PalettedBitmap(4, qRgb(255, 0, 0), qRgb(0, 0, 255))},
        {12, PalettedBitmap(1, qRgb(0, 0, 0), qRgb(255, 255, 255))},
        {13, PalettedBitmap(24, qRgb(0, 128, 0), qRgb(255, 255, 0))},
        {14, PalettedBitmap(4, qRgb(1, 2, 3), qRgb(4, 5, 6))},  // the 16 by 16 listed beside 13
    };
    const QList<NeResource> groups = {
        {20, Group({{32, 12}})},
        {5, Group({{16, 14}, {32, 11}})},
        {0, Group({{48, 14}, {32, 13}})},
    };
    QByteArray file(0x40, '\0');
    file[0] = 'M';
    file[1] = 'Z';
    file[0x3C] = 0x40;
    QByteArray ne(0x40, '\0');
    ne[0] = 'N';
    ne[1] = 'E';
    ne[0x24] = 0x40;
    QByteArray table;
    Put16(table, shift);
    QList<int> entryAt;
    for (const auto *list : {&icons, &groups}) {
        Put16(table, list == &icons ? 0x8003 : 0x800E);
        Put16(table, quint32(list->size()));
        Put32(table, 0);
        for (const NeResource &r : *list) {
            entryAt.append(int(table.size()));
            Put16(table, 0);
            Put16(table, 0);
            Put16(table, 0x1030);
            Put16(table, r.id ? 0x8000 | quint32(r.id) : 0x60);  // a name's place in the table
            Put32(table, 0);
        }
    }
    Put16(table, 0);
    file += ne + table;
    int n = 0;
    for (const auto *list : {&icons, &groups}) {
        for (const NeResource &r : *list) {
            file.append(QByteArray((1 << shift) - file.size() % (1 << shift), '\0'));
            const int at = 0x80 + entryAt[n++];
            file[at] = char((file.size() >> shift) & 0xFF);
            file[at + 1] = char(file.size() >> (shift + 8));
            const int units = int((r.data.size() + (1 << shift) - 1) >> shift);
            file[at + 2] = char(units);
            file.append(r.data);
        }
    }
    return file;
}

QImage Pattern(int seed)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int alpha = (x + y + seed) % 5 == 0 ? 0 : 255;
            image.setPixel(x, y, qRgba((x * 8 + seed) % 256, (y * 8) % 256, (seed * 40) % 256, alpha));
        }
    }
    return image;
}

// Every picture the library offers, decoded; a crash or a hang here is the
// failure a hostile file must not cause.
int DecodeAll(const IconLibrary &library)
{
    int decoded = 0;
    for (int i = 0; i < library.Count(); ++i) {
        if (!library.Icon(i).isNull())
            ++decoded;
    }
    return decoded;
}

} // namespace

class TestIconLibrary : public QObject
{
    Q_OBJECT

private slots:
    void iconFileIsOneIcon_data()
    {
        QTest::addColumn<Squares>("images");
        QTest::addColumn<QRgb>("centre");
        QTest::newRow("only 32") << Squares{{32, QStringLiteral("red")}} << Opaque("red");
        QTest::newRow("32 among 16 and 48")
            << Squares{{16, QStringLiteral("red")}, {32, QStringLiteral("lime")}, {48, QStringLiteral("blue")}}
            << Opaque("lime");
        QTest::newRow("16 nearer than 64")
            << Squares{{64, QStringLiteral("blue")}, {16, QStringLiteral("yellow")}} << Opaque("yellow");
        QTest::newRow("only 256, stored as PNG") << Squares{{256, QStringLiteral("blue")}}
                                                 << Opaque("blue");
    }
    void iconFileIsOneIcon()
    {
        QFETCH(Squares, images);
        QFETCH(QRgb, centre);
        QTemporaryDir folder;
        const QString error = MakeIcoFile(folder.path(), QStringLiteral("a.ico"), images);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const IconLibrary library(folder.filePath(QStringLiteral("a.ico")));
        QCOMPARE(library.Count(), 1);
        const QImage icon = library.Icon(0);
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(Centre(icon), centre);
        QVERIFY(library.Icon(1).isNull());
    }

    void dllIconsInResourceTableOrder_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("64-bit") << QStringLiteral("x86_64");
        QTest::newRow("32-bit") << QStringLiteral("i686");
    }
    void dllIconsInResourceTableOrder()
    {
        QFETCH(QString, target);
        QTemporaryDir folder;
        QString dll;
        const QString error = MakeDll(folder.path(), target, &dll);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const IconLibrary library(dll);
        QCOMPARE(library.Count(), 4);
        QList<QRgb> centres;
        for (int i = 0; i < library.Count(); ++i) {
            QCOMPARE(library.Icon(i).size(), QSize(32, 32));
            centres << Centre(library.Icon(i));
        }
        // APPLE, ZEBRA, 3 (a 16 by 16 made large), 7 (its 32 by 32 image).
        QCOMPARE(centres, (QList<QRgb>{Opaque("blue"), Opaque("red"), Opaque("yellow"), Opaque("lime")}));
    }

    // A 16-bit library: groups in the table's order, each group's best
    // image, colours from the palette and transparency from the mask.
    void neLibraryInTableOrder()
    {
        const IconLibrary library = IconLibrary::FromBytes(HandMadeNe());
        QCOMPARE(library.Count(), 3);
        const QList<QList<QRgb>> expected = {
            {qRgb(0, 0, 0), qRgb(255, 255, 255)},  // group 20: the 1-bit picture
            {qRgb(255, 0, 0), qRgb(0, 0, 255)},    // group 5: its 32 by 32 in 4 bits
            {qRgb(0, 128, 0), qRgb(255, 255, 0)},  // the named group: 24 bits
        };
        for (int i = 0; i < 3; ++i) {
            const QImage icon = library.Icon(i);
            QCOMPARE(icon.size(), QSize(32, 32));
            QCOMPARE(icon.pixel(3, 10), expected[i][0]);
            QCOMPARE(icon.pixel(28, 31), expected[i][1]);
            QCOMPARE(qAlpha(icon.pixel(3, 0)), 0);
            QCOMPARE(qAlpha(icon.pixel(28, 0)), 0);
        }
    }

    // What our writer makes, the reader gives back pixel for pixel, in order.
    void writtenLibraryReadsBack_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("forty") << 40;
    }
    void writtenLibraryReadsBack()
    {
        QFETCH(int, count);
        QList<QImage> icons;
        for (int i = 0; i < count; ++i)
            icons << Pattern(i);
        const QByteArray bytes = BuildIconLibrary(icons, "ACTIVITY");
        QCOMPARE(bytes.left(2), QByteArray("MZ"));
        QCOMPARE(bytes.mid(0x40, 2), QByteArray("NE"));
        const IconLibrary library = IconLibrary::FromBytes(bytes);
        QCOMPARE(library.Count(), count);
        for (int i = 0; i < count; ++i) {
            const QImage icon = library.Icon(i);
            const QImage expected = icons[i];
            QCOMPARE(icon, expected);
        }
    }

    // The five libraries in the program folder: a few dozen icons each, every
    // one a 32 by 32 picture with a transparent corner and some solid part.
    void shippedLibraries_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *name : {"activity.icl", "events.icl", "holiday.icl", "misc1.icl", "misc2.icl"})
            QTest::newRow(name) << QStringLiteral(QUILLARY_SHIPPED_ICONS "/") + QString::fromLatin1(name);
    }
    void shippedLibraries()
    {
        QFETCH(QString, file);
        const IconLibrary library(file);
        QVERIFY2(library.Count() >= 24 && library.Count() <= 60, qPrintable(QString::number(library.Count())));
        for (int i = 0; i < library.Count(); ++i) {
            const QImage icon = library.Icon(i);
            QCOMPARE(icon.size(), QSize(32, 32));
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
            int opaque = 0;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x)
                    opaque += qAlpha(icon.pixel(x, y)) == 255 ? 1 : 0;
            }
            QVERIFY2(opaque >= 30, qPrintable(QString::number(i)));
        }
    }

    void missingOrForeignFileHasNoIcons_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("Dear diary, today I found an icon.");
        QTest::newRow("MZ only") << QByteArray("MZ");
        QTest::newRow("icon file of no images") << QByteArray("\0\0\1\0\0\0", 6);
        QTest::newRow("cursor file") << QByteArray("\0\0\2\0\1\0", 6);
    }
    void missingOrForeignFileHasNoIcons()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(IconLibrary::FromBytes(bytes).Count(), 0);
        QCOMPARE(IconLibrary(QStringLiteral("/nonexistent/folder/misc1.icl")).Count(), 0);
    }

    // Cut short anywhere, or with any byte changed to 0, 0x7F or 0xFF, a
    // library gives at most its icons and never crashes, hangs or takes
    // more than the bounded memory.  Resource trees are walked to a fixed
    // depth, so a directory that points back to itself cannot loop.
    void hostileLibraries_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTemporaryDir folder;
        QString dll;
        const QString error = MakeDll(folder.path(), QStringLiteral("i686"), &dll);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(MakeIcoFile(folder.path(), QStringLiteral("a.ico"),
                             {{16, QStringLiteral("red")}, {32, QStringLiteral("lime")}}),
                 QString());
        QTest::newRow("dll") << ReadAll(dll) << 4;
        QTest::newRow("hand-made library") << HandMadeNe() << 3;
        QTest::newRow("written library") << BuildIconLibrary({Pattern(1), Pattern(2)}, "X") << 2;
        QTest::newRow("icon file") << ReadAll(folder.filePath(QStringLiteral("a.ico"))) << 1;
    }
    void hostileLibraries()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QCOMPARE(DecodeAll(IconLibrary::FromBytes(bytes)), count);
        for (int length = 0; length < bytes.size(); length += 1 + length / 512) {
            const IconLibrary library = IconLibrary::FromBytes(bytes.left(length));
            QVERIFY(library.Count() <= count);
            DecodeAll(library);
        }
        for (int at = 0; at < bytes.size(); at += 1 + at / 1024) {
            for (char value : {'\0', '\x7F', '\xFF'}) {
                QByteArray changed = bytes;
                changed[at] = value;
                const IconLibrary library = IconLibrary::FromBytes(changed);
                QVERIFY(library.Count() <= 65536);
                DecodeAll(library);
            }
        }
    }

    // Lying counts and sizes: a table of 65535 entries in a tiny file, an
    // alignment that shifts offsets past any file, a bitmap claiming a huge
    // size, random bytes behind a valid header.
    void lyingFields()
    {
        QByteArray ne = HandMadeNe();
        QByteArray shifted = ne;
        shifted[0x80] = char(0xFF);
        QCOMPARE(DecodeAll(IconLibrary::FromBytes(shifted)), 0);
        QByteArray counted = ne.left(0x90);
        counted[0x84] = char(0xFF);
        counted[0x85] = char(0xFF);
        QCOMPARE(IconLibrary::FromBytes(counted).Count(), 0);
        QByteArray huge = PalettedBitmap(24, qRgb(1, 1, 1), qRgb(2, 2, 2));
        huge[7] = 0x7F;
        QVERIFY(DecodeIconPicture(huge).isNull());
        QByteArray ico("\0\0\1\0\xFF\xFF", 6);
        QCOMPARE(IconLibrary::FromBytes(ico).Count(), 0);
        QRandomGenerator random(12);
        for (int round = 0; round < 200; ++round) {
            QByteArray noise = ne.left(0x90);
            for (int i = 0; i < 4096; ++i)
                noise.append(char(random.bounded(256)));
            DecodeAll(IconLibrary::FromBytes(noise));
        }
    }
};

QTEST_GUILESS_MAIN(TestIconLibrary)
#include "tst_iconlibrary.moc"
