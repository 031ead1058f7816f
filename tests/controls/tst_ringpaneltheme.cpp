// The ring panel under a dark desktop palette and on a screen of twice the
// usual pixel density: the page stays paper-white with dark lines on it, and
// the rings are scaled smoothly.

#include "controls/RingPanel.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTest>

namespace {

QPalette darkPalette()
{
    QPalette dark;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(group, QPalette::Text, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Button, QColor(0x40, 0x40, 0x40));
        dark.setColor(group, QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    }
    return dark;
}

int lightness(QRgb rgb)
{
    return qGray(rgb);
}

} // namespace

class TestRingPanelTheme : public QObject
{
    Q_OBJECT

    QPalette saved;

private slots:
    void init() { saved = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(saved); }

    // The rules across the page (the main screen's TopLine and Bottomline)
    // and a text on it stay dark on the white page.
    void linesOnThePageStayDark_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light desktop") << false;
        QTest::newRow("dark desktop") << true;
    }
    void linesOnThePageStayDark()
    {
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(darkPalette());
        TRingPanel panel;
        panel.resize(300, 200);
        auto *line = new QFrame(&panel);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
        line->setGeometry(60, 40, 200, 1);
        auto *label = new QLabel(QStringLiteral("MMMM"), &panel);
        label->setGeometry(60, 60, 100, 30);

        const QImage image = panel.grab().toImage();
        const QRgb page = image.pixel(150, 120);
        QCOMPARE(lightness(page), 255); // paper-white
        QVERIFY2(lightness(page) - lightness(image.pixel(150, 40)) > 150,
                 qPrintable(QColor(image.pixel(150, 40)).name()));
        int darkest = 255;
        for (int y = 60; y < 90; ++y)
            for (int x = 60; x < 160; ++x)
                darkest = qMin(darkest, lightness(image.pixel(x, y)));
        QVERIFY2(lightness(page) - darkest > 150, qPrintable(QString::number(darkest)));
    }

    // At a device pixel ratio of 2 the ring image is filtered, not blown up
    // pixel by pixel: its edges get shades between its four colours.
    void ringsScaleSmoothly()
    {
        TRingPanel panel;
        panel.SetSmallRing(true);
        panel.resize(200, 120);
        QImage image(panel.size() * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        panel.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

        const QSet<QRgb> tableColours = {qRgb(0, 0, 0), qRgb(192, 192, 192), qRgb(128, 128, 128),
                                         qRgb(255, 255, 255)};
        // The first ring at (0, 20) in the panel's client area, 31 by 11.
        const int border = panel.frameWidth();
        int shades = 0;
        for (int y = 2 * (20 + border); y < 2 * (31 + border); ++y)
            for (int x = 2 * border; x < 2 * (31 + border); ++x)
                shades += tableColours.contains(image.pixel(x, y) | 0xFF000000) ? 0 : 1;
        QVERIFY2(shades > 40, qPrintable(QString::number(shades)));
    }
};

QTEST_MAIN(TestRingPanelTheme)
#include "tst_ringpaneltheme.moc"
