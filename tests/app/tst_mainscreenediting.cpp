/*
 * Qt Test cases that drive the main screen's editing page and check which commands, keys and
 * tool-bar controls change the text, its formats and the saved files. Each test function, and each
 * data row, gets a fresh MainScreenFixture from init(), which also sets the short date format;
 * cleanup() destroys the fixture. A test calls start() before touching the screen, and
 * typeAndSave() when it needs a page with text but no pending change. The checks then read
 * EntryChanged(), the page's plain text and character formats, the saved entry's RTF, or the ini
 * file the fixture's folder holds.
 */
#include "MainScreenFixture.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "app/MainScreen.h"
#include "base/Placement.h"
#include "richtext/WPRichText.h"
#include "richtext/WPFindDialog.h"
#include "richtext/WPFontDialog.h"
#include "richtext/WPRuler.h"
#include "richtext/WPToolBar.h"
#include "store/EntryFiles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontComboBox>
#include <QMimeData>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <memory>

// Holds the fixture and small helpers shared by the private slots, which QTest runs as test
// functions in the order they are declared.
class TestMainScreenEditing : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;

    // Starts the screen at a fixed day and time; the Ctrl+D and Insert Time checks below compare
    // against text built from exactly these values.
    void start() { QVERIFY(f->start(QDate(1999, 3, 5), QTime(14, 7))); }
    void type(const QString &text)
    {
        // Focus goes to the page first, so helpers that later send keys to
        // QApplication::focusWidget() reach the page as well.
        f->screen->WPRichText1->setFocus();
        QTest::keyClicks(f->screen->WPRichText1, text);
    }
    // Saves what is typed, so the page starts unchanged.
    void typeAndSave(const QString &text)
    {
        type(text);
        QVERIFY(f->screen->SaveButtonClick());
        QVERIFY(!f->screen->EntryChanged());
    }

    // Keys as the keyboard sends them: to whatever has the focus.
    static void typeIntoFocus(const QString &text)
    {
        // Each character goes to the widget that has the focus at that moment, so a step that
        // moves the focus part-way through the text sends the remaining characters elsewhere;
        // toLatin1() turns non-Latin-1 characters into 0, and every string passed here is ASCII.
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    // QTextCursor::charFormat() gives the format of the character just before the position, so
    // position 2 reads the second character, e.g. 'b' in "abc"; the const_cast only satisfies the
    // cursor constructor, and the cursor is used just for reading.
    static qreal pointsAt(const QTextDocument *doc, int position)
    {
        QTextCursor cursor(const_cast<QTextDocument *>(doc));
        cursor.setPosition(position);
        return cursor.charFormat().fontPointSize();
    }
    // True for the box itself or any of its children, such as a combo box's line edit, which is
    // what actually holds the focus while a size or font name is typed.
    static bool inBox(QWidget *box)
    {
        QWidget *focus = QApplication::focusWidget();
        return focus && (focus == box || box->isAncestorOf(focus));
    }
    // Key clicks sent to focusWidget() need an active window; waiting here keeps those tests from
    // sending keys before the window can take them.
    void activate()
    {
        f->screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->screen.get()));
    }

private slots:
    // A fresh fixture is made for every row, so no entries, settings or clipboard-driven state
    // carry from one case to the next.
    void init()
    {
        f = std::make_unique<MainScreenFixture>();
        DateFormatSettings formats = DateFormats();
        formats.ShortDateFormat = QStringLiteral("M/d/yy");
        // Set before start(), so dates that the screen inserts follow this format.
        SetDateFormats(formats);
    }
    void cleanup() { f.reset(); }

    // Ctrl+D puts the date and a trailing space into an unchanged page and must mark it changed;
    // Insert Time then adds the date again with the 12-hour time, so the fixed time comes out as
    // 2:07.
    void ctrlDInsertsTodayAndMarksChanged()
    {
        start();
        QVERIFY(!f->screen->EntryChanged());
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(f->screen->WPRichText1->toPlainText(), "3/5/1999 ");
        QVERIFY(f->screen->EntryChanged());
        f->screen->InsertTodaystime1Click();
        QVERIFY(f->screen->WPRichText1->toPlainText().startsWith("3/5/1999 2:07"));
        QVERIFY(f->screen->WPRichText1->toPlainText().endsWith(' '));
    }

    // Copy and Select All never alter the text; Cut and Delete alter it, and mark the entry
    // changed, only when something is selected.
    void selectionCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("text");
        QTest::newRow("copy without selection") << "copy" << false << false << "entry";
        QTest::newRow("copy with selection") << "copy" << true << false << "entry";
        QTest::newRow("cut without selection") << "cut" << false << false << "entry";
        QTest::newRow("cut with selection") << "cut" << true << true << "";
        QTest::newRow("delete without selection") << "delete" << false << false << "entry";
        QTest::newRow("delete with selection") << "delete" << true << true << "";
        QTest::newRow("select all") << "all" << false << false << "entry";
    }
    void selectionCommands()
    {
        QFETCH(QString, command);
        QFETCH(bool, select);
        QFETCH(bool, changed);
        QFETCH(QString, text);
        start();
        typeAndSave("entry");
        // Without a selection the cursor sits at the end, so Cut and Delete have nothing to
        // remove.
        if (select)
            f->screen->WPRichText1->selectAll();
        else
            f->screen->WPRichText1->moveCursor(QTextCursor::End);
        if (command == "copy")
            f->screen->Copy1Click();
        else if (command == "cut")
            f->screen->Cut1Click();
        else if (command == "delete")
            f->screen->DeleteSelection1Click();
        else
            f->screen->SelectAll1Click();
        QCOMPARE(f->screen->EntryChanged(), changed);
        QCOMPARE(f->screen->WPRichText1->toPlainText(), text);
        // Select All must leave the text alone but select all of it.
        if (command == "all")
            QCOMPARE(f->screen->WPRichText1->textCursor().selectedText(), "entry");
    }

    // Copies bold text, then pastes it at the end; the copy must put RTF on the clipboard so the
    // bold survives the paste.
    void pasteMarksChangedAndTakesRtf()
    {
        start();
        typeAndSave("abc");
        f->screen->WPRichText1->selectAll();
        f->screen->WPRichText1->mergeCurrentCharFormat([] {
            QTextCharFormat f;
            f.setFontWeight(QFont::Bold);
            return f;
        }());
        f->screen->Copy1Click();
        // On failure the message lists the formats that were on the clipboard.
        QVERIFY2(QApplication::clipboard()->mimeData()->hasFormat("text/rtf"), qPrintable(QApplication::clipboard()->mimeData()->formats().join(",")));
        // Saving after the bold change clears the change mark, so the mark checked after the paste
        // comes from the paste alone.
        QVERIFY(f->screen->SaveButtonClick());
        f->screen->WPRichText1->moveCursor(QTextCursor::End);
        f->screen->Paste1Click();
        QVERIFY(f->screen->EntryChanged());
        QCOMPARE(f->screen->WPRichText1->toPlainText(), "abcabc");
        // A cursor at End reads the format of the last pasted character.
        QTextCursor last(f->screen->WPRichText1->document());
        last.movePosition(QTextCursor::End);
        QCOMPARE(last.charFormat().fontWeight(), int(QFont::Bold));
    }

    // Delete at the end, and Shift+Delete with no selection, remove nothing; both paste rows find
    // an empty clipboard; Left only moves the cursor.
    void keysThatMarkChanged_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("changed");
        // Only what changes the text marks the entry changed.
        QTest::newRow("Delete at the end") << int(Qt::Key_Delete) << 0 << false;
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << true;
        QTest::newRow("Ctrl+V, nothing to paste") << int(Qt::Key_V) << int(Qt::ControlModifier) << false;
        QTest::newRow("Ctrl+Shift+V") << int(Qt::Key_V) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                      << false;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << false;
    }
    void keysThatMarkChanged()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, changed);
        start();
        typeAndSave("x");
        // Cleared so that the Ctrl+V rows have nothing to paste.
        QApplication::clipboard()->clear();
        f->screen->WPRichText1->moveCursor(QTextCursor::End);
        QTest::keyClick(f->screen->WPRichText1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f->screen->EntryChanged(), changed);
    }

    void wordWrapHintFollowsTheState_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("menu") << false;
        QTest::newRow("button") << true;
    }
    // Word wrap starts on; each pass toggles it once (first off, then on) and the menu check, the
    // page and the button's tooltip must agree, whether the toggle came from the menu or the
    // button.
    void wordWrapHintFollowsTheState()
    {
        QFETCH(bool, byButton);
        start();
        QAction *menu = f->screen->MenuItem("mnuWrapTexttofitScreen");
        // The tooltip names what a click would do, so it says "off" while wrapping is on.
        QCOMPARE(f->screen->DocWordWrapButton->toolTip(), "Toggle word wrap off");
        QVERIFY(f->screen->WPRichText1->WordWrap());
        for (bool on : {false, true}) {
            if (byButton)
                f->screen->DocWordWrapButton->click();
            else
                menu->trigger();
            QCOMPARE(menu->isChecked(), on);
            QCOMPARE(f->screen->WPRichText1->WordWrap(), on);
            QCOMPARE(f->screen->DocWordWrapButton->toolTip(),
                     on ? "Toggle word wrap off" : "Toggle word wrap on");
        }
    }

    // Position 3 splits "onetwo" into the blocks "one" and "two"; only the new second block may
    // carry the always-before page break.
    void pageBreakStartsANewPage()
    {
        start();
        typeAndSave("onetwo");
        QTextCursor cursor = f->screen->WPRichText1->textCursor();
        cursor.setPosition(3);
        f->screen->WPRichText1->setTextCursor(cursor);
        f->screen->DocPageBreakButton->click();
        QVERIFY(f->screen->EntryChanged());
        QTextDocument *doc = f->screen->WPRichText1->document();
        QCOMPARE(doc->blockCount(), 2);
        QCOMPARE(doc->lastBlock().text(), "two");
        QVERIFY(doc->lastBlock().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
        QVERIFY(!(doc->firstBlock().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
    }

    // The default font is asked for with text already on the page; it must reach the next empty
    // page only, while the typed entry keeps its 10-point text.
    void defaultFontAppliesToTheNextEmptyPageOnly()
    {
        start();
        type("before");
        // A zero-time single shot fires once mnuDefaultFontClick() is blocked in the dialog's own
        // event loop, so the lambda finds the dialog as the active modal widget and accepts it.
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QFont font("Times New Roman", 14);
            font.setBold(true);
            dialog->setCurrentFont(font);
            dialog->accept();
        });
        f->screen->mnuDefaultFontClick();
        // The chosen size is kept on the screen and written to the ini file as text.
        QCOMPARE(f->screen->DefaultFontSize, 14);
        QCOMPARE(IniFile(f->folder.file("QY.INI")).ReadString("Default Font", "Size", ""), "14");
        // Test machines have few fonts and no bold faces in the dialog: the
        // chosen font as a full machine would give it.
        f->screen->DefaultFontName = "Times New Roman";
        f->screen->DefaultFontBold = true;

        // the shown page keeps its look
        QTextCursor typed(f->screen->WPRichText1->document());
        // Position 3 reads the third character of "before".
        typed.setPosition(3);
        QCOMPARE(typed.charFormat().fontPointSize(), 10.0);
        // Moving to the next date gives an empty page, which must take the default font for the
        // text typed onto it.
        f->screen->NextButtonClick();
        type("after");
        QTextCursor next(f->screen->WPRichText1->document());
        next.setPosition(3);
        QCOMPARE(next.charFormat().fontFamilies().toStringList().value(0), f->screen->DefaultFontName);
        QCOMPARE(next.charFormat().fontPointSize(), 14.0);
        QCOMPARE(next.charFormat().fontWeight(), int(QFont::Bold));
        // Back on the earlier date, the text typed first must still be 10 points.
        f->screen->PriorButtonClick();
        typed = QTextCursor(f->screen->WPRichText1->document());
        typed.setPosition(3);
        QCOMPARE(typed.charFormat().fontPointSize(), 10.0); // the written entry is unchanged
    }

    // The default colour is turned into the page's colour value on the next empty page: 0x0000FF
    // gives 9, and 0x123456, which the screen does not map to any other value, gives 0.
    void defaultColourOutsideTheTableGivesBlack()
    {
        start();
        f->screen->DefaultFontColor = 0x0000FF; // red, red in the low byte
        f->screen->NextButtonClick();
        QCOMPARE(f->screen->WPRichText1->CurrentCharAttr().Color, 9);
        f->screen->DefaultFontColor = 0x123456;
        f->screen->NextButtonClick();
        QCOMPARE(f->screen->WPRichText1->CurrentCharAttr().Color, 0);
    }

    // Ctrl+R opens Replace; closing it with Escape changes nothing, so the
    // entry is not changed (no Save and Cancel, no write at the next date);
    // a replacement or a copy of the selection by keys says what it did.
    void onlyChangesMarkTheEntryChanged_data()
    {
        // An empty string means the dialog is closed with Escape instead of running Replace All.
        QTest::addColumn<QString>("replace"); // what Replace All replaces; none: Escape
        QTest::addColumn<bool>("changed");
        QTest::newRow("Ctrl+R, Escape") << QString() << false;
        QTest::newRow("Ctrl+R, nothing found") << "absent" << false;
        QTest::newRow("Ctrl+R, Replace All") << "text" << true;
    }
    // The page's text is selected and copied with Ctrl+C before Ctrl+R opens Replace, so neither
    // the copy nor opening the dialog may mark the entry changed.
    void onlyChangesMarkTheEntryChanged()
    {
        QFETCH(QString, replace);
        QFETCH(bool, changed);
        start();
        activate();
        typeAndSave("some text");
        TWPRichText *page = f->screen->WPRichText1;
        page->selectAll();
        QTest::keyClick(page, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(page, Qt::Key_R, Qt::ControlModifier);
        TWPFindDialog *dialog = page->ReplaceDialog();
        QVERIFY(dialog && dialog->isVisible());
        if (replace.isEmpty()) {
            // Escape is sent to the Find What field, and it must close the whole dialog.
            QTest::keyClick(dialog->FindWhat, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        } else {
            // "absent" finds nothing and must leave both the text and the change mark alone;
            // "text" makes one replacement.
            QTest::keyClicks(dialog->FindWhat, replace);
            QTest::keyClicks(dialog->ReplaceWith, "words");
            QTest::mouseClick(dialog->ReplaceAllButton, Qt::LeftButton);
            QCOMPARE(f->shownText(), replace == "text" ? "some words" : "some text");
        }
        QCOMPARE(f->screen->EntryChanged(), changed);
        // The Save button shows exactly when the entry is marked changed.
        QCOMPARE(f->screen->SaveButton->isVisible(), changed);
        f->screen->Replace1Click(); // the same dialog again
        // Opening Replace from the menu must reuse the dialog the keys opened, which appears
        // exactly once among the screen's dialog children.
        QCOMPARE(f->screen->findChildren<QDialog *>().count(page->ReplaceDialog()), 1);
        // Opening Find afterwards must show the find dialog without touching the change mark.
        f->screen->mnuFindClick();
        QVERIFY(page->FindDialog()->isVisible());
        QCOMPARE(f->screen->EntryChanged(), changed);
    }

    // A left click at x = 150 on the ruler must add exactly one tab stop and mark the entry
    // changed.
    void rulerClickMarksChanged()
    {
        start();
        typeAndSave("x");
        QTest::mouseClick(f->screen->WPRuler1, Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(150, 11));
        QVERIFY(f->screen->EntryChanged());
        QCOMPARE(f->screen->WPRichText1->TabStops().size(), 1);
    }

    // Checks the tool bar's height and tooltips, that every named icon exists, and the
    // left-to-right order of the screen's buttons.
    void toolBarHoldsItsControlsInOrder()
    {
        start();
        TWPToolBar *bar = f->screen->WPToolBar2;
        QCOMPARE(bar->height(), 52);
        QCOMPARE(bar->FontNameList->toolTip(), "Font");
        QCOMPARE(bar->FontSizeList->toolTip(), "Font Size");
        for (const char *hint : {"Normal", "Bold", "Italic", "Underline", "StrikeOut", "Left Justified",
                                 "Right Justified", "Justified", "Centered", "Bullets", "Numbering",
                                 "Copy", "Cut", "Paste", "Select All", "Find", "Find and Replace",
                                 "Spell Check"})
            QVERIFY2(bar->Icon(hint), hint);
        QVERIFY(bar->Icon("Spell Check")->isEnabled());
        QVERIFY(f->screen->MenuItem("SpellCheck1")->isEnabled());
        const QList<QWidget *> order = {f->screen->Deletebutton, f->screen->DocPageBreakButton,
                                        f->screen->ParagraphSetupButton, f->screen->DocWordWrapButton,
                                        f->screen->Printbutton, f->screen->PasteGraphicButton,
                                        f->screen->SigilboxButton, f->screen->ShowHideIconTool};
        // geometry().right() is left + width - 1, so right() + 3 <= next left() keeps at least two
        // empty pixels between neighbours: a right edge at 99 needs the next button to start at
        // 102 or later.
        for (int i = 1; i < order.size(); ++i)
            QVERIFY(order[i - 1]->geometry().right() + 3 <= order[i]->geometry().left());
        QCOMPARE(f->screen->ShowHideIconTool->size(), QSize(96, 20));
        QCOMPARE(f->screen->Deletebutton->toolTip(), "Delete current entry");
    }

    // Sizes from 1 to 1638 are taken; 0, 1639 and text that is not a number are refused, and the
    // page keeps its 10 points.
    void sizeBoxTakesASizeOnlyWhenConfirmed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter"); // else by leaving the box
        QTest::addColumn<int>("points");   // what the page's text gets
        QTest::newRow("18, Enter") << "18" << true << 18;
        QTest::newRow("18, leaving the box") << "18" << false << 18;
        QTest::newRow("largest") << "1638" << true << 1638;
        QTest::newRow("smallest") << "1" << true << 1;
        QTest::newRow("zero refused") << "0" << true << 10;
        QTest::newRow("too large refused") << "1639" << true << 10;
        QTest::newRow("no number refused") << "ab" << true << 10;
        QTest::newRow("no number refused on leaving") << "x1" << false << 10;
    }
    // The box's text is selected so the typed characters replace it, and the size may take effect
    // only on Enter or when the focus leaves the box.
    void sizeBoxTakesASizeOnlyWhenConfirmed()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        QFETCH(int, points);
        start();
        activate();
        QComboBox *box = f->screen->WPToolBar2->FontSizeList;
        box->setFocus();
        box->lineEdit()->selectAll();
        typeIntoFocus(typed);
        // Nothing reaches the page while the size is typed.
        QVERIFY(inBox(box));
        QCOMPARE(f->shownText(), QString());
        QCOMPARE(f->screen->WPRichText1->currentCharFormat().fontPointSize(), 10.0);
        QVERIFY(!f->screen->EntryChanged());
        if (byEnter) {
            // Enter goes to the focused line edit; it must confirm the size without also putting a
            // line break on the page.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(f->shownText(), QString()); // nor the Enter
        } else {
            // Moving the focus to the page is the other way to confirm.
            f->screen->WPRichText1->setFocus();
        }
        // After a refused value the box shows the page's size again, so the refused rows expect
        // 10.
        QCOMPARE(box->currentText(), QString::number(points));
        f->screen->WPRichText1->setFocus();
        typeIntoFocus("abc");
        QCOMPARE(f->shownText(), "abc");
        // Position 2 reads 'b' of the text typed after the size was confirmed.
        QCOMPARE(pointsAt(f->screen->WPRichText1->document(), 2), qreal(points));
        QVERIFY(f->screen->SaveButtonClick());
        // The entry is saved under a file named by the fixed date.
        const QString saved = QString::fromLatin1(f->folder.read("Entries/19990305.QYE"));
        // The C++ string holds the pattern \\fs(\d+), which matches a literal backslash, "fs" and
        // its number.
        const QRegularExpression size("\\\\fs(\\d+)");
        for (auto match = size.globalMatch(saved); match.hasNext();)
            QCOMPARE(match.next().captured(1).toInt(), points * 2);
    }

    // The tool bar's commands from the keyboard: Ctrl+E centres, Ctrl+J
    // justifies, Ctrl+L aligns left, Ctrl+Shift+L makes bullets, and the
    // Format menu's Bold presses the tool bar's button.
    void toolBarCommandsFromTheKeyboard()
    {
        start();
        activate();
        typeIntoFocus("Centre me");
        // Only the horizontal bits are compared, so vertical alignment flags cannot spoil the
        // check.
        auto alignment = [this] {
            return f->screen->WPRichText1->textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(alignment(), Qt::AlignHCenter);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(alignment(), Qt::AlignJustify);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
        // Left alignment may come with other flags, so only the left, centre and justify bits are
        // tested.
        QCOMPARE(alignment() & (Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignJustify), Qt::AlignLeft);
        // The paragraph must not be in a list yet, so the bullet list that Ctrl+Shift+L brings is
        // known to come from that key.
        QVERIFY(!f->screen->WPRichText1->textCursor().currentList());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(f->screen->WPRichText1->InBulletList());
        // The focus must stay on the page, or the "!" typed next would go elsewhere.
        QVERIFY(f->screen->WPRichText1->hasFocus());
        f->screen->MenuItem(QStringLiteral("FormatBold1"))->trigger();
        typeIntoFocus("!");
        QVERIFY(f->screen->WPRichText1->currentCharFormat().fontWeight() >= QFont::Bold);
        QVERIFY(f->screen->EntryChanged());
    }

    // A size picked from the list with the keys goes to the page, and so
    // do the keys, as after a colour is picked.
    void sizePickedFromTheListGivesThePageTheKeys()
    {
        start();
        activate();
        QComboBox *box = f->screen->WPToolBar2->FontSizeList;
        box->setFocus();
        // Alt+Down opens the list; the view's current row is the box's current size.
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier); // opens the list
        QTRY_VERIFY(box->view()->isVisible());
        // One Down then moves to the next row, so the expected size is the item just below the
        // current one, read before the key is sent.
        const int picked = box->itemText(box->view()->currentIndex().row() + 1).toInt();
        QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key_Return);
        QTRY_VERIFY(!box->view()->isVisible());
        // Picking with Return must close the list and hand the focus back to the page, so the
        // following keys type there.
        QTRY_VERIFY(f->screen->WPRichText1->hasFocus());
        typeIntoFocus("abc");
        QCOMPARE(f->shownText(), "abc");
        // Position 2 reads 'b', which must have the picked size.
        QCOMPARE(pointsAt(f->screen->WPRichText1->document(), 2), qreal(picked));
    }

    void nameBoxTakesAFontOnlyWhenConfirmed()
    {
        start();
        activate();
        QFontComboBox *box = f->screen->WPToolBar2->FontNameList;
        const QString before = box->currentText();
        QString other;
        // Looks for a font other than the current one whose name is longer than three characters,
        // so typing its first three characters is a prefix and not the whole name.
        for (int i = 0; i < box->count() && other.isEmpty(); ++i) {
            if (box->itemText(i) != before && box->itemText(i).size() > 3)
                other = box->itemText(i);
        }
        QVERIFY(!other.isEmpty());
        box->setFocus();
        box->lineEdit()->selectAll();
        // A partly typed name must leave the page's font as it was.
        typeIntoFocus(other.left(3));
        QVERIFY(inBox(box));
        QCOMPARE(f->screen->WPRichText1->currentCharFormat().fontFamilies().toStringList().value(0),
                 before);
        // The full name followed by Enter confirms it; the Enter must not reach the page, and the
        // tooltip stays plain because the font exists.
        box->lineEdit()->setText(other);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f->shownText(), QString());
        QCOMPARE(f->screen->WPRichText1->currentCharFormat().fontFamilies().toStringList().value(0),
                 other);
        QCOMPARE(box->toolTip(), "Font");
    }

    // A font of another machine typed into the box gives the text the font
    // the page draws for it, and the box shows that one and says why.
    void nameBoxFallsBackAsThePageDraws()
    {
        start();
        activate();
        QFontComboBox *box = f->screen->WPToolBar2->FontNameList;
        // The case needs a font name that is absent from the list; here that is Arial, and the
        // test is skipped where Arial is installed.
        if (box->findText("Arial", Qt::MatchFixedString) >= 0)
            QSKIP("Arial is installed here");
        // QFontInfo gives the family the system actually uses for the absent name.
        const QString drawn = QFontInfo(QFont("Arial")).family();
        // A font of the list first, as after a symbol.
        const QString listed = box->itemText(0);
        QVERIFY(listed != drawn);
        box->setFocus();
        box->lineEdit()->selectAll();
        typeIntoFocus(listed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(box->currentText(), listed);
        QCOMPARE(box->toolTip(), "Font");
        box->setFocus();
        box->lineEdit()->selectAll();
        typeIntoFocus("Arial");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // After Arial is confirmed, the page, the box and the tooltip all name the substitute
        // family.
        QCOMPARE(f->screen->WPRichText1->currentCharFormat().fontFamilies().toStringList().value(0), drawn);
        QCOMPARE(box->currentText(), drawn);
        QCOMPARE(box->toolTip(), QStringLiteral("Font (Arial is not installed: %1 is used instead)").arg(drawn));
        typeIntoFocus("abc");
        QTextCursor typed(f->screen->WPRichText1->document());
        // Position 2 reads 'b' of the text typed afterwards, which must also use the substitute.
        typed.setPosition(2);
        QCOMPARE(typed.charFormat().fontFamilies().toStringList().value(0), drawn);
    }

    void styleKeysToggleLikeTheToolBar_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("icon");
        QTest::newRow("Ctrl+B") << int(Qt::Key_B) << "Bold";
        QTest::newRow("Ctrl+I") << int(Qt::Key_I) << "Italic";
        QTest::newRow("Ctrl+U") << int(Qt::Key_U) << "Underline";
    }
    void styleKeysToggleLikeTheToolBar()
    {
        QFETCH(int, key);
        QFETCH(QString, icon);
        auto styled = [&](const QTextCharFormat &format) {
            // Bold counts from DemiBold upward, so a slightly lighter face still passes.
            return icon == "Bold" ? format.fontWeight() >= QFont::DemiBold
                : icon == "Italic" ? format.fontItalic()
                                   : format.fontUnderline();
        };
        start();
        activate();
        typeAndSave("entry");
        TWPRichText *editor = f->screen->WPRichText1;
        QToolButton *button = f->screen->WPToolBar2->Icon(icon);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(f->shownText(), "entry");
        QVERIFY(styled(f->screen->WPRichText1->document()->find("entry").charFormat()));
        QVERIFY(button->isChecked());
        QVERIFY(f->screen->EntryChanged());
        QVERIFY(f->screen->SaveButtonClick());
        // The second press on the still-selected text turns the style off and is again a change.
        QTest::keyClick(editor, Qt::Key(key), Qt::ControlModifier);
        QVERIFY(!styled(f->screen->WPRichText1->document()->find("entry").charFormat()));
        QVERIFY(!button->isChecked());
        QVERIFY(f->screen->EntryChanged());
        QVERIFY(f->screen->SaveButtonClick());

        // without a selection: for the text typed next, and no change yet
        editor->moveCursor(QTextCursor::End);
        // With no selection the press only sets the button, and the entry stays unchanged until
        // something is typed.
        QTest::keyClick(editor, Qt::Key(key), Qt::ControlModifier);
        QVERIFY(button->isChecked());
        QVERIFY(!f->screen->EntryChanged());
        QTest::keyClicks(editor, "z");
        // "z" is typed with the style on, then the key turns it off again before "y".
        QTest::keyClick(editor, Qt::Key(key), Qt::ControlModifier);
        QTest::keyClicks(editor, "y");
        QCOMPARE(f->shownText(), "entryzy");
        QVERIFY(styled(f->screen->WPRichText1->document()->find("z").charFormat()));
        QVERIFY(!styled(f->screen->WPRichText1->document()->find("y").charFormat()));
    }

    void undoAndRedo_data()
    {
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("redo");
        QTest::newRow("Ctrl+Z, Ctrl+Y") << "Ctrl+Z" << "Ctrl+Y";
        QTest::newRow("Ctrl+Z, Ctrl+Shift+Z") << "Ctrl+Z" << "Ctrl+Shift+Z";
        QTest::newRow("Edit menu") << "Undo1" << "Redo1";
    }
    // Each row undoes and redoes once, by key sequence or by Edit menu item, and checks the text
    // and the change mark after each.
    void undoAndRedo()
    {
        QFETCH(QString, undo);
        QFETCH(QString, redo);
        start();
        activate();
        QAction *undoItem = f->screen->MenuItem("Undo1");
        QVERIFY(undoItem && f->screen->MenuItem("Redo1"));
        TWPRichText *editor = f->screen->WPRichText1;
        // Strings starting with "Ctrl" are parsed as key sequences and sent to the page; other
        // strings name a menu item, which must be enabled before it is triggered.
        auto act = [&](const QString &what) {
            if (what.startsWith("Ctrl")) {
                const QKeySequence keys(what);
                QTest::keySequence(editor, keys);
            } else {
                QAction *item = f->screen->MenuItem(what);
                QVERIFY(item && item->isEnabled());
                item->trigger();
            }
        };
        typeAndSave("one");
        editor->moveCursor(QTextCursor::Start);
        // "two " is typed in front of "one" and saved, so the undo takes away only "two " and
        // leaves a change against the saved page.
        typeAndSave("two ");
        act(undo);
        QCOMPARE(f->shownText(), "one");
        QVERIFY(f->screen->EntryChanged());
        // Saving between undo and redo means the mark seen after redo comes from the redo alone.
        QVERIFY(f->screen->SaveButtonClick());
        act(redo);
        QCOMPARE(f->shownText(), "two one");
        QVERIFY(f->screen->EntryChanged());

        // another date starts a history of its own
        f->screen->NextButtonClick();
        f->screen->PriorButtonClick();
        QCOMPARE(f->shownText(), "two one");
        QVERIFY(!undoItem->isEnabled());
        QTest::keySequence(editor, QKeySequence("Ctrl+Z"));
        QCOMPARE(f->shownText(), "two one");
        QVERIFY(!f->screen->EntryChanged());
    }

    void defaultFontHoldsOnAnEmptyPage_data()
    {
        QTest::addColumn<bool>("deleteFirst");
        QTest::newRow("Enter before typing") << false;
        QTest::newRow("typing after Delete") << true;
    }
    // The default font is written to the ini file before start() so the screen reads it; every
    // block and fragment typed on the empty page, including the empty lines, must carry it.
    void defaultFontHoldsOnAnEmptyPage()
    {
        QFETCH(bool, deleteFirst);
        IniFile ini(f->folder.file("QY.INI"));
        ini.WriteString("Default Font", "Name", "Times New Roman");
        ini.WriteInteger("Default Font", "Size", 14);
        ini.WriteBool("Default Font", "Bold", true);
        // For the Delete row an entry already exists for the start date.
        if (deleteFirst)
            QVERIFY(f->writeEntry(QDate(1999, 3, 5), "old words"));
        start();
        TWPRichText *editor = f->screen->WPRichText1;
        if (deleteFirst) {
            // The queued answer confirms the deletion prompt, after which the page must be empty.
            f->messages.answers << true;
            f->screen->DeletebuttonClick();
            QVERIFY(editor->IsEmpty());
        }
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, "new");
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, "more");
        QCOMPARE(f->shownText(), "\nnew\n\nmore");
        QTextDocument *doc = editor->document();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            // The block's own char format is checked together with each fragment's, so empty
            // blocks, which have no fragments, are checked too.
            QList<QTextCharFormat> formats{block.charFormat()};
            for (auto it = block.begin(); !it.atEnd(); ++it)
                formats << it.fragment().charFormat();
            for (const QTextCharFormat &format : formats) {
                QCOMPARE(format.fontFamilies().toStringList().value(0), "Times New Roman");
                QCOMPARE(format.fontPointSize(), 14.0);
                QCOMPARE(format.fontWeight(), int(QFont::Bold));
            }
        }
        QVERIFY(f->screen->SaveButtonClick());
        const QByteArray saved = f->folder.read("Entries/19990305.QYE");
        // In half-points \fs16 and \fs20 stand for 8 and 10 points, so neither size may appear in
        // the saved file.
        QVERIFY(!saved.contains("\\fs16"));
        QVERIFY(!saved.contains("\\fs20"));
    }

    void defaultFontDialogOffersTheColour()
    {
        // The ini keeps red in the low byte, so 0x800000 holds 0 red, 0 green and 128 blue, which
        // is why the dialog must offer QColor(0, 0, 128).
        IniFile(f->folder.file("QY.INI")).WriteInteger("Default Font", "Color", 0x800000); // navy
        start();
        QColor offered;
        // If the modal widget is not the screen's font dialog, it is closed so
        // mnuDefaultFontClick() can return and the comparisons below fail instead of hanging.
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *dialog = qobject_cast<TWPFontDialog *>(modal);
            if (!dialog) {
                if (modal)
                    modal->close();
                return;
            }
            offered = dialog->SelectedColor();
            dialog->SetSelectedColor(QColor(255, 0, 0));
            dialog->accept();
        });
        f->screen->mnuDefaultFontClick();
        QCOMPARE(offered, QColor(0, 0, 128));
        // Choosing pure red stores 0x0000FF on the screen, and the ini keeps it as the decimal
        // text "255".
        QCOMPARE(f->screen->DefaultFontColor, 0x0000FF); // red in the low byte
        QCOMPARE(IniFile(f->folder.file("QY.INI")).ReadString("Default Font", "Color", ""), "255");
        f->screen->NextButtonClick();
        QCOMPARE(f->screen->WPRichText1->CurrentCharAttr().Color, 9);
    }

    // The stored name, size, italic flag and colour must all come back from the ini unchanged
    // after OK with no edits.
    void defaultFontDialogKeepsWhatIsNotChanged()
    {
        // A font this machine does not have: the dialog shows another, and
        // OK without a change keeps the stored one.
        IniFile ini(f->folder.file("QY.INI"));
        ini.WriteString("Default Font", "Name", "Quillary Missing Face");
        ini.WriteInteger("Default Font", "Size", 13);
        ini.WriteBool("Default Font", "Italic", true);
        ini.WriteInteger("Default Font", "Color", 0x123456);
        start();
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->accept();
        });
        f->screen->mnuDefaultFontClick();
        IniFile after(f->folder.file("QY.INI"));
        QCOMPARE(after.ReadString("Default Font", "Name", ""), "Quillary Missing Face");
        QCOMPARE(after.ReadString("Default Font", "Size", ""), "13");
        QCOMPARE(after.ReadString("Default Font", "Italic", ""), "1");
        // The colour is stored in decimal, so the comparison uses the number's decimal text.
        QCOMPARE(after.ReadString("Default Font", "Color", ""), QString::number(0x123456));
    }

    // A copy leaves the text as it is: the entry is not changed.
    void ctrlCLeavesTheEntryUnchanged_data()
    {
        QTest::addColumn<bool>("select");
        QTest::newRow("with a selection") << true;
        QTest::newRow("without") << false;
    }
    // Ctrl+C must leave the mark as it is, with or without a selection; the clipboard is checked
    // only when something was selected to copy.
    void ctrlCLeavesTheEntryUnchanged()
    {
        QFETCH(bool, select);
        start();
        activate();
        typeAndSave("entry");
        if (select)
            f->screen->WPRichText1->selectAll();
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!f->screen->EntryChanged());
        if (select)
            QCOMPARE(QApplication::clipboard()->text(), "entry");
    }

    void pasteMarksChangedOnlyWhenItInserts_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu") << "menu";
        QTest::newRow("Ctrl+V") << "keys";
    }
    // Pasting from an empty clipboard must neither insert text nor mark the entry; pasting rich
    // data must do both.
    void pasteMarksChangedOnlyWhenItInserts()
    {
        QFETCH(QString, how);
        start();
        activate();
        typeAndSave("x");
        f->screen->WPRichText1->moveCursor(QTextCursor::End);
        auto paste = [&] {
            if (how == "menu")
                f->screen->Paste1Click();
            else
                QTest::keyClick(f->screen->WPRichText1, Qt::Key_V, Qt::ControlModifier);
        };
        QApplication::clipboard()->clear();
        paste();
        QCOMPARE(f->shownText(), "x");
        QVERIFY(!f->screen->EntryChanged());

        // setMimeData() gives the clipboard ownership of this object, so it is not deleted here.
        auto *data = new QMimeData;
        // Both HTML and plain text are offered; the bold check shows that the HTML is what gets
        // pasted.
        data->setHtml("<p>from <b>the web</b></p>");
        data->setText("from the web");
        QApplication::clipboard()->setMimeData(data);
        paste();
        QCOMPARE(f->shownText(), "xfrom the web");
        QVERIFY(f->screen->EntryChanged());
        QCOMPARE(f->screen->WPRichText1->document()->find("the web").charFormat().fontWeight(),
                 int(QFont::Bold));
    }

    // The entry file is written straight into the entries folder, which mkpath creates first; its
    // text opens 2000 groups with '{' and closes none.
    void unreadableEntryIsNeverMarkedChanged()
    {
        // An entry that cannot be shown stays read-only; no command may mark
        // it changed, or Save would overwrite it with an empty page.
        QDir().mkpath(EntriesFolder());
        QString error;
        QVERIFY(WriteEntryFile(EntriesFolder() + "19990305.QYE", "{\\rtf1 x" + QByteArray(2000, '{'),
                               QString(), &error));
        start();
        // The page must be read-only after the unreadable entry is loaded.
        QVERIFY(f->screen->WPRichText1->isReadOnly());
        // Copy, Replace, Page Break and the Delete key are each tried, and none may mark the entry
        // changed.
        f->screen->WPRichText1->selectAll();
        f->screen->Copy1Click();
        f->screen->Replace1Click();
        f->screen->DocPageBreakButtonClick();
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_Delete);
        QVERIFY(!f->screen->EntryChanged());
    }
};

// QTEST_MAIN builds the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainScreenEditing)
#include "tst_mainscreenediting.moc"
