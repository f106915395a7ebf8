// The Mega-Sena planet: the planet and its ring of letters turn about their upright axes by a
// fixed step each frame, the letters five times as fast as the planet.
#pragma once

#include "platform/Component.h"

namespace varenda {
class GameObject;
}

namespace varenda::extras {

class PlanetMegaSena : public Component {
public:
    /// Steps per frame, not per second: the turn follows the frame rate (unit: degree).
    static constexpr float kPlanetStep = 0.1f;
    static constexpr float kLetrasStep = 0.5f;

    GameObject* Planet = nullptr;
    GameObject* Letras = nullptr;

    void Update() override;
};

}  // namespace varenda::extras
