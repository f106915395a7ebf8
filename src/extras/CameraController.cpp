// The mini-game's follow camera.
#include "extras/CameraController.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace varenda::extras {

void CameraController::Start() { offset_ = gameObject().transform.Position() - Ball->transform.Position(); }

void CameraController::LateUpdate() {
    const Vec3 position = Ball->transform.Position() + offset_;
    gameObject().transform.SetPosition(position);
    // The view keeps its direction: the camera moves with the ball and never turns.
    Camera& camera = scene().camera;
    camera.target = camera.target + (position - camera.position);
    camera.position = position;
}

}  // namespace varenda::extras
