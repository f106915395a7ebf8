// The app on the desktop: the window, the frame loop on the real clock, and scripts of user
// actions run in the real window.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "WindowHost.h"
#include "app/App.h"
#include "platform/Driver.h"
#include "platform/Engine.h"

namespace varenda::app {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

/// The frame time of the real clock: the time since the last frame, held between a floor and a
/// ceiling so that a stall (a dragged window, a slow disk) never becomes one huge step.
class FrameClock {
public:
    static constexpr double kMinStep = 1.0 / 1000;
    static constexpr double kMaxStep = 0.1;

    float Tick() {
        Clock::time_point now = Clock::now();
        double step = first_ ? 1.0 / 60 : Seconds(now - last_);
        first_ = false;
        last_ = now;
        return static_cast<float>(std::clamp(step, kMinStep, kMaxStep));
    }

private:
    Clock::time_point last_;
    bool first_ = true;
};

/// Work time of each frame, for VARENDA_FRAME_STATS.
class FrameStats {
public:
    explicit FrameStats(Clock::time_point start) : start_(start) {}
    void Add(Clock::duration work) {
        if (samples_.empty()) firstFrame_ = Clock::now() - start_;
        samples_.push_back(Seconds(work) * 1000);
    }
    void Print(std::ostream& out) const {
        if (samples_.empty()) return;
        std::vector<double> sorted = samples_;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (double s : sorted) sum += s;
        out << "varenda: first frame shown " << Seconds(firstFrame_) * 1000 << " ms after start; " << sorted.size()
            << " frames, work per frame mean " << sum / sorted.size() << " ms, median " << sorted[sorted.size() / 2]
            << " ms, 95th percentile " << sorted[sorted.size() * 95 / 100] << " ms\n";
    }

private:
    Clock::time_point start_;
    Clock::duration firstFrame_{};
    std::vector<double> samples_;
};

}  // namespace

int RunWindow(const Options& options) {
    const Clock::time_point start = Clock::now();
    std::optional<RunInputs> inputs = ReadRunInputs(options, ScriptNeed::WhenNamed);
    if (!inputs) return 1;
    const std::optional<std::string>& scriptText = inputs->script;
    std::string error;

    std::unique_ptr<frontend::WindowHost> host = frontend::WindowHost::Open(error);
    if (!host) {
        std::cerr << "varenda: " << error << ".\n"
                  << "To run without a window: varenda --headless [--data-dir DIR] --script FILE\n";
        return 3;
    }

    std::unique_ptr<Engine> app = StartApp(*host, inputs->setup, options, [](std::string_view line) { std::cerr << line << '\n'; });
    Engine& engine = *app;

    FrameClock clock;
    const bool wantStats = std::getenv("VARENDA_FRAME_STATS") != nullptr;
    FrameStats stats(start);
    auto runFrame = [&] {
        if (engine.QuitRequested()) return;
        Clock::time_point begin = Clock::now();
        if (!host->PumpEvents(engine)) {
            engine.Quit();
            return;
        }
        // A script replays in fixed frames, as headless, so that what it steers comes out the
        // same however fast the display draws.
        const float step = clock.Tick();
        engine.Frame(scriptText ? options.frameTime : step);
        Clock::duration work = Clock::now() - begin;
        if (wantStats) stats.Add(work);
        // Where the display gives no vertical sync the loop would spin; keep to about 60 frames
        // a second.
        double spare = 1.0 / 60 - Seconds(work);
        if (spare > 0.002) SDL_Delay(static_cast<Uint32>(spare * 1000));
    };

    int code = 0;
    if (scriptText) {
        Driver driver(engine, runFrame);
        driver.SetCapture([&host] { return host->CaptureScreen(); });
        std::istringstream script(*scriptText);
        code = driver.RunScript(script, std::cerr);
    } else {
        while (!engine.QuitRequested()) runFrame();
    }
    if (wantStats) stats.Print(std::cerr);
    return code;
}

}  // namespace varenda::app
