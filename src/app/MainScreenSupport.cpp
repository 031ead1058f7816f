// The main window's Help menu commands.

#include "app/MainScreen.h"

#include "base/Placement.h"
#include "base/WebLinks.h"
#include "support/ConfigReport.h"
#include "support/ConfigurationInfo.h"
#include "support/HelpWindow.h"
#include "support/ShowGoUrl.h"
#include "support/Splash.h"

#include <QPushButton>

void TMainScreen::ConfigurationInformation1Click()
{
    TConfigurationInfo dialog(this);
    // The settings as the main window holds them, which QY.INI has since
    // the last save.
    dialog.AddLines(ConfigurationReport(SystemFacts::Gather(), *this));
    // Placed before exec(), which blocks until the dialog closes, so it opens where it should
    // rather than where Qt would put it.
    PlaceDialog(&dialog);
    dialog.exec();
}

void TMainScreen::VisitOurInternetWebsite1Click()
{
    OpenWebAddress(MakerWebSite());
}

void TMainScreen::mnuBonusArtworkClick()
{
    // Unlike the website item, this shows a window holding the link with a translated title,
    // instead of opening the address straight away.
    ShowLinkWindow(tr("Quillary Bonus Art Web Page"), BonusArtworkPage(), this);
}

void TMainScreen::About1Click()
{
    TSplashform about(this);
    PlaceDialog(&about);
    // The OK button is shown before the modal run, so the splash form can be closed from it when
    // it serves as the about box.
    about.OKButton->show();
    about.exec();
}

void TMainScreen::Contents1Click()
{
    ShowHelpContext(1009);
}

void TMainScreen::TechnicalSupport1Click()
{
    ShowHelpContext(1012);
}

void TMainScreen::FrequentlyAskedQuestions1Click()
{
    ShowHelpContext(911);
}
