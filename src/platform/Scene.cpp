// A screen's objects, the order in which their components run, and their routines.
#include "platform/Scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Physics.h"

namespace varenda {
namespace {

// Time comparisons tolerate the rounding of summed frame times (60 frames of 1/60 s is 1 s),
// which stays far below a microsecond.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

void Routine::promise_type::unhandled_exception() {
    std::fputs("a routine threw an exception\n", stderr);
    std::abort();
}

Scene::Scene(Engine& engine, std::string name, float canvasHeight)
    : engine_(&engine), name_(std::move(name)), canvasHeight_(canvasHeight) {
    camera.viewport = CanvasArea();
}

Scene::~Scene() {
    // Routines go first: their frames may point into components.
    routines_.clear();
    components_.clear();
    // Children before parents, so no object outlives the one that holds its transform.
    while (!objects_.empty()) objects_.pop_back();
}

GameObject& Scene::Create(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) object.SetParent(parent);
    return object;
}

void Scene::CopyTree(const GameObject& from, GameObject& to) {
    to.SetActive(from.ActiveSelf());
    to.transform.localPosition = from.transform.localPosition;
    to.transform.localRotation = from.transform.localRotation;
    if (from.HasWidget()) to.AddWidget(from.GetWidget().kind, {}) = from.GetWidget();
    to.render = from.render;
    if (from.Body()) to.SetBody(from.Body()->CloneFor(to));
    for (const GameObject* child : from.Children()) {
        if (child->destroyed_) continue;
        CopyTree(*child, Create(child->Name(), &to));
    }
    for (const auto& component : from.Components())
        if (auto copy = component->Clone()) to.Attach(std::move(copy));
}

GameObject& Scene::Instantiate(const GameObject& original, Vec3 position, Quat rotation) {
    GameObject& copy = Create(original.Name() + "(Clone)");
    copy.transform.localPosition = position;
    copy.transform.localRotation = rotation.Normalized();
    CopyTree(original, copy);
    copy.transform.localPosition = position;
    copy.transform.localRotation = rotation.Normalized();
    return copy;
}

void Scene::Destroy(GameObject& object) {
    object.destroyed_ = true;
    anyDestroyed_ = true;
    for (GameObject* child : object.Children()) Destroy(*child);
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : objects_)
        if (!object->destroyed_ && object->Name() == name) return object.get();
    return nullptr;
}

void Scene::OnComponentAdded(Component& component) {
    components_.push_back(&component);
    if (!building_) component.Awake();
}

void Scene::FinishBuilding() {
    building_ = false;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Awake();
}

namespace {

bool Runs(const Component& c) {
    const GameObject& o = c.gameObject();
    return o.ActiveInHierarchy();
}

}  // namespace

void Scene::StartPending() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->started_ || !Runs(*c)) continue;
        c->started_ = true;
        c->Start();
    }
}

void Scene::RunHook(void (Component::*hook)()) {
    // Components added by a hook join the list and run from the next frame on.
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ && Runs(*c)) (c->*hook)();
    }
}

void Scene::RunFixedUpdate() { RunHook(&Component::FixedUpdate); }
void Scene::RunUpdate() { RunHook(&Component::Update); }
void Scene::RunLateUpdate() { RunHook(&Component::LateUpdate); }
void Scene::RunOnGUI() { RunHook(&Component::OnGUI); }

void Scene::ReportTriggerEnter(GameObject& volume, GameObject& other) {
    if (volume.destroyed_ || other.destroyed_) return;
    for (std::size_t i = 0; i < volume.components_.size(); ++i) {
        Component& c = *volume.components_[i];
        if (Runs(c)) c.OnTriggerEnter(other);
    }
    // The moving body hears of the volume it entered too (a ball that collects pick-ups).
    for (std::size_t i = 0; i < other.components_.size() && !volume.destroyed_; ++i) {
        Component& c = *other.components_[i];
        if (Runs(c)) c.OnTriggerEnter(volume);
    }
}

void Scene::StartRoutine(Component& owner, std::string name, Routine routine) {
    auto entry = std::make_unique<RunningRoutine>();
    entry->owner = &owner;
    entry->name = std::move(name);
    entry->routine = std::move(routine);
    RunningRoutine& r = *entry;
    routines_.push_back(std::move(entry));
    Step(r, engine_->GetTime().time);
}

void Scene::StopRoutines(const Component& owner, std::string_view name) {
    for (auto& r : routines_)
        if (r->owner == &owner && r->name == name) r->cancelled = true;
}

void Scene::Step(RunningRoutine& r, double now) {
    // A wait that follows a wait of seconds runs from when that one was due, not from the frame
    // that found it over, so a routine's pauses add up to their sum at any frame rate.
    const bool trasDeEspera = r.routine.Promise().wait == Routine::WaitKind::Seconds && r.due > 0;
    const double desde = trasDeEspera ? std::min(r.due, now) : now;
    r.running = true;
    r.routine.Resume();
    r.running = false;
    Settle(r, desde);
}

void Scene::Settle(RunningRoutine& r, double desde) {
    if (r.routine.Done()) return;
    auto& p = r.routine.Promise();
    if (p.wait == Routine::WaitKind::Seconds) r.due = desde + p.waitSeconds;
}

void Scene::RunRoutines(double now) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RunningRoutine& r = *routines_[i];
        if (r.cancelled || r.routine.Done()) continue;
        auto& p = r.routine.Promise();
        bool due = (p.wait == Routine::WaitKind::Seconds && now + kTimeEpsilon >= r.due) ||
                   (p.wait == Routine::WaitKind::Until && (!p.until || p.until())) ||
                   p.wait == Routine::WaitKind::None;
        if (due) Step(r, now);
    }
    std::erase_if(routines_, [](const auto& r) { return !r->running && (r->cancelled || r->routine.Done()); });
}

void Scene::RunEndOfFrame() {
    double now = engine_->GetTime().time;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RunningRoutine& r = *routines_[i];
        if (r.cancelled || r.routine.Done()) continue;
        if (r.routine.Promise().wait == Routine::WaitKind::EndOfFrame) Step(r, now);
    }
    std::erase_if(routines_, [](const auto& r) { return !r->running && (r->cancelled || r->routine.Done()); });
}

void Scene::RemoveDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    std::erase_if(routines_, [](const auto& r) { return r->owner->gameObject().destroyed_; });
    std::erase_if(components_, [](Component* c) { return c->gameObject().destroyed_; });
    for (auto& object : objects_)
        if (object->destroyed_ && object->parent_ && !object->parent_->destroyed_)
            std::erase(object->parent_->children_, object.get());
    // Children were created after their parents: remove from the back so children go first.
    for (std::size_t i = objects_.size(); i-- > 0;)
        if (objects_[i]->destroyed_) objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace varenda
