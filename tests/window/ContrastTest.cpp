// Every text of every screen reads on what lies under it: at least 4.5 to 1, or 3 to 1 for
// text of 24 pixels and more drawn bold, the contrast ratio of relative luminances.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ScreenTexts.h"
#include "ScreenVisits.h"
#include "screens/Theme.h"

namespace varenda {
namespace {

using testing::ShownText;
using testing::TestApp;

std::string Hex(Color c) {
    char buf[16];
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

TEST(Contrast, MeasuresAsTheAccessibilityGuidelinesDo) {
    EXPECT_NEAR(screens::theme::Contrast(Color::White(), Color::Black()), 21, 0.01);
    // The lightest grey that passes on white, and pure red on white.
    EXPECT_NEAR(screens::theme::Contrast(Color::Hex(0x767676), Color::White()), 4.54, 0.01);
    EXPECT_NEAR(screens::theme::Contrast(Color::Red(), Color::White()), 4.0, 0.01);
    // Channels beyond 1 count as drawn: the aqua of 255 and 234 is cyan.
    EXPECT_FLOAT_EQ(screens::theme::Luminance({0, 255, 234, 1}), screens::theme::Luminance({0, 1, 1, 1}));
    // White on the LotoMania orange and the Dia de Sorte gold fails; they take the dark text.
    EXPECT_LT(screens::theme::Contrast(Color::White(), screens::theme::kLotoMania), 3);
    EXPECT_EQ(screens::theme::InkOn(screens::theme::kLotoMania), screens::theme::kDarkText);
    EXPECT_EQ(screens::theme::InkOn(screens::theme::kDiadeSorte), screens::theme::kDarkText);
    EXPECT_EQ(screens::theme::InkOn(screens::theme::kQuina), screens::theme::kText);
}

class ContrastTest : public testing::WithFonts, public ::testing::WithParamInterface<float> {
protected:
    // Every text of the screen, shown or not: a hidden one is looked at as it shows, with the
    // hidden panels that hold it shown and the rest of the screen as it is.
    void CheckTexts(const Scene& scene, const std::string& where) {
        const WidgetOrder shown = OrderWidgets(scene);
        for (const auto& object : scene.Objects()) {
            // A label still empty is looked at with a number in it: most wait for a drawn one.
            std::optional<ShownText> text = testing::TextOf(fonts_, *object, testing::EmptyText::Sample);
            if (!text) continue;
            std::vector<GameObject*> hidden;
            for (GameObject* o = object.get(); o; o = o->Parent())
                if (!o->ActiveSelf()) hidden.push_back(o);
            for (GameObject* o : hidden) o->SetActive(true);
            const WidgetOrder order = hidden.empty() ? shown : OrderWidgets(scene);
            Check(scene, order, *text, where);
            for (GameObject* o : hidden) o->SetActive(false);
        }
    }

    void Check(const Scene& scene, const WidgetOrder& order, const ShownText& text,
               const std::string& where) {
        const bool large = text.bold && text.drawn >= screens::theme::kLargeText - 0.01f;
        const float least = large ? screens::theme::kMinContrastLarge : screens::theme::kMinContrast;
        // Under both ends and the middle of every line.
        for (const Rect& line : text.lines) {
            const float inset = std::min(4.0f, line.w / 2);
            for (float x : {line.x + inset, line.x + line.w / 2, line.x + line.w - inset}) {
                const Color under = testing::ColourUnder(scene, order, *text.object, x, line.y + line.h / 2);
                const float ratio = screens::theme::Contrast(text.ink, under);
                if (ratio >= least) continue;
                char figure[32];
                std::snprintf(figure, sizeof figure, "%.2f", ratio);
                const std::string pair = Hex(text.ink) + " on " + Hex(under);
                failures_.Add(where,
                              text.object->Name() + " \"" + text.text + "\" " + pair + " is " + figure +
                                  " to 1, less than " + (large ? "3" : "4.5"),
                              pair);
                return;
            }
        }
    }

    testing::Findings failures_;
};

// On each canvas height a phone's shape gives: a taller screen moves its bands over other colours.
TEST_P(ContrastTest, EveryTextOfEveryScreenReadsOnWhatLiesUnderIt) {
    for (const testing::ScreenVisit& visit : testing::AllScreenVisits())
        testing::Visit(
            visit, [this](TestApp& app, const std::string& where) { CheckTexts(app.scene(), where); }, GetParam());
    EXPECT_TRUE(failures_.Empty()) << failures_.Text();
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, ContrastTest, ::testing::ValuesIn(testing::kCheckedCanvasHeights),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return "Height" + std::to_string(static_cast<int>(info.param));
                         });

TEST(Contrast, EveryNumberAndLetterOnAThreeDimensionalObjectReads) {
    testing::Findings failures;
    testing::EachScreenAsItLoads([&failures](TestApp& app, const std::string& screen) {
        // Ball templates included: they wait hidden until the spawner copies them.
        for (const auto& o : app.scene().Objects()) {
            if (!o->render || o->render->label.empty()) continue;
            const float ratio = screens::theme::Contrast(o->render->labelColor, o->render->color);
            if (ratio < screens::theme::kMinContrast)
                failures.Add(screen, o->Name() + " \"" + o->render->label + "\" " + Hex(o->render->labelColor) +
                                         " on " + Hex(o->render->color),
                             Hex(o->render->labelColor) + " on " + Hex(o->render->color));
        }
    });
    EXPECT_TRUE(failures.Empty()) << failures.Text();
}

}  // namespace
}  // namespace varenda
