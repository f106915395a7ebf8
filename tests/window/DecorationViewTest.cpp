// The 3D views on every phone shape (720 × 1280, × 1560, × 1600): each object a view shows lies
// whole inside it, none cut at the view's edge or the canvas's; and the numbers on the balls in
// a globe's drum are large enough to read in the window at its own size.
#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Renderer3D.h"
#include "ScreenTexts.h"
#include "ScreenVisits.h"
#include "core/Catalogo.h"
#include "screens/globe/Globo.h"

namespace varenda {
namespace {

using testing::TestApp;

constexpr float kRadians = kPi / 180;

/// A camera's projection onto the canvas.
class Projection {
public:
    explicit Projection(const Camera& c) : camera_(c) {
        forward_ = Normalize(c.target - c.position);
        right_ = Normalize(Cross(forward_, c.up));
        up_ = Cross(right_, forward_);
        focal_ = c.viewport.h / 2 / std::tan(c.fovDegrees / 2 * kRadians);
    }
    /// Depth along the line of sight (unit: meter).
    float Depth(Vec3 p) const { return Dot(p - camera_.position, forward_); }
    /// Where `p` lands on the canvas (in front of the camera only).
    Vec3 Canvas(Vec3 p) const {
        const Vec3 d = p - camera_.position;
        const float depth = Dot(d, forward_);
        const float x = Dot(d, right_) / depth * focal_ * (camera_.mirrored ? -1.0f : 1.0f);
        const float y = Dot(d, up_) / depth * focal_;
        const Rect& v = camera_.viewport;
        return {v.x + v.w / 2 + x, v.y + v.h / 2 - y, depth};
    }
    Vec3 Right() const { return right_; }
    Vec3 Up() const { return up_; }
    float Focal() const { return focal_; }

private:
    const Camera& camera_;
    Vec3 forward_, right_, up_;
    float focal_ = 0;
};

// Points of an object's outline: a box's corners, a sphere's rim as the camera sees it, a
// cylinder's or drum's two end circles.
std::vector<Vec3> Outline(const GameObject& o, const Projection& view) {
    const RenderDesc& d = *o.render;
    const Vec3 at = o.transform.Position();
    const Quat turn = o.transform.Rotation();
    std::vector<Vec3> points;
    constexpr int kSteps = 32;
    if (d.mesh == MeshKind::Sphere) {
        const float r = d.size.x / 2;
        for (int i = 0; i < kSteps; ++i) {
            const float a = 2 * kPi * i / kSteps;
            points.push_back(at + view.Right() * (r * std::cos(a)) + view.Up() * (r * std::sin(a)));
        }
    } else if (d.mesh == MeshKind::Box) {
        for (int i = 0; i < 8; ++i)
            points.push_back(at + turn.Rotate(Vec3{(i & 1 ? 0.5f : -0.5f) * d.size.x, (i & 2 ? 0.5f : -0.5f) * d.size.y,
                                              (i & 4 ? 0.5f : -0.5f) * d.size.z}));
    } else {
        // A cylinder stands along its y, a drum lies along its x; both d.size.x across.
        const bool drum = d.mesh == MeshKind::Drum;
        const float r = d.size.x / 2, half = d.size.y / 2;
        for (float end : {-half, half})
            for (int i = 0; i < kSteps; ++i) {
                const float a = 2 * kPi * i / kSteps;
                const float u = r * std::cos(a), v = r * std::sin(a);
                points.push_back(at + turn.Rotate(drum ? Vec3{end, u, v} : Vec3{u, end, v}));
            }
    }
    return points;
}

std::string Describe(Rect r) {
    return "(" + std::to_string(static_cast<int>(std::lround(r.x))) + ", " +
           std::to_string(static_cast<int>(std::lround(r.y))) + ", " +
           std::to_string(static_cast<int>(std::lround(r.w))) + " × " +
           std::to_string(static_cast<int>(std::lround(r.h))) + ")";
}

class DecorationViewAtHeight : public ::testing::TestWithParam<float> {};

std::string HeightName(const ::testing::TestParamInfo<float>& info) {
    return "Height" + std::to_string(static_cast<int>(info.param));
}

// Every object a screen's 3D view draws is whole in the view and on the canvas, or wholly out
// of sight (the loader above a globe's view); the ball mini-game's world, which runs past its
// view on every side, is not a decoration.
TEST_P(DecorationViewAtHeight, EveryObjectShownLiesWholeInItsView) {
    testing::Findings failures;
    const float height = GetParam();
    for (const testing::ScreenVisit& visit : testing::AllScreenVisits()) {
        if (visit.screen == "JogoDaBola") continue;
        testing::Visit(visit, [&](TestApp& app, const std::string& where) {
            const Camera& camera = app.scene().camera;
            if (!camera.enabled) return;
            const Projection view(camera);
            const Rect& v = camera.viewport;
            const Rect area{v.x, std::max(v.y, 0.0f), v.w, std::min(v.y + v.h, height) - std::max(v.y, 0.0f)};
            for (const auto& o : app.scene().Objects()) {
                if (!o->render || !o->ActiveInHierarchy()) continue;
                float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
                bool behind = false;
                for (Vec3 p : Outline(*o, view)) {
                    if (view.Depth(p) <= 0.01f) {
                        behind = true;
                        break;
                    }
                    const Vec3 c = view.Canvas(p);
                    left = std::min(left, c.x), right = std::max(right, c.x);
                    top = std::min(top, c.y), bottom = std::max(bottom, c.y);
                }
                const Rect box{left, top, right - left, bottom - top};
                const bool outOfSight = !behind && (right < v.x || left > v.x + v.w || bottom < v.y || top > v.y + v.h);
                if (outOfSight) continue;
                constexpr float kTolerance = 0.5f;
                const bool whole = !behind && left >= area.x - kTolerance && right <= area.x + area.w + kTolerance &&
                                   top >= area.y - kTolerance && bottom <= area.y + area.h + kTolerance;
                if (!whole)
                    failures.Add(where, o->Name() + " " + Describe(box) + " crosses the edge of its view " + Describe(area),
                                 o->Name());
            }
        }, height);
    }
    EXPECT_TRUE(failures.Empty()) << failures.Text();
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, DecorationViewAtHeight, ::testing::ValuesIn(testing::kCheckedCanvasHeights),
                         HeightName);

class BallNumbersTest : public testing::WithFonts, public ::testing::WithParamInterface<float> {};

// A ball in the drum's middle plane, its number on the badge the renderer turns to the camera:
// its diameter and the height of its digits on the canvas, from the camera the screen sets and
// the label layout the renderer draws; every number at least 0.7 of a ball's diameter high.
// The generic globe is not held to it: its hundred balls share a view a third of the screen
// tall, which grows as fewer are chosen.
TEST_P(BallNumbersTest, TheNumbersOnTheBallsInTheDrumRead) {
    struct Case {
        const char* screen;
        core::Chave chave;
        float leastDigits;  // (unit: canvas pixel) at 1280, 1560 and 1600
        float leastDigitsTall;
    };
    for (const Case& c : {Case{"MegaSenaGlobo", core::Chave::MegaSena, 18.5f, 26},
                          Case{"QuinaGlobo", core::Chave::Quina, 18.5f, 26},
                          Case{"LotoFacilGlobo", core::Chave::LotoFacil, 18.5f, 26},
                          Case{"LotoManiaGlobo", core::Chave::LotoMania, 13, 21.5f}}) {
        TestApp app(c.screen, 1.0f / 60.0f, testing::TestSettings(), GetParam());
        app.Frames(1);
        const Camera& camera = app.scene().camera;
        const Projection view(camera);
        const float diameter = 2 * screens::globe::kRaioBola * view.Focal() / view.Depth(camera.target);
        const core::Modalidade& jogo = core::ModalidadeDe(c.chave);
        float digits = 1e9f;
        for (int n = jogo.MenorNumero; n <= jogo.MaiorNumero; ++n)
            digits = std::min(digits, diameter * frontend::Renderer3D::BallLabelHeight(*fonts_.Largest(),
                                                                                      core::DoisDigitos(n)));
        std::printf("%s at %d: ball %.1f px across, digits %.1f px high (%.3f)\n", c.screen,
                    static_cast<int>(GetParam()), diameter, digits, digits / diameter);
        EXPECT_GE(digits, GetParam() > kCanvasHeight ? c.leastDigitsTall : c.leastDigits) << c.screen;
        EXPECT_GE(digits, 0.7f * diameter) << c.screen;
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, BallNumbersTest, ::testing::ValuesIn(testing::kCheckedCanvasHeights),
                         HeightName);

}  // namespace
}  // namespace varenda
