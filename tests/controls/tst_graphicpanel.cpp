/*
 * Checks TGraphicPanel by rendering it to an image and reading its pixels. It covers the defaults
 * of a new panel, the nested frames drawn for each mix of outer and inner bevel, bevel width,
 * border width and single border, and the static DrawBevelFrame helper on its own. It also covers
 * where the caption lands for each alignment and which mouse clicks raise which signal. The
 * rendering tests first give the panel a test palette, and frames() also gives it a background
 * colour of its own, so each pixel can be traced to one colour role.
 */
#include "controls/GraphicPanel.h"

#include "RenderForTest.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Three distinct colours, so light, dark and panel pixels are told apart by value alone.
const QColor kLight(250, 250, 240);
const QColor kDark(70, 60, 60);
const QColor kBackground(10, 120, 200);

// A panel with its own light and dark colours, so a test sees which role a
// pixel came from.
void UseTestPalette(QWidget &widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Light, kLight);
    palette.setColor(QPalette::Dark, kDark);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget.setPalette(palette);
}

// Maps one letter of a frame code to the pixel expected there; 'C', like any letter not listed,
// falls through to kBackground, which frames() sets as the panel's colour.
QRgb FrameColour(QChar code)
{
    switch (code.toLatin1()) {
    case 'L': return kLight.rgb();
    case 'D': return kDark.rgb();
    case 'K': return qRgb(0, 0, 0);
    }
    return kBackground.rgb();
}

} // namespace

class TestGraphicPanel : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void frames_data();
    void frames();
    void drawBevelFrame_data();
    void drawBevelFrame();
    void caption_data();
    void caption();
    void clicks();
};

// The default size of 185 by 41 checked here is what caption() relies on for its centring sums.
void TestGraphicPanel::defaults()
{
    TGraphicPanel panel;
    QCOMPARE(panel.size(), QSize(185, 41));
    QCOMPARE(panel.Color(), panel.palette().color(QPalette::Button));
    QCOMPARE(panel.BevelOuter(), TGraphicPanel::Bevel::Raised);
    QCOMPARE(panel.BevelInner(), TGraphicPanel::Bevel::None);
    QCOMPARE(panel.BevelWidth(), 1);
    QCOMPARE(panel.BorderWidth(), 0);
    QCOMPARE(panel.BorderStyle(), TGraphicPanel::Border::None);
    QCOMPARE(panel.Alignment(), Qt::AlignHCenter);
}

using Bevel = TGraphicPanel::Bevel;

// frames lists, from the outside in, each 1-pixel frame as its top-left and
// bottom-right colour: L light, D dark, K black, C the panel's colour.
void TestGraphicPanel::frames_data()
{
    QTest::addColumn<Bevel>("outer");
    QTest::addColumn<Bevel>("inner");
    QTest::addColumn<int>("bevelWidth");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<bool>("single");
    QTest::addColumn<QStringList>("frames");

    QTest::newRow("plain rectangle") << Bevel::None << Bevel::None << 1 << 0 << false << QStringList{};
    QTest::newRow("raised, width 1") << Bevel::Raised << Bevel::None << 1 << 0 << false << QStringList{"LD"};
    QTest::newRow("raised, width 2") << Bevel::Raised << Bevel::None << 2 << 0 << false << QStringList{"LD", "LD"};
    QTest::newRow("lowered, width 2") << Bevel::Lowered << Bevel::None << 2 << 0 << false << QStringList{"DL", "DL"};
    // The single border is the outermost frame, black on both sides, and pushes the bevel one
    // pixel in.
    QTest::newRow("single border outermost") << Bevel::Raised << Bevel::None << 1 << 0 << true
                                             << QStringList{"KK", "LD"};
    // A border width of 2 leaves two frames of the panel's colour between the raised outer bevel
    // and the lowered inner one.
    QTest::newRow("raised, band, lowered") << Bevel::Raised << Bevel::Lowered << 1 << 2 << false
                                           << QStringList{"LD", "CC", "CC", "DL"};
    // An outer bevel of None adds no frame, so after the black border come one panel-colour frame
    // for border width 1 and two light-dark frames for the inner bevel's width of 2.
    QTest::newRow("single border, inner only") << Bevel::None << Bevel::Raised << 2 << 1 << true
                                               << QStringList{"KK", "CC", "LD", "LD"};
}

void TestGraphicPanel::frames()
{
    QFETCH(Bevel, outer);
    QFETCH(Bevel, inner);
    QFETCH(int, bevelWidth);
    QFETCH(int, borderWidth);
    QFETCH(bool, single);
    QFETCH(QStringList, frames);

    TGraphicPanel panel;
    UseTestPalette(panel);
    panel.resize(40, 20);
    panel.SetColor(kBackground);
    panel.SetBevelOuter(outer);
    panel.SetBevelInner(inner);
    panel.SetBevelWidth(bevelWidth);
    panel.SetBorderWidth(borderWidth);
    panel.SetBorderStyle(single ? TGraphicPanel::Border::Single : TGraphicPanel::Border::None);
    const QImage image = RenderForTest(&panel);

    // Frame k: the bottom-right colour owns its right column and bottom row
    // (so also the bottom-left and top-right corners), the top-left colour
    // the rest of its left column and top row.
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // k is the pixel's distance to the nearest edge, which is the index of the 1-pixel
            // frame it lies in. On the 40 by 20 panel, (0, 19) has k = min(0, 19, 39, 0) = 0 and
            // lies on the bottom row, so it must be frames[0][1]; (0, 0) also has k = 0 but is on
            // neither the right column nor the bottom row, so it must be frames[0][0].
            const int k = std::min({x, y, w - 1 - x, h - 1 - y});
            QRgb expected = kBackground.rgb();
            // Pixels deeper than the last listed frame must show the panel's colour, so an empty
            // list asks for a plainly filled panel.
            if (k < frames.size()) {
                const bool bottomRight = x == w - 1 - k || y == h - 1 - k;
                expected = FrameColour(frames[k][bottomRight ? 1 : 0]);
            }
            if (image.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x).arg(y).arg(image.pixel(x, y), 8, 16).arg(expected, 8, 16)));
        }
    }
}

void TestGraphicPanel::drawBevelFrame_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("inside");
    // DrawBevelFrame takes the rectangle by reference and shrinks it by the width on every side:
    // width 3 turns (2, 3) 20 by 10 into (5, 6) 14 by 4, and width 0 leaves it unchanged and must
    // paint nothing.
    const QRect r(2, 3, 20, 10);
    QTest::newRow("width 0") << 0 << r;
    QTest::newRow("width 1") << 1 << r.adjusted(1, 1, -1, -1);
    QTest::newRow("width 3") << 3 << r.adjusted(3, 3, -3, -3);
}

void TestGraphicPanel::drawBevelFrame()
{
    QFETCH(int, width);
    QFETCH(QRect, inside);

    const QRect original(2, 3, 20, 10);
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(kUnpainted);
    QRect rect = original;
    {
        QPainter painter(&image);
        TGraphicPanel::DrawBevelFrame(painter, rect, kLight, kDark, width);
    }
    QCOMPARE(rect, inside);
    // Exactly the band between the two rectangles is drawn.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The band is every pixel of the original rectangle outside the shrunk one; any
            // painted pixel outside it, or unpainted pixel inside it, fails.
            const bool band = original.contains(x, y) && !inside.contains(x, y);
            QCOMPARE(image.pixel(x, y) != kUnpainted, band);
        }
}

void TestGraphicPanel::caption_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << int(Qt::AlignLeft);
    QTest::newRow("centred") << int(Qt::AlignHCenter);
    QTest::newRow("right") << int(Qt::AlignRight);
}

void TestGraphicPanel::caption()
{
    QFETCH(int, alignment);

    TGraphicPanel panel;
    UseTestPalette(panel);
    panel.SetColor(Qt::white);
    panel.SetBevelOuter(Bevel::None);
    panel.SetAlignment(Qt::Alignment(alignment));
    panel.SetCaption(QStringLiteral("WWW"));
    const QImage image = RenderForTest(&panel);

    // The caption's line is as high as a "W" and centred in the panel.
    const int h = QFontMetrics(panel.font()).height();
    // 41 is the default height checked in defaults(), so top is where a line of height h starts
    // when centred vertically, and all ink must fall within that line.
    const int top = (41 - h) / 2;
    QRect ink;
    // ink grows to the bounding box of every non-white pixel; with no bevel and a white panel,
    // only the caption paints.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    QVERIFY(ink.top() >= top);
    QVERIFY(ink.bottom() < top + h);
    const int centre = ink.left() + ink.width() / 2;
    // Left and right alignment must keep the ink within a few pixels of the matching edge of the
    // 185-pixel panel; centred ink must have its middle within 2 pixels of 92.
    if (alignment == Qt::AlignLeft)
        QVERIFY(ink.left() < 4);
    else if (alignment == Qt::AlignRight)
        QVERIFY(ink.right() > 185 - 5);
    else
        QVERIFY(qAbs(centre - 185 / 2) <= 2);
}

void TestGraphicPanel::clicks()
{
    TGraphicPanel panel;
    QSignalSpy clicked(&panel, &TGraphicPanel::clicked);
    QSignalSpy doubleClicked(&panel, &TGraphicPanel::doubleClicked);
    // The panel is shown and exposed first so the synthetic mouse events reach a real window.
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(doubleClicked.count(), 0);
    // A right click leaves clicked at 1: only the left button counts as a click.
    QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
    QTest::mouseDClick(&panel, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(doubleClicked.count(), 1);
}

QTEST_MAIN(TestGraphicPanel)
#include "tst_graphicpanel.moc"
