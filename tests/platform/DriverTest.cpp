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

TEST(Driver, ExpectationsReportExpectedAndFound) {
    TestApp app;
    std::string errors;
    EXPECT_EQ(RunScript(app, "expect-text NomeApp Varenda\nexpect-hidden MenuSair\nexpect-shown NomeApp\n"), 0);
    EXPECT_EQ(RunScript(app, "expect-text NomeApp Outro nome\n", &errors), 1);
    EXPECT_NE(errors.find("expected text \"Outro nome\" on \"NomeApp\", found \"Varenda\""), std::string::npos) << errors;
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
    app.Find("NomeApp").SetText(" Erro # 1 ");
    std::string errors;
    struct Case {
        const char* step;
        int code;
    } cases[] = {
        {"expect-text NomeApp \" Erro # 1 \"", 0},
        {"expect-text NomeApp \"Erro # 1\"", 1},
        {"expect-text NomeApp Erro", 1},
        {"expect-text NomeApp \"\"", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(RunScript(app, std::string(c.step) + "\n"), c.code) << c.step;
    app.Find("NomeApp").SetText("");
    EXPECT_EQ(RunScript(app, "expect-text NomeApp \"\"  # empty\n"), 0);
    EXPECT_EQ(RunScript(app, "expect-text NomeApp \"x\"\n", &errors), 1);
    EXPECT_NE(errors.find("expected text \"x\" on \"NomeApp\", found \"\""), std::string::npos) << errors;
}

TEST(Driver, WaitRequestsNeedsNothingInFlightAndANumber) {
    TestApp app;
    long before = app.engine().GetTime().frameCount;
    EXPECT_EQ(RunScript(app, "wait-requests\nwait-requests 2\n"), 0);
    EXPECT_LE(app.engine().GetTime().frameCount - before, 2);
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
