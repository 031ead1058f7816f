#include "tools/SymbolPicker.h"
#include "tools/SymbolFonts.h"

#include "MainScreenFixture.h"
#include "controls/Announcer.h"
#include "richtext/RtfPlainText.h"
#include "richtext/WPRichText.h"
#include "richtext/WPToolBar.h"
#include "OtherWordProcessors.h"

#include <QAccessible>
#include <QComboBox>
#include <QFontComboBox>
#include <QRawFont>
#include <QRegularExpression>
#include <QFontMetrics>
#include <QListWidget>
#include <QImage>
#include <QPalette>
#include <QSet>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>

Q_DECLARE_METATYPE(QList<FontFacts>)

namespace {

FontFacts Font(const char *family, bool outline = true, bool symbol = true)
{
    return {QString::fromLatin1(family), outline, symbol};
}

// Two symbol fonts for the dialog: OpenSymbol (installed) and a second name.
QList<FontFacts> TwoSymbolFonts()
{
    return {Font("OpenSymbol"), Font("DejaVu Sans"), Font("Liberation Serif", true, false)};
}

class FontsForTest
{
public:
    explicit FontsForTest(const QList<FontFacts> &fonts)
    {
        SetInstalledFontsForTests([fonts] { return fonts; });
    }
    ~FontsForTest() { SetInstalledFontsForTests({}); }
};

} // namespace

class TestSigilbox : public QObject
{
    Q_OBJECT

private slots:
    void fontListAndPreselection_data()
    {
        QTest::addColumn<QList<FontFacts>>("installed");
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<int>("preselected");
        QTest::newRow("the usual fonts")
            << QList<FontFacts>{Font("Wingdings"), Font("Arial", true, false), Font("Webdings"), Font("Symbol")}
            << QStringList{QStringLiteral("Symbol"), QStringLiteral("Webdings"), QStringLiteral("Wingdings")} << 2;
        QTest::newRow("no Wingdings: the last")
            << QList<FontFacts>{Font("Symbol"), Font("Marlett")}
            << QStringList{QStringLiteral("Marlett"), QStringLiteral("Symbol")} << 1;
        QTest::newRow("bitmap symbol font left out")
            << QList<FontFacts>{Font("Symbol"), Font("Zapf Bitmap", false, true)} << QStringList{QStringLiteral("Symbol")}
            << 0;
        QTest::newRow("outline font of letters left out")
            << QList<FontFacts>{Font("OpenSymbol"), Font("Zebra Sans", true, false)}
            << QStringList{QStringLiteral("OpenSymbol")} << 0;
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
        const SymbolFontChoice choice = ChooseSymbolFonts(InstalledFonts());
        QVERIFY2(choice.fonts.contains(QStringLiteral("OpenSymbol")), qPrintable(choice.fonts.join(u',')));
        QVERIFY(!choice.fonts.contains(QStringLiteral("Noto Color Emoji")));
        for (const QString &name : choice.fonts)
            QVERIFY2(!name.contains(QLatin1Char('[')), qPrintable(name));
    }

    // Every symbol font installed here shows only characters it has a
    // glyph for (no blank cells, no missing-glyph boxes), each once:
    // OpenSymbol its Unicode symbols, the PostScript symbol font its own
    // codes.
    void everyCellHasTheFontsGlyph()
    {
        const QStringList fonts = ChooseSymbolFonts(InstalledFonts()).fonts;
        QVERIFY(fonts.contains(QStringLiteral("OpenSymbol")));
        TSigilbox box;
        QCOMPARE(box.windowTitle(), QStringLiteral("Sigilbox"));
        QCOMPARE(box.SymbolList->accessibleName(), QStringLiteral("Characters of the font"));
        for (int i = 0; i < box.SymbolSets->count(); ++i) {
            box.SymbolSets->setCurrentIndex(i);
            emit box.SymbolSets->activated(i);
            const QString family = box.SymbolSets->currentText();
            QCOMPARE(box.SymbolList->font().family(), family);
            QCOMPARE(box.SymbolList->font().pixelSize(), 24);
            QVERIFY2(box.SymbolList->count() >= 16, qPrintable(family));
            QVERIFY(box.SymbolList->currentItem());
            const QFontMetrics metrics(box.SymbolList->font());
            QSet<QString> seen;
            for (int row = 0; row < box.SymbolList->count(); ++row) {
                const QString text = box.SymbolList->item(row)->text();
                QVERIFY2(metrics.inFontUcs4(text.toUcs4().value(0)),
                         qPrintable(QStringLiteral("%1: U+%2").arg(family).arg(text.toUcs4().value(0), 4, 16)));
                QVERIFY2(!seen.contains(text), qPrintable(family));
                seen.insert(text);
            }
            if (family == QLatin1String("OpenSymbol")) {
                QCOMPARE(box.Kind, SymbolSet::Kind::Unicode);
                QVERIFY(seen.contains(QStringLiteral("\u2192"))); // an arrow
                QVERIFY(seen.contains(QStringLiteral("\u2211"))); // n-ary summation
            }
            if (family == QLatin1String("Standard Symbols PS")) {
                QCOMPARE(box.Kind, SymbolSet::Kind::OwnCodes); // "a" draws alpha
                QVERIFY(seen.contains(QStringLiteral("a")));
            }
        }
    }

    // The grid shows its columns whole: a cell the list shows at all lies
    // within it, at the start and scrolled to the last characters (End).
    void noColumnIsCut()
    {
        FontsForTest fonts(TwoSymbolFonts());
        TSigilbox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.SymbolList->count() > 15 * 8); // more than one screenful
        for (bool atEnd : {false, true}) {
            if (atEnd)
                QTest::keyClick(box.SymbolList, Qt::Key_End);
            QCoreApplication::processEvents();
            const QRect view = box.SymbolList->viewport()->rect();
            int columns = 0;
            for (int i = 0; i < box.SymbolList->count(); ++i) {
                const QRect cell = box.SymbolList->visualItemRect(box.SymbolList->item(i));
                if (!cell.intersects(view))
                    continue;
                QVERIFY2(view.contains(cell), qPrintable(QStringLiteral("cell %1 at %2..%3 of %4").arg(i)
                                                             .arg(cell.left()).arg(cell.right()).arg(view.right())));
                columns = qMax(columns, cell.right() / box.SymbolList->gridSize().width() + 1);
            }
            QCOMPARE(columns, 15);
        }
    }

    // Under a dark desktop theme the grid's characters stay black on white.
    void gridReadsOnADarkTheme()
    {
        FontsForTest fonts(TwoSymbolFonts());
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        dark.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
        dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        TSigilbox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage shown = box.SymbolList->viewport()->grab().toImage();
        QApplication::setPalette(before);
        // The cell of the second character (not the highlighted first):
        // its darkest pixel is ink, its lightest paper.
        const QRect cell = box.SymbolList->visualItemRect(box.SymbolList->item(1));
        int darkest = 255, lightest = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const int grey = qGray(shown.pixel(x, y));
                darkest = qMin(darkest, grey);
                lightest = qMax(lightest, grey);
            }
        QVERIFY2(lightest - darkest > 150, qPrintable(QStringLiteral("%1..%2").arg(darkest).arg(lightest)));
    }

    void noSymbolFonts()
    {
        FontsForTest fonts({Font("Arial", true, false)});
        MessageRecorder messages;
        TSigilbox box;
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("No Symbol fonts installed")});
        QCOMPARE(box.exec(), int(QDialog::Rejected));
    }

    // Ok at once gives the first cell; the arrow keys choose a cell as
    // the mouse does; a cell, then another font that has the character,
    // keeps it; Cancel gives nothing.
    void choosing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ok");
        QTest::newRow("Ok at once") << QStringLiteral("nothing") << true;
        QTest::newRow("keys, Ok") << QStringLiteral("keys") << true;
        QTest::newRow("cell, other font, Ok") << QStringLiteral("cell and font") << true;
        QTest::newRow("Cancel") << QStringLiteral("keys") << false;
    }
    void choosing()
    {
        QFETCH(QString, how);
        QFETCH(bool, ok);
        FontsForTest fonts(TwoSymbolFonts());
        TSigilbox box;
        QString expected, expectedFont;
        WhenModal<TSigilbox>([&](TSigilbox *dialog) {
            QListWidget *grid = dialog->SymbolList;
            expected = grid->item(0)->text();
            expectedFont = QStringLiteral("OpenSymbol");
            if (how == QLatin1String("keys")) {
                // Into whatever has the keys as the window opens: the grid.
                QWidget *keys = QApplication::focusWidget();
                QTest::keyClick(keys, Qt::Key_Down);
                QTest::keyClick(keys, Qt::Key_Down);
                QTest::keyClick(keys, Qt::Key_Right);
                expected = grid->currentItem()->text();
                if (ok) {
                    QTest::keyClick(keys, Qt::Key_Return); // takes the cell
                    if (dialog->isVisible())
                        dialog->OKButton->click(); // never left open: the result says it failed
                    return;
                }
            } else if (how == QLatin1String("cell and font")) {
                QListWidgetItem *item = grid->item(3);
                grid->scrollToItem(item);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
                expected = item->text();
                dialog->SymbolSets->setCurrentIndex(0);
                emit dialog->SymbolSets->activated(0);
                expectedFont = QStringLiteral("DejaVu Sans");
            }
            (ok ? dialog->CopyCharButton : dialog->OKButton)->click();
        });
        const int result = box.exec();
        QCOMPARE(result, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        if (!ok)
            return;
        QVERIFY(!expected.isEmpty());
        if (how == QLatin1String("keys"))
            QVERIFY(expected != box.SymbolList->item(0)->text());
        QCOMPARE(box.SymbolChar, expected);
        QCOMPARE(box.SymbolFontName, expectedFont);
        QCOMPARE(box.SymbolList->currentItem()->text(), expected);
    }

    // From the tool bar: a double-click puts the character at the text
    // cursor in the symbol font, and what is typed next goes on in the font
    // before it; the entry is changed and its RTF holds the character in
    // that font, which LibreOffice reads back as the same character.  Every
    // view of the text without fonts gives the character the font draws.
    void typingAfterASymbolGoesOnInTheFontBefore_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("cell"); // as the grid shows it
        QTest::addColumn<QString>("drawn");
        QTest::newRow("Unicode symbols") << "OpenSymbol" << QStringLiteral("\u2192") << QStringLiteral("\u2192");
        QTest::newRow("own codes") << "Standard Symbols PS" << QStringLiteral("\u00A8") << QStringLiteral("\u2666");
    }
    void typingAfterASymbolGoesOnInTheFontBefore()
    {
        QFETCH(QString, family);
        QFETCH(QString, cell);
        QFETCH(QString, drawn);
        if (!QRawFont::fromFont(QFont(family)).familyName().startsWith(family))
            QSKIP("the font is not installed");
        FontsForTest fonts({Font(family.toLatin1().constData())});
        MainScreenFixture f;
        QVERIFY(f.writeEntry(QDate(2024, 5, 6), QStringLiteral("Dear diary")));
        QVERIFY(f.start(QDate(2024, 5, 6)));
        f.screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.screen.get()));
        QVERIFY(f.screen->SigilboxButton->isEnabled());
        QTextCursor cursor = f.screen->WPRichText1->textCursor();
        cursor.setPosition(4);
        f.screen->WPRichText1->setTextCursor(cursor);
        const QString before = f.screen->WPRichText1->currentCharFormat().fontFamilies().toStringList().value(0);
        QVERIFY(!before.isEmpty() && before != family);
        WhenModal<TSigilbox>([&cell](TSigilbox *dialog) {
            QListWidgetItem *item = dialog->SymbolList->findItems(cell, Qt::MatchExactly).value(0);
            if (!item)
                return dialog->OKButton->click();
            dialog->SymbolList->scrollToItem(item);
            const QPoint centre = dialog->SymbolList->visualItemRect(item).center();
            QTest::mouseClick(dialog->SymbolList->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(dialog->SymbolList->viewport(), Qt::LeftButton, {}, centre);
        });
        f.screen->SigilboxButton->click();
        QCOMPARE(f.shownText(), QStringLiteral("Dear") + cell + QStringLiteral(" diary"));
        QVERIFY(f.screen->EntryChanged());
        // The window is active again once the picker is gone; the keys are in the page.
        f.screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.screen.get()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.screen->WPRichText1));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" and by keys"));
        QCOMPARE(f.shownText(), QStringLiteral("Dear") + cell + QStringLiteral(" and by keys diary"));
        QTextCursor typed(f.screen->WPRichText1->document());
        typed.setPosition(7);
        QCOMPARE(typed.charFormat().fontFamilies().toStringList().value(0), before);
        QCOMPARE(f.screen->WPToolBar2->FontNameList->currentText(), before);
        typed.setPosition(5);
        QCOMPARE(typed.charFormat().fontFamilies().toStringList().value(0), family);
        const QString plain = QStringLiteral("Dear") + drawn + QStringLiteral(" and by keys diary");
        QCOMPARE(QAccessible::queryAccessibleInterface(f.screen->WPRichText1)->text(QAccessible::Value), plain);
        const QByteArray rtf = f.screen->WPRichText1->SaveToBytes();
        QCOMPARE(EntryReadableText(rtf), plain);
        QVERIFY2(rtf.contains(" " + family.toLatin1() + ";"), rtf.constData());
        if (!WordProcessorInstalled(QStringLiteral("soffice")) || family != QLatin1String("OpenSymbol"))
            return;
        QByteArray text;
        QString error;
        QVERIFY2(ConvertWith(QStringLiteral("soffice"), rtf, QStringLiteral("txt"), &text, &error), qPrintable(error));
        QVERIFY2(QString::fromUtf8(text).contains(plain), text.constData());
    }

    // A screen reader says a cell's character by its Unicode name; in a font
    // of a known encoding (Symbol, Dingbats), by the Unicode name of the
    // character the encoding gives for the code; in another font of its own
    // codes, by the character the font draws with the same glyph, else the
    // font and the code, never the name of the letter at that code.
    void cellsAreNamedForScreenReaders_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("arrow") << "OpenSymbol" << QStringLiteral("\u2192") << "rightwards arrow";
        QTest::newRow("sum") << "OpenSymbol" << QStringLiteral("\u2211") << "n-ary summation";
        // This font draws its symbols at its own codes only ("a" is alpha):
        // the Symbol encoding.
        QTest::newRow("own code a") << "Standard Symbols PS" << "a" << "greek small letter alpha";
        QTest::newRow("own code S") << "Standard Symbols PS" << "S" << "greek capital letter sigma";
        QTest::newRow("own code m") << "Standard Symbols PS" << "m" << "greek small letter mu";
        QTest::newRow("own code J") << "Standard Symbols PS" << "J" << "greek theta symbol";
        QTest::newRow("own code quote") << "Standard Symbols PS" << "\"" << "for all";
        QTest::newRow("own code apostrophe") << "Standard Symbols PS" << "'" << "contains as member";
        QTest::newRow("own code infinity") << "Standard Symbols PS" << QStringLiteral("\u00A5") << "infinity";
        QTest::newRow("own code exclam") << "Standard Symbols PS" << "!" << "exclamation mark";
        QTest::newRow("own code divide") << "Standard Symbols PS" << QStringLiteral("\u00B8") << "division sign";
        QTest::newRow("own code multiply") << "Standard Symbols PS" << QStringLiteral("\u00B4") << "multiplication sign";
        QTest::newRow("own code ellipsis") << "Standard Symbols PS" << QStringLiteral("\u00BC") << "horizontal ellipsis";
        QTest::newRow("own code not") << "Standard Symbols PS" << QStringLiteral("\u00D8") << "not sign";
        // A piece of a tall radical sign: Unicode has no such character.
        QTest::newRow("own code radical extender") << "Standard Symbols PS" << "`" << "Symbol 96 of Standard Symbols PS";
        // A font of dingbats drawing one at the cent sign's place and at the
        // dingbat's own.
        QTest::newRow("dingbat") << "D050000L" << QStringLiteral("\u00A2") << "heavy exclamation mark ornament";
    }
    void cellsAreNamedForScreenReaders()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFETCH(QString, name);
        if (!QRawFont::fromFont(QFont(family)).familyName().startsWith(family))
            QSKIP("the font is not installed");
        FontsForTest fonts({Font(family.toLatin1().constData())});
        TSigilbox box;
        QCOMPARE(box.SymbolSets->currentText(), family);
        QListWidgetItem *cell = box.SymbolList->findItems(text, Qt::MatchExactly).value(0);
        QVERIFY(cell);
        QCOMPARE(cell->data(Qt::AccessibleTextRole).toString(), name);
        QVERIFY2(cell->toolTip().startsWith(name), qPrintable(cell->toolTip()));
        // No cell of the font goes without a name that says something.
        static const QRegularExpression meaningless(QStringLiteral("^[\\s\\d.,:;_-]*$"));
        for (int row = 0; row < box.SymbolList->count(); ++row) {
            const QString said = box.SymbolList->item(row)->data(Qt::AccessibleTextRole).toString();
            QVERIFY2(!meaningless.match(said).hasMatch(), qPrintable(box.SymbolList->item(row)->text()));
        }
    }

    void ownCodesAreWrittenAsPlainTextInTheFont()
    {
        if (!QRawFont::fromFont(QFont(QStringLiteral("Standard Symbols PS"))).familyName().startsWith(QStringLiteral("Standard Symbols PS")))
            QSKIP("Standard Symbols PS (fonts-urw-base35) is not installed");
        FontsForTest fonts({Font("Standard Symbols PS")});
        MainScreenFixture f;
        QVERIFY(f.writeEntry(QDate(2024, 5, 6), QStringLiteral("Dear diary")));
        QVERIFY(f.start(QDate(2024, 5, 6)));
        WhenModal<TSigilbox>([](TSigilbox *dialog) {
            QListWidgetItem *alpha = dialog->SymbolList->findItems(QStringLiteral("a"), Qt::MatchExactly).value(0);
            if (alpha)
                dialog->SymbolList->setCurrentItem(alpha);
            dialog->CopyCharButton->click();
        });
        f.screen->SigilboxButton->click();
        QCOMPARE(f.shownText(), QStringLiteral("aDear diary"));
        const QByteArray rtf = f.screen->WPRichText1->SaveToBytes();
        QVERIFY2(!rtf.contains("\\fcharset2"), rtf.constData());
        QVERIFY2(rtf.contains(" Standard Symbols PS;"), rtf.constData());
    }

    // A symbol picked in a font of its own codes reads on the page, to a
    // screen reader, as the character the font draws: μ, not "m".
    void anInsertedSymbolReadsAsItsCharacter()
    {
        if (!QRawFont::fromFont(QFont(QStringLiteral("Standard Symbols PS"))).familyName().startsWith(QStringLiteral("Standard Symbols PS")))
            QSKIP("Standard Symbols PS (fonts-urw-base35) is not installed");
        FontsForTest fonts({Font("Standard Symbols PS")});
        MainScreenFixture f;
        QVERIFY(f.writeEntry(QDate(2024, 5, 6), QStringLiteral("Dear diary")));
        QVERIFY(f.start(QDate(2024, 5, 6)));
        WhenModal<TSigilbox>([](TSigilbox *dialog) {
            // A click on the cell of "m", then Enter.
            QListWidgetItem *mu = dialog->SymbolList->findItems(QStringLiteral("m"), Qt::MatchExactly).value(0);
            if (mu) {
                dialog->SymbolList->scrollToItem(mu);
                QTest::mouseClick(dialog->SymbolList->viewport(), Qt::LeftButton, {},
                                  dialog->SymbolList->visualItemRect(mu).center());
            }
            QTest::keyClick(dialog->SymbolList, Qt::Key_Return);
        });
        f.screen->SigilboxButton->click();
        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(f.screen->WPRichText1);
        QVERIFY(page && page->textInterface());
        const QString read = page->textInterface()->text(0, page->textInterface()->characterCount());
        QVERIFY2(read.startsWith(QStringLiteral("\u03BCDear diary")), qPrintable(read));
        // And the insertion is confirmed by the symbol's name.
        QVERIFY(f.screen->Announcer->isVisible());
        QCOMPARE(f.screen->Announcer->accessibleName(), QStringLiteral("Symbol inserted: greek small letter mu"));
    }
};

QTEST_MAIN(TestSigilbox)
#include "tst_symbolpicker.moc"
