#include "tools/ParagraphPropDlg.h"
#include "tools/ParagraphUnits.h"

#include "richtext/RtfFormat.h"
#include "richtext/RtfReader.h"
#include "richtext/WPRichText.h"
#include "richtext/WPRuler.h"

#include "MainScreenFixture.h"
#include "OtherWordProcessors.h"

#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

Q_DECLARE_METATYPE(ParagraphUnit)

namespace {

const QLocale C(QLocale::C);
const QLocale German(QLocale::German, QLocale::Germany);

// An editor whose one paragraph has the values given.
void SetValues(TWPRichText &editor, const TWPParagraphValues &v)
{
    editor.SetParagraphSpacing(v.SpaceBefore, v.SpaceAfter, v.LineHeight);
    editor.SetParagraphIndents(v.FirstIndent, v.LeftIndent, v.RightIndent);
}

// A number as the dialog writes and reads it: with the system's decimal
// separator (the tests run under a point and under a comma).
QString Sys(const QString &number)
{
    QString text = number;
    return text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

// Replaces a box's text in one change, as a paste over all of it does.
void Retype(QLineEdit *box, const QString &number)
{
    box->setFocus();
    box->selectAll();
    box->insert(Sys(number));
}

// Picks an item of a drop-down list as the user would.
void Pick(QComboBox *list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

QList<int> ValuesOf(const TWPParagraphValues &v)
{
    return {v.FirstIndent, v.LeftIndent, v.RightIndent, v.SpaceBefore, v.SpaceAfter, v.LineHeight};
}

} // namespace

class TestParagraphPropDlg : public QObject
{
    Q_OBJECT

private slots:
    // A measure in twips as the box shows it, and what the shown text
    // gives back.
    void conversions_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<ParagraphUnit>("unit");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("back");
        const auto In = ParagraphUnit::Inch, Cm = ParagraphUnit::Cm, Pt = ParagraphUnit::Points,
                   Tw = ParagraphUnit::Twips;
        QTest::newRow("100 twips: 0.07 in gives 101") << 100 << In << C << "0.07" << 101;
        QTest::newRow("30 twips: 2 pt gives 40") << 30 << Pt << C << "2" << 40;
        QTest::newRow("one inch") << 1440 << In << C << "1.00" << 1440;
        QTest::newRow("hanging half inch") << -720 << In << C << "-0.50" << -720;
        QTest::newRow("0.025 in, half to even: 0.02") << 36 << In << C << "0.02" << 29;
        QTest::newRow("0.075 in, half to even: 0.08") << 108 << In << C << "0.08" << 115;
        QTest::newRow("0.5 pt, half to even: 0") << 10 << Pt << C << "0" << 0;
        QTest::newRow("2.5 pt, half to even: 2") << 50 << Pt << C << "2" << 40;
        QTest::newRow("3.5 pt, half to even: 4") << 70 << Pt << C << "4" << 80;
        QTest::newRow("-1.5 pt, half to even: -2") << -30 << Pt << C << "-2" << -40;
        QTest::newRow("one inch in cm") << 1440 << Cm << C << "2.54" << 1440;
        // 1080 / 566.929 = 1.905000..., where 1440 / 2.54 would give 1.905 exactly
        QTest::newRow("cm by 566.929") << 1080 << Cm << C << "1.91" << 1083;
        QTest::newRow("twips as they are") << 1441 << Tw << C << "1441" << 1441;
        QTest::newRow("decimal comma") << 100 << In << German << "0,07" << 101;
        QTest::newRow("decimal comma, cm") << -1440 << Cm << German << "-2,54" << -1440;
        QTest::newRow("no group separator") << 1440000 << In << C << "1000.00" << 1440000;
    }
    void conversions()
    {
        QFETCH(int, twips);
        QFETCH(ParagraphUnit, unit);
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        QFETCH(int, back);
        QCOMPARE(BoxTextOfTwips(twips, unit, locale), shown);
        int read = 12345;
        QString error;
        QVERIFY(TwipsOfBoxText(shown, unit, locale, &read, &error));
        QCOMPARE(read, back);
    }

    // What a typed text gives, or the message it raises (the value then
    // stays as it was).
    void typedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ParagraphUnit>("unit");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("twips");
        QTest::addColumn<QString>("error");
        const auto In = ParagraphUnit::Inch, Cm = ParagraphUnit::Cm, Pt = ParagraphUnit::Points,
                   Tw = ParagraphUnit::Twips;
        QTest::newRow("empty") << "" << In << C << 0 << QString();
        QTest::newRow("blank") << "  " << Pt << C << 0 << QString();
        QTest::newRow("2.5 twips to 2") << "2.5" << Tw << C << 2 << QString();
        QTest::newRow("3.5 twips to 4") << "3.5" << Tw << C << 4 << QString();
        QTest::newRow("-2.5 twips to -2") << "-2.5" << Tw << C << -2 << QString();
        QTest::newRow("0.075 pt: 1.5 twips to 2") << "0.075" << Pt << C << 2 << QString();
        QTest::newRow("cm by 566.929") << "29.86" << Cm << C << 16928 << QString();
        QTest::newRow("negative passes") << "-1.25" << In << C << -1800 << QString();
        QTest::newRow("exponent") << "1e-1" << In << C << 144 << QString();
        QTest::newRow("largest that fits") << "1491308" << In << C << 2147483520 << QString();
        QTest::newRow("comma") << "1,5" << Pt << German << 30 << QString();
        const QString notValid = QStringLiteral("'%1' is not a valid floating point value");
        QTest::newRow("lone minus") << "-" << In << C << 7 << notValid.arg("-");
        QTest::newRow("letter") << "x" << Pt << C << 7 << notValid.arg("x");
        QTest::newRow("comma where a point is") << "1,5" << In << C << 7 << notValid.arg("1,5");
        QTest::newRow("group separator") << "1.000,5" << In << German << 7 << notValid.arg("1.000,5");
        QTest::newRow("not a number") << "nan" << In << C << 7 << notValid.arg("nan");
        QTest::newRow("beyond 32 bits") << "1491309" << In << C << 7
                                        << QStringLiteral("Invalid floating point operation");
        QTest::newRow("far beyond, negative") << "-1e300" << Pt << C << 7
                                              << QStringLiteral("Invalid floating point operation");
    }
    void typedTexts()
    {
        QFETCH(QString, text);
        QFETCH(ParagraphUnit, unit);
        QFETCH(QLocale, locale);
        QFETCH(int, twips);
        QFETCH(QString, error);
        int value = 7;
        QString message;
        QCOMPARE(TwipsOfBoxText(text, unit, locale, &value, &message), error.isEmpty());
        QCOMPARE(value, twips);
        QCOMPARE(message, error);
    }

    void unitNames()
    {
        QCOMPARE(IndentUnitOfText("Inch"), ParagraphUnit::Inch);
        QCOMPARE(IndentUnitOfText("iNCH"), ParagraphUnit::Inch);
        QCOMPARE(IndentUnitOfText("CM"), ParagraphUnit::Cm);
        QCOMPARE(IndentUnitOfText("Inches"), ParagraphUnit::Twips);
    }

    // The controls, their texts, hints and tab order.
    void form()
    {
        TWPRichText editor;
        TParagraphPropDlg dialog;
        dialog.Editor = &editor;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), "Paragraph Properties");
        QCOMPARE(dialog.Okbutton->text(), "OK");
        QVERIFY(dialog.Okbutton->isDefault());
        QCOMPARE(dialog.CancelButton->text(), "Cancel");
        QCOMPARE(dialog.Label6->text(), "Line Height (pts)");
        QCOMPARE(dialog.ComboBox1->currentText(), "Inch");
        QCOMPARE(dialog.FirstIndentCombo->itemText(1), "Indented by");
        QCOMPARE(dialog.LeftIndent->toolTip(), "Specify left indent for the paragraph in inches");
        QCOMPARE(dialog.SpaceAfterPts->toolTip(),
                 "Specify spacing after paragraph in points (1 point=1/72 inch)");
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // three columns: indents, spacing, buttons
        QVERIFY(dialog.LeftIndent->x() < dialog.SpaceBeforePts->x());
        QVERIFY(dialog.SpaceBeforePts->x() < dialog.Okbutton->x());
        QVERIFY(dialog.LeftIndent->y() < dialog.RightIndent->y());
        QVERIFY(dialog.RightIndent->y() < dialog.Bevel1->y());
        QCOMPARE(dialog.pos(), QPoint((ScreenSize().width() - dialog.width()) / 2,
                                      (ScreenSize().height() - dialog.height()) / 2));

        QStringList order;
        QWidget *w = dialog.FirstIndent;
        do {
            if (!w->objectName().isEmpty() && w->focusPolicy() & Qt::TabFocus)
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != dialog.FirstIndent);
        // Down the indents, down the spacing, then the buttons: Tab never
        // jumps to OK between fields.
        QCOMPARE(order, QStringList({"FirstIndent", "SpaceBeforePts", "SpaceAfterPts", "LineHeightPts", "ComboBox1",
                                     "Okbutton", "CancelButton", "LeftIndent", "RightIndent", "FirstIndentCombo"}));
    }

    // The first line's choice on opening, and whether its box is editable.
    void openingShowsTheParagraph_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("texts");
        // The editor keeps the first line from the left indent; the dialog
        // shows where it starts, from the margin like the left indent.
        QTest::newRow("same") << 0 << 720 << "Same as Left Indent"
                              << QStringList{"0.50", "0.50", "0.25", "6", "12", "-15"};
        QTest::newRow("hanging") << -360 << 720 << "Indented by"
                                 << QStringList{"0.25", "0.50", "0.25", "6", "12", "-15"};
        QTest::newRow("indented") << 720 << 720 << "Indented by"
                                  << QStringList{"1.00", "0.50", "0.25", "6", "12", "-15"};
    }
    void openingShowsTheParagraph()
    {
        QFETCH(int, first);
        QFETCH(int, left);
        QFETCH(QString, choice);
        QFETCH(QStringList, texts);
        TWPRichText editor;
        SetValues(editor, {first, left, 360, 120, 240, -300});
        TParagraphPropDlg dialog;
        dialog.Editor = &editor;
        dialog.show();
        QCOMPARE(dialog.FirstIndentCombo->currentText(), choice);
        QCOMPARE(dialog.FirstIndent->isEnabled(), first != 0);
        for (QString &text : texts)
            text = Sys(text);
        QCOMPARE(QStringList({dialog.FirstIndent->text(), dialog.LeftIndent->text(), dialog.RightIndent->text(),
                              dialog.SpaceBeforePts->text(), dialog.SpaceAfterPts->text(),
                              dialog.LineHeightPts->text()}),
                 texts);
        QCOMPARE(dialog.focusWidget(), first != 0 ? dialog.FirstIndent : dialog.LeftIndent);
    }

    // OK at once sends every value through its shown form; the spacing is
    // set before the indents.
    void okAtOnceReroundsSpacingFirst()
    {
        TWPRichText editor;
        SetValues(editor, {100, 100, 0, 30, 0, 0});
        QList<QList<int>> seen;
        connect(&editor, &TWPRichText::Changed, this, [&] {
            if (seen.isEmpty() || seen.last() != ValuesOf(editor.ParagraphValues()))
                seen << ValuesOf(editor.ParagraphValues());
        });
        TParagraphPropDlg dialog;
        dialog.Editor = &editor;
        dialog.show();
        QCOMPARE(dialog.LeftIndent->text(), Sys("0.07"));
        QCOMPARE(dialog.SpaceBeforePts->text(), "2");
        dialog.Okbutton->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(seen, QList<QList<int>>({{100, 100, 0, 40, 0, 0}, {101, 101, 0, 40, 0, 0}}));
    }

    // Proportional line spacing from another word processor (1.5 lines)
    // stays proportional through OK; a height the user types is "at least".
    void okKeepsProportionalSpacing_data()
    {
        QTest::addColumn<QString>("typed"); // empty: nothing typed
        QTest::addColumn<QByteArray>("spacing");
        QTest::newRow("OK at once") << QString() << QByteArray("\\sl360\\slmult1");
        QTest::newRow("a new height") << QStringLiteral("20") << QByteArray("\\sl400\\slmult0");
    }
    void okKeepsProportionalSpacing()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, spacing);
        TWPRichText editor;
        QVERIFY(editor.LoadFromBytes("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\sl360\\slmult1\\f0 One and a half\\par}"));
        TParagraphPropDlg dialog;
        dialog.Editor = &editor;
        dialog.show();
        QCOMPARE(dialog.LineHeightPts->text(), "18");
        if (!typed.isEmpty())
            Retype(dialog.LineHeightPts, typed);
        QTest::keyClick(dialog.LineHeightPts, Qt::Key_Return); // the default button
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QByteArray rtf = editor.SaveToBytes();
        QVERIFY2(rtf.contains(spacing), rtf.constData());
    }

    // Cancel, Esc and the close box leave the paragraph as it was, after
    // any typing.
    void cancelTouchesNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }
    void cancelTouchesNothing()
    {
        QFETCH(int, how);
        TWPRichText editor;
        SetValues(editor, {100, 100, 0, 30, 0, 0});
        int changes = 0;
        connect(&editor, &TWPRichText::Changed, this, [&] { ++changes; });
        TParagraphPropDlg dialog;
        dialog.Editor = &editor;
        dialog.show();
        Retype(dialog.LeftIndent, "2");
        Retype(dialog.LineHeightPts, "20");
        if (how == 0)
            dialog.CancelButton->click();
        else if (how == 1)
            QTest::keyClick(dialog.LineHeightPts, Qt::Key_Escape);
        else
            dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(changes, 0);
        QCOMPARE(ValuesOf(editor.ParagraphValues()), QList<int>({100, 100, 0, 30, 0, 0}));
    }

    // "Same as Left Indent" keeps the first line's box equal to the left
    // indent and closed to typing; "Indented by" opens it.
    void sameAsLeftIndent()
    {
        TWPRichText editor;
        TParagraphPropDlg dialog;
        dialog.Editor = &editor;
        dialog.show();
        QCOMPARE(dialog.FirstIndentCombo->currentText(), "Same as Left Indent");
        QVERIFY(!dialog.FirstIndent->isEnabled());
        Retype(dialog.LeftIndent, "1.5");
        QCOMPARE(dialog.FirstIndent->text(), Sys("1.5"));
        QCOMPARE(dialog.LeftIndentTwips, 2160);
        QCOMPARE(dialog.FirstIndentTwips, 2160);

        Pick(dialog.FirstIndentCombo, 1);
        QVERIFY(dialog.FirstIndent->isEnabled());
        Retype(dialog.FirstIndent, "-0.5");
        Retype(dialog.LeftIndent, "1");
        QCOMPARE(dialog.FirstIndentTwips, -720);
        QCOMPARE(dialog.LeftIndentTwips, 1440);

        Pick(dialog.FirstIndentCombo, 0);
        QVERIFY(!dialog.FirstIndent->isEnabled());
        QCOMPARE(dialog.FirstIndent->text(), "1");
        QCOMPARE(dialog.FirstIndentTwips, 1440);
    }

    // Every switch of the units shows the indents again with two decimals
    // of the unit and takes them back from that text.
    void unitsReround()
    {
        TWPRichText editor;
        SetValues(editor, {-200, 100, 0, 0, 0, 0}); // the first line 100 twips left of the margin
        TParagraphPropDlg dialog;
        dialog.Editor = &editor;
        dialog.show();
        QCOMPARE(dialog.LeftIndentTwips, 101);
        const QList<std::tuple<int, QString, int, QString>> steps = {
            {1, "0.18", 102, "centimeters"}, // 101 / 566.929 = 0.178
            {0, "0.07", 101, "inches"},      // 102 / 1440 = 0.0708
            {1, "0.18", 102, "centimeters"},
        };
        for (const auto &[unit, text, twips, word] : steps) {
            Pick(dialog.ComboBox1, unit);
            QCOMPARE(dialog.LeftIndent->text(), Sys(text));
            QCOMPARE(dialog.LeftIndentTwips, twips);
            QCOMPARE(dialog.FirstIndentTwips, -twips);
            QCOMPARE(dialog.RightIndent->toolTip(), "Specify right indent for the paragraph in " + word);
            QCOMPARE(dialog.FirstIndent->toolTip(), "Specify first line indent for the paragraph in " + word);
        }
        Retype(dialog.RightIndent, "2.54");
        QCOMPARE(dialog.RightIndentTwips, 1440);
    }

    // "Same as Left Indent" starts the first line with the others, whatever
    // the left indent: the first line is not indented twice.
    void sameAsLeftIndentIsNoExtraIndent()
    {
        TWPRichText editor;
        editor.InsertText(QStringLiteral("A paragraph"));
        SetValues(editor, {360, 0, 0, 0, 0, 0});
        TParagraphPropDlg dialog;
        dialog.Editor = &editor;
        dialog.show();
        QCOMPARE(dialog.FirstIndentCombo->currentText(), "Indented by");
        Retype(dialog.LeftIndent, "1");
        Pick(dialog.FirstIndentCombo, 0);
        QCOMPARE(dialog.FirstIndent->text(), Sys("1"));
        dialog.Okbutton->click();
        QCOMPARE(ValuesOf(editor.ParagraphValues()), QList<int>({0, 1440, 0, 0, 0, 0}));
    }

    // A text that is not a number, or too large for twips, says so at each
    // change; the value stays and the dialog stays open.
    void badTexts()
    {
        TWPRichText editor;
        SetValues(editor, {0, 1440, 0, 120, 0, 0});
        MessageRecorder messages;
        TParagraphPropDlg dialog;
        dialog.Editor = &editor;
        dialog.show();
        // typed: a message at each change while the text is not a number
        dialog.SpaceBeforePts->setFocus();
        dialog.SpaceBeforePts->selectAll();
        QTest::keyClicks(dialog.SpaceBeforePts, "-x");
        QCOMPARE(messages.texts(), QStringList({"'-' is not a valid floating point value",
                                                "'-x' is not a valid floating point value"}));
        QCOMPARE(messages.messages.first().first, MessageKind::Error);
        QCOMPARE(dialog.SpaceBeforeTwips, 120);

        messages.messages.clear();
        Retype(dialog.LeftIndent, "2000000");
        QCOMPARE(messages.texts(), QStringList({"Invalid floating point operation"}));
        QCOMPARE(dialog.LeftIndentTwips, 1440);
        QCOMPARE(dialog.FirstIndent->text(), Sys("1.00")); // not copied either
        QVERIFY(dialog.isVisible());

        // an empty box counts 0; negative spacing goes to the editor as it is
        messages.messages.clear();
        Retype(dialog.LeftIndent, "");
        Retype(dialog.SpaceAfterPts, "-3");
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(dialog.LeftIndentTwips, 0);
        QCOMPARE(dialog.SpaceAfterTwips, -60);
    }

    // From the tool bar: OK sets a hanging indent and the line height of
    // the paragraph at the caret, and the entry counts as changed.
    void mainWindowButton()
    {
        MainScreenFixture f;
        QVERIFY(f.writeEntry(QDate(2024, 5, 6), QStringLiteral("Dear diary")));
        QVERIFY(f.start(QDate(2024, 5, 6)));
        QVERIFY(f.screen->ParagraphSetupButton->isEnabled());
        QCOMPARE(f.screen->ParagraphSetupButton->toolTip(), "Paragraph properties");
        QVERIFY(!f.screen->EntryChanged());
        bool opened = false;
        WhenModal<TParagraphPropDlg>([&](TParagraphPropDlg *dialog) {
            opened = dialog->Editor == f.screen->WPRichText1;
            Retype(dialog->LeftIndent, "0.5");
            Pick(dialog->FirstIndentCombo, 1);
            Retype(dialog->FirstIndent, "0");
            Retype(dialog->LineHeightPts, "18");
            QTest::keyClick(dialog->LineHeightPts, Qt::Key_Return); // the default button
        });
        f.screen->ParagraphSetupButton->click();
        QVERIFY(opened);
        QVERIFY(f.screen->EntryChanged());
        QCOMPARE(ValuesOf(f.screen->WPRichText1->ParagraphValues()), QList<int>({-720, 720, 0, 0, 0, 360}));
        QVERIFY(f.screen->findChildren<TParagraphPropDlg *>().isEmpty()); // freed
    }

    // An indent set in the dialog lies where the ruler draws it, and an
    // inch of indent or of line height is an inch of text: 96 pixels.
    void indentLiesUnderTheRuler()
    {
        MainScreenFixture f;
        QVERIFY(f.start(QDate(2024, 5, 6)));
        TWPRichText *editor = f.screen->WPRichText1;
        editor->InsertText(QString("word ").repeated(200));
        WhenModal<TParagraphPropDlg>([](TParagraphPropDlg *dialog) {
            Retype(dialog->LeftIndent, "1");
            Pick(dialog->FirstIndentCombo, 1);
            Retype(dialog->FirstIndent, "0.5");
            Retype(dialog->RightIndent, "0.75");
            Retype(dialog->LineHeightPts, "-72"); // exactly one inch
            dialog->Okbutton->click();
        });
        TWPRuler *ruler = f.screen->WPRuler1;
        QApplication::processEvents();
        PaintCounter counter;
        ruler->installEventFilter(&counter);
        f.screen->ParagraphSetupButton->click();
        const TWPParagraphValues v = editor->ParagraphValues();
        QCOMPARE(ValuesOf(v), QList<int>({-720, 1440, 1080, 0, 0, -1440}));

        QApplication::processEvents();
        QVERIFY(counter.paints > 0); // the ruler shows the new indents at once
        const QImage drawn = ruler->grab().toImage();
        QCOMPARE(drawn.pixelColor(ruler->XOfTwips(1440), ruler->height() - 5), QColor(160, 160, 160));
        QCOMPARE(drawn.pixelColor(ruler->XOfTwips(720), 5), QColor(160, 160, 160));
        QCOMPARE(drawn.pixelColor(ruler->XOfTwips(0), ruler->height() - 5), QColor(Qt::white));
        const QTextBlock block = editor->document()->begin();
        const QTextLayout *layout = block.layout();
        QVERIFY(layout->lineCount() > 2);
        // the block's lines in the ruler's coordinates
        const int shift = editor->viewport()->mapTo(f.screen.get(), QPoint(0, 0)).x()
            - ruler->mapTo(f.screen.get(), QPoint(0, 0)).x() - editor->horizontalScrollBar()->value();
        auto xOf = [&](int line) { return qRound(shift + layout->position().x() + layout->lineAt(line).x()); };
        QVERIFY2(qAbs(xOf(0) - ruler->XOfTwips(v.LeftIndent + v.FirstIndent)) <= 1,
                 qPrintable(QString("%1 %2").arg(xOf(0)).arg(ruler->XOfTwips(720))));
        QVERIFY2(qAbs(xOf(1) - ruler->XOfTwips(v.LeftIndent)) <= 1,
                 qPrintable(QString("%1 %2").arg(xOf(1)).arg(ruler->XOfTwips(1440))));
        const qreal right = shift + layout->position().x() + layout->lineAt(1).x() + layout->lineAt(1).width();
        const int pageRight = qRound(shift + layout->position().x())
            + (editor->viewport()->width() - 2 * int(editor->document()->documentMargin()));
        QVERIFY(qAbs(right - (pageRight - 72)) <= 1); // three quarters of an inch

        // one inch: of the ruler, of indent, of line height, of a 72-point font
        QFont inch = editor->font();
        inch.setPointSize(72);
        const int inchOfText = QFontInfo(inch).pixelSize();
        QCOMPARE(inchOfText, 96);
        QCOMPARE(ruler->XOfTwips(1440) - ruler->XOfTwips(0), inchOfText);
        QCOMPARE(qRound(layout->lineAt(1).x() - layout->lineAt(0).x()), inchOfText / 2);
        QCOMPARE(qRound(layout->lineAt(2).y() - layout->lineAt(1).y()), inchOfText);
    }

    // A hanging indent set through the dialog is written as RTF's first
    // line and left indents, and LibreOffice reads it so.
    void hangingIndentReachesLibreOffice()
    {
        TWPRichText editor;
        editor.InsertText(QStringLiteral("Hanging paragraph"));
        TParagraphPropDlg dialog;
        dialog.Editor = &editor;
        dialog.show();
        Retype(dialog.LeftIndent, "1");
        Pick(dialog.FirstIndentCombo, 1);
        Retype(dialog.FirstIndent, "0.5");
        Retype(dialog.SpaceAfterPts, "6");
        dialog.Okbutton->click();
        const QByteArray rtf = editor.SaveToBytes();
        QVERIFY2(rtf.contains("\\fi-720") && rtf.contains("\\li1440") && rtf.contains("\\sa120"),
                 rtf.constData());

        if (!WordProcessorInstalled("soffice"))
            QSKIP("LibreOffice is not installed");
        QByteArray converted;
        QString error;
        QVERIFY2(ConvertRtfWith("soffice", rtf, &converted, &error), qPrintable(error));
        QTextDocument theirs;
        RtfReader reader;
        QVERIFY2(reader.Read(converted, &theirs), qPrintable(reader.ErrorString()));
        const QTextBlockFormat format = theirs.find("Hanging").block().blockFormat();
        using RtfFormat::Measure;
        QCOMPARE(RtfFormat::Twips(format, Measure::FirstIndent), -720);
        QCOMPARE(RtfFormat::Twips(format, Measure::LeftIndent), 1440);
        QCOMPARE(RtfFormat::Twips(format, Measure::SpaceAfter), 120);
    }
};

QTEST_MAIN(TestParagraphPropDlg)
#include "tst_paragraphpropdlg.moc"
