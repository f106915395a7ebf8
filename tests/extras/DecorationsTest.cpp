// The decorative components on bare objects, stepped with exact frame times.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "extras/BackGroudRunner.h"
#include "extras/BackGroundMovie.h"
#include "extras/Helice.h"
#include "extras/PlanetMegaSena.h"
#include "extras/Rotator.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

using testing::TestApp;

// How far apart two rotations are: the largest difference of their components, with q and −q
// taken as the same rotation.
float Apart(Quat a, Quat b) {
    if (a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z < 0) b = {-b.w, -b.x, -b.y, -b.z};
    return std::max({std::fabs(a.w - b.w), std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)});
}

struct Row {
    const char* rule;
    float frameTime;
    long frames;  // run before the check
    std::function<void(Scene&)> build;
    std::function<void(TestApp&)> check;
};

// 90 frames turn the letters by 45 degrees and the planet by 9, at any frame rate.
Row PlanetRow(const char* rule, float frameTime) {
    return {rule, frameTime, 90,
            [](Scene& s) {
                auto& p = s.Create("Planeta").AddComponent<extras::PlanetMegaSena>();
                p.Planet = &s.Create("Planet");
                p.Letras = &s.Create("Letras");
            },
            [](TestApp& app) {
                EXPECT_NEAR(app.Find("Letras").transform.EulerAngles().y, 45, 0.01);
                EXPECT_NEAR(app.Find("Planet").transform.EulerAngles().y, 9, 0.01);
            }};
}

TEST(Decorations, EachRuleWithControlledFrameTimes) {
    const Row rows[] = {
        {"Rotator turns by (15, 30, 45) degrees a second as one Z-X-Y rotation", 0.25f, 2,
         [](Scene& s) { s.Create("Cubo").AddComponent<extras::Rotator>(); },
         [](TestApp& app) {
             Quat step = Quat::Euler(3.75f, 7.5f, 11.25f);
             EXPECT_LT(Apart(app.Find("Cubo").transform.localRotation, step * step), 1e-5f);
         }},
        // Its check runs the frames itself, to look at every draw.
        {"Helice draws a whole speed in [0, 500) every frame and turns by it about y", 0.01f, 0,
         [](Scene& s) { s.Create("Helice").AddComponent<extras::Helice>(); },
         [](TestApp& app) {
             // Over many frames the draws reach both ends and never 500.
             auto& helice = *app.Find("Helice").GetComponent<extras::Helice>();
             int low = 1000, high = -1;
             for (int i = 0; i < 20000; ++i) {
                 Quat before = app.Find("Helice").transform.localRotation;
                 app.Frames(1);
                 low = std::min(low, helice.velocidade);
                 high = std::max(high, helice.velocidade);
                 if (i < 50) {
                     Quat turn = before * Quat::AngleAxis(helice.velocidade * 0.01f, {0, 1, 0});
                     EXPECT_LT(Apart(app.Find("Helice").transform.localRotation, turn), 1e-5f);
                 }
             }
             EXPECT_EQ(low, 0);
             EXPECT_EQ(high, 499);
         }},
        PlanetRow("PlanetMegaSena steps per frame at 30 frames a second", 1.0f / 30),
        PlanetRow("PlanetMegaSena takes the same steps at 120 frames a second", 1.0f / 120),
        {"BackGroudRunner's offset is time since start times its speed", 0.5f, 25,
         [](Scene& s) {
             GameObject& o = s.Create("Fundo");
             o.AddWidget(WidgetKind::Image, {0, 0, 720, 1280}).textureOffsetY = 0.3f;
             o.AddComponent<extras::BackGroudRunner>();
         },
         [](TestApp& app) {
             EXPECT_FLOAT_EQ(app.Find("Fundo").GetWidget().textureOffsetX, -0.25f);  // 12.5 s × −0.02
             EXPECT_EQ(app.Find("Fundo").GetWidget().textureOffsetY, 0);
         }},
        {"BackGroundMovie drifts forward 5 s and back 5 s; exactly 5 keeps the speed", 1.0f, 10,
         [](Scene& s) { s.Create("Filme").AddComponent<extras::BackGroundMovie>(); },
         [](TestApp& app) {
             // Frame 1 moves by the starting 0; frames 2 to 6 forward (frame 5 lands on exactly 5
             // and keeps going forward); frames 7 to 10 back. Frame 10 reaches 0 and starts anew.
             auto& movie = *app.Find("Filme").GetComponent<extras::BackGroundMovie>();
             Vec3 p = app.Find("Filme").transform.localPosition;
             EXPECT_NEAR(p.x, 10.01f, 1e-3);
             EXPECT_NEAR(p.y, 10.01f, 1e-3);
             EXPECT_NEAR(p.z, 10.01f, 1e-3);
             EXPECT_FLOAT_EQ(movie.tempo, 10);
             EXPECT_FLOAT_EQ(movie.velocidad, -10.01f);
             app.Frames(1);
             EXPECT_FLOAT_EQ(movie.velocidad, 10.01f);  // the next cycle starts forward
         }},
        {"BackGroundMovie landing on exactly 5 keeps a speed of its own", 1.0f, 1,
         [](Scene& s) {
             auto& m = s.Create("Filme").AddComponent<extras::BackGroundMovie>();
             m.velocidad = -3;
             m.tempo = 6;
         },
         [](TestApp& app) {
             auto& movie = *app.Find("Filme").GetComponent<extras::BackGroundMovie>();
             EXPECT_FLOAT_EQ(movie.tempo, 5);
             EXPECT_FLOAT_EQ(movie.velocidad, -3);
             EXPECT_NEAR(app.Find("Filme").transform.localPosition.x, -3, 1e-5);
         }},
        {"BackGroundMovie moves along its own axes", 1.0f, 2,
         [](Scene& s) {
             GameObject& o = s.Create("Filme");
             o.transform.localRotation = Quat::AngleAxis(90, {0, 0, 1});
             o.AddComponent<extras::BackGroundMovie>();
         },
         [](TestApp& app) {
             // The second frame moves (10.01, 10.01, 10.01) in its own frame: own x is world y,
             // own y is world −x.
             Vec3 p = app.Find("Filme").transform.localPosition;
             EXPECT_NEAR(p.x, -10.01f, 1e-3);
             EXPECT_NEAR(p.y, 10.01f, 1e-3);
             EXPECT_NEAR(p.z, 10.01f, 1e-3);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        // A screen that is not in the build: an empty one, for bare objects.
        TestApp app("Bancada", row.frameTime);
        row.build(app.scene());
        app.Frames(row.frames);
        row.check(app);
    }
}

}  // namespace
}  // namespace varenda
