// The main window's settings: the diary's in QY.INI, this machine's in its
// Machine.ini.

#include "app/MainScreen.h"

#include "base/IniFile.h"
#include "base/Messages.h"
#include "base/Placement.h"

void TMainScreen::LoadPreferences()
{
    // The key in memory is the page's: another machine's change of
    // [Security] is taken up only by asking for the new password.
    const QString password = UserPassword;
    const int cipher = Cipher;
    const IniFile machine = MachineSettings();
    Load(IniFile(IniFileName()), geometry(), &machine);
    if (preferencesLoaded_) {
        UserPassword = password;
        Cipher = cipher;
    }
    if (openingMessageRefused_)
        ShowOpeningScreen = false;
    preferencesLoaded_ = true;
}

bool TMainScreen::SavePreferences()
{
    // The icon palette's state comes into the fields here once the palette
    // exists; until then the fields keep what was read.
    IniFile ini(IniFileName());
    IniFile machine = MachineSettings();
    if (!Save(ini, &machine)) {
        ShowError(ini.ErrorString().isEmpty() ? machine.ErrorString() : ini.ErrorString());
        return false;
    }
    return true;
}
