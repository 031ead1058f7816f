// The Help menu's web links and About box.

#include "MainScreenFixture.h"

#include "base/WebLinks.h"
#include "controls/UrlLabel.h"
#include "support/ShowGoUrl.h"
#include "support/Splash.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>

// Each test starts the main window through the fixture on a fixed date and reaches the Help items
// by triggering their actions.
class TestAbout : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;
    // Addresses the replacement opener received during the current test, in the order they came.
    QStringList opened;
    // The opener in place before init, put back in cleanup.
    WebAddressOpener previous;

    QAction *item(const char *name) { return f->screen->findChild<QAction *>(QLatin1String(name)); }

private slots:
    void init()
    {
        f = std::make_unique<MainScreenFixture>();
        opened.clear();
        // With this opener no browser starts, and each address the program asks to open is only
        // recorded.
        previous = SetWebAddressOpener([this](const QString &address) { opened << address; });
    }
    void cleanup()
    {
        SetWebAddressOpener(previous);
        f.reset();
    }

    void websiteOpensInTheBrowser()
    {
        QVERIFY(f->start(QDate(1999, 3, 5)));
        item("VisitOurInternetWebsite1")->trigger();
        QCOMPARE(opened, QStringList{MakerWebSite()});
    }

    // The bonus artwork link window: centred on the screen wherever the main
    // window is, its link opens while it stays, Ok closes it.
    void bonusArtworkWindow()
    {
        QVERIFY(f->start(QDate(1999, 3, 5)));
        // Moving the main window off-centre makes the centre check prove the window is centred on
        // the screen rather than over the main window.
        f->screen->move(20, 20);
        QString caption, link;
        QPoint centre;
        bool stayedOpen = false;
        // The callback reads the window while it is open. Values go into locals because the checks
        // run after Ok has closed it.
        WhenModal<TShowGoURLForm>([&](TShowGoURLForm *window) {
            caption = window->windowTitle();
            link = window->UrlLabel->text();
            centre = window->geometry().center();
            // Clicking the link must open its address yet leave the window showing, which
            // stayedOpen records.
            window->UrlLabel->Click();
            stayedOpen = window->isVisible();
            window->BitBtn1->click();
        });
        item("mnuBonusArtwork")->trigger();
        QCOMPARE(caption, QStringLiteral("Quillary Bonus Art Web Page"));
        QCOMPARE(link, BonusArtworkPage());
        QVERIFY(link.endsWith("bonusqy.htm"));
        QVERIFY(stayedOpen);
        QCOMPARE(opened, QStringList{BonusArtworkPage()});
        // (640, 512) is the middle of a 1280 by 1024 screen, and a Manhattan distance up to 4
        // allows for rounding.
        QVERIFY((centre - QPoint(640, 512)).manhattanLength() <= 4);
    }

    void aboutBox()
    {
        QVERIFY(f->start(QDate(1999, 3, 5)));
        QString version, bits, store, title;
        bool onTop = false, okShown = false, panelShown = false;
        WhenModal<TSplashform>([&](TSplashform *about) {
            title = about->windowTitle();
            version = about->VersionLabel->text();
            bits = about->Label3216->text();
            store = about->UrlLabel1->text();
            onTop = about->windowFlags() & Qt::WindowStaysOnTopHint;
            okShown = about->OKButton->isVisible();
            panelShown = about->URLPanel->isVisible();
            about->OKButton->click();
        });
        item("About1")->trigger();
        QCOMPARE(title, QStringLiteral("About Quillary!"));
        QCOMPARE(version, QStringLiteral("Version 2.9f"));
        // The label follows the build's pointer width, so a 64-bit build expects "64-bit version".
        QCOMPARE(bits, QSysInfo::WordSize == 64 ? QStringLiteral("64-bit version") : QStringLiteral("32-bit version"));
        QCOMPARE(store, MakerWebSite());
        QVERIFY(onTop && okShown && panelShown);
        QCOMPARE(TSplashform::Logo().size(), QSize(159, 43));
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
