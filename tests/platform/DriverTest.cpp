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
}

}  // namespace
}  // namespace varenda
