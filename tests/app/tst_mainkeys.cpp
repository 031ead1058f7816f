// The main window's keys: each access key and shortcut belongs to one
// command, and menu access keys reach their menus.

#include "MainScreenFixture.h"
#include "richtext/WPToolBar.h"

#include <QAbstractButton>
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
