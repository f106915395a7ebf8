// The physics seam of the engine: the world steps bodies and reports trigger entries.
// The world itself lives behind this interface, so no component sees the physics library.
#pragma once

#include <memory>

namespace varenda {

class GameObject;
class Scene;

/// A body or trigger volume attached to one object.
class PhysicsBody {
public:
    virtual ~PhysicsBody() = default;
    /// A copy of this body for an object instantiated from a template.
    virtual std::unique_ptr<PhysicsBody> CloneFor(GameObject& copy) const = 0;
};

/// Steps the bodies of one scene. The engine calls Step once per fixed step.
class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;
    /// Advances the world by `seconds` (usually 1/60) and reports trigger entries to the scene.
    virtual void Step(Scene& scene, float seconds) = 0;
};

}  // namespace varenda
