// The steady turn.
#include "extras/Rotator.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varenda::extras {

void Rotator::Update() { gameObject().transform.Rotate(kDegreesPerSecond * engine().GetTime().deltaTime); }

}  // namespace varenda::extras
