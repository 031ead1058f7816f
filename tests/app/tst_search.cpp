#include "MainScreenFixture.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "app/MainScreen.h"
#include "base/Placement.h"
#include "output/FindAll.h"
#include "output/LookForAll.h"
#include "tools/FloatingPalette.h"
#include "richtext/WPRichText.h"
#include "store/EntryFiles.h"
#include "base/PasswordCodec.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "richtext/RtfFormat.h"
#include "store/EntryFiles.h"

#include <QTimer>
#include <QTreeView>
#include <memory>

class TestSearch : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;
    const QDate today{2020, 6, 15};

    void entry(const QDate &date, const QByteArray &text, const QString &password = QString())
    {
        QVERIFY(f->writeEntry(date, QString::fromLatin1(text), password));
    }
    // Find Any with the dialog answered: a text and OK, or Cancel when the
    // text is null.
    void findAny(const QString &text)
    {
        bool answered = false;
        WhenModal<TLookForAll>([&](TLookForAll *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Find text from any entry"));
            QVERIFY(dialog->LookForText->text().isEmpty());
            answered = true;
            if (text.isNull()) {
                dialog->BitBtn2->click();
            } else {
                dialog->LookForText->setText(text);
                dialog->BitBtn1->click();
            }
        });
        f->screen->mnuFindentrycontainingClick();
        QVERIFY(answered);
    }
    bool findNextEnabled() const { return f->screen->MenuItem("mnuFindNextBig")->isEnabled(); }
    QString selection() const { return f->screen->WPRichText1->textCursor().selectedText(); }

private slots:
    void init()
    {
        f = std::make_unique<MainScreenFixture>();
    }
    void cleanup() { f.reset(); }

    void findAnyThenFindNextWalksTheMatches()
    {
        entry(QDate(2019, 1, 1), "Nothing to see");
        entry(QDate(2019, 5, 2), "Dear Diary, it rained");
        entry(QDate(2021, 2, 3), "DIARY after today");
        QVERIFY(f->start(today));
        QVERIFY(!findNextEnabled());

        findAny("diary");
        QCOMPARE(f->screen->CurrentDate, QDate(2019, 5, 2));
        QCOMPARE(selection(), QStringLiteral("Diary"));
        QVERIFY(findNextEnabled());
        QCOMPARE(f->screen->SearchText, QStringLiteral("diary"));

        f->screen->mnuFindNextBigClick(); // entries after today are searched too
        QCOMPARE(f->screen->CurrentDate, QDate(2021, 2, 3));
        QCOMPARE(selection(), QStringLiteral("DIARY"));

        f->screen->mnuFindNextBigClick(); // none left: back to the date shown
        QCOMPARE(f->messages.last(), QStringLiteral("No matches"));
        QCOMPARE(f->screen->CurrentDate, QDate(2021, 2, 3));
        QVERIFY(!findNextEnabled());
        QVERIFY(!f->screen->SearchFound);
    }

    // A text only a footnote holds: Find Any and the results list open the
    // entry with the note's mark selected.
    void aMatchInAFootnoteSelectsItsMark()
    {
        CreateFolderPath(EntriesFolder());
        QVERIFY(WriteEntryFile(EntriesFolder() + "20200301.QYE",
                               "{\\rtf1\\ansi A heron{\\super\\chftn}{\\*\\footnote\\pard{\\super\\chftn} "
                               "Seen from the Bridge.}, then home.\\par}",
                               QString(), nullptr));
        QVERIFY(f->start(today));
        findAny("bridge");
        QCOMPARE(f->screen->CurrentDate, QDate(2020, 3, 1));
        QCOMPARE(selection(), QStringLiteral("1"));
        QCOMPARE(f->screen->WPRichText1->textCursor().charFormat().stringProperty(RtfFormat::FootnoteText),
                 QStringLiteral("Seen from the Bridge."));
        f->screen->GoToDate(today);
        f->screen->FindAllOpenEntry(QDate(2020, 3, 1), QStringLiteral("Bridge"), true);
        QCOMPARE(selection(), QStringLiteral("1"));
        // on the page, the page's place
        f->screen->FindAllOpenEntry(QDate(2020, 3, 1), QStringLiteral("heron"), false);
        QCOMPARE(selection(), QStringLiteral("heron"));
    }

    void findNextStartsAfterTheShownDate()
    {
        entry(QDate(2020, 1, 1), "apple one");
        entry(QDate(2020, 3, 1), "apple two");
        entry(QDate(2020, 5, 1), "apple three");
        QVERIFY(f->start(today));
        findAny("apple");
        QCOMPARE(f->screen->CurrentDate, QDate(2020, 1, 1));
        f->screen->GoToDate(QDate(2020, 3, 1)); // the user moves on meanwhile
        f->screen->mnuFindNextBigClick();
        QCOMPARE(f->screen->CurrentDate, QDate(2020, 5, 1));
    }

    // Find Any by its keys, finding nothing: the page stays as it was, with
    // the caret where the user left it (it is not loaded again).
    void findingNothingLeavesTheCaret()
    {
        entry(today, "Written today, the caret at its end");
        QVERIFY(f->start(today));
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_End, Qt::ControlModifier);
        const int end = f->screen->WPRichText1->textCursor().position();
        QVERIFY(end > 0);
        WhenModal<TLookForAll>([](TLookForAll *dialog) {
            QTest::keyClicks(dialog->LookForText, QStringLiteral("absent"));
            QTest::keyClick(dialog->LookForText, Qt::Key_Return);
        });
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(f->messages.last(), QStringLiteral("No matches"));
        QCOMPARE(f->screen->CurrentDate, today);
        QCOMPARE(f->screen->WPRichText1->textCursor().position(), end);
        QVERIFY(f->screen->WPRichText1->toPlainText().startsWith(QStringLiteral("Written today")));
    }

    void stateTable()
    {
        entry(QDate(2020, 6, 1), "the word is here");
        QVERIFY(f->start(today));
        // OK with an empty box before any scan: no scan, "No matches".
        findAny(QString(""));
        QCOMPARE(f->messages.last(), QStringLiteral("No matches"));
        QCOMPARE(f->screen->CurrentDate, today);
        QVERIFY(f->screen->SearchText.isEmpty());

        // Not found: the text is kept, the date comes back, Find Next is off.
        f->messages.messages.clear();
        findAny("absent");
        QCOMPARE(f->screen->SearchText, QStringLiteral("absent"));
        QCOMPARE(f->screen->CurrentDate, today);
        QCOMPARE(f->messages.texts(), QStringList{"No matches"});
        QVERIFY(!findNextEnabled());

        findAny("word");
        QCOMPARE(f->screen->CurrentDate, QDate(2020, 6, 1));
        QVERIFY(findNextEnabled());

        // Cancel changes nothing.
        f->screen->GoToDate(today);
        f->messages.messages.clear();
        findAny(QString());
        QCOMPARE(f->screen->CurrentDate, today);
        QCOMPARE(f->screen->SearchText, QStringLiteral("word"));
        QVERIFY(findNextEnabled());
        QVERIFY(f->messages.messages.isEmpty());

        // OK with an empty box after a find: the shown entry is reloaded and
        // the old text looked for in it again.
        findAny(QString(""));
        QCOMPARE(f->screen->CurrentDate, today);
        QVERIFY(findNextEnabled());
        QVERIFY(f->messages.messages.isEmpty());
    }

    void pendingChangeIsSavedAndTheShownEntryReloaded()
    {
        QVERIFY(f->start(today));
        f->screen->WPRichText1->setFocus();
        QTest::keyClicks(f->screen->WPRichText1, "A Needle in today");
        QVERIFY(f->screen->EntryChanged());
        findAny("needle");
        QVERIFY(!f->screen->EntryChanged());
        QCOMPARE(f->screen->CurrentDate, today);
        QCOMPARE(selection(), QStringLiteral("Needle"));
        QVERIFY(QFileInfo::exists(EntryFileName(today)));
    }

    void passwordLeavesNoPlainTextOnDisk()
    {
        f->storePassword("PW");
        entry(QDate(2020, 2, 2), "secret garden", "PW");
        QVERIFY(f->start(today));
        findAny("GARDEN");
        QCOMPARE(f->screen->CurrentDate, QDate(2020, 2, 2));
        QCOMPARE(QDir(f->folder.path()).entryList(QDir::Files), QStringList{"QY.INI"});
    }

    void unreadableEntryIsReportedAndTheStateIsRight()
    {
        entry(QDate(2020, 2, 2), "findable");
        QVERIFY(QFile::link("/proc/self/mem", EntriesFolder() + "20200101.QYE"));
        QVERIFY(f->start(today));
        findAny("findable");
        QCOMPARE(f->screen->CurrentDate, QDate(2020, 2, 2));
        QVERIFY(findNextEnabled());
        QVERIFY(f->messages.texts().join(" ").contains("1/1/2020"));
        QVERIFY(!QApplication::overrideCursor());
    }

    // Find All from the Find menu: the list lies beside the window, a row
    // opens its date (the page's change saved first) with the text
    // selected, and Find Next goes on from there.
    void findAllOpensARowsDate()
    {
        entry(QDate(2020, 3, 1), "The owl called at dusk.");
        entry(QDate(2020, 4, 2), "No birds today.");
        entry(QDate(2020, 5, 3), "Another owl, an OWL again.");
        QVERIFY(f->start(today));
        f->type(QStringLiteral("owl on the page"));
        QAction *item = f->screen->MenuItem(QStringLiteral("mnuFindAll"));
        QCOMPARE(item->text(), QStringLiteral("Find All Entries Containing..."));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
        f->screen->WPRichText1->SetSelection(0, 3); // "owl" on the page
        item->trigger();
        TFindAllForm *form = f->screen->FindAllForm;
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->SearchBox->text(), QStringLiteral("owl"));
        // The page was saved before the search, so today's entry is listed.
        QTRY_COMPARE(form->ShownDates(), (QList<QDate>{QDate(2020, 3, 1), QDate(2020, 5, 3), today}));
        QCOMPARE(f->entryText(today), QStringLiteral("owl on the page"));

        form->Results->setCurrentIndex(form->Results->model()->index(1, 0));
        form->OpenCurrent();
        QCOMPARE(f->screen->CurrentDate, QDate(2020, 5, 3));
        QCOMPARE(selection(), QStringLiteral("owl"));
        QVERIFY(findNextEnabled());
        f->screen->mnuFindNextBigClick();
        QCOMPARE(f->screen->CurrentDate, today);
    }

    // Find All opens clear of the Icons palette shown beside the window,
    // wherever the window stands, and on the screen.
    void findAllOpensClearOfTheIconPalette_data()
    {
        QTest::addColumn<QPoint>("window");
        QTest::addColumn<bool>("openedBefore"); // and closed, before the palette was shown
        for (bool before : {false, true}) {
            const char *when = before ? ", opened before" : "";
            QTest::addRow("room at the right%s", when) << QPoint(40, 60) << before;
            QTest::addRow("in the middle%s", when) << QPoint(330, 200) << before;
            QTest::addRow("at the right edge%s", when) << QPoint(640, 100) << before;
        }
    }
    void findAllOpensClearOfTheIconPalette()
    {
        QFETCH(QPoint, window);
        QFETCH(bool, openedBefore);
        QVERIFY(f->start(today));
        f->screen->move(window);
        QCoreApplication::processEvents();
        if (openedBefore) {
            QTest::keyClick(f->screen->WPRichText1, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(f->screen->FindAllForm->isVisible());
            QVERIFY(f->screen->FindAllForm->close());
            QVERIFY(!f->screen->FindAllForm->isVisible());
        }
        QTest::mouseClick(f->screen->ShowHideIconTool, Qt::LeftButton);
        QWidget *palette = f->screen->FloatingPalette;
        QVERIFY(palette && palette->isVisible());
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        TFindAllForm *form = f->screen->FindAllForm;
        QVERIFY(form && form->isVisible());
        QVERIFY2(!form->frameGeometry().intersects(palette->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(form->x()).arg(form->y()).arg(form->width()).arg(form->height())));
        QVERIFY(QRect(0, 0, 1280, 1024).contains(form->frameGeometry()));
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
