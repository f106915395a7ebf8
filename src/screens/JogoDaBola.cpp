// The rolling-ball mini-game: a walled floor with four pick-ups and a resting square, the ball,
// and a camera that follows it. Its controls are drawn by the ball's own immediate-mode interface.
#include <string>

#include "extras/BallController.h"
#include "extras/CameraController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/ScreenRegistry.h"
#include "screens/Theme.h"
#include "screens/Ui.h"

namespace varenda::screens {
namespace {

/// Half the floor's side (unit: meter).
constexpr float kHalfFloor = 8;
constexpr float kWallHeight = 1;
constexpr float kBallRadius = 0.5f;
/// A rubber ball of a kilogram, so that the steering force of 10 N gives 10 m/s².
constexpr float kBallMass = 1;
constexpr physics::Material kFloorMaterial{0.6f, 0.1f, 0.002f};
constexpr physics::Material kBallMaterial{0.6f, 0.3f, 0.002f};

GameObject& Solid(Scene& scene, const char* name, Vec3 position, Vec3 half, Color color) {
    GameObject& o = scene.Create(name);
    o.transform.localPosition = position;
    physics::AddBox(o, half, physics::Motion::Static, kFloorMaterial);
    o.render = RenderDesc{MeshKind::Box, half * 2.0f, color, {}, Color::Black()};
    return o;
}

/// Turns a pick-up slowly, so it catches the eye.
class Giro : public Component {
public:
    void Update() override {
        // (unit: degree per second)
        constexpr float kSpeed = 90;
        gameObject().transform.Rotate({0, 1, 0}, kSpeed * engine().GetTime().deltaTime);
    }
};

/// The back key (and the title bar's "<") leaves the game for the main menu.
class VoltarAoMenu : public Component {
public:
    void Update() override {
        if (engine().GetInput().CancelDown()) engine().LoadScene("Menu");
    }
};

void BuildJogoDaBola(Scene& scene) {
    // The title bar over the top of the view: the game's name and the way back.
    screens::ui::TitleBar(scene, "Jogo da Bola", screens::theme::kMegaSena);
    screens::ui::BackButton(scene);
    scene.Create("VoltarAoMenu").AddComponent<VoltarAoMenu>();

    Solid(scene, "Ground", {0, -0.5f, 0}, {kHalfFloor, 0.5f, kHalfFloor}, Color::Hex(0x3E5F8A));
    const float wallY = kWallHeight / 2, wallAt = kHalfFloor + 0.25f, wallHalf = kHalfFloor + 0.5f;
    const Color wallColor = Color::Hex(0xC9D3E0);
    Solid(scene, "North Wall", {0, wallY, wallAt}, {wallHalf, wallY, 0.25f}, wallColor);
    Solid(scene, "South Wall", {0, wallY, -wallAt}, {wallHalf, wallY, 0.25f}, wallColor);
    Solid(scene, "East Wall", {wallAt, wallY, 0}, {0.25f, wallY, wallHalf}, wallColor);
    Solid(scene, "West Wall", {-wallAt, wallY, 0}, {0.25f, wallY, wallHalf}, wallColor);

    // Four pick-ups, one in each quarter of the floor.
    const Vec3 places[] = {{4, 0.5f, 4}, {-4, 0.5f, 4}, {4, 0.5f, -4}, {-4, 0.5f, -4}};
    for (int i = 0; i < 4; ++i) {
        GameObject& p = scene.Create("Pick Up " + std::to_string(i + 1));
        p.transform.localPosition = places[i];
        p.transform.localRotation = Quat::Euler(45, 0, 45);
        physics::AddTrigger(p, {0.35f, 0.35f, 0.35f});
        p.render = RenderDesc{MeshKind::Box, {0.5f, 0.5f, 0.5f}, screens::theme::kAccent, {}, Color::Black()};
        p.AddComponent<Giro>();
    }
    // A resting square: a trigger volume that is no pick-up.
    GameObject& rest = scene.Create("Resting Square");
    rest.transform.localPosition = {0, 0.5f, -6.5f};
    physics::AddTrigger(rest, {1, 0.5f, 1});
    GameObject& mark = scene.Create("Resting Square Mark", &rest);
    mark.transform.localPosition = {0, -0.49f, 0};
    mark.render = RenderDesc{MeshKind::Box, {2, 0.02f, 2}, Color::Hex(0x2D7FC1), {}, Color::Black()};

    GameObject& ball = scene.Create("Player");
    ball.transform.localPosition = {0, kBallRadius, 0};
    physics::AddSphere(ball, kBallRadius, kBallMass, kBallMaterial);
    ball.render = RenderDesc{MeshKind::Sphere, {2 * kBallRadius, 2 * kBallRadius, 2 * kBallRadius},
                             Color::Hex(0xF7F4EA), {}, Color::Black()};
    ball.AddComponent<extras::BallController>().Speed = 10;

    // The camera looks down on the floor from behind the start, along +z, so "▲" (+z) rolls
    // the ball away from the viewer and "▶" (+x) to the right.
    GameObject& cameraObject = scene.Create("Main Camera");
    cameraObject.transform.localPosition = {0, 10, -10};
    scene.camera.enabled = true;
    scene.camera.position = cameraObject.transform.localPosition;
    scene.camera.target = {0, 0, 0};
    scene.camera.fovDegrees = 60;
    scene.camera.mirrored = true;
    scene.camera.background = Color::Hex(0x101820);
    cameraObject.AddComponent<extras::CameraController>().Ball = &ball;
}

}  // namespace

VARENDA_SCREEN("JogoDaBola", BuildJogoDaBola);

}  // namespace varenda::screens
