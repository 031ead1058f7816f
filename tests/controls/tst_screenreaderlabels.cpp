#include "controls/ScreenReaderLabels.h"

#include "controls/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

// What a screen reader is given by the program-wide watches: a list reached
// by the keyboard has a current, selected item to say; a drop-down whose
// value a key changes says it in a notification.

class TestScreenReaderLabels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SpeakComboBoxValues();
        SpeakCurrentItems();
    }

    // Tab from a box into a list: the list's current item is the one it had,
    // else its first, and is selected.
    void listReachedByTab_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("current"); // -1: none before
        QTest::addColumn<int>("expected");
        QTest::newRow("list, none current") << "list" << -1 << 0;
        QTest::newRow("list, third current") << "list" << 2 << 2;
        QTest::newRow("tree, none current") << "tree" << -1 << 0;
        QTest::newRow("tree, second current") << "tree" << 1 << 1;
    }
    void listReachedByTab()
    {
        QFETCH(QString, kind);
        QFETCH(int, current);
        QFETCH(int, expected);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *edit = new QLineEdit(&window);
        layout->addWidget(edit);
        QAbstractItemView *view = nullptr;
        if (kind == "list") {
            auto *list = new QListWidget(&window);
            list->addItems({"Rain", "Sun", "Snow"});
            view = list;
        } else {
            auto *tree = new QTreeWidget(&window);
            tree->setColumnCount(2);
            for (const char *day : {"Monday", "Tuesday", "Wednesday"})
                new QTreeWidgetItem(tree, {QString::fromLatin1(day), QStringLiteral("1 year ago")});
            view = tree;
        }
        layout->addWidget(view);
        if (current >= 0)
            view->selectionModel()->setCurrentIndex(view->model()->index(current, 0), QItemSelectionModel::NoUpdate);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QVERIFY(!view->selectionModel()->hasSelection());

        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(view->hasFocus());
        QTRY_VERIFY(view->selectionModel()->hasSelection());
        QCOMPARE(view->currentIndex().row(), expected);
        QVERIFY(view->selectionModel()->isRowSelected(expected, QModelIndex()));
        QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
        // (That the screen reader is told of the item, which Qt does only
        // while one listens, the accessibility walk hears.)
    }

    // A key that changes a closed drop-down's value: the value is announced
    // with the box's label ("Text colour: Maroon"), also when the program
    // sends the keys elsewhere on the choice; a change the program makes
    // while the box lacks the focus is not said.
    void valueChangedByKeyIsAnnounced_data()
    {
        QTest::addColumn<QString>("label"); // "": the box has a name, no label
        QTest::addColumn<bool>("leaves");   // the choice sends the focus back
        QTest::addColumn<QString>("said");
        QTest::newRow("labelled box") << "&Year:" << false << "Year: Maroon";
        QTest::newRow("named box, focus leaves") << "" << true << "Text colour: Maroon";
    }
    void valueChangedByKeyIsAnnounced()
    {
        QFETCH(QString, label);
        QFETCH(bool, leaves);
        QFETCH(QString, said);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *page = new QLineEdit(&window);
        layout->addWidget(page);
        auto *box = new QComboBox(&window);
        box->addItems({"Black", "Maroon", "Green"});
        if (label.isEmpty()) {
            box->setAccessibleName(QStringLiteral("Text colour"));
        } else {
            auto *words = new QLabel(label, &window);
            words->setBuddy(box);
            layout->addWidget(words);
        }
        layout->addWidget(box);
        if (leaves)
            connect(box, &QComboBox::activated, page, [page] { page->setFocus(); });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        box->setCurrentIndex(2); // without the focus: nothing said
        box->setCurrentIndex(0);
        QTest::qWait(10);
        auto *announcer = window.findChild<TAnnouncer *>();
        QVERIFY(!announcer || !announcer->isVisible());

        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), QStringLiteral("Maroon"));
        QCOMPARE(page->hasFocus(), leaves);
        QTRY_VERIFY((announcer = window.findChild<TAnnouncer *>()) && announcer->isVisible());
        QCOMPARE(announcer->accessibleName(), said);
        QCOMPARE(window.findChildren<TAnnouncer *>().size(), 1);
    }

    // A label that is one link is a link to a screen reader, named by its
    // words; another label stays a label.
    void oneLinkLabelIsALink()
    {
        QWidget window;
        auto *line = new TLinkLine(&window);
        line->setText(QStringLiteral("<a href=\"#on-this-day\">On this day: 1 entry from earlier years</a>"));
        auto *plain = new QLabel(QStringLiteral("Year:"), &window);
        QAccessibleInterface *link = QAccessible::queryAccessibleInterface(line);
        QVERIFY(link);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QStringLiteral("On this day: 1 entry from earlier years"));
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(plain);
        QVERIFY(label);
        QCOMPARE(label->role(), QAccessible::StaticText);
    }

    // The link line is one stop for Tab and Shift+Tab between its
    // neighbours, and Enter or Space follows its link.
    void linkLineByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void linkLineByKeys()
    {
        QFETCH(int, key);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QLineEdit(&window);
        auto *line = new TLinkLine(&window);
        line->setText(QStringLiteral("<a href=\"#on-this-day\">On this day: 1 entry from earlier years</a>"));
        auto *after = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(line);
        layout->addWidget(after);
        QStringList followed;
        connect(line, &QLabel::linkActivated, &window, [&](const QString &link) { followed << link; });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        after->setFocus();
        QTest::keyClick(after, Qt::Key_Backtab);
        QVERIFY(line->hasFocus());
        QTest::keyClick(line, Qt::Key_Backtab);
        QVERIFY(before->hasFocus());
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(line->hasFocus());
        QTest::keyClick(line, Qt::Key_Tab);
        QVERIFY(after->hasFocus());
        QTest::keyClick(after, Qt::Key_Backtab);
        QTest::keyClick(line, Qt::Key(key));
        QCOMPARE(followed, QStringList{QStringLiteral("#on-this-day")});
    }

    // Two announcements made in one go are one notification, each said once;
    // one made later is a notification of its own.
    void announcementsInOneGoAreJoined()
    {
        QWidget window;
        window.show();
        TAnnouncer *announcer = TAnnouncer::Of(&window);
        QCOMPARE(TAnnouncer::Of(&window), announcer);
        announcer->Announce(QStringLiteral("Settled."));
        announcer->Announce(QStringLiteral("This day has a version set aside."));
        announcer->Announce(QStringLiteral("This day has a version set aside."));
        QVERIFY(announcer->isVisible());
        QCOMPARE(announcer->accessibleName(), QStringLiteral("Settled. This day has a version set aside."));
        QTest::qWait(0);
        QCoreApplication::processEvents();
        announcer->Announce(QStringLiteral("Saved"));
        QCOMPARE(announcer->accessibleName(), QStringLiteral("Saved"));
    }
};

QTEST_MAIN(TestScreenReaderLabels)
#include "tst_screenreaderlabels.moc"
