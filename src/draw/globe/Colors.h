// Marks the LotoFácil game size chosen on the slider: its label red, the other three aqua.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace varenda {
class GameObject;
}

namespace varenda::draw::globe {

class Colors : public Component {
public:
    /// The game-size slider (15 to 18).
    GameObject* LotoFacilSlider = nullptr;
    /// The labels of the sizes 15, 16, 17 and 18.
    GameObject* T15 = nullptr;
    GameObject* T16 = nullptr;
    GameObject* T17 = nullptr;
    GameObject* T18 = nullptr;
    /// The colour of the sizes not chosen; its channels above 1 saturate, so it shows as cyan.
    Color VerdeAgua{0, 255, 234, 1};

    void Update() override;
};

}  // namespace varenda::draw::globe
