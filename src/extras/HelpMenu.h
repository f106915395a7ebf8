// The help panel of the main menu: the app's version, and links to rate the app and to its
// two social pages.
#pragma once

#include "platform/Component.h"

namespace varenda {
class GameObject;
}

namespace varenda::extras {

class HelpMenu : public Component {
public:
    /// Shows "V: " and the app's version.
    GameObject* versionTx = nullptr;
    /// The help panel; hidden when the screen starts.
    GameObject* menuHelp = nullptr;

    void Start() override;

    void MenuHelp();
    void MenuHelpClose();
    /// Opens the app's store page, to rate it.
    void RateUs();
    /// Opens the app's Facebook page.
    void Facebook();
    /// Opens the app's Instagram profile.
    void Instagran();
};

}  // namespace varenda::extras
