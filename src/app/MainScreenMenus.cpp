/*
 * Builds the menu bar from tables of items, each with an object name, a caption, a shortcut and a
 * command. In File, Edit, Find and Help the command is a member handler, connected to the action's
 * triggered signal, or null, which leaves the item greyed. Format and Insert rows instead hold
 * functions that return a tool bar button, looked up and clicked when the item is chosen. After
 * the tables, the Edit menu gets its language item and Templates submenu, and a few items get
 * their starting state. MenuItem finds any of these items by the object name given here.
 */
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
    // One row of a menu table. The caption is only marked with QT_TRANSLATE_NOOP under the
    // TMainScreen context. tr translates it when the action is made, and in a TMainScreen member
    // tr uses that same context.
    struct Item
    {
        const char *name;
        const char *caption; // "-" for a separator
        QKeySequence shortcut;
        void (TMainScreen::*handler)();
    };
    using S = QKeySequence;
    // Adds a menu to the bar with one action per row, in row order. It returns the menu so that
    // more can be appended, as is done for Edit.
    auto menu = [this](const QString &title, std::initializer_list<Item> items) {
        QMenu *m = menuBar()->addMenu(title);
        for (const Item &item : items) {
            QAction *action = nullptr;
            // A caption of exactly "-" makes a separator; its shortcut and handler are not used.
            if (QByteArray(item.caption) == "-") {
                action = m->addSeparator();
            } else {
                action = m->addAction(tr(item.caption));
                action->setShortcut(item.shortcut);
                if (item.handler)
                    connect(action, &QAction::triggered, this, item.handler);
                else
                    action->setEnabled(false); // its command is not part of this build yet
            }
            // Every action, separators too, gets its name so MenuItem can find it. With a repeated
            // name, findChild returns only one of them.
            action->setObjectName(QString::fromLatin1(item.name));
        }
        return m;
    };

    menu(tr("&File"), {
        {"mnuSecurity", QT_TRANSLATE_NOOP("TMainScreen", "Select or Change Password"), S(), &TMainScreen::mnuSecurityClick},
        {"N1", "-", S(), nullptr},
        {"PrintSetup1", QT_TRANSLATE_NOOP("TMainScreen", "Print Setup"), S(), &TMainScreen::PrintSetup1Click},
        {"PrintNow", QT_TRANSLATE_NOOP("TMainScreen", "Print"), S(Qt::CTRL | Qt::Key_P), &TMainScreen::PrintNowClick},
        {"PrintToPdf1", QT_TRANSLATE_NOOP("TMainScreen", "Print to PDF..."), S(), &TMainScreen::PrintToPdf1Click},
        {"N5", "-", S(), nullptr},
        {"Export1", QT_TRANSLATE_NOOP("TMainScreen", "Export (RTF, Text, Markdown, HTML, jrnl)..."), S(), &TMainScreen::Export1Click},
        {"ImportDiary1", QT_TRANSLATE_NOOP("TMainScreen", "&Import Diary..."), S(), &TMainScreen::ImportDiary1Click},
        {"N13", "-", S(), nullptr},
        {"RestoreFromBackup1", QT_TRANSLATE_NOOP("TMainScreen", "Restore from Backup..."), S(), &TMainScreen::RestoreFromBackup1Click},
        {"N6", "-", S(), nullptr},
        {"exit1", QT_TRANSLATE_NOOP("TMainScreen", "E&xit"), S(), &TMainScreen::exit1Click},
    });
    // The Edit menu is kept so that items which are not plain handler rows can be appended after
    // the table.
    QMenu *edit = menu(tr("&Edit"), {
        {"Undo1", QT_TRANSLATE_NOOP("TMainScreen", "Undo"), S(Qt::CTRL | Qt::Key_Z), &TMainScreen::Undo1Click},
        {"Redo1", QT_TRANSLATE_NOOP("TMainScreen", "Redo"), S(Qt::CTRL | Qt::Key_Y), &TMainScreen::Redo1Click},
        {"N11", "-", S(), nullptr},
        {"Cut1", QT_TRANSLATE_NOOP("TMainScreen", "Cut"), S(Qt::CTRL | Qt::Key_X), &TMainScreen::Cut1Click},
        {"Copy1", QT_TRANSLATE_NOOP("TMainScreen", "Copy"), S(Qt::CTRL | Qt::Key_C), &TMainScreen::Copy1Click},
        {"Paste1", QT_TRANSLATE_NOOP("TMainScreen", "Paste"), S(Qt::CTRL | Qt::Key_V), &TMainScreen::Paste1Click},
        {"DeleteSelection1", QT_TRANSLATE_NOOP("TMainScreen", "Delete Selection"), S(), &TMainScreen::DeleteSelection1Click},
        {"N8", "-", S(), nullptr},
        {"SelectAll1", QT_TRANSLATE_NOOP("TMainScreen", "Select All"), S(Qt::CTRL | Qt::Key_A), &TMainScreen::SelectAll1Click},
        {"SaveChanges1", QT_TRANSLATE_NOOP("TMainScreen", "Save Changes"), S(Qt::CTRL | Qt::Key_S), &TMainScreen::SaveChanges1Click},
        {"DeleteEntry1", QT_TRANSLATE_NOOP("TMainScreen", "Delete Entry"), S(Qt::ALT | Qt::Key_D), &TMainScreen::DeleteEntry1Click},
        {"N9", "-", S(), nullptr},
        {"SpellCheck1", QT_TRANSLATE_NOOP("TMainScreen", "&Spell Check"), S(Qt::ALT | Qt::Key_S), &TMainScreen::SpellCheck1Click},
        {"CheckSpellingAsYouType1", QT_TRANSLATE_NOOP("TMainScreen", "Check Spelling as You Type"), S(),
         &TMainScreen::CheckSpellingAsYouType1Click},
        {"EnterDate1", QT_TRANSLATE_NOOP("TMainScreen", "Insert Today's &Date "), S(Qt::CTRL | Qt::Key_D), &TMainScreen::EnterDate1Click},
        {"InsertTodaystime1", QT_TRANSLATE_NOOP("TMainScreen", "Insert Current Time"), S(Qt::CTRL | Qt::Key_T), &TMainScreen::InsertTodaystime1Click},
        {"N4", "-", S(), nullptr},
        {"InsertTable1", QT_TRANSLATE_NOOP("TMainScreen", "Insert Table..."), S(), &TMainScreen::InsertTable1Click},
        {"InsertRow1", QT_TRANSLATE_NOOP("TMainScreen", "Insert Row"), S(), &TMainScreen::InsertRow1Click},
        {"DeleteRow1", QT_TRANSLATE_NOOP("TMainScreen", "Delete Row"), S(), &TMainScreen::DeleteRow1Click},
        {"InsertColumn1", QT_TRANSLATE_NOOP("TMainScreen", "Insert Column"), S(), &TMainScreen::InsertColumn1Click},
        {"DeleteColumn1", QT_TRANSLATE_NOOP("TMainScreen", "Delete Column"), S(), &TMainScreen::DeleteColumn1Click},
        {"N12", "-", S(), nullptr},
        {"mnuWrapTexttofitScreen", QT_TRANSLATE_NOOP("TMainScreen", "&Wrap Text to fit Screen"), S(), &TMainScreen::mnuWrapTexttofitScreenClick},
        {"N7", "-", S(), nullptr},
        {"mnuDefaultFont", QT_TRANSLATE_NOOP("TMainScreen", "Change Default Font"), S(), &TMainScreen::mnuDefaultFontClick},
    });
    // The language and the spelling dictionary of this machine.
    QAction *language = edit->addAction(tr("&Language and Spelling..."));
    language->setObjectName(QStringLiteral("mnuLanguage"));
    connect(language, &QAction::triggered, this, [this] { ChooseLanguage(this); });
    edit->addSeparator()->setObjectName(QStringLiteral("N19"));
    TemplatesMenu = edit->addMenu(tr("Te&mplates"));
    TemplatesMenu->setObjectName(QStringLiteral("TemplatesMenu"));
    TemplatesMenu->menuAction()->setObjectName(QStringLiteral("Templates1"));
    // The submenu is filled again each time just before it opens, so templates added since are
    // listed. The call below fills it once now.
    connect(TemplatesMenu, &QMenu::aboutToShow, this, &TMainScreen::FillTemplatesMenu);
    FillTemplatesMenu();
    // The tool bar's commands as menu items too, so that every one of them
    // can be reached from the keyboard: each presses its button.
    struct ButtonItem
    {
        const char *name;
        const char *caption; // "-" for a separator
        QKeySequence shortcut;
        // This is a function rather than a pointer, so the button is looked up when the item is
        // chosen, not when the menu is built.
        std::function<QAbstractButton *()> button;
    };
    auto buttonMenu = [this](const QString &title, std::initializer_list<ButtonItem> items) {
        QMenu *m = menuBar()->addMenu(title);
        for (const ButtonItem &item : items) {
            QAction *action = QByteArray(item.caption) == "-" ? m->addSeparator()
                                                              : m->addAction(tr(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            // Separators get their name only: no key and no connection.
            if (action->isSeparator())
                continue;
            action->setShortcut(item.shortcut);
            // The function is copied into the connection, because item refers to the initializer
            // list, which is gone once buttonMenu returns.
            const auto button = item.button;
            connect(action, &QAction::triggered, this, [button] {
                // A null button or a disabled one makes the item do nothing, so the menu never
                // runs a command the tool bar has switched off.
                if (QAbstractButton *b = button(); b && b->isEnabled())
                    b->click();
            });
        }
    };
    // bar(hint) makes a function that asks WPToolBar2 for the button with that hint text. The
    // texts in the rows below must be the ones the tool bar uses, such as "Left Justified".
    const auto bar = [this](const char *hint) {
        return [this, hint]() -> QAbstractButton * { return WPToolBar2->Icon(QString::fromLatin1(hint)); };
    };
    // Each Format row presses a tool bar button. Only alignment, justify and bullets have keys,
    // for example Ctrl+L for left and Ctrl+Shift+L for bullets.
    buttonMenu(tr("Form&at"), {
        {"FormatNormal1", QT_TRANSLATE_NOOP("TMainScreen", "&Normal"), S(), bar("Normal")},
        {"FormatBold1", QT_TRANSLATE_NOOP("TMainScreen", "&Bold"), S(), bar("Bold")},
        {"FormatItalic1", QT_TRANSLATE_NOOP("TMainScreen", "&Italic"), S(), bar("Italic")},
        {"FormatUnderline1", QT_TRANSLATE_NOOP("TMainScreen", "&Underline"), S(), bar("Underline")},
        {"FormatStrikeOut1", QT_TRANSLATE_NOOP("TMainScreen", "Stri&ke-out"), S(), bar("StrikeOut")},
        {"N15", "-", S(), nullptr},
        {"FormatAlignLeft1", QT_TRANSLATE_NOOP("TMainScreen", "Align &Left"), S(Qt::CTRL | Qt::Key_L), bar("Left Justified")},
        {"FormatCentre1", QT_TRANSLATE_NOOP("TMainScreen", "&Centre"), S(Qt::CTRL | Qt::Key_E), bar("Centered")},
        {"FormatAlignRight1", QT_TRANSLATE_NOOP("TMainScreen", "Align &Right"), S(), bar("Right Justified")},
        {"FormatJustify1", QT_TRANSLATE_NOOP("TMainScreen", "&Justify"), S(Qt::CTRL | Qt::Key_J), bar("Justified")},
        {"N16", "-", S(), nullptr},
        {"FormatBullets1", QT_TRANSLATE_NOOP("TMainScreen", "Bulle&ts"), S(Qt::CTRL | Qt::SHIFT | Qt::Key_L), bar("Bullets")},
        {"FormatNumbering1", QT_TRANSLATE_NOOP("TMainScreen", "Nu&mbering"), S(), bar("Numbering")},
        {"N17", "-", S(), nullptr},
        {"FormatParagraph1", QT_TRANSLATE_NOOP("TMainScreen", "&Paragraph Properties..."), S(), [this] { return ParagraphSetupButton; }},
    });
    // Insert rows press buttons held in the window's own members, read at the moment of the click.
    buttonMenu(tr("Inser&t"), {
        {"InsertPicture1", QT_TRANSLATE_NOOP("TMainScreen", "&Picture..."), S(), [this] { return PasteGraphicButton; }},
        {"InsertSymbol1", QT_TRANSLATE_NOOP("TMainScreen", "&Symbol..."), S(), [this] { return SigilboxButton; }},
        {"InsertIconTool1", QT_TRANSLATE_NOOP("TMainScreen", "Show or Hide the &Icon Tool"), S(), [this] { return ShowHideIconTool; }},
        {"N18", "-", S(), nullptr},
        {"InsertPageBreak1", QT_TRANSLATE_NOOP("TMainScreen", "Page &Break"), S(), [this] { return DocPageBreakButton; }},
    });
    // Find rows run handlers. The searches over all entries sit on Ctrl+F4, Ctrl+F5 and
    // Ctrl+Shift+F.
    menu(tr("F&ind"), {
        {"mnuFind", QT_TRANSLATE_NOOP("TMainScreen", "&Find in Current Entry"), S(Qt::CTRL | Qt::Key_F), &TMainScreen::mnuFindClick},
        {"Replace1", QT_TRANSLATE_NOOP("TMainScreen", "&Replace in Current Entry"), S(Qt::CTRL | Qt::Key_R), &TMainScreen::Replace1Click},
        {"N2", "-", S(), nullptr},
        {"mnuFindentrycontaining", QT_TRANSLATE_NOOP("TMainScreen", "Find Any Entry Containing..."), S(Qt::CTRL | Qt::Key_F4),
         &TMainScreen::mnuFindentrycontainingClick},
        {"mnuFindNextBig", QT_TRANSLATE_NOOP("TMainScreen", "Find Next Entry Containing..."), S(Qt::CTRL | Qt::Key_F5),
         &TMainScreen::mnuFindNextBigClick},
        {"mnuFindAll", QT_TRANSLATE_NOOP("TMainScreen", "Find All Entries Containing..."), S(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
         &TMainScreen::mnuFindAllClick},
        {"OnThisDay1", QT_TRANSLATE_NOOP("TMainScreen", "&On This Day..."), S(), &TMainScreen::OnThisDay1Click},
        {"DiaryStatistics1", QT_TRANSLATE_NOOP("TMainScreen", "Diary &Statistics..."), S(), &TMainScreen::DiaryStatistics1Click},
        {"Tags1", QT_TRANSLATE_NOOP("TMainScreen", "&Tags..."), S(Qt::CTRL | Qt::SHIFT | Qt::Key_T), &TMainScreen::Tags1Click},
        {"N14", "-", S(), nullptr},
        {"DaysWithTwoVersions1", QT_TRANSLATE_NOOP("TMainScreen", "Days with Two Versions..."), S(), &TMainScreen::DaysWithTwoVersionsClick},
    });
    // Of the Help rows, only Contents has a key, F1.
    menu(tr("&Help"), {
        {"Contents1", QT_TRANSLATE_NOOP("TMainScreen", "Contents"), S(Qt::Key_F1), &TMainScreen::Contents1Click},
        {"About1", QT_TRANSLATE_NOOP("TMainScreen", "About"), S(), &TMainScreen::About1Click},
        {"N3", "-", S(), nullptr},
        {"ConfigurationInformation1", QT_TRANSLATE_NOOP("TMainScreen", "Configuration Information"), S(),
         &TMainScreen::ConfigurationInformation1Click},
        {"TechnicalSupport1", QT_TRANSLATE_NOOP("TMainScreen", "Technical Support"), S(), &TMainScreen::TechnicalSupport1Click},
        {"FrequentlyAskedQuestions1", QT_TRANSLATE_NOOP("TMainScreen", "Frequently Asked Questions"), S(),
         &TMainScreen::FrequentlyAskedQuestions1Click},
        {"N10", "-", S(), nullptr},
        {"VisitOurInternetWebsite1", QT_TRANSLATE_NOOP("TMainScreen", "Visit Our Internet Website"), S(),
         &TMainScreen::VisitOurInternetWebsite1Click},
        {"mnuBonusArtwork", QT_TRANSLATE_NOOP("TMainScreen", "Visit the Bonus Artwork Web Page"), S(), &TMainScreen::mnuBonusArtworkClick},
    });
    // Redo's key from the table is replaced by two: Ctrl+Y and Ctrl+Shift+Z.
    MenuItem(QStringLiteral("Redo1"))
        ->setShortcuts({S(Qt::CTRL | Qt::Key_Y), S(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Undo and Redo are offered while the editor has something to undo or
    // redo (MainScreenEditing.cpp); Find Next once a search has found an entry.
    MenuItem(QStringLiteral("Undo1"))->setEnabled(false);
    MenuItem(QStringLiteral("Redo1"))->setEnabled(false);
    MenuItem(QStringLiteral("mnuFindNextBig"))->setEnabled(false);
    // Wrap Text to fit Screen starts checked. Being checkable, each choice flips its check before
    // triggered reaches mnuWrapTexttofitScreenClick.
    QAction *wrap = MenuItem(QStringLiteral("mnuWrapTexttofitScreen"));
    wrap->setCheckable(true);
    wrap->setChecked(true);
}

// findChild searches the window's children at every depth, so actions held inside menus are found.
// It gives null for a name that no child has.
QAction *TMainScreen::MenuItem(const QString &name) const
{
    return findChild<QAction *>(name);
}
