/*
 * Tests the symbol picker dialog TSigilbox and the font choice behind it. ChooseSymbolFonts is
 * checked alone against made-up font lists and against the fonts of this system. The dialog tests
 * first install a made-up font list through FontsForTest, so that the combo box, the grid and the
 * preselection are predictable. They then drive the dialog either directly or through a WhenModal
 * callback that acts on it once exec has opened it. The last test goes through the main screen's
 * tool bar button and checks the shown text, the format that typing continues in and the saved
 * RTF.
 */
#include "tools/Sigbox.h"
#include "tools/SymbolFonts.h"

#include "MainScreenFixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>

// QTest::addColumn and QFETCH need the column type registered as a metatype; without this the list
// of FontFacts could not be a data column.
Q_DECLARE_METATYPE(QList<FontFacts>)

namespace {

// Defaults make a font that is both outline and symbol, so it is offered; passing false for either
// gives a font that the choice must leave out.
FontFacts Font(const char *family, bool outline = true, bool symbol = true)
{
    return {QString::fromLatin1(family), outline, symbol};
}

// Two symbol fonts for the dialog: OpenSymbol (installed) and a second name.
QList<FontFacts> TwoSymbolFonts()
{
    // The third font is an outline font but not a symbol font, so only the first two reach the
    // dialog, sorted as DejaVu Sans then OpenSymbol.
    return {Font("OpenSymbol"), Font("DejaVu Sans"), Font("Liberation Serif", true, false)};
}

// Scope guard for the installed-font list: while it lives, the dialog and ChooseSymbolFonts see
// the given fonts instead of the system's.
class FontsForTest
{
public:
    explicit FontsForTest(const QList<FontFacts> &fonts)
    {
        // The lambda captures its own copy of the list, so it stays valid after the caller's
        // temporary is gone.
        SetInstalledFontsForTests([fonts] { return fonts; });
    }
    // An empty function is installed on destruction, so the made-up list cannot leak into the
    // tests that follow.
    ~FontsForTest() { SetInstalledFontsForTests({}); }
};

} // namespace

class TestSigilbox : public QObject
{
    Q_OBJECT

private slots:
    // Expected behaviour read from the rows: only outline symbol fonts, duplicates dropped, sorted
    // without regard to case; the preselected index is that of the exact name Wingdings, else the
    // last font, and -1 when no font qualifies.
    void fontListAndPreselection_data()
    {
        QTest::addColumn<QList<FontFacts>>("installed");
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<int>("preselected");
        QTest::newRow("the usual fonts")
            << QList<FontFacts>{Font("Wingdings"), Font("Arial", true, false), Font("Webdings"), Font("Symbol")}
            << QStringList{QStringLiteral("Symbol"), QStringLiteral("Webdings"), QStringLiteral("Wingdings")} << 2;
        // With no Wingdings, the preselection falls to the last of the sorted list: Marlett,
        // Symbol gives index 1.
        QTest::newRow("no Wingdings: the last")
            << QList<FontFacts>{Font("Symbol"), Font("Marlett")}
            << QStringList{QStringLiteral("Marlett"), QStringLiteral("Symbol")} << 1;
        QTest::newRow("bitmap symbol font left out")
            << QList<FontFacts>{Font("Symbol"), Font("Zapf Bitmap", false, true)} << QStringList{QStringLiteral("Symbol")}
            << 0;
        QTest::newRow("outline font of letters left out")
            << QList<FontFacts>{Font("OpenSymbol"), Font("Zebra Sans", true, false)}
            << QStringList{QStringLiteral("OpenSymbol")} << 0;
        // The two equal Wingdings entries collapse into one, and case-blind sorting puts Wingdings
        // before wingdings 2, so the exact match sits at index 1.
        QTest::newRow("case-blind order, first Wingdings")
            << QList<FontFacts>{Font("wingdings 2"), Font("Wingdings"), Font("Wingdings"), Font("alpha")}
            << QStringList{QStringLiteral("alpha"), QStringLiteral("Wingdings"), QStringLiteral("wingdings 2")} << 1;
        QTest::newRow("none") << QList<FontFacts>{Font("Arial", true, false)} << QStringList{} << -1;
    }
    void fontListAndPreselection()
    {
        QFETCH(QList<FontFacts>, installed);
        QFETCH(QStringList, fonts);
        QFETCH(int, preselected);
        const SymbolFontChoice choice = ChooseSymbolFonts(installed);
        QCOMPARE(choice.fonts, fonts);
        QCOMPARE(choice.preselected, preselected);
    }

    // This system's fonts: OpenSymbol is a symbol font; the colour emoji
    // font draws bitmaps and is not offered; names come without foundry.
    void installedSymbolFonts()
    {
        // This runs on the real font list, so it depends on the machine having OpenSymbol
        // installed.
        const SymbolFontChoice choice = ChooseSymbolFonts(InstalledFonts());
        QVERIFY2(choice.fonts.contains(QStringLiteral("OpenSymbol")), qPrintable(choice.fonts.join(u',')));
        QVERIFY(!choice.fonts.contains(QStringLiteral("Noto Color Emoji")));
        // A bracket in a name would mean a foundry suffix had been left on the family name.
        for (const QString &name : choice.fonts)
            QVERIFY2(!name.contains(QLatin1Char('[')), qPrintable(name));
    }

    void gridOfTheFont()
    {
        FontsForTest fonts(TwoSymbolFonts());
        TSigilbox box;
        QCOMPARE(box.windowTitle(), QStringLiteral("Sigilbox"));
        // Only two of the three fonts qualify; Liberation Serif is no symbol font.
        QCOMPARE(box.SymbolSets->count(), 2);
        // With no Wingdings the last sorted font, OpenSymbol, is preselected.
        QCOMPARE(box.SymbolSets->currentText(), QStringLiteral("OpenSymbol"));
        // The grid runs from 0xF020 to 0xF0FF inclusive: 0xF0FF - 0xF020 + 1 = 224 cells.
        QCOMPARE(box.SymbolList->count(), 224);
        QCOMPARE(box.SymbolList->item(0)->text(), QString(QChar(0xF020)));
        QCOMPARE(box.SymbolList->item(223)->text(), QString(QChar(0xF0FF)));
        QCOMPARE(box.SymbolList->font().family(), QStringLiteral("OpenSymbol"));
        QCOMPARE(box.SymbolList->font().pixelSize(), 24);
        // Row 0 is current from the start, which is why Ok at once in choosing gives 0xF020.
        QCOMPARE(box.SymbolList->currentRow(), 0);
    }

    void noSymbolFonts()
    {
        // Arial is outline but not symbol, so the choice is empty.
        FontsForTest fonts({Font("Arial", true, false)});
        MessageRecorder messages;
        TSigilbox box;
        // The message is already recorded by the constructor, before exec.
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("No Symbol fonts installed")});
        // No WhenModal callback is set up here, so exec has to return Rejected by itself; a dialog
        // left open would block the test.
        QCOMPARE(box.exec(), int(QDialog::Rejected));
    }

    // Ok at once gives the blank; a cell, then another font, gives the same
    // code in the new font; Cancel gives nothing.
    void choosing_data()
    {
        // The cell is the grid row; its character is 0xF020 plus the row, so row 33 gives 0xF041.
        QTest::addColumn<int>("cell");      // -1: none clicked
        QTest::addColumn<int>("font");      // -1: the preselected one
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("symbolChar");
        QTest::addColumn<QString>("fontName");
        QTest::newRow("Ok at once") << -1 << -1 << true << QString(QChar(0xF020)) << QStringLiteral("OpenSymbol");
        // Font index 0 is DejaVu Sans in the sorted list; the chosen code stays 0xF041 and only
        // the font name changes.
        QTest::newRow("cell, other font, Ok") << 33 << 0 << true << QString(QChar(0xF041)) << QStringLiteral("DejaVu Sans");
        QTest::newRow("Cancel") << 33 << -1 << false << QString() << QString();
    }
    void choosing()
    {
        QFETCH(int, cell);
        QFETCH(int, font);
        QFETCH(bool, ok);
        QFETCH(QString, symbolChar);
        QFETCH(QString, fontName);
        FontsForTest fonts(TwoSymbolFonts());
        TSigilbox box;
        // The callback is registered before exec because exec blocks until the dialog closes; it
        // then acts on the open dialog.
        WhenModal<TSigilbox>([&](TSigilbox *dialog) {
            if (cell >= 0) {
                QListWidgetItem *item = dialog->SymbolList->item(cell);
                // Scrolling first makes sure the item's rect lies in the viewport, so the click
                // lands on it.
                dialog->SymbolList->scrollToItem(item);
                QTest::mouseClick(dialog->SymbolList->viewport(), Qt::LeftButton, {},
                                  dialog->SymbolList->visualItemRect(item).center());
            }
            if (font >= 0) {
                dialog->SymbolSets->setCurrentIndex(font);
                // setCurrentIndex alone does not emit activated, which Qt emits only on user
                // interaction; the dialog's reaction to a font change is driven by that signal.
                emit dialog->SymbolSets->activated(font);
            }
            (ok ? dialog->CopyCharButton : dialog->OKButton)->click();
        });
        const int result = box.exec();
        QCOMPARE(result, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        // The chosen character and font are only checked on acceptance; after Cancel they are not
        // compared.
        if (ok) {
            QCOMPARE(box.SymbolChar, symbolChar);
            QCOMPARE(box.SymbolFontName, fontName);
        }
    }

    // From the tool bar: a double-click puts the character at the text
    // cursor in the symbol font, which stays for what is typed next; the
    // entry is changed and its RTF names the font with the symbol charset.
    void insertionKeepsTheSymbolFont()
    {
        FontsForTest fonts(TwoSymbolFonts());
        MainScreenFixture f;
        QVERIFY(f.writeEntry(QDate(2024, 5, 6), QStringLiteral("Dear diary")));
        // The fixture writes one entry and opens the main screen on its day.
        QVERIFY(f.start(QDate(2024, 5, 6)));
        QVERIFY(f.screen->SigilboxButton->isEnabled());
        QTextCursor cursor = f.screen->WPRichText1->textCursor();
        // Position 4 lies between Dear and the space, which is where the symbol must appear.
        cursor.setPosition(4);
        f.screen->WPRichText1->setTextCursor(cursor);
        WhenModal<TSigilbox>([](TSigilbox *dialog) {
            // Row 65 - 32 = 33, the cell of 0xF041.
            QListWidgetItem *item = dialog->SymbolList->item(65 - 32);
            dialog->SymbolList->scrollToItem(item);
            const QPoint centre = dialog->SymbolList->visualItemRect(item).center();
            QTest::mouseClick(dialog->SymbolList->viewport(), Qt::LeftButton, {}, centre);
            // The first click makes the cell current; the double-click inserts it and closes the
            // dialog.
            QTest::mouseDClick(dialog->SymbolList->viewport(), Qt::LeftButton, {}, centre);
        });
        f.screen->SigilboxButton->click();
        QCOMPARE(f.shownText(), QStringLiteral("Dear") + QChar(0xF041) + QStringLiteral(" diary"));
        QVERIFY(f.screen->EntryChanged());
        // Typing right after the symbol must continue in the symbol font, as the format check
        // below confirms.
        QTest::keyClicks(f.screen->WPRichText1, QStringLiteral("\xAB"));
        QCOMPARE(f.shownText(), QStringLiteral("Dear") + QChar(0xF041) + QChar(0xAB) + QStringLiteral(" diary"));
        QCOMPARE(f.screen->WPRichText1->currentCharFormat().fontFamilies().toStringList().value(0),
                 QStringLiteral("OpenSymbol"));
        const QByteArray rtf = f.screen->WPRichText1->SaveToBytes();
        // charset 2 in the font table marks OpenSymbol as a symbol-charset font.
        QVERIFY2(rtf.contains("\\fcharset2 OpenSymbol;"), rtf.constData());
        // The inserted 0xF041 is written as the escaped byte 41, its low byte.
        QVERIFY2(rtf.contains("\\'41"), rtf.constData());
    }
};

QTEST_MAIN(TestSigilbox)
#include "tst_sigbox.moc"
