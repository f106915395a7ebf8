// The window draws again only the part of the picture that changed (balls that moved while the
// widgets stayed as they were); what it shows must be exactly what drawing everything shows.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <optional>
#include <string>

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

// The moments captured: the menu with its turning ball, and balls falling into the globe between
// two changes of its counter.
constexpr const char* kShots[] = {"menu", "falling-1", "falling-2", "falling-3"};

std::string Script(const std::string& dir) {
    return "frames 3\n"
           "screenshot " + dir + "/menu.png\n"
           "load MegaSenaGlobo\n"
           "wait 1.3\n"
           "screenshot " + dir + "/falling-1.png\n"
           "wait 0.4\n"
           "screenshot " + dir + "/falling-2.png\n"
           "wait 0.25\n"
           "screenshot " + dir + "/falling-3.png\n";
}

TEST(WindowRedraw, DrawingOnlyWhatChangedShowsWhatDrawingEverythingShows) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
    TempFolder changes, everything, data;
    for (const TempFolder* run : {&changes, &everything}) {
        const std::string dir = run->Path();
        std::ofstream(dir + "/script.txt") << Script(dir);
        const std::string env = run == &everything ? "VARENDA_FULL_REDRAW=1 " : "";
        const std::string command = env + XvfbRun() + "'" VARENDA_BINARY "' --seed 11 --data-dir '" + data.Path() +
                                    "' --script '" + dir + "/script.txt' >'" + dir + "/out.txt' 2>&1";
        ASSERT_EQ(RunCommand(command), 0) << Files::Read(dir + "/out.txt", kOutputBytes).value_or("");
    }
    for (const char* shot : kShots) {
        std::optional<Image> a = ReadPng(changes.Path() + "/" + shot + ".png");
        std::optional<Image> b = ReadPng(everything.Path() + "/" + shot + ".png");
        ASSERT_TRUE(a && b) << shot;
        ASSERT_EQ(a->rgb.size(), b->rgb.size()) << shot;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < a->rgb.size(); ++i) differing += a->rgb[i] != b->rgb[i];
        EXPECT_EQ(differing, 0u) << shot << ": " << differing << " colour values differ";
    }
}

}  // namespace
}  // namespace varenda
