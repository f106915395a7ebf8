// The script driver: steps, failures that say what was found, and the JSON dump of a screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Driver.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

using varenda::testing::TestApp;

int RunScript(TestApp& app, const std::string& script, std::string* errors = nullptr) {
    std::istringstream in(script);
    std::ostringstream err;
    int code = app.driver().RunScript(in, err);
    if (errors) *errors = err.str();
    return code;
}

TEST(Driver, StepsTimeAndComments) {
    TestApp app;
    EXPECT_EQ(RunScript(app, "# comment\n\n  frames 10   # ten frames\nwait 0.5\n"), 0);
    EXPECT_EQ(app.engine().GetTime().frameCount, 40);
    std::string errors;
    EXPECT_EQ(RunScript(app, "frames ten\n", &errors), 1);
    EXPECT_NE(errors.find("frames needs a number, found \"ten\""), std::string::npos);
    EXPECT_EQ(RunScript(app, "jump\n", &errors), 1);
    EXPECT_NE(errors.find("unknown step \"jump\""), std::string::npos);
}

TEST(Driver, CountsDurationsAndValuesBeyondTheirBoundsAreRefusedBeforeRunning) {
    TestApp app;
    struct Row {
        const char* line;
        const char* error;
    };
    for (Row r : {Row{"frames 1e19", "frames 1e19 is more than 1000000 frames"},
                  Row{"frames 1000001", "frames 1000001 is more than 1000000 frames"},
                  Row{"wait 1e9", "wait 1e9 is more than 3600 seconds"},
                  Row{"wait -1", "wait needs a number, found \"-1\""},
                  Row{"frames nan", "frames needs a number, found \"nan\""},
                  Row{"slider NBolas 1e300", "slider needs a value, found \"1e300\""}}) {
        std::string errors;
        EXPECT_EQ(RunScript(app, std::string(r.line) + "\n", &errors), 1) << r.line;
        EXPECT_NE(errors.find(r.error), std::string::npos) << errors;
    }
    EXPECT_EQ(app.engine().GetTime().frameCount, 0) << "no refused step ran a frame";
}

TEST(Driver, AWaitThatNeedsTooManyFramesStopsWithAnError) {
    TestApp app("Menu", 1e-6f);
    std::optional<std::string> error = app.driver().Wait(3600);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("more than 1000000 frames"), std::string::npos) << *error;
}

TEST(Driver, TheBinaryExitsWithOneOnAnOutOfRangeCount) {
    testing::TempFolder data;
    std::string errors;
    EXPECT_EQ(testing::RunBinary("frames 1e19\n", data.Path(), &errors), 1);
    EXPECT_NE(errors.find("script line 1: frames 1e19\n  frames 1e19 is more than 1000000 frames"), std::string::npos)
        << errors;
}

TEST(Driver, APressUnderAModalPanelIsRefusedAndNamesThePanel) {
    TestApp app;
    app.Frames(1);
    std::string errors;
    EXPECT_EQ(RunScript(app, "back\npress GlobodaSorte\nexpect-screen GlobodaSorte\n", &errors), 1);
    EXPECT_NE(errors.find("script line 2: press GlobodaSorte\n  button \"GlobodaSorte\" is covered by the modal "
                          "panel \"MenuSair\""),
              std::string::npos)
        << errors;
    EXPECT_EQ(app.engine().CurrentSceneName(), "Menu");
    EXPECT_EQ(app.engine().GetTime().frameCount, 2) << "the refused press ran no frame";

    // Closed, the panel no longer stands in the way.
    EXPECT_EQ(RunScript(app, "press SairNao\npress GlobodaSorte\nexpect-screen GlobodaSorte\n", &errors), 0) << errors;

    // The real binary says the same and stops there.
    testing::TempFolder data;
    EXPECT_EQ(testing::RunBinary("back\npress GlobodaSorte\n", data.Path(), &errors), 1);
    EXPECT_NE(errors.find("button \"GlobodaSorte\" is covered by the modal panel \"MenuSair\""), std::string::npos)
        << errors;
}

TEST(Driver, TheOpenShareSheetTakesThePressesAndBackClosesItFirst) {
    TestApp app("SorteioAutomaticoMega");
    app.Frames(1);
    app.host().SetScreen(Image{4, 4, std::vector<std::uint8_t>(48, 200)});
    app.Press("ShareThis");
    ASSERT_TRUE(app.host().ShareSheetOpen());
    std::optional<std::string> refused = app.driver().Press("BtnIniciar");
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, "the share sheet covers the screen; button \"BtnIniciar\" is under it");

    app.Back();  // answers the sheet, and only that
    EXPECT_FALSE(app.host().ShareSheetOpen());
    EXPECT_TRUE(app.LogHas("Share result: NotShared, selected app: "));
    EXPECT_FALSE(app.Shown("ExitMenu"));
    app.Press("BtnIniciar");
    EXPECT_FALSE(app.Shown("BtnIniciar"));
}

TEST(Driver, ExpectationsReportExpectedAndFound) {
    TestApp app;
    std::string errors;
    EXPECT_EQ(RunScript(app, "expect-text LogoVarenda Varenda\nexpect-hidden MenuSair\nexpect-shown LogoVarenda\n"), 0);
    EXPECT_EQ(RunScript(app, "expect-text LogoVarenda Outro nome\n", &errors), 1);
    EXPECT_NE(errors.find("expected text \"Outro nome\" on \"LogoVarenda\", found \"Varenda\""), std::string::npos) << errors;
    EXPECT_EQ(RunScript(app, "expect-shown MenuSair\n", &errors), 1);
    EXPECT_NE(errors.find("expected \"MenuSair\" shown, found it hidden"), std::string::npos) << errors;
    app.engine().GetLog().Write("linha com espaços");
    EXPECT_EQ(RunScript(app, "expect-log linha com espaços\n"), 0);
    EXPECT_EQ(RunScript(app, "expect-log outra linha\n", &errors), 1);
    EXPECT_NE(errors.find("expected log line \"outra linha\""), std::string::npos);
}

// A text in double quotes is taken exactly: leading and trailing spaces, an empty text, a "#".
TEST(Driver, QuotedTextsAreTakenExactly) {
    TestApp app;
    app.Find("Subtitulo").SetText(" Erro # 1 ");
    std::string errors;
    struct Case {
        const char* step;
        int code;
    } cases[] = {
        {"expect-text Subtitulo \" Erro # 1 \"", 0},
        {"expect-text Subtitulo \"Erro # 1\"", 1},
        {"expect-text Subtitulo Erro", 1},
        {"expect-text Subtitulo \"\"", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(RunScript(app, std::string(c.step) + "\n"), c.code) << c.step;
    app.Find("Subtitulo").SetText("");
    EXPECT_EQ(RunScript(app, "expect-text Subtitulo \"\"  # empty\n"), 0);
    EXPECT_EQ(RunScript(app, "expect-text Subtitulo \"x\"\n", &errors), 1);
    EXPECT_NE(errors.find("expected text \"x\" on \"Subtitulo\", found \"\""), std::string::npos) << errors;
}

TEST(Driver, WaitRequestsNeedsNothingInFlightAndANumber) {
    TestApp app;
    long before = app.engine().GetTime().frameCount;
    EXPECT_EQ(RunScript(app, "wait-requests\nwait-requests 2\n"), 0);
    EXPECT_LE(app.engine().GetTime().frameCount - before, 4);
    std::string errors;
    EXPECT_EQ(RunScript(app, "wait-requests soon\n", &errors), 1);
    EXPECT_NE(errors.find("wait-requests needs a number of seconds, found \"soon\""), std::string::npos) << errors;
}

TEST(Driver, ScreenshotWithoutAWindowIsRefusedPlainly) {
    TestApp app;
    std::string errors;
    EXPECT_EQ(RunScript(app, "screenshot x.png\n", &errors), 1);
    EXPECT_NE(errors.find("screenshots need the window"), std::string::npos);
}

TEST(Driver, DumpListsEveryNamedObjectWithItsState) {
    TestApp app;
    app.Back();
    auto doc = nlohmann::json::parse(app.driver().DumpJson());
    EXPECT_EQ(doc["screen"], "Menu");
    std::map<std::string, nlohmann::json> byName;
    for (auto& o : doc["objects"]) byName[o["name"]] = o;
    ASSERT_TRUE(byName.count("MenuSair"));
    EXPECT_EQ(byName["MenuSair"]["shown"], true);
    EXPECT_EQ(byName["GlobodaSorte"]["kind"], "button");
    EXPECT_EQ(byName["GlobodaSorte"]["text"], "Globo da Sorte");
    EXPECT_EQ(byName["GlobodaSorte"]["interactable"], true);
    EXPECT_EQ(byName["GlobodaSorte"]["color"].size(), 4u);
    // Where a tap lands on it, on the canvas: inside the canvas and not empty.
    const auto& rect = byName["GlobodaSorte"]["rect"];
    ASSERT_EQ(rect.size(), 4u);
    EXPECT_GE(rect[0].get<float>(), 0);
    EXPECT_GT(rect[2].get<float>(), 0);
    EXPECT_LE(rect[0].get<float>() + rect[2].get<float>(), kCanvasWidth);
}

}  // namespace
}  // namespace varenda
