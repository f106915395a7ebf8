// The fixture of every screen test: the headless app in a fresh data folder, driven step by
// step with exact time, as a user's taps would drive it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Driver.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace varenda::testing {

/// A fresh, empty folder under the system's temporary folder, removed when destroyed.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

/// The largest program output (a log, a screen dump) that tests read back, in bytes; far
/// above the cap on the app's own documents.
inline constexpr std::size_t kOutputBytes = 64 << 20;

/// The seed of every test app's random source.
inline constexpr std::uint64_t kTestSeed = 20261223;

/// A results server address that nothing answers: a loopback port this test process holds bound
/// and never listens on, so a connection is refused at once, whatever else runs on the machine.
/// The programs a test starts ask it too (VARENDA_RESULTS_SERVER is set to it when the test
/// starts), unless the test names its own server.
const std::string& NowhereUrl();

/// This build's settings with the results server at NowhereUrl().
Settings TestSettings();

class TestApp {
public:
    /// Starts on `firstScreen` with headless frames of `frameTime` seconds, with this build's
    /// settings or the given ones (a test's own results server, say), its screens laid out for a
    /// phone whose shape gives a canvas `canvasHeight` tall.
    explicit TestApp(std::string firstScreen = "Menu", float frameTime = 1.0f / 60.0f,
                     Settings settings = TestSettings(), float canvasHeight = kCanvasHeight);

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->CurrentScene(); }
    HeadlessHost& host() { return host_; }
    Driver& driver() { return *driver_; }
    float frameTime() const { return frameTime_; }
    void SetFrameTime(float seconds) { frameTime_ = seconds; }

    // Steps; each fails the test on an error.
    void Load(const std::string& screen);
    void Press(const std::string& button);
    void Back();
    void Frames(long count = 1) { driver_->Frames(count); }
    void Wait(double seconds) {
        if (auto error = driver_->Wait(seconds)) ADD_FAILURE() << *error;
    }
    void Slider(const std::string& name, float value);
    void Type(const std::string& name, const std::string& text);

    /// The object named `name` on the current screen; fails the test when absent.
    GameObject& Find(const std::string& name);
    bool Exists(const std::string& name) { return scene().Find(name) != nullptr; }
    std::string Text(const std::string& name) { return Find(name).Text(); }
    bool Shown(const std::string& name) { return Find(name).ActiveInHierarchy(); }
    /// The first component of type T on the current screen.
    template <class T>
    T* Component() {
        for (const auto& o : scene().Objects())
            if (T* c = o->GetComponent<T>()) return c;
        return nullptr;
    }

    /// A saved file's text (a name such as "/LoteriaMegaSenaAuto.json"), or nothing.
    std::optional<std::string> ReadData(const std::string& fileName) const;
    void WriteData(const std::string& fileName, const std::string& text) const;
    const std::string& DataPath() const { return data_.Path(); }
    bool LogHas(const std::string& line) { return engine_->GetLog().Contains(line); }
    /// The sounds played so far with this clip ("bola"), in order.
    std::vector<HeadlessHost::PlayedSound> SoundsOf(const std::string& clip) const {
        std::vector<HeadlessHost::PlayedSound> out;
        for (const auto& s : host_.Sounds())
            if (s.clip == clip) out.push_back(s);
        return out;
    }

private:
    TempFolder data_;
    TempFolder cache_;
    HeadlessHost host_;
    float frameTime_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Driver> driver_;
    std::unique_ptr<Scene> nowhere_;
};

/// Runs the real `varenda` binary headless on a script; returns its exit code, and its
/// standard error in `errors`.
int RunBinary(const std::string& script, const std::string& dataDir, std::string* errors = nullptr,
              const std::string& extraArgs = "");

}  // namespace varenda::testing
