// The main window's Help menu commands.

#include "app/MainScreen.h"

#include "base/Placement.h"
#include "support/ConfigReport.h"
#include "support/Confinfo.h"

void TMainScreen::ConfigurationInformation1Click()
{
    TConfigurationInfo dialog(this);
    // The settings as the main window holds them, which QY.INI has since
    // the last save.
    dialog.AddLines(ConfigurationReport(SystemFacts::Gather(), *this));
    PlaceDialog(&dialog);
    dialog.exec();
}
