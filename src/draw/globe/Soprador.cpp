// The air puffs under the exit.
#include "draw/globe/Soprador.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace varenda::globe {

void Soprador::Update() {
    const double agora = engine().GetTime().time;
    if (agora < proximo_) return;
    proximo_ = agora + intervalo;
    Random& sorte = engine().GetRandom();
    for (GameObject* bola : physics::Overlapping(gameObject()))
        physics::AddVelocity(*bola, {sorte.Range(-0.1f, 0.1f) * impulso, impulso, sorte.Range(-0.1f, 0.1f) * impulso});
}

}  // namespace varenda::globe
