/*
 * Implements the icon palette. The constructor builds the File menu with one checkable item per
 * bundled set, an open dialog for any other library, and the icon list. It then shows the activity
 * set and, when a BonusIcons folder exists, adds a submenu of bonus sets. Every menu handler ends
 * in LoadIconFile, which ticks the item matching the file's set name, shows the file if it exists,
 * and falls back to Miscellaneous #1 when the list is empty. An event filter on the palette and
 * its list turns Alt+letter into opening the palette's own menus.
 */
#include "tools/FloatingPalette.h"

#include "base/Messages.h"
#include "base/ProgramFolder.h"
#include "tools/IconListBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// Path of a bundled icon library under the icons folder of ProgramFolder.
QString IconsPath(const char *file)
{
    return ProgramFolder() + QStringLiteral("icons/") + QString::fromLatin1(file);
}

// Upper case of ASCII letters only, as the set names are compared.
QString AsciiUpper(const QString &text)
{
    // Only a to z change, so the result does not depend on the locale: "misc1" becomes "MISC1",
    // and an accented letter stays as it is.
    QString out = text;
    for (QChar &c : out) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return out;
}

bool FileExists(const QString &name)
{
    // An empty name never counts, the name is resolved by ResolveProgramPath before the check, and
    // a directory counts as missing.
    return !name.isEmpty() && QFileInfo(ResolveProgramPath(name)).isFile();
}

// The palette is a window of its own: a screen reader announces it as one
// (a plain widget would be read as a nameless filler of the desktop).
QAccessibleInterface *PaletteAccessible(const QString &, QObject *object)
{
    // Qt asks the factory about every object, and a null answer leaves objects other than the
    // palette to its other factories.
    if (auto *palette = qobject_cast<TFloatingPalette *>(object))
        return new QAccessibleWidget(palette, QAccessible::Window);
    return nullptr;
}

} // namespace

TFloatingPalette::TFloatingPalette(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // The static initialiser runs once per process, so the factory is installed only once however
    // many palettes are made.
    static const bool installed = [] {
        QAccessible::installFactory(PaletteAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("FloatingPalette"));
    setWindowTitle(tr("Icons"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    setFont(font);

    MainMenu1 = new QMenuBar(this);
    File1 = MainMenu1->addMenu(tr("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    // Each set's item keeps its English caption as data: a file's set is
    // found by it, whatever language the menu is shown in.
    auto item = [this](QAction *&action, const char *name, const char *caption, void (TFloatingPalette::*slot)()) {
        // tr translates the caption, which QT_TR_NOOP marked, when the menu is built.
        action = File1->addAction(tr(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setData(QString::fromLatin1(caption));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, slot);
    };
    item(mnuActivitiesICL, "mnuActivitiesICL", QT_TR_NOOP("Activities"), &TFloatingPalette::mnuActivitiesICLClick);
    item(mnuEventsICL, "mnuEventsICL", QT_TR_NOOP("Events"), &TFloatingPalette::mnuEventsICLClick);
    item(mnuHolidaysICL, "mnuHolidaysICL", QT_TR_NOOP("Holidays"), &TFloatingPalette::mnuHolidaysICLClick);
    item(mnuMisc1ICL, "mnuMisc1ICL", QT_TR_NOOP("Miscellaneous #1"), &TFloatingPalette::mnuMisc1ICLClick);
    item(mnuMisc2ICL, "mnuMisc2ICL", QT_TR_NOOP("Miscellaneous #2"), &TFloatingPalette::mnuMisc2ICLClick);
    item(mnuBonusIconSets, "mnuBonusIconSets", QT_TR_NOOP("Bonus Icon Sets"),
         &TFloatingPalette::mnuBonusIconSetsClick);
    // The item is no longer checkable, so LoadIconFile never ticks it: it opens a submenu or a
    // message, not a set.
    mnuBonusIconSets->setCheckable(false);
    item(mnuOtherIconFile, "mnuOtherIconFile", QT_TR_NOOP("Other..."), &TFloatingPalette::mnuOtherIconFileClick);

    OpenIconCollectionDialog = new QFileDialog(this);
    OpenIconCollectionDialog->setObjectName(QStringLiteral("OpenIconCollectionDialog"));
    // AnyFile accepts a typed name that does not exist. mnuOtherIconFileClick then finds no icons
    // and asks again.
    OpenIconCollectionDialog->setFileMode(QFileDialog::AnyFile);
    OpenIconCollectionDialog->setAcceptMode(QFileDialog::AcceptOpen);
    // A name typed without an extension gets ".ICL".
    OpenIconCollectionDialog->setDefaultSuffix(QStringLiteral("ICL"));
    OpenIconCollectionDialog->setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filters = {
        tr("All Files (*.ICL *.DLL *.EXE *.ICO *.NIL)"),
        tr("ICL Files (*.ICL)"),
        tr("DLL Files (*.DLL)"),
        tr("EXE Files (*.EXE)"),
        tr("ICO Files (*.ICO)"),
        tr("NIL Files (*.NIL)"),
        tr("ICL and ICO Files (*.ICL *.ICO)"),
    };
    OpenIconCollectionDialog->setNameFilters(filters);
    // The dialog opens with the last filter, ICL and ICO files.
    OpenIconCollectionDialog->selectNameFilter(filters.last());
    OpenIconCollectionDialog->setOption(QFileDialog::DontConfirmOverwrite);
    RunOpenDialog = [](QFileDialog *dialog) { return dialog->exec() == QDialog::Accepted; };

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::NoFrame);
    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    IconListBox = new TIconListBox(Panel1);
    IconListBox->setObjectName(QStringLiteral("IconListBox"));
    IconListBox->SetXIcons(3);
    IconListBox->SetYIcons(3);
    IconListBox->setFrameShape(QFrame::NoFrame);
    QPalette white = IconListBox->palette();
    white.setColor(QPalette::Base, Qt::white);
    IconListBox->setPalette(white);
    IconListBox->setEnabled(false);
    IconListBox->setToolTip(tr("Drag and drop icons onto the diary entry.  Icons\nwill become part of the text."));
    panelLayout->addWidget(IconListBox);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(Panel1);

    // Both objects are filtered because Alt+letter reaches whichever of them has focus.
    installEventFilter(this);
    IconListBox->installEventFilter(this);

    // FormCreate
    setFixedSize(160, 200);
    // At startup, "activity.icl" gives the set name ACTIVITY, which LoadIconFile maps to the
    // Activities item.
    IconListBox->SetFileName(IconsPath("activity.icl"));
    LoadIconFile(IconListBox->FileName());
    if (QFileInfo(ResolveProgramPath(QStringLiteral("BonusIcons"))).isDir())
        BuildBonusMenu();
}

QString TFloatingPalette::IconSetName(const QString &path)
{
    // lastIndexOf gives -1 when a separator is missing, so cut + 1 is 0 and the whole path is
    // kept. "C:\icons\misc1.icl" gives "misc1.icl", then "misc1".
    const qsizetype cut = std::max({path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')),
                                    path.lastIndexOf(QLatin1Char(':'))});
    QString name = path.mid(cut + 1).left(64);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

void TFloatingPalette::BuildBonusMenu()
{
    const QString folder = ResolveProgramPath(QStringLiteral("BonusIcons"));
    // Sorted without regard to case, each name once.
    QMap<QString, QString> names;
    // Without QDir::CaseSensitive the pattern also matches ".ICL". Hidden and system files are
    // included as well.
    const QStringList matches = QDir(folder).entryList({QStringLiteral("*.icl")}, QDir::AllEntries | QDir::Hidden
                                                                                     | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &match : matches) {
        const QString name = IconSetName(match);
        if (!names.contains(name.toLower()))
            names.insert(name.toLower(), name);
    }
    // With no sets, the item keeps its handler, which shows the "No Bonus Sets Found" message.
    if (names.isEmpty())
        return;
    // An item that carries a submenu must not also show the message; mnuBonusIconSetsClick
    // additionally returns early once bonusHasItems_ is set.
    disconnect(mnuBonusIconSets, &QAction::triggered, this, &TFloatingPalette::mnuBonusIconSetsClick);
    BonusMenu = new QMenu(this);
    BonusMenu->setObjectName(QStringLiteral("BonusMenu"));
    mnuBonusIconSets->setMenu(BonusMenu);
    for (const QString &name : names) {
        QAction *action = BonusMenu->addAction(name);
        action->setCheckable(true);
        // Each entry passes itself, so the handler loads the set named by that entry's text.
        connect(action, &QAction::triggered, this, [this, action] { DefaultMenuClick(action); });
    }
    bonusHasItems_ = true;
}

void TFloatingPalette::LoadIconFile(const QString &name)
{
    // The bundled file names differ from their captions. For example, "holiday.icl" gives HOLIDAY,
    // which becomes HOLIDAYS so that it equals the upper-cased caption "Holidays".
    QString target = AsciiUpper(IconSetName(name));
    if (target == QLatin1String("ACTIVITY"))
        target = QStringLiteral("ACTIVITIES");
    else if (target == QLatin1String("HOLIDAY"))
        target = QStringLiteral("HOLIDAYS");
    else if (target == QLatin1String("MISC1"))
        target = QStringLiteral("MISCELLANEOUS #1");
    else if (target == QLatin1String("MISC2"))
        target = QStringLiteral("MISCELLANEOUS #2");

    bool found = false;
    // Bonus entries have no data, so their visible text is compared instead.
    QList<QAction *> items = File1->actions();
    if (BonusMenu)
        items += BonusMenu->actions();
    for (QAction *item : items) {
        // A set's English caption, or a bonus set's name, without the
        // access-key marker.
        const QString caption = item->data().isValid() ? item->data().toString() : item->text();
        const bool match = AsciiUpper(QString(caption).remove(QLatin1Char('&'))) == target;
        // Every checkable item is set or cleared here, so at most the matching ones stay ticked.
        // The "Other..." caption keeps its dots while set names are cut at the first dot, so it
        // never matches in this loop.
        if (item->isCheckable())
            item->setChecked(match);
        found = found || match;
    }
    if (!found && FileExists(name))
        mnuOtherIconFile->setChecked(true);
    // The case-insensitive compare avoids reloading the file already shown. A missing file leaves
    // the current list in place.
    if (FileExists(name) && AsciiUpper(name) != AsciiUpper(IconListBox->FileName()))
        IconListBox->SetFileName(name);
    // Misc1 is set directly, without another pass through the menu ticks.
    if (IconListBox->NumberOfIcons() == 0)
        IconListBox->SetFileName(IconsPath("Misc1.icl"));
}

void TFloatingPalette::LoadFixedSet(const char *file)
{
    // The name is stored before LoadIconFile runs, so its comparison sees the same file and does
    // not load it again.
    IconListBox->SetFileName(IconsPath(file));
    LoadIconFile(IconListBox->FileName());
}

void TFloatingPalette::mnuActivitiesICLClick()
{
    LoadFixedSet("activity.icl");
}

void TFloatingPalette::mnuEventsICLClick()
{
    LoadFixedSet("events.icl");
}

void TFloatingPalette::mnuHolidaysICLClick()
{
    LoadFixedSet("holiday.icl");
}

void TFloatingPalette::mnuMisc1ICLClick()
{
    LoadFixedSet("misc1.icl");
}

void TFloatingPalette::mnuMisc2ICLClick()
{
    LoadFixedSet("misc2.icl");
}

void TFloatingPalette::DefaultMenuClick(QAction *item)
{
    const QString folder = ResolveProgramPath(QStringLiteral("BonusIcons"));
    // The path is rebuilt from the entry's text without its '&' marker, in the spelling
    // BuildBonusMenu kept, with ".icl" added.
    IconListBox->SetFileName(folder + QLatin1Char('/') + item->text().remove(QLatin1Char('&')) + QStringLiteral(".icl"));
    LoadIconFile(IconListBox->FileName());
}

void TFloatingPalette::mnuOtherIconFileClick()
{
    // The dialog's current selection is read on each call, and it is empty when nothing was
    // chosen.
    auto chosen = [this] {
        const QStringList files = OpenIconCollectionDialog->selectedFiles();
        return files.isEmpty() ? QString() : files.first();
    };
    // The dialog always opens in the program's folder, not where the last file was.
    OpenIconCollectionDialog->setDirectory(ProgramFolder());
    if (RunOpenDialog(OpenIconCollectionDialog))
        IconListBox->SetFileName(chosen());
    // The user is asked again until the chosen file shows icons or the dialog is cancelled. A
    // first cancel over a list that already has icons skips the loop.
    while (IconListBox->NumberOfIcons() == 0) {
        ShowInformation(tr("No icons found in %1").arg(chosen()));
        if (!RunOpenDialog(OpenIconCollectionDialog))
            break;
        IconListBox->SetFileName(chosen());
    }
    // If the dialog was cancelled while the list was still empty, Miscellaneous #1 is shown.
    if (IconListBox->NumberOfIcons() == 0)
        IconListBox->SetFileName(IconsPath("Misc1.icl"));
    LoadIconFile(IconListBox->FileName());
}

void TFloatingPalette::mnuBonusIconSetsClick()
{
    // Once the submenu exists, triggering its parent item does nothing.
    if (bonusHasItems_)
        return;
    ShowInformation(tr("No Bonus Sets Found!\r\rBonus icon sets must be downloaded from\r"
                       "the Quillary web site.\r\rClick on Help > Visit the Bonus Artwork Web Page"));
}

bool TFloatingPalette::eventFilter(QObject *watched, QEvent *event)
{
    // ShortcutOverride comes before KeyPress, and accepting it is what claims the key ahead of
    // other shortcuts.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Only Alt on its own counts, so Alt+Shift+F passes through untouched.
    if (key->modifiers() != Qt::AltModifier || key->key() < Qt::Key_A || key->key() > Qt::Key_Z)
        return QWidget::eventFilter(watched, event);
    // This is compared with each menu title's mnemonic; for example "&File" gives Alt+F.
    const QKeySequence pressed(Qt::ALT | Qt::Key(key->key()));
    for (QAction *menu : MainMenu1->actions()) {
        if (!menu->isVisible() || !menu->isEnabled() || QKeySequence::mnemonic(menu->text()) != pressed)
            continue;
        // Taken here, so no shortcut of another window has it; the press
        // that follows opens the menu.
        event->accept();
        // The override step only claims the key, and the key press itself opens the menu.
        if (event->type() == QEvent::KeyPress)
            MainMenu1->setActiveAction(menu);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFloatingPalette::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Emitted after the base class has handled the event.
    emit FormHide();
}
