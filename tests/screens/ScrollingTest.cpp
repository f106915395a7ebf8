// Long content scrolls as a phone's does, driven by the script steps a user's finger and wheel
// make: a drag moves it by the finger's distance, a flick throws it on to the end and no
// further, a wheel notch throws it a little, a tap that does not move still presses what is
// under it, and a drag that begins on a button never presses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scroller.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

using testing::TestApp;

struct Case {
    const char* what;
    const char* screen;
    std::function<void(TestApp&)> open;  // brings the scrolled content into view
    const char* box;                      // the scrolled window
    const char* button;                   // a button that a tap presses and a drag does not
    std::function<bool(TestApp&)> pressed;  // the button's press took effect
};

float Scrolled(TestApp& app, const char* box) { return app.Find(box).GetWidget().scrollY; }

Rect Centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2, 0, 0}; }

void Drag(TestApp& app, float x, float y1, float y2, double seconds) {
    ASSERT_FALSE(app.driver().Drag(x, y1, x, y2, seconds));
}

TEST(Scrolling, HelpAndLastGamesFollowTheFingerCoastToTheEndAndStillPress) {
    const Case cases[] = {
        {"the help panel", "Menu", [](TestApp& app) { app.Press("MenuHelp"); }, "AjudaRolagem", "RateUs",
         [](TestApp& app) { return app.host().OpenedUrls().size() == 1; }},
        {"the LotoMania and generic page", "Ultimos", [](TestApp& app) { app.Press("MostrarLotoManiaGenerico"); },
         "PaginaLotoManiaGenerico", "ResultadoLotoMania",
         [](TestApp& app) { return app.engine().CurrentSceneName() == "LotoManiaResultado"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp app(c.screen);
        app.Frames(1);
        c.open(app);
        app.Frames(1);
        const Rect box = app.Find(c.box).CanvasRect();
        const float x = box.x + box.w / 2, y = box.y + box.h * 0.7f;
        ASSERT_EQ(Scrolled(app, c.box), 0);

        // A slow drag up of 30 pixels moves the content 30 pixels, not a line more or less.
        Drag(app, x, y, y - 30, 1.0);
        EXPECT_NEAR(Scrolled(app, c.box), 30, 0.01);
        app.Wait(2);
        const float rest = Scrolled(app, c.box);
        EXPECT_GE(rest, 30);
        EXPECT_LT(rest, 60) << "a slow finger throws it only a little";

        // How far the content reaches past the window.
        float reach = 0;
        for (const GameObject* child : app.Find(c.box).Children())
            if (child->HasWidget()) reach = std::max(reach, child->GetWidget().rect.y + child->GetWidget().rect.h);
        const float limit = reach - app.Find(c.box).GetWidget().rect.h;
        ASSERT_GT(limit, 40) << "the content is taller than its window";

        // A flick throws it on past the finger, to the end and no further.
        Drag(app, x, y, y - 40, 0.05);
        const float lifted = Scrolled(app, c.box);
        EXPECT_NEAR(lifted, std::min(limit, rest + 40), 0.01);
        app.Wait(3);
        const float coasted = Scrolled(app, c.box);
        EXPECT_TRUE(coasted > lifted + 40 || coasted == limit) << "it coasts on: " << lifted << " to " << coasted;
        Drag(app, x, y, y - 300, 0.05);
        app.Wait(3);
        EXPECT_FLOAT_EQ(Scrolled(app, c.box), limit) << "it stops at the end";
        app.Wait(1);
        EXPECT_FLOAT_EQ(Scrolled(app, c.box), limit) << "at rest";

        // A notch of the wheel towards the start throws it back by pixels, not by the whole way.
        ASSERT_FALSE(app.driver().Wheel(x, y, 1));
        app.Wait(2);
        const float notch = Scroller::kNotchSpeed / Scroller::kFriction;
        EXPECT_NEAR(limit - Scrolled(app, c.box), std::min(limit, notch), 3);
        // Dragged down past the start, it stops at the start.
        Drag(app, x, box.y + 10, box.y + box.h - 10, 0.05);
        app.Wait(3);
        EXPECT_EQ(Scrolled(app, c.box), 0);

        // A drag that begins on a button does not press it; a tap that does not move does.
        const Rect button = Centre(app.Find(c.button).CanvasRect());
        Drag(app, button.x, button.y, button.y - 60, 0.3);
        app.Frames(2);
        EXPECT_FALSE(c.pressed(app));
        ASSERT_FALSE(app.driver().Tap(button.x, button.y));
        app.Frames(2);
        EXPECT_TRUE(c.pressed(app));
    }
}

// While what a window holds fits it, neither a finger nor the wheel moves it.
TEST(Scrolling, ContentThatFitsStaysPut) {
    TestApp app("Ultimos");
    app.Frames(1);
    const Rect box = app.Find("PaginaLoterias").CanvasRect();
    const float x = box.x + box.w / 2, y = box.y + box.h / 2;
    Drag(app, x, y, y - 300, 0.05);
    ASSERT_FALSE(app.driver().Wheel(x, y, -3));
    app.Wait(2);
    EXPECT_EQ(Scrolled(app, "PaginaLoterias"), 0);
    // The results buttons under the page still answer a tap.
    const Rect quina = Centre(app.Find("ResultadosQuina").CanvasRect());
    ASSERT_FALSE(app.driver().Tap(quina.x, quina.y));
    app.Frames(2);
    EXPECT_EQ(app.engine().CurrentSceneName(), "QuinaResultado");
}

}  // namespace
}  // namespace varenda
