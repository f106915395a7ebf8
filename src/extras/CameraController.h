// Keeps the mini-game's camera at a fixed offset from the ball, after everything else in the
// frame has moved.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace varenda {

class GameObject;

namespace extras {

/// On the camera's object; the screen's 3D view looks from that object's position.
class CameraController : public Component {
public:
    GameObject* Ball = nullptr;

    void Start() override;
    void LateUpdate() override;

    Vec3 Offset() const { return offset_; }

private:
    Vec3 offset_;
};

}  // namespace extras
}  // namespace varenda
