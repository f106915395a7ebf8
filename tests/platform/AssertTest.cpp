// Invariant checks: on in every build, a failing one stops the program with what went wrong and
// where; a screen name registered twice is one of them.
#include <gtest/gtest.h>

#include "platform/Assert.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ScreenRegistry.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

// The suite's builds define NDEBUG, as every build of the app does: these checks run anyway.
TEST(AssertDeathTest, AFailingCheckStopsWithItsMessageConditionAndPlace) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int sum = 1 + 1;
    EXPECT_DEATH(VARENDA_ASSERT(sum == 3, "sums stay what they are"),
                 "varenda: sums stay what they are \\(sum == 3\\) at .*AssertTest\\.cpp:[0-9]+");
    VARENDA_ASSERT(sum == 2, "a check that holds does nothing");
}

TEST(AssertDeathTest, TheEnginesInvariantsAreChecked) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::TestApp app;
    GameObject& bare = app.scene().Create("SemWidget");
    EXPECT_DEATH(bare.SetText("texto"), "varenda: object has no widget");
}

TEST(AssertDeathTest, TwoScreensOfOneNameStopTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_NE(ScreenRegistry::Find("Menu"), nullptr);
    EXPECT_DEATH(ScreenRegistry::Add("Menu", [](Scene&) {}), "varenda: two screens are registered as \"Menu\"");
}

}  // namespace
}  // namespace varenda
