// Running the real app in a window without a screen: commands under Xvfb.
#pragma once

#include <string>

namespace varenda::testing {

/// Runs a shell command; its exit code, or -1 when it did not exit normally.
int RunCommand(const std::string& command);

/// The command prefix that runs a program under xvfb-run on a 720×1280 screen, with a display
/// number of this process's own: window tests that start at the same moment would otherwise
/// race for the first free one.
std::string XvfbRun();

/// Whether xvfb-run and Xvfb are installed.
bool HaveXvfb();

}  // namespace varenda::testing
