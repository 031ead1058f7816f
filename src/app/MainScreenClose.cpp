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

// Closing: File > Exit and the window's close, each saving the page first.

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
