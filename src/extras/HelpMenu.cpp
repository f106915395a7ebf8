// The help panel.
#include "extras/HelpMenu.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varenda::extras {

void HelpMenu::Start() {
    if (versionTx) versionTx->SetText("V: " + engine().GetSettings().appVersion);
    if (menuHelp) menuHelp->SetActive(false);
}

void HelpMenu::MenuHelp() {
    if (menuHelp) menuHelp->SetActive(true);
}

void HelpMenu::MenuHelpClose() {
    if (menuHelp) menuHelp->SetActive(false);
}

void HelpMenu::RateUs() { engine().OpenUrl(engine().GetSettings().storePage); }

void HelpMenu::Facebook() { engine().OpenUrl(engine().GetSettings().socialPage2); }

void HelpMenu::Instagran() { engine().OpenUrl(engine().GetSettings().socialPage1); }

}  // namespace varenda::extras
