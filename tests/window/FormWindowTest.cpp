// The feedback form in the real window: a click into each field and real keys type into it,
// the multi-line message field included.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/Files.h"
#include "support/TestApp.h"
#include "support/Xvfb.h"

namespace varenda {
namespace {

using testing::TempFolder;

TEST(FormInTheWindow, ClicksAndKeysTypeIntoEveryField) {
    if (!testing::HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
    if (testing::RunCommand("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps installs it)";
    TempFolder work, data;
    const std::string dir = work.Path();
    // The script tells the user's side when it is ready by writing a screenshot, and the user's
    // side tells it when it has typed by writing a file.
    std::ofstream(dir + "/script.txt") << "load GFormulario\n"
                                          "frames 5\n"
                                          "screenshot " << dir << "/ready.png\n"
                                          "wait 6\n"
                                          "expect-text username Joana Silva\n"
                                          "expect-text email joana@exemplo.com\n"
                                          "expect-text observacoes \"Uma mensagem longa o bastante para ocupar "
                                          "mais de uma linha do campo\"\n";
    // The fields' middles, on the window of the phone's size; a click beside them ends the
    // editing of the last one.
    std::ofstream(dir + "/user.sh")
        << "app=\"$1\"; dir=\"$2\"\n"
           "\"$app\" --data-dir \"$3\" --script \"$dir/script.txt\" &\n"
           "pid=$!\n"
           "n=0; while [ ! -s \"$dir/ready.png\" ] && [ $n -lt 300 ]; do sleep 0.1; n=$((n+1)); done\n"
           "w=$(xdotool search --name '^Varenda$' | head -1)\n"
           "xdotool mousemove --window \"$w\" 360 334 click 1; sleep 0.3; xdotool type --delay 40 'Joana Silva'\n"
           "xdotool mousemove --window \"$w\" 360 482 click 1; sleep 0.3; xdotool type --delay 40 'joana@exemplo.com'\n"
           "xdotool mousemove --window \"$w\" 360 760 click 1; sleep 0.3\n"
           "xdotool type --delay 20 'Uma mensagem longa o bastante para ocupar mais de uma linha do campo'\n"
           "xdotool mousemove --window \"$w\" 600 200 click 1\n"
           "wait $pid\n";
    std::string command = testing::XvfbRun() + "sh '" + dir + "/user.sh' '" + VARENDA_BINARY + "' '" + dir + "' '" +
                          data.Path() + "' >'" + dir + "/out.txt' 2>&1";
    EXPECT_EQ(testing::RunCommand(command), 0) << Files::Read(dir + "/out.txt", testing::kOutputBytes).value_or("");
}

}  // namespace
}  // namespace varenda
