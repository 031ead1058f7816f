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
#include "controls/Ring.h"
#include "richtext/WPRichText.h"
#include "richtext/WPRuler.h"
#include "richtext/WPToolBar.h"
#include "store/Convert.h"
#include "store/EntryFiles.h"
#include "tools/Floater.h"

#include <QAbstractButton>
#include <functional>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QShortcut>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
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
    // Every drop-down, in any window, says its value when the focus arrives.
    SpeakComboBoxValues();
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    QFont formFont(QStringLiteral("Arial"));
    formFont.setPointSize(8);
    setFont(formFont);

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
    SetUpRecovery();
    SetUpSync();
    SetUpVersionBar();

    setCentralWidget(central);

    // Designed size and position; the stored placement replaces both.
    move(kDesignLeft, kDesignTop);
    resize(kDesignWidth, kDesignHeight + menuBar()->sizeHint().height());
    // No smaller than the design's width, where every button of the action
    // panel and every tool bar control is in view, and a page of a few lines.
    setMinimumSize(kDesignWidth, menuBar()->sizeHint().height() + WPToolBar2->sizeHint().height()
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
    OnThisDayLine = new QLabel(RingPanel1);
    OnThisDayLine->setObjectName(QStringLiteral("OnThisDayLine"));
    OnThisDayLine->setTextFormat(Qt::RichText);
    OnThisDayLine->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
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

    auto add = [this](QPushButton *&button, const char *name, const QString &caption, int left,
                      int width, QStyle::StandardPixmap glyph, bool hasGlyph, auto handler) {
        button = new QPushButton(caption, ActionPanel);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, 4, width, 29);
        if (hasGlyph)
            button->setIcon(style()->standardIcon(glyph));
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QPushButton::clicked, this, handler);
    };
    add(SaveButton, "SaveButton", QStringLiteral("&Save"), 9, 65, QStyle::SP_DialogSaveButton, true,
        &TMainScreen::SaveChanges1Click);
    add(CancelButton, "CancelButton", QStringLiteral("&Cancel"), 78, 66,
        QStyle::SP_DialogCancelButton, true, &TMainScreen::CancelButtonClick);
    add(FirstButton, "FirstButton", QStringLiteral("Fi&rst"), 155, 48, QStyle::SP_MediaSkipBackward,
        true, &TMainScreen::FirstButtonClick);
    add(PriorButton, "PriorButton", QStringLiteral("&Prev"), 208, 48, QStyle::SP_MediaSeekBackward,
        true, &TMainScreen::PriorButtonClick);
    add(BitBtn1, "BitBtn1", QStringLiteral("Today"), 261, 48, QStyle::SP_CustomBase, false,
        &TMainScreen::BitBtn1Click);
    add(Nextbutton, "Nextbutton", QStringLiteral("&Next"), 314, 48, QStyle::SP_MediaSeekForward, true,
        &TMainScreen::NextButtonClick);
    add(LastButton, "LastButton", QStringLiteral("&Last"), 367, 48, QStyle::SP_MediaSkipForward, true,
        &TMainScreen::LastButtonClick);
    CalendarButton = new QPushButton(ActionPanel);
    CalendarButton->setObjectName(QStringLiteral("CalendarButton"));
    CalendarButton->setGeometry(418, 4, 29, 29);
    CalendarButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    CalendarButton->setToolTip(QStringLiteral("Select a date"));
    CalendarButton->setFocusPolicy(Qt::TabFocus);
    connect(CalendarButton, &QPushButton::clicked, this, &TMainScreen::CalendarButtonClick);
    // Its letters are all taken (Help, Find, Edit, Alt+D), so it has no access key.
    add(Hidebutton, "Hidebutton", QStringLiteral("Hide"), 474, 58, QStyle::SP_TitleBarMinButton,
        true, &TMainScreen::HideButtonClick);
    add(ExplorerButton1, "ExplorerButton1", QStringLiteral("E&xit"), 537, 63,
        QStyle::SP_DialogCloseButton, true, &TMainScreen::exit1Click);
    // Glyphs at the right of the caption.
    for (QPushButton *b : {Nextbutton, LastButton, Hidebutton, ExplorerButton1})
        b->setLayoutDirection(Qt::RightToLeft);

    SaveButton->hide();
    CancelButton->hide();
}

void TMainScreen::buildMenu()
{
    struct Item
    {
        const char *name;
        const char *caption; // "-" for a separator
        QKeySequence shortcut;
        void (TMainScreen::*handler)();
    };
    using S = QKeySequence;
    auto menu = [this](const QString &title, std::initializer_list<Item> items) {
        QMenu *m = menuBar()->addMenu(title);
        for (const Item &item : items) {
            QAction *action = nullptr;
            if (QByteArray(item.caption) == "-") {
                action = m->addSeparator();
            } else {
                action = m->addAction(QString::fromLatin1(item.caption));
                action->setShortcut(item.shortcut);
                if (item.handler)
                    connect(action, &QAction::triggered, this, item.handler);
                else
                    action->setEnabled(false); // its command is not part of this build yet
            }
            action->setObjectName(QString::fromLatin1(item.name));
        }
        return m;
    };

    menu(QStringLiteral("&File"), {
        {"mnuSecurity", "Select or Change Password", S(), &TMainScreen::mnuSecurityClick},
        {"N1", "-", S(), nullptr},
        {"PrintSetup1", "Print Setup", S(), &TMainScreen::PrintSetup1Click},
        {"PrintNow", "Print", S(Qt::CTRL | Qt::Key_P), &TMainScreen::PrintNowClick},
        {"PrintToPdf1", "Print to PDF...", S(), &TMainScreen::PrintToPdf1Click},
        {"N5", "-", S(), nullptr},
        {"Export1", "Export (RTF, Text, Markdown, HTML, jrnl)...", S(), &TMainScreen::Export1Click},
        {"ImportDiary1", "&Import Diary...", S(), &TMainScreen::ImportDiary1Click},
        {"N13", "-", S(), nullptr},
        {"RestoreFromBackup1", "Restore from Backup...", S(), &TMainScreen::RestoreFromBackup1Click},
        {"N6", "-", S(), nullptr},
        {"exit1", "E&xit", S(), &TMainScreen::exit1Click},
    });
    QMenu *edit = menu(QStringLiteral("&Edit"), {
        {"Undo1", "Undo", S(Qt::CTRL | Qt::Key_Z), &TMainScreen::Undo1Click},
        {"Redo1", "Redo", S(Qt::CTRL | Qt::Key_Y), &TMainScreen::Redo1Click},
        {"N11", "-", S(), nullptr},
        {"Cut1", "Cut", S(Qt::CTRL | Qt::Key_X), &TMainScreen::Cut1Click},
        {"Copy1", "Copy", S(Qt::CTRL | Qt::Key_C), &TMainScreen::Copy1Click},
        {"Paste1", "Paste", S(Qt::CTRL | Qt::Key_V), &TMainScreen::Paste1Click},
        {"DeleteSelection1", "Delete Selection", S(), &TMainScreen::DeleteSelection1Click},
        {"N8", "-", S(), nullptr},
        {"SelectAll1", "Select All", S(Qt::CTRL | Qt::Key_A), &TMainScreen::SelectAll1Click},
        {"SaveChanges1", "Save Changes", S(Qt::CTRL | Qt::Key_S), &TMainScreen::SaveChanges1Click},
        {"DeleteEntry1", "Delete Entry", S(Qt::ALT | Qt::Key_D), &TMainScreen::DeleteEntry1Click},
        {"N9", "-", S(), nullptr},
        {"SpellCheck1", "&Spell Check", S(Qt::ALT | Qt::Key_S), &TMainScreen::SpellCheck1Click},
        {"CheckSpellingAsYouType1", "Check Spelling as You Type", S(),
         &TMainScreen::CheckSpellingAsYouType1Click},
        {"EnterDate1", "Insert Today's &Date ", S(Qt::CTRL | Qt::Key_D), &TMainScreen::EnterDate1Click},
        {"InsertTodaystime1", "Insert Current Time", S(Qt::CTRL | Qt::Key_T), &TMainScreen::InsertTodaystime1Click},
        {"N4", "-", S(), nullptr},
        {"InsertTable1", "Insert Table...", S(), &TMainScreen::InsertTable1Click},
        {"InsertRow1", "Insert Row", S(), &TMainScreen::InsertRow1Click},
        {"DeleteRow1", "Delete Row", S(), &TMainScreen::DeleteRow1Click},
        {"InsertColumn1", "Insert Column", S(), &TMainScreen::InsertColumn1Click},
        {"DeleteColumn1", "Delete Column", S(), &TMainScreen::DeleteColumn1Click},
        {"N12", "-", S(), nullptr},
        {"mnuWrapTexttofitScreen", "&Wrap Text to fit Screen", S(), &TMainScreen::mnuWrapTexttofitScreenClick},
        {"N7", "-", S(), nullptr},
        {"mnuDefaultFont", "Change Default Font", S(), &TMainScreen::mnuDefaultFontClick},
    });
    edit->addSeparator()->setObjectName(QStringLiteral("N19"));
    TemplatesMenu = edit->addMenu(QStringLiteral("Te&mplates"));
    TemplatesMenu->setObjectName(QStringLiteral("TemplatesMenu"));
    TemplatesMenu->menuAction()->setObjectName(QStringLiteral("Templates1"));
    connect(TemplatesMenu, &QMenu::aboutToShow, this, &TMainScreen::FillTemplatesMenu);
    FillTemplatesMenu();
    // The tool bar's commands as menu items too, so that every one of them
    // can be reached from the keyboard: each presses its button.
    struct ButtonItem
    {
        const char *name;
        const char *caption; // "-" for a separator
        QKeySequence shortcut;
        std::function<QAbstractButton *()> button;
    };
    auto buttonMenu = [this](const QString &title, std::initializer_list<ButtonItem> items) {
        QMenu *m = menuBar()->addMenu(title);
        for (const ButtonItem &item : items) {
            QAction *action = QByteArray(item.caption) == "-" ? m->addSeparator()
                                                              : m->addAction(QString::fromLatin1(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            if (action->isSeparator())
                continue;
            action->setShortcut(item.shortcut);
            const auto button = item.button;
            connect(action, &QAction::triggered, this, [button] {
                if (QAbstractButton *b = button(); b && b->isEnabled())
                    b->click();
            });
        }
    };
    const auto bar = [this](const char *hint) {
        return [this, hint]() -> QAbstractButton * { return WPToolBar2->Icon(QString::fromLatin1(hint)); };
    };
    buttonMenu(QStringLiteral("Form&at"), {
        {"FormatNormal1", "&Normal", S(), bar("Normal")},
        {"FormatBold1", "&Bold", S(), bar("Bold")},
        {"FormatItalic1", "&Italic", S(), bar("Italic")},
        {"FormatUnderline1", "&Underline", S(), bar("Underline")},
        {"FormatStrikeOut1", "Stri&ke-out", S(), bar("StrikeOut")},
        {"N15", "-", S(), nullptr},
        {"FormatAlignLeft1", "Align &Left", S(Qt::CTRL | Qt::Key_L), bar("Left Justified")},
        {"FormatCentre1", "&Centre", S(Qt::CTRL | Qt::Key_E), bar("Centered")},
        {"FormatAlignRight1", "Align &Right", S(), bar("Right Justified")},
        {"FormatJustify1", "&Justify", S(Qt::CTRL | Qt::Key_J), bar("Justified")},
        {"N16", "-", S(), nullptr},
        {"FormatBullets1", "Bulle&ts", S(Qt::CTRL | Qt::SHIFT | Qt::Key_L), bar("Bullets")},
        {"FormatNumbering1", "Nu&mbering", S(), bar("Numbering")},
        {"N17", "-", S(), nullptr},
        {"FormatParagraph1", "&Paragraph Properties...", S(), [this] { return ParagraphSetupButton; }},
    });
    buttonMenu(QStringLiteral("Inser&t"), {
        {"InsertPicture1", "&Picture...", S(), [this] { return PasteGraphicButton; }},
        {"InsertSymbol1", "&Symbol...", S(), [this] { return SigilboxButton; }},
        {"InsertIconTool1", "Show or Hide the &Icon Tool", S(), [this] { return ShowHideIconTool; }},
        {"N18", "-", S(), nullptr},
        {"InsertPageBreak1", "Page &Break", S(), [this] { return DocPageBreakButton; }},
    });
    menu(QStringLiteral("F&ind"), {
        {"mnuFind", "&Find in Current Entry", S(Qt::CTRL | Qt::Key_F), &TMainScreen::mnuFindClick},
        {"Replace1", "&Replace in Current Entry", S(Qt::CTRL | Qt::Key_R), &TMainScreen::Replace1Click},
        {"N2", "-", S(), nullptr},
        {"mnuFindentrycontaining", "Find Any Entry Containing...", S(Qt::CTRL | Qt::Key_F4),
         &TMainScreen::mnuFindentrycontainingClick},
        {"mnuFindNextBig", "Find Next Entry Containing...", S(Qt::CTRL | Qt::Key_F5),
         &TMainScreen::mnuFindNextBigClick},
        {"mnuFindAll", "Find All Entries Containing...", S(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
         &TMainScreen::mnuFindAllClick},
        {"OnThisDay1", "&On This Day...", S(), &TMainScreen::OnThisDay1Click},
        {"DiaryStatistics1", "Diary &Statistics...", S(), &TMainScreen::DiaryStatistics1Click},
        {"N14", "-", S(), nullptr},
        {"DaysWithTwoVersions1", "Days with Two Versions...", S(), &TMainScreen::DaysWithTwoVersionsClick},
    });
    menu(QStringLiteral("&Help"), {
        {"Contents1", "Contents", S(Qt::Key_F1), &TMainScreen::Contents1Click},
        {"About1", "About", S(), &TMainScreen::About1Click},
        {"N3", "-", S(), nullptr},
        {"ConfigurationInformation1", "Configuration Information", S(),
         &TMainScreen::ConfigurationInformation1Click},
        {"TechnicalSupport1", "Technical Support", S(), &TMainScreen::TechnicalSupport1Click},
        {"FrequentlyAskedQuestions1", "Frequently Asked Questions", S(),
         &TMainScreen::FrequentlyAskedQuestions1Click},
        {"N10", "-", S(), nullptr},
        {"VisitOurInternetWebsite1", "Visit Our Internet Website", S(),
         &TMainScreen::VisitOurInternetWebsite1Click},
        {"mnuBonusArtwork", "Visit the Bonus Artwork Web Page", S(), &TMainScreen::mnuBonusArtworkClick},
    });
    MenuItem(QStringLiteral("Redo1"))
        ->setShortcuts({S(Qt::CTRL | Qt::Key_Y), S(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Undo and Redo are offered while the editor has something to undo or
    // redo (MainScreenEditing.cpp); Find Next once a search has found an entry.
    MenuItem(QStringLiteral("Undo1"))->setEnabled(false);
    MenuItem(QStringLiteral("Redo1"))->setEnabled(false);
    MenuItem(QStringLiteral("mnuFindNextBig"))->setEnabled(false);
    QAction *wrap = MenuItem(QStringLiteral("mnuWrapTexttofitScreen"));
    wrap->setCheckable(true);
    wrap->setChecked(true);
}

QAction *TMainScreen::MenuItem(const QString &name) const
{
    return findChild<QAction *>(name);
}

bool TMainScreen::FormCreate()
{
    FirstActivation = true;
    LoadingEntry = true;
    NameControlsForScreenReaders();
    SetUpRegionKeys();
    Announcer = new TAnnouncer(this);

    LoadPreferences();
    RestoreFormPlacement(this, PlacementSettings(this));

    DateFormatSettings formats = DateFormats();
    formats.ShortDateFormat = WidenYearFormat(formats.ShortDateFormat, formats.DateSeparator);
    SetDateFormats(formats);

    const QString folder = ProgramFolder();
    if (!QFileInfo(folder + QStringLiteral("Entries")).isDir()
        && QFileInfo::exists(ResolveProgramPath(QStringLiteral("QUILLRY.DBF")))
        && QFileInfo::exists(ResolveProgramPath(QStringLiteral("QUILLRY.FPT")))) {
        if (!PerformConversion(EntryKey())) {
            ShowInformation(QStringLiteral("Terminating Quillary!"));
            return false;
        }
    }

    CreateFolderPath(folder + QStringLiteral("Entries"));
    // An older version kept each entry's plain text here on its way to the
    // cipher; it must not stay on disk.
    RemoveLeftoverEraseme();
    // A save that a crash or kill interrupted leaves its temporary file; the
    // entry itself is whole.  (An interrupted password change was settled
    // before the window was made.)
    RemoveLeftoverTemporaryFiles();

    CurrentDate = Today();
    EntryExists = false;
    FindDateRecord();
    LoadRichText();
    // Writing that a crash or a kill left unsaved: its date is shown instead.
    RecoverUnsavedWriting();

    HelpFile = folder + QStringLiteral("QUILLRY.HLP");

    if (ShowOpeningScreen) {
        TShowOpeningMessage message(this);
        message.exec();
        ShowOpeningScreen = !message.DontShow->isChecked();
        openingMessageRefused_ = !ShowOpeningScreen;
    }

    LoadingEntry = false;
    return true;
}

void TMainScreen::FormActivate()
{
    if (!FirstActivation)
        return;
    FirstActivation = false;
    ActivateIconPalette();
    SetButtons();
    if (StartMinimized) {
        showMinimized();
    } else {
        if (!isVisible())
            show();
        raise();
        activateWindow();
    }
    SetButtons();
    StartWatchingDiary();
    hookInstalled_ = true;
    ShowOnThisDayLine();
    WPRichText1->setFocus();
    if (!recovered_.isEmpty()) {
        const QList<QDate> dates = recovered_;
        recovered_.clear();
        QString text = QStringLiteral("Quillary recovered writing for %1 that was not saved. Save keeps it; "
                                      "Cancel returns to the entry as it was stored.")
                           .arg(FormatDate(QStringLiteral("ddddd"), dates.first()));
        if (dates.size() > 1) {
            QStringList others;
            for (qsizetype i = 1; i < dates.size(); ++i)
                others << FormatDate(QStringLiteral("ddddd"), dates[i]);
            text += QStringLiteral("\n\nWriting not saved was recovered for %1 as well: it is shown when you "
                                   "open that date.")
                        .arg(others.join(QStringLiteral(", ")));
        }
        ShowInformation(text);
    }
}

void TMainScreen::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The window manager gives the window its frame after it is shown: then
    // the title bar is brought onto the screen if the stored place put it off.
    if (FirstActivation)
        QTimer::singleShot(300, this, [this] { KeepFrameOnScreen(this); });
    if (FirstActivation)
        QTimer::singleShot(0, this, &TMainScreen::FormActivate);
}

void TMainScreen::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && FirstActivation)
        FormActivate();
}

void TMainScreen::exit1Click()
{
    if (!SaveButtonClick())
        return;
    close();
}

bool TMainScreen::FormCloseQuery()
{
    // The user gave up the diary's new key: nothing is written, not even
    // under the old one.
    if (closeWithoutWriting_)
        return true;
    // A change that cannot be written keeps the window open: closing would
    // lose it.
    if (!SaveButtonClick())
        return false;
    QCoreApplication::processEvents();
    StoreIconPaletteSettings();
    // The settings that changed and the window's place (this machine's
    // own): one message if a file cannot be written, not one per key.
    IniFile ini(IniFileName());
    IniFile machine = MachineSettings();
    if (!Save(ini, &machine) || !SaveFormPlacement(this, machine))
        ShowError(ini.ErrorString().isEmpty() ? machine.ErrorString() : ini.ErrorString());
    return true;
}

void TMainScreen::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous() && !closing_) {
        // The close button of the window manager: a message shown while
        // its close event is handled (a failed save) would leave the window
        // open even when the close goes through, so it closes as the Exit
        // command does, right after.
        event->ignore();
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    if (closing_ || FormCloseQuery()) {
        closing_ = true;
        event->accept();
        EndPresence();
        if (FloatingPalette)
            FloatingPalette->hide(); // after the settings, so an open palette stays recorded as open
    } else {
        event->ignore();
    }
}

void TMainScreen::ShowOnThisDayLine()
{
    if (!OnThisDayAtStart() || CurrentDate != Today())
        return;
    // Names only: nothing is read or deciphered for it.
    const qsizetype count = DatesOnThisDay(CurrentDate).size();
    if (count == 0)
        return;
    OnThisDayLine->setText(QStringLiteral("<a href=\"#on-this-day\">On this day: %1 from earlier years</a>")
                               .arg(count == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(count)));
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
    const QString heading = FormatDate(QString::fromLatin1(HeadingDatePattern), CurrentDate);
    DateLabel->setText(heading);
    // The line of earlier years is about the day it was shown for.
    if (OnThisDayLine && !OnThisDayLine->isHidden() && CurrentDate != onThisDayShownFor_) {
        OnThisDayLine->hide();
        FormResize();
    }
    // A screen reader names the page by the day it holds.  A day changed
    // from the page itself (Ctrl+Page Down) moves no focus, and the desktop's
    // bridge gives the name-changed event no new name to say: the new name is
    // announced.  A button or the calendar moves the focus to the page,
    // which says its name then.
    const QString name = QStringLiteral("Entry for ") + heading;
    const bool renamed = !WPRichText1->accessibleName().isEmpty() && WPRichText1->accessibleName() != name;
    WPRichText1->setAccessibleName(name);
    if (renamed && Announcer && WPRichText1->hasFocus() && isActiveWindow()) {
        // Said once the entry is on the page, after the events of filling it.
        QTimer::singleShot(0, Announcer, [this, name] {
            if (WPRichText1->accessibleName() == name)
                Announcer->Announce(name);
        });
    }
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
            Announcer->Announce(QStringLiteral("Saved"));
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
