// The worst inputs of each reader of bytes from outside, as docs/limits.md
// lists them: each is read to the documented result, with what it claims
// bounded by the reader's limits rather than believed.

#include "base/IniFile.h"
#include "richtext/RtfPlainText.h"
#include "richtext/RtfReader.h"
#include "store/XBaseTable.h"
#include "tools/SpellingWords.h"
#include "tools/IconLibrary.h"
#include "tools/PictureFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QtEndian>

namespace {
void Put16(QByteArray &b, qsizetype at, quint32 v)
{
    qToLittleEndian<quint16>(quint16(v), b.data() + at);
}

void Put32(QByteArray &b, qsizetype at, quint32 v)
{
    qToLittleEndian<quint32>(v, b.data() + at);
}

// A 32-bit icon picture of one colour with its (empty) mask.
QByteArray Bitmap(int side, QRgb colour)
{
    QByteArray b(40 + side * side * 4 + side * ((side + 31) / 32) * 4, '\0');
    Put32(b, 0, 40);
    Put32(b, 4, quint32(side));
    Put32(b, 8, quint32(side * 2));
    Put16(b, 12, 1);
    Put16(b, 14, 32);
    for (int i = 0; i < side * side; ++i)
        Put32(b, 40 + i * 4, colour);
    return b;
}

QByteArray Aligned(QByteArray b, int unit)
{
    b.resize((b.size() + unit - 1) / unit * unit, '\0');
    return b;
}

// A 16-bit icon library (NE) of 65,535 icon groups that all point at one
// group directory of 65,535 images: the first 256 of them 16 by 16 red, the
// one after those 32 by 32 blue, the rest 16 by 16 red again.
QByteArray HugeIconDirectories()
{
    constexpr int Groups = 65535;
    constexpr int Shift = 5;
    QByteArray file(0x40, '\0');
    file[0] = 'M';
    file[1] = 'Z';
    Put32(file, 0x3C, 0x40);
    QByteArray ne(0x40, '\0');
    ne[0] = 'N';
    ne[1] = 'E';
    Put16(ne, 0x24, 0x40);
    // The resource table: groups, then the two images, then the end.
    QByteArray table(2 + 8 + Groups * 12 + 8 + 2 * 12 + 2, '\0');
    Put16(table, 0, Shift);
    const qsizetype dataStart = Aligned(file + ne + table, 1 << Shift).size();
    QByteArray group(6 + Groups * 14, '\0');
    Put16(group, 2, 1);
    Put16(group, 4, Groups);
    for (int i = 0; i < Groups; ++i) {
        const bool big = i == 256;
        const qsizetype e = 6 + qsizetype(i) * 14;
        group[e] = char(big ? 32 : 16);
        group[e + 1] = char(big ? 32 : 16);
        Put16(group, e + 6, 32);
        Put16(group, e + 12, big ? 2 : 1);
    }
    group = Aligned(group, 1 << Shift);
    const QByteArray red = Aligned(Bitmap(16, 0xFFFF0000), 1 << Shift);
    const QByteArray blue = Aligned(Bitmap(32, 0xFF0000FF), 1 << Shift);
    const qsizetype redAt = dataStart + group.size();
    const qsizetype blueAt = redAt + red.size();

    qsizetype t = 2;
    Put16(table, t, 0x8000 | 14);
    Put16(table, t + 2, Groups);
    t += 8;
    for (int i = 0; i < Groups; ++i, t += 12) {
        Put16(table, t, quint32(dataStart >> Shift));
        Put16(table, t + 2, quint32(group.size() >> Shift));
        Put16(table, t + 6, 0x8000 | quint32(i + 1));
    }
    Put16(table, t, 0x8000 | 3);
    Put16(table, t + 2, 2);
    t += 8;
    Put16(table, t, quint32(redAt >> Shift));
    Put16(table, t + 2, quint32(red.size() >> Shift));
    Put16(table, t + 6, 0x8001);
    t += 12;
    Put16(table, t, quint32(blueAt >> Shift));
    Put16(table, t + 2, quint32(blue.size() >> Shift));
    Put16(table, t + 6, 0x8002);
    return Aligned(file + ne + table, 1 << Shift) + group + red + blue;
}

// A 32-bit program (PE) whose resource tree lists the icon group type
// 4,000 times, each time pointing at one directory of 4,000 names.  Read
// once, that is 4,000 groups; walked for every listing, 16 million.
QByteArray RepeatedResourceTypes()
{
    constexpr int Count = 4000;
    QByteArray file(0x40, '\0');
    file[0] = 'M';
    file[1] = 'Z';
    Put32(file, 0x3C, 0x40);
    QByteArray pe(4 + 20 + 224 + 40, '\0');
    pe[0] = 'P';
    pe[1] = 'E';
    Put16(pe, 4 + 2, 1);        // one section
    Put16(pe, 4 + 16, 224);     // optional header size
    Put16(pe, 24, 0x10b);       // 32-bit
    Put32(pe, 24 + 92, 16);     // data directories
    const quint32 rva = 0x1000;
    Put32(pe, 24 + 96 + 16, rva);
    const qsizetype raw = 0x200;
    // The tree: root (Count types), one names directory (Count names), one
    // languages directory, one data entry, one group of no images.
    QByteArray tree(16 + Count * 8 + 16 + Count * 8 + 16 + 8 + 16 + 6, '\0');
    const quint32 names = 16 + Count * 8;
    const quint32 languages = names + 16 + Count * 8;
    const quint32 data = languages + 16 + 8;
    const quint32 groupAt = data + 16;
    Put16(tree, 14, Count);
    for (int i = 0; i < Count; ++i) {
        Put32(tree, 16 + i * 8, 14);
        Put32(tree, 16 + i * 8 + 4, 0x80000000u | names);
    }
    Put16(tree, names + 14, Count);
    for (int i = 0; i < Count; ++i) {
        Put32(tree, names + 16 + i * 8, quint32(i + 1));
        Put32(tree, names + 16 + i * 8 + 4, 0x80000000u | languages);
    }
    Put16(tree, languages + 14, 1);
    Put32(tree, languages + 16, 1033);
    Put32(tree, languages + 20, data);
    Put32(tree, data, rva + groupAt);
    Put32(tree, data + 4, 6);
    Put16(tree, groupAt + 2, 1);
    const qsizetype section = 4 + 20 + 224;
    Put32(pe, section + 8, quint32(tree.size()));
    Put32(pe, section + 12, rva);
    Put32(pe, section + 16, quint32(tree.size()));
    Put32(pe, section + 20, quint32(raw));
    QByteArray out = file + pe;
    out.resize(raw, '\0');
    return out + tree;
}

bool WriteFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class TestReaderLimits : public QObject
{
    Q_OBJECT

private slots:
    void tableClaimingTooManyRecords_data()
    {
        QTest::addColumn<quint32>("records");
        QTest::addColumn<QString>("reason");
        QTest::newRow("2^31") << quint32(0x80000000u) << "its header lengths are impossible.";
        QTest::newRow("2^32 - 1") << quint32(0xFFFFFFFFu) << "its header lengths are impossible.";
        QTest::newRow("2^31 - 1") << quint32(0x7FFFFFFFu) << "it holds fewer records than its header says.";
    }
    void tableClaimingTooManyRecords()
    {
        QFETCH(quint32, records);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QByteArray dbf(32 + 32 + 1 + 10, ' ');
        dbf[0] = 0x03;
        Put32(dbf, 4, records);
        Put16(dbf, 8, 32 + 32 + 1);
        Put16(dbf, 10, 1 + 9);
        QByteArray field(32, '\0');
        field.replace(0, 4, "DATE");
        field[11] = 'C';
        field[16] = 9;
        dbf.replace(32, 32, field);
        dbf[64] = '\r';
        QVERIFY(WriteFile(folder.filePath("QUILLRY.DBF"), dbf));
        XBaseTable table;
        QVERIFY(!table.Open(folder.filePath("QUILLRY.DBF"), folder.filePath("QUILLRY.FPT")));
        QCOMPARE(table.ErrorString(), "QUILLRY.DBF is damaged: " + reason);
        QCOMPARE(table.RecordCount(), 0);
    }

    // Every group is counted; each group's images are looked at up to the
    // 256th, so the 32 by 32 image after them is never chosen.
    void iconDirectoriesOf65535Entries()
    {
        const IconLibrary library = IconLibrary::FromBytes(HugeIconDirectories());
        QCOMPARE(library.Count(), 65535);
        for (const int index : {0, 65534}) {
            const QImage icon = library.Icon(index);
            QCOMPARE(icon.size(), QSize(32, 32));
            QCOMPARE(icon.pixel(16, 16), qRgb(255, 0, 0));
        }
    }

    // An icon file's directory of 65,535 entries with no pictures behind
    // them: one icon, no picture.
    void iconFileOf65535Entries()
    {
        QByteArray ico(6 + 65535 * 16, '\0');
        Put16(ico, 2, 1);
        Put16(ico, 4, 65535);
        for (int i = 0; i < 65535; ++i) {
            Put32(ico, 6 + i * 16 + 8, 0xFFFFFFFFu);
            Put32(ico, 6 + i * 16 + 12, 0x7FFFFFFFu);
        }
        QCOMPARE(IconLibrary::FromBytes(ico).Count(), 0);
    }

    void resourceTypeListedAgainIsReadOnce()
    {
        const IconLibrary library = IconLibrary::FromBytes(RepeatedResourceTypes());
        QCOMPARE(library.Count(), 4000);
        QVERIFY(library.Icon(0).isNull());
    }

    void rtfBinaryClaiming2To31Bytes_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("document");
        // The binary data is what is left of the input: a picture of it
        // (not one that can be shown) and nothing after it.
        QTest::newRow("in the text") << QByteArray("{\\rtf1 a\\bin2147483648 xyz}") << "a" << "a";
        QTest::newRow("in a picture") << QByteArray("{\\rtf1 a{\\pict\\pngblip\\bin2147483648 xyz}b}") << "a"
                                      << QStringLiteral("a\uFFFC");
        QTest::newRow("in a skipped group") << QByteArray("{\\rtf1 a{\\*\\x\\bin2147483648 }b}") << "a" << "a";
    }
    void rtfBinaryClaiming2To31Bytes()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QFETCH(QString, document);
        QTextDocument read;
        QVERIFY(RtfReader().Read(rtf, &read));
        QCOMPARE(read.toPlainText(), document);
        QCOMPARE(RtfPlainText(rtf), text);
    }

    void picturesClaimingHugeSizes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray pcx(128 + 64, char(0xC1));
        pcx[0] = 0x0A;
        pcx[2] = 1;
        pcx[3] = 8;
        Put16(pcx, 4, 0);
        Put16(pcx, 6, 0);
        Put16(pcx, 8, 65535);
        Put16(pcx, 10, 65535);
        pcx[65] = 1;
        Put16(pcx, 66, 65535);
        QTest::newRow("PCX of 65536 by 65536") << pcx;
        QByteArray tga(18 + 64, char(0xFF));
        tga[0] = 0;
        tga[1] = 0;
        tga[2] = 10;
        Put16(tga, 12, 65535);
        Put16(tga, 14, 65535);
        tga[16] = 32;
        tga[17] = 0;
        QTest::newRow("Targa of 65535 by 65535") << tga;
        Put16(tga, 12, 8000);
        Put16(tga, 14, 8000);
        QTest::newRow("Targa of 8000 by 8000 in 64 bytes") << tga;
    }
    void picturesClaimingHugeSizes()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(DecodePcx(bytes).isNull());
        QVERIFY(DecodeTarga(bytes).isNull());
    }

    void wordListOverItsLimitIsRefused()
    {
        QTemporaryDir folder;
        const QString name = folder.filePath("quillryu.dct");
        QVERIFY(WriteFile(name, QByteArray(8 * 1024 * 1024 + 1, 'a')));
        TAcropSpell spell;
        QCOMPARE(spell.OpenUserDictionary(name), -1);
        QCOMPARE(spell.ErrorString(), name + " is too large to be a word list");
    }
};

QTEST_GUILESS_MAIN(TestReaderLimits)
#include "tst_readerlimits.moc"
