// The screenshot share in the real window: the capture in the cache folder is what the screen
// showed, share button included; the desktop sheet saves a real PNG into the pictures folder.
// And where the sheet's save puts a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "DesktopShareSheet.h"
#include "platform/Files.h"
#include "support/Pictures.h"
#include "support/TestApp.h"
#include "support/Xvfb.h"

namespace varenda {
namespace {

using testing::DifferentShare;
using testing::ReadPng;
using testing::TempFolder;

// Gives full paths, in whatever order the system lists them, so callers use only the count or a
// sole entry. A folder that cannot be opened gives an empty list, because the error goes into
// `error` instead of being thrown.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) names.push_back(entry.path().string());
    return names;
}

// One run shares twice: the first capture is saved through the sheet, the second is cancelled
// after a number is added. The pictures folder must therefore hold the first screen and the cache
// folder the second.
TEST(ShareInTheWindow, TheCaptureIsTheScreenAsShownAndSaveWritesItToPictures) {
    if (!testing::HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
    TempFolder work, data;
    const std::string dir = work.Path();
    // The driver's screenshot after a press is the frame in which the share captured.
    std::ofstream(dir + "/share.txt") << "load SorteioAutomaticoMega\n"
                                         "frames 3\n"
                                         "press ShareThis\n"
                                         "screenshot " << dir << "/first.png\n"
                                         "frames 2\n"
                                         "screenshot " << dir << "/sheet.png\n"
                                         "share-pick save-to-pictures\n"
                                         "expect-log Share result: Shared, selected app: save-to-pictures\n"
                                         "press AumentarNumeros\n"
                                         "frames 2\n"
                                         "press ShareThis\n"
                                         "screenshot " << dir << "/second.png\n"
                                         "frames 1\n"
                                         "share-pick cancel\n"
                                         "frames 1\n"
                                         "expect-log \"Share result: NotShared, selected app: \"\n"
                                         "expect-screen SorteioAutomaticoMega\n";
    // The two variables send the app's cache and pictures below the work folder, where the checks
    // look. The single quotes keep "Minhas Imagens" one shell word despite its space.
    const std::string command = "XDG_CACHE_HOME='" + dir + "/cache' XDG_PICTURES_DIR='" + dir + "/Minhas Imagens' " +
                                testing::XvfbRun() + "'" VARENDA_BINARY "' --data-dir '" + data.Path() +
                                "' --script '" + dir + "/share.txt' >'" + dir + "/out.txt' 2>&1";
    // Stops here on failure, with the app's output as the message, since the pictures read below
    // come from a script that ran through.
    ASSERT_EQ(testing::RunCommand(command), 0) << Files::Read(dir + "/out.txt", testing::kOutputBytes).value_or("");

    std::optional<Image> first = ReadPng(dir + "/first.png"), second = ReadPng(dir + "/second.png"),
                         sheet = ReadPng(dir + "/sheet.png");
    bool rgb = false;
    std::optional<Image> shared = ReadPng(dir + "/cache/varenda/shared img.png", &rgb);
    // Must come before the comparisons, which dereference all four optionals.
    ASSERT_TRUE(first && second && sheet && shared);
    EXPECT_TRUE(rgb);
    EXPECT_EQ(shared->width, second->width);
    EXPECT_EQ(shared->height, second->height);
    // The second share replaced the first: it holds the screen with one number more.
    EXPECT_LT(DifferentShare(*shared, *second), 0.001);
    // The bound is small because the two screens differ by little more than one number.
    EXPECT_GT(DifferentShare(*shared, *first), 0.0005);
    // The sheet itself is not in the capture.
    EXPECT_GT(DifferentShare(*first, *sheet), 0.2);

    // The share button shows in the capture: its disc is lighter than the title bar beside it.
    auto at = [&](const Image& image, int x, int y) {
        // Three bytes a pixel, row after row: in a picture 720 wide, (640, 40) starts at byte (40
        // * 720 + 640) * 3 = 88320. The sum returned runs from 0 to 765.
        const std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
        return p[0] + p[1] + p[2];
    };
    // The points below are given on a 720 by 1280 canvas; in a capture 1440 wide, x = 640 becomes
    // 1280.
    const float sx = shared->width / 720.0f, sy = shared->height / 1280.0f;
    EXPECT_GT(at(*shared, static_cast<int>(640 * sx), static_cast<int>(40 * sy)),
              at(*shared, static_cast<int>(560 * sx), static_cast<int>(100 * sy)) + 20);

    // Exactly one file: the cancelled share must leave no picture.
    std::vector<std::string> saved = FilesIn(dir + "/Minhas Imagens");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].substr(saved[0].size() - 4), ".png");
    std::optional<Image> picture = ReadPng(saved[0]);
    ASSERT_TRUE(picture);
    // Compared with the first screen, since the save was picked before the second share replaced
    // the cached capture.
    EXPECT_LT(DifferentShare(*picture, *first), 0.001);
}

// Each case sets its environment; the folder is read afresh.
class PicturesFolderTest : public ::testing::Test {
protected:
    // Only variables that are set get remembered, and their values are copied before anything
    // changes the environment.
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_PICTURES_DIR", "XDG_CONFIG_HOME"})
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
        ::unsetenv("XDG_PICTURES_DIR");
        ::setenv("HOME", home_.Path().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home_.Path() + "/.config").c_str(), 1);
        // Writing the list creates a file but not its folder.
        std::filesystem::create_directories(home_.Path() + "/.config");
    }
    void TearDown() override {
        // Clearing all three first leaves a variable that was unset before the test unset again.
        for (const char* name : {"HOME", "XDG_PICTURES_DIR", "XDG_CONFIG_HOME"}) ::unsetenv(name);
        for (auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    }
    // Each call replaces the whole list, and the temporary stream closes at the end of the
    // statement, so the text is in the file before the folder is asked for.
    void UserDirs(const std::string& text) { std::ofstream(home_.Path() + "/.config/user-dirs.dirs") << text; }
    TempFolder home_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

// The steps build on each other: the list from the step before is still there when the environment
// variable is set, and the variable must win.
TEST_F(PicturesFolderTest, TheEnvironmentThenTheDesktopsListThenPictures) {
    const std::string home = home_.Path();
    EXPECT_EQ(frontend::PicturesFolder(), home + "/Pictures");
    UserDirs("# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Área de trabalho\"\n"
             "XDG_PICTURES_DIR=\"$HOME/Imagens\"\n");
    // The comment line and the desktop entry are passed over, and `$HOME` is replaced by the
    // test's home.
    EXPECT_EQ(frontend::PicturesFolder(), home + "/Imagens");
    // The home itself means the desktop has no pictures folder.
    UserDirs("XDG_PICTURES_DIR=\"$HOME/\"\n");
    EXPECT_EQ(frontend::PicturesFolder(), home + "/Pictures");
    ::setenv("XDG_PICTURES_DIR", "/srv/fotos", 1);
    EXPECT_EQ(frontend::PicturesFolder(), "/srv/fotos");
}

TEST_F(PicturesFolderTest, SavingTwiceKeepsBothPictures) {
    const std::string source = home_.Path() + "/shared img.png";
    ASSERT_TRUE(Files::WriteAtomic(source, "\x89PNG fake"));
    // Neither level of this folder exists yet, so the first save has to create both.
    const std::string folder = home_.Path() + "/Imagens/Varenda";
    std::optional<std::string> a = frontend::SaveIntoFolder(source, folder);
    std::optional<std::string> b = frontend::SaveIntoFolder(source, folder);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(FilesIn(folder).size(), 2u);
    // The content is no valid picture, so this holds only if the save copies the bytes as they
    // are.
    EXPECT_EQ(Files::Read(*b), "\x89PNG fake");
    // A source that cannot be read gives an empty result.
    EXPECT_FALSE(frontend::SaveIntoFolder(home_.Path() + "/missing.png", folder));
}

}  // namespace
}  // namespace varenda
