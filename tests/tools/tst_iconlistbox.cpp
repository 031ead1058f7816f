/*
 * Tests TIconListBox, the list widget that loads an icon library from a file name and shows one
 * item per icon. Each test builds a PaletteFolder of library files, hands the list a path with
 * SetFileName, and checks the result: the icon count, the enabled state, the FileChange signal,
 * the selection, the cached pictures, the item layout and the IconChosen signal. Loading is always
 * the first step, and the counts, items and pictures are checked only after it.
 */
#include "tools/IconListBox.h"

#include "PaletteFolder.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

class TestIconListBox : public QObject
{
    Q_OBJECT

private slots:
    // An icon count of -1 stands for a file that could not be read: such rows expect a disabled
    // list and no FileChange signal. An empty library still loads, counts 0 and stays enabled.
    void numberOfIcons_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("icons");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("library") << QStringLiteral("icons/misc2.icl") << 7 << true;
        QTest::newRow("no icons") << QStringLiteral("blank.icl") << 0 << true;
        QTest::newRow("missing") << QStringLiteral("icons/none.icl") << -1 << false;
        QTest::newRow("a folder") << QStringLiteral("icons") << -1 << false;
    }
    void numberOfIcons()
    {
        QFETCH(QString, file);
        QFETCH(int, icons);
        QFETCH(bool, enabled);
        PaletteFolder folder;
        TIconListBox list;
        // Before any file is set, the count is -1, not 0.
        QCOMPARE(list.NumberOfIcons(), -1);
        QSignalSpy changes(&list, &TIconListBox::FileChange);
        list.SetFileName(folder.file(file));
        QCOMPARE(list.NumberOfIcons(), icons);
        // The item count can't be negative, so a failed load gives zero items.
        QCOMPARE(list.count(), qMax(icons, 0));
        QCOMPARE(list.isEnabled(), enabled);
        QCOMPARE(changes.count(), icons >= 0 ? 1 : 0);
        if (icons > 0) {
            QCOMPARE(list.ItemIndex(), 0);
            // Items are captioned by their zero-based index: with 7 icons, the last reads "6".
            QCOMPARE(list.item(icons - 1)->text(), QString::number(icons - 1));
        }
        // With auto-disable off, even an unreadable file leaves the list enabled.
        list.SetAutoDisable(false);
        list.SetFileName(folder.file(QStringLiteral("icons/none2.icl")));
        QVERIFY(list.isEnabled());
        QCOMPARE(TIconListBox::Version(), QStringLiteral("TIconListBox v1.10"));
    }

    // The same text does nothing; another spelling of the same file reloads.
    void fileNameReloadRule()
    {
        PaletteFolder folder;
        TIconListBox list;
        QSignalSpy changes(&list, &TIconListBox::FileChange);
        list.SetFileName(folder.file(QStringLiteral("icons/misc1.icl")));
        list.SetItemIndex(4);
        list.SetFileName(folder.file(QStringLiteral("icons/misc1.icl")));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(list.ItemIndex(), 4);
        // A new spelling counts as a new name: the list reloads, signals again and resets the
        // selection to 0, and still reads the library's 6 icons.
        list.SetFileName(folder.file(QStringLiteral("ICONS/MISC1.ICL")));
        QCOMPARE(changes.count(), 2);
        QCOMPARE(list.ItemIndex(), 0);
        QCOMPARE(list.NumberOfIcons(), 6);
    }

    void caching_data()
    {
        QTest::addColumn<bool>("caching");
        QTest::newRow("on first drawing") << true;
        QTest::newRow("all at reload") << false;
    }
    void caching()
    {
        QFETCH(bool, caching);
        PaletteFolder folder;
        TIconListBox list;
        list.SetEnableCaching(caching);
        list.SetFileName(folder.file(QStringLiteral("icons/misc2.icl")));
        // With caching on, no icon is held until it is asked for; with it off, every icon is held
        // right after loading.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(list.IconHeld(i), !caching);
        // Asking for an icon leaves it held; index 7 is past the last of 7 icons, so it gives a
        // null image.
        const QImage icon = list.Icon(5);
        QVERIFY(list.IconHeld(5));
        QCOMPARE(icon, PaletteFolder::IconPicture(5));
        QVERIFY(list.Icon(7).isNull());
    }

    // Three columns of (width + 0) div 3, rows of 38 pixels, items down the
    // first column first, more than fit scroll sideways; each icon centred
    // on white, the selected one on the selection colour.
    void layoutAndDrawing()
    {
        PaletteFolder folder;
        folder.writeLibrary(QStringLiteral("many.icl"), 40);
        TIconListBox list;
        list.setFrameShape(QFrame::NoFrame);
        QPalette palette = list.palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
        list.setPalette(palette);
        list.SetXIcons(3);
        // Zero columns is refused, so the earlier 3 stays.
        list.SetXIcons(0);  // ignored
        list.resize(152, 160);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.SetFileName(folder.file(QStringLiteral("many.icl")));
        const int width = list.viewport()->width();
        // Each column is the viewport width divided by 3: a 152-pixel viewport gives columns of
        // 50.
        QCOMPARE(list.ColumnWidth(), width / 3);
        QCOMPARE(TIconListBox::RowHeight(), 38);
        const QRect first = list.visualItemRect(list.item(0));
        const QRect second = list.visualItemRect(list.item(1));
        QCOMPARE(first.size(), QSize(width / 3, 38));
        // Items run down a column, the second starting one pixel below the first's inclusive
        // bottom edge.
        QCOMPARE(second.topLeft(), first.bottomLeft() + QPoint(0, 1));
        // Forty rows of 38 pixels don't fit 160 pixels in three columns, so the list scrolls
        // sideways.
        QVERIFY(list.horizontalScrollBar()->maximum() > 0);

        const QImage shot = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The icon is centred in its cell: in a 50 by 38 cell it starts 9 pixels right and 3 down.
        const int iconLeft = second.left() + (second.width() - 32) / 2;
        const int iconTop = second.top() + (second.height() - 32) / 2;
        QCOMPARE(shot.pixel(second.left() + 1, second.top() + 1), qRgb(255, 255, 255));
        QCOMPARE(shot.pixel(iconLeft + 16, iconTop + 16), PaletteFolder::IconPicture(1).pixel(16, 16));
        // White at icon column 7 and the picture's colour at column 8 pin the drawn picture's
        // horizontal place to the pixel.
        QCOMPARE(shot.pixel(iconLeft + 7, iconTop + 16), qRgb(255, 255, 255));
        QCOMPARE(shot.pixel(iconLeft + 8, iconTop + 16), PaletteFolder::IconPicture(1).pixel(16, 16));
        // Item 0 is selected after loading, so its cell shows the highlight colour.
        QCOMPARE(shot.pixel(first.left() + 1, first.top() + 1), qRgb(0, 0, 128));
    }

    void enterAndDoubleClickChooseTheIcon()
    {
        PaletteFolder folder;
        TIconListBox list;
        list.resize(152, 160);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.SetFileName(folder.file(QStringLiteral("icons/misc1.icl")));
        QSignalSpy chosen(&list, &TIconListBox::IconChosen);
        list.SetItemIndex(2);
        // Enter chooses the item selected just before, index 2.
        QTest::keyClick(&list, Qt::Key_Return);
        // A double-click: the first click, then the second press as a double-click.
        const QPoint fourth = list.visualItemRect(list.item(4)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, fourth);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, fourth);
        // Each signal carries the chosen index as its first argument.
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.at(0).at(0).toInt(), 2);
        QCOMPARE(chosen.at(1).at(0).toInt(), 4);
    }
};

QTEST_MAIN(TestIconListBox)
#include "tst_iconlistbox.moc"
