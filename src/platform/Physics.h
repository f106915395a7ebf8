// The physics seam of the engine: the world steps bodies and reports trigger entries.
// The world itself lives behind this interface, so no component sees the physics library.
//
// A screen gives an object a body when it builds it:
//   physics::AddSphere(ball, 0.05f, 0.03f);                      // a ball that falls and rolls
//   physics::AddBox(wall, {0.2f, 0.02f, 0.1f}, physics::Motion::Kinematic);
//   physics::AddTrigger(volume, {0.15f, 0.1f, 0.15f});            // reports entries by name
// The engine's world is created on first use; the bodies belong to their objects and leave the
// world with them, so loading another screen leaves an empty world behind.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Math.h"

namespace varenda {

class Engine;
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

namespace physics {

/// How a body moves.
enum class Motion {
    /// Simulated: falls, collides and writes its placement back to its object. Moving the
    /// object from code places the body there.
    Dynamic,
    /// Follows its object's world placement at every step and pushes dynamic bodies on its way,
    /// with the speed of that move (a turning drum and everything fixed to it).
    Kinematic,
    /// Stays where its object is (a floor, a tray); a moved object moves it without pushing.
    Static,
};

/// The surface of a body; two touching bodies combine their values.
struct Material {
    /// Sliding friction. Usually 0.1 (polished) to 0.8 (rubber).
    float friction = 0.5f;
    /// Bounciness, 0 (none) to 1 (no loss).
    float restitution = 0.2f;
    /// Resistance to rolling. Usually 0 to 0.01.
    float rollingFriction = 0.0f;
};

/// Every body collides only while its object is shown in the hierarchy; a hidden valve or lid
/// lets balls through, and a hidden trigger volume reports nothing.

/// A ball: a dynamic sphere of `radius` (unit: meter) and `mass` (unit: kilogram) with
/// continuous collision detection, so a fast ball never passes through a thin wall.
PhysicsBody& AddSphere(GameObject& object, float radius, float mass, Material material = {});
/// A box collider with these half edge lengths along the object's own axes (unit: meter).
/// A dynamic box needs a `mass` above 0 (unit: kilogram).
PhysicsBody& AddBox(GameObject& object, Vec3 halfExtents, Motion motion, Material material = {}, float mass = 0);
/// One box of a compound collider: its centre and rotation in its object's own frame, and its
/// half edge lengths (unit: meter).
struct BoxPart {
    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;
};
/// Boxes fixed together as one kinematic or static collider, such as the plates of a drum's wall:
/// the world tracks one body where separate plates would each be one.
PhysicsBody& AddCompound(GameObject& object, const std::vector<BoxPart>& parts, Motion motion, Material material = {});
/// A solid cylinder collider along the object's own X axis, such as a drum's end wall.
PhysicsBody& AddCylinderX(GameObject& object, float radius, float halfLength, Motion motion,
                          Material material = {});
/// A box trigger volume that follows its object. Every time a dynamic body starts to overlap it,
/// the components of `object` get OnTriggerEnter with that body's object; a body that leaves
/// and comes back is reported again.
PhysicsBody& AddTrigger(GameObject& object, Vec3 halfExtents);

/// How the world trades cost against precision. The engine's world keeps the tuning it was made
/// with; benchmarks switch to `Baseline()` to measure the gain beside the old cost.
struct Tuning {
    /// Ball against box plate by Bullet's closed-form sphere-box test instead of its general
    /// convex one (GJK and EPA), which costs several times more for the same contact.
    bool sphereBoxContacts = true;
    /// How far the broadphase pads every bounding box (unit: meter). Bullet's 0.05 is a whole
    /// ball radius here and keeps ten times more candidate pairs than real contacts alive.
    float broadphaseMargin = 0.005f;
    /// Drum walls as one compound body of full-length plates rather than one body per plate.
    bool compoundWalls = true;
    /// Solver passes per step. Fewer are cheaper and let stacked balls sink into each other more.
    int solverIterations = 10;
    /// Whether the materials' rolling friction applies; without it balls roll on for longer and
    /// the solver has fewer rows per contact.
    bool rollingFriction = true;
    /// Whether a box trigger volume and a ball skip Bullet's contact building: the world measures
    /// their overlap itself after each step from the pairs whose bounding boxes meet.
    bool exactTriggers = true;
    /// Whether moving bodies bring their own rolling friction to a contact. Without it only a
    /// still body's counts: a ball on the tray still comes to rest, while the contacts of balls
    /// with each other and with the drum, whose rolling friction is far below what the eye sees,
    /// take no rolling rows in the solver.
    bool dynamicRollingFriction = false;
    /// Whether the solver takes the contacts in a new order in every pass. Bullet's own order is
    /// the order in which the bodies' pairs were made, and so the order in which the balls were
    /// made: where several balls press on one another, the same ones are always settled first,
    /// and in a globe that order is the order the balls fell in.
    bool shuffledSolverOrder = true;
    /// Bullet's own defaults, before any of the above.
    static Tuning Baseline() { return {false, 0.05f, false, 10, true, false, true, false}; }
};
/// Gives the engine a new physics world of this tuning; only before any body is made.
void SetTuning(Engine& engine, const Tuning& tuning);
/// The tuning of the engine's physics world (the default one while it has none).
const Tuning& CurrentTuning(Engine& engine);

/// Bodies in the engine's world (0 when it has none yet); for tests and diagnostics.
std::size_t BodyCount(Engine& engine);
/// The body's speed (unit: meter per second); zero for a body that is not dynamic.
Vec3 LinearVelocity(const GameObject& object);
/// Keeps a dynamic body no faster than `metersPerSecond` after every step (0: no limit); copies
/// made from the object keep the limit. A ball squeezed hard between moving parts is otherwise
/// shot out at any speed the solver's push-out gives it.
void SetSpeedLimit(GameObject& object, float metersPerSecond);
/// Changes a dynamic body's speed by `delta` (unit: meter per second), as a puff of air does.
void AddVelocity(GameObject& object, Vec3 delta);
/// Pushes a dynamic body with `force` (unit: newton) through the next step only, as a steady
/// push held for that step.
void AddForce(GameObject& object, Vec3 force);
/// Stops a dynamic body at once: no speed and no spin.
void StopBody(GameObject& object);
/// The body's spin (unit: radian per second); zero for a body that is not dynamic.
Vec3 AngularVelocity(const GameObject& object);
/// The objects whose dynamic bodies overlapped the trigger volume of `trigger` after the last
/// step, in the order they entered; empty for an object without a trigger volume.
std::vector<GameObject*> Overlapping(const GameObject& trigger);

}  // namespace physics
}  // namespace varenda
