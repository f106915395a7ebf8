// One screen while it is shown: its objects, their components and routines, and its camera.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Render.h"
#include "platform/Routine.h"

namespace varenda {

class Component;
class Engine;

class Scene {
public:
    /// A screen laid out on a canvas `canvasHeight` tall (unit: canvas pixel).
    Scene(Engine& engine, std::string name, float canvasHeight = kCanvasHeight);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    Engine& GetEngine() const { return *engine_; }
    /// The height of the canvas this screen is laid out on, 720 wide (unit: canvas pixel): the
    /// screen's shape when it was built, so its title, content, controls and banner fill it.
    float CanvasHeight() const { return canvasHeight_; }
    /// The whole canvas.
    Rect CanvasArea() const { return {0, 0, kCanvasWidth, canvasHeight_}; }

    /// A new object at the root, or under `parent`.
    GameObject& Create(std::string name, GameObject* parent = nullptr);
    /// A copy of `original` and its children, named "<name>(Clone)", at a world position and
    /// rotation, at the scene root. Components that can be cloned are copied and woken.
    GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation);
    /// Removes the object and its children at the end of the frame.
    void Destroy(GameObject& object);

    /// The first object with this name, in creation order; nullptr if none.
    GameObject* Find(std::string_view name) const;
    /// Every object in creation order (destroyed ones are gone after the frame ends).
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

    Camera camera;

    /// The next number in the count of objects shown on this screen, for GameObject::ShownOrder.
    std::uint64_t NextShowing() { return ++showings_; }

    // Frame phases, called by the engine.
    void FinishBuilding();
    void StartPending();
    void RunFixedUpdate();
    void RunUpdate();
    void RunRoutines(double now);
    void RunLateUpdate();
    void RunOnGUI();
    void RunEndOfFrame();
    void RemoveDestroyed();
    /// Delivers a trigger entry to every component of `volume`, then to those of `other`.
    void ReportTriggerEnter(GameObject& volume, GameObject& other);

    // Routines, for Component.
    void StartRoutine(Component& owner, std::string name, Routine routine);
    void StopRoutines(const Component& owner, std::string_view name);
    void OnComponentAdded(Component& component);

private:
    struct RunningRoutine {
        Component* owner;
        std::string name;
        Routine routine;
        double due = 0;
        bool cancelled = false;
        bool running = false;
    };
    void CopyTree(const GameObject& from, GameObject& to);
    void RunHook(void (Component::*hook)());
    void Step(RunningRoutine& r, double now);
    void Settle(RunningRoutine& r, double now);

    Engine* engine_;
    std::string name_;
    float canvasHeight_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    bool building_ = true;
    bool anyDestroyed_ = false;
    std::uint64_t showings_ = 0;
};

}  // namespace varenda
