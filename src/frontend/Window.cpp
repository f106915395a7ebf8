// The desktop window (to be replaced by the SDL2 + OpenGL front end).
#include <iostream>

#include "app/App.h"

namespace varenda::app {

int RunWindow(const Options&) {
    std::cerr << "varenda: this build has no window yet; run it with --headless --script FILE\n";
    return 2;
}

}  // namespace varenda::app
