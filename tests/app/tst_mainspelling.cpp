// The main window's spelling: the spell check dialog from the menu, its key
// and the tool bar, and the check as you type with its setting.

#include "MainScreenFixture.h"

#include "richtext/WPRichText.h"
#include "richtext/WPToolBar.h"
#include "tools/SpellCheckDialog.h"
#include "tools/SpellHighlighter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTextBlock>
#include <QTextLayout>

namespace {
int UnderlineCount(const QTextDocument *doc)
{
    int count = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange &range : block.layout()->formats())
            count += range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline;
    return count;
}
} // namespace

class TestMainSpelling : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;

private slots:
    void init() { f = std::make_unique<MainScreenFixture>(); }
    void cleanup() { f.reset(); }

    void entryWithMisspellingsOpensUnchangedAndUnderlined()
    {
        const QDate day(2001, 5, 6);
        QVERIFY(f->writeEntry(day, QStringLiteral("Teh weather was fien.")));
        QVERIFY(f->start(day));
        QCOMPARE(f->shownText(), QStringLiteral("Teh weather was fien."));
        QCOMPARE(UnderlineCount(f->screen->WPRichText1->document()), 2);
        QVERIFY(!f->screen->SaveButton->isVisible());
    }

    // A screen reader gets the page's text through its text interface, and
    // each word the check as you type underlines carries "invalid:spelling"
    // over exactly that word, from which it says "misspelled".
    void misspeltWordsAreToldToScreenReaders()
    {
        const QDate day(2001, 5, 6);
        QVERIFY(f->writeEntry(day, QStringLiteral("Teh weather was fien.")));
        QVERIFY(f->start(day));
        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(f->screen->WPRichText1);
        QVERIFY(page && page->textInterface());
        QCOMPARE(page->role(), QAccessible::EditableText);
        QVERIFY(page->text(QAccessible::Name).startsWith(QStringLiteral("Entry for ")));
        QAccessibleTextInterface *text = page->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Teh weather was fien."));
        struct Run
        {
            int offset, start, end;
            bool misspelt;
        };
        for (const Run &run : {Run{0, 0, 3, true}, Run{2, 0, 3, true}, Run{5, 3, 16, false},
                               Run{17, 16, 20, true}, Run{20, 20, 21, false}}) {
            int start = -1, end = -1;
            const QString attributes = text->attributes(run.offset, &start, &end);
            QVERIFY2(attributes.contains(QStringLiteral("invalid:spelling")) == run.misspelt,
                     qPrintable(QStringLiteral("%1: %2").arg(run.offset).arg(attributes)));
            QCOMPARE(start, run.start);
            QCOMPARE(end, run.end);
            QVERIFY2(attributes.contains(QStringLiteral("font-family:")), qPrintable(attributes));
        }
        // A word put right loses the mark.
        QAccessibleEditableTextInterface *editing = page->editableTextInterface();
        QVERIFY(editing);
        editing->replaceText(0, 3, QStringLiteral("The"));
        QCOMPARE(f->shownText(), QStringLiteral("The weather was fien."));
        QVERIFY(f->screen->SaveButton->isVisible()); // an edit like any other
        int start = -1, end = -1;
        QVERIFY(!text->attributes(1, &start, &end).contains(QStringLiteral("invalid:spelling")));
        // Words run from a word's start to the next one's, as a screen reader
        // moving by words takes them ("The " is the word Ctrl+Right passes).
        QCOMPARE(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), QStringLiteral("The "));
        QCOMPARE(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end), QStringLiteral("The "));
        QCOMPARE(text->textAfterOffset(0, QAccessible::WordBoundary, &start, &end), QStringLiteral("weather "));
        QCOMPARE(QPair(start, end), QPair(4, 12));
        QCOMPARE(text->textBeforeOffset(4, QAccessible::WordBoundary, &start, &end), QStringLiteral("The "));
        QCOMPARE(text->textAtOffset(20, QAccessible::WordBoundary, &start, &end), QStringLiteral("fien."));
        QCOMPARE(text->textAfterOffset(20, QAccessible::WordBoundary, &start, &end), QString());
    }

    // The page's lines as they are laid out, the caret's line read on its own.
    void screenReadersReadThePageByLaidOutLines()
    {
        const QDate day(2001, 5, 7);
        QString words;
        for (int i = 0; i < 60; ++i)
            words += QStringLiteral("word%1 ").arg(i);
        QVERIFY(f->writeEntry(day, words.trimmed() + QStringLiteral("\\par last")));
        QVERIFY(f->start(day));
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(f->screen->WPRichText1)->textInterface();
        int start = -1, end = -1;
        const QString first = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, 0);
        QVERIFY2(first.startsWith(QStringLiteral("word0 ")) && !first.contains(QStringLiteral("word59")),
                 qPrintable(first)); // the paragraph wraps: its first line only
        int nextStart = -1, nextEnd = -1;
        const QString second = text->textAfterOffset(0, QAccessible::LineBoundary, &nextStart, &nextEnd);
        QCOMPARE(nextStart, end);
        QVERIFY(!second.isEmpty());
        const QString last = text->textAtOffset(text->characterCount() - 1, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(last, QStringLiteral("last"));
        int beforeStart = -1, beforeEnd = -1;
        text->textBeforeOffset(start, QAccessible::LineBoundary, &beforeStart, &beforeEnd);
        QCOMPARE(beforeEnd, start); // the paragraph before's last line, its end included
        QVERIFY(text->text(beforeStart, beforeEnd).endsWith(QStringLiteral("word59\n")));
    }

    // Alt+S opens the spell check even while the Save button shows (Ctrl+S
    // saves); a replacement marks the entry changed and reaches the file.
    void altSOpensTheDialogAndReplaceIsSaved()
    {
        const QDate day(2001, 5, 6);
        QVERIFY(f->writeEntry(day, QStringLiteral("A dayy out.")));
        QVERIFY(f->start(day));
        QVERIFY(f->screen->MenuItem(QStringLiteral("SpellCheck1"))->isEnabled());
        QVERIFY(f->screen->WPToolBar2->Icon(QStringLiteral("Spell Check"))->isEnabled());
        f->type(QStringLiteral("X"));
        QVERIFY(f->screen->SaveButton->isVisible());
        QVERIFY(f->screen->SaveButton->shortcut().isEmpty());

        f->screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->screen.get()));
        QString stoppedAt;
        WhenModal<TSpellCheckDialog>([&](TSpellCheckDialog *dialog) {
            QTRY_VERIFY(!dialog->FirstShow);
            stoppedAt = dialog->Word->text();
            dialog->ReplaceAs->setText(QStringLiteral("A"));
            dialog->Replace->click();
            dialog->Cancel->click();
        });
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(stoppedAt, QStringLiteral("XA")); // typed at the start of the page
        QCOMPARE(f->shownText(), QStringLiteral("A dayy out."));

        // Once more from the tool bar's icon, to the end of the entry.
        WhenModal<TSpellCheckDialog>([&](TSpellCheckDialog *dialog) {
            QTRY_VERIFY(!dialog->FirstShow);
            stoppedAt = dialog->Word->text();
            dialog->Replace->click(); // the first suggestion
        });
        emit f->screen->WPToolBar2->IconSelection(TWPToolBar::SpellCheckKind, QString(),
                                                  TWPToolBar::SpellCheckGroup,
                                                  TWPToolBar::SpellCheckNumber, 0);
        QCOMPARE(stoppedAt, QStringLiteral("dayy"));
        QCOMPARE(f->messages.texts(), QStringList{QStringLiteral("Spell check complete")});
        QVERIFY(f->screen->SaveButton->isVisible());
        QVERIFY(f->screen->SaveButtonClick());
        QCOMPARE(f->entryText(day), QStringLiteral("A day out."));
    }

    // Whatever the user had selected (everything, or the last word as a
    // Find leaves it), the check starts at the beginning and stops at every
    // misspelt word; the dialog never covers the word it shows.
    void checkStartsAtTheBeginningWithTheWordInView_data()
    {
        QTest::addColumn<QKeyCombination>("select");
        QTest::addColumn<QKeyCombination>("select2");
        QTest::newRow("Ctrl+A") << QKeyCombination(Qt::ControlModifier, Qt::Key_A) << QKeyCombination();
        QTest::newRow("the last word") << QKeyCombination(Qt::ControlModifier, Qt::Key_End)
                                       << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Left);
    }
    void checkStartsAtTheBeginningWithTheWordInView()
    {
        QFETCH(QKeyCombination, select);
        QFETCH(QKeyCombination, select2);
        const QDate day(2001, 5, 6);
        QStringList lines{QStringLiteral("The frist line.")};
        for (int i = 0; i < 14; ++i)
            lines << QStringLiteral("All is well here.");
        lines << QStringLiteral("A wrod in the middle.");
        for (int i = 0; i < 14; ++i)
            lines << QStringLiteral("All is well here.");
        lines << QStringLiteral("The last fien");
        QVERIFY(f->writeEntry(day, lines.join(QLatin1Char('\n'))));
        QVERIFY(f->start(day));
        f->screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->screen.get()));
        TWPRichText *page = f->screen->WPRichText1;
        page->setFocus();
        QTest::keyClick(page, select.key(), select.keyboardModifiers());
        if (select2.key() != Qt::Key_unknown)
            QTest::keyClick(page, select2.key(), select2.keyboardModifiers());
        QVERIFY(page->textCursor().hasSelection());

        QStringList stops;
        bool covered = false, outOfView = false;
        WhenModal<TSpellCheckDialog>([&](TSpellCheckDialog *dialog) {
            QTRY_VERIFY(!dialog->FirstShow);
            while (dialog->isVisible() && stops.size() < 5) {
                stops << dialog->Word->text();
                const QRect word = dialog->WordOnScreen();
                covered |= dialog->frameGeometry().intersects(word);
                const QRect view(page->viewport()->mapToGlobal(QPoint(0, 0)), page->viewport()->size());
                outOfView |= !view.contains(word);
                QTest::mouseClick(dialog->GetNextWordButton, Qt::LeftButton);
            }
            if (dialog->isVisible())
                dialog->Cancel->click();
        });
        QTest::keyClick(page, Qt::Key_F7);
        QCOMPARE(stops, (QStringList{QStringLiteral("frist"), QStringLiteral("wrod"), QStringLiteral("fien")}));
        QVERIFY(!covered);
        QVERIFY(!outOfView);
    }

    void checkAsYouTypeIsKeptInQyIni()
    {
        const QDate day(2001, 5, 6);
        QVERIFY(f->writeEntry(day, QStringLiteral("Teh end.")));
        QVERIFY(f->start(day));
        QAction *item = f->screen->MenuItem(QStringLiteral("CheckSpellingAsYouType1"));
        QVERIFY(item->isCheckable());
        QVERIFY(item->isChecked());
        // A diary whose user never touched the setting keeps QY.INI as it was.
        QVERIFY(!f->folder.read(QStringLiteral("QY.INI")).contains("Spelling"));

        item->trigger();
        QVERIFY(!item->isChecked());
        QCOMPARE(UnderlineCount(f->screen->WPRichText1->document()), 0);
        QVERIFY(f->folder.read(QStringLiteral("QY.INI")).contains("[Spelling]\r\nAsYouType=0"));
        QVERIFY(!f->screen->SaveButton->isVisible());

        f->screen.reset();
        QVERIFY(f->start(day));
        item = f->screen->MenuItem(QStringLiteral("CheckSpellingAsYouType1"));
        QVERIFY(!item->isChecked());
        QVERIFY(!f->screen->SpellHighlighter->IsActive());
        QCOMPARE(UnderlineCount(f->screen->WPRichText1->document()), 0);
        item->trigger();
        QCOMPARE(UnderlineCount(f->screen->WPRichText1->document()), 1);
    }
};

QTEST_MAIN(TestMainSpelling)
#include "tst_mainspelling.moc"
