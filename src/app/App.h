// How the app is started: its command-line options, and the headless and window runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Settings.h"

namespace varenda {
class Engine;
class Host;
}  // namespace varenda

namespace varenda::app {

struct Options {
    bool headless = false;
    /// The private data folder; empty for the user's default one.
    std::string dataDir;
    /// Frame length of headless runs (unit: second). Usually 1/60.
    float frameTime = 1.0f / 60.0f;
    /// A script of user actions to run; empty to let the user drive.
    std::string script;
    /// Makes the random source repeatable, so a scripted run can be replayed exactly; the app
    /// otherwise seeds it from the operating system.
    std::optional<std::uint64_t> seed;
    /// The globes mix their balls with air while they turn; off only to measure a globe that
    /// merely turns (the fairness audit's comparison).
    bool blower = true;
    /// Only print the app's version and exit.
    bool version = false;
    /// Print the catalogue of game kinds as JSON and exit.
    bool catalogue = false;
    /// The results server's base address ("http://127.0.0.1:8123"); empty for the build's.
    std::string resultsServer;

    /// A closed wheel to compute and print as JSON instead of running the app.
    bool fechamento = false;
    std::string jogo;
    int numeros = 0;
    int garantia = 0;
    /// The condition p ("t hits if p of the drawn are among the numbers"); none for p = t.
    std::optional<int> se;
};

/// The options of a command line, or an error text for the user.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);

/// The user's data folder for the app by the XDG rule ($XDG_DATA_HOME/varenda when it names an
/// absolute path, else $HOME/.local/share/varenda); nothing when neither is set.
std::optional<std::string> DefaultDataDir();
/// The app's cache folder ($XDG_CACHE_HOME/varenda or ~/.cache/varenda); nothing likewise.
std::optional<std::string> DefaultCacheDir();
/// The data and cache folders of a run, the same for the window and headless: --data-dir or the
/// user's data folder, and the cache folder (inside the data folder when the user has none).
/// False, with the reason in `error`, when there is no data folder to use.
bool AppFolders(const Options& options, std::string& data, std::string& cache, std::string& error);

/// The build's settings, with the results server named by --results-server, or else by
/// VARENDA_RESULTS_SERVER when it is set (an http or https address, for trying the app against
/// another server and for tests). False, with the reason in `error`, when it names anything else.
bool RunSettings(const Options& options, Settings& settings, std::string& error);

/// What every run (window or headless) starts from: its data and cache folders and its settings.
struct RunSetup {
    std::string data;
    std::string cache;
    Settings settings;
};
/// The run's folders and settings (AppFolders, then RunSettings); nothing, with the reason in
/// `error`, when either cannot be had.
std::optional<RunSetup> PrepareRun(const Options& options, std::string& error);

/// Where the app's log lines go besides the log (standard error, the page's console).
using LogEcho = std::function<void(std::string_view line)>;
/// The one start-up of every run, headless, in the window and in the page: the engine over
/// `host` with the run's folders and settings, its log echoed to `echo` (empty: not echoed),
/// the ad service installed, the random source seeded by --seed, and the menu loaded.
std::unique_ptr<Engine> StartApp(Host& host, const RunSetup& setup, const Options& options, LogEcho echo);

/// The most a script may hold (unit: byte).
inline constexpr std::size_t kMaxScriptBytes = 1 << 20;
/// The text of the script at `path`: a regular file of at most kMaxScriptBytes, or standard
/// input (a pipe, a FIFO) when `path` is "-". Nothing, with the reason in `error`, otherwise.
std::optional<std::string> ReadScript(const std::string& path, std::string& error);

/// Whether a run must be given a script: the headless run must, the window runs one when named.
enum class ScriptNeed { Required, WhenNamed };
/// What a run starts from besides its host: the script's text (none when the window runs without
/// one) and its folders and settings.
struct RunInputs {
    std::optional<std::string> script;
    RunSetup setup;
};
/// The script (ReadScript) and the run's folders and settings (PrepareRun); nothing, after
/// saying why on standard error, when either cannot be had.
std::optional<RunInputs> ReadRunInputs(const Options& options, ScriptNeed need);

/// Runs the app without a window; a script is required. Returns the exit code.
int RunHeadless(const Options& options);
/// Computes the closed wheel of the options and prints it as JSON. Returns the exit code.
int RunFechamento(const Options& options);
/// Runs the app in a window on the desktop. Returns the exit code.
int RunWindow(const Options& options);

}  // namespace varenda::app
