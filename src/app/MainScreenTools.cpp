// The main window's side of the insertion tools: the icon palette, its
// show/hide button, its settings, and icons put into the entry by a drop,
// Enter or a double-click; the spell check and the check as you type.

#include "app/MainScreen.h"

#include "base/IniFile.h"
#include "base/Messages.h"
#include "base/Placement.h"
#include "controls/Announcer.h"
#include "richtext/RtfFormat.h"
#include "richtext/RtfPicture.h"
#include "richtext/WPRichText.h"
#include "tools/FloatingPalette.h"
#include "tools/IconListBox.h"
#include "tools/PictureBrowser.h"
#include "tools/SymbolPicker.h"
#include "tools/SpellCheckDialog.h"
#include "tools/SpellHighlighter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Takes the drags that carry an icon before the editor sees them: the
// picture goes to the text cursor, not to where the mouse is, and a drag
// that claims to carry an icon but comes from elsewhere is refused.  Other
// drags (text moved within the entry) are left to the editor.
class IconDropFilter : public QObject
{
public:
    IconDropFilter(TMainScreen *screen, QObject *parent) : QObject(parent), screen_(screen) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return QObject::eventFilter(watched, event);
        auto *drop = static_cast<QDropEvent *>(event);
        if (!drop->mimeData()->hasFormat(QString::fromLatin1(TIconListBox::MimeType)))
            return QObject::eventFilter(watched, event);
        if (!screen_->WPRichText1DragOver(drop->source())) {
            drop->ignore();
            return true;
        }
        // A copy whatever the keys held propose: the palette keeps its icon.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop)
            screen_->WPRichText1DragDrop();
        return true;
    }

private:
    TMainScreen *screen_;
};

} // namespace

void TMainScreen::ActivateIconPalette()
{
    if (!FloatingPalette) {
        FloatingPalette = new TFloatingPalette(this);
        connect(FloatingPalette, &TFloatingPalette::FormHide, this, &TMainScreen::SetButtons);
        connect(FloatingPalette->IconListBox, &TIconListBox::IconChosen, this, &TMainScreen::InsertIconPicture);
        WPRichText1->viewport()->installEventFilter(new IconDropFilter(this, WPRichText1));
    }
    FloatingPalette->move(IconsLeft, IconsTop);
    if (!IconsPlaced) {
        // Nowhere stored yet: beside the main window, and never over the
        // tool bar's button that shows and hides it.
        const QSize size = FloatingPalette->frameGeometry().size();
        QPoint at = PlaceBeside(frameGeometry(), size, size.width(), ScreenArea()).topLeft();
        const QRect button(ShowHideIconTool->mapToGlobal(QPoint(0, 0)), ShowHideIconTool->size());
        if (QRect(at, FloatingPalette->frameGeometry().size()).intersects(button.adjusted(-8, -8, 8, 8)))
            at.setY(button.bottom() + 16);
        FloatingPalette->move(at);
    }
    FloatingPalette->LoadIconFile(IconsFile);
    FloatingPalette->setVisible(IconsVisible);
}

void TMainScreen::StoreIconPaletteSettings()
{
    if (!FloatingPalette)
        return;
    IconsFile = FloatingPalette->IconListBox->FileName();
    IconsVisible = FloatingPalette->isVisible();
    IconsTop = FloatingPalette->y();
    IconsLeft = FloatingPalette->x();
}

void TMainScreen::SetIconToolCaption()
{
    if (!ShowHideIconTool)
        return;
    const bool shown = FloatingPalette && FloatingPalette->isVisible();
    ShowHideIconTool->setText(shown ? tr("Hide Icon Tool") : tr("Show Icon Tool"));
}

void TMainScreen::ShowHideIconToolClick()
{
    if (!FloatingPalette)
        return;
    if (FloatingPalette->isVisible()) {
        FloatingPalette->hide();
        IconsVisible = false;
    } else {
        FloatingPalette->show();
        IconsVisible = true;
    }
    SetButtons();
}

QWidget *TMainScreen::IconPaletteRegion() const
{
    return FloatingPalette && FloatingPalette->isVisible() ? FloatingPalette : nullptr;
}

void TMainScreen::EnterWindowOf(QWidget *target)
{
    // F6 between the main window and the palette: the keys follow only into
    // the active window.
    QWidget *window = target->window();
    if (QApplication::activeWindow() == window)
        return;
    window->raise();
    window->activateWindow();
}

bool TMainScreen::WPRichText1DragOver(QObject *source) const
{
    return qobject_cast<TIconListBox *>(source) != nullptr;
}

void TMainScreen::WPRichText1DragDrop()
{
    if (FloatingPalette)
        InsertIconPicture(FloatingPalette->IconListBox->ItemIndex());
}

void TMainScreen::InsertIconPicture(int index)
{
    if (!FloatingPalette || WPRichText1->isReadOnly())
        return;
    const QImage icon = FloatingPalette->IconListBox->Icon(index);
    if (icon.isNull())
        return;
    // White where the icon is transparent.
    QImage bitmap(icon.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        QPainter painter(&bitmap);
        painter.drawImage(0, 0, icon);
    }
    QCoreApplication::processEvents();
    WPRichText1->InsertPicture(bitmap);
    MarkChanged();
    // Said where the user is (the palette, most often), as a sighted user
    // sees the icon appear on the page.
    if (Announcer)
        Announcer->Announce(tr("Icon inserted: %1").arg(FloatingPalette->IconListBox->IconName(index)));
}

void TMainScreen::SigilboxButtonClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TSigilbox sigilbox(this);
    PlaceDialog(&sigilbox);
    QApplication::restoreOverrideCursor();
    if (sigilbox.exec() == QDialog::Accepted && !WPRichText1->isReadOnly()) {
        // The symbol goes in in its font, the other attributes as they
        // were; text typed afterwards goes on in the font before it (in the
        // symbol font, letters would come out as Greek or dingbats).
        const QTextCharFormat before = WPRichText1->currentCharFormat();
        TWPCharAttr attr = WPRichText1->CurrentCharAttr();
        attr.Font = WPRichText1->FontIndex(sigilbox.SymbolFontName);
        WPRichText1->SetCurrentCharAttr(attr);
        // Only a font's older private codes are written in the symbol
        // charset; real characters and a font's own codes are plain text in
        // it, as other word processors read them.
        QTextCharFormat symbol;
        symbol.setProperty(RtfFormat::SymbolCharset, sigilbox.Kind == SymbolSet::Kind::PrivateCodes);
        WPRichText1->mergeCurrentCharFormat(symbol);
        WPRichText1->setFocus();
        WPRichText1->InsertText(sigilbox.SymbolChar);
        WPRichText1->setCurrentCharFormat(before);
        WPRichText1->viewport()->update();
        QCoreApplication::processEvents();
        // Confirmed as an icon put in is.
        if (Announcer && !sigilbox.SymbolName.isEmpty())
            Announcer->Announce(tr("Symbol inserted: %1").arg(sigilbox.SymbolName));
    }
}

void TMainScreen::PasteGraphicButtonClick()
{
    TImageBrowser browser(this);
    PlaceDialog(&browser);
    if (browser.exec() != QDialog::Accepted)
        return;
    if (!browser.Image1.isNull() && !WPRichText1->isReadOnly()) {
        if (browser.JpegBytes.isEmpty()) {
            WPRichText1->InsertPicture(browser.Image1);
        } else {
            // The file's own bytes, shown at the preview's size.
            const QScreen *screen = QGuiApplication::primaryScreen();
            const int ppi = screen ? qRound(screen->logicalDotsPerInch()) : RtfFormat::ScreenPixelsPerInch;
            RtfPicture::Data data;
            data.kind = RtfFormat::Picture::Jpeg;
            data.bytes = browser.JpegBytes;
            data.width = browser.Image2.width();
            data.height = browser.Image2.height();
            data.goalWidth = browser.Image1.width() * 1440 / ppi;
            data.goalHeight = browser.Image1.height() * 1440 / ppi;
            QTextCursor cursor = WPRichText1->textCursor();
            cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                              RtfPicture::Format(data, WPRichText1->document()));
            WPRichText1->setTextCursor(cursor);
        }
    }
    MarkChanged();
}

// --- spelling

namespace {
const QString kSpelling = QStringLiteral("Spelling");
const QString kAsYouType = QStringLiteral("AsYouType");
} // namespace

void TMainScreen::SetUpSpelling()
{
    SpellHighlighter = new TSpellHighlighter(WPRichText1);
    SpellHighlighter->setParent(this);
    QAction *asYouType = MenuItem(QStringLiteral("CheckSpellingAsYouType1"));
    asYouType->setCheckable(true);
    const bool on = IniFile(IniFileName()).ReadBool(kSpelling, kAsYouType, true);
    asYouType->setChecked(on);
    SpellHighlighter->SetActive(on);
    // Alt+S is the spell check's, as the menu says (F7 too, as in other
    // word processors); the Save button keeps Ctrl+S, so its own Alt+S
    // would only make the key ambiguous and do nothing at all.
    MenuItem(QStringLiteral("SpellCheck1"))
        ->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_S), QKeySequence(Qt::Key_F7)});
    SaveButton->setShortcut(QKeySequence());
}

void TMainScreen::SpellCheck1Click()
{
    TSpellCheckDialog dialog(this);
    dialog.Editor = WPRichText1;
    PlaceDialog(&dialog);
    dialog.exec();
}

void TMainScreen::CheckSpellingAsYouType1Click()
{
    const bool on = MenuItem(QStringLiteral("CheckSpellingAsYouType1"))->isChecked();
    SpellHighlighter->SetActive(on);
    IniFile ini(IniFileName());
    if (!ini.WriteValues({{kSpelling, kAsYouType, on ? QStringLiteral("1") : QStringLiteral("0")}}))
        ShowError(ini.ErrorString());
}
