/*
 * Tests the picture-file tools: mapping names to type codes, scaling sizes by a percentage,
 * decoding PCX and Targa bytes, and loading files with a reason on failure. Pattern gives a small
 * multicoloured reference image, and PlanarPcx encodes any image as a planar PCX, so DecodePcx can
 * be checked against the exact image the bytes came from. Files written by the ImageMagick convert
 * tool are decoded and compared pixel for pixel with their source. Hostile inputs (cut short,
 * lying sizes, random noise) must give a null picture or one within MaxPicturePixels.
 */
#include "tools/PictureFiles.h"

#include "IconFixtures.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "PictureFixtures.h"

using namespace iconfixtures;

namespace {

// A picture of a few colours, 13 by 9 so that lines have odd lengths.
QImage Pattern()
{
    QImage image(13, 9, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 255, 255),
                            qRgb(10, 20, 30), qRgb(200, 100, 50)};
    // Each pixel takes colour (x*3 + y*5 + x*y) % 6, so neighbours differ along rows and columns;
    // at x=1, y=1 that is 9 % 6 = 3, white.
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 13; ++x)
            image.setPixel(x, y, colours[(x * 3 + y * 5 + x * y) % 6]);
    }
    return image;
}

// A PCX file of 1-bit planes (1 plane: black and white; 4 planes: 16
// colours from the header's palette), run-length encoded byte by byte as
// the format allows, each line padded to an even number of bytes.
QByteArray PlanarPcx(const QImage &image, int planes, const QList<QRgb> &palette)
{
    const int width = image.width();
    // Bytes per plane line, rounded up to an even count: width 13 gives (20/8)=2, +1=3, &~1=2;
    // width 21 gives 3, +1=4, &~1=4, one byte of padding.
    const int lineBytes = ((width + 7) / 8 + 1) & ~1;
    QByteArray header(128, '\0');
    // Marker byte, version 5, run-length encoding and 1 bit per pixel per plane; the left and top
    // edges at bytes 4 and 6 stay zero.
    header[0] = 0x0A;
    header[1] = 5;
    header[2] = 1;
    header[3] = 1;
    // The right and bottom edges are inclusive, hence width-1 and height-1; only their low bytes
    // are set, so this fixture suits pictures of at most 256 pixels a side.
    header[8] = char(width - 1);
    header[10] = char(image.height() - 1);
    // The header's palette holds up to 16 RGB triples from byte 16 on; the 1-plane rows pass two
    // entries, the 4-plane rows sixteen.
    for (int i = 0; i < palette.size(); ++i) {
        header[16 + i * 3] = char(qRed(palette[i]));
        header[17 + i * 3] = char(qGreen(palette[i]));
        header[18 + i * 3] = char(qBlue(palette[i]));
    }
    header[65] = char(planes);
    header[66] = char(lineBytes);
    QByteArray out = header;
    for (int y = 0; y < image.height(); ++y) {
        // Each line is written plane after plane, and plane p holds bit p of every pixel's palette
        // index.
        for (int p = 0; p < planes; ++p) {
            QByteArray line(lineBytes, '\0');
            for (int x = 0; x < width; ++x) {
                const int index = int(palette.indexOf(image.pixel(x, y)));
                if ((index >> p) & 1)
                    line[x / 8] = char(line[x / 8] | (0x80 >> (x % 8)));
            }
            for (char c : line) {
                // A byte with both top bits set would be read as a run count, so it is written as
                // a run of one (0xC1) followed by the byte; 0xFF becomes 0xC1 0xFF, while other
                // bytes stand for themselves.
                if ((quint8(c) & 0xC0) == 0xC0)
                    out.append(char(0xC1));  // a run of one
                out.append(c);
            }
        }
    }
    return out;
}

} // namespace

class TestPictureFiles : public QObject
{
    Q_OBJECT

private slots:
    void pictureFileType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("jpg") << QStringLiteral("/home/me/photo.jpg") << 1;
        // Extensions are matched whatever their case, and only the last suffix counts, as
        // "g.old.PCX" shows.
        QTest::newRow("gif") << QStringLiteral("a.GIF") << 2;
        QTest::newRow("jif") << QStringLiteral("b.JiF") << 3;
        QTest::newRow("bmp") << QStringLiteral("c.bmp") << 4;
        QTest::newRow("dib") << QStringLiteral("d.dib") << 5;
        QTest::newRow("rle") << QStringLiteral("e.rle") << 6;
        QTest::newRow("tga") << QStringLiteral("f.tga") << 7;
        QTest::newRow("pcx") << QStringLiteral("g.old.PCX") << 8;
        // 0 is the answer for names of no known type, including a dot that appears only in the
        // folder part.
        QTest::newRow("wmf") << QStringLiteral("h.wmf") << 0;
        QTest::newRow("dot only in the folder") << QStringLiteral("/pics.jpg/readme") << 0;
    }
    void pictureFileType()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QCOMPARE(PictureFileType(name), code);
    }

    void zoomedSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("zoomed");
        QTest::newRow("100") << QSize(40, 30) << 100 << QSize(40, 30);
        QTest::newRow("50") << QSize(40, 30) << 50 << QSize(20, 15);
        QTest::newRow("200") << QSize(40, 30) << 200 << QSize(80, 60);
        // These rows fix the rounding ZoomedSize must keep: 35% of 100 gives 34, and 25% of 7
        // gives 1.
        QTest::newRow("35 of 100 loses a pixel") << QSize(100, 100) << 35 << QSize(34, 34);
        QTest::newRow("25") << QSize(100, 7) << 25 << QSize(25, 1);
    }
    void zoomedSize()
    {
        QFETCH(QSize, size);
        QFETCH(int, percent);
        QFETCH(QSize, zoomed);
        QCOMPARE(ZoomedSize(size, percent), zoomed);
    }

    // Files written by ImageMagick decode to the picture they were made
    // from, pixel for pixel.
    void decodesImageMagickFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("PCX, 256 colours") << QStringLiteral("a.pcx") << QStringList{QStringLiteral("-type"), QStringLiteral("Palette")};
        QTest::newRow("PCX, true colour") << QStringLiteral("a.pcx") << QStringList{QStringLiteral("-type"), QStringLiteral("TrueColor")};
        // ImageMagick writes Targa rows from the top; it marks the file so
        // only with -orient TopLeft.  Unmarked (rows from the bottom, as the
        // format's default), its rows are right when the picture is flipped.
        const QStringList top = {QStringLiteral("-orient"), QStringLiteral("TopLeft")};
        const QStringList bottom = {QStringLiteral("-flip")};
        const QStringList rle = {QStringLiteral("-compress"), QStringLiteral("RLE")};
        const QStringList trueColour = {QStringLiteral("-type"), QStringLiteral("TrueColor")};
        QTest::newRow("Targa, colour-mapped") << QStringLiteral("a.tga") << top;
        QTest::newRow("Targa, colour-mapped, run-length") << QStringLiteral("a.tga") << top + rle;
        QTest::newRow("Targa, true colour") << QStringLiteral("a.tga") << top + trueColour;
        QTest::newRow("Targa, true colour, run-length") << QStringLiteral("a.tga") << top + trueColour + rle;
        QTest::newRow("Targa, rows from the bottom") << QStringLiteral("a.tga") << bottom + trueColour;
        QTest::newRow("Targa, rows from the bottom, run-length") << QStringLiteral("a.tga") << bottom + rle;
        QTest::newRow("bitmap") << QStringLiteral("a.bmp") << QStringList{};
        QTest::newRow("GIF") << QStringLiteral("a.gif") << QStringList{};
    }
    void decodesImageMagickFiles()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QTemporaryDir folder;
        const QImage source = Pattern();
        QVERIFY(source.save(folder.filePath(QStringLiteral("source.png"))));
        // Runs convert in the temporary folder on the saved PNG with the row's options; an empty
        // string means it succeeded.
        const QString error = Run(folder.path(), QStringLiteral("convert"),
                                  QStringList{QStringLiteral("source.png")} + options + QStringList{file});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QString why;
        const QImage image = LoadPictureFile(folder.filePath(file), &why);
        QVERIFY2(!image.isNull(), qPrintable(why));
        // The decoded picture is converted to RGB32 first, so only pixels are compared, not the
        // storage format the decoder chose.
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), source);
    }

    void decodesPlanarPcx_data()
    {
        QTest::addColumn<int>("planes");
        QTest::newRow("black and white") << 1;
        QTest::newRow("16 colours in 4 planes") << 4;
    }
    void decodesPlanarPcx()
    {
        QFETCH(int, planes);
        // One plane uses the two-colour palette; four planes need all 16 entries, so 14 made-up
        // colours are added.
        QList<QRgb> palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
        if (planes == 4) {
            for (int i = 2; i < 16; ++i)
                palette << qRgb(i * 16, 255 - i * 10, i * 3);
        }
        // Width 21 gives three data bytes and one padding byte per plane line; (x + y * 7) cycles
        // through every palette entry.
        QImage image(21, 5, QImage::Format_RGB32);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 21; ++x)
                image.setPixel(x, y, palette[(x + y * 7) % palette.size()]);
        }
        QCOMPARE(DecodePcx(PlanarPcx(image, planes, palette)), image);
    }

    // Lying sizes, cut-short data and noise give no picture or a bounded
    // one, never a crash; a huge claimed size is refused before anything is
    // allocated.
    void hostilePcx()
    {
        QImage image(21, 5, QImage::Format_RGB32);
        image.fill(qRgb(255, 255, 255));
        const QByteArray good = PlanarPcx(image, 1, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
        // Every prefix, from empty to whole, must decode to nothing or to the full 21 by 5
        // picture.
        for (int length = 0; length <= good.size(); ++length) {
            const QImage cut = DecodePcx(good.left(length));
            QVERIFY(cut.isNull() || cut.size() == QSize(21, 5));
        }
        QByteArray huge = good;
        // Right and bottom edges of 0xFFFF with 0x1FFF bytes per line claim a 65536 by 65536
        // picture, which must be refused.
        huge[8] = char(0xFF);
        huge[9] = char(0xFF);
        huge[10] = char(0xFF);
        huge[11] = char(0xFF);
        huge[66] = char(0xFF);
        huge[67] = char(0x1F);
        QVERIFY(DecodePcx(huge).isNull());
        QByteArray inverted = good;
        inverted[4] = 50;  // left edge beyond the right one
        QVERIFY(DecodePcx(inverted).isNull());
        // A fixed seed makes the noise rounds the same on every run.
        QRandomGenerator random(7);
        for (int round = 0; round < 300; ++round) {
            QByteArray noise = good.left(128);
            for (int i = 0; i < 8; ++i)
                noise[4 + random.bounded(64)] = char(random.bounded(256));
            for (int i = 0; i < 200; ++i)
                noise.append(char(random.bounded(256)));
            const QImage decoded = DecodePcx(noise);
            // The product is taken in 64 bits so a large width and height cannot overflow before
            // the comparison.
            QVERIFY(decoded.isNull() || qint64(decoded.width()) * decoded.height() <= MaxPicturePixels);
        }
    }

    void hostileTarga()
    {
        QByteArray header(18, '\0');
        header[2] = 10;  // true colour, run-length
        // A 3 by 2 picture of 24 bits per pixel.
        header[12] = 3;
        header[14] = 2;
        header[16] = 24;
        // Packet 0x85 has its top bit set, so it is a run of 5 + 1 = 6 pixels, exactly 3 by 2, of
        // one pixel stored blue, green, red as 01 02 03.
        const QByteArray good = header + QByteArray("\x85\x01\x02\x03", 4);
        // The last pixel reads qRgb(3, 2, 1), showing the run covers the whole picture and the
        // byte order is reversed.
        QCOMPARE(DecodeTarga(good).pixel(2, 1), qRgb(3, 2, 1));
        for (int length = 0; length <= good.size(); ++length) {
            const QImage cut = DecodeTarga(good.left(length));
            QVERIFY(cut.isNull() || cut.size() == QSize(3, 2));
        }
        QByteArray huge = good;
        // Width and height of 65535 each must be refused rather than allocated.
        huge[12] = huge[13] = huge[14] = huge[15] = char(0xFF);
        QVERIFY(DecodeTarga(huge).isNull());
        QByteArray mapped = header;
        // Colour-mapped, run-length, with a 0xFFFF-entry map of 24-bit colours and 8-bit indices;
        // the test expects the picture still decoded at its 3 by 2 size.
        mapped[1] = 1;
        mapped[2] = 9;
        mapped[5] = char(0xFF);  // a colour map longer than the file
        mapped[6] = char(0xFF);
        mapped[7] = 24;
        mapped[16] = 8;
        QVERIFY(DecodeTarga(mapped + QByteArray(64, '\xFF')).size() == QSize(3, 2));
        QRandomGenerator random(9);
        for (int round = 0; round < 300; ++round) {
            QByteArray noise = good.left(18);
            for (int i = 0; i < 4; ++i)
                noise[random.bounded(18)] = char(random.bounded(256));
            for (int i = 0; i < 100; ++i)
                noise.append(char(random.bounded(256)));
            const QImage decoded = DecodeTarga(noise);
            QVERIFY(decoded.isNull() || qint64(decoded.width()) * decoded.height() <= MaxPicturePixels);
        }
    }

    void tooLargeOrUnreadable()
    {
        QTemporaryDir folder;
        const QByteArray bmp = HugeBitmap();
        QFile big(folder.filePath(QStringLiteral("big.bmp")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(bmp);
        big.close();
        QString why;
        QVERIFY(LoadPictureFile(big.fileName(), &why).isNull());
        // The reason names only the file name, the claimed size and the limit of 8000 by 8000
        // pixels.
        QCOMPARE(why, QStringLiteral("big.bmp is too large: 9000 by 8000 pixels; the largest picture is 8000 by 8000 pixels."));
        QFile text(folder.filePath(QStringLiteral("notes.jpg")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        // Text under a .jpg name must fail with the unreadable-picture reason, not the too-large
        // one.
        text.write("Dear diary");
        text.close();
        QVERIFY(LoadPictureFile(text.fileName(), &why).isNull());
        QCOMPARE(why, QStringLiteral("notes.jpg is not a picture this program can read."));
    }
};

// Runs the tests without a GUI application, which is enough for QImage work.
QTEST_GUILESS_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
