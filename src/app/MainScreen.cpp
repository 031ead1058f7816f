#include "app/MainScreen.h"
#include "output/OnThisDay.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "base/Messages.h"
#include "app/OpeningMessage.h"
#include "base/Placement.h"
#include "base/Preferences.h"
#include "base/ProgramFolder.h"
#include "controls/Announcer.h"
#include "controls/ScreenReaderLabels.h"
#include "controls/SecretBoxes.h"
#include "controls/RingPanel.h"
#include "richtext/WPRichText.h"
#include "richtext/WPRuler.h"
#include "richtext/WPToolBar.h"
#include "store/Convert.h"
#include "store/EntryFiles.h"
#include "tools/FloatingPalette.h"

#include <QAbstractButton>
#include <functional>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QShortcut>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The designed client area and position of the main window.
constexpr int kDesignLeft = 156;
constexpr int kDesignTop = 106;
constexpr int kDesignWidth = 622;

// Notes on a button whether it was last pressed by its access key (Alt and
// its letter, after which the keys go back to the page) or by a key while it
// had the focus (after which they stay, to press it again).
class AccessKeyWatch : public QObject
{
public:
    using QObject::QObject;
    static constexpr const char *ByAccessKey = "quillaryByAccessKey";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut)
            watched->setProperty(ByAccessKey, true);
        else if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            watched->setProperty(ByAccessKey, false);
        return QObject::eventFilter(watched, event);
    }
};
constexpr int kDesignHeight = 402;
constexpr int kMinimumPageHeight = 120;
} // namespace

TMainScreen::TMainScreen(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainScreen"));
    setWindowTitle(QStringLiteral("Quillary"));
    // Every box that hides what is typed, in any window, hides it from a
    // screen reader as well.
    KeepSecretBoxesSilent();
    // Every drop-down, in any window, says its value when the focus arrives
    // and when a key changes it; every list its current item.
    SpeakComboBoxValues();
    SpeakCurrentItems();
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    QFont formFont(QStringLiteral("Arial"));
    formFont.setPointSize(8);
    setFont(formFont);
    // Every window of the program in the one font, those that name none
    // (message boxes, file dialogs, the newer windows) as those that do.
    QApplication::setFont(formFont);

    buildMenu();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildPage();
    buildToolBar(central);
    layout->addWidget(WPToolBar2);
    layout->addWidget(WPRuler1);
    layout->addWidget(RingPanel1, 1);

    buildActionPanel();
    layout->addWidget(ActionPanel);
    SetUpSpelling();
    SetUpTagCompletion();
    SetUpRecovery();
    SetUpSync();
    SetUpVersionBar();

    setCentralWidget(central);

    // Designed size and position; the stored placement replaces both.
    move(kDesignLeft, kDesignTop);
    resize(kDesignWidth, kDesignHeight + menuBar()->sizeHint().height());
    // No smaller than the design's width, where every button of the action
    // panel and every tool bar control is in view, and a page of a few lines.
    const QWidget *buttons = ActionPanel->findChild<QWidget *>(QStringLiteral("ActionButtons"));
    setMinimumSize(qMax(kDesignWidth, buttons->width()), menuBar()->sizeHint().height() + WPToolBar2->sizeHint().height()
                                     + WPRuler1->sizeHint().height() + kMinimumPageHeight
                                     + ActionPanel->height());

    // Key preview: the window sees key presses before the focused control.
    qApp->installEventFilter(this);
    SetMainWindow(this);
}

TMainScreen::~TMainScreen()
{
    qApp->removeEventFilter(this);
}

void TMainScreen::buildPage()
{
    RingPanel1 = new TRingPanel(this);
    RingPanel1->setObjectName(QStringLiteral("RingPanel1"));
    RingPanel1->SetSmallRing(true);
    RingPanel1->SetDoubleRing(true);
    RingPanel1->LeftEdge = 31;
    RingPanel1->RightEdge = 15;
    RingPanel1->installEventFilter(this);

    DateLabel = new QLabel(RingPanel1);
    DateLabel->setObjectName(QStringLiteral("DateLabel"));
    QFont headingFont(QStringLiteral("Times New Roman"));
    headingFont.setPointSize(12);
    headingFont.setBold(true);
    headingFont.setItalic(true);
    DateLabel->setFont(headingFont);
    QPalette headingPalette = DateLabel->palette();
    headingPalette.setColor(QPalette::WindowText, QColor(128, 0, 128));
    DateLabel->setPalette(headingPalette);
    DateLabel->setAttribute(Qt::WA_TranslucentBackground);

    auto makeLine = [this](const char *name) {
        auto *line = new QFrame(RingPanel1);
        line->setObjectName(QString::fromLatin1(name));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
        line->setFixedHeight(1);
        return line;
    };
    TopLine = makeLine("TopLine");
    Bottomline = makeLine("Bottomline");

    // "On this day: ..." under the date at start, when today has entries in
    // earlier years; it opens their list.
    OnThisDayLine = new TLinkLine(RingPanel1);
    OnThisDayLine->setObjectName(QStringLiteral("OnThisDayLine"));
    OnThisDayLine->setTextFormat(Qt::RichText);
    OnThisDayLine->setAttribute(Qt::WA_TranslucentBackground);
    OnThisDayLine->hide();
    connect(OnThisDayLine, &QLabel::linkActivated, this, [this] { OnThisDay1Click(); });

    WPRichText1 = new TWPRichText(RingPanel1);
    WPRichText1->setObjectName(QStringLiteral("WPRichText1"));
    WPRichText1->setFrameShape(QFrame::NoFrame);
    connect(WPRichText1, &TWPRichText::Changed, this, &TMainScreen::WPRichText1Change);

    WPRichTextAllPurpose = new TWPRichText(RingPanel1);
    WPRichTextAllPurpose->setObjectName(QStringLiteral("WPRichTextAllPurpose"));
    WPRichTextAllPurpose->hide();
}

void TMainScreen::buildActionPanel()
{
    ActionPanel = new QWidget(this);
    ActionPanel->setObjectName(QStringLiteral("ActionPanel"));
    ActionPanel->setFixedHeight(39);
    // The buttons keep their places in a row of the design's width, which
    // stays in the middle of the panel as the window widens.
    auto *row = new QWidget(ActionPanel);
    row->setObjectName(QStringLiteral("ActionButtons"));
    row->setFixedSize(kDesignWidth, 39);
    auto *centre = new QHBoxLayout(ActionPanel);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(row, 0, Qt::AlignHCenter);

    auto *accessKeys = new AccessKeyWatch(this);
    // A caption longer in another language than in English widens its
    // button by the difference, and the buttons after it move along (the
    // row grows with them); in English every button keeps the design's place.
    int shift = 0;
    // A language written from right to left reads the row from the right:
    // First at the right edge, and the arrows pointing that way.
    const bool mirrored = isRightToLeft();
    auto add = [this, row, accessKeys, &shift, mirrored](QPushButton *&button, const char *name, const char *caption,
                                               int left, int width, QStyle::StandardPixmap glyph, bool hasGlyph,
                                               auto handler) {
        button = new QPushButton(tr(caption), row);
        button->setObjectName(QString::fromLatin1(name));
        const QFontMetrics metrics = button->fontMetrics();
        const int longer = metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')))
                           - metrics.horizontalAdvance(QString::fromUtf8(caption).remove(QLatin1Char('&')));
        button->setGeometry(left + shift, 4, width + qMax(0, longer), 29);
        shift += qMax(0, longer);
        if (mirrored && (glyph == QStyle::SP_MediaSkipBackward || glyph == QStyle::SP_MediaSkipForward))
            glyph = glyph == QStyle::SP_MediaSkipBackward ? QStyle::SP_MediaSkipForward : QStyle::SP_MediaSkipBackward;
        else if (mirrored && (glyph == QStyle::SP_MediaSeekBackward || glyph == QStyle::SP_MediaSeekForward))
            glyph = glyph == QStyle::SP_MediaSeekBackward ? QStyle::SP_MediaSeekForward : QStyle::SP_MediaSeekBackward;
        if (hasGlyph)
            button->setIcon(style()->standardIcon(glyph));
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(accessKeys);
        connect(button, &QPushButton::clicked, this, handler);
    };
    add(SaveButton, "SaveButton", QT_TR_NOOP("&Save"), 9, 65, QStyle::SP_DialogSaveButton, true,
        &TMainScreen::SaveChanges1Click);
    add(CancelButton, "CancelButton", QT_TR_NOOP("&Cancel"), 78, 66,
        QStyle::SP_DialogCancelButton, true, &TMainScreen::CancelButtonClick);
    add(FirstButton, "FirstButton", QT_TR_NOOP("Fi&rst"), 155, 48, QStyle::SP_MediaSkipBackward,
        true, &TMainScreen::FirstButtonClick);
    add(PriorButton, "PriorButton", QT_TR_NOOP("&Prev"), 208, 48, QStyle::SP_MediaSeekBackward,
        true, &TMainScreen::PriorButtonClick);
    add(BitBtn1, "BitBtn1", QT_TR_NOOP("Today"), 261, 48, QStyle::SP_CustomBase, false,
        &TMainScreen::BitBtn1Click);
    add(Nextbutton, "Nextbutton", QT_TR_NOOP("&Next"), 314, 48, QStyle::SP_MediaSeekForward, true,
        &TMainScreen::NextButtonClick);
    add(LastButton, "LastButton", QT_TR_NOOP("&Last"), 367, 48, QStyle::SP_MediaSkipForward, true,
        &TMainScreen::LastButtonClick);
    CalendarButton = new QPushButton(row);
    CalendarButton->setObjectName(QStringLiteral("CalendarButton"));
    CalendarButton->setGeometry(418 + shift, 4, 29, 29);
    CalendarButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    CalendarButton->setToolTip(tr("Select a date"));
    CalendarButton->setFocusPolicy(Qt::TabFocus);
    connect(CalendarButton, &QPushButton::clicked, this, &TMainScreen::CalendarButtonClick);
    // Its letters are all taken (Help, Find, Edit, Alt+D), so it has no access key.
    add(Hidebutton, "Hidebutton", QT_TR_NOOP("Hide"), 474, 58, QStyle::SP_TitleBarMinButton,
        true, &TMainScreen::HideButtonClick);
    add(ExplorerButton1, "ExplorerButton1", QT_TR_NOOP("E&xit"), 537, 63,
        QStyle::SP_DialogCloseButton, true, &TMainScreen::exit1Click);
    // Glyphs at the right of the caption (at the left where the row is
    // mirrored).
    for (QPushButton *b : {Nextbutton, LastButton, Hidebutton, ExplorerButton1})
        b->setLayoutDirection(mirrored ? Qt::LeftToRight : Qt::RightToLeft);

    row->setFixedWidth(kDesignWidth + shift);
    if (mirrored) {
        for (QPushButton *b : row->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
            b->move(row->width() - b->x() - b->width(), b->y());
    }

    SaveButton->hide();
    CancelButton->hide();
}

void TMainScreen::ShowOnThisDayLine()
{
    if (!OnThisDayAtStart() || CurrentDate != Today())
        return;
    // Names only: nothing is read or deciphered for it.
    const qsizetype count = DatesOnThisDay(CurrentDate).size();
    if (count == 0)
        return;
    //: The link under the date at start: today's day and month have entries in earlier years.
    const QString line = tr("On this day: %n entries from earlier years", nullptr, int(count));
    OnThisDayLine->setText(QStringLiteral("<a href=\"#on-this-day\">%1</a>").arg(line.toHtmlEscaped()));
    onThisDayShownFor_ = CurrentDate;
    OnThisDayLine->show();
    FormResize();
}

bool TMainScreen::OnThisDayAtStart() const
{
    return IniFile(IniFileName()).ReadBool(QStringLiteral("On This Day"), QStringLiteral("AtStart"), true);
}

void TMainScreen::FormResize()
{
    const int left = RingPanel1->LeftEdge + 15;
    const int width = RingPanel1->width() - left - (RingPanel1->RightEdge + 5);
    const int height = RingPanel1->height();
    // Children sit in the panel's client area, inside its border.
    const int inset = RingPanel1->frameWidth();
    DateLabel->setGeometry(left + inset, 8 + inset, width, 20);
    TopLine->setGeometry(left + inset, 28 + inset, width, 1);
    Bottomline->setGeometry(left + inset, height - 20 + inset, width, 1);
    // The bar of other versions, when shown, takes the top of the page.
    // Its words wrap when the page is narrow: its height follows its width.
    int bar = 0;
    if (VersionBar && !VersionBar->isHidden()) {
        const int needed = VersionBar->heightForWidth(width);
        bar = (needed > 0 ? needed : VersionBar->sizeHint().height()) + 4;
    }
    if (VersionBar)
        VersionBar->setGeometry(left + inset, 32 + inset, width, qMax(0, bar - 4));
    if (OnThisDayLine && !OnThisDayLine->isHidden()) {
        OnThisDayLine->setGeometry(left + inset, 32 + inset + bar, width, 18);
        bar += 20;
    }
    WPRichText1->setGeometry(left + inset, 35 + bar + inset, width, qMax(0, height - 35 - bar - 22));
    if (StatusLine)
        StatusLine->setGeometry(left + inset, height - 19 + inset, width, 17);
}

void TMainScreen::SetDateCaption()
{
    const QString heading = FormatDate(HeadingDateFormat(), CurrentDate);
    DateLabel->setText(heading);
    // The line of earlier years is about the day it was shown for.
    if (OnThisDayLine && !OnThisDayLine->isHidden() && CurrentDate != onThisDayShownFor_) {
        OnThisDayLine->hide();
        FormResize();
    }
    // A screen reader names the page by the day it holds.  A day changed
    // from the page itself (Ctrl+Page Down) or by a stepping button pressed
    // from the keyboard (which keeps the keys, to step again) moves no focus,
    // and the desktop's bridge gives the name-changed event no new name to
    // say: the new name is announced.  The calendar and the menus move the
    // focus to the page, which says its name then.
    //: The page's name for a screen reader; %1 is the date as the heading shows it.
    const QString name = tr("Entry for %1").arg(heading);
    const bool renamed = !WPRichText1->accessibleName().isEmpty() && WPRichText1->accessibleName() != name;
    WPRichText1->setAccessibleName(name);
    // A day without an entry is said to be one: an empty page says nothing
    // of itself.
    const QString empty = EntryExists ? QString() : tr("No entry yet");
    if (WPRichText1->accessibleDescription() != empty)
        WPRichText1->setAccessibleDescription(empty);
    if (renamed && Announcer && (WPRichText1->hasFocus() || SteppingButtonHasFocus()) && isActiveWindow()) {
        // Said once the entry is on the page, after the events of filling it,
        // with the version bar's words when the day has another version (one
        // notification: a second would cut the first short).
        arrivalPending_ = true;
        QTimer::singleShot(0, Announcer, [this, name] {
            arrivalPending_ = false;
            if (WPRichText1->accessibleName() != name)
                return;
            QString said = name;
            if (!WPRichText1->accessibleDescription().isEmpty())
                said += QStringLiteral(". ") + WPRichText1->accessibleDescription();
            if (VersionBar && !VersionBar->isHidden())
                said += QStringLiteral(". ") + VersionLabel->text();
            Announcer->Announce(said);
        });
    }
}

bool TMainScreen::SteppingButtonHasFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && !focus->property(AccessKeyWatch::ByAccessKey).toBool()
           && (focus == FirstButton || focus == PriorButton || focus == BitBtn1 || focus == Nextbutton
               || focus == LastButton);
}

void TMainScreen::NameControlsForScreenReaders()
{
    // A button that shows only a picture is named by its command, as its
    // hint says it.
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (button->accessibleName().isEmpty() && button->text().isEmpty() && !button->toolTip().isEmpty())
            button->setAccessibleName(button->toolTip().section(QLatin1Char('\n'), 0, 0));
    }
}

void TMainScreen::SetUpRegionKeys()
{
    auto key = [this](const QKeySequence &sequence, std::function<void()> act) {
        auto *shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, act);
    };
    key(QKeySequence(Qt::Key_F6), [this] { CycleRegion(true); });
    key(QKeySequence(Qt::SHIFT | Qt::Key_F6), [this] { CycleRegion(false); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Tab), [this] { focusNextPrevChild(true); });
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), [this] { focusNextPrevChild(false); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Backtab), [this] { focusNextPrevChild(false); });
}

void TMainScreen::CycleRegion(bool forward)
{
    // The first control of a region that takes the keys, in Tab's order.
    auto firstIn = [this](QWidget *region) -> QWidget * {
        QWidget *widget = region;
        do {
            if (region->isAncestorOf(widget) && widget->isVisible() && widget->isEnabled()
                && (widget->focusPolicy() & Qt::TabFocus))
                return widget;
            widget = widget->nextInFocusChain();
        } while (widget && widget != region);
        return nullptr;
    };
    // The icon palette, while it is shown, is the last region.
    QWidget *regions[] = {WPRichText1, WPToolBar2, ActionPanel, IconPaletteRegion()};
    const int count = regions[3] ? 4 : 3;
    const QWidget *focus = QApplication::focusWidget();
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (focus && (focus == regions[i] || regions[i]->isAncestorOf(focus)))
            at = i;
    for (int step = 1; step <= count; ++step) {
        const int next = ((at < 0 ? (forward ? -1 : 0) : at) + (forward ? step : count - step)) % count;
        QWidget *target = next == 0 ? WPRichText1 : firstIn(regions[next]);
        if (target && target->isVisible() && target->isEnabled()) {
            EnterWindowOf(target);
            target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void TMainScreen::SetButtons()
{
    SetIconToolCaption();
}

bool TMainScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RingPanel1 && event->type() == QEvent::Resize)
        FormResize();
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);

    // A key travels from the focused widget up to its parents; act on it
    // once, where it starts.
    auto *widget = qobject_cast<QWidget *>(watched);
    QWidget *first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (!widget || widget != first || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);

    auto *key = static_cast<QKeyEvent *>(event);
    if (hookInstalled_ && HandleAppMessage(watched, key))
        return true;
    if (event->type() == QEvent::KeyPress)
        FormKeyDown(key);
    return QMainWindow::eventFilter(watched, event);
}

bool TMainScreen::HandleAppMessage(QObject *, QKeyEvent *event)
{
    if (QApplication::activeWindow() != this || !WPRichText1->isVisible() || !WPRichText1->hasFocus()
        || !(event->modifiers() & Qt::ControlModifier))
        return false;
    if (event->key() != Qt::Key_S && event->key() != Qt::Key_A)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Keeps the menu's shortcut from taking the key; the key press that
        // follows runs the command here.
        event->accept();
        return true;
    }
    if (event->key() == Qt::Key_S) {
        // The page keeps the focus and Save goes away without a word: a
        // screen reader is told the entry is saved.
        const bool changed = EntryChanged();
        if (SaveButtonClick() && changed && Announcer)
            Announcer->Announce(tr("Saved"));
    } else
        WPRichText1->selectAll();
    return true;
}

bool TMainScreen::FormKeyDown(QKeyEvent *event)
{
    // Exactly Ctrl: Page Down is Next, Page Up is Prev.  The key still
    // reaches the focused control afterwards.
    if (event->modifiers() != Qt::ControlModifier)
        return false;
    if (event->key() == Qt::Key_PageDown)
        NextButtonClick();
    else if (event->key() == Qt::Key_PageUp)
        PriorButtonClick();
    else
        return false;
    return true;
}
