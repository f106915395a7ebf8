// The engine's physics as the globe uses it: balls fall and rest, thin walls hold fast balls,
// hidden colliders let balls pass, kinematic bodies carry balls, trigger volumes report entries.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Physics.h"
#include "platform/ScreenRegistry.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

using physics::Motion;

// Each test builds its own world on this screen.
std::function<void(Scene&)> g_build;
VARENDA_SCREEN("TesteFisica", [](Scene& scene) {
    if (g_build) g_build(scene);
});
VARENDA_SCREEN("TesteVazio", [](Scene&) {});

class Entradas : public Component {
public:
    std::vector<std::string> nomes;
    void OnTriggerEnter(GameObject& other) override { nomes.push_back(other.Name()); }
};

constexpr float kRadius = 0.05f;

GameObject& Ball(Scene& scene, const std::string& name, Vec3 at, GameObject* parent = nullptr) {
    GameObject& ball = scene.Create(name, parent);
    ball.transform.localPosition = at;
    physics::AddSphere(ball, kRadius, 0.03f);
    return ball;
}

GameObject& Plate(Scene& scene, const std::string& name, Vec3 at, Vec3 half, Motion motion = Motion::Static,
                  GameObject* parent = nullptr) {
    GameObject& plate = scene.Create(name, parent);
    plate.transform.localPosition = at;
    physics::AddBox(plate, half, motion);
    return plate;
}

struct World {
    explicit World(std::function<void(Scene&)> build) {
        g_build = std::move(build);
        app.Load("TesteFisica");
    }
    float Y(const std::string& name) { return app.Find(name).transform.Position().y; }
    testing::TestApp app{"TesteVazio"};
};

TEST(Fisica, BallFallsAndComesToRestOnTheFloor) {
    World w([](Scene& s) {
        Plate(s, "Chao", {0, -0.1f, 0}, {2, 0.1f, 2});
        Ball(s, "Bola", {0, 1, 0});
    });
    w.app.Wait(0.2);
    EXPECT_LT(w.Y("Bola"), 0.85f) << "the ball falls under gravity";
    w.app.Wait(3);
    EXPECT_NEAR(w.Y("Bola"), kRadius, 0.01f);
    EXPECT_LT(physics::LinearVelocity(w.app.Find("Bola")).Length(), 0.02f);
}

TEST(Fisica, FastBallsDoNotPassThroughAThinWall) {
    // Dropped from about 20 m, the balls move some 0.3 m per step onto a plate 1 cm thick; from
    // ten heights, some would land between two steps' positions on either side of it.
    World w([](Scene& s) {
        Plate(s, "Placa", {0, 0, 0}, {3, 0.005f, 3});
        for (int i = 0; i < 10; ++i) Ball(s, "Bola" + std::to_string(i), {0.25f * i - 1.2f, 20 + 0.031f * i, 0});
    });
    w.app.Wait(4);
    for (int i = 0; i < 10; ++i) EXPECT_GT(w.Y("Bola" + std::to_string(i)), 0.0f) << "ball " << i;
}

TEST(Fisica, HiddenColliderLetsBallsThroughAndShownAgainHoldsThem) {
    World w([](Scene& s) {
        Plate(s, "Chao", {0, -1.1f, 0}, {2, 0.1f, 2});
        GameObject& valve = Plate(s, "Valvula", {0, 0, 0}, {0.5f, 0.01f, 0.5f});
        valve.SetActive(false);
        Ball(s, "Primeira", {0, 0.5f, 0});
    });
    w.app.Wait(1.5);
    EXPECT_NEAR(w.Y("Primeira"), -1 + kRadius, 0.01f) << "a hidden valve does not collide";

    w.app.Find("Valvula").SetActive(true);
    Ball(w.app.scene(), "Segunda", {0, 0.5f, 0});
    w.app.Wait(1.5);
    EXPECT_NEAR(w.Y("Segunda"), 0.01f + kRadius, 0.01f) << "shown again, it holds the next ball";
}

TEST(Fisica, KinematicBodyFollowsItsParentAndCarriesTheBall) {
    World w([](Scene& s) {
        GameObject& lift = s.Create("Elevador");
        Plate(s, "Plataforma", {0, 0, 0}, {0.5f, 0.02f, 0.5f}, Motion::Kinematic, &lift);
        Ball(s, "Bola", {0, 0.1f, 0});
    });
    w.app.Wait(0.5);
    GameObject& lift = w.app.Find("Elevador");
    for (int i = 0; i < 60; ++i) {
        lift.transform.localPosition.y += 0.01f;
        w.app.Frames(1);
    }
    w.app.Wait(0.5);
    EXPECT_NEAR(w.Y("Bola"), 0.6f + 0.02f + kRadius, 0.02f);
}

TEST(Fisica, AKinematicWallThatJumpsFarInOneStepStillPushesTheBall) {
    World w([](Scene& s) {
        Plate(s, "Chao", {0, -0.1f, 0}, {2, 0.1f, 2});
        Plate(s, "Parede", {-0.2f, 0.2f, 0}, {0.02f, 0.2f, 0.5f}, Motion::Kinematic);
        Ball(s, "Bola", {0, kRadius, 0});
    });
    w.app.Wait(0.5);
    // 30 cm in one frame: far more than the wall's thickness and the ball's size.
    w.app.Find("Parede").transform.localPosition.x = 0.1f;
    w.app.Frames(1);
    EXPECT_GT(w.app.Find("Bola").transform.Position().x, 0.1f + 0.02f + kRadius - 0.01f)
        << "the wall swept the ball ahead of it instead of jumping over it";
}

TEST(Fisica, TriggerReportsEveryEntryByName) {
    World w([](Scene& s) {
        GameObject& volume = s.Create("Volume");
        physics::AddTrigger(volume, {0.3f, 0.1f, 0.3f});
        volume.AddComponent<Entradas>();
        Plate(s, "Chao", {0, -1.1f, 0}, {2, 0.1f, 2});
        Ball(s, "07(Clone)", {0, 0.5f, 0});
        Ball(s, "Fora", {1.5f, 0.5f, 0});
    });
    w.app.Wait(1.5);
    auto& nomes = w.app.Component<Entradas>()->nomes;
    EXPECT_EQ(nomes, std::vector<std::string>{"07(Clone)"}) << "once on the way through, never for the ball beside it";

    // Put back above the volume, the ball falls through it again and is reported again.
    w.app.Find("07(Clone)").transform.localPosition = {0, 0.5f, 0};
    w.app.Wait(1.5);
    EXPECT_EQ(nomes.size(), 2u);

    // A hidden volume reports nothing.
    w.app.Find("Volume").SetActive(false);
    w.app.Find("07(Clone)").transform.localPosition = {0, 0.5f, 0};
    w.app.Wait(1.5);
    EXPECT_EQ(nomes.size(), 2u);
}

TEST(Fisica, InstantiatedBallFallsWhileItsHiddenTemplateStays) {
    World w([](Scene& s) {
        GameObject& moldes = s.Create("Moldes");
        moldes.SetActive(false);
        Ball(s, "07", {0, 2, 0}, &moldes);
        Plate(s, "Chao", {0, -0.1f, 0}, {2, 0.1f, 2});
    });
    GameObject& clone = w.app.scene().Instantiate(w.app.Find("07"), {0, 1, 0}, Quat::Identity());
    EXPECT_EQ(clone.Name(), "07(Clone)");
    w.app.Wait(2);
    EXPECT_NEAR(w.Y("07(Clone)"), kRadius, 0.01f);
    EXPECT_EQ(w.Y("07"), 2.0f);
}

TEST(Fisica, ACompoundHoldsBallsOnEachOfItsBoxesAndLetsThemThroughBetweenThem) {
    // Two floor tiles 0.3 m apart in one body, the second one tilted; a ball over each tile rests
    // on it, a ball over the gap falls through, and the body follows its object when hidden.
    World w([](Scene& s) {
        GameObject& chao = s.Create("Chao");
        chao.transform.localPosition = {0, -0.1f, 0};
        physics::AddCompound(chao,
                             {{{-0.3f, 0, 0}, Quat::Identity(), {0.15f, 0.1f, 0.5f}},
                              {{0.3f, 0, 0}, Quat::AngleAxis(90, {0, 1, 0}), {0.5f, 0.1f, 0.15f}}},
                             Motion::Static);
        Ball(s, "Esquerda", {-0.3f, 0.5f, 0});
        Ball(s, "Direita", {0.3f, 0.5f, 0});
        Ball(s, "Vao", {0, 0.5f, 0});
    });
    w.app.Wait(1.5);
    EXPECT_NEAR(w.Y("Esquerda"), kRadius, 0.01f);
    EXPECT_NEAR(w.Y("Direita"), kRadius, 0.01f);
    EXPECT_LT(w.Y("Vao"), -1.0f);
    w.app.Find("Chao").SetActive(false);
    w.app.Wait(0.5);
    EXPECT_LT(w.Y("Esquerda"), -0.2f) << "a hidden compound lets balls through";
}

TEST(Fisica, LoadingAnotherScreenLeavesAnEmptyWorld) {
    World w([](Scene& s) {
        for (int i = 0; i < 5; ++i) Ball(s, "Bola" + std::to_string(i), {0, 0.2f * i, 0});
        Plate(s, "Chao", {0, -0.1f, 0}, {2, 0.1f, 2});
    });
    w.app.Wait(0.5);
    EXPECT_EQ(physics::BodyCount(w.app.engine()), 6u);
    w.app.Load("TesteVazio");
    EXPECT_EQ(physics::BodyCount(w.app.engine()), 0u);
    w.app.Load("TesteFisica");
    w.app.Wait(1);
    EXPECT_EQ(physics::BodyCount(w.app.engine()), 6u);
    EXPECT_NEAR(w.Y("Bola0"), kRadius, 0.01f) << "the reloaded screen starts over";
}

}  // namespace
}  // namespace varenda
