// The real app in a real window (under Xvfb): a user's walk through the menus, captured as PNG
// screenshots that must show the screens, and the plain message when there is no display.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "platform/Files.h"
#include "platform/Host.h"
#include "support/Pictures.h"
#include "support/TestApp.h"
#include "support/Xvfb.h"

namespace varenda {
namespace {

using testing::DifferentShare;
using testing::HaveXvfb;
using testing::ReadPng;
using testing::RunCommand;
using testing::kOutputBytes;
using testing::TempFolder;
using testing::XvfbRun;

std::size_t DistinctColours(const Image& image) {
    std::set<unsigned> colours;
    for (std::size_t i = 0; i + 2 < image.rgb.size(); i += 3)
        colours.insert(image.rgb[i] << 16 | image.rgb[i + 1] << 8 | image.rgb[i + 2]);
    return colours.size();
}

TEST(WindowSmoke, WalksTheMenusInARealWindowAndCapturesThem) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
    TempFolder work, data;
    const std::string dir = work.Path();
    std::ofstream(dir + "/walk.txt") << "frames 3\n"
                                        "expect-screen Menu\n"
                                        "screenshot " << dir << "/menu.png\n"
                                        "press GlobodaSorte\n"
                                        "frames 2\n"
                                        "expect-screen GlobodaSorte\n"
                                        "screenshot " << dir << "/globo.png\n"
                                        "back\n"
                                        "frames 2\n"
                                        "expect-screen Menu\n"
                                        "screenshot " << dir << "/menu-again.png\n"
                                        "press SorteioAutomatico\n"
                                        "frames 2\n"
                                        "expect-screen SorteioAutomatico\n"
                                        "screenshot " << dir << "/automatico.png\n"
                                        "back\n"
                                        "frames 2\n"
                                        "expect-screen Menu\n"
                                        // Leaving through the exit confirmation ends the app, so
                                        // the failing step after it never runs.
                                        "back\n"
                                        "press SairSim\n"
                                        "expect-screen AindaAberto\n";
    std::string command = XvfbRun() + "'" VARENDA_BINARY "' --data-dir '" + data.Path() + "' --script '" + dir +
                          "/walk.txt' >'" + dir + "/out.txt' 2>&1";
    int code = RunCommand(command);
    ASSERT_EQ(code, 0) << Files::Read(dir + "/out.txt", kOutputBytes).value_or("");

    std::optional<Image> menu = ReadPng(dir + "/menu.png"), globo = ReadPng(dir + "/globo.png"),
                         menuAgain = ReadPng(dir + "/menu-again.png"), automatico = ReadPng(dir + "/automatico.png");
    ASSERT_TRUE(menu && globo && menuAgain && automatico);
    EXPECT_EQ(menu->width, 720);
    EXPECT_EQ(menu->height, 1280);
    // Not blank: text, coloured buttons and the lit ball give many colours.
    for (const Image* shot : {&*menu, &*globo, &*automatico}) EXPECT_GT(DistinctColours(*shot), 200u);
    // Each screen looks like itself.
    EXPECT_GT(DifferentShare(*menu, *globo), 0.10);
    EXPECT_GT(DifferentShare(*globo, *automatico), 0.005);
    EXPECT_LT(DifferentShare(*menu, *menuAgain), 0.02);  // only the turning ball moved
}

// A real click and real keys, sent to the window by xdotool: the pointer goes through SDL and
// ImGui to the button under it, and Escape is the back input.
TEST(WindowSmoke, AClickOpensTheGlobeMenuAndEscapeLeadsBackThenAsksToExit) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
    if (RunCommand("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps installs it)";
    TempFolder work, data;
    const std::string dir = work.Path();
    // The script tells the user's side when it is ready by writing a screenshot.
    std::ofstream(dir + "/script.txt") << "frames 5\n"
                                          "screenshot " << dir << "/ready.png\n"
                                          "wait 3\n"
                                          "expect-screen GlobodaSorte\n"
                                          "screenshot " << dir << "/globo.png\n"
                                          "wait 3\n"
                                          "expect-screen Menu\n"
                                          "expect-shown MenuSair\n";
    // The "Globo da Sorte" button's middle, on the window of the phone's size.
    std::ofstream(dir + "/user.sh") << "app=\"$1\"; dir=\"$2\"\n"
                                       "\"$app\" --data-dir \"$3\" --script \"$dir/script.txt\" &\n"
                                       "pid=$!\n"
                                       "until_file() { n=0; while [ ! -s \"$1\" ] && [ $n -lt 300 ]; do sleep 0.1; n=$((n+1)); done; }\n"
                                       "until_file \"$dir/ready.png\"\n"
                                       "w=$(xdotool search --name '^Varenda$' | head -1)\n"
                                       "xdotool mousemove --window \"$w\" 360 406 click 1\n"
                                       "until_file \"$dir/globo.png\"\n"
                                       "xdotool key --window \"$w\" Escape\n"
                                       "sleep 0.3\n"
                                       "xdotool key --window \"$w\" Escape\n"
                                       "wait $pid\n";
    std::string command = XvfbRun() + "sh '" + dir + "/user.sh' '" +
                          VARENDA_BINARY + "' '" + dir + "' '" + data.Path() + "' >'" + dir + "/out.txt' 2>&1";
    EXPECT_EQ(RunCommand(command), 0) << Files::Read(dir + "/out.txt", kOutputBytes).value_or("");
}

TEST(WindowSmoke, WithoutADisplayItSaysSoAndShowsTheHeadlessForm) {
    // No graphical desktop at all, and a display that is set but cannot be reached (where SDL
    // would otherwise fall back to drawing nowhere).
    for (const char* environment : {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                                    "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9876 XDG_RUNTIME_DIR=/nonexistent"}) {
        SCOPED_TRACE(environment);
        TempFolder work, data;
        std::ofstream(work.Path() + "/empty.txt") << "frames 1\n";
        std::string command = std::string(environment) + " timeout 60 '" VARENDA_BINARY "' --data-dir '" + data.Path() +
                              "' --script '" + work.Path() + "/empty.txt' 2>'" + work.Path() + "/err.txt'";
        int code = RunCommand(command);
        std::string err = Files::Read(work.Path() + "/err.txt", kOutputBytes).value_or("");
        EXPECT_EQ(code, 3) << err;
        EXPECT_NE(err.find("no display"), std::string::npos) << err;
        EXPECT_NE(err.find("varenda --headless"), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace varenda
