// A ball's number is printed on its side toward the viewer: as the main menu's ball turns, its
// "7" stays where it is on the screen, and the ball still shows that it turns.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Host.h"
#include "support/Pictures.h"
#include "support/TestApp.h"
#include "support/Xvfb.h"

namespace varenda {
namespace {

using testing::HaveXvfb;
using testing::kOutputBytes;
using testing::ReadPng;
using testing::RunCommand;
using testing::TempFolder;
using testing::XvfbRun;

// The menu's 3D view of its ball at 720 × 1280, with room round it (unit: window pixel).
constexpr int kLeft = 270, kTop = 0, kRight = 450, kBottom = 260;

// The pixels of the ball's green number in the menu's ball view, and whether each pixel is inked.
std::vector<bool> NumberInk(const Image& picture) {
    std::vector<bool> ink;
    for (int y = kTop; y < kBottom; ++y)
        for (int x = kLeft; x < kRight; ++x) {
            const std::uint8_t* p = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
            ink.push_back(p[1] > p[0] + 60 && p[1] > p[2] + 20);
        }
    return ink;
}

TEST(BallNumber, StaysUprightTowardTheViewerAsTheBallTurns) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
    TempFolder run, data;
    const std::string dir = run.Path();
    // The ball turns 40 degrees a second for its first whole turn.
    std::ofstream(dir + "/script.txt") << "frames 3\n"
                                          "screenshot " + dir + "/first.png\n"
                                          "wait 1\n"
                                          "screenshot " + dir + "/turned.png\n";
    const std::string command = XvfbRun() + "'" VARENDA_BINARY "' --seed 11 --data-dir '" + data.Path() +
                                "' --script '" + dir + "/script.txt' >'" + dir + "/out.txt' 2>&1";
    ASSERT_EQ(RunCommand(command), 0) << Files::Read(dir + "/out.txt", kOutputBytes).value_or("");
    std::optional<Image> first = ReadPng(dir + "/first.png");
    std::optional<Image> turned = ReadPng(dir + "/turned.png");
    ASSERT_TRUE(first && turned);
    ASSERT_EQ(first->width, 720);
    ASSERT_EQ(first->height, 1280);
    ASSERT_EQ(first->rgb.size(), turned->rgb.size());

    const std::vector<bool> a = NumberInk(*first), b = NumberInk(*turned);
    std::size_t both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) both += a[i] && b[i], either += a[i] || b[i];
    EXPECT_GT(both, 500u) << "the number is drawn large on the ball";
    EXPECT_GE(static_cast<double>(both), 0.95 * static_cast<double>(either))
        << "the number moved on the screen as the ball turned: " << both << " of " << either << " inked pixels kept";

    std::size_t changed = 0;
    for (int y = kTop; y < kBottom; ++y)
        for (int x = kLeft; x < kRight; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (static_cast<std::size_t>(y) * first->width + x) * 3 + c;
                if (first->rgb[i] + 8 < turned->rgb[i] || turned->rgb[i] + 8 < first->rgb[i]) {
                    ++changed;
                    break;
                }
            }
    EXPECT_GT(changed, 100u) << "the turning ball looks the same";
}

}  // namespace
}  // namespace varenda
