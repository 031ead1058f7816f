// The main window's editing commands, its editor's tool bar and ruler, and
// the key rules of the editor.

#include "app/MainScreen.h"

#include <QSpinBox>

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "controls/GraphicPanel.h"
#include "richtext/InkGlyph.h"
#include "richtext/WPFontDialog.h"
#include "richtext/WPRichText.h"
#include "richtext/WPTableDialog.h"
#include "base/Placement.h"
#include "richtext/WPRuler.h"
#include "richtext/WPToolBar.h"
#include "tools/ParagraphPropDlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QFontDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include <functional>

namespace {

// Sees the editor's key presses before the editor does.
// Widens a colour list so that its open list shows every colour name whole
// beside its swatch, with room for the list's scroll bar.
void FitColourList(QComboBox *list)
{
    // Measures each item's text in the list's own font and keeps the widest; an empty list leaves
    // this at zero, so only the icon, allowances and the style's frame set the width.
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = qMax(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    // A scroll bar shows only when there are more colours than the open list shows at once, so its
    // width is added only then; for example, 20 colours with maxVisibleItems of 10 add the style's
    // scroll bar extent, and 8 colours add nothing.
    const int scrollBar = list->count() > list->maxVisibleItems()
        ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list)
        : 0;
    QStyleOptionComboBox option;
    option.initFrom(list);
    // The contents are the widest text, the icon beside it, two 4-pixel allowances and any scroll
    // bar. sizeFromContents then adds what the current style draws around them, such as the frame
    // and the drop-down arrow.
    const QSize contents(widest + list->iconSize().width() + 4 + scrollBar + 4, list->height());
    const int width = list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, list)
                          .width();
    // The list never gets narrower than it already is. setFixedWidth also stops the tool bar's
    // layout from squeezing it below this width.
    list->setFixedWidth(qMax(list->width(), width));
}

// Each glyph is drawn by a callback given a painter, inside the 0 to 16 square that CharacterGlyph
// also uses. Coordinates ending in .5 put one-pixel lines on pixel centres, so they stay sharp.
QIcon TrashGlyph()
{
    return InkGlyph([](QPainter &painter) {
        painter.drawLine(QPointF(2.5, 3.5), QPointF(13.5, 3.5));
        painter.drawRect(QRectF(6.5, 1.5, 3, 2));
        painter.drawRect(QRectF(3.5, 3.5, 9, 11));
        for (qreal x : {6.5, 9.5})
            painter.drawLine(QPointF(x, 6), QPointF(x, 12.5));
    });
}

QIcon PrinterGlyph()
{
    return InkGlyph([](QPainter &painter) {
        painter.drawRect(QRectF(4.5, 1.5, 7, 4));
        painter.drawRect(QRectF(1.5, 5.5, 13, 6));
        painter.drawRect(QRectF(4.5, 9.5, 7, 5));
        painter.drawLine(QPointF(6, 12), QPointF(10, 12));
    });
}

QIcon PictureGlyph()
{
    return InkGlyph([](QPainter &painter) {
        painter.drawRect(QRectF(1.5, 2.5, 13, 11));
        painter.drawEllipse(QRectF(4, 5, 2.5, 2.5));
        painter.drawPolyline(QPolygonF({QPointF(2, 13), QPointF(7, 8), QPointF(10, 11),
                                        QPointF(12, 9), QPointF(14, 11)}));
    });
}

// The character and font are captured by value, so the callback still has them when it draws after
// this function has returned.
QIcon CharacterGlyph(QChar c, const QFont &font)
{
    return InkGlyph([c, font](QPainter &painter) {
        painter.setFont(font);
        painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(c));
    });
}

QIcon PageBreakGlyph()
{
    return InkGlyph([](QPainter &painter) {
        painter.drawRect(QRectF(3.5, 0.5, 9, 4));
        painter.drawRect(QRectF(3.5, 10.5, 9, 4));
        // Only the dashed line takes this pen; the two outlines above it were already drawn with
        // the callback's starting pen.
        painter.setPen(QPen(QColor(64, 128, 255), 1, Qt::DashLine));
        painter.drawLine(QPointF(0, 7.5), QPointF(16, 7.5));
    });
}

QIcon ParagraphGlyph()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(14);
    font.setBold(true);
    return CharacterGlyph(QChar(0x00B6), font);
}

QIcon WrapGlyph()
{
    return InkGlyph([](QPainter &painter) {
        painter.translate(0.5, 0.5); // lines on pixel centres
        painter.drawLine(1, 3, 13, 3);
        painter.drawLine(13, 3, 13, 9);
        painter.drawLine(13, 9, 5, 9);
        painter.drawLine(5, 9, 7, 7);
        painter.drawLine(5, 9, 7, 11);
        painter.drawLine(1, 13, 9, 13);
    });
}

QIcon SymbolGlyph()
{
    QFont font;
    font.setPixelSize(13);
    return CharacterGlyph(QChar(0x03A9), font);
}

} // namespace

// Binds the new tool bar and ruler to WPRichText1, so the editor must exist first. It also rewires
// menu actions found through MenuItem, so each named action must already be in the menu.
void TMainScreen::buildToolBar(QWidget *parent)
{
    WPToolBar2 = new TWPToolBar(parent);
    WPToolBar2->setObjectName(QStringLiteral("WPToolBar2"));
    WPToolBar2->SetEditor(WPRichText1);
    FitColourList(WPToolBar2->TextColorList);
    FitColourList(WPToolBar2->BackgroundColorList);
    // Hints of the two lists as this program names them.
    WPToolBar2->FontSizeList->setToolTip(tr("Font Size"));
    WPToolBar2->FontNameList->setToolTip(tr("Font"));
    connect(WPToolBar2, &TWPToolBar::IconSelection, this, &TMainScreen::WPToolBar2IconSelection);

    WPRuler1 = new TWPRuler(parent);
    WPRuler1->setObjectName(QStringLiteral("WPRuler1"));
    WPRuler1->SetEditor(WPRichText1);

    // The lambda stores the new button through the reference and also returns it. Each button is
    // 20 pixels square, flat until hovered and never takes focus, so a click leaves the caret in
    // the editor.
    auto tool = [this](QToolButton *&button, const char *name, const QIcon &icon,
                       const QString &hint) {
        button = new QToolButton(WPToolBar2);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(icon);
        button->setToolTip(hint);
        button->setFixedSize(20, 20);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    Deletebutton = tool(Deletebutton, "Deletebutton", TrashGlyph(),
                        tr("Delete current entry"));
    connect(Deletebutton, &QToolButton::clicked, this, &TMainScreen::DeletebuttonClick);
    tool(DocPageBreakButton, "DocPageBreakButton", PageBreakGlyph(),
         tr("Insert Page Break"));
    connect(DocPageBreakButton, &QToolButton::clicked, this, &TMainScreen::DocPageBreakButtonClick);
    tool(ParagraphSetupButton, "ParagraphSetupButton", ParagraphGlyph(),
         tr("Paragraph properties"));
    connect(ParagraphSetupButton, &QToolButton::clicked, this, &TMainScreen::ParagraphSetupButtonClick);
    // No hint yet: it is set further down once the wrap state is known, and again on every toggle.
    tool(DocWordWrapButton, "DocWordWrapButton", WrapGlyph(), QString());
    connect(DocWordWrapButton, &QToolButton::clicked, this, &TMainScreen::DocWordWrapButtonClick);
    tool(Printbutton, "Printbutton", PrinterGlyph(),
         tr("Print diary entries"));
    connect(Printbutton, &QToolButton::clicked, this, &TMainScreen::PrintbuttonClick);
    tool(PasteGraphicButton, "PasteGraphicButton", PictureGlyph(),
         tr("Paste an image into the text"));
    tool(SigilboxButton, "SigilboxButton", SymbolGlyph(),
         tr("Paste a symbol into the text"));
    ShowHideIconTool = new QPushButton(tr("Show Icon Tool"), WPToolBar2);
    ShowHideIconTool->setObjectName(QStringLiteral("ShowHideIconTool"));
    ShowHideIconTool->setToolTip(tr("Show/hide the icon palette"));
    // Wide enough for either caption where a language's are longer than
    // English's.
    const QFontMetrics metrics = ShowHideIconTool->fontMetrics();
    // The button is 96 pixels wide for the English captions and grows by however much the wider
    // translation exceeds its English text. If the two translations are 30 and 12 pixels wider,
    // the width is 126. A translation shorter than English gives a negative difference, and since
    // this starts at 0, the width never drops below 96.
    int longer = 0;
    // QT_TR_NOOP only marks the captions for translation, so each one can be measured both as
    // English text and through tr.
    for (const char *caption : {QT_TR_NOOP("Show Icon Tool"), QT_TR_NOOP("Hide Icon Tool")})
        longer = qMax(longer, metrics.horizontalAdvance(tr(caption))
                                  - metrics.horizontalAdvance(QString::fromLatin1(caption)));
    ShowHideIconTool->setFixedSize(96 + longer, 20);
    ShowHideIconTool->setFocusPolicy(Qt::NoFocus);
    connect(ShowHideIconTool, &QPushButton::clicked, this, &TMainScreen::ShowHideIconToolClick);
    connect(SigilboxButton, &QToolButton::clicked, this, &TMainScreen::SigilboxButtonClick);
    connect(PasteGraphicButton, &QToolButton::clicked, this, &TMainScreen::PasteGraphicButtonClick);
    // The eight controls in their order, a narrow blank panel between them.
    const QList<QWidget *> extras = {Deletebutton,  DocPageBreakButton, ParagraphSetupButton,
                                     DocWordWrapButton, Printbutton, PasteGraphicButton,
                                     SigilboxButton, ShowHideIconTool};
    // A spacer goes before every control except the first, so eight controls get seven spacers.
    // Each spacer is named after the index of the control that follows it, Spacer1 to Spacer7.
    for (int i = 0; i < extras.size(); ++i) {
        if (i > 0) {
            auto *spacer = new TGraphicPanel(WPToolBar2);
            spacer->setObjectName(QStringLiteral("Spacer%1").arg(i));
            spacer->setFixedSize(3, 20);
            spacer->SetBevelOuter(TGraphicPanel::Bevel::None);
            WPToolBar2->AddExtraControl(spacer);
        }
        WPToolBar2->AddExtraControl(extras[i]);
    }

    // The disconnect below removes every connection from this action's triggered signal to this
    // window, so only the new handler runs on a click.
    QAction *wrap = MenuItem(QStringLiteral("mnuWrapTexttofitScreen"));
    // The menu toggles its own check mark before it reports the click; the
    // command does the toggling, so the menu's is taken back first.
    disconnect(wrap, &QAction::triggered, this, nullptr);
    connect(wrap, &QAction::triggered, this, [this, wrap] {
        wrap->setChecked(!wrap->isChecked());
        mnuWrapTexttofitScreenClick();
    });
    // The menu item's check state is where the wrap setting lives; the editor and the button's
    // hint are set to match it.
    DocWordWrapButton->setToolTip(wrap->isChecked() ? tr("Toggle word wrap off") : tr("Toggle word wrap on"));
    WPRichText1->SetWordWrap(wrap->isChecked());

    // The row and column commands are offered while the caret is in a
    // table, and a new table only outside one.
    auto offerTableCommands = [this] {
        const bool inTable = WPRichText1->InTable();
        for (const char *name : {"InsertRow1", "DeleteRow1", "InsertColumn1", "DeleteColumn1"})
            MenuItem(QString::fromLatin1(name))->setEnabled(inTable);
        MenuItem(QStringLiteral("InsertTable1"))->setEnabled(!inTable);
    };
    connect(WPRichText1, &QTextEdit::cursorPositionChanged, this, offerTableCommands);
    // Run once now as well: no cursor move has happened yet, so the table items would otherwise
    // keep whatever state they had.
    offerTableCommands();
    // Undo and Redo follow the editor's own signals, which fire as its undo and redo history
    // becomes available or empty.
    connect(WPRichText1, &QTextEdit::undoAvailable, MenuItem(QStringLiteral("Undo1")),
            &QAction::setEnabled);
    connect(WPRichText1, &QTextEdit::redoAvailable, MenuItem(QStringLiteral("Redo1")),
            &QAction::setEnabled);
    WPRichText1->setFrameShape(QFrame::NoFrame);
    WPRichText1->viewport()->setCursor(Qt::IBeamCursor);
    WPRichText1->setAcceptDrops(false); // icons are dropped by the palette, not the editor
}

void TMainScreen::MarkChanged()
{
    // A read-only page (an entry that could not be read) ignores this in
    // WPRichText1Change.
    WPRichText1->RaiseChange();
}

void TMainScreen::Undo1Click()
{
    // The change event of what is undone marks the entry changed.
    if (!WPRichText1->isReadOnly())
        WPRichText1->undo();
}

void TMainScreen::Redo1Click()
{
    if (!WPRichText1->isReadOnly())
        WPRichText1->redo();
}

void TMainScreen::Cut1Click()
{
    if (!WPRichText1->HasSelection())
        return;
    WPRichText1->cut();
    // Reached only with a selection. WPRichText1Change ignores the resulting change on a read-only
    // page.
    MarkChanged();
}

void TMainScreen::Copy1Click()
{
    if (!WPRichText1->HasSelection())
        return;
    WPRichText1->copy(); // the text stays as it is: the entry is not changed
}

void TMainScreen::Paste1Click()
{
    // What is pasted marks the entry changed through the editor's change
    // event; a paste that inserts nothing leaves the entry as it was.
    WPRichText1->paste();
}

void TMainScreen::DeleteSelection1Click()
{
    if (!WPRichText1->HasSelection())
        return;
    WPRichText1->DeleteSelection();
    MarkChanged();
}

void TMainScreen::SelectAll1Click()
{
    WPRichText1->selectAll();
}

void TMainScreen::EnterDate1Click()
{
    // The trailing space lets typing go on after the date. The update and processEvents repaint
    // the editor before the command returns.
    WPRichText1->InsertText(FormatDate(DateFormats().ShortDateFormat, Today())
                            + QLatin1Char(' '));
    WPRichText1->viewport()->update();
    QCoreApplication::processEvents();
}

void TMainScreen::InsertTodaystime1Click()
{
    WPRichText1->InsertText(FormatDateTime(QStringLiteral("t"), Now()) + QLatin1Char(' '));
    WPRichText1->viewport()->update();
    QCoreApplication::processEvents();
}

void TMainScreen::mnuFindClick()
{
    WPRichText1->ShowFindDialog();
}

void TMainScreen::Replace1Click()
{
    // What it replaces marks the entry changed through the editor's change
    // event; opening and closing it changes nothing.
    WPRichText1->ShowReplaceDialog();
}

// Both the menu command and the tool bar button come here, so a single flip of the check mark sets
// the editor's wrapping and the button's hint together.
void TMainScreen::ToggleWordWrap()
{
    QAction *wrap = MenuItem(QStringLiteral("mnuWrapTexttofitScreen"));
    wrap->setChecked(!wrap->isChecked());
    WPRichText1->SetWordWrap(wrap->isChecked());
    DocWordWrapButton->setToolTip(wrap->isChecked() ? tr("Toggle word wrap off") : tr("Toggle word wrap on"));
}

void TMainScreen::mnuWrapTexttofitScreenClick()
{
    ToggleWordWrap();
}

void TMainScreen::DocWordWrapButtonClick()
{
    ToggleWordWrap();
}

void TMainScreen::DocPageBreakButtonClick()
{
    // A read-only page is left as it is, since an entry that could not be read must not be
    // changed.
    if (WPRichText1->isReadOnly())
        return;
    WPRichText1->InsertParagraph(true);
    MarkChanged();
    WPRichText1->viewport()->update();
}

void TMainScreen::ParagraphSetupButtonClick()
{
    TParagraphPropDlg dialog(this);
    dialog.Editor = WPRichText1;
    dialog.exec();
}

void TMainScreen::mnuDefaultFontClick()
{
    // The preferences are loaded first, so the dialog starts from the stored defaults rather than
    // from values held in memory.
    LoadPreferences();
    // The dialog is created on first use, as a child of this window, and reused on later openings.
    if (!DefaultFontdialog) {
        DefaultFontdialog = new TWPFontDialog(this);
        DefaultFontdialog->setObjectName(QStringLiteral("DefaultFontdialog"));
    }
    // The stored colour has red in its low byte.
    TWPFontChoice font;
    font.Family = DefaultFontName;
    font.Size = DefaultFontSize;
    font.Bold = DefaultFontBold;
    font.Italic = DefaultFontItalic;
    font.Underline = DefaultFontUnderline;
    // For example, a stored value of 0x0000FF gives red 255, green 0, blue 0.
    font.Color = QColor(DefaultFontColor & 0xFF, (DefaultFontColor >> 8) & 0xFF,
                        (DefaultFontColor >> 16) & 0xFF);
    DefaultFontdialog->SetChoice(font);
    // A cancelled dialog writes nothing, so the stored defaults stay as they were.
    if (DefaultFontdialog->exec() != QDialog::Accepted)
        return;
    const TWPFontChoice chosen = DefaultFontdialog->Choice();
    DefaultFontName = chosen.Family;
    DefaultFontSize = chosen.Size;
    DefaultFontBold = chosen.Bold;
    DefaultFontItalic = chosen.Italic;
    DefaultFontUnderline = chosen.Underline;
    // Packs the colour in the same order it was read: red 255, green 128 and blue 0 give 255 +
    // 32768 = 33023.
    DefaultFontColor = chosen.Color.red() | (chosen.Color.green() << 8) | (chosen.Color.blue() << 16);
    SavePreferences();
    // The page shown keeps its look; the default applies to the next empty page.
}

void TMainScreen::WPToolBar2IconSelection(int kind, const QString &, int group, int number, int)
{
    // Only the spell-check icon is acted on. Any other kind, group or number from the tool bar is
    // ignored, as are the unnamed text and last arguments.
    if (kind == TWPToolBar::SpellCheckKind && group == TWPToolBar::SpellCheckGroup
        && number == TWPToolBar::SpellCheckNumber) {
        SpellCheck1Click();
    }
}

void TMainScreen::InsertTable1Click()
{
    if (WPRichText1->isReadOnly())
        return;
    TWPTableDialog dialog(this);
    PlaceDialog(&dialog);
    // The table's size comes from the dialog's two spin boxes; a cancelled dialog inserts nothing.
    if (dialog.exec() == QDialog::Accepted)
        WPRichText1->InsertTable(dialog.Rows->value(), dialog.Columns->value());
}

void TMainScreen::InsertRow1Click()
{
    // This and the three commands below rely on their menu items being enabled only while the
    // caret is in a table, as set in buildToolBar.
    WPRichText1->InsertTableRow();
}

void TMainScreen::DeleteRow1Click()
{
    WPRichText1->DeleteTableRow();
}

void TMainScreen::InsertColumn1Click()
{
    WPRichText1->InsertTableColumn();
}

void TMainScreen::DeleteColumn1Click()
{
    WPRichText1->DeleteTableColumn();
}
