// Commands under Xvfb.
#include "support/Xvfb.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace varenda::testing {

int RunCommand(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string XvfbRun() {
    return "SDL_AUDIODRIVER=dummy xvfb-run -a -n " + std::to_string(100 + ::getpid() % 800) +
           " -s '-screen 0 720x1280x24' ";
}

bool HaveXvfb() { return RunCommand("command -v xvfb-run >/dev/null 2>&1 && command -v Xvfb >/dev/null 2>&1") == 0; }

}  // namespace varenda::testing
