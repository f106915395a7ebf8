// The physics world on Bullet. Each body belongs to one object: it joins the world while its
// object is shown, follows or drives the object's placement, and leaves the world with it.
#include "platform/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>
#include <optional>
#include <cmath>
#include <vector>

#include "platform/Assert.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace varenda::physics {
namespace {

enum class Kind { Dynamic, Kinematic, Static, Trigger };

// Which bodies meet: balls meet everything; walls, floors and trigger volumes meet only balls.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kAllGroups = btBroadphaseProxy::AllFilter;

// Bullet's default margin (0.04 m) rounds a thin wall into a pillow; keep edges sharp.
constexpr float kEdgeMargin = 0.004f;
// Slight damping, so a ball left alone comes to rest instead of rolling for ever.
constexpr float kLinearDamping = 0.02f;
constexpr float kAngularDamping = 0.1f;
// A kinematic body that moves farther than this in one step is moved in substeps. At 60 frames a
// second a drum turns at most 5 degrees a step, 4 to 6 cm at its rim, in one; a faster screen
// gives one step the turn of several frames, which would carry a thin wall past a ball.
constexpr float kMaxDegreesPerSubstep = 5.5f;
constexpr float kMaxMetersPerSubstep = 0.065f;
constexpr int kMaxSubsteps = 8;

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// A compound shape that owns its children, so the body's one shape pointer keeps them all.
class OwningCompound final : public btCompoundShape {
public:
    ~OwningCompound() override {
        for (int i = 0; i < getNumChildShapes(); ++i) delete getChildShape(i);
    }
};

btBoxShape* SharpBox(Vec3 halfExtents) {
    auto* shape = new btBoxShape(ToBt(halfExtents));
    shape->setMargin(std::min({kEdgeMargin, halfExtents.x, halfExtents.y, halfExtents.z}));
    return shape;
}

bool SamePlace(Vec3 a, Quat qa, Vec3 b, Quat qb) {
    return a == b && qa.w == qb.w && qa.x == qb.x && qa.y == qb.y && qa.z == qb.z;
}

}  // namespace

class Body;

namespace {

// The sweep of a fast ball for continuous collision, against walls, valves and floors only:
// not other balls, not trigger volumes, and not what the ball already touches, which the solver
// handles. Bullet's own sweep also stopped a ball where it met another ball: a ball riding in
// the turning exit chute whose sweep met the ball falling in ahead of it stood still for the
// whole step, and the chute's wall, moving on, went 5 cm into it and pushed it out through the
// wall's far side.
class SweepAgainstWalls final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepAgainstWalls(btCollisionObject& ball, const btVector3& from, const btVector3& to, btScalar timeStep,
                      btOverlappingPairCache& pairs, btDispatcher& dispatcher, btScalar allowedPenetration)
        : ClosestConvexResultCallback(from, to), ball_(ball), pairs_(pairs), dispatcher_(dispatcher),
          timeStep_(timeStep), allowedPenetration_(allowedPenetration) {
        m_collisionFilterGroup = ball.getBroadphaseHandle()->m_collisionFilterGroup;
        m_collisionFilterMask = ball.getBroadphaseHandle()->m_collisionFilterMask;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == &ball_ || !other->isStaticOrKinematicObject() || !other->hasContactResponse()) return false;
        if (!ClosestConvexResultCallback::needsCollision(proxy) || !dispatcher_.needsCollision(&ball_, other)) return false;
        if (btBroadphasePair* pair = pairs_.findPair(ball_.getBroadphaseHandle(), proxy); pair && pair->m_algorithm) {
            btManifoldArray manifolds;
            pair->m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i)
                if (manifolds[i]->getNumContacts() > 0) return false;
        }
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorldSpace) override {
        // Only a hit that the ball moves into, against the wall's own motion in this step, by
        // more than the allowed penetration: a ball carried along by the turning drum towards
        // a wall of the drum that moves on ahead of it meets nothing.
        btVector3 motion = m_convexToWorld - m_convexFromWorld;
        if (const btRigidBody* wall = btRigidBody::upcast(hit.m_hitCollisionObject); wall && wall->isKinematicObject()) {
            const btVector3 point = m_convexFromWorld.lerp(m_convexToWorld, hit.m_hitFraction);
            motion -= wall->getVelocityInLocalPoint(point - wall->getWorldTransform().getOrigin()) * timeStep_;
        }
        if (hit.m_hitNormalLocal.dot(motion) >= -allowedPenetration_) return 1;
        return ClosestConvexResultCallback::addSingleResult(hit, normalInWorldSpace);
    }

private:
    btCollisionObject& ball_;
    btOverlappingPairCache& pairs_;
    btDispatcher& dispatcher_;
    btScalar timeStep_;
    btScalar allowedPenetration_;
};

// Bullet's world, its continuous collision sweeping fast balls against the walls only (above).
class World final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    // As Bullet's own: a ball that would move farther than its threshold in this step stops
    // where its swept sphere first meets a wall on the way, and the contact takes over in the
    // next step.
    void integrateTransforms(btScalar timeStep) override {
        btTransform moved;
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            body->setHitFraction(1.0f);
            if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
            body->predictIntegratedTransform(timeStep, moved);
            const btScalar motion2 = (moved.getOrigin() - body->getWorldTransform().getOrigin()).length2();
            const btScalar threshold2 = body->getCcdSquareMotionThreshold();
            if (getDispatchInfo().m_useContinuous && threshold2 > 0 && threshold2 < motion2 &&
                body->getCollisionShape()->isConvex()) {
                SweepAgainstWalls sweep(*body, body->getWorldTransform().getOrigin(), moved.getOrigin(), timeStep,
                                        *getBroadphase()->getOverlappingPairCache(), *getDispatcher(),
                                        getDispatchInfo().m_allowedCcdPenetration);
                btSphereShape sphere(body->getCcdSweptSphereRadius());
                btTransform to = moved;
                to.setBasis(body->getWorldTransform().getBasis());
                convexSweepTest(&sphere, body->getWorldTransform(), to, sweep);
                if (sweep.hasHit() && sweep.m_closestHitFraction < 1.0f) {
                    body->setHitFraction(sweep.m_closestHitFraction);
                    body->predictIntegratedTransform(timeStep * body->getHitFraction(), moved);
                    body->setHitFraction(0.0f);
                }
            }
            body->proceedToTransform(moved);
        }
    }
};

btSphereBoxCollisionAlgorithm::CreateFunc SwappedSphereBox() {
    btSphereBoxCollisionAlgorithm::CreateFunc f;
    f.m_swapped = true;
    return f;
}

// A trigger box and a ball: the one pair whose overlap the world measures itself, exactly, after
// each step (see GatherOverlaps). Bullet's contacts for it would never be used.
bool MeasuredDirectly(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    const btBroadphaseProxy* volume = a.m_collisionFilterGroup == kTriggerGroup ? &a : &b;
    const btBroadphaseProxy* other = volume == &a ? &b : &a;
    if (volume->m_collisionFilterGroup != kTriggerGroup) return false;
    const auto* caixa = static_cast<const btCollisionObject*>(volume->m_clientObject);
    const auto* bola = static_cast<const btCollisionObject*>(other->m_clientObject);
    return caixa->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
           bola->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

// The world's dispatcher, which knows whether the world measures trigger overlaps itself.
class Dispatcher final : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* config, bool exactTriggers)
        : btCollisionDispatcher(config), exactTriggers(exactTriggers) {}
    const bool exactTriggers;
};

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    if (static_cast<Dispatcher&>(dispatcher).exactTriggers && MeasuredDirectly(*pair.m_pProxy0, *pair.m_pProxy1))
        return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}
}  // namespace

struct BulletWorld::Impl {
    const Tuning tuning;
    // Before the dispatcher, which keeps pointers to them.
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere = SwappedSphereBox();
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{&config, tuning.exactTriggers};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    World world{&dispatcher, &broadphase, &solver, &config};
    /// Every body of the current scene, in creation order.
    std::vector<Body*> bodies;

    explicit Impl(const Tuning& t) : tuning(t) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Bullet keeps the margin in one global that the broadphase reads on every update; the
        // world sets it for the bodies it holds.
        gDbvtMargin = tuning.broadphaseMargin;
        world.getSolverInfo().m_numIterations = tuning.solverIterations;
        if (tuning.sphereBoxContacts) {
            dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
            dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        }
        dispatcher.setNearCallback(&NearCallback);
        if (tuning.shuffledSolverOrder) world.getSolverInfo().m_solverMode |= SOLVER_RANDMIZE_ORDER;
    }

};

class Body final : public PhysicsBody {
public:
    Body(BulletWorld::Impl& world, GameObject& owner, Kind kind, std::shared_ptr<btCollisionShape> shape, float mass,
         Material material, float ccdRadius)
        : world_(&world), owner_(&owner), kind_(kind), shape_(std::move(shape)), mass_(mass), material_(material),
          ccdRadius_(ccdRadius) {
        if (kind_ == Kind::Trigger) {
            object_.reset(new btCollisionObject());
            object_->setCollisionShape(shape_.get());
            object_->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
        } else {
            btVector3 inertia(0, 0, 0);
            float mass = kind_ == Kind::Dynamic ? mass_ : 0.0f;
            if (mass > 0) shape_->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape_.get(), inertia);
            info.m_friction = material_.friction;
            info.m_restitution = material_.restitution;
            const Tuning& tuning = world_->tuning;
            const bool rolls = tuning.rollingFriction && (tuning.dynamicRollingFriction || kind_ != Kind::Dynamic);
            info.m_rollingFriction = rolls ? material_.rollingFriction : 0.0f;
            info.m_linearDamping = kLinearDamping;
            info.m_angularDamping = kAngularDamping;
            auto* rigid = new btRigidBody(info);
            object_.reset(rigid);
            if (kind_ == Kind::Kinematic) {
                rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            }
            // Continuous collision where a step could carry the ball's centre past a wall's face:
            // a ball moving up to 4.5 cm a step (2.7 m/s) sinks into a wall by less than its
            // radius; a faster one is swept (see World above), with a small sphere, so that a ball
            // pressed a little into a valve or a wall does not start out inside what it sweeps
            // against. At 6 cm, balls thrown at 3.5 m/s against the drum's end walls sank in past
            // their centre for a step.
            if (kind_ == Kind::Dynamic && ccdRadius_ > 0) {
                rigid->setCcdMotionThreshold(ccdRadius_ * 0.9f);
                rigid->setCcdSweptSphereRadius(ccdRadius_ * 0.5f);
            }
            // A resting ball must still feel the drum start to turn or a valve open under it, and
            // Bullet does not wake bodies for kinematic moves or removed colliders.
            if (kind_ != Kind::Static) rigid->setActivationState(DISABLE_DEACTIVATION);
        }
        object_->setUserPointer(this);
        world_->bodies.push_back(this);
    }

    ~Body() override {
        Leave();
        std::erase(world_->bodies, this);
        for (Body* other : world_->bodies) std::erase(other->touching_, this);
    }

    std::unique_ptr<PhysicsBody> CloneFor(GameObject& copy) const override {
        auto body = std::make_unique<Body>(*world_, copy, kind_, shape_, mass_, material_, ccdRadius_);
        body->speedLimit = speedLimit;
        return body;
    }

    Kind kind() const { return kind_; }
    GameObject& owner() const { return *owner_; }
    const btCollisionObject* object() const { return object_.get(); }
    btRigidBody* rigid() const { return kind_ == Kind::Trigger ? nullptr : static_cast<btRigidBody*>(object_.get()); }

    /// The fastest this body may move (unit: meter per second); 0 for no limit.
    float speedLimit = 0;

    void KeepBelowSpeedLimit() {
        if (speedLimit <= 0 || kind_ != Kind::Dynamic) return;
        btRigidBody* rigid = this->rigid();
        const btScalar v = rigid->getLinearVelocity().length();
        if (v > speedLimit) rigid->setLinearVelocity(rigid->getLinearVelocity() * (speedLimit / v));
    }


    /// Before a step: join or leave the world with the object's visibility, and take the
    /// object's placement where the object leads.
    void Sync() {
        bool shown = owner_->ActiveInHierarchy();
        if (shown && !inWorld_) Join();
        if (!shown && inWorld_) Leave();
        if (!inWorld_) return;

        Vec3 position = owner_->transform.Position();
        Quat rotation = owner_->transform.Rotation();
        switch (kind_) {
            case Kind::Kinematic:
                // Reached over the step's substeps; Bullet takes each move as the body's speed.
                from_ = object_->getWorldTransform();
                to_ = Pose(position, rotation);
                break;
            case Kind::Dynamic:
                if (!SamePlace(position, rotation, lastPosition_, lastRotation_)) {
                    // Moved by code since the last step: the body goes there with its speed kept.
                    btTransform pose = Pose(position, rotation);
                    object_->setWorldTransform(pose);
                    rigid()->setInterpolationWorldTransform(pose);
                    Remember(position, rotation);
                }
                break;
            case Kind::Static:
            case Kind::Trigger:
                if (!SamePlace(position, rotation, lastPosition_, lastRotation_)) {
                    object_->setWorldTransform(Pose(position, rotation));
                    world_->world.updateSingleAabb(object_.get());
                    Remember(position, rotation);
                }
                break;
        }
    }

    /// Kinematic bodies: how many substeps keep this step's move small enough for balls to feel
    /// it as a push rather than a jump through them.
    int SubstepsNeeded() const {
        if (!inWorld_ || kind_ != Kind::Kinematic) return 1;
        float degrees = from_.getRotation().angleShortestPath(to_.getRotation()) * 180.0f / SIMD_PI;
        float meters = (to_.getOrigin() - from_.getOrigin()).length();
        return static_cast<int>(std::ceil(std::max({degrees / kMaxDegreesPerSubstep, meters / kMaxMetersPerSubstep, 1.0f})));
    }

    /// Kinematic bodies: the placement at `fraction` (0 to 1] of this step's move.
    void MoveTo(float fraction) {
        if (!inWorld_ || kind_ != Kind::Kinematic) return;
        if (fraction >= 1.0f) {
            object_->setWorldTransform(to_);
            return;
        }
        btTransform pose;
        pose.setOrigin(from_.getOrigin().lerp(to_.getOrigin(), fraction));
        pose.setRotation(from_.getRotation().slerp(to_.getRotation(), fraction));
        object_->setWorldTransform(pose);
    }

    /// After a step: a dynamic body's object takes the body's placement.
    void WriteBack() {
        if (!inWorld_ || kind_ != Kind::Dynamic) return;
        const btTransform& pose = object_->getWorldTransform();
        owner_->transform.SetPosition(FromBt(pose.getOrigin()));
        owner_->transform.SetRotation(FromBt(pose.getRotation()));
        Remember(owner_->transform.Position(), owner_->transform.Rotation());
    }

    /// Trigger volumes: the bodies overlapping now, gathered during a step.
    std::vector<Body*> overlapping;
    /// Trigger volumes: the bodies that overlapped at the end of the last step.
    std::vector<Body*> touching_;

private:
    static btTransform Pose(Vec3 position, Quat rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

    void Remember(Vec3 position, Quat rotation) {
        lastPosition_ = position;
        lastRotation_ = rotation;
    }

    void Join() {
        Vec3 position = owner_->transform.Position();
        Quat rotation = owner_->transform.Rotation();
        btTransform pose = Pose(position, rotation);
        object_->setWorldTransform(pose);
        Remember(position, rotation);
        btDiscreteDynamicsWorld& world = world_->world;
        switch (kind_) {
            case Kind::Dynamic:
                rigid()->setInterpolationWorldTransform(pose);
                world.addRigidBody(rigid(), kDynamicGroup, kAllGroups);
                break;
            case Kind::Kinematic:
                // No speed from wherever it was when it left: it appears where its object is.
                rigid()->setInterpolationWorldTransform(pose);
                rigid()->setLinearVelocity({0, 0, 0});
                rigid()->setAngularVelocity({0, 0, 0});
                rigid()->setInterpolationLinearVelocity({0, 0, 0});
                rigid()->setInterpolationAngularVelocity({0, 0, 0});
                world.addRigidBody(rigid(), kKinematicGroup, kDynamicGroup);
                break;
            case Kind::Static: world.addRigidBody(rigid(), kStaticGroup, kDynamicGroup); break;
            case Kind::Trigger: world.addCollisionObject(object_.get(), kTriggerGroup, kDynamicGroup); break;
        }
        inWorld_ = true;
    }

    void Leave() {
        if (!inWorld_) return;
        world_->world.removeCollisionObject(object_.get());
        inWorld_ = false;
        touching_.clear();
        overlapping.clear();
        for (Body* other : world_->bodies) std::erase(other->touching_, this);
    }

    BulletWorld::Impl* world_;
    GameObject* owner_;
    Kind kind_;
    std::shared_ptr<btCollisionShape> shape_;
    float mass_;
    Material material_;
    float ccdRadius_;
    std::unique_ptr<btCollisionObject> object_;
    /// Kinematic bodies: where this step's move starts and ends.
    btTransform from_ = btTransform::getIdentity();
    btTransform to_ = btTransform::getIdentity();
    bool inWorld_ = false;
    Vec3 lastPosition_;
    Quat lastRotation_;
};

namespace {

// A trigger volume's manifolds hold the bodies that really overlap it (its broadphase pairs are
// only bounding-box overlaps). Adds them to each volume's list of this step.
// Whether the sphere of `other` overlaps the box of `volume`; nothing when the two are not a box
// and a sphere.
std::optional<bool> SphereInBox(const Body& volume, const Body& other) {
    const btCollisionObject* caixa = volume.object();
    const btCollisionObject* bola = other.object();
    if (caixa->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE ||
        bola->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE)
        return std::nullopt;
    const btVector3 meia = static_cast<const btBoxShape*>(caixa->getCollisionShape())->getHalfExtentsWithMargin();
    const btScalar raio = static_cast<const btSphereShape*>(bola->getCollisionShape())->getRadius();
    const btVector3 c = caixa->getWorldTransform().invXform(bola->getWorldTransform().getOrigin());
    const btVector3 perto(std::clamp(c.x(), -meia.x(), meia.x()), std::clamp(c.y(), -meia.y(), meia.y()),
                          std::clamp(c.z(), -meia.z(), meia.z()));
    return (c - perto).length2() < raio * raio;
}

void AddOverlap(Body& volume, Body& other) {
    if (std::find(volume.overlapping.begin(), volume.overlapping.end(), &other) == volume.overlapping.end())
        volume.overlapping.push_back(&other);
}

void GatherOverlaps(BulletWorld::Impl& w) {
    if (w.tuning.exactTriggers) {
        // Box volumes and balls: every pair whose bounding boxes meet, measured exactly.
        const btBroadphasePairArray& pairs = w.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            const btBroadphasePair& pair = pairs[i];
            if (!MeasuredDirectly(*pair.m_pProxy0, *pair.m_pProxy1)) continue;
            auto* a = static_cast<Body*>(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject)->getUserPointer());
            auto* b = static_cast<Body*>(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject)->getUserPointer());
            if (!a || !b) continue;
            Body* volume = a->kind() == Kind::Trigger ? a : b;
            Body* other = volume == a ? b : a;
            if (*SphereInBox(*volume, *other)) AddOverlap(*volume, *other);
        }
    }
    const int manifolds = w.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
        auto* a = static_cast<Body*>(m->getBody0()->getUserPointer());
        auto* b = static_cast<Body*>(m->getBody1()->getUserPointer());
        if (!a || !b || (a->kind() == Kind::Trigger) == (b->kind() == Kind::Trigger)) continue;
        Body* volume = a->kind() == Kind::Trigger ? a : b;
        Body* other = volume == a ? b : a;
        // A manifold keeps its points from step to step in each body's own frame, and a rolling
        // ball carries its point along: a ball a few centimetres clear of a volume can still
        // show a point inside it. A ball against a box volume is therefore measured exactly.
        if (auto exact = SphereInBox(*volume, *other)) {
            if (*exact) AddOverlap(*volume, *other);
            continue;
        }
        for (int p = 0; p < m->getNumContacts(); ++p) {
            if (m->getContactPoint(p).getDistance() < 0) {
                AddOverlap(*volume, *other);
                break;
            }
        }
    }
}

}  // namespace

BulletWorld::BulletWorld(const Tuning& tuning) : impl_(std::make_unique<Impl>(tuning)) {}

const Tuning& BulletWorld::GetTuning() const { return impl_->tuning; }

BulletWorld::~BulletWorld() {
    // Bodies belong to objects, which go with their scene before the engine drops its world.
    VARENDA_ASSERT(impl_->bodies.empty(), "a scene's bodies outlived the physics world");
}

std::size_t BulletWorld::BodyCount() const { return impl_->bodies.size(); }

void BulletWorld::Step(Scene& scene, float seconds) {
    Impl& w = *impl_;
    for (Body* body : w.bodies) body->Sync();

    int substeps = 1;
    for (Body* body : w.bodies) substeps = std::max(substeps, body->SubstepsNeeded());
    substeps = std::min(substeps, kMaxSubsteps);

    for (int i = 1; i <= substeps; ++i) {
        for (Body* body : w.bodies) body->MoveTo(static_cast<float>(i) / substeps);
        // One step of exactly this length: the engine already runs physics in fixed steps.
        w.world.stepSimulation(seconds / substeps, 0);
        for (Body* body : w.bodies) body->KeepBelowSpeedLimit();
        GatherOverlaps(w);
    }

    for (Body* body : w.bodies) body->WriteBack();

    std::vector<std::pair<GameObject*, GameObject*>> entries;
    for (Body* body : w.bodies) {
        if (body->kind() != Kind::Trigger) continue;
        for (Body* other : body->overlapping)
            if (std::find(body->touching_.begin(), body->touching_.end(), other) == body->touching_.end())
                entries.emplace_back(&body->owner(), &other->owner());
        body->touching_ = std::move(body->overlapping);
        body->overlapping.clear();
    }
    // Reported after the step, so a component that spawns or hides objects on an entry does not
    // disturb the step itself.
    for (auto [volume, other] : entries) scene.ReportTriggerEnter(*volume, *other);
}

BulletWorld& WorldOf(Engine& engine) {
    if (!engine.Physics()) engine.SetPhysics(std::make_unique<BulletWorld>(Tuning{}));
    auto* world = dynamic_cast<BulletWorld*>(engine.Physics());
    VARENDA_ASSERT(world, "the engine's physics world is not the Bullet world");
    return *world;
}

namespace {

PhysicsBody& Attach(GameObject& object, Kind kind, btCollisionShape* shape, float mass, Material material,
                    float ccdRadius) {
    BulletWorld& world = WorldOf(object.GetScene().GetEngine());
    auto body = std::make_unique<Body>(world.impl(), object, kind, std::shared_ptr<btCollisionShape>(shape), mass,
                                       material, ccdRadius);
    PhysicsBody& ref = *body;
    object.SetBody(std::move(body));
    return ref;
}

Kind KindOf(Motion motion) {
    switch (motion) {
        case Motion::Dynamic: return Kind::Dynamic;
        case Motion::Kinematic: return Kind::Kinematic;
        case Motion::Static: return Kind::Static;
    }
    return Kind::Static;
}

}  // namespace

PhysicsBody& AddSphere(GameObject& object, float radius, float mass, Material material) {
    VARENDA_ASSERT(radius > 0 && mass > 0, "a sphere has a size and a mass");
    return Attach(object, Kind::Dynamic, new btSphereShape(radius), mass, material, radius);
}

PhysicsBody& AddBox(GameObject& object, Vec3 halfExtents, Motion motion, Material material, float mass) {
    VARENDA_ASSERT(motion != Motion::Dynamic || mass > 0, "a dynamic box has a mass");
    return Attach(object, KindOf(motion), SharpBox(halfExtents), mass, material, 0);
}

PhysicsBody& AddCompound(GameObject& object, const std::vector<BoxPart>& parts, Motion motion, Material material) {
    VARENDA_ASSERT(motion != Motion::Dynamic && !parts.empty(), "a compound is fixed or kinematic, and has parts");
    auto* shape = new OwningCompound();
    for (const BoxPart& part : parts)
        shape->addChildShape(btTransform(ToBt(part.rotation), ToBt(part.center)), SharpBox(part.halfExtents));
    return Attach(object, KindOf(motion), shape, 0, material, 0);
}

PhysicsBody& AddCylinderX(GameObject& object, float radius, float halfLength, Motion motion, Material material) {
    auto* shape = new btCylinderShapeX(btVector3(halfLength, radius, radius));
    shape->setMargin(std::min({kEdgeMargin, halfLength, radius}));
    return Attach(object, KindOf(motion), shape, motion == Motion::Dynamic ? 1.0f : 0.0f, material, 0);
}

PhysicsBody& AddTrigger(GameObject& object, Vec3 halfExtents) {
    return Attach(object, Kind::Trigger, SharpBox(halfExtents), 0, {}, 0);
}

void SetTuning(Engine& engine, const Tuning& tuning) {
    VARENDA_ASSERT(BodyCount(engine) == 0, "a world's tuning changes only before it has bodies");
    engine.SetPhysics(std::make_unique<BulletWorld>(tuning));
}

const Tuning& CurrentTuning(Engine& engine) {
    static const Tuning kDefault;
    auto* world = dynamic_cast<BulletWorld*>(engine.Physics());
    return world ? world->GetTuning() : kDefault;
}

std::size_t BodyCount(Engine& engine) {
    auto* world = dynamic_cast<BulletWorld*>(engine.Physics());
    return world ? world->BodyCount() : 0;
}

Vec3 LinearVelocity(const GameObject& object) {
    auto* body = dynamic_cast<Body*>(object.Body());
    if (!body || body->kind() != Kind::Dynamic) return {};
    return FromBt(body->rigid()->getLinearVelocity());
}

void SetSpeedLimit(GameObject& object, float metersPerSecond) {
    if (auto* body = dynamic_cast<Body*>(object.Body())) body->speedLimit = metersPerSecond;
}

void AddVelocity(GameObject& object, Vec3 delta) {
    auto* body = dynamic_cast<Body*>(object.Body());
    if (!body || body->kind() != Kind::Dynamic) return;
    btRigidBody* rigid = body->rigid();
    rigid->setLinearVelocity(rigid->getLinearVelocity() + ToBt(delta));
}

void AddForce(GameObject& object, Vec3 force) {
    auto* body = dynamic_cast<Body*>(object.Body());
    if (!body || body->kind() != Kind::Dynamic) return;
    // Bullet clears applied forces at the end of every step.
    body->rigid()->applyCentralForce(ToBt(force));
}

void StopBody(GameObject& object) {
    auto* body = dynamic_cast<Body*>(object.Body());
    if (!body || body->kind() != Kind::Dynamic) return;
    btRigidBody* rigid = body->rigid();
    rigid->setLinearVelocity({0, 0, 0});
    rigid->setAngularVelocity({0, 0, 0});
    rigid->clearForces();
}

Vec3 AngularVelocity(const GameObject& object) {
    auto* body = dynamic_cast<Body*>(object.Body());
    if (!body || body->kind() != Kind::Dynamic) return {};
    return FromBt(body->rigid()->getAngularVelocity());
}

std::vector<GameObject*> Overlapping(const GameObject& trigger) {
    std::vector<GameObject*> out;
    auto* body = dynamic_cast<Body*>(trigger.Body());
    if (!body || body->kind() != Kind::Trigger) return out;
    for (Body* other : body->touching_) out.push_back(&other->owner());
    return out;
}

}  // namespace varenda::physics
