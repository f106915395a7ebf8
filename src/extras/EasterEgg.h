// The hidden message: six taps on the logo show it; from the fourth tap the logo is green.
#pragma once

#include "platform/Component.h"

namespace varenda {
class GameObject;
}

namespace varenda::extras {

class EasterEgg : public Component {
public:
    /// Taps from which the logo turns green.
    static constexpr int kArmedTaps = 4;
    /// Taps that show the message.
    static constexpr int kShownTaps = 6;

    /// The app's logo, drawn as a text label; its colour is set every frame.
    GameObject* LogoVarenda = nullptr;
    /// The hidden message, with an OK button.
    GameObject* EasterEggMsg = nullptr;
    /// Logo taps since the last reset.
    int easterEggCount = 0;

    void Start() override;
    void Update() override;

    /// Bound to the logo: counts a tap, and shows the message from the sixth.
    void EasterEggBtn();
    /// Bound to OK on the message: hides it and starts the count again.
    void OkEasterEggBtn();

private:
    void Reset();
};

}  // namespace varenda::extras
