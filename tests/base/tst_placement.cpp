/*
 * Tests how window placement is saved to and restored from a TPlacedWindow_Placement section of
 * QY.INI, on a screen fixed at 1024 by 768 and 96 dots per inch. Stored rectangles are pulled onto
 * the screen. Damaged ones are ignored, and the window is centred instead. PlaceBeside is checked
 * as a pure function of the main window, the window's size, a minimum width and the screen.
 * PlaceDialog centres a dialog over the window last given to SetMainWindow, which is shared state
 * that each test resets.
 */
#include "TestSupport.h"

#include "base/IniFile.h"
#include "base/Placement.h"

#include <QTest>

#include <climits>
#include <QWidget>

// A window whose class name gives the placement section, as the main
// window's does.
class TPlacedWindow : public QWidget
{
    Q_OBJECT
};

class TestPlacement : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test so each one sees the same screen; cleanup passes an empty size and 0
    // to undo it.
    void init() { SetScreenFacts(QSize(1024, 768), 96); }
    void cleanup() { SetScreenFacts(QSize(), 0); }

    void keptOnScreen_data()
    {
        QTest::addColumn<QRect>("stored"); // left, top, right, bottom in the file
        QTest::addColumn<QRect>("placed");
        // QRect(x, y, w, h) below; stored rects are written as left/top/right/bottom.
        QTest::newRow("inside") << QRect(100, 50, 400, 300) << QRect(100, 50, 400, 300);
        // The left edge is moved to 1 and the size is kept.
        QTest::newRow("negative left") << QRect(-50, 40, 400, 300) << QRect(1, 40, 400, 300);
        // 800 + 400 = 1200 passes 1024, so x becomes 1024 - 400 = 624.
        QTest::newRow("past the right") << QRect(800, 40, 400, 300) << QRect(624, 40, 400, 300);
        // The width is trimmed to the screen's 1024 and x moves to 0.
        QTest::newRow("wider than the screen")
            << QRect(100, 40, 1100, 300) << QRect(0, 40, 1024, 300);
        // Both sizes are cut to the screen and the corner goes to (1, 1).
        QTest::newRow("larger than the screen both ways")
            << QRect(-20, -30, 2560, 1600) << QRect(1, 1, 1024, 768);
        QTest::newRow("negative top") << QRect(10, -5, 400, 300) << QRect(10, 1, 400, 300);
        // 600 + 300 passes 768, so y becomes 768 - 300 = 468.
        QTest::newRow("below the bottom") << QRect(10, 600, 400, 300) << QRect(10, 468, 400, 300);
    }
    void keptOnScreen()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, placed);
        TempProgramFolder folder;
        IniFile ini(folder.file(QStringLiteral("QY.INI")));
        // The window's class name followed by "_Placement".
        const QString s = QStringLiteral("TPlacedWindow_Placement");
        QVERIFY(ini.WriteInteger(s, QStringLiteral("Left"), stored.x()));
        QVERIFY(ini.WriteInteger(s, QStringLiteral("Top"), stored.y()));
        // Right and Bottom are edges, not sizes: in the "inside" row, Right is 100 + 400 = 500.
        QVERIFY(ini.WriteInteger(s, QStringLiteral("Right"), stored.x() + stored.width()));
        QVERIFY(ini.WriteInteger(s, QStringLiteral("Bottom"), stored.y() + stored.height()));
        TPlacedWindow window;
        RestoreFormPlacement(&window, IniFile(ini.FileName()));
        QCOMPARE(window.geometry(), placed);
    }

    // Rectangles no window should take are ignored: the window is centred
    // as when nothing is stored, and its real place is what is saved.
    void damagedRectanglesAreIgnored_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("bottom");
        // Right and bottom are less than left and top.
        QTest::newRow("inverted") << 1000 << 900 << 10 << 20;
        // The width is 0.
        QTest::newRow("empty") << 100 << 100 << 100 << 400;
        // A width that overflows int.
        QTest::newRow("the whole integer range") << int(INT_MIN) << int(INT_MIN) << int(INT_MAX) << int(INT_MAX);
        // Entirely beyond a 1024 by 768 screen.
        QTest::newRow("off every screen") << 5000 << 4000 << 5400 << 4300;
        QTest::newRow("above and left of the screen") << -900 << -700 << -500 << -400;
    }
    void damagedRectanglesAreIgnored()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, right);
        QFETCH(int, bottom);
        TempProgramFolder folder;
        IniFile ini(folder.file(QStringLiteral("QY.INI")));
        const QString s = QStringLiteral("TPlacedWindow_Placement");
        QVERIFY(ini.WriteInteger(s, QStringLiteral("Left"), left));
        QVERIFY(ini.WriteInteger(s, QStringLiteral("Top"), top));
        QVERIFY(ini.WriteInteger(s, QStringLiteral("Right"), right));
        QVERIFY(ini.WriteInteger(s, QStringLiteral("Bottom"), bottom));
        // With no main window, centring uses the screen: (1024 - 400) / 2 = 312 and (768 - 300) /
        // 2 = 234.
        SetMainWindow(nullptr);
        TPlacedWindow window;
        window.resize(400, 300);
        RestoreFormPlacement(&window, IniFile(ini.FileName()));
        QCOMPARE(window.geometry(), QRect(312, 234, 400, 300));
        QVERIFY(SaveFormPlacement(&window, ini));
        // The saved edge is the real one, 312 + 400, not the damaged value that was read.
        QCOMPARE(ini.ReadInteger(s, QStringLiteral("Right"), 0), 712);
    }

    void nothingStoredCentres()
    {
        TempProgramFolder folder;
        TPlacedWindow window;
        window.resize(400, 300);
        SetMainWindow(nullptr);
        RestoreFormPlacement(&window, IniFile(folder.file(QStringLiteral("QY.INI"))));
        QCOMPARE(window.geometry(), QRect(312, 234, 400, 300));
    }

    void roundTripAndResolutionSections()
    {
        TempProgramFolder folder;
        IniFile ini(folder.file(QStringLiteral("QY.INI")));
        TPlacedWindow window;
        window.setGeometry(120, 80, 500, 350);
        QVERIFY(SaveFormPlacement(&window, ini));
        const QByteArray text = folder.read(QStringLiteral("QY.INI"));
        // Lines end in CRLF and the keys come in this order. The edges are 120 + 500 = 620 and 80
        // + 350 = 430.
        QVERIFY(text.contains("[TPlacedWindow_Placement]\r\nLeft=120\r\nTop=80\r\nRight=620\r\n"
                              "Bottom=430\r\nMaximized=0\r\n"));

        TPlacedWindow again;
        RestoreFormPlacement(&again, IniFile(ini.FileName()));
        QCOMPARE(again.geometry(), QRect(120, 80, 500, 350));

        // At 120 dots per inch the position stored at 96 is not used.
        SetScreenFacts(QSize(1024, 768), 120);
        // The section name gains the dots per inch, so restoring finds nothing under it and
        // centres the window.
        QCOMPARE(PlacementSection(&window), QStringLiteral("TPlacedWindow_Placement120"));
        TPlacedWindow high;
        high.resize(400, 300);
        RestoreFormPlacement(&high, IniFile(ini.FileName()));
        QCOMPARE(high.geometry(), QRect(312, 234, 400, 300));
    }

    void maximisedStateComesBack()
    {
        TempProgramFolder folder;
        IniFile ini(folder.file(QStringLiteral("QY.INI")));
        QVERIFY(ini.WriteBool(QStringLiteral("TPlacedWindow_Placement"), QStringLiteral("Maximized"), true));
        // Only Maximized and Bottom are stored, yet the maximised state still comes back.
        QVERIFY(ini.WriteInteger(QStringLiteral("TPlacedWindow_Placement"), QStringLiteral("Bottom"), 500));
        TPlacedWindow window;
        RestoreFormPlacement(&window, IniFile(ini.FileName()));
        QVERIFY(window.windowState() & Qt::WindowMaximized);
    }

    // A window beside the main window: right, else left, else narrowed
    // into the wider gap, else narrow at the right edge, over the right of
    // the page rather than the date heading.
    void placeBeside_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("at");
        // The screen is 1024 by 768, the window 300 by 400, at least 150 wide.
        QTest::newRow("room on the right") << QRect(100, 50, 500, 500) << QRect(600, 50, 300, 400);
        // The right gap is 1024 - 1000 = 24. The left gap of 400 fits 300, so x = 400 - 300 = 100.
        QTest::newRow("room on the left only") << QRect(400, 50, 600, 500) << QRect(100, 50, 300, 400);
        // The right gap 1024 - 799 = 225 is at least 150, so the width narrows to 225.
        QTest::newRow("a gap wide enough for it narrowed") << QRect(-1, 0, 800, 700) << QRect(799, 0, 225, 400);
        // The gaps are 200 on the left and 24 on the right, so the window takes the left one at
        // width 200.
        QTest::newRow("the left gap the wider") << QRect(200, 0, 800, 700) << QRect(0, 0, 200, 400);
        // The gaps of 0 and 24 are both under 150, so the window keeps its 300 width and sits at
        // 1024 - 300 = 724.
        QTest::newRow("no room: narrow at the right edge") << QRect(0, 0, 1000, 700) << QRect(724, 0, 300, 400);
        // 600 + 400 passes 768, so y becomes 768 - 400 = 368.
        QTest::newRow("low main window: kept on screen") << QRect(100, 600, 500, 160) << QRect(600, 368, 300, 400);
    }
    void placeBeside()
    {
        QFETCH(QRect, main);
        QFETCH(QRect, at);
        QCOMPARE(PlaceBeside(main, QSize(300, 400), 150, QRect(0, 0, 1024, 768)), at);
    }

    // A wide window with no room beside a screen-filling main window keeps
    // two fifths of the screen at its right edge.
    void placeBesideAFullScreen()
    {
        // Two fifths of 1024 is 409.6, taken as 409, so x = 1024 - 409 = 615.
        QCOMPARE(PlaceBeside(QRect(0, 0, 1024, 768), QSize(900, 600), 200, QRect(0, 0, 1024, 768)),
                 QRect(615, 0, 409, 600));
    }

    void dialogsCentreOverTheMainWindow()
    {
        QWidget main;
        main.setGeometry(100, 100, 600, 400);
        SetMainWindow(&main);
        QWidget dialog;
        dialog.resize(200, 100);
        PlaceDialog(&dialog);
        // 100 + (600 - 200) / 2 = 300 and 100 + (400 - 100) / 2 = 250.
        QCOMPARE(dialog.pos(), QPoint(300, 250));
        // Partly off screen is allowed.
        main.setGeometry(-300, 100, 200, 400);
        PlaceDialog(&dialog);
        QCOMPARE(dialog.pos(), QPoint(-300, 250));
        // Clears the shared main window so later tests centre on the screen.
        SetMainWindow(nullptr);
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
