// The main window's keys: each access key and shortcut belongs to one
// command, and menu access keys reach their menus.

#include "MainScreenFixture.h"
#include "base/DateFormats.h"
#include "controls/Announcer.h"
#include "richtext/WPToolBar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMenu>
#include <QComboBox>
#include <QFontComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace {

// The key of a caption's access character ("F&ind" gives Alt+I), if any.
QKeySequence mnemonicOf(const QString &caption)
{
    return QKeySequence::mnemonic(caption);
}
} // namespace

class TestMainKeys : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;

private slots:
    void init() { f = std::make_unique<MainScreenFixture>(); }
    void cleanup() { f.reset(); }

    // Every key that does something in the main window does one thing:
    // access keys of the buttons and the menu titles, and the shortcuts
    // of the commands that are there to run.
    void noKeyIsClaimedTwice()
    {
        QVERIFY(f->start(QDate(1999, 3, 5)));
        QMultiMap<QString, QString> owners;
        for (QAbstractButton *button : f->screen->findChildren<QAbstractButton *>()) {
            const QKeySequence key = mnemonicOf(button->text());
            if (!key.isEmpty() && button->isVisibleTo(f->screen.get()))
                owners.insert(key.toString(), button->objectName());
        }
        for (QAction *menu : f->screen->menuBar()->actions()) {
            owners.insert(mnemonicOf(menu->text()).toString(), menu->text());
            for (QAction *action : menu->menu()->actions())
                if (action->isEnabled() && !action->shortcut().isEmpty())
                    owners.insert(action->shortcut().toString(), action->objectName());
        }
        for (const QString &key : owners.uniqueKeys())
            QVERIFY2(owners.count(key) == 1,
                     qPrintable(key + " is claimed by " + QStringList(owners.values(key)).join(", ")));
    }

    // F6 goes page, tool bar, bottom buttons and back to the page (Shift+F6
    // the other way); Ctrl+Tab leaves the page without typing a tab.
    void regionsByKeyboard()
    {
        QVERIFY(f->start(QDate(1999, 3, 5)));
        f->screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->screen.get()));
        QWidget *page = f->screen->WPRichText1;
        page->setFocus();
        QTest::keyClick(page, Qt::Key_F6);
        QVERIFY(f->screen->WPToolBar2->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QVERIFY(f->screen->ActionPanel->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), page);
        QTest::keyClick(page, Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(f->screen->ActionPanel->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(f->screen->WPToolBar2->isAncestorOf(QApplication::focusWidget()));

        page->setFocus();
        QTest::keyClick(page, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(QApplication::focusWidget() != page);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), page);
        QVERIFY(!f->screen->WPRichText1->toPlainText().contains(QLatin1Char('\t')));
        QVERIFY(!f->screen->EntryChanged());
    }

    // Tab goes through the tool bar's boxes (the size box once sent it to
    // the page), then to its icons, one Tab stop: the arrows move among
    // them and the program's buttons after them (round at the ends), Space
    // presses one.
    void toolBarIconsByArrows()
    {
        QVERIFY(f->start(QDate(1999, 3, 5)));
        f->screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->screen.get()));
        TWPToolBar *bar = f->screen->WPToolBar2;
        f->screen->WPRichText1->setFocus();
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_F6);
        QList<QWidget *> passed;
        for (int i = 0; i < 8 && QApplication::focusWidget() != static_cast<QWidget *>(bar->Icon("Normal")); ++i) {
            passed << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), bar->Icon("Normal"));
        QCOMPARE(passed, (QList<QWidget *>{bar->FontNameList, bar->FontSizeList, bar->TextColorList,
                                           bar->BackgroundColorList}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), bar->Icon("Bold"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left); // round to the last
        // The program's own buttons after the icons are stops too: the last
        // is Show Icon Tool, before it the symbol and picture buttons.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->screen->ShowHideIconTool));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->screen->SigilboxButton));
        // Escape goes back to the page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->screen->WPRichText1));
        bar->Icon("Bold")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), bar->Icon("Italic"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(bar->Icon("Italic")->isChecked());
        QVERIFY(f->screen->WPRichText1->currentCharFormat().fontItalic());
        // Tab goes on past the icons, not through each of them.
        bar->Icon("Italic")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!qobject_cast<QToolButton *>(QApplication::focusWidget())
                || !bar->isAncestorOf(QApplication::focusWidget()));
    }

    // Ctrl+Page Down from the page keeps the focus there, so the page's new
    // name is announced (a notification shown, which the accessibility walk
    // hears through the desktop's bus); from a button the focus moves to the
    // page, which says its name, and nothing more is announced.
    void dateChangeFromThePageIsAnnounced()
    {
        QVERIFY(f->start(QDate(1999, 3, 5)));
        f->screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->screen.get()));
        f->screen->WPRichText1->setFocus();
        const auto entryFor = [](const QDate &date) {
            return QStringLiteral("Entry for ") + FormatDate(QString::fromLatin1(HeadingDatePattern), date);
        };
        // (The days of this diary have no entries, which is said too.)
        const auto emptyDay = [&](const QDate &date) { return entryFor(date) + QStringLiteral(". No entry yet"); };
        QVERIFY(!f->screen->Announcer->isVisible());
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(f->screen->CurrentDate, QDate(1999, 3, 6));
        QCOMPARE(f->screen->WPRichText1->accessibleName(), entryFor(QDate(1999, 3, 6)));
        QTRY_COMPARE(f->screen->Announcer->accessibleName(), emptyDay(QDate(1999, 3, 6)));
        QVERIFY(f->screen->Announcer->isVisible());
        QAccessibleInterface *note = QAccessible::queryAccessibleInterface(f->screen->Announcer);
        QVERIFY(note);
        QCOMPARE(note->role(), QAccessible::Notification);
        QCOMPARE(note->text(QAccessible::Name), emptyDay(QDate(1999, 3, 6)));
        QTRY_VERIFY_WITH_TIMEOUT(!f->screen->Announcer->isVisible(), 5000); // taken away after a while

        // A stepping button pressed from the keyboard keeps the keys, to
        // step again, and says the day it brought.
        f->screen->Nextbutton->setFocus();
        QTest::keyClick(f->screen->Nextbutton, Qt::Key_Space);
        QCOMPARE(f->screen->CurrentDate, QDate(1999, 3, 7));
        QCOMPARE(f->screen->WPRichText1->accessibleName(), entryFor(QDate(1999, 3, 7)));
        QVERIFY(f->screen->Nextbutton->hasFocus());
        QTRY_COMPARE(f->screen->Announcer->accessibleName(), emptyDay(QDate(1999, 3, 7)));
        QTest::keyClick(f->screen->Nextbutton, Qt::Key_Space);
        QCOMPARE(f->screen->CurrentDate, QDate(1999, 3, 8));
        QTRY_COMPARE(f->screen->Announcer->accessibleName(), emptyDay(QDate(1999, 3, 8)));
        // By its access key the keys go back to the page, which says its
        // name as it gets them.
        QTest::keyClick(f->screen->Nextbutton, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(f->screen->CurrentDate, QDate(1999, 3, 9));
        QVERIFY(f->screen->WPRichText1->hasFocus());

    }

    // Ctrl+S from the page says "Saved" (the page keeps the focus, and the
    // Save button going away says nothing); with nothing to save, nothing.
    void ctrlSIsAnnounced()
    {
        QVERIFY(f->start(QDate(1999, 3, 5)));
        f->screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->screen.get()));
        f->screen->WPRichText1->setFocus();
        QTest::keyClicks(f->screen->WPRichText1, QStringLiteral("Rain"));
        QVERIFY(f->screen->EntryChanged());
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!f->screen->EntryChanged());
        QCOMPARE(f->screen->Announcer->accessibleName(), QStringLiteral("Saved"));
        QVERIFY(f->screen->Announcer->isVisible());
        f->screen->Announcer->hide();
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!f->screen->Announcer->isVisible());
    }

    void altIOpensTheFindMenu()
    {
        QVERIFY(f->start(QDate(1999, 3, 5)));
        f->screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->screen.get()));
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->title(), QStringLiteral("F&ind"));
        popup->close();
        QVERIFY(f->screen->isVisible()); // the Hide button was not pressed
        QVERIFY(!f->screen->isMinimized());
    }
};

QTEST_MAIN(TestMainKeys)
#include "tst_mainkeys.moc"
