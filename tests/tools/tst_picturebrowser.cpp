/*
 * Tests the picture browser dialog: which files it lists, how its preview zooms, how it reports
 * files it cannot read, how pictures reach the main screen's editor, and how folders and files are
 * chosen by mouse, keys and the path box. initTestCase fills one temporary folder, held in
 * folder_, with pictures made by running the convert program, plus an empty .wmf, a broken bitmap
 * and an oversized .dib. Every test reads that folder. Choose sets a folder and then makes one
 * file current, which loads the preview. Tests that go through the main screen use WhenModal to
 * act inside the dialog while the tool bar button's click waits for it to close.
 */
#include "tools/PictureBrowser.h"

#include "IconFixtures.h"
#include "PictureFixtures.h"
#include "MainScreenFixture.h"

#include "richtext/RtfFormat.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include "output/DirectoryListBox.h"
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QToolButton>

using namespace iconfixtures;

namespace {

// Sets the folder, then makes the single entry whose text equals file the current item; the tests
// rely on that change of current item to load Image1 and Image2. A failed QVERIFY2 here only
// leaves the helper, so the calling test records the failure but carries on.
void Choose(TImageBrowser *browser, const QString &folder, const QString &file)
{
    browser->SetFolder(folder);
    const QList<QListWidgetItem *> items = browser->FileListBox1->findItems(file, Qt::MatchExactly);
    QVERIFY2(items.size() == 1, qPrintable(file));
    browser->FileListBox1->setCurrentItem(items.first());
}


} // namespace

class TestImageBrowser : public QObject
{
    Q_OBJECT

private slots:
    // Each picture is a red to blue gradient of the given size, made by convert in the folder; the
    // tests compare against these sizes, e.g. small.bmp at 40x30 halves to 20x15. Upper and mixed
    // case extensions (other.BMP, d.Pcx) check that the mask ignores case.
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        for (const auto &[name, size] : {std::pair{"small.bmp", "40x30"}, std::pair{"other.BMP", "13x7"},
                                         std::pair{"photo.jpg", "40x30"}, std::pair{"b.gif", "5x5"},
                                         std::pair{"d.Pcx", "6x4"}, std::pair{"logo.ico", "32x32"},
                                         std::pair{"harbour.png", "24x18"}, std::pair{"boat.jpeg", "16x12"}}) {
            // Run returns an empty string on success and otherwise the error text, which the next
            // line reports with the file in question.
            const QString error = Run(folder_.path(), QStringLiteral("convert"),
                                      {QStringLiteral("-size"), QString::fromLatin1(size), QStringLiteral("gradient:red-blue"),
                                       QString::fromLatin1(name)});
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        // Opening the file for writing creates it empty; listsTheMask then checks that a .wmf
        // never appears in the list.
        QFile(folder_.filePath(QStringLiteral("c.wmf"))).open(QIODevice::WriteOnly);
        // The file starts like a bitmap but holds plain text, so reading it fails and
        // unreadableFiles expects "Error loading file!".
        QFile broken(folder_.filePath(QStringLiteral("broken.bmp")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("BM not a bitmap");
        broken.close();
        // HugeBitmap's bytes describe a 9000 by 8000 picture, one more dimension than the 8000 by
        // 8000 limit the message names.
        QFile big(folder_.filePath(QStringLiteral("big.dib")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(HugeBitmap());
    }

    // The mask, without regard to case, in name order, and what else the
    // image readers know (PNG, GIF, ...); .WMF is not listed.
    void listsTheMask()
    {
        TImageBrowser browser;
        // The title is compared exactly, including its two trailing spaces.
        QCOMPARE(browser.windowTitle(), QStringLiteral("Load Image File  "));
        browser.SetFolder(folder_.path());
        QStringList names;
        for (int i = 0; i < browser.FileListBox1->count(); ++i)
            names << browser.FileListBox1->item(i)->text();
        // Name order without regard to case: big.dib, boat.jpeg, broken.bmp; other.BMP falls
        // between logo.ico and photo.jpg. c.wmf is absent.
        QCOMPARE(names, (QStringList{QStringLiteral("b.gif"), QStringLiteral("big.dib"), QStringLiteral("boat.jpeg"),
                                     QStringLiteral("broken.bmp"), QStringLiteral("d.Pcx"), QStringLiteral("harbour.png"),
                                     QStringLiteral("logo.ico"), QStringLiteral("other.BMP"), QStringLiteral("photo.jpg"),
                                     QStringLiteral("small.bmp")}));
        // Panel3's tool tip shows the whole mask: the fixed list first, then the extra kinds the
        // image readers know, such as PNG.
        QVERIFY(browser.Panel3->toolTip().startsWith(QStringLiteral("*.BMP;*.DIB;*.JPG;*.PCX;*.RLE;*.TGA;*.ICO;")));
        QVERIFY(browser.Panel3->toolTip().contains(QStringLiteral("*.PNG")));
        // Filling the list chooses no file, so nothing is selected yet.
        QVERIFY(browser.SelectedFile().isEmpty());
    }

    // Each size is 40x30 scaled by the percent. A percent below 25 is raised to 25, so 10 gives 10
    // by 7.5, shown as 7x7... that is, 10x7.
    void zoom_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("size");
        QTest::newRow("100") << 100 << QSize(40, 30);
        QTest::newRow("50") << 50 << QSize(20, 15);
        QTest::newRow("200") << 200 << QSize(80, 60);
        QTest::newRow("below 25 is 25") << 10 << QSize(10, 7);
    }
    void zoom()
    {
        QFETCH(int, percent);
        QFETCH(QSize, size);
        TImageBrowser browser;
        Choose(&browser, folder_.path(), QStringLiteral("small.bmp"));
        // Image1 is the zoomed preview; Image2 keeps the picture at its own size, which is why it
        // stays 40x30 at any zoom.
        QCOMPARE(browser.Image1.size(), QSize(40, 30));
        browser.SpinEdit1->setValue(percent);
        QCOMPARE(browser.Image1.size(), size);
        QCOMPARE(browser.Image2.size(), QSize(40, 30));
        // Another file: back to 100 percent and its own size.
        Choose(&browser, folder_.path(), QStringLiteral("other.BMP"));
        QCOMPARE(browser.SpinEdit1->value(), 100);
        QCOMPARE(browser.Image1.size(), QSize(13, 7));
    }

    // One step is 5 percent (100 to 105). Large steps stop at the bounds: 105 minus 200 stops at
    // 25, and 25 plus 300 stops at 200.
    void zoomFieldSteps()
    {
        TImageBrowser browser;
        QCOMPARE(browser.SpinEdit1->value(), 100);
        browser.SpinEdit1->stepBy(1);
        QCOMPARE(browser.SpinEdit1->value(), 105);
        browser.SpinEdit1->stepBy(-40);
        QCOMPARE(browser.SpinEdit1->value(), 25);
        browser.SpinEdit1->stepBy(60);
        QCOMPARE(browser.SpinEdit1->value(), 200);
    }

    // A bitmap that cannot be read: its message, the preview emptied, the
    // last picture kept for the zoom.  Other kinds: no message, both empty,
    // except a picture too large, which says so.
    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("keepsLast");
        // The broken bitmap keeps Image2 from small.bmp, so a 50 percent zoom still shows 20x15;
        // the oversized picture empties both, so the zoom gives 0x0.
        QTest::newRow("bitmap") << QStringLiteral("broken.bmp") << QStringLiteral("Error loading file!") << true;
        QTest::newRow("too large")
            << QStringLiteral("big.dib")
            << QStringLiteral("big.dib is too large: 9000 by 8000 pixels; the largest picture is 8000 by 8000 pixels.")
            << false;
    }
    void unreadableFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(bool, keepsLast);
        MessageRecorder messages;
        TImageBrowser browser;
        // small.bmp is chosen first so that there is a last picture to keep or drop.
        Choose(&browser, folder_.path(), QStringLiteral("small.bmp"));
        Choose(&browser, folder_.path(), file);
        QCOMPARE(messages.texts(), QStringList{message});
        QVERIFY(browser.Image1.isNull());
        QCOMPARE(browser.Image2.isNull(), !keepsLast);
        browser.SpinEdit1->setValue(50);
        QCOMPARE(browser.Image1.size(), keepsLast ? QSize(20, 15) : QSize(0, 0));
    }

    // From the tool bar: the picture at the text cursor at the chosen zoom,
    // the entry changed; a JPEG keeps its bytes; an icon is 32 by 32 on
    // white; "Ok" without a file keeps the dialog open.
    void insertion_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("kind");
        // kind is the RtfFormat picture kind as an int. Only the JPEG row stays Jpeg; the others
        // are stored as Png. PCX at 6x4 and 200 percent gives 12x8.
        QTest::newRow("bitmap at 50") << QStringLiteral("small.bmp") << 50 << QSize(20, 15) << int(RtfFormat::Picture::Png);
        QTest::newRow("photo stays a JPEG") << QStringLiteral("photo.jpg") << 100 << QSize(40, 30)
                                            << int(RtfFormat::Picture::Jpeg);
        QTest::newRow("PCX") << QStringLiteral("d.Pcx") << 200 << QSize(12, 8) << int(RtfFormat::Picture::Png);
        QTest::newRow("icon") << QStringLiteral("logo.ico") << 100 << QSize(32, 32) << int(RtfFormat::Picture::Png);
    }
    void insertion()
    {
        QFETCH(QString, file);
        QFETCH(int, percent);
        QFETCH(QSize, size);
        QFETCH(int, kind);
        MainScreenFixture f;
        QVERIFY(f.writeEntry(QDate(2024, 5, 6), QStringLiteral("Dear diary")));
        QVERIFY(f.start(QDate(2024, 5, 6)));
        QVERIFY(f.screen->PasteGraphicButton->isEnabled());
        QTextCursor cursor = f.screen->WPRichText1->textCursor();
        // Position 4 lies between "Dear" and " diary", where the inserted picture's replacement
        // character is expected.
        cursor.setPosition(4);
        f.screen->WPRichText1->setTextCursor(cursor);
        const QString folder = folder_.path();
        bool stayedOpen = false;
        // Runs once the browser is modal. The first OK with no file chosen must leave it open with
        // result 0; then a file and a zoom are chosen and OK accepts.
        WhenModal<TImageBrowser>([&](TImageBrowser *browser) {
            browser->SetFolder(folder);
            browser->OKButton->click();
            stayedOpen = browser->isVisible() && browser->result() == 0;
            Choose(browser, folder, file);
            browser->SpinEdit1->setValue(percent);
            browser->OKButton->click();
        });
        f.screen->PasteGraphicButton->click();
        QVERIFY(stayedOpen);
        QVERIFY(f.screen->EntryChanged());
        QCOMPARE(f.shownText(), QStringLiteral("Dear") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral(" diary"));
        const QList<QTextImageFormat> pictures = Pictures(f.screen->WPRichText1->document());
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(QSize(qRound(pictures[0].width()), qRound(pictures[0].height())), size);
        QCOMPARE(pictures[0].intProperty(RtfFormat::PictureKind), kind);
        // A JPEG keeps the file's own bytes as picture data instead of being encoded again.
        if (kind == int(RtfFormat::Picture::Jpeg))
            QCOMPARE(pictures[0].property(RtfFormat::PictureData).toByteArray(), ReadAll(folder_.filePath(file)));
        // An icon is checked through the image the document holds under the picture's name, which
        // must be 32x32.
        if (file.endsWith(QStringLiteral(".ico"))) {
            const QImage shown = f.screen->WPRichText1->document()
                                     ->resource(QTextDocument::ImageResource, QUrl(pictures[0].name()))
                                     .value<QImage>();
            QCOMPARE(shown.size(), QSize(32, 32));
        }
    }

    // The user's way: a picture previewed with the keys, then another one
    // clicked with the mouse; Ok inserts the clicked one (a .jpeg stays a
    // JPEG), and the next browser opens in the same folder.
    void mouseClickChoosesThePicture()
    {
        MainScreenFixture f;
        QVERIFY(f.writeEntry(QDate(2024, 5, 6), QStringLiteral("Dear diary")));
        QVERIFY(f.start(QDate(2024, 5, 6)));
        const QString folder = folder_.path();
        QSize previewed;
        WhenModal<TImageBrowser>([&](TImageBrowser *browser) {
            // The folder is set through the folder list, as a user would do, rather than through
            // SetFolder.
            browser->DirectoryListBox1->SetDirectory(folder);
            QListWidget *files = browser->FileListBox1;
            files->setFocus();
            // value(0) yields null when a name is missing, so the block is skipped and the
            // comparisons below fail instead of crashing.
            const QListWidgetItem *harbour = files->findItems(QStringLiteral("harbour.png"), Qt::MatchExactly).value(0);
            const QListWidgetItem *boat = files->findItems(QStringLiteral("boat.jpeg"), Qt::MatchExactly).value(0);
            if (harbour && boat) {
                QTest::keyClick(files, Qt::Key_Home);
                // Home, then Down until harbour.png is current or the last row is reached; each
                // move previews the current file, so previewed ends at 24x18.
                while (files->currentItem() != harbour && files->currentRow() < files->count() - 1)
                    QTest::keyClick(files, Qt::Key_Down);
                previewed = browser->Image1.size();
                QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(boat).center());
            }
            QTest::mouseClick(browser->OKButton, Qt::LeftButton);
            // If OK did not close the browser, reject ends the modal loop so the click below
            // returns.
            if (browser->isVisible())
                browser->reject();
        });
        QTest::mouseClick(f.screen->PasteGraphicButton, Qt::LeftButton);
        QCOMPARE(previewed, QSize(24, 18));
        const QList<QTextImageFormat> pictures = Pictures(f.screen->WPRichText1->document());
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(QSize(qRound(pictures[0].width()), qRound(pictures[0].height())), QSize(16, 12));
        QCOMPARE(pictures[0].intProperty(RtfFormat::PictureKind), int(RtfFormat::Picture::Jpeg));

        // A new browser opens in the folder used last; both the folder list and the file list's
        // "folder" property hold the cleaned path.
        TImageBrowser again;
        QCOMPARE(again.DirectoryListBox1->Directory(), QDir::cleanPath(folder));
        QCOMPARE(again.FileListBox1->property("folder").toString(), QDir::cleanPath(folder));
    }

    // Folders by the mouse: a click selects a folder and leaves the list as
    // it is (a click that opened it refilled the list under the mouse, and
    // a double-click's second click landed on another row); a double-click
    // opens the folder clicked.  The list shows ten rows and more.
    void folderClickSelectsDoubleClickOpens()
    {
        QTemporaryDir root;
        // Twelve folders f01 to f12, padded to two digits, each with an inner folder so that
        // opening one shows a filled list.
        for (int i = 1; i <= 12; ++i)
            QVERIFY(QDir(root.path()).mkpath(QStringLiteral("f%1/inner").arg(i, 2, 10, QLatin1Char('0'))));
        TImageBrowser browser;
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        TDirectoryListBox *folders = browser.DirectoryListBox1;
        folders->SetDirectory(root.path());
        QVERIFY(folders->sizeHintForRow(0) > 0);
        // The rows that fit are the viewport height divided by one row's height; at least ten must
        // fit.
        QVERIFY2(folders->viewport()->height() / folders->sizeHintForRow(0) >= 10,
                 qPrintable(QStringLiteral("%1 rows").arg(folders->viewport()->height() / folders->sizeHintForRow(0))));
        QListWidgetItem *third = folders->findItems(QStringLiteral("f03"), Qt::MatchExactly).value(0);
        QVERIFY(third);
        const QPoint at = folders->visualItemRect(third).center();
        // A single click only makes f03 current; the directory stays the root.
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        QCOMPARE(folders->Directory(), QDir::cleanPath(root.path()));
        QCOMPARE(folders->currentItem()->text(), QStringLiteral("f03"));
        // A double click at the same point opens f03, and the path box follows the folder list.
        QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        QCOMPARE(folders->Directory(), QDir::cleanPath(root.path() + QStringLiteral("/f03")));
        QCOMPARE(browser.PathEdit->text(), folders->Directory());
    }

    // Typing a name's first letters goes to it, in the folders and in the
    // pictures (where the picture is chosen and previewed).
    void typeAhead()
    {
        QTemporaryDir root;
        for (const char *name : {"apples", "boats", "harbour", "hills"})
            QVERIFY(QDir(root.path()).mkpath(QString::fromLatin1(name)));
        TImageBrowser browser;
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.DirectoryListBox1->SetDirectory(root.path());
        // "h" alone would reach harbour; "hi" goes on to hills, so successive letters build one
        // prefix.
        QTest::keyClicks(browser.DirectoryListBox1, QStringLiteral("hi"));
        QVERIFY(browser.DirectoryListBox1->currentItem());
        QCOMPARE(browser.DirectoryListBox1->currentItem()->text(), QStringLiteral("hills"));
        // Return in the folder list opens the current folder and leaves the dialog open.
        QTest::keyClick(browser.DirectoryListBox1, Qt::Key_Return);
        QCOMPARE(browser.DirectoryListBox1->Directory(), QDir::cleanPath(root.path() + QStringLiteral("/hills")));
        QVERIFY(browser.isVisible()); // Enter opened the folder, not "Ok"

        browser.DirectoryListBox1->SetDirectory(folder_.path());
        // Type-ahead in the file list also makes the file current, so it is selected and previewed
        // at 24x18.
        QTest::keyClicks(browser.FileListBox1, QStringLiteral("har"));
        QCOMPARE(browser.SelectedFile(), QDir(folder_.path()).filePath(QStringLiteral("harbour.png")));
        QCOMPARE(browser.Image1.size(), QSize(24, 18));
    }

    // A folder typed into the path box and Enter: the folder is shown (the
    // window stays); a picture's path chooses the picture; a folder that is
    // not there is said so.
    void pathBox()
    {
        MessageRecorder messages;
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("trips/2024")));
        TImageBrowser browser;
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.PathEdit->setFocus();
        browser.PathEdit->selectAll();
        QTest::keyClicks(browser.PathEdit, root.path() + QStringLiteral("/trips/2024"));
        QTest::keyClick(browser.PathEdit, Qt::Key_Return);
        QCOMPARE(browser.DirectoryListBox1->Directory(), QDir::cleanPath(root.path() + QStringLiteral("/trips/2024")));
        QVERIFY(browser.isVisible());
        QVERIFY(messages.texts().isEmpty());

        browser.PathEdit->selectAll();
        QTest::keyClicks(browser.PathEdit, QDir(folder_.path()).filePath(QStringLiteral("boat.jpeg")));
        // A picture's path selects that picture and moves the folder list to its folder.
        QTest::keyClick(browser.PathEdit, Qt::Key_Return);
        QCOMPARE(browser.SelectedFile(), QDir(folder_.path()).filePath(QStringLiteral("boat.jpeg")));
        QCOMPARE(browser.Image1.size(), QSize(16, 12));

        browser.PathEdit->selectAll();
        QTest::keyClicks(browser.PathEdit, root.path() + QStringLiteral("/nowhere"));
        QTest::keyClick(browser.PathEdit, Qt::Key_Return);
        QCOMPARE(messages.last(), QStringLiteral("There is no folder %1.").arg(root.path() + QStringLiteral("/nowhere")));
        // After the message, the folder list stays at the folder of the picture chosen before.
        QCOMPARE(browser.DirectoryListBox1->Directory(), QDir::cleanPath(folder_.path()));
        QVERIFY(browser.isVisible());
    }

private:
    // Created once for the test object, so the files made in initTestCase are there for every test
    // function.
    QTemporaryDir folder_;
};

// Generates main, which builds the application and runs every private slot of TestImageBrowser in
// order.
QTEST_MAIN(TestImageBrowser)
#include "tst_picturebrowser.moc"
