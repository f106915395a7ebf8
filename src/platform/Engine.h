// The engine: the current screen, the frame loop and the services the components use.
//
//   Engine engine(host, files, Settings::FromBuild());
//   engine.Start("Menu");
//   while (!engine.QuitRequested()) engine.Frame(1.0f / 60);
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Ads.h"
#include "platform/Files.h"
#include "platform/Gui.h"
#include "platform/Host.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"

namespace varenda {

class PhysicsWorld;
class Scene;

struct Time {
    /// Time since the app started, at the start of the current frame (unit: second).
    double time = 0;
    /// Length of the current frame (unit: second). Usually 1/60.
    float deltaTime = 0;
    /// Length of one physics step (unit: second). Always 1/60.
    float fixedDeltaTime = 1.0f / 60.0f;
    /// Frames run since start.
    long frameCount = 0;
};

class Engine {
public:
    Engine(Host& host, Files files, Settings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Builds the first screen at once.
    void Start(std::string_view firstScreen);
    /// Runs one frame of `seconds`: Start of new components, input, HTTP poll, physics steps, Update,
    /// routines, LateUpdate, drawing, end-of-frame routines, then a pending screen load.
    void Frame(float seconds);

    /// Loads a screen at the end of this frame; the current one is destroyed whole. An unknown
    /// name is logged and the current screen stays.
    void LoadScene(std::string_view name);
    Scene& CurrentScene() { return *scene_; }
    /// The height of the canvas the current screen is laid out on (unit: canvas pixel).
    float CanvasHeight() const;
    const std::string& CurrentSceneName() const;

    void Quit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

    const Time& GetTime() const { return time_; }
    Input& GetInput() { return input_; }
    Log& GetLog() { return log_; }
    Random& GetRandom() { return random_; }
    Files& GetFiles() { return files_; }
    /// The HTTP client; its requests belong to the current screen.
    Http& GetHttp() { return http_; }
    const Settings& GetSettings() const { return settings_; }
    Host& GetHost() { return *host_; }

    /// Opens an external address in the browser.
    void OpenUrl(std::string_view url) { host_->OpenUrl(url); }
    /// Opens the platform's share sheet; the request's callback hears how it ended.
    void ShowShareSheet(ShareRequest request) { host_->ShowShareSheet(std::move(request)); }

    /// The physics world that scenes with bodies step; set up by the physics layer.
    void SetPhysics(std::unique_ptr<PhysicsWorld> world);
    PhysicsWorld* Physics() { return physics_.get(); }

    /// The advertising service; it serves no ads until a source is set.
    AdService& GetAds() { return *ads_; }

    /// The immediate-mode interface that OnGUI draws into.
    Gui& GetGui() { return gui_; }

    /// Called by the host while it draws: one pass of every component's OnGUI.
    void RunOnGUI();

private:
    void SwitchTo(std::string name);
    // The host's canvas height for a screen built now, kept within the canvas's range.
    float NewCanvasHeight() const;

    Host* host_;
    Files files_;
    Settings settings_;
    Log log_;
    Random random_;
    Input input_;
    Http http_;
    Gui gui_;
    Time time_;
    double fixedAccumulator_ = 0;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<Scene> scene_;
    std::string pendingScene_;
    bool hasPending_ = false;
    bool quit_ = false;
};

}  // namespace varenda
