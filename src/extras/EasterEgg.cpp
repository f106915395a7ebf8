// The hidden message on the logo.
#include "extras/EasterEgg.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varenda::extras {

void EasterEgg::Start() { Reset(); }

void EasterEgg::Update() {
    if (LogoVarenda && LogoVarenda->HasWidget())
        LogoVarenda->SetColor(easterEggCount < kArmedTaps ? Color::White() : Color::Green());
    if (engine().GetInput().CancelDown()) Reset();
}

void EasterEgg::EasterEggBtn() {
    ++easterEggCount;
    if (easterEggCount >= kShownTaps && EasterEggMsg) EasterEggMsg->SetActive(true);
}

void EasterEgg::OkEasterEggBtn() { Reset(); }

void EasterEgg::Reset() {
    if (EasterEggMsg) EasterEggMsg->SetActive(false);
    easterEggCount = 0;
}

}  // namespace varenda::extras
