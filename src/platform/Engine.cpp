// The frame loop and screen switching.
#include "platform/Engine.h"

#include <cmath>

#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/ScreenRegistry.h"

namespace varenda {

Engine::Engine(Host& host, Files files, Settings settings)
    : host_(&host), files_(std::move(files)), settings_(std::move(settings)),
      http_(settings_.http),
      ads_(std::make_unique<AdService>(*this, NoAdSource())) {}

Engine::~Engine() {
    // The screen's ads and bodies go with it, before the services they belong to.
    scene_.reset();
    physics_.reset();
}

void Engine::Start(std::string_view firstScreen) {
    if (!ScreenRegistry::Find(firstScreen)) {
        log_.Write("Screen \"" + std::string(firstScreen) + "\" is not in this build");
        scene_ = std::make_unique<Scene>(*this, std::string(firstScreen), NewCanvasHeight());
        scene_->FinishBuilding();
        return;
    }
    SwitchTo(std::string(firstScreen));
}

void Engine::SetPhysics(std::unique_ptr<PhysicsWorld> world) { physics_ = std::move(world); }

const std::string& Engine::CurrentSceneName() const { return scene_->Name(); }

float Engine::CanvasHeight() const { return scene_ ? scene_->CanvasHeight() : NewCanvasHeight(); }

float Engine::NewCanvasHeight() const {
    const float height = host_->CanvasHeight();
    return height >= kCanvasHeight && height <= kCanvasMaxHeight ? std::round(height) : kCanvasHeight;
}

void Engine::LoadScene(std::string_view name) {
    if (!ScreenRegistry::Find(name)) {
        log_.Write("Screen \"" + std::string(name) + "\" is not in this build; staying on \"" +
                   CurrentSceneName() + "\"");
        return;
    }
    pendingScene_ = std::string(name);
    hasPending_ = true;
}

void Engine::SwitchTo(std::string name) {
    const ScreenBuilder* builder = ScreenRegistry::Find(name);
    // The old screen goes first, with every object, body, routine and request it holds.
    http_.CancelAll();
    scene_.reset();
    scene_ = std::make_unique<Scene>(*this, std::move(name), NewCanvasHeight());
    (*builder)(*scene_);
    scene_->FinishBuilding();
    fixedAccumulator_ = 0;
}

void Engine::Frame(float seconds) {
    time_.deltaTime = seconds;
    time_.time += seconds;
    ++time_.frameCount;
    Scene& scene = *scene_;

    // New components start before any input reaches them.
    scene.StartPending();
    input_.BeginFrame(scene);
    // Answers that arrived since the last frame complete their requests; routines waiting on
    // them resume in this frame's routine phase.
    http_.Poll();
    ads_->Tick(seconds);

    // Physics runs in fixed steps; a long frame takes several, a short one may take none.
    fixedAccumulator_ += seconds;
    // The step is exactly 1/60 s; the tolerance absorbs the rounding of frame times given as float.
    constexpr double step = 1.0 / 60.0;
    while (fixedAccumulator_ + 1e-6 >= step) {
        fixedAccumulator_ -= step;
        scene.RunFixedUpdate();
        if (physics_) physics_->Step(scene, time_.fixedDeltaTime);
    }

    scene.RunUpdate();
    scene.RunRoutines(time_.time);
    scene.RunLateUpdate();
    host_->Draw(*this);
    scene.RunEndOfFrame();
    host_->Present();
    scene.RemoveDestroyed();

    if (hasPending_) {
        hasPending_ = false;
        SwitchTo(std::move(pendingScene_));
    }
}

void Engine::RunOnGUI() {
    gui_.BeginPass();
    scene_->RunOnGUI();
    gui_.EndPass();
}

void HeadlessHost::Draw(Engine& engine) { engine.RunOnGUI(); }

void HeadlessHost::PlaySound(std::string_view clip, float volume) {
    sounds_.push_back({std::string(clip), volume});
}

void HeadlessHost::OpenUrl(std::string_view url) { urls_.emplace_back(url); }

void HeadlessHost::AnswerShare(ShareResult result, const std::string& target) {
    if (!shares_.empty()) shares_.back().Finish(result, target);
}

bool HeadlessHost::PickShareTarget(std::string_view target) {
    if (shares_.empty() || !shares_.back().Open()) return false;
    if (target == "cancel") AnswerShare(ShareResult::NotShared, "");
    else AnswerShare(ShareResult::Shared, std::string(target));
    return true;
}

}  // namespace varenda
