// Command-line options and the headless run.
#include "app/App.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>

#include "ads/Promocoes.h"
#include "core/Bilhetes.h"
#include "fechamento/BuscaFechamento.h"
#include "fechamento/JogosFechamento.h"
#include "platform/Driver.h"
#include "platform/Engine.h"
#include "platform/Files.h"

namespace varenda::app {
namespace {

// A user folder by the XDG rule: $VAR when it names an absolute path (unset, empty and relative
// values are ignored, as the rule says), otherwise $HOME followed by `homeSuffix`; nothing when
// neither is there.
std::optional<std::string> XdgFolder(const char* var, const char* homeSuffix) {
    if (const char* v = std::getenv(var); v && v[0] == '/') return std::string(v) + "/varenda";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return std::string(home) + homeSuffix + "/varenda";
    return std::nullopt;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--data-dir") {
            const char* v = value();
            if (!v) return error = "--data-dir needs a folder", std::nullopt;
            o.dataDir = v;
        } else if (arg == "--frame-time") {
            const char* v = value();
            char* end = nullptr;
            double seconds = v ? std::strtod(v, &end) : 0;
            if (!v || *end != '\0' || !(seconds > 0 && seconds <= 1))
                return error = "--frame-time needs a number of seconds between 0 and 1", std::nullopt;
            o.frameTime = static_cast<float>(seconds);
        } else if (arg == "--script") {
            const char* v = value();
            if (!v) return error = "--script needs a file", std::nullopt;
            o.script = v;
        } else if (arg == "--seed") {
            const char* v = value();
            char* end = nullptr;
            unsigned long long seed = v ? std::strtoull(v, &end, 10) : 0;
            if (!v || *v == '-' || *end != '\0' || end == v) return error = "--seed needs a whole number", std::nullopt;
            o.seed = seed;
        } else if (arg == "--fechamento") {
            o.fechamento = true;
        } else if (arg == "--jogo") {
            const char* v = value();
            if (!v) return error = "--jogo needs a game (MEGA_SENA, QUINA, LOTOFACIL, DIA_DE_SORTE)", std::nullopt;
            o.jogo = v;
        } else if (arg == "--numeros" || arg == "--garantia" || arg == "--se") {
            const char* v = value();
            char* end = nullptr;
            long n = v ? std::strtol(v, &end, 10) : 0;
            if (!v || end == v || *end != '\0' || n < 1 || n > 100) return error = arg + " needs a whole number", std::nullopt;
            (arg == "--numeros" ? o.numeros : arg == "--garantia" ? o.garantia : o.se.emplace()) = static_cast<int>(n);
        } else if (arg == "--results-server") {
            const char* v = value();
            const std::string url = v ? v : "";
            if (!(url.starts_with("http://") || url.starts_with("https://")) || url.size() < 9)
                return error = "--results-server needs an http:// or https:// address", std::nullopt;
            o.resultsServer = url;
            while (o.resultsServer.ends_with("/")) o.resultsServer.pop_back();
        } else if (arg == "--no-blower") {
            o.blower = false;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--catalogue") {
            o.catalogue = true;
        } else if (arg == "--help" || arg == "-h") {
            return error = "", std::nullopt;
        } else {
            return error = "unknown option " + arg, std::nullopt;
        }
    }
    if (o.version || o.catalogue) return o;
    if (o.headless && o.script.empty()) return error = "--headless needs --script FILE", std::nullopt;
    if (o.fechamento && (o.jogo.empty() || o.numeros == 0 || o.garantia == 0))
        return error = "--fechamento needs --jogo, --numeros and --garantia", std::nullopt;
    return o;
}

std::optional<std::string> DefaultDataDir() { return XdgFolder("XDG_DATA_HOME", "/.local/share"); }

std::optional<std::string> DefaultCacheDir() { return XdgFolder("XDG_CACHE_HOME", "/.cache"); }

bool AppFolders(const Options& options, std::string& data, std::string& cache, std::string& error) {
    if (!options.dataDir.empty()) {
        data = options.dataDir;
    } else if (std::optional<std::string> folder = DefaultDataDir()) {
        data = *folder;
    } else {
        error = "no folder for the saved games: neither XDG_DATA_HOME nor HOME names one (or give --data-dir DIR)";
        return false;
    }
    // Without a cache folder of the user's, the screenshots to share go beside the games.
    cache = DefaultCacheDir().value_or(data + "/cache");
    return true;
}

bool RunSettings(const Options& options, Settings& settings, std::string& error) {
    settings = Settings::FromBuild();
    settings.globeBlower = options.blower;
    // --results-server first, then the environment's VARENDA_RESULTS_SERVER, then the build's.
    const char* server = options.resultsServer.empty() ? std::getenv("VARENDA_RESULTS_SERVER")
                                                       : options.resultsServer.c_str();
    if (!server || !*server) return true;
    const std::string_view address(server);
    if (address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0) {
        error = "the results server needs an http or https address, not " + std::string(address);
        return false;
    }
    settings.resultsServer = address;
    while (settings.resultsServer.size() > 8 && settings.resultsServer.back() == '/') settings.resultsServer.pop_back();
    return true;
}

std::optional<std::string> ReadScript(const std::string& path, std::string& error) {
    if (path == "-") {
        std::string text;
        char buffer[65536];
        while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
            text.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
            if (text.size() > kMaxScriptBytes) {
                error = "the script on standard input is larger than 1 MB";
                return std::nullopt;
            }
        }
        return text;
    }
    // A regular file only: a folder, a FIFO or a device is refused before anything is read.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = "cannot read the script " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "the script " + path + " is not a regular file (give --script - to read standard input)";
        return std::nullopt;
    }
    if (st.st_size > static_cast<off_t>(kMaxScriptBytes)) {
        error = "the script " + path + " is larger than 1 MB";
        return std::nullopt;
    }
    std::optional<std::string> text = Files::Read(path, kMaxScriptBytes);
    if (!text) error = "cannot read the script " + path;
    return text;
}

std::optional<RunSetup> PrepareRun(const Options& options, std::string& error) {
    RunSetup setup;
    if (!AppFolders(options, setup.data, setup.cache, error)) return std::nullopt;
    if (!RunSettings(options, setup.settings, error)) return std::nullopt;
    return setup;
}

std::unique_ptr<Engine> StartApp(Host& host, const RunSetup& setup, const Options& options, LogEcho echo) {
    auto engine = std::make_unique<Engine>(host, Files(setup.data, setup.cache), setup.settings);
    if (echo) engine->GetLog().SetEcho(std::move(echo));
    ads::InstalarServico(*engine);
    if (options.seed) engine->GetRandom().Seed(*options.seed);
    engine->Start("Menu");
    return engine;
}

std::optional<RunInputs> ReadRunInputs(const Options& options, ScriptNeed need) {
    std::string error;
    RunInputs inputs;
    if (need == ScriptNeed::Required || !options.script.empty()) {
        inputs.script = ReadScript(options.script, error);
        if (!inputs.script) {
            std::cerr << "varenda: " << error << "\n";
            return std::nullopt;
        }
    }
    std::optional<RunSetup> setup = PrepareRun(options, error);
    if (!setup) {
        std::cerr << "varenda: " << error << "\n";
        return std::nullopt;
    }
    inputs.setup = std::move(*setup);
    return inputs;
}

int RunHeadless(const Options& options) {
    std::optional<RunInputs> inputs = ReadRunInputs(options, ScriptNeed::Required);
    if (!inputs) return 1;
    HeadlessHost host;
    std::unique_ptr<Engine> app =
        StartApp(host, inputs->setup, options, [](std::string_view line) { std::cerr << line << '\n'; });
    Engine& engine = *app;
    Driver driver(engine, [&] { engine.Frame(options.frameTime); });
    std::istringstream script(*inputs->script);
    return driver.RunScript(script, std::cerr);
}

int RunFechamento(const Options& options) {
    using namespace fechamento;
    auto chave = core::JogoDoNomeOficial(options.jogo);
    const JogoFechamento* jogo = chave ? JogoFechamentoDe(*chave) : nullptr;
    if (!jogo) {
        std::cerr << "varenda: --jogo is one of MEGA_SENA, QUINA, LOTOFACIL, DIA_DE_SORTE\n";
        return 2;
    }
    std::string erro;
    auto garantia = GarantiaPara(*jogo, options.numeros, options.garantia, options.se.value_or(options.garantia), erro);
    if (!garantia) {
        std::cerr << "varenda: " << erro << "\n";
        return 2;
    }
    Pedido pedido;
    pedido.garantia = *garantia;
    pedido.semente = options.seed.value_or(1);
    Fechamento f = Calcular(pedido);
    std::cout << "{\"tickets\": [";
    for (std::size_t i = 0; i < f.bilhetes.size(); ++i) {
        std::cout << (i ? ", [" : "[");
        bool primeiro = true;
        for (int n = 0; n < garantia->numeros; ++n)
            if (f.bilhetes[i] >> n & 1) {
                std::cout << (primeiro ? "" : ",") << n + 1;
                primeiro = false;
            }
        std::cout << "]";
    }
    std::cout << "], \"size\": " << f.bilhetes.size() << ", \"lower_bound\": " << f.limiteInferior
              << ", \"verified\": " << (f.verificado ? "true" : "false")
              << ", \"time_limit_reached\": " << (f.paradoPeloTempo ? "true" : "false") << "}\n";
    if (f.paradoPeloTempo) std::cerr << "varenda: the search stopped on its time limit; another machine may find a smaller wheel\n";
    return f.verificado ? 0 : 1;
}

}  // namespace varenda::app
