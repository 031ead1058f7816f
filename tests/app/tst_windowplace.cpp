// The main window's place and size: restored within the screen, the normal
// rectangle kept while maximised, and a minimum size at which nothing is
// hidden.

#include "MainScreenFixture.h"

#include <QPushButton>
#include <QToolBar>

#include "richtext/WPToolBar.h"

class TestWindowPlace : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;

    void storePlacement(const QRect &r, bool maximized)
    {
        IniFile ini(f->folder.file("QY.INI"));
        const QString s = QStringLiteral("TMainScreen_Placement");
        QVERIFY(ini.WriteInteger(s, "Left", r.left()));
        QVERIFY(ini.WriteInteger(s, "Top", r.top()));
        QVERIFY(ini.WriteInteger(s, "Right", r.left() + r.width()));
        QVERIFY(ini.WriteInteger(s, "Bottom", r.top() + r.height()));
        QVERIFY(ini.WriteBool(s, "Maximized", maximized));
    }

private slots:
    void init() { f = std::make_unique<MainScreenFixture>(); }
    void cleanup() { f.reset(); }

    // Closed while maximised, the window comes back maximised, and when it
    // is restored it takes the normal rectangle it had before.
    void restoreFromMaximisedGivesTheNormalRectangle()
    {
        QVERIFY(f->start(QDate(1999, 3, 5)));
        f->screen->setGeometry(200, 150, 700, 500);
        QCoreApplication::processEvents();
        const QPoint frame = f->screen->frameGeometry().topLeft(); // what is stored
        f->screen->showMaximized();
        QTRY_VERIFY(f->screen->isMaximized());
        QVERIFY(f->screen->close());
        IniFile ini = MachineSettings(); // this machine's own
        QCOMPARE(ini.ReadInteger("TMainScreen_Placement", "Left", 0), frame.x());
        QCOMPARE(ini.ReadInteger("TMainScreen_Placement", "Top", 0), frame.y());
        QCOMPARE(ini.ReadInteger("TMainScreen_Placement", "Right", 0), frame.x() + 700);
        QCOMPARE(ini.ReadInteger("TMainScreen_Placement", "Bottom", 0), frame.y() + 500);
        QVERIFY(ini.ReadBool("TMainScreen_Placement", "Maximized", false));

        f->screen.reset();
        QVERIFY(f->start(QDate(1999, 3, 5)));
        QTRY_VERIFY(f->screen->isMaximized());
        f->screen->showNormal();
        QTRY_VERIFY(!f->screen->isMaximized());
        QTRY_COMPARE(f->screen->geometry(), QRect(200, 150, 700, 500));
    }

    // A place stored on a larger screen: the window fits this one.
    void largerScreensPlaceIsFitted()
    {
        storePlacement(QRect(300, 200, 2400, 1500), false);
        QVERIFY(f->start(QDate(1999, 3, 5)));
        // Once the frame is known, it too lies on the screen.
        QTRY_VERIFY(QRect(0, 0, 1280, 1024).contains(f->screen->frameGeometry()));
        QVERIFY(f->screen->width() > 1200);
    }

    // At its smallest, every button and tool bar control is whole and in
    // view, and no two buttons overlap.
    void minimumSizeHidesNothing()
    {
        QVERIFY(f->start(QDate(1999, 3, 5)));
        f->screen->resize(1, 1);
        QCoreApplication::processEvents();
        QCOMPARE(f->screen->size(), f->screen->minimumSize());
        QVERIFY(f->screen->WPRichText1->height() > 60);

        QList<QRect> taken;
        for (QPushButton *b : f->screen->ActionPanel->findChildren<QPushButton *>()) {
            const QRect r(b->mapTo(f->screen->ActionPanel, QPoint(0, 0)), b->size());
            QVERIFY2(f->screen->ActionPanel->rect().contains(r), qPrintable(b->objectName()));
            for (const QRect &other : taken)
                QVERIFY2(!other.intersects(r), qPrintable(b->objectName()));
            taken << r;
        }
        QWidget *bar = f->screen->WPToolBar2;
        for (QWidget *control : bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!control->isVisibleTo(bar) || control->inherits("QToolBarExtension")
                || control->inherits("QToolBarLayout"))
                continue;
            const QRect r = control->geometry();
            QVERIFY2(bar->rect().contains(r), qPrintable(control->objectName() + " " + control->metaObject()->className()));
        }
    }

    // The buttons at the bottom stay in the middle as the window widens,
    // and come back as it narrows again.
    void bottomButtonsStayInTheMiddle_data()
    {
        QTest::addColumn<int>("wider");
        QTest::newRow("a little") << 60;
        QTest::newRow("much") << 500;
    }
    void bottomButtonsStayInTheMiddle()
    {
        QFETCH(int, wider);
        QVERIFY(f->start(QDate(1999, 3, 5)));
        QWidget *panel = f->screen->ActionPanel;
        // The gap left of the first button less the gap right of the last.
        const auto lean = [&] {
            QRect all;
            for (QPushButton *b : panel->findChildren<QPushButton *>())
                if (b->isVisibleTo(panel))
                    all |= QRect(b->mapTo(panel, QPoint(0, 0)), b->size());
            return all.left() - (panel->width() - 1 - all.right());
        };
        f->screen->resize(f->screen->minimumWidth(), f->screen->height());
        QCoreApplication::processEvents();
        const int designed = lean();
        f->screen->resize(f->screen->minimumWidth() + wider, f->screen->height());
        QCoreApplication::processEvents();
        QVERIFY2(qAbs(lean() - designed) <= 1, qPrintable(QStringLiteral("%1 against %2").arg(lean()).arg(designed)));
        f->screen->resize(f->screen->minimumWidth(), f->screen->height());
        QCoreApplication::processEvents();
        QCOMPARE(lean(), designed);
    }
};

QTEST_MAIN(TestWindowPlace)
#include "tst_windowplace.moc"
