// The base of every screen component: the engine calls its hooks; buttons call its operations.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Routine.h"

namespace varenda {

class Engine;
class GameObject;
class Scene;

class Component {
public:
    virtual ~Component() = default;

    /// Once, right after the screen is built (or right after the component is added later).
    virtual void Awake() {}
    /// Once, before the first frame that runs the component.
    virtual void Start() {}
    /// Every frame, while the object is shown.
    virtual void Update() {}
    /// Every fixed step (usually 1/60 s), before the physics world steps.
    virtual void FixedUpdate() {}
    /// Every frame, after Update and the routines.
    virtual void LateUpdate() {}
    /// An object entered a trigger volume of this component's object.
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    /// While the frame is drawn, for components that draw an immediate-mode window.
    virtual void OnGUI() {}
    /// A copy for an object instantiated from a template; none by default.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    GameObject& gameObject() const { return *owner_; }
    Scene& scene() const;
    Engine& engine() const;

    /// Starts a routine under `name`; it runs at once up to its first wait.
    void StartRoutine(std::string name, Routine routine);
    /// Cancels every routine of this component started under `name`.
    void StopRoutines(std::string_view name);

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool started_ = false;
};

}  // namespace varenda
