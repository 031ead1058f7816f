/*
 * Checks TRingPanel, which draws ring images down the left column of its client area beside a page
 * with a rounded outline. It checks the two ring bitmaps pixel by pixel, where copies of a ring
 * are found for each size, doubling, border and height, the LeftEdge and RightEdge fields that
 * painting writes, and the page's outline, corners and border. It also checks that changing a ring
 * option on a shown panel repaints it.
 */
#include "controls/RingPanel.h"

#include "RenderForTest.h"

#include <QtTest>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGray = qRgb(128, 128, 128);
const QRgb kWhite = qRgb(255, 255, 255);

// Colour codes of the ring tables: K black, S a 192 grey, G a 128 grey, W white; any other letter
// gives 0.
QRgb FromCode(QChar code)
{
    switch (code.toLatin1()) {
    case 'K': return kBlack;
    case 'S': return qRgb(192, 192, 192);
    case 'G': return kGray;
    case 'W': return kWhite;
    }
    return 0;
}

// The tops of every full copy of the ring image in column x0 of the image.
QList<int> RingTops(const QImage &image, const QImage &ring, int x0, int y0)
{
    QList<int> tops;
    for (int y = y0; y + ring.height() <= image.height(); ++y)
        if (image.copy(x0, y, ring.width(), ring.height()) == ring)
            tops << y - y0;
    return tops;
}

} // namespace

class TestRingPanel : public QObject
{
    Q_OBJECT
private slots:
    void ringImage_data();
    void ringImage();
    void ringPositions_data();
    void ringPositions();
    void edgesSetAtPaint_data();
    void edgesSetAtPaint();
    void pagePixels_data();
    void pagePixels();
    void settingRingOptionsRepaints();
};

void TestRingPanel::ringImage_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("pixels");

    // Each string is one row of the large ring, one letter per pixel: 43 pixels, the first 22 of
    // them ground. The small ring's rows are 31 pixels with 15 ground columns, and edgesSetAtPaint
    // and pagePixels expect these same numbers.
    const char *large[] = {
        "GGGGGGGGGGGGGGGGGGGGGGKWWWWWWWWWWWWKKKKKWWW",
        "GGGGGGGGGGGGGGGGGGGGGGKWWWWWWWWWWWKKKKKKKWW",
        "GGGGKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKW",
        "GGGKKSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSKK",
        "GGGKSSSWWWWWWWWWWWWWWWWWWSSSSSSSSSSSSSSSSSK",
        "GGGKSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSK",
        "GGGKSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSK",
        "GGGKKSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSKK",
        "GGGGKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKW",
        "GGGGGGGGGGGGGGGGGGGGGGKWWWWWWWWWWWKKKKKKKWW",
        "GGGGGGGGGGGGGGGGGGGGGGKWWWWWWWWWWWWKKKKKWWW",
    };
    const char *small[] = {
        "GGGGGGGGGGGGGGGKWWWWWWWKKKKKWWW",
        "GGGGGGGGGGGGGGGKWWWWWWKKKKKKKWW",
        "GGGGKKKKKKKKKKKKKKKKKKKKKKKKKKW",
        "GGGKKSSSSSSSSSSSSSSSSSSSSSSSSKK",
        "GGGKSSSWWWWWWWWWWWSSSSSSSSSSSSK",
        "GGGKSSSSSSSSSSSSSSSSSSSSSSSSSSK",
        "GGGKSSSSSSSSSSSSSSSSSSSSSSSSSSK",
        "GGGKKSSSSSSSSSSSSSSSSSSSSSSSSKK",
        "GGGGKKKKKKKKKKKKKKKKKKKKKKKKKKW",
        "GGGGGGGGGGGGGGGKWWWWWWKKKKKKKWW",
        "GGGGGGGGGGGGGGGKWWWWWWWKKKKKWWW",
    };
    // Each of the 11 rows is added once per ring size, named with the row number counted from 1.
    for (int row = 0; row < 11; ++row) {
        QTest::addRow("RINGIMAGE row %d", row + 1) << false << row << QString::fromLatin1(large[row]);
        QTest::addRow("RINGIMAGES row %d", row + 1) << true << row << QString::fromLatin1(small[row]);
    }
}

void TestRingPanel::ringImage()
{
    QFETCH(bool, small);
    QFETCH(int, row);
    QFETCH(QString, pixels);

    const QImage image = TRingPanel::RingImage(small);
    // The width comes from the row's string, while both ring sizes must be 11 pixels high.
    QCOMPARE(image.size(), QSize(pixels.size(), 11));
    for (int x = 0; x < pixels.size(); ++x) {
        if (image.pixel(x, row) != FromCode(pixels[x]))
            QFAIL(qPrintable(QStringLiteral("pixel %1 of row %2 is %3, expected %4")
                                 .arg(x).arg(row + 1).arg(image.pixel(x, row), 8, 16).arg(pixels[x])));
    }
}

void TestRingPanel::ringPositions_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<bool>("doubled");
    QTest::addColumn<bool>("border");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("tops");

    // Rings start at 20 and repeat every 50 pixels; doubling adds a second ring 15 pixels below
    // each. The rows fix the bounds: 289 high stops at 220, 310 high reaches 270, 59 high shows
    // none and 60 high shows the one at 20.
    const QList<int> single{20, 70, 120, 170, 220};
    const QList<int> doubled{20, 35, 70, 85, 120, 135, 170, 185, 220, 235};
    QTest::newRow("large, 289 high") << false << false << true << 289 << single;
    QTest::newRow("large doubled, 289 high") << false << true << true << 289 << doubled;
    QTest::newRow("small doubled, 289 high") << true << true << true << 289 << doubled;
    QTest::newRow("small, no border, 289 high") << true << false << false << 289 << single;
    QTest::newRow("310 high reaches 270") << false << false << true << 310 << QList<int>{20, 70, 120, 170, 220, 270};
    QTest::newRow("59 high has none") << false << true << true << 59 << QList<int>{};
    QTest::newRow("60 high has one") << false << false << true << 60 << QList<int>{20};
}

void TestRingPanel::ringPositions()
{
    QFETCH(bool, small);
    QFETCH(bool, doubled);
    QFETCH(bool, border);
    QFETCH(int, height);
    QFETCH(QList<int>, tops);

    TRingPanel panel;
    panel.SetSmallRing(small);
    panel.SetDoubleRing(doubled);
    panel.SetBorderStyle(border ? TRingPanel::Border::Single : TRingPanel::Border::None);
    panel.resize(300, height);
    // With a single border the client area starts one pixel in, so the search starts at (1, 1) and
    // the tops stay relative to the client area.
    const int inset = border ? 1 : 0;
    const QImage image = RenderForTest(&panel);
    QCOMPARE(RingTops(image, TRingPanel::RingImage(small), inset, inset), tops);
}

void TestRingPanel::edgesSetAtPaint_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<int>("leftEdge");
    QTest::addColumn<int>("rightEdge");
    QTest::newRow("large") << false << 43 << 22;
    QTest::newRow("small") << true << 31 << 15;
}

void TestRingPanel::edgesSetAtPaint()
{
    QFETCH(bool, small);
    QFETCH(int, leftEdge);
    QFETCH(int, rightEdge);

    TRingPanel panel;
    panel.resize(200, 120);
    panel.SetSmallRing(small);
    // LeftEdge and RightEdge are preset to values that neither ring size gives, so the comparisons
    // afterwards prove that painting wrote them.
    panel.LeftEdge = 7;
    panel.RightEdge = 9;
    RenderForTest(&panel);
    QCOMPARE(panel.LeftEdge, leftEdge);
    QCOMPARE(panel.RightEdge, rightEdge);
}

void TestRingPanel::pagePixels_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<bool>("border");
    QTest::newRow("large, single border") << false << true;
    QTest::newRow("small, single border") << true << true;
    QTest::newRow("large, no border") << false << false;
}

void TestRingPanel::pagePixels()
{
    QFETCH(bool, small);
    QFETCH(bool, border);

    const int w = 300;
    const int h = 200;
    TRingPanel panel;
    panel.SetSmallRing(small);
    panel.SetBorderStyle(border ? TRingPanel::Border::Single : TRingPanel::Border::None);
    panel.resize(w, h);
    const QImage image = RenderForTest(&panel);

    // The page is laid out from the outer size but drawn from the inner
    // origin, so with a border it sits one pixel right and down.
    const int in = border ? 1 : 0;
    // m is the page's left outline column, equal to the ring image's ground columns: 22 for the
    // large ring, 15 for the small.
    const int m = small ? 15 : 22;
    auto at = [&](int x, int y) { return image.pixel(in + x, in + y); };
    const int mid = 100; // a row between the rings
    // For w = 300 and the large ring, right = 300 - 22 - 1 = 277, which mirrors the left outline
    // at 22; bottom = 194 likewise sits 5 rows above the last row, as the top outline sits at row
    // 5.
    const int right = w - m - 1;
    const int bottom = h - 6;

    QCOMPARE(at(m - 1, mid), kGray);
    QCOMPARE(at(m, mid), kBlack);
    QCOMPARE(at(m + 1, mid), kWhite);
    QCOMPARE(at(right - 1, mid), kWhite);
    QCOMPARE(at(right, mid), kBlack);
    QCOMPARE(at(right + 1, mid), kGray);
    QCOMPARE(at(150, 4), kGray);
    QCOMPARE(at(150, 5), kBlack);
    QCOMPARE(at(150, 6), kWhite);
    QCOMPARE(at(150, bottom - 1), kWhite);
    QCOMPARE(at(150, bottom), kBlack);
    QCOMPARE(at(150, bottom + 1), kGray);

    // Rounded corners: the rectangle's corner pixels are ground, the outline
    // meets the straight edges halfway along the 25-pixel corner.
    QCOMPARE(at(m, 5), kGray);
    QCOMPARE(at(right, 5), kGray);
    QCOMPARE(at(m, bottom), kGray);
    QCOMPARE(at(right, bottom), kGray);
    QCOMPARE(at(m + 12, 5), kBlack);
    QCOMPARE(at(m, 5 + 12), kBlack);
    QCOMPARE(at(right - 12, bottom), kBlack);
    QCOMPARE(at(right, bottom - 12), kBlack);
    QCOMPARE(at(m + 6, 5 + 6), kWhite);
    QCOMPARE(at(right - 6, bottom - 6), kWhite);

    // These read the raw image without the inset: with a border, the outermost pixels are black,
    // and without one the ground grey reaches the edge.
    QCOMPARE(image.pixel(0, 0), border ? kBlack : kGray);
    QCOMPARE(image.pixel(w - 1, h - 1), border ? kBlack : kGray);
    QCOMPARE(image.pixel(w - 1, mid), border ? kBlack : kGray);
}

void TestRingPanel::settingRingOptionsRepaints()
{
    TRingPanel panel;
    panel.resize(200, 100);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // LeftEdge is zeroed before each option change, and only a repaint sets it back, so waiting
    // for 31 shows that the setter led to a repaint; the second change keeps the small ring, hence
    // 31 again.
    panel.LeftEdge = 0;
    panel.SetSmallRing(true);
    QTRY_COMPARE(panel.LeftEdge, 31);
    panel.LeftEdge = 0;
    panel.SetDoubleRing(true);
    QTRY_COMPARE(panel.LeftEdge, 31);
}

QTEST_MAIN(TestRingPanel)
#include "tst_ringpanel.moc"
