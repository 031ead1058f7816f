// The icon palette on the main window: its tool-bar button, its settings in
// this machine's settings, and icons put into the entry.

#include "MainScreenFixture.h"
#include "PictureFixtures.h"
#include "PaletteFolder.h"

#include "controls/Announcer.h"
#include "richtext/WPRichText.h"
#include "tools/FloatingPalette.h"
#include "tools/IconListBox.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>


class TestIconPalette : public QObject
{
    Q_OBJECT

private slots:
    void buttonShowsAndHides()
    {
        MainScreenFixture f;
        WritePaletteLibraries(f.folder);
        QVERIFY(f.start(QDate(2024, 5, 6)));
        TFloatingPalette *palette = f.screen->FloatingPalette;
        QVERIFY(palette);
        QVERIFY(f.screen->ShowHideIconTool->isEnabled());
        QVERIFY(!palette->isVisible());
        QCOMPARE(f.screen->ShowHideIconTool->text(), QStringLiteral("Show Icon Tool"));
        QCOMPARE(f.screen->ShowHideIconTool->toolTip(), QStringLiteral("Show/hide the icon palette"));
        f.screen->ShowHideIconTool->click();
        QVERIFY(palette->isVisible());
        QVERIFY(f.screen->IconsVisible);
        QCOMPARE(f.screen->ShowHideIconTool->text(), QStringLiteral("Hide Icon Tool"));
        f.screen->ShowHideIconTool->click();
        QVERIFY(!palette->isVisible());
        QVERIFY(!f.screen->IconsVisible);
        QCOMPARE(f.screen->ShowHideIconTool->text(), QStringLiteral("Show Icon Tool"));
        // Hidden some other way, the button follows.
        palette->show();
        f.screen->SetButtons();
        palette->hide();
        QCOMPARE(f.screen->ShowHideIconTool->text(), QStringLiteral("Show Icon Tool"));
    }

    // Without settings, the palette opens beside the main window, not over
    // the button that shows it; a drag of an icon is a copy (with Shift
    // too), never a move out of the palette.
    void opensClearOfItsButtonAndOnlyCopies()
    {
        MainScreenFixture f;
        WritePaletteLibraries(f.folder);
        QVERIFY(f.start(QDate(2024, 5, 6)));
        QTest::mouseClick(f.screen->ShowHideIconTool, Qt::LeftButton);
        TFloatingPalette *palette = f.screen->FloatingPalette;
        QVERIFY(palette->isVisible());
        const QRect button(f.screen->ShowHideIconTool->mapToGlobal(QPoint(0, 0)), f.screen->ShowHideIconTool->size());
        QVERIFY(!palette->frameGeometry().intersects(button));
        QCOMPARE(palette->IconListBox->model()->supportedDragActions(), Qt::DropActions(Qt::CopyAction));
        QCOMPARE(palette->IconListBox->defaultDropAction(), Qt::CopyAction);
    }

    // Without settings, the palette shows Miscellaneous #1 hidden; closed
    // with the palette open, the next start shows it again at the same
    // place with the same library.
    void settingsLastAcrossStarts()
    {
        MainScreenFixture f;
        WritePaletteLibraries(f.folder);
        QVERIFY(f.start(QDate(2024, 5, 6)));
        QCOMPARE(f.screen->FloatingPalette->IconListBox->NumberOfIcons(), 6);
        f.screen->FloatingPalette->mnuHolidaysICL->trigger();
        f.screen->ShowHideIconTool->click();
        f.screen->FloatingPalette->move(321, 234);
        const QPoint place = f.screen->FloatingPalette->pos();
        QVERIFY(f.screen->close());
        QVERIFY(!f.screen->FloatingPalette->isVisible());
        const IniFile ini = MachineSettings(); // this machine's own
        QCOMPARE(ini.ReadString(QStringLiteral("Icons"), QStringLiteral("Visible"), QString()), QStringLiteral("1"));
        QVERIFY(ini.ReadString(QStringLiteral("Icons"), QStringLiteral("File"), QString()).endsWith(QStringLiteral("icons/holiday.icl")));
        QCOMPARE(ini.ReadInteger(QStringLiteral("Icons"), QStringLiteral("Left"), 0), place.x());
        QCOMPARE(ini.ReadInteger(QStringLiteral("Icons"), QStringLiteral("Top"), 0), place.y());

        f.screen.reset();
        QVERIFY(f.start(QDate(2024, 5, 6)));
        TFloatingPalette *palette = f.screen->FloatingPalette;
        QVERIFY(palette->isVisible());
        QCOMPARE(palette->pos(), place);
        QCOMPARE(palette->IconListBox->NumberOfIcons(), 5);
        QVERIFY(palette->mnuHolidaysICL->isChecked());
        QCOMPARE(f.screen->ShowHideIconTool->text(), QStringLiteral("Hide Icon Tool"));
    }

    // A drop, Enter or a double-click puts the selected icon at the text
    // cursor as a 32 by 32 picture on white, and the entry is changed.
    void iconGoesToTheTextCursor_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("drop") << QStringLiteral("drop");
        QTest::newRow("Enter") << QStringLiteral("enter");
    }
    void iconGoesToTheTextCursor()
    {
        QFETCH(QString, how);
        MainScreenFixture f;
        WritePaletteLibraries(f.folder);
        QVERIFY(f.writeEntry(QDate(2024, 5, 6), QStringLiteral("Dear diary")));
        QVERIFY(f.start(QDate(2024, 5, 6)));
        QVERIFY(!f.screen->EntryChanged());
        QTextCursor cursor = f.screen->WPRichText1->textCursor();
        cursor.setPosition(4);
        f.screen->WPRichText1->setTextCursor(cursor);
        TIconListBox *list = f.screen->FloatingPalette->IconListBox;
        list->SetItemIndex(2);
        if (how == QLatin1String("drop")) {
            QVERIFY(f.screen->WPRichText1DragOver(list));
            f.screen->WPRichText1DragDrop();
        } else {
            QTest::keyClick(list, Qt::Key_Return);
        }
        QVERIFY(f.screen->EntryChanged());
        QCOMPARE(f.shownText(), QStringLiteral("Dear") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral(" diary"));
        const QList<QTextImageFormat> pictures = Pictures(f.screen->WPRichText1->document());
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(qRound(pictures[0].width()), 32);
        QCOMPARE(qRound(pictures[0].height()), 32);
        const QImage picture = f.screen->WPRichText1->document()
                                   ->resource(QTextDocument::ImageResource, QUrl(pictures[0].name()))
                                   .value<QImage>();
        QCOMPARE(picture.size(), QSize(32, 32));
        QCOMPARE(picture.pixel(16, 16), TestIconPicture(2).pixel(16, 16));
        QCOMPARE(picture.pixel(2, 2), qRgb(255, 255, 255));
    }

    // Each icon of the program's own libraries is said by the Unicode name
    // of the emoji it was drawn from; an icon of any other library (here
    // one of six icons under a shipped library's name) by its place.
    void iconsAreNamedByTheirEmoji_data()
    {
        QTest::addColumn<bool>("shipped");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("pizza") << true << 11 << QStringLiteral("slice of pizza");
        QTest::newRow("sun") << true << 0 << QStringLiteral("black sun with rays");
        QTest::newRow("another library") << false << 2 << QStringLiteral("Icon 3 of 6, misc1");
    }
    void iconsAreNamedByTheirEmoji()
    {
        QFETCH(bool, shipped);
        QFETCH(int, index);
        QFETCH(QString, name);
        MainScreenFixture f;
        WritePaletteLibraries(f.folder);
        if (shipped) {
            QFile::remove(f.folder.file(QStringLiteral("icons/misc1.icl")));
            QVERIFY(QFile::copy(QStringLiteral(QUILLARY_SHIPPED_ICONS "/misc1.icl"), f.folder.file(QStringLiteral("icons/misc1.icl"))));
        }
        QVERIFY(f.start(QDate(2024, 5, 6)));
        TIconListBox *list = f.screen->FloatingPalette->IconListBox;
        f.screen->FloatingPalette->mnuMisc1ICL->trigger();
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
        QVERIFY(face && face->child(index));
        QCOMPARE(face->child(index)->text(QAccessible::Name), name);
    }

    // By keys alone: F6 goes from the page through the tool bar and the
    // buttons to the shown palette and back to the page; Alt+F in the
    // palette opens the palette's own File menu; Enter puts the icon in
    // and says so.
    void reachedAndUsedByKeys()
    {
        MainScreenFixture f;
        WritePaletteLibraries(f.folder);
        QFile::remove(f.folder.file(QStringLiteral("icons/misc1.icl")));
        QVERIFY(QFile::copy(QStringLiteral(QUILLARY_SHIPPED_ICONS "/misc1.icl"), f.folder.file(QStringLiteral("icons/misc1.icl"))));
        QVERIFY(f.writeEntry(QDate(2024, 5, 6), QStringLiteral("Dear diary")));
        QVERIFY(f.start(QDate(2024, 5, 6)));
        TFloatingPalette *palette = f.screen->FloatingPalette;
        palette->mnuMisc1ICL->trigger();
        QTest::mouseClick(f.screen->ShowHideIconTool, Qt::LeftButton);
        QVERIFY(palette->isVisible());
        f.screen->activateWindow();
        QTRY_VERIFY(f.screen->isActiveWindow());
        f.screen->WPRichText1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), f.screen->WPRichText1);

        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QTRY_VERIFY(palette->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(palette->IconListBox));

        QTest::keyClick(palette->IconListBox, Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(palette->File1));
        QTest::keyClick(palette->File1, Qt::Key_Escape);
        QTRY_VERIFY(!palette->File1->isVisible());
        // A window manager gives the palette back the keys when its menu
        // closes; the test's screen without one does not.
        palette->activateWindow();
        QTRY_VERIFY(palette->isActiveWindow());
        // The menu bar keeps the keys after its menu closed; Escape leaves it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(palette->IconListBox));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(f.shownText().contains(QChar(QChar::ObjectReplacementCharacter)));
        QVERIFY(f.screen->Announcer->isVisible());
        QCOMPARE(f.screen->Announcer->accessibleName(), QStringLiteral("Icon inserted: black sun with rays"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QTRY_VERIFY(f.screen->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), f.screen->WPRichText1);
    }

    // A drag that is not from the icon list is refused and changes nothing.
    void foreignDragIsRefused()
    {
        MainScreenFixture f;
        WritePaletteLibraries(f.folder);
        QVERIFY(f.start(QDate(2024, 5, 6)));
        QVERIFY(!f.screen->WPRichText1DragOver(f.screen->SaveButton));
        QVERIFY(!f.screen->WPRichText1DragOver(nullptr));
        QMimeData data;
        data.setData(QString::fromLatin1(TIconListBox::MimeType), "x\n0");
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.screen->WPRichText1->viewport(), &drop);
        QVERIFY(!drop.isAccepted());
        QVERIFY(!f.screen->EntryChanged());
        QVERIFY(Pictures(f.screen->WPRichText1->document()).isEmpty());
    }
};

QTEST_MAIN(TestIconPalette)
#include "tst_iconpalette.moc"
