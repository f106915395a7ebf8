// The engine's physics world on Bullet: rigid spheres and boxes, kinematic bodies that follow
// their objects, static colliders and trigger volumes, stepped at the engine's fixed step.
// Bullet's types stay inside BulletWorld.cpp.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/Physics.h"

namespace varenda::physics {

class BulletWorld final : public PhysicsWorld {
public:
    explicit BulletWorld(const Tuning& tuning);
    ~BulletWorld() override;
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    /// One fixed step: colliders follow their objects' visibility and placement, the world
    /// advances by `seconds` (usually 1/60), dynamic objects take their bodies' placement, and
    /// every new overlap of a trigger volume is reported to `scene`.
    void Step(Scene& scene, float seconds) override;

    /// Bodies attached to objects, shown or not.
    std::size_t BodyCount() const;
    /// The tuning the world was made with.
    const Tuning& GetTuning() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

/// The engine's Bullet world; created and handed to the engine on first use.
BulletWorld& WorldOf(Engine& engine);

}  // namespace varenda::physics
