// The scrolled offset under simulated time: it follows a drag, coasts after a flick and slows to
// rest within its limits, turns with the wheel, and stops where a button puts it.
#include <gtest/gtest.h>

#include "platform/Scroller.h"

namespace varenda {
namespace {

constexpr float kFrame = 1.0f / 60;

void Coast(Scroller& s, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) s.Step(kFrame);
}

TEST(Scroller, FollowsTheFingerAndKeepsStillWhenItStopsBeforeLifting) {
    Scroller s;
    s.SetLimit(1000);
    for (int i = 0; i < 10; ++i) s.Drag(-5, kFrame), s.Step(kFrame);
    EXPECT_FLOAT_EQ(s.Offset(), 50);
    Coast(s, 0.5f);  // held still
    s.Release();
    Coast(s, 2);
    EXPECT_FLOAT_EQ(s.Offset(), 50);
    EXPECT_FALSE(s.Moving());
}

TEST(Scroller, AFlickCoastsOnSlowsAndComesToRest) {
    Scroller s;
    s.SetLimit(100000);
    for (int i = 0; i < 3; ++i) s.Drag(-30, kFrame);  // 1800 pixels a second, upwards
    s.Release();
    const float lifted = s.Offset();
    EXPECT_FLOAT_EQ(lifted, 90);
    s.Step(kFrame);
    const float first = s.Velocity();
    EXPECT_GT(first, 1000);
    Coast(s, 0.5f);
    EXPECT_LT(s.Velocity(), first / 2);
    Coast(s, 3);
    EXPECT_FALSE(s.Moving());
    // The distance coasted is the speed over the friction, whatever the frame rate.
    EXPECT_NEAR(s.Offset() - lifted, first / Scroller::kFriction, first / Scroller::kFriction * 0.1f);
}

TEST(Scroller, StaysWithinItsLimitsAndStopsAtAnEnd) {
    struct Case {
        const char* what;
        float drag;  // each of three frames
        float expected;
    };
    for (const Case& c : {Case{"past the end", -400, 300}, Case{"past the start", 400, 0}}) {
        Scroller s;
        s.SetLimit(300);
        for (int i = 0; i < 3; ++i) s.Drag(c.drag, kFrame);
        s.Release();
        Coast(s, 3);
        EXPECT_FLOAT_EQ(s.Offset(), c.expected) << c.what;
        EXPECT_FALSE(s.Moving()) << c.what;
    }
    // Less content than its window: nothing to scroll.
    Scroller none;
    none.SetLimit(-20);
    none.Wheel(-5);
    Coast(none, 2);
    EXPECT_FLOAT_EQ(none.Offset(), 0);
}

TEST(Scroller, TheWheelThrowsAFewLinesANotchAndAButtonStopsTheCoasting) {
    Scroller s;
    s.SetLimit(5000);
    s.Wheel(-1);
    Coast(s, 3);
    const float notch = s.Offset();
    EXPECT_NEAR(notch, Scroller::kNotchSpeed / Scroller::kFriction, 5);
    s.Wheel(-2);
    Coast(s, 3);
    EXPECT_NEAR(s.Offset(), 3 * notch, 10);
    // Turned back while it coasts, it stops and goes the other way.
    s.Wheel(-3);
    s.Step(kFrame);
    s.Wheel(1);
    EXPECT_LT(s.Velocity(), 0);
    s.Jump(100);
    EXPECT_FALSE(s.Moving());
    const float jumped = s.Offset();
    Coast(s, 1);
    EXPECT_FLOAT_EQ(s.Offset(), jumped);
}

// A button's step glides: part of the way in its first frame, the rest over the next few, and
// exactly by the step; steps taken before the last ends add up, within the content; a finger
// or the wheel takes over at once.
TEST(Scroller, AButtonsStepGlidesExactlyByItsStep) {
    Scroller s;
    s.SetLimit(500);
    s.Glide(200);
    s.Step(kFrame);
    EXPECT_GT(s.Offset(), 0);
    EXPECT_LT(s.Offset(), 200);
    Coast(s, 1);
    EXPECT_FLOAT_EQ(s.Offset(), 200);
    EXPECT_FALSE(s.Moving());

    s.Glide(200);
    s.Step(kFrame);
    s.Glide(200);  // past the end: it stops there
    Coast(s, 1);
    EXPECT_FLOAT_EQ(s.Offset(), 500);

    s.Glide(-300);
    s.Step(kFrame);
    const float mid = s.Offset();
    s.Drag(10, kFrame);
    s.Release();
    Coast(s, 1);
    EXPECT_LT(s.Offset(), mid) << "the finger moved it down, the glide stopped";
    EXPECT_GT(s.Offset(), 200);
}

}  // namespace
}  // namespace varenda
