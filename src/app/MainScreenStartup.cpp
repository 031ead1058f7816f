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

// Start-up: preferences and placement, a diary of the oldest format converted,
// leftovers of an interrupted save cleared, unsaved writing recovered, the
// opening message, and on first activation the palette, the watch on the
// diary folder and the On This Day line.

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
            ShowInformation(tr("Terminating Quillary!"));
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

    BringInEarlierEntries();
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
        QString text = tr("Quillary recovered writing for %1 that was not saved. Save keeps it; "
                          "Cancel returns to the entry as it was stored.")
                           .arg(FormatDate(QStringLiteral("ddddd"), dates.first()));
        if (dates.size() > 1) {
            QStringList others;
            for (qsizetype i = 1; i < dates.size(); ++i)
                others << FormatDate(QStringLiteral("ddddd"), dates[i]);
            text += QStringLiteral("\n\n")
                    + tr("Writing not saved was recovered for %1 as well: it is shown when you open that date.")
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
