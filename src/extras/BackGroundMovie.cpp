// The drift.
#include "extras/BackGroundMovie.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varenda::extras {

void BackGroundMovie::Update() {
    const float dt = engine().GetTime().deltaTime;
    const float step = velocidad * dt;
    gameObject().transform.Translate({step, step, step});
    tempo -= dt;
    // Exactly at the turn the drift keeps its direction for this frame.
    if (tempo > kTurn) velocidad = kDrift;
    else if (tempo < kTurn) velocidad = -kDrift;
    if (tempo <= 0) tempo = kCycle;
}

}  // namespace varenda::extras
