/*
 * Checks TUrlLabel: what a left click opens, how the label looks and changes colour while pressed,
 * and that its popup menu's Copy takes the caption. init swaps in a web-address opener that only
 * records each address in opened, and cleanup restores the opener it replaced, so no test opens a
 * browser and each test starts with an empty list.
 */
#include "controls/UrlLabel.h"

#include "base/WebLinks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

class TestUrlLabel : public QObject
{
    Q_OBJECT

    QStringList opened;
    // The opener that SetWebAddressOpener returned in init, put back in cleanup.
    WebAddressOpener previous;

private slots:
    void init()
    {
        opened.clear();
        previous = SetWebAddressOpener([this](const QString &address) { opened << address; });
    }
    void cleanup() { SetWebAddressOpener(previous); }

    // What a click opens: URL when it has more than blanks, else the caption;
    // nothing when both are blank.  OnClick runs first in every case.
    void clickOpens_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("caption") << "https://example.org/" << "" << QStringList{"https://example.org/"};
        QTest::newRow("blank URL") << "https://example.org/" << "   " << QStringList{"https://example.org/"};
        QTest::newRow("URL wins") << "Our store" << "https://example.org/store" << QStringList{"https://example.org/store"};
        // Blank means only spaces: a caption of two spaces and no URL opens nothing at all.
        QTest::newRow("both blank") << "  " << "" << QStringList();
    }
    void clickOpens()
    {
        QFETCH(QString, caption);
        QFETCH(QString, url);
        QFETCH(QStringList, expected);
        TUrlLabel label;
        label.setText(caption);
        label.URL = url;
        label.resize(200, 20);
        QStringList order;
        // OnClick records how many addresses had been opened when it ran; "OnClick:0" in every row
        // shows that it runs once and before the opener.
        label.OnClick = [&] { order << "OnClick:" + QString::number(opened.size()); };
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(opened, expected);
        QCOMPARE(order, QStringList{"OnClick:0"});
    }

    void looksLikeALinkAndTurnsPurpleWhilePressed()
    {
        TUrlLabel label;
        label.setText("https://example.org/");
        label.resize(200, 20);
        QCOMPARE(label.FontColor(), QColor(0, 0, 255));
        QVERIFY(label.font().underline());
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        label.SetFontColor(Qt::darkGreen);
        // The press turns the text purple over the darkGreen set just before; the release at x
        // 500, off the 200-wide label, must restore darkGreen and open nothing.
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(label.FontColor(), QColor(128, 0, 128));
        // Released off the label: the colour comes back, nothing opens.
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(500, 5));
        QCOMPARE(label.FontColor(), QColor(Qt::darkGreen));
        QVERIFY(opened.isEmpty());
    }

    void copyTakesTheCaption()
    {
        TUrlLabel label;
        label.setText("https://example.org/");
        label.URL = "https://example.org/elsewhere";
        // The Copy action is found by its object name among the popup menu's children, and its
        // text must also read "Copy".
        QAction *copy = label.PopupMenu()->findChild<QAction *>("Copy");
        QVERIFY(copy);
        QCOMPARE(copy->text(), QStringLiteral("Copy"));
        copy->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("https://example.org/"));
        QVERIFY(opened.isEmpty());
    }
};

QTEST_MAIN(TestUrlLabel)
#include "tst_urllabel.moc"
