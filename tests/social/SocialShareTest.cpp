// The screenshot share, headless: the capture written to the cache folder, the request the
// share sheet gets, the outcome in the log, and failures that open no sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "social/SocialShare.h"
#include "support/Pictures.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

using social::SocialShare;
using testing::TestApp;

// The written file, which must hold 8-bit RGB without alpha.
std::optional<Image> ReadRgbPng(const std::string& path) {
    bool rgb = false;
    std::optional<Image> image = testing::ReadPng(path, &rgb);
    if (image && !rgb) ADD_FAILURE() << path << " is not stored as RGB";
    return image;
}

// A small picture whose every pixel differs, drawn from `seed`.
Image Picture(int width, int height, int seed) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height * 3; ++i) image.rgb.push_back(static_cast<std::uint8_t>(i * 7 + seed));
    return image;
}

std::string SharedPath(TestApp& app) { return app.engine().GetFiles().CachePath() + "/shared img.png"; }

TEST(SocialShare, WritesTheCaptureAndOpensTheSheetWithItThenLogsTheOutcome) {
    TestApp app("SorteioAutomaticoMega");
    app.Frames(1);
    app.host().SetScreen(Picture(9, 16, 1));
    app.Press("ShareThis");

    std::optional<Image> written = ReadRgbPng(SharedPath(app));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width, 9);
    EXPECT_EQ(written->height, 16);
    EXPECT_EQ(written->rgb, Picture(9, 16, 1).rgb);

    ASSERT_EQ(app.host().ShareRequests().size(), 1u);
    const ShareRequest& request = app.host().ShareRequests()[0];
    EXPECT_EQ(request.Files(), std::vector<std::string>{SharedPath(app)});
    EXPECT_EQ(request.Subject(), "Varenda");
    EXPECT_EQ(request.Text(), app.engine().GetSettings().storePage + "!");

    app.host().AnswerShare(ShareResult::Shared, "com.example.mensagens");
    EXPECT_TRUE(app.LogHas("Share result: Shared, selected app: com.example.mensagens"));
}

TEST(SocialShare, ASecondShareReplacesTheFirstPicture) {
    TestApp app("Ultimos");
    app.Frames(1);
    app.host().SetScreen(Picture(8, 4, 1));
    app.Press("ShareThis");
    app.host().AnswerShare(ShareResult::NotShared, "");
    // The phone turned: the next capture is taller than wide.
    app.host().SetScreen(Picture(4, 8, 2));
    app.Press("ShareThis");
    std::optional<Image> written = ReadRgbPng(SharedPath(app));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width, 4);
    EXPECT_EQ(written->rgb, Picture(4, 8, 2).rgb);
    EXPECT_EQ(app.host().ShareRequests().size(), 2u);
    EXPECT_TRUE(app.LogHas("Share result: NotShared, selected app: "));
    // Only the one file: no temporary copy stays beside it.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(app.engine().GetFiles().CachePath())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(SocialShare, ACaptureOrWriteFailureIsLoggedAndOpensNoSheet) {
    {
        TestApp app("DesdobramentoMegaSena");
        app.Frames(1);
        app.host().SetScreen(std::nullopt);
        app.Press("ShareThis");
        EXPECT_TRUE(app.host().ShareRequests().empty());
        EXPECT_TRUE(app.LogHas("Share: the screen could not be captured"));
        EXPECT_FALSE(std::filesystem::exists(SharedPath(app)));
    }
    {
        TestApp app("DesdobramentoMegaSena");
        app.Frames(1);
        app.host().SetScreen(Picture(4, 4, 3));
        // A folder where the file should go: it cannot be replaced.
        std::filesystem::create_directory(SharedPath(app));
        app.Press("ShareThis");
        EXPECT_TRUE(app.host().ShareRequests().empty());
        EXPECT_TRUE(app.LogHas("Share: could not write " + SharedPath(app)));
    }
}

TEST(SocialShare, TheOutcomeOfASheetAnsweredAfterTheScreenIsGoneIsStillLogged) {
    TestApp app("SorteioAutomaticoMega");
    app.Frames(1);
    app.host().SetScreen(Picture(4, 4, 4));
    app.Press("ShareThis");
    app.Back();
    app.Load("Menu");
    app.host().PickShareTarget("cancel");
    EXPECT_TRUE(app.LogHas("Share result: NotShared, selected app: "));
}

TEST(SocialShare, TheResultScreensCarryTheShareButton) {
    for (const char* screen : {"SorteioAutomaticoMega", "SorteioAutomaticoDiadeSorte", "MegaSenaGlobo", "LotoManiaGlobo",
                               "DesdobramentoMegaSena", "Ultimos"}) {
        SCOPED_TRACE(screen);
        TestApp app(screen);
        app.Frames(1);
        EXPECT_TRUE(app.Exists("ShareThis") && app.Shown("ShareThis"));
    }
}

}  // namespace
}  // namespace varenda
