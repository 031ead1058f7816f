#include "app/MainScreen.h"
#include "app/LanguageChoice.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The main window's menus: every item with its caption, key and command,
// in the order the menu bar shows them.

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
    // The language and the spelling dictionary of this machine.
    QAction *language = edit->addAction(QCoreApplication::translate("TMainScreen", "&Language and Spelling..."));
    language->setObjectName(QStringLiteral("mnuLanguage"));
    connect(language, &QAction::triggered, this, [this] { ChooseLanguage(this); });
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
        {"Tags1", "&Tags...", S(Qt::CTRL | Qt::SHIFT | Qt::Key_T), &TMainScreen::Tags1Click},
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
