// The app's entry point: a window on the desktop, or headless with a script of user actions.
#include <iostream>

#include "app/App.h"
#include "core/Catalogo.h"
#include "platform/BuildSettings.h"

// Turns the command line into one run of the program, and that run's result into the process exit
// code. The modes are tested in a fixed order, so when several are set the first wins: version,
// catalogue, fechamento, then headless or the window.
int main(int argc, char** argv) {
    std::string error;
    auto options = varenda::app::ParseOptions(argc, argv, error);
    if (!options) {
        if (!error.empty()) std::cerr << "varenda: " << error << "\n";
        std::cerr << "usage: varenda [--script FILE] [--data-dir DIR] [--results-server URL]\n"
                     "       varenda --headless [--data-dir DIR] [--frame-time SECONDS] [--seed N] [--no-blower]\n"
                     "               [--results-server URL] --script FILE\n"
                     "       varenda --version\n"
                     "       varenda --catalogue\n"
                     "       varenda --fechamento --jogo MEGA_SENA|QUINA|LOTOFACIL|DIA_DE_SORTE --numeros V --garantia T [--se P] [--seed N]\n";
        // Without options, an empty error text still prints the usage but exits 0; an error text
        // is printed first and exits 2.
        return error.empty() ? 0 : 2;
    }
    if (options->version) {
        std::cout << "varenda " << varenda::build::kAppVersion << "\n";
        return 0;
    }
    if (options->catalogue) {
        std::cout << varenda::core::CatalogoJson();
        return 0;
    }
    if (options->fechamento) return varenda::app::RunFechamento(*options);
    return options->headless ? varenda::app::RunHeadless(*options) : varenda::app::RunWindow(*options);
}
