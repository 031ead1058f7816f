// The help: topics by context number, contents, links, Back and search.

#include "support/HelpWindow.h"
#include "controls/Announcer.h"

#include "MainScreenFixture.h"
#include "TestSupport.h"

#include <QPointer>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QPalette>
#include <QTextBlock>
#include <QScopeGuard>
#include <QAccessible>
#include <QTextBrowser>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocument>
#include <functional>

class TestHelp : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder;

    // The shipped topics, as an installed program has them.
    void installHelp()
    {
        // Makes a help subfolder in the temporary program folder and copies every file of the help
        // source folder into it, as an installed program would have them; mkdir fails if the
        // subfolder already exists, so each test calls this at most once.
        QVERIFY(QDir(folder->path()).mkdir("help"));
        const QDir source(QStringLiteral(QUILLARY_HELP_SOURCE));
        for (const QString &name : source.entryList(QDir::Files))
            QVERIFY(QFile::copy(source.filePath(name), folder->file("help/" + name)));
    }

private slots:
    // Each test function gets its own temporary program folder, so help copied by one test never
    // reaches the next.
    void init() { folder = std::make_unique<TempProgramFolder>(); }
    // Help windows opened by ShowHelpContext belong to no test variable, so cleanup finds them
    // among all top-level widgets and closes them before the folder is dropped.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<THelpWindow *>(w))
                w->close();
        // Runs the events queued by those closes while the help files still exist, and only then
        // removes the folder.
        QCoreApplication::processEvents();
        folder.reset();
    }

    void contextsOpenTheirTopics_data()
    {
        // Each row pairs a context number with the topic file it must open and the text that page
        // must start with.
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("heading");
        QTest::newRow("contents") << 1009 << "contents.html" << "Quillary! Help";
        QTest::newRow("technical support") << 1012 << "support.html" << "Technical support";
        QTest::newRow("questions") << 911 << "faq.html" << "Frequently asked questions";
    }
    void contextsOpenTheirTopics()
    {
        QFETCH(int, context);
        QFETCH(QString, topic);
        QFETCH(QString, heading);
        installHelp();
        // The recorder catches any message box, so a failure to find help shows up as a message
        // rather than as a missing window.
        MessageRecorder messages;
        ShowHelpContext(context);
        QVERIFY(messages.messages.isEmpty());
        THelpWindow *window = nullptr;
        // ShowHelpContext returns no window, so it is looked up among the top-level widgets; if
        // there were several, the last one found would be checked.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *h = qobject_cast<THelpWindow *>(w))
                window = h;
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->CurrentTopic(), topic);
        // The rendered text is checked as well as the file name, so a page with the right name but
        // wrong or empty content still fails.
        QVERIFY(window->Browser->toPlainText().startsWith(heading));
    }

    // Every item of the main window's menus is named in the help, as the
    // menu says it (the templates' own items, named by the user, aside).
    void everyMenuItemHasItsHelp()
    {
        // Reads the topics from the source folder, not an installed copy, and turns each into
        // lower-case plain text with runs of white space made single, so a caption is found across
        // markup and line breaks.
        QString help;
        const QDir source(QStringLiteral(QUILLARY_HELP_SOURCE));
        for (const QString &name : source.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            QFile topic(source.filePath(name));
            QVERIFY(topic.open(QIODevice::ReadOnly));
            QTextDocument document;
            document.setHtml(QString::fromUtf8(topic.readAll()));
            help += document.toPlainText().simplified().toLower() + QLatin1Char('\n');
        }
        MainScreenFixture f;
        QVERIFY(f.start(QDate(2024, 3, 5)));
        QStringList missing;
        // std::function lets the lambda call itself for each submenu.
        std::function<void(const QList<QAction *> &)> walk = [&](const QList<QAction *> &actions) {
            for (QAction *action : actions) {
                // Template items are named by the user, and NoTemplates1 stands in for them, so
                // none of these has help of its own; separators have no caption.
                if (action->isSeparator() || action->objectName().startsWith(QLatin1String("InsertTemplate:"))
                    || action->objectName() == QLatin1String("NoTemplates1"))
                    continue;
                QString caption = action->text();
                // Drops the mnemonic ampersand and a trailing "..." or ellipsis character, so
                // "&Export..." is looked up as "export".
                caption.remove(QLatin1Char('&')).remove(QStringLiteral("...")).replace(u'\u2026', QString());
                caption = caption.simplified().toLower();
                if (!help.contains(caption))
                    missing << caption;
                // A submenu's own caption has already been checked above; its items are checked
                // next.
                if (action->menu())
                    walk(action->menu()->actions());
            }
        };
        walk(f.screen->menuBar()->actions());
        // Every missing caption is gathered and reported in one failure, joined by commas, rather
        // than stopping at the first.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // Every link of every topic leads to a topic that is there, and each
    // topic is in the contents.
    void linksLeadToTopics()
    {
        installHelp();
        THelpWindow window;
        QStringList listed;
        // Each contents entry carries its topic's file name in Qt::UserRole, which is compared
        // with the files on disk.
        for (int i = 0; i < window.Topics->count(); ++i)
            listed << window.Topics->item(i)->data(Qt::UserRole).toString();
        const QDir help(folder->file("help"));
        for (const QString &name : help.entryList({"*.html"})) {
            QVERIFY2(listed.contains(name), qPrintable(name + " is not in the contents"));
            QFile file(help.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            // Captures the file part of each href up to a quote or #, so "faq.html#top" is checked
            // as "faq.html", while a bare "#top" gives no match and is not checked.
            auto links = QRegularExpression(QStringLiteral("href=\"([^\"#]+)")).globalMatch(html);
            while (links.hasNext()) {
                const QString target = links.next().captured(1);
                // The target is resolved against the installed help folder, so a link to anything
                // outside it fails.
                QVERIFY2(help.exists(target), qPrintable(name + " links to a missing " + target));
            }
        }
    }

    // A screen reader reads a topic as a document whose links it lists and
    // follows.
    void topicIsADocumentWithLinks()
    {
        installHelp();
        THelpWindow window;
        window.show();
        QVERIFY(window.ShowTopic("contents.html"));
        QAccessibleInterface *text = QAccessible::queryAccessibleInterface(window.Browser);
        QVERIFY(text && text->textInterface());
        // The browser must present itself as a named, read-only document with more than 100
        // characters of text.
        QCOMPARE(text->role(), QAccessible::Document);
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Help text"));
        QVERIFY(text->textInterface()->characterCount() > 100);
        QVERIFY(!text->editableTextInterface());
        // Every child of the document is expected to be a link; the floor of ten holds because the
        // contents page links every topic.
        QVERIFY(text->childCount() >= 10); // the contents link every topic
        QAccessibleInterface *target = nullptr;
        for (int i = 0; i < text->childCount(); ++i) {
            QAccessibleInterface *link = text->child(i);
            QVERIFY(link);
            QCOMPARE(link->role(), QAccessible::Link);
            QVERIFY(!link->text(QAccessible::Name).trimmed().isEmpty());
            // An empty description keeps a screen reader from reading out the link's target file.
            QVERIFY(link->text(QAccessible::Description).isEmpty()); // no "export.html" said
            QCOMPARE(link->parent(), text);
            if (link->text(QAccessible::Name) == QLatin1String("Exporting entries"))
                target = link;
        }
        QVERIFY(target && target->actionInterface());
        // Presses the link through its accessible action, as a screen reader would; QTRY_COMPARE
        // waits because the new source may arrive later through the event loop.
        target->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(window.Browser->source().fileName(), QStringLiteral("export.html"));
        // The topic that opened is said by its title; its text has a caret
        // the arrows move, which a screen reader follows line by line.
        const auto *announcer = window.findChild<TAnnouncer *>();
        // The window's announcer must carry the new topic's title as its accessible name; a
        // selectable-by-keyboard browser gives the text a caret.
        QVERIFY(announcer);
        QCOMPARE(announcer->accessibleName(), window.Browser->documentTitle());
        QVERIFY(!announcer->accessibleName().isEmpty());
        QVERIFY(window.Browser->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }

    // On a dark or high-contrast palette the purple headings and the blue
    // links would all but vanish: they take light colours.
    void topicsStayReadableOnADarkPalette()
    {
        installHelp();
        const QPalette saved = QApplication::palette();
        // A dark palette whose link colour stays plain blue, so any link drawn in the palette's
        // own link colour fails the lightness check.
        QPalette dark(QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Base, Qt::black);
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Link, Qt::blue); // 2.4:1 on black
        QApplication::setPalette(dark);
        // The scope guard restores the application palette even when a QVERIFY returns early, so
        // later tests start from the usual palette.
        const auto restore = qScopeGuard([saved] { QApplication::setPalette(saved); });
        THelpWindow window;
        QVERIFY(window.ShowTopic("contents.html"));
        int anchors = 0;
        for (QTextBlock block = window.Browser->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // Only link fragments and fragments in level-1 headings are checked; anchors
                // counts the links, so a page that lost its links cannot pass with nothing
                // checked.
                const bool heading = block.blockFormat().headingLevel() == 1;
                if (!format.isAnchor() && !heading)
                    continue;
                anchors += format.isAnchor();
                // A lightness of at least 150 out of 255 is the floor; the failure message names
                // the fragment's text and its colour.
                QVERIFY2(format.foreground().color().lightness() >= 150,
                         qPrintable(it.fragment().text() + QLatin1Char(' ') + format.foreground().color().name()));
            }
        }
        QVERIFY(anchors >= 10);
    }

    void backForwardAndSearch()
    {
        installHelp();
        THelpWindow window;
        window.show();
        // Two topics shown one after the other make the history that Back and Forward walk
        // through.
        QVERIFY(window.ShowTopic("contents.html"));
        QVERIFY(window.ShowTopic("export.html"));
        QVERIFY(window.BackButton->isEnabled());
        window.BackButton->click();
        QCOMPARE(window.CurrentTopic(), QStringLiteral("contents.html"));
        window.ForwardButton->click();
        QCOMPARE(window.CurrentTopic(), QStringLiteral("export.html"));

        window.SearchBox->setText("PASSWORD lost");
        // Search is called directly; the list is then read for the items left visible, in contents
        // order, and the page must have a selected match.
        window.Search();
        QCOMPARE(window.CurrentTopic(), QStringLiteral("passwords.html"));
        QStringList shown;
        for (int i = 0; i < window.Topics->count(); ++i)
            if (!window.Topics->item(i)->isHidden())
                shown << window.Topics->item(i)->data(Qt::UserRole).toString();
        QCOMPARE(shown, (QStringList{"passwords.html", "backup.html", "faq.html"}));
        QVERIFY(window.Browser->textCursor().hasSelection());
    }

    // Escape closes help from its search box and from its page.
    void escapeCloses_data()
    {
        QTest::addColumn<bool>("fromSearchBox");
        QTest::newRow("search box") << true;
        QTest::newRow("page") << false;
    }
    void escapeCloses()
    {
        QFETCH(bool, fromSearchBox);
        installHelp();
        // Heap-allocated and watched by QPointer: the test passes only if Escape both closes the
        // window and deletes it, which sets the pointer to null.
        QPointer<THelpWindow> window = new THelpWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->ShowTopic("contents.html"));
        // The cast gives both branches of the conditional one type.
        QWidget *keys = fromSearchBox ? static_cast<QWidget *>(window->SearchBox) : window->Browser;
        keys->setFocus();
        QTest::keyClick(keys, Qt::Key_Escape);
        QTRY_VERIFY(!window); // closed, and gone
    }

    // Help left open does not keep the program running after the diary
    // window closes.
    void helpDoesNotKeepTheProgramOpen()
    {
        installHelp();
        THelpWindow window;
        // Qt quits when the last window that has WA_QuitOnClose closes; without that attribute, an
        // open help window cannot keep the program running.
        QVERIFY(!window.testAttribute(Qt::WA_QuitOnClose));
    }

    void missingHelpIsNamed()
    {
        MessageRecorder messages;
        // An empty HelpFolder means no help was found; if help sits beside the test binary the
        // missing case cannot be made, so the test skips.
        if (!THelpWindow::HelpFolder().isEmpty())
            QSKIP("the help is installed beside this test program");
        ShowHelpContext(1009);
        // Exactly one message, mentioning help, takes the place of the window.
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.last().contains("help"));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
