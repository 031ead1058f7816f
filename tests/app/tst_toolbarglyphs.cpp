// The tool bar's glyphs under a light and a dark desktop palette: every
// icon's lines stand out from the ground it is drawn on.

#include "MainScreenFixture.h"

#include "richtext/WPToolBar.h"

#include <QApplication>
#include <QHash>
#include <QToolButton>

namespace {

// Builds the palette a light or a dark desktop would give. The light one is derived by QPalette
// from a single button colour; the dark one uses grounds near 0x35 and texts near 0xee, with
// dimmer texts for disabled widgets.
QPalette desktopPalette(bool dark)
{
    QPalette palette;
    if (!dark)
        return QPalette(QColor(0xef, 0xef, 0xef));
    // Active and Inactive get the same colours, so the result does not depend on whether the test
    // window has focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
        palette.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        palette.setColor(group, QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        palette.setColor(group, QPalette::Text, QColor(0xee, 0xee, 0xee));
        palette.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
        palette.setColor(group, QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9a, 0x9a, 0x9a));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9a, 0x9a, 0x9a));
    return palette;
}

// How many pixels of the button's picture differ clearly from its ground
// (the colour most of its pixels have).
int glyphPixels(QWidget *button)
{
    // Grabbing renders the button as it is painted now; RGB32 gives every pixel a full alpha, so
    // equal colours compare equal as hash keys.
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The strict comparison keeps the first colour met on a tie, and QHash order is
        // unspecified, so a tied ground can vary between runs.
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    int contrasting = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            contrasting += qAbs(qGray(image.pixel(x, y)) - qGray(ground)) >= 80 ? 1 : 0;
    return contrasting;
}

} // namespace

class TestToolBarGlyphs : public QObject
{
    Q_OBJECT

    QPalette saved;

private slots:
    // The palette is saved before each row and put back after it, so the dark one does not reach
    // later rows or tests.
    void init() { saved = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(saved); }

    void everyGlyphStandsOut_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light desktop") << false;
        QTest::newRow("dark desktop") << true;
    }
    void everyGlyphStandsOut()
    {
        QFETCH(bool, dark);
        QApplication::setPalette(desktopPalette(dark));
        MainScreenFixture f;
        QVERIFY(f.start(QDate(1999, 3, 5)));

        QStringList faint;
        int seen = 0;
        for (QToolButton *button : f.screen->WPToolBar2->findChildren<QToolButton *>()) {
            // A button without an icon, or one that is not shown, has no glyph to measure.
            if (button->icon().isNull() || !button->isVisible())
                continue;
            ++seen;
            const int pixels = glyphPixels(button);
            // Fewer than 8 contrasting pixels marks a glyph as faint; its tooltip and count go
            // into the failure message.
            if (pixels < 8)
                faint << QStringLiteral("%1 (%2 pixels)").arg(button->toolTip()).arg(pixels);
        }
        // The lower bound keeps the test from passing by finding no buttons at all.
        QVERIFY(seen >= 20); // the state, edit and extra icons
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestToolBarGlyphs)
#include "tst_toolbarglyphs.moc"
