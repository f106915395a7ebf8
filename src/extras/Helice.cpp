// The jittering propeller.
#include "extras/Helice.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varenda::extras {

void Helice::Update() {
    velocidade = engine().GetRandom().Range(0, kSpeedLimit);
    gameObject().transform.Rotate({0, 1, 0}, velocidade * engine().GetTime().deltaTime);
}

}  // namespace varenda::extras
