// The main menu's help panel with its version and links, and the hidden message on the logo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extras/EasterEgg.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

using testing::TestApp;

// Starts from the build's settings and replaces only the version and the three links. Each link
// gets a different address, so the list of opened pages shows which setting a button used.
Settings OwnPages() {
    Settings s = Settings::FromBuild();
    s.appVersion = "2.7.1-rc (teste)";
    s.storePage = "https://loja.exemplo/varenda";
    s.socialPage1 = "https://fotos.exemplo/varenda";
    s.socialPage2 = "https://rede.exemplo/varenda";
    return s;
}

TEST(HelpMenu, ShowsTheVersionUnchangedAndOpensTheThreePages) {
    TestApp app("Menu", 1.0f / 60, OwnPages());
    app.Frames(1);
    EXPECT_FALSE(app.Shown("menuHelp"));
    app.Press("MenuHelp");
    EXPECT_TRUE(app.Shown("menuHelp"));
    // The suffix, space and parentheses must come through as they are, with only "V: " put in
    // front.
    EXPECT_EQ(app.Text("versionTx"), "V: 2.7.1-rc (teste)");
    app.Press("RateUs");
    app.Press("Facebook");
    app.Press("Instagran");
    // The list is compared in press order: store page, then socialPage2 for "Facebook", then
    // socialPage1 for "Instagran". Swapping the two social settings would fail here.
    EXPECT_EQ(app.host().OpenedUrls(), (std::vector<std::string>{"https://loja.exemplo/varenda",
                                                                  "https://rede.exemplo/varenda",
                                                                  "https://fotos.exemplo/varenda"}));
    app.Press("MenuHelpClose");
    EXPECT_FALSE(app.Shown("menuHelp"));
}

TEST(HelpMenu, TheBuildsVersionIsTheProjectVersion) {
    TestApp app("Menu");
    app.Frames(1);
    EXPECT_EQ(app.Text("versionTx"), "V: " + Settings::FromBuild().appVersion);
    // Without this check an empty version would still pass the comparison above, as a bare "V: ".
    EXPECT_FALSE(Settings::FromBuild().appVersion.empty());
}

TEST(EasterEgg, TapsTurnTheLogoGreenAtFourAndShowTheMessageAtSix) {
    // One action and the state expected one frame after it. The count goes on past six, so a
    // seventh tap expects 7 with the message still shown.
    struct Step {
        enum { Tap, Back, Ok } action;
        int count;       // the count after the step
        bool green;      // the logo's colour at the next frame
        bool shown;      // the message
    };
    // The opening shared by every story: three taps that count 1, 2, 3 and leave the logo white
    // and the message hidden.
    const Step tap3[] = {{Step::Tap, 1, false, false}, {Step::Tap, 2, false, false}, {Step::Tap, 3, false, false}};
    struct Story {
        const char* name;
        std::vector<Step> steps;
    } stories[] = {
        {"five taps then back",
         {tap3[0], tap3[1], tap3[2], {Step::Tap, 4, true, false}, {Step::Tap, 5, true, false},
          {Step::Back, 0, false, false}}},
        {"six taps, a seventh, then OK",
         {tap3[0], tap3[1], tap3[2], {Step::Tap, 4, true, false}, {Step::Tap, 5, true, false},
          {Step::Tap, 6, true, true}, {Step::Tap, 7, true, true}, {Step::Ok, 0, false, false},
          {Step::Tap, 1, false, false}}},
        {"shown, then back", {tap3[0], tap3[1], tap3[2], {Step::Tap, 4, true, false}, {Step::Tap, 5, true, false},
                              {Step::Tap, 6, true, true}, {Step::Back, 0, false, false}}},
    };
    // Each story opens its own app, so its count starts at zero whatever the story before it did.
    for (const Story& story : stories) {
        SCOPED_TRACE(story.name);
        TestApp app("Menu");
        app.Frames(1);
        auto* egg = app.Component<extras::EasterEgg>();
        ASSERT_TRUE(egg);
        EXPECT_EQ(app.Find("LogoVarenda").GetColor(), Color::White());
        EXPECT_FALSE(app.Shown("EasterEggMsg"));
        int index = 0;
        for (const Step& step : story.steps) {
            SCOPED_TRACE("step " + std::to_string(++index));
            switch (step.action) {
                case Step::Tap:
                    // The shown message covers the logo, so no finger reaches it then; a tap
                    // that still came through would leave the message shown.
                    if (app.Shown("EasterEggMsg")) egg->EasterEggBtn();
                    else app.Press("EasterEggBtn");
                    break;
                case Step::Back: app.Back(); break;
                case Step::Ok: app.Press("OkEasterEggBtn"); break;
            }
            // The colour is expected at the next frame, so one has to run between the action and
            // the checks.
            app.Frames(1);
            EXPECT_EQ(egg->easterEggCount, step.count);
            EXPECT_EQ(app.Find("LogoVarenda").GetColor(), step.green ? Color::Green() : Color::White());
            EXPECT_EQ(app.Shown("EasterEggMsg"), step.shown);
        }
    }
}

// Five taps stop one short of the message. If the count outlived the trip to the other screen, the
// next tap would be the sixth and show it; instead it must count as 1.
TEST(EasterEgg, TheCountIsLostWithTheScreen) {
    TestApp app("Menu");
    for (int i = 0; i < 5; ++i) app.Press("EasterEggBtn");
    app.Press("GlobodaSorte");
    app.Back();
    app.Frames(1);
    // The last tap only proves something on the menu, so the test stops here if Back led
    // elsewhere.
    ASSERT_EQ(app.engine().CurrentSceneName(), "Menu");
    app.Press("EasterEggBtn");
    EXPECT_FALSE(app.Shown("EasterEggMsg"));
    // The component is looked up after the return, since the one from the first visit belonged to
    // the screen that was left.
    EXPECT_EQ(app.Component<extras::EasterEgg>()->easterEggCount, 1);
}

}  // namespace
}  // namespace varenda
