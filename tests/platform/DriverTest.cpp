// The script driver: steps, failures that say what was found, and the JSON dump of a screen.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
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
    for (Row r : {Row{"frames 10000000000000000000", "frames 10000000000000000000 is more than 1000000 frames"},
                  Row{"frames 1000001", "frames 1000001 is more than 1000000 frames"},
                  Row{"wait 1000000000", "wait 1000000000 is more than 3600 seconds"},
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
    EXPECT_EQ(testing::RunBinary("frames 2000000\n", data.Path(), &errors), 1);
    EXPECT_NE(errors.find("script line 1: frames 2000000\n  frames 2000000 is more than 1000000 frames"),
              std::string::npos)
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

// A `tap` step at the middle of an object of the current screen.
std::string TapOn(TestApp& app, const std::string& name) {
    const Rect r = app.scene().Find(name)->CanvasRect();
    return "tap " + std::to_string(r.x + r.w / 2) + " " + std::to_string(r.y + r.h / 2) + "\n";
}

TEST(Driver, TapPressesWhatAFingerThereWould) {
    TestApp app;
    app.Frames(1);
    std::string errors;
    // On the background or a caption a tap presses nothing.
    EXPECT_EQ(RunScript(app, "tap 2 2\n" + TapOn(app, "Subtitulo") + "expect-screen Menu\n", &errors), 0) << errors;

    // The exit confirmation's buttons beat the menu under them, which it shields.
    app.Back();
    ASSERT_TRUE(app.Shown("MenuSair"));
    EXPECT_EQ(RunScript(app, TapOn(app, "GlobodaSorte") + "expect-screen Menu\nexpect-shown MenuSair\n", &errors), 0)
        << errors;
    EXPECT_EQ(RunScript(app, TapOn(app, "SairNao") + "expect-hidden MenuSair\n", &errors), 0) << errors;

    // A menu button opens its screen.
    EXPECT_EQ(RunScript(app, TapOn(app, "GlobodaSorte") + "expect-screen GlobodaSorte\n", &errors), 0) << errors;

    // A point off the canvas, or a step without its two numbers, is refused.
    for (const char* line : {"tap 720 10", "tap 10 -1", "tap 10", "tap x 10"}) {
        EXPECT_EQ(RunScript(app, std::string(line) + "\n", &errors), 1) << line;
        EXPECT_NE(errors.find("tap"), std::string::npos) << errors;
    }
}

// A script's drag scrolls and presses nothing, even the button it began on; its wheel step
// throws the content; lines without their numbers, or off the canvas, are refused.
TEST(Driver, DragAndWheelStepsScrollAndPressNothing) {
    TestApp app("Ultimos");
    app.Frames(1);
    std::string errors;
    const Rect tab = app.scene().Find("MostrarLotoManiaGenerico")->CanvasRect();
    const std::string x = std::to_string(tab.x + tab.w / 2), y = std::to_string(tab.y + tab.h / 2);
    EXPECT_EQ(RunScript(app, "drag " + x + " " + y + " " + x + " 700 0.2\nexpect-shown PaginaLoterias\n", &errors), 0)
        << errors;
    EXPECT_EQ(RunScript(app, "press MostrarLotoManiaGenerico\ndrag 360 700 360 680\nwheel 360 700 -0.5\n", &errors), 0)
        << errors;
    EXPECT_GT(app.Find("PaginaLotoManiaGenerico").GetWidget().scrollY, 20) << "dragged 20 pixels, then thrown on";
    for (const char* line : {"drag 10 10 10", "drag 10 10 10 2000", "drag 10 10 10 20 x", "drag 10 10 10 20 100",
                             "wheel 10 10", "wheel 10 10 x", "wheel 720 10 1", "wheel 10 10 5000", "drag -1 10 10 20"}) {
        EXPECT_EQ(RunScript(app, std::string(line) + "\n", &errors), 1) << line;
        EXPECT_NE(errors.find(std::string(line).substr(0, 4)), std::string::npos) << errors;
    }
}

TEST(Driver, ATapReachesTheBottomOfATallerCanvas) {
    // A screen built for a taller phone: its footer lies below the 1280 of the usual canvas.
    TestApp app("Menu", 1.0f / 60.0f, testing::TestSettings(), 1600);
    app.Frames(1);
    std::string errors;
    const Rect r = app.scene().Find("GlobodaSorte")->CanvasRect();
    EXPECT_EQ(RunScript(app, "tap 10 1500\n" + TapOn(app, "GlobodaSorte") + "expect-screen GlobodaSorte\n", &errors), 0)
        << errors << " (button at y " << r.y << ")";
    EXPECT_EQ(RunScript(app, "tap 10 1600\n", &errors), 1);
    EXPECT_NE(errors.find("720 by 1600"), std::string::npos) << errors;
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

// A step says exactly what it takes: a number only in plain decimal, nothing after its word, no
// NUL anywhere; a refused line is named by its number and nothing of it runs.
TEST(Driver, RefusesAnythingButWhatAStepTakes) {
    struct Row {
        std::string line;
        const char* error;
    };
    const Row rows[] = {
        {"frames 1 2", "frames takes one word, found \"2\" after \"1\""},
        {"frames 0x10", "frames needs a number, found \"0x10\""},
        {std::string("frames 1\0 0", 11), "a NUL character at column 9"},
        {std::string("press Sorteio\0Automatico", 24), "a NUL character at column 14"},
        {"frames 1e3", "frames needs a number, found \"1e3\""},
        {"frames +5", "frames needs a number, found \"+5\""},
        {"frames 10.", "frames needs a number, found \"10.\""},
        {"wait .5", "wait needs a number, found \".5\""},
        {"wait inf", "wait needs a number, found \"inf\""},
        {"wait 0X1P3", "wait needs a number, found \"0X1P3\""},
        {"wait-requests 2 3", "wait-requests takes one word, found \"3\" after \"2\""},
        {"gui-hold 0x3 Restart Game", "gui-hold needs a number of frames, found \"0x3\""},
        {"slider NBolas 1e1", "slider needs a value, found \"1e1\""},
        {"slider NBolas 7 8", "slider needs a value, found \"7 8\""},
        {"press GlobodaSorte agora", "press takes one word, found \"agora\" after \"GlobodaSorte\""},
        {"load Menu Menu", "load takes one word, found \"Menu\" after \"Menu\""},
        {"expect-screen Menu sim", "expect-screen takes one word"},
        {"back 2", "back takes nothing after it, found \"2\""},
        {"ad-close agora", "ad-close takes nothing after it"},
        {"dump a.json b.json", "dump takes one word"},
        {std::string(5000, 'x'), "longer than 4096 bytes"},
    };
    for (const Row& r : rows) {
        TestApp app;
        std::string errors;
        EXPECT_EQ(RunScript(app, "# the refused step is on line 3\n\n" + r.line + "\nload SorteioAutomatico\n", &errors), 1)
            << r.line.substr(0, 40);
        EXPECT_EQ(errors.rfind("script line 3: ", 0), 0u) << errors.substr(0, 200);
        EXPECT_NE(errors.find(r.error), std::string::npos) << errors.substr(0, 200);
        EXPECT_EQ(app.engine().GetTime().frameCount, 0) << r.line.substr(0, 40);
        EXPECT_EQ(app.scene().Name(), "Menu") << r.line.substr(0, 40);
    }
    // What a person writes still runs.
    TestApp app;
    EXPECT_EQ(RunScript(app, "frames 2\nwait 0.25\nwait 1.0\nwait-requests 1\nslider NBolas -1\n"), 1)
        << "no slider on the menu: the value itself was taken";
    std::string errors;
    RunScript(app, "slider NBolas -1\n", &errors);
    EXPECT_EQ(errors.find("needs a value"), std::string::npos) << errors;
}

// The binary reads its script only from a regular file of at most 1 MB, or from standard input
// when named "-": a folder, a FIFO, a device or a file too large is refused at once, exit 1.
TEST(Driver, TheBinaryReadsOnlyARegularScriptOrStandardInput) {
    testing::TempFolder work, data;
    const std::string w = work.Path();
    std::filesystem::create_directories(w + "/pasta");
    ASSERT_EQ(::mkfifo((w + "/fifo").c_str(), 0600), 0);
    {
        std::ofstream big(w + "/grande.script");
        for (int i = 0; i < 120000; ++i) big << "frames 1\n";  // 1.08 MB
    }
    std::ofstream(w + "/ok.script") << "frames 1\nexpect-screen Menu\n";
    // Standard input from `input`, through a pipe when `piped`.
    auto run = [&](const std::string& args, const std::string& input, bool piped, std::string& errors) {
        // timeout: a script that blocks would hold the test; it must not come to that.
        const std::string binary = "timeout 20 '" VARENDA_BINARY "' --headless --data-dir '" + data.Path() + "' " + args +
                                   " 2>'" + w + "/err'";
        const std::string command =
            piped ? "cat '" + input + "' | " + binary : binary + " <'" + input + "'";
        int status = std::system(command.c_str());
        std::ifstream in(w + "/err");
        std::stringstream text;
        text << in.rdbuf();
        errors = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    struct Row {
        std::string args;
        std::string input;
        bool piped;
        int code;
        const char* says;
    };
    const std::string ok = w + "/ok.script", big = w + "/grande.script";
    const Row rows[] = {
        {"--script '" + w + "/pasta'", "/dev/null", false, 1, "is not a regular file"},
        {"--script '" + w + "/fifo'", "/dev/null", false, 1, "is not a regular file (give --script - to read standard input)"},
        {"--script /dev/zero", "/dev/null", false, 1, "is not a regular file"},
        {"--script '" + big + "'", "/dev/null", false, 1, "is larger than 1 MB"},
        {"--script '" + w + "/nada.script'", "/dev/null", false, 1, "cannot read the script"},
        {"--script '" + ok + "'", "/dev/null", false, 0, ""},
        {"--script -", ok, false, 0, ""},
        {"--script -", ok, true, 0, ""},
        {"--script -", "/dev/zero", false, 1, "the script on standard input is larger than 1 MB"},
        {"--script -", big, true, 1, "the script on standard input is larger than 1 MB"},
    };
    for (const Row& r : rows) {
        std::string errors;
        EXPECT_EQ(run(r.args, r.input, r.piped, errors), r.code) << r.args << " < " << r.input << ": " << errors;
        EXPECT_NE(errors.find(r.says), std::string::npos) << r.args << ": " << errors;
    }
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
