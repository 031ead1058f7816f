/*
 * Tests the floating icon palette. Each test builds a program folder holding five palette
 * libraries of 3 to 7 icons and an empty blank.icl, so the number of icons shown tells which
 * library loaded. File1 holds one checkable item per set plus Bonus Icon Sets and Other..., and
 * Ticked reads which items are checked, including those of the bonus submenu. Files are loaded
 * directly with LoadIconFile or through the menu items, the Other... dialog is answered by a
 * function put in RunOpenDialog, and MessageRecorder captures what the user is told.
 */
#include "tools/FloatingPalette.h"
#include "tools/IconListBox.h"

#include "PaletteFolder.h"

#include <QAccessible>
#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// The object names (or, for bonus items, captions) of the ticked items.
QStringList Ticked(const TFloatingPalette &palette)
{
    QStringList out;
    QList<QAction *> items = palette.File1->actions();
    if (palette.BonusMenu)
        items += palette.BonusMenu->actions();
    for (QAction *item : items) {
        if (item->isChecked())
            out << (item->objectName().isEmpty() ? item->text() : item->objectName());
    }
    return out;
}

} // namespace

class TestFloater : public QObject
{
    Q_OBJECT

private slots:
    void setName_data()
    {
        // The rows require the name after the last slash, backslash or drive colon, cut at its
        // first dot and kept to 64 characters: "Pets.old.icl" gives "Pets", and 70 a's with ".icl"
        // give 64 a's.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("windows path") << QStringLiteral("C:\\Prog\\icons\\holiday.icl") << QStringLiteral("holiday");
        QTest::newRow("second dot") << QStringLiteral("BonusIcons\\Pets.old.icl") << QStringLiteral("Pets");
        QTest::newRow("drive only") << QStringLiteral("A:misc2.icl") << QStringLiteral("misc2");
        QTest::newRow("linux path") << QStringLiteral("/home/me/icons/events.icl") << QStringLiteral("events");
        QTest::newRow("no dot") << QStringLiteral("plain") << QStringLiteral("plain");
        QTest::newRow("64 characters at most") << QString(70, QLatin1Char('a')) + QStringLiteral(".icl")
                                               << QString(64, QLatin1Char('a'));
    }
    void setName()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(TFloatingPalette::IconSetName(path), name);
    }

    void createdWithActivities()
    {
        PaletteFolder folder;
        TFloatingPalette palette;
        QCOMPARE(palette.windowTitle(), QStringLiteral("Icons"));
        QCOMPARE(palette.size(), QSize(160, 200));
        QVERIFY(palette.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(palette.windowFlags() & Qt::WindowCloseButtonHint));
        // A new palette starts on activity.icl, the library of three icons, with its item ticked.
        QCOMPARE(palette.IconListBox->NumberOfIcons(), 3);
        QVERIFY(palette.IconListBox->isEnabled());
        // A screen reader says each icon's place in its library, not a bare
        // number.
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(palette.IconListBox);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Icons"));
        QStringList names;
        for (int i = 0; i < list->childCount(); ++i)
            if (list->child(i)->role() == QAccessible::ListItem)
                names << list->child(i)->text(QAccessible::Name);
        QCOMPARE(names, (QStringList{"Icon 1 of 3, activity", "Icon 2 of 3, activity", "Icon 3 of 3, activity"}));
        QCOMPARE(Ticked(palette), QStringList{QStringLiteral("mnuActivitiesICL")});
        QStringList captions;
        for (QAction *item : palette.File1->actions())
            captions << item->text();
        QCOMPARE(captions, (QStringList{QStringLiteral("Activities"), QStringLiteral("Events"), QStringLiteral("Holidays"),
                                        QStringLiteral("Miscellaneous #1"), QStringLiteral("Miscellaneous #2"),
                                        QStringLiteral("Bonus Icon Sets"), QStringLiteral("Other...")}));
    }

    // The tick follows the set name of the file; a file of no set ticks
    // "Other...".
    void checkMarks_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<int>("icons");
        // A bonus name ticks its bonus item from any folder (8 icons from elsewhere), a name of no
        // set ticks Other..., and the upper-case backslash path still finds Misc1.
        QTest::newRow("holiday") << QStringLiteral("icons/holiday.icl") << QStringLiteral("mnuHolidaysICL") << 5;
        QTest::newRow("misc2") << QStringLiteral("icons/misc2.icl") << QStringLiteral("mnuMisc2ICL") << 7;
        QTest::newRow("events") << QStringLiteral("icons/events.icl") << QStringLiteral("mnuEventsICL") << 4;
        QTest::newRow("windows spelling") << QStringLiteral("ICONS\\MISC1.ICL") << QStringLiteral("mnuMisc1ICL") << 6;
        QTest::newRow("bonus set") << QStringLiteral("BonusIcons/Animals.icl") << QStringLiteral("Animals") << 2;
        QTest::newRow("bonus name elsewhere") << QStringLiteral("elsewhere/Animals.icl") << QStringLiteral("Animals") << 8;
        QTest::newRow("no set") << QStringLiteral("elsewhere/Zoo.icl") << QStringLiteral("mnuOtherIconFile") << 9;
    }
    void checkMarks()
    {
        QFETCH(QString, file);
        QFETCH(QString, ticked);
        QFETCH(int, icons);
        PaletteFolder folder;
        // Animals exists in the bonus folder and elsewhere with different counts, so the count
        // shows which of the two files was loaded.
        folder.writeLibrary(QStringLiteral("BonusIcons/Animals.icl"), 2);
        folder.writeLibrary(QStringLiteral("elsewhere/Animals.icl"), 8);
        folder.writeLibrary(QStringLiteral("elsewhere/Zoo.icl"), 9);
        TFloatingPalette palette;
        palette.LoadIconFile(folder.file(file));
        QCOMPARE(Ticked(palette), QStringList{ticked});
        QCOMPARE(palette.IconListBox->NumberOfIcons(), icons);
    }

    // A file without icons, from the menu or the settings, gives way to
    // Miscellaneous #1.
    void fileWithoutIconsFallsBackToMisc1()
    {
        PaletteFolder folder;
        TFloatingPalette palette;
        // blank.icl has no icons, so Misc1 with its six icons is shown instead, while Other...
        // stays ticked for the file that was asked for.
        palette.LoadIconFile(folder.file(QStringLiteral("blank.icl")));
        QCOMPARE(palette.IconListBox->NumberOfIcons(), 6);
        QVERIFY(palette.IconListBox->FileName().endsWith(QStringLiteral("icons/Misc1.icl")));
        QCOMPARE(Ticked(palette), QStringList{QStringLiteral("mnuOtherIconFile")});
    }

    void missingSetEmptiesTheList()
    {
        PaletteFolder folder;
        // With its file removed, the set's item is still ticked but the list is left empty:
        // NumberOfIcons gives -1, there are no items, the list is disabled and no message is
        // shown.
        QFile::remove(folder.file(QStringLiteral("icons/events.icl")));
        MessageRecorder messages;
        TFloatingPalette palette;
        palette.mnuEventsICL->trigger();
        QCOMPARE(palette.IconListBox->NumberOfIcons(), -1);
        QCOMPARE(palette.IconListBox->count(), 0);
        QVERIFY(!palette.IconListBox->isEnabled());
        QCOMPARE(Ticked(palette), QStringList{QStringLiteral("mnuEventsICL")});
        QVERIFY(messages.messages.isEmpty());
    }

    void sameSetTwiceDoesNotReload()
    {
        PaletteFolder folder;
        TFloatingPalette palette;
        // FileChange is emitted once per load; choosing the loaded set again must neither emit it
        // nor lose the selected icon 3.
        QSignalSpy reloads(palette.IconListBox, &TIconListBox::FileChange);
        palette.mnuHolidaysICL->trigger();
        palette.IconListBox->SetItemIndex(3);
        palette.mnuHolidaysICL->trigger();
        QCOMPARE(reloads.count(), 1);
        QCOMPARE(palette.IconListBox->ItemIndex(), 3);
    }

    // Bonus sets: sorted without regard to case, one item per set name;
    // an item loads the bonus folder's file named after its caption.
    void bonusMenu()
    {
        PaletteFolder folder;
        // pets.a.icl and Pets.icl share the set name pets, and Cats.ICL has an upper-case
        // extension, so three items come out, sorted without regard to case.
        folder.writeLibrary(QStringLiteral("BonusIcons/pets.a.icl"), 1);
        folder.writeLibrary(QStringLiteral("BonusIcons/Pets.icl"), 2);
        folder.writeLibrary(QStringLiteral("BonusIcons/birds.icl"), 3);
        folder.writeLibrary(QStringLiteral("BonusIcons/Cats.ICL"), 4);
        TFloatingPalette palette;
        QVERIFY(palette.BonusMenu);
        QStringList captions;
        for (QAction *item : palette.BonusMenu->actions())
            captions << item->text().toLower();
        QCOMPARE(captions, (QStringList{QStringLiteral("birds"), QStringLiteral("cats"), QStringLiteral("pets")}));
        palette.BonusMenu->actions().last()->trigger();
        QVERIFY(palette.IconListBox->FileName().endsWith(QStringLiteral(".icl")));
        QVERIFY(palette.IconListBox->NumberOfIcons() >= 1);
        QCOMPARE(Ticked(palette), QStringList{palette.BonusMenu->actions().last()->text()});
    }

    void noBonusSets()
    {
        PaletteFolder folder;
        MessageRecorder messages;
        TFloatingPalette palette;
        // With no bonus files BonusMenu stays null, and the item shows a single six-line message
        // whose lines are split at carriage returns.
        QVERIFY(!palette.BonusMenu);
        palette.mnuBonusIconSets->trigger();
        QCOMPARE(messages.texts().size(), 1);
        const QStringList lines = messages.last().split(QLatin1Char('\r'));
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], QStringLiteral("No Bonus Sets Found!"));
        QCOMPARE(lines[2], QStringLiteral("Bonus icon sets must be downloaded from"));
        QCOMPARE(lines[5], QStringLiteral("Click on Help > Visit the Bonus Artwork Web Page"));
    }

    // "Other...": a file without icons is named and the dialog asked again
    // until a file with icons comes or the dialog is cancelled.
    void otherFile_data()
    {
        // Each answer is one showing of the dialog, and each blank file chosen adds a "No icons
        // found" message. Blank twice and then Cancel leaves Misc1 (6 icons) ticked from the
        // fallback, while Cancel at once keeps Activities (3).
        QTest::addColumn<QStringList>("answers");  // empty text: Cancel
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("icons");
        QTest::addColumn<QString>("ticked");
        QTest::newRow("good file") << QStringList{QStringLiteral("elsewhere/Zoo.icl")} << 0 << 9
                                   << QStringLiteral("mnuOtherIconFile");
        QTest::newRow("blank, then good")
            << QStringList{QStringLiteral("blank.icl"), QStringLiteral("elsewhere/Zoo.icl")} << 1 << 9
            << QStringLiteral("mnuOtherIconFile");
        QTest::newRow("blank twice, then cancel")
            << QStringList{QStringLiteral("blank.icl"), QStringLiteral("blank.icl"), QString()} << 2 << 6
            << QStringLiteral("mnuMisc1ICL");
        QTest::newRow("cancel at once") << QStringList{QString()} << 0 << 3 << QStringLiteral("mnuActivitiesICL");
    }
    void otherFile()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, messages);
        QFETCH(int, icons);
        QFETCH(QString, ticked);
        PaletteFolder folder;
        folder.writeLibrary(QStringLiteral("elsewhere/Zoo.icl"), 9);
        MessageRecorder recorder;
        TFloatingPalette palette;
        QStringList folders;
        // Stands in for showing the dialog: it records the folder the dialog opened in, then
        // selects the next answer's file, or returns false as Cancel for an empty answer or when
        // the answers run out.
        palette.RunOpenDialog = [&](QFileDialog *dialog) {
            folders << dialog->directory().absolutePath();
            const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
            if (answer.isEmpty())
                return false;
            dialog->selectFile(folder.file(answer));
            return true;
        };
        palette.mnuOtherIconFile->trigger();
        QCOMPARE(recorder.texts().size(), messages);
        for (const QString &text : recorder.texts())
            QCOMPARE(text, QStringLiteral("No icons found in ") + folder.file(QStringLiteral("blank.icl")));
        QCOMPARE(palette.IconListBox->NumberOfIcons(), icons);
        QCOMPARE(Ticked(palette), QStringList{ticked});
        // The first showing of the dialog opens in the program folder.
        QCOMPARE(QDir(folders.first()), QDir(folder.path()));
        QCOMPARE(palette.OpenIconCollectionDialog->selectedNameFilter(), QStringLiteral("ICL and ICO Files (*.ICL *.ICO)"));
    }

    void formHideIsSignalled()
    {
        PaletteFolder folder;
        TFloatingPalette palette;
        palette.show();
        QVERIFY(QTest::qWaitForWindowExposed(&palette));
        // FormHide must be emitted exactly once for one hide.
        QSignalSpy hidden(&palette, &TFloatingPalette::FormHide);
        palette.hide();
        QCOMPARE(hidden.count(), 1);
    }
};

QTEST_MAIN(TestFloater)
#include "tst_floatingpalette.moc"
