// How long the real window takes to draw a frame: the main menu, and the Mega-Sena and LotoMania
// globes full, at rest and turning, each measured over many frames in the app's own window
// (SDL2, OpenGL, the 3D view and the widgets as a user sees them).
//
//   xvfb-run -a -s "-screen 0 720x1280x24" build/bench/varenda_frame_bench [--seed N] [--frames N]
//   bench/window/run-frame-bench        (the same under Xvfb, with the machine's load)
//
// A frame's work is everything from reading the input to the picture on the screen: events, the
// engine's frame (physics, components, drawing, swap) and glFinish, so that the rasteriser's work
// is counted in the frame that caused it. The loop never sleeps; there is no vertical sync under
// Xvfb. Filling a globe runs with drawing off, so only the measured frames are drawn.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "Gl.h"
#include "WindowHost.h"
#include "ads/Promocoes.h"
#include "draw/globe/GloboController.h"
#include "platform/Driver.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace varenda::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60;

// The window as the app has it, whose drawing can be switched off while a globe fills.
class BenchHost final : public Host {
public:
    explicit BenchHost(frontend::WindowHost& window) : window_(window) {}
    bool drawing = true;

    void Draw(Engine& engine) override {
        if (drawing) window_.Draw(engine);
        else engine.RunOnGUI();
    }
    void Present() override {
        if (drawing) window_.Present();
    }
    void PlaySound(std::string_view, float) override {}
    void OpenUrl(std::string_view) override {}
    std::optional<Image> CaptureScreen() override { return window_.CaptureScreen(); }

private:
    frontend::WindowHost& window_;
};

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

struct Figures {
    std::string name;
    std::vector<double> wallMs, cpuMs;
};

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / v.size();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p / 100 * v.size()));
    return v[i];
}

struct Options {
    std::uint64_t seed = 20261224;
    int frames = 180;
    std::string shots;  // folder for one screenshot per case; empty for none
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--seed" && value) o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--frames" && value) o.frames = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--shots" && value) o.shots = argv[++i];
        else return false;
    }
    return true;
}

int Run(const Options& options) {
    std::string error;
    std::unique_ptr<frontend::WindowHost> window = frontend::WindowHost::Open(error);
    if (!window) {
        std::fprintf(stderr, "varenda_frame_bench: %s\n", error.c_str());
        return 3;
    }
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("varenda-frame-bench-" + std::to_string(::getpid()))).string();
    BenchHost host(*window);
    int code = 0;
    {
        Engine engine(host, Files(folder, folder), Settings::FromBuild());
        ads::InstalarServico(engine);
        engine.GetRandom().Seed(options.seed);
        engine.Start("Menu");

        auto frame = [&] {
            window->PumpEvents(engine);
            engine.Frame(kFrame);
            glFinish();
        };
        Driver driver(engine, frame);
        driver.SetCapture([&host] { return host.CaptureScreen(); });
        auto globe = [&]() -> draw::globe::GloboController* {
            for (const auto& o : engine.CurrentScene().Objects())
                if (auto* c = o->GetComponent<draw::globe::GloboController>()) return c;
            return nullptr;
        };
        // Runs simulated time with nothing drawn.
        auto fastForward = [&](double seconds) {
            host.drawing = false;
            for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) frame();
            host.drawing = true;
        };
        auto must = [&](const std::optional<std::string>& failed) {
            if (!failed) return true;
            std::fprintf(stderr, "varenda_frame_bench: %s\n", failed->c_str());
            code = 1;
            return false;
        };
        std::vector<Figures> results;
        // Measures `frames` frames; `keep` runs between them, unmeasured (to restart a stopped globe).
        auto measure = [&](const std::string& name, const std::function<void()>& keep) {
            driver.Frames(10);  // caches, fonts and pictures warm
            Figures f{name, {}, {}};
            for (int i = 0; i < options.frames; ++i) {
                if (keep) keep();
                const double cpu0 = ProcessCpuSeconds();
                const Clock::time_point t0 = Clock::now();
                frame();
                f.wallMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                f.cpuMs.push_back((ProcessCpuSeconds() - cpu0) * 1000);
            }
            if (!options.shots.empty()) driver.Screenshot(options.shots + "/" + name + ".png");
            results.push_back(std::move(f));
        };
        auto keepTurning = [&] {
            if (draw::globe::GloboController* g = globe(); g && !g->girar) must(driver.Press("GirarGlobo"));
        };

        measure("Menu", nullptr);
        for (const char* screen : {"MegaSenaGlobo", "LotoManiaGlobo"}) {
            if (!must(driver.Load(screen))) break;
            // The loader drops every ball within about 30 s; 40 s lets the last ones settle.
            fastForward(40);
            const std::string game = std::string(screen).substr(0, std::string(screen).size() - 5);
            measure(game + "Cheio", nullptr);
            if (!must(driver.Press("GirarGlobo"))) break;
            measure(game + "Girando", keepTurning);
        }

        std::printf("%-20s %10s %10s %10s %12s\n", "case", "mean ms", "p95 ms", "max ms", "cpu ms/frame");
        for (const Figures& f : results)
            std::printf("%-20s %10.2f %10.2f %10.2f %12.2f\n", f.name.c_str(), Mean(f.wallMs), Percentile(f.wallMs, 95),
                        Percentile(f.wallMs, 100), Mean(f.cpuMs));
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return code;
}

}  // namespace
}  // namespace varenda::bench

int main(int argc, char** argv) {
    varenda::bench::Options options;
    if (!varenda::bench::Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: varenda_frame_bench [--seed N] [--frames N] [--shots FOLDER]\n");
        return 2;
    }
    return varenda::bench::Run(options);
}
