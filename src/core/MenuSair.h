// Back and exit confirmation of the automatic-draw screens.
#pragma once

#include "platform/Component.h"

namespace varenda {
class GameObject;
}

namespace varenda::core {

class MenuSair : public Component {
public:
    /// The screen's exit confirmation; hidden until the back input shows it.
    GameObject* ExitMenu = nullptr;

    void Start() override;
    void Update() override;

    /// Loads the main menu.
    void Voltar();
    /// Leaves for the automatic-draw menu.
    void SairSim();
    /// Closes the confirmation.
    void SairNao();
};

}  // namespace varenda::core
