// Scenes: objects and their hierarchy, component hooks in frame order, routines, screen loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/ScreenRegistry.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { Trace().push_back(tag_ + ".Awake"); }
    void Start() override { Trace().push_back(tag_ + ".Start"); }
    void FixedUpdate() override { Trace().push_back(tag_ + ".FixedUpdate"); }
    void Update() override { Trace().push_back(tag_ + ".Update"); }
    void LateUpdate() override { Trace().push_back(tag_ + ".LateUpdate"); }
    void OnGUI() override { Trace().push_back(tag_ + ".OnGUI"); }
    ~Recorder() override { Trace().push_back(tag_ + ".Destroyed"); }

private:
    std::string tag_;
};

class Pacer : public Component {
public:
    std::vector<double> ticks;
    int endOfFrames = 0;
    bool flag = false;

    Routine Every(double seconds, int times) {
        for (int i = 0; i < times; ++i) {
            co_await WaitSeconds{seconds};
            ticks.push_back(engine().GetTime().time);
        }
    }
    Routine AtEndOfFrame() {
        co_await WaitEndOfFrame{};
        ++endOfFrames;
    }
    Routine WhenFlagged() {
        co_await WaitUntil{[this] { return flag; }};
        ticks.push_back(-1);
    }
};

void BuildTraceScreen(Scene& scene) {
    scene.Create("A").AddComponent<Recorder>("A");
    GameObject& hidden = scene.Create("Hidden");
    hidden.SetActive(false);
    scene.Create("B", &hidden).AddComponent<Recorder>("B");
}
void BuildPacerScreen(Scene& scene) { scene.Create("Pacer").AddComponent<Pacer>(); }

VARENDA_SCREEN("TesteOrdem", BuildTraceScreen);
VARENDA_SCREEN("TesteRotinas", BuildPacerScreen);

TEST(Scene, HooksRunInFrameOrderAndHiddenObjectsSleep) {
    Trace().clear();
    varenda::testing::TestApp app("TesteOrdem");
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.Awake", "B.Awake"}));
    Trace().clear();
    app.Frames(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnGUI"}));
    Trace().clear();
    app.Find("Hidden").SetActive(true);
    app.Frames(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                                                 "A.LateUpdate", "B.LateUpdate", "A.OnGUI", "B.OnGUI"}));
}

TEST(Scene, ASlowFrameRunsSeveralFixedStepsAndAFastOneMayRunNone) {
    Trace().clear();
    varenda::testing::TestApp app("TesteOrdem", 0.25f);
    app.Frames(1);
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "A.FixedUpdate"), 15);
    Trace().clear();
    app.SetFrameTime(1.0f / 120);
    app.Frames(4);
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "A.FixedUpdate"), 2);
}

TEST(Scene, LoadingIsDeferredToTheEndOfTheFrameAndDestroysTheOldScreen) {
    Trace().clear();
    varenda::testing::TestApp app("TesteOrdem");
    app.Frames(1);
    app.engine().LoadScene("TesteRotinas");
    EXPECT_EQ(app.engine().CurrentSceneName(), "TesteOrdem");
    Trace().clear();
    app.Frames(1);
    EXPECT_EQ(app.engine().CurrentSceneName(), "TesteRotinas");
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnGUI", "B.Destroyed",
                                                 "A.Destroyed"}));
}

TEST(Scene, EachScreenIsLaidOutOnTheCanvasHeightItWasBuiltFor) {
    varenda::testing::TestApp app("TesteOrdem", 1.0f / 60, varenda::testing::TestSettings(), 1600);
    EXPECT_FLOAT_EQ(app.engine().CanvasHeight(), 1600);
    EXPECT_EQ(app.scene().camera.viewport, (Rect{0, 0, kCanvasWidth, 1600}));
    // The screen turned (a phone to landscape, a window resized): the shown screen keeps its
    // layout, the next one takes the new shape, and a height out of range gives the 16:9 one.
    const struct {
        float host, built;
    } cases[] = {{1560, 1560}, {1680, 1680}, {1280, 1280}, {2000, 1280}, {900, 1280}, {1599.6f, 1600}};
    for (const auto& c : cases) {
        app.host().SetCanvasHeight(c.host);
        EXPECT_FLOAT_EQ(app.engine().CanvasHeight(), app.scene().CanvasHeight());
        app.Load("TesteRotinas");
        EXPECT_FLOAT_EQ(app.scene().CanvasHeight(), c.built) << c.host;
        EXPECT_FLOAT_EQ(app.scene().CanvasArea().h, c.built);
    }
    // A banner at the bottom sits at the bottom of the tall canvas.
    app.host().SetCanvasHeight(1560);
    app.Load("TesteRotinas");
    EXPECT_EQ(BannerRect(AdSize::SmartBanner, AdPosition::Bottom, app.engine().CanvasHeight()),
              (Rect{0, 1560 - kBannerHeight, kCanvasWidth, kBannerHeight}));
}

TEST(Scene, UnknownScreenIsLoggedAndTheCurrentOneStays) {
    varenda::testing::TestApp app("TesteOrdem");
    app.engine().LoadScene("NaoExiste");
    app.Frames(1);
    EXPECT_EQ(app.engine().CurrentSceneName(), "TesteOrdem");
    EXPECT_TRUE(app.LogHas("Screen \"NaoExiste\" is not in this build; staying on \"TesteOrdem\""));
}

TEST(Scene, InstantiateNamesTheCopyAndCopiesItsChildren) {
    varenda::testing::TestApp app("TesteRotinas");
    GameObject& ball = app.scene().Create("07");
    ball.render = RenderDesc{MeshKind::Sphere, {0.1f, 0.1f, 0.1f}, Color::Red(), "7"};
    app.scene().Create("Numero", &ball).AddWidget(WidgetKind::Label, {}).text = "7";
    GameObject& copy = app.scene().Instantiate(ball, {1, 2, 3}, Quat::Identity());
    EXPECT_EQ(copy.Name(), "07(Clone)");
    EXPECT_EQ(copy.transform.Position(), (Vec3{1, 2, 3}));
    ASSERT_TRUE(copy.render);
    EXPECT_EQ(copy.render->label, "7");
    ASSERT_EQ(copy.Children().size(), 1u);
    EXPECT_EQ(copy.Children()[0]->Text(), "7");
    EXPECT_EQ(app.scene().Find("07(Clone)"), &copy);

    app.scene().Destroy(copy);
    EXPECT_EQ(app.scene().Find("07(Clone)"), nullptr);
    app.Frames(1);
    EXPECT_EQ(ball.Children().size(), 1u);
    EXPECT_EQ(app.scene().Objects().size(), 3u);  // Pacer, 07 and its label; the copy went with its child
}

TEST(Scene, AChildFollowsItsParentsPlacement) {
    varenda::testing::TestApp app("TesteRotinas");
    GameObject& parent = app.scene().Create("Pai");
    GameObject& child = app.scene().Create("Filho", &parent);
    parent.transform.localPosition = {1, 2, 3};
    parent.transform.localRotation = Quat::AngleAxis(90, {0, 0, 1});
    child.transform.localPosition = {1, 0, 0};
    Vec3 p = child.transform.Position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 3, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    child.transform.SetPosition({0, 0, 0});
    Vec3 back = child.transform.Position();
    EXPECT_NEAR(back.Length(), 0, 1e-5);
    EXPECT_EQ(parent.FindChild("Filho"), &child);
}

TEST(Routines, WaitSecondsResumesInTheFirstFrameItsTimeHasCome) {
    varenda::testing::TestApp app("TesteRotinas");
    auto* p = app.Component<Pacer>();
    app.Frames(1);  // t = 1/60
    p->StartRoutine("Every", p->Every(0.3, 2));
    app.Frames(17);
    EXPECT_TRUE(p->ticks.empty());
    app.Frames(1);  // 18 frames of 1/60 s later
    ASSERT_EQ(p->ticks.size(), 1u);
    EXPECT_NEAR(p->ticks[0], 19.0 / 60, 1e-6);
    app.Frames(18);
    ASSERT_EQ(p->ticks.size(), 2u);
    EXPECT_NEAR(p->ticks[1], 37.0 / 60, 1e-6);
}

TEST(Routines, PausesInARowAddUpToTheirSumAtAnyFrameRate) {
    // 0.3 s is no whole number of frames at 144 or 30 frames a second: a pause measured from
    // the frame that resumed would gain up to a frame each time.
    for (double quadro : {1.0 / 144, 1.0 / 60, 1.0 / 30}) {
        varenda::testing::TestApp app("TesteRotinas");
        app.SetFrameTime(static_cast<float>(quadro));
        auto* p = app.Component<Pacer>();
        app.Frames(1);
        const double inicio = app.engine().GetTime().time;
        p->StartRoutine("Every", p->Every(0.3, 100));
        app.Wait(31);
        ASSERT_EQ(p->ticks.size(), 100u);
        for (std::size_t k = 0; k < p->ticks.size(); ++k) {
            double devido = inicio + 0.3 * static_cast<double>(k + 1);
            EXPECT_GE(p->ticks[k], devido - 1e-6) << "pause " << k + 1 << " at " << 1 / quadro << " fps";
            EXPECT_LT(p->ticks[k], devido + quadro) << "pause " << k + 1 << " at " << 1 / quadro << " fps";
        }
    }
}

TEST(Routines, StopByNameCancelsOnlyThatName) {
    varenda::testing::TestApp app("TesteRotinas");
    auto* p = app.Component<Pacer>();
    p->StartRoutine("Sortear", p->Every(0.1, 1));
    p->StartRoutine("Sortear", p->Every(0.1, 1));
    p->StartRoutine("Outro", p->Every(0.1, 1));
    p->StopRoutines("Sortear");
    app.Wait(0.5);
    EXPECT_EQ(p->ticks.size(), 1u);
}

TEST(Routines, EndOfFrameAndUntil) {
    varenda::testing::TestApp app("TesteRotinas");
    auto* p = app.Component<Pacer>();
    p->StartRoutine("Fim", p->AtEndOfFrame());
    p->StartRoutine("Flag", p->WhenFlagged());
    EXPECT_EQ(p->endOfFrames, 0);
    app.Frames(1);
    EXPECT_EQ(p->endOfFrames, 1);
    app.Frames(3);
    EXPECT_TRUE(p->ticks.empty());
    p->flag = true;
    app.Frames(1);
    EXPECT_EQ(p->ticks, std::vector<double>{-1});
}

TEST(Routines, DieWithTheirScreen) {
    varenda::testing::TestApp app("TesteRotinas");
    auto* p = app.Component<Pacer>();
    p->StartRoutine("Every", p->Every(0.1, 100));
    app.Load("TesteOrdem");
    app.Wait(1);  // a routine left running would touch the destroyed component
    EXPECT_EQ(app.engine().CurrentSceneName(), "TesteOrdem");
}

}  // namespace
}  // namespace varenda
