// The main window's spelling: the spell check dialog from the menu, its key
// and the tool bar, and the check as you type with its setting.

#include "MainScreenFixture.h"

#include "richtext/WPRichText.h"
#include "richtext/WPToolBar.h"
#include "tools/SpellCheckDialog.h"
#include "tools/SpellHighlighter.h"

#include <QAbstractButton>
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
