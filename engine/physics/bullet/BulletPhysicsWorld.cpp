// The Bullet physics world: bodies, colliders, forces, carriers, spring joints and the step.

#include "engine/physics/bullet/BulletPhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/bullet/BulletContactTracker.h"
#include "engine/physics/bullet/BulletFilters.h"
#include "engine/physics/bullet/BulletQueries.h"
#include "engine/physics/bullet/BulletRecords.h"
#include "engine/physics/bullet/BulletShapes.h"

namespace eng::physics {
namespace {

// Bullet's default sleep thresholds (0.8 m/s, 1 rad/s) would put slowly sliding or carried bodies to
// sleep; these match a body that has visibly come to rest.
constexpr btScalar kSleepLinearSpeed = 0.1f;
constexpr btScalar kSleepAngularSpeed = 0.1f;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(const glm::vec3& v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }
bool Finite(const glm::quat& q) { return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w); }

std::string Text(float v) { return std::to_string(v); }
std::string Text(const glm::vec3& v) { return "(" + Text(v.x) + ", " + Text(v.y) + ", " + Text(v.z) + ")"; }

// Callers log through this and then return a neutral value before changing anything, so a refused
// call leaves the world as it was.
void Refuse(const char* call, const std::string& what) {
    LogError(std::string("physics: ") + call + ": " + what);
}

// A usable rotation, normalised; false for NaN or a zero quaternion.
bool UnitRotation(const glm::quat& rotation, glm::quat& unit) {
    // The length test is negated so that a NaN length fails as well. On failure unit is left
    // unwritten; a quaternion of length 2 comes out halved.
    const float length = glm::length(rotation);
    if (!Finite(rotation) || !(length > 1.0e-6f)) return false;
    unit = rotation / length;
    return true;
}

bool CheckVector(const char* call, const char* what, const glm::vec3& v) {
    if (Finite(v)) return true;
    Refuse(call, std::string(what) + " " + Text(v) + " is not finite");
    return false;
}

bool CheckNonNegative(const char* call, const char* what, float value) {
    if (Finite(value) && value >= 0.0f) return true;
    Refuse(call, std::string(what) + " " + Text(value) + " must be 0 or more");
    return false;
}

bool CheckLayer(const char* call, int layer) {
    if (LayerMatrix::IsValidLayer(layer)) return true;
    Refuse(call, "layer " + std::to_string(layer) + " is outside 0..31");
    return false;
}

// Returns the text of the first problem found, or nullopt when the description is usable. Zero is
// accepted for the maximum angular velocity; AfterStep then removes all spin.
std::optional<std::string> BodyDescProblem(const BodyDesc& desc) {
    if (!Finite(desc.position)) return "position " + Text(desc.position) + " is not finite";
    glm::quat unit;
    if (!UnitRotation(desc.rotation, unit)) return "rotation is not a usable quaternion";
    if (!(Finite(desc.mass) && desc.mass > 0.0f)) return "mass " + Text(desc.mass) + " must be positive";
    if (!(Finite(desc.drag) && desc.drag >= 0.0f)) return "drag " + Text(desc.drag) + " must be 0 or more";
    if (!(Finite(desc.angularDrag) && desc.angularDrag >= 0.0f)) {
        return "angular drag " + Text(desc.angularDrag) + " must be 0 or more";
    }
    if (!(Finite(desc.maxAngularVelocity) && desc.maxAngularVelocity >= 0.0f)) {
        return "max angular velocity " + Text(desc.maxAngularVelocity) + " must be 0 or more";
    }
    return std::nullopt;
}

// Checked against the body's current type, and used both for new colliders and for a new shape on
// an existing one. The mesh rule holds for triggers too, as it looks only at the shape and the
// body.
std::optional<std::string> ColliderDescProblem(const ColliderDesc& desc, const BulletBody& body) {
    if (!LayerMatrix::IsValidLayer(desc.layer))
        return "layer " + std::to_string(desc.layer) + " is outside 0..31";
    if (auto problem = ShapeProblem(desc.shape)) return problem;
    if (std::holds_alternative<MeshShape>(desc.shape) && body.type != BodyType::Static) {
        return "a triangle mesh collider needs a static body";
    }
    if (!Finite(desc.localPosition)) return "local position " + Text(desc.localPosition) + " is not finite";
    glm::quat unit;
    if (!UnitRotation(desc.localRotation, unit)) return "local rotation is not a usable quaternion";
    if (!(Finite(desc.material.friction) && desc.material.friction >= 0.0f)) {
        return "friction " + Text(desc.material.friction) + " must be 0 or more";
    }
    if (!(Finite(desc.material.bounciness) && desc.material.bounciness >= 0.0f)) {
        return "bounciness " + Text(desc.material.bounciness) + " must be 0 or more";
    }
    return std::nullopt;
}

// The limits must satisfy 0 <= min <= max with both finite. ApplySpringJoints relies on this: a
// length can then never be too long and too short at once.
std::optional<std::string> SpringProblem(const SpringJointDesc& desc) {
    if (!Finite(desc.anchor) || !Finite(desc.connectedAnchor)) return "anchors must be finite points";
    if (!(Finite(desc.spring) && desc.spring >= 0.0f))
        return "spring " + Text(desc.spring) + " must be 0 or more";
    if (!(Finite(desc.damper) && desc.damper >= 0.0f))
        return "damper " + Text(desc.damper) + " must be 0 or more";
    if (!(Finite(desc.minDistance) && desc.minDistance >= 0.0f)) {
        return "min distance " + Text(desc.minDistance) + " must be 0 or more";
    }
    if (!(Finite(desc.maxDistance) && desc.maxDistance >= desc.minDistance)) {
        return "max distance " + Text(desc.maxDistance) + " must be at least the min distance " +
               Text(desc.minDistance);
    }
    return std::nullopt;
}

// Decides whether a collider gets its own Bullet object or becomes a child of its body's compound.
// Static bodies have no compound, and a trigger needs the no-response flag, which Bullet keeps per
// object and not per child. Once attached, a non-null collider.object records this choice.
bool Owns(const BulletCollider& collider) {
    return collider.body->type == BodyType::Static || collider.IsTrigger();
}

// A factor of 0 locks rotation about that world axis and 1 leaves it free; freezing x and z gives
// (0, 1, 0).
btVector3 AngularFactor(const BulletBody& body) {
    return btVector3(body.freezeRotation.x ? 0 : 1, body.freezeRotation.y ? 0 : 1,
                     body.freezeRotation.z ? 0 : 1);
}

// World-space inertia tensor of a rigid body.
btMatrix3x3 WorldInertia(const btRigidBody& rigid) {
    // Computes R * diag(I) * transpose(R), where scaled() multiplies the columns of R by the local
    // inertia. With local inertia (1, 2, 3) and a quarter turn about z, the world diagonal becomes
    // (2, 1, 3).
    const btMatrix3x3& basis = rigid.getWorldTransform().getBasis();
    return basis.scaled(rigid.getLocalInertia()) * basis.transpose();
}

// Linear velocity plus the share from spin at a world point. A null body (a joint end fixed in the
// world) and a static body both count as standing still.
btVector3 PointVelocity(const BulletBody* body, const btVector3& point) {
    if (!body || !body->rigid) return btVector3(0, 0, 0);
    return body->rigid->getVelocityInLocalPoint(point - body->rigid->getWorldTransform().getOrigin());
}

}  // namespace

// ---- Construction ---------------------------------------------------------------------------------

BulletPhysicsWorld::BulletPhysicsWorld() {
    // A static local is initialised once per process, so further worlds skip the installation; the
    // comma expression only gives it a value to hold.
    static const bool callbacksInstalled = (InstallBulletCallbacks(), true);
    (void)callbacksInstalled;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    // The parts are built in order of dependence, as the world keeps plain pointers to the
    // dispatcher, broadphase, solver and configuration. They must outlive it.
    configuration = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get());
    // The filter refers to this world's own layer table, so edits are visible to it at once, but
    // existing pairs are tested again only after a proxy refresh.
    pairFilter = std::make_unique<LayerPairFilter>(layers);
    world->getPairCache()->setOverlapFilterCallback(pairFilter.get());
    // Resting and static objects keep their bounds; teleports update them explicitly.
    world->setForceUpdateAllAabbs(false);
    world->setGravity(ToBt(gravity));
    queries = std::make_unique<BulletQueries>(*world);
    contacts = std::make_unique<BulletContactTracker>();
}

BulletPhysicsWorld::~BulletPhysicsWorld() {
    // Bullet's world still refers to every object it holds: take them out before they are freed.
    bodies.ForEach([&](BulletBody& body) {
        // Static colliders and triggers are separate objects in the world, so they are taken out
        // one by one next to the body's rigid body.
        for (BulletCollider* collider : body.colliders) {
            if (collider->object) world->removeCollisionObject(collider->object.get());
        }
        if (body.rigid) world->removeRigidBody(body.rigid.get());
    });
}

// ---- Lookup ---------------------------------------------------------------------------------------

BulletBody* BulletPhysicsWorld::Moving(BodyId id) const {
    // Finds a body that has a rigid body, meaning dynamic or kinematic. Stale handles and static
    // bodies give null.
    BulletBody* body = bodies.Get(id);
    return body && body->rigid ? body : nullptr;
}

// The gate for forces and velocity changes: for static, kinematic and missing bodies it gives
// null, and those calls then do nothing and log nothing.
BulletBody* BulletPhysicsWorld::Dynamic(BodyId id) const {
    BulletBody* body = bodies.Get(id);
    return body && body->IsDynamic() ? body : nullptr;
}

// ---- Simulation -------------------------------------------------------------------------------------

void BulletPhysicsWorld::Step(float dt) {
    // Zero, negative and NaN steps stop here, before any state changes, so Events() still shows
    // the previous step.
    if (!(Finite(dt) && dt > 0.0f)) {
        Refuse("Step", "time step " + Text(dt) + " must be positive");
        return;
    }
    // Edits made since the last step are settled first: pairs, outdated contact points and bounds
    // must be right before Bullet's collision pass reads them.
    if (proxiesStale) RefreshAllProxies();
    if (childrenMoved) ForgetContactsOfMovedChildren();
    if (!movedBodies.empty()) RefreshMovedBounds();
    // Drag, contact velocities and springs work on each body's own velocity, so they come before
    // the carrier's motion is added to the riders in this step.
    BeforeStep(dt);
    ApplySpringJoints();
    AddCarrierMotion(dt);
    // No fixed sub-step: one internal step of exactly dt, no interpolation.
    world->stepSimulation(dt, 0, dt);
    // Taken off before AfterStep, so that the spin limit applies to the rider's own spin and not
    // to the turning of its carrier.
    RemoveCarrierMotion();
    AfterStep();
    // Comes last because it needs the manifolds of this step and the kinematic contact velocities
    // that AfterStep has just stored.
    contacts->Update(*dispatcher, layers);
}

const std::vector<ContactEvent>& BulletPhysicsWorld::Events() const { return contacts->Events(); }

// Saves the velocity that contact events will report and then applies drag. Contact velocity is
// stored for sleeping bodies too, so an event never shows a value from an earlier step; drag skips
// them.
void BulletPhysicsWorld::BeforeStep(float dt) {
    bodies.ForEach([&](BulletBody& body) {
        if (!body.IsDynamic()) return;
        btRigidBody& rigid = *body.rigid;
        body.contactVelocity = ToGlm(rigid.getLinearVelocity());
        if (!rigid.isActive()) return;
        // Drag as 1 / (1 + k dt): stable for any drag, and exactly the given rate for small steps.
        rigid.setLinearVelocity(rigid.getLinearVelocity() / (1.0f + body.drag * dt));
        // With angular drag 5 and dt 0.02 the spin is divided by 1.1. Even a huge drag only brings
        // it near zero and never reverses it.
        rigid.setAngularVelocity(rigid.getAngularVelocity() / (1.0f + body.angularDrag * dt));
    });
}

void BulletPhysicsWorld::AfterStep() {
    bodies.ForEach([&](BulletBody& body) {
        if (!body.rigid) return;
        btRigidBody& rigid = *body.rigid;
        // Bullet derives a kinematic body's velocity from its poses during the step, so the value
        // can be read only now; dynamic bodies keep the one saved in BeforeStep.
        if (body.type == BodyType::Kinematic) body.contactVelocity = ToGlm(rigid.getLinearVelocity());
        const btScalar spin = rigid.getAngularVelocity().length();
        // Shortens the spin without turning its axis: 14 rad/s under a limit of 7 is scaled by
        // 0.5. The division is sound even for a limit of 0, since spin is larger than the limit
        // here.
        if (spin > body.maxAngularVelocity)
            rigid.setAngularVelocity(rigid.getAngularVelocity() * (body.maxAngularVelocity / spin));
        // Triggers are separate objects that Bullet does not move with the body, so they are
        // placed again after the motion. A sleeping body has not moved and is skipped.
        if (rigid.isActive()) SyncColliderObjects(body);
    });
}

// Treats every joint as a spring that is slack between its two limits, and adds equal and opposite
// forces at the anchors. Bullet has no constraint for these joints; the forces count for the
// coming step only and are worked out afresh each time.
void BulletPhysicsWorld::ApplySpringJoints() {
    joints.ForEach([&](const BulletJoint& joint) {
        const SpringJointDesc& desc = joint.desc;
        BulletBody* a = bodies.Get(desc.body);
        BulletBody* b = bodies.Get(desc.connectedBody);
        if (!a) return;
        const btVector3 anchorA = a->Pose() * ToBt(desc.anchor);
        // Without a connected body, connectedAnchor is a fixed point in world space; otherwise it
        // is local to that body, like the first anchor.
        const btVector3 anchorB = b ? b->Pose() * ToBt(desc.connectedAnchor) : ToBt(desc.connectedAnchor);
        const btVector3 span = anchorB - anchorA;
        const btScalar length = span.length();
        // Signed distance outside the limits. With limits 1 and 3, a length of 4 gives 1 (pull
        // together), 0.5 gives -0.5 (push apart) and 2 gives 0.
        const btScalar excess = length > desc.maxDistance   ? length - desc.maxDistance
                                : length < desc.minDistance ? length - desc.minDistance
                                                            : 0;
        if (excess == 0 || length < 1.0e-6f) return;  // slack, or no direction to pull along
        const btVector3 along = span / length;
        // Speed of the second anchor relative to the first along the span: positive while they
        // move apart, negative while they approach.
        const btScalar closing = (PointVelocity(b, anchorB) - PointVelocity(a, anchorA)).dot(along);
        // This is the force on the first body; the second gets its negative. With spring 100,
        // excess 1, damper 10 and anchors parting at 0.5, it is 100 + 5 = 105 towards the second
        // anchor.
        const btVector3 force = along * (desc.spring * excess + desc.damper * closing);
        if (a->IsDynamic()) {
            // A sleeping body is not integrated, so without waking it the force would have no
            // effect.
            a->rigid->activate(true);
            a->rigid->applyForce(force, anchorA - a->rigid->getWorldTransform().getOrigin());
        }
        if (b && b->IsDynamic()) {
            b->rigid->activate(true);
            b->rigid->applyForce(-force, anchorB - b->rigid->getWorldTransform().getOrigin());
        }
    });
}

// Lends each dynamic rider its carrier's velocity for the length of one step. What was lent is
// kept in the rider's carry fields, from which RemoveCarrierMotion takes it back.
void BulletPhysicsWorld::AddCarrierMotion(float dt) {
    bodies.ForEach([&](BulletBody& rider) {
        // Cleared before any early return, because RemoveCarrierMotion looks at every dynamic
        // body. A rider that has lost its carrier would otherwise have an old value subtracted
        // again.
        rider.carryLinear.setZero();
        rider.carryAngular.setZero();
        rider.carryCorrection.setZero();
        const BulletBody* carrier = bodies.Get(rider.carrier);
        // An empty or stale carrier handle gives null here, and the rider simply moves on its own.
        if (!rider.IsDynamic() || !carrier || !carrier->rigid) return;
        const btRigidBody& ride = *carrier->rigid;
        const btVector3 position = rider.rigid->getWorldTransform().getOrigin();
        btVector3 linear = ride.getLinearVelocity();
        btVector3 angular = ride.getAngularVelocity();
        if (carrier->type == BodyType::Kinematic) {
            // The kinematic carrier reaches its target in this step with this velocity.
            btTransformUtil::calculateVelocity(ride.getInterpolationWorldTransform(),
                                               ride.getWorldTransform(), dt, linear, angular);
        }
        // The rider gets the carrier's surface velocity where it stands, exactly what the solver sees there,
        // so friction between them stays at rest.
        rider.carryLinear = linear + angular.cross(position - ride.getWorldTransform().getOrigin());
        // Axes the rider has frozen are left out, so a character with locked rotation travels
        // round with a turntable without being turned itself.
        rider.carryAngular = angular * AngularFactor(rider);
        if (carrier->type == BodyType::Kinematic) {
            // A turn moves points along an arc, not the straight line that velocity gives: the difference is
            // put right after the step, so a rider on a turning platform keeps its radius.
            const btTransform delta =
                ride.getWorldTransform() * ride.getInterpolationWorldTransform().inverse();
            // Where the carrier's rigid motion would put the rider, less where straight travel
            // puts it. A rider 2 m from the axis of a 0.1 rad turn ends 1.990 m along its old
            // radius instead of 2 m, so the correction is about 1 cm inwards.
            rider.carryCorrection = (delta * position - position) - rider.carryLinear * dt;
        }
        // A carrier at rest must not wake its rider, or nothing standing on it could ever sleep.
        // RemoveCarrierMotion repeats this exact test, so that only what was added is taken away;
        // change both together.
        if (rider.carryLinear.fuzzyZero() && rider.carryAngular.fuzzyZero()) return;
        rider.rigid->activate(true);
        rider.rigid->setLinearVelocity(rider.rigid->getLinearVelocity() + rider.carryLinear);
        rider.rigid->setAngularVelocity(rider.rigid->getAngularVelocity() + rider.carryAngular);
    });
}

// Subtracts the lent velocity, so that between steps a body's velocity is relative to its carrier.
// A rider at rest on a platform moving at 3 m/s is stepped at 3 and afterwards reads 0; its
// position keeps the travel.
void BulletPhysicsWorld::RemoveCarrierMotion() {
    bodies.ForEach([&](BulletBody& rider) {
        if (!rider.IsDynamic() || (rider.carryLinear.fuzzyZero() && rider.carryAngular.fuzzyZero())) return;
        btRigidBody& rigid = *rider.rigid;
        rigid.setLinearVelocity(rigid.getLinearVelocity() - rider.carryLinear);
        rigid.setAngularVelocity(rigid.getAngularVelocity() - rider.carryAngular);
        if (rider.carryCorrection.fuzzyZero()) return;
        btTransform pose = rigid.getWorldTransform();
        pose.setOrigin(pose.getOrigin() + rider.carryCorrection);
        rigid.setWorldTransform(pose);
        // Both poses move together, so the correction is not mistaken for motion. The bounds are
        // updated as well, because Bullet worked them out before this shift.
        rigid.setInterpolationWorldTransform(pose);
        world->updateSingleAabb(&rigid);
    });
}

// Bodies are flagged to ignore the world's gravity, so the new value has to be handed to each one.
// Dynamic bodies are woken, since one asleep would otherwise stay where the old gravity left it.
void BulletPhysicsWorld::SetGravity(const glm::vec3& value) {
    if (!CheckVector("SetGravity", "gravity", value)) return;
    gravity = value;
    world->setGravity(ToBt(gravity));
    bodies.ForEach([&](BulletBody& body) {
        if (!body.rigid) return;
        ApplyGravity(body);
        if (body.IsDynamic()) body.rigid->activate(true);
    });
}

// ---- Layers ---------------------------------------------------------------------------------------

void BulletPhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!CheckLayer("IgnoreLayerCollision", a) || !CheckLayer("IgnoreLayerCollision", b)) return;
    // An unchanged entry returns early, which spares the next step a rebuild of every pair.
    if (layers.Ignores(a, b) == ignore) return;
    layers.SetIgnore(a, b, ignore);
    // The refresh waits for the next step, so setting up many layer pairs costs one pass over the
    // bodies and not one per call.
    proxiesStale = true;
}

bool BulletPhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (!LayerMatrix::IsValidLayer(a) || !LayerMatrix::IsValidLayer(b)) return false;
    return layers.Ignores(a, b);
}

void BulletPhysicsWorld::RefreshAllProxies() {
    // The pair filter runs only when pairs are made; dropping every proxy makes the broadphase ask again.
    bodies.ForEach([&](BulletBody& body) { RefreshProxy(body); });
    proxiesStale = false;
}

// The body's compound and each separately owned collider object have their own proxies, so all of
// them have to be renewed.
void BulletPhysicsWorld::RefreshProxy(BulletBody& body) {
    if (body.rigid) world->refreshBroadphaseProxy(body.rigid.get());
    for (BulletCollider* collider : body.colliders) {
        if (collider->object) world->refreshBroadphaseProxy(collider->object.get());
    }
}

// ---- Bodies ---------------------------------------------------------------------------------------

BodyId BulletPhysicsWorld::CreateBody(const BodyDesc& desc) {
    if (auto problem = BodyDescProblem(desc)) {
        Refuse("CreateBody", *problem);
        return {};
    }
    auto record = std::make_unique<BulletBody>();
    // The reference stays valid after the record is moved into the pool: only the owning pointer
    // moves, not the body itself. Bullet's user pointer and the colliders rely on the same fixed
    // address.
    BulletBody& body = *record;
    body.type = desc.type;
    body.mass = desc.mass;
    body.drag = desc.drag;
    body.angularDrag = desc.angularDrag;
    body.maxAngularVelocity = desc.maxAngularVelocity;
    body.useGravity = desc.useGravity;
    body.freezeRotation = desc.freezeRotation;
    glm::quat rotation;
    UnitRotation(desc.rotation, rotation);
    const btTransform pose(ToBt(rotation), ToBt(desc.position));
    // Static bodies have no rigid body to hold a pose, so it is kept in the record.
    body.staticPose = pose;
    body.id = bodies.Add(std::move(record));
    // A static body is no more than its record; each of its colliders enters the world as a
    // separate object.
    if (desc.type == BodyType::Static) return body.id;

    // The compound starts empty and is filled by AttachCollider. The zero inertia given below is a
    // placeholder that UpdateMassProperties replaces.
    body.compound = std::make_unique<btCompoundShape>();
    const btRigidBody::btRigidBodyConstructionInfo info(desc.mass, nullptr, body.compound.get(),
                                                        btVector3(0, 0, 0));
    body.rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& rigid = *body.rigid;
    rigid.setUserIndex(static_cast<int>(ObjectKind::Body));
    rigid.setUserPointer(&body);
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);  // gravity is per body (use-gravity switch)
    rigid.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    rigid.setDamping(0, 0);  // drag is applied before each step instead
    // Added while it still has its positive mass, before ApplyMotionType can set that to 0. Bullet
    // sorts bodies into static and non-static ones on adding; this way a body that starts
    // kinematic is listed as non-static and can later turn dynamic without being added again.
    world->addRigidBody(&rigid);
    ApplyMotionType(body);
    ApplyFreeze(body);
    return body.id;
}

// Everything that refers to the body goes first: joints, riders' carrier handles, then colliders.
// A leftover entry in movedBodies does no harm, as its handle no longer resolves.
void BulletPhysicsWorld::DestroyBody(BodyId id) {
    BulletBody* body = bodies.Get(id);
    if (!body) return;
    // The handles are gathered first, so the pool is not changed while it is being walked.
    std::vector<JointId> attached;
    joints.ForEach([&](const BulletJoint& joint) {
        if (joint.desc.body == id || joint.desc.connectedBody == id) attached.push_back(joint.id);
    });
    for (JointId joint : attached) joints.Remove(joint);
    bodies.ForEach([&](BulletBody& other) {
        if (other.carrier == id) other.carrier = {};
    });
    while (!body->colliders.empty()) RemoveCollider(body->colliders.back()->id);
    // Bullet holds a plain pointer to the rigid body, so it leaves the world before the record and
    // everything it owns are destroyed.
    if (body->rigid) world->removeRigidBody(body->rigid.get());
    bodies.Remove(id);
}

BodyType BulletPhysicsWorld::GetBodyType(BodyId id) const {
    const BulletBody* body = bodies.Get(id);
    return body ? body->type : BodyType::Static;
}

// Shared by teleports and kinematic moves. With a teleport a kinematic body loses its velocity, as
// no motion led to the new place, while a dynamic body keeps its own.
void BulletPhysicsWorld::PlaceRigid(BulletBody& body, const btTransform& pose, bool teleport) {
    btRigidBody& rigid = *body.rigid;
    rigid.setWorldTransform(pose);
    // A kinematic body's step velocity runs from its interpolation pose to its world pose; a teleport
    // makes them equal, a move leaves the start of the motion in place.
    if (teleport) rigid.setInterpolationWorldTransform(pose);
    if (teleport && body.type == BodyType::Kinematic) {
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
    }
    // Wakes the body so that the next step looks for its contacts at the new place. Bounds and
    // trigger objects follow at once, so a query made before that step already finds them there.
    rigid.activate(true);
    world->updateSingleAabb(&rigid);
    SyncColliderObjects(body);
}

void BulletPhysicsWorld::SetPose(BodyId id, const glm::vec3& position, const glm::quat& rotation) {
    BulletBody* body = bodies.Get(id);
    glm::quat unit;
    // A missing body is passed over silently, while unusable numbers are logged; the setters here
    // follow the same pattern.
    if (!body || !CheckVector("SetPose", "position", position)) return;
    if (!UnitRotation(rotation, unit)) {
        Refuse("SetPose", "rotation is not a usable quaternion");
        return;
    }
    const btTransform pose(ToBt(unit), ToBt(position));
    if (body->rigid) {
        PlaceRigid(*body, pose, true);
        return;
    }
    // Static bodies have no rigid body to place, so the stored pose changes and their collider
    // objects are moved to match.
    body->staticPose = pose;
    SyncColliderObjects(*body);
}

void BulletPhysicsWorld::MovePosition(BodyId id, const glm::vec3& position) {
    BulletBody* body = bodies.Get(id);
    if (!body || !CheckVector("MovePosition", "position", position)) return;
    // Only a kinematic body can travel to its target during the step; for the other types the call
    // is a teleport that keeps the rotation.
    if (body->type != BodyType::Kinematic) {
        SetPose(id, position, GetRotation(id));
        return;
    }
    // Starts from the current target pose, so MovePosition and MoveRotation before the same step
    // add up. A move from x = 0 to 0.1 with dt 0.02 becomes 5 m/s in that step, which is what
    // pushes or carries other bodies.
    btTransform pose = body->rigid->getWorldTransform();
    pose.setOrigin(ToBt(position));
    PlaceRigid(*body, pose, false);
}

void BulletPhysicsWorld::MoveRotation(BodyId id, const glm::quat& rotation) {
    BulletBody* body = bodies.Get(id);
    glm::quat unit;
    if (!body) return;
    if (!UnitRotation(rotation, unit)) {
        Refuse("MoveRotation", "rotation is not a usable quaternion");
        return;
    }
    // As in MovePosition, other types are teleported, here with the position kept.
    if (body->type != BodyType::Kinematic) {
        SetPose(id, GetPosition(id), unit);
        return;
    }
    btTransform pose = body->rigid->getWorldTransform();
    pose.setRotation(ToBt(unit));
    PlaceRigid(*body, pose, false);
}

glm::vec3 BulletPhysicsWorld::GetPosition(BodyId id) const {
    const BulletBody* body = bodies.Get(id);
    return body ? ToGlm(body->Pose().getOrigin()) : glm::vec3{0.0f};
}

glm::quat BulletPhysicsWorld::GetRotation(BodyId id) const {
    const BulletBody* body = bodies.Get(id);
    // A missing body reads as no rotation; glm's constructor takes w first.
    return body ? ToGlm(body->Pose().getRotation()) : glm::quat{1.0f, 0.0f, 0.0f, 0.0f};
}

// Brings an existing rigid body in line with body.type, both at creation and on a switch between
// kinematic and dynamic. The order matters: flags, then mass, then activation, and gravity last.
void BulletPhysicsWorld::ApplyMotionType(BulletBody& body) {
    btRigidBody& rigid = *body.rigid;
    const bool kinematic = body.type == BodyType::Kinematic;
    const int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    UpdateMassProperties(body);
    if (kinematic) {
        // The velocities are cleared and both poses made equal, so the body does not appear to
        // move in its first step as a kinematic one.
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
        // An awake kinematic body wakes what it touches; it must never sleep itself.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // A plain activate() does not leave DISABLE_DEACTIVATION, so the state is forced;
        // otherwise a body that was once kinematic could never sleep again.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.activate(true);
    }
    // Bullet turns this acceleration into a force using the mass, which UpdateMassProperties has
    // just changed.
    ApplyGravity(body);
}

void BulletPhysicsWorld::ApplyGravity(BulletBody& body) {
    body.rigid->setGravity(body.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
}

void BulletPhysicsWorld::ApplyFreeze(BulletBody& body) {
    const btVector3 factor = AngularFactor(body);
    body.rigid->setAngularFactor(factor);
    // The angular factor limits what later torques and impulses can do but does not touch existing
    // spin, so spin about a newly frozen axis is removed here.
    body.rigid->setAngularVelocity(body.rigid->getAngularVelocity() * factor);
}

// ---- Colliders ------------------------------------------------------------------------------------

ColliderId BulletPhysicsWorld::AddCollider(BodyId bodyId, const ColliderDesc& desc) {
    BulletBody* body = bodies.Get(bodyId);
    if (!body) {
        Refuse("AddCollider", "the body does not exist (empty or destroyed handle)");
        return {};
    }
    if (auto problem = ColliderDescProblem(desc, *body)) {
        Refuse("AddCollider", *problem);
        return {};
    }
    auto record = std::make_unique<BulletCollider>();
    BulletCollider& collider = *record;
    collider.body = body;
    // Lets ChildShapesMeet reach this world's layer table from the shape alone, without a global
    // pointer to a world.
    collider.layers = &layers;
    collider.desc = desc;
    // The description was checked above, so this cannot fail; it stores the normalised rotation in
    // place of the caller's.
    UnitRotation(desc.localRotation, collider.desc.localRotation);
    collider.id = colliders.Add(std::move(record));
    // Must come before AttachCollider, which sums up mass and layers over this list and would
    // otherwise miss the new collider.
    body->colliders.push_back(&collider);
    AttachCollider(collider);
    return collider.id;
}

void BulletPhysicsWorld::RemoveCollider(ColliderId id) {
    BulletCollider* collider = colliders.Get(id);
    if (!collider) return;
    // The tracker keeps plain pointers to colliders, so its pairs go while the record is alive.
    // The removed collider therefore ends its contacts without exit events.
    contacts->Forget(id);
    DetachCollider(*collider);
    auto& list = collider->body->colliders;
    list.erase(std::remove(list.begin(), list.end(), collider), list.end());
    colliders.Remove(id);
}

// Builds the Bullet side of a collider from its description: either an object of its own or a
// child of the body's compound. The collider must have no shape or object yet; callers that
// rebuild one run DetachCollider first.
void BulletPhysicsWorld::AttachCollider(BulletCollider& collider) {
    BulletBody& body = *collider.body;
    collider.shape = BuildBulletShape(collider.desc.shape, collider.meshData);
    // Compound children have no object of their own, so the shape's user pointer is how
    // ChildShapesMeet finds their collider.
    collider.shape->setUserPointer(&collider);
    if (Owns(collider)) {
        collider.object = std::make_unique<btCollisionObject>();
        btCollisionObject& object = *collider.object;
        object.setCollisionShape(collider.shape.get());
        object.setUserIndex(static_cast<int>(ObjectKind::Collider));
        object.setUserPointer(&collider);
        int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        // Contacts are still found for the tracker, but the solver does not push anything apart.
        if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (body.type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
        object.setCollisionFlags(flags);
        object.setWorldTransform(body.Pose() * collider.Local());
        world->addCollisionObject(&object);
        // Static objects rest like Bullet's own static bodies; a moving body's trigger follows it awake.
        object.forceActivationState(body.type == BodyType::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    } else {
        body.compound->addChildShape(collider.Local(), collider.shape.get());
        // Another child changes the inertia and the extent of the whole body, so both are worked
        // out again.
        UpdateMassProperties(body);
        world->updateSingleAabb(body.rigid.get());
    }
    UpdateSolidLayers(body);
}

void BulletPhysicsWorld::DetachCollider(BulletCollider& collider) {
    BulletBody& body = *collider.body;
    // Judged by what AttachCollider really built and not by the description, so it stays right
    // whichever fields the caller changes around the rebuild.
    const bool child = !collider.object;
    if (child) {
        body.compound->removeChildShape(collider.shape.get());
        // Contact points name compound children by index, and removing one renumbers the rest: drop the
        // body's cached pair algorithms so no stale point survives.
        world->getPairCache()->cleanProxyFromPairs(body.rigid->getBroadphaseHandle(), dispatcher.get());
    } else {
        // Taken out of the world before it is freed, as Bullet keeps only a plain pointer to it.
        world->removeCollisionObject(collider.object.get());
        collider.object.reset();
    }
    collider.shape.reset();  // from here the collider counts for neither mass nor layers
    collider.meshData.reset();
    if (child) {
        // Must follow shape.reset(): the collider is still in the body's list, and its missing
        // shape is what keeps it out of the sums.
        UpdateMassProperties(body);
        world->updateSingleAabb(body.rigid.get());
    }
    UpdateSolidLayers(body);
}

// Run after any change to type, mass or solid shapes. Does nothing for static bodies.
void BulletPhysicsWorld::UpdateMassProperties(BulletBody& body) {
    if (!body.rigid) return;
    if (body.type == BodyType::Kinematic) {
        // A mass of 0 makes the body immovable for the solver. body.mass keeps the set value,
        // which returns when the body becomes dynamic.
        body.rigid->setMassProps(0, btVector3(0, 0, 0));
    } else {
        body.rigid->setMassProps(body.mass, BodyInertia(body.colliders, body.mass));
    }
    // setMassProps changes only the local inertia. The world tensor used by torques is rebuilt at
    // once, so an impulse applied before the next step already sees the new values.
    body.rigid->updateInertiaTensor();
}

// Collects the layers of the compound's children, which the broadphase filter uses for the whole
// body. Returns true if the union changed and the proxy was therefore renewed, so a caller knows
// whether it still has to do that itself.
bool BulletPhysicsWorld::UpdateSolidLayers(BulletBody& body) {
    LayerMask solid = 0;
    for (const BulletCollider* collider : body.colliders) {
        // Skips colliders with their own object, which the filter judges by their own layer, and
        // one just being detached, which no longer has a shape.
        if (!collider->object && collider->shape) solid |= LayerBit(collider->Layer());
    }
    if (solid == body.solidLayers) return false;
    body.solidLayers = solid;
    if (body.rigid) world->refreshBroadphaseProxy(body.rigid.get());
    return true;
}

// Places every separately owned object at the body's pose combined with its local pose. Compound
// children need nothing here, as they move with the rigid body.
void BulletPhysicsWorld::SyncColliderObjects(BulletBody& body) {
    const btTransform pose = body.Pose();
    for (BulletCollider* collider : body.colliders) {
        if (!collider->object) continue;
        collider->object->setWorldTransform(pose * collider->Local());
        world->updateSingleAabb(collider->object.get());
    }
}

// Searched each time and not stored, because removing a child renumbers others. Gives -1 for a
// shape that is not in the compound.
int BulletPhysicsWorld::ChildIndex(const BulletCollider& collider) const {
    const btCompoundShape& compound = *collider.body->compound;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (compound.getChildShape(i) == collider.shape.get()) return i;
    }
    return -1;
}

bool BulletPhysicsWorld::SetColliderShape(ColliderId id, const ColliderShape& shape) {
    BulletCollider* collider = colliders.Get(id);
    if (!collider) return false;
    // The new shape is tried on a copy, so a refused one leaves the collider exactly as it was.
    ColliderDesc desc = collider->desc;
    desc.shape = shape;
    if (auto problem = ColliderDescProblem(desc, *collider->body)) {
        Refuse("SetColliderShape", *problem);
        return false;
    }
    // A capsule that stays a capsule is changed in place, which keeps its object and pairs and
    // suits frequent resizing. Any other change rebuilds the Bullet side.
    const bool resize = std::holds_alternative<CapsuleShape>(shape) &&
                        std::holds_alternative<CapsuleShape>(collider->desc.shape);
    if (!resize) {
        // The handle and the tracker's pairs survive the rebuild, so a collider still touching
        // afterwards reports stay and not a second enter.
        DetachCollider(*collider);
        collider->desc.shape = shape;
        AttachCollider(*collider);
        return true;
    }
    collider->desc.shape = shape;
    ResizeBulletCapsule(*collider->shape, std::get<CapsuleShape>(shape));
    if (collider->object) {
        world->updateSingleAabb(collider->object.get());
        ForgetCachedContacts(*collider->object);
        return true;
    }
    BulletBody& body = *collider->body;
    // Passing true also recomputes the compound's local bounds; Bullet caches them and would not
    // notice that a child has grown.
    body.compound->updateChildTransform(ChildIndex(*collider), collider->Local(), true);
    UpdateMassProperties(body);
    world->updateSingleAabb(body.rigid.get());
    ForgetCachedContacts(*body.rigid);
    body.rigid->activate(true);  // so its contacts are found again in the next step
    return true;
}

bool BulletPhysicsWorld::SetColliderPose(ColliderId id, const glm::vec3& localPosition,
                                         const glm::quat& localRotation) {
    BulletCollider* collider = colliders.Get(id);
    // Everything is checked before the first write, so false for bad input means the pose is
    // unchanged.
    if (!collider || !CheckVector("SetColliderPose", "local position", localPosition)) return false;
    glm::quat unit;
    if (!UnitRotation(localRotation, unit)) {
        Refuse("SetColliderPose", "local rotation is not a usable quaternion");
        return false;
    }
    collider->desc.localPosition = localPosition;
    collider->desc.localRotation = unit;
    BulletBody& body = *collider->body;
    if (collider->object) {
        // Its own object: the manifolds keep points in that object's frame and follow it by themselves.
        collider->object->setWorldTransform(body.Pose() * collider->Local());
        world->updateSingleAabb(collider->object.get());
        return true;
    }
    const int child = ChildIndex(*collider);
    if (child < 0) return false;
    // The bounds of the whole body once for all its bones that moved, before the next step or cast.
    body.compound->updateChildTransform(child, collider->Local(), false);
    // The flag keeps the list free of repeats: thirty bones moved on one body add one entry and
    // cost one recomputation.
    if (!body.boundsStale) movedBodies.push_back(body.id);
    body.boundsStale = true;
    // Done at once and not deferred, so torques applied before the next step use the inertia of
    // the new pose.
    UpdateMassProperties(body);
    // Contact points are kept in the body's frame, so those of the moved child are left where it was:
    // they are dropped before the next step, whose narrowphase finds the real ones again.
    body.childMoved = true;
    childrenMoved = true;
    // Without this a sleeping body would stay asleep with its old contacts gone and none looked
    // for.
    body.rigid->activate(true);
    return true;
}

// Called by Step and by the queries, which cull by these bounds and could otherwise miss a moved
// child. It is const so that const queries can bring the bounds up to date.
void BulletPhysicsWorld::RefreshMovedBounds() const {
    for (const BodyId id : movedBodies) {
        BulletBody* body = bodies.Get(id);
        // Skips bodies destroyed since they were listed, whose handles now give null.
        if (!body || !body->boundsStale) continue;
        body->compound->recalculateLocalAabb();
        world->updateSingleAabb(body->rigid.get());
        body->boundsStale = false;
    }
    movedBodies.clear();
}

void BulletPhysicsWorld::ForgetContactsOfMovedChildren() {
    const auto moved = [](const btCollisionObject* object) {
        return KindOf(object) == ObjectKind::Body &&
               static_cast<const BulletBody*>(object->getUserPointer())->childMoved;
    };
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        // The whole manifold goes, including points of children that did not move; the next
        // narrowphase pass finds those again.
        if (moved(manifold->getBody0()) || moved(manifold->getBody1())) manifold->clearManifold();
    }
    bodies.ForEach([](BulletBody& body) { body.childMoved = false; });
    childrenMoved = false;
}

void BulletPhysicsWorld::ForgetCachedContacts(const btCollisionObject& object) {
    // Manifolds keep contact points in each shape's own frame from step to step. After a resize those points
    // no longer lie on the surface and would read as false penetration; the narrowphase of the next step
    // finds the real ones again before the solver runs.
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        if (manifold->getBody0() == &object || manifold->getBody1() == &object) manifold->clearManifold();
    }
}

void BulletPhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
    BulletCollider* collider = colliders.Get(id);
    if (!collider || !CheckLayer("SetColliderLayer", layer) || collider->desc.layer == layer) return;
    collider->desc.layer = layer;
    if (collider->object) {
        // The filter tests such an object by its own layer, so renewing its proxy is enough and
        // the body's union is unaffected.
        world->refreshBroadphaseProxy(collider->object.get());
        return;
    }
    // A child whose layer changed while the body's union did not still needs its pairs tested again.
    if (!UpdateSolidLayers(*collider->body)) world->refreshBroadphaseProxy(collider->body->rigid.get());
}

void BulletPhysicsWorld::SetColliderTrigger(ColliderId id, bool isTrigger) {
    BulletCollider* collider = colliders.Get(id);
    if (!collider || collider->desc.isTrigger == isTrigger) return;
    // On a moving body a solid is a compound child and a trigger an object of its own, so the
    // collider is taken apart and built again under the new flag. The tracker is not told to
    // forget it: if it still touches something, the next step reports an exit of the old kind and
    // an enter of the new one.
    DetachCollider(*collider);
    collider->desc.isTrigger = isTrigger;
    AttachCollider(*collider);
}

BodyId BulletPhysicsWorld::GetColliderBody(ColliderId id) const {
    const BulletCollider* collider = colliders.Get(id);
    return collider ? collider->body->id : BodyId{};
}

uint64_t BulletPhysicsWorld::GetColliderUserId(ColliderId id) const {
    const BulletCollider* collider = colliders.Get(id);
    return collider ? collider->desc.userId : 0;
}

int BulletPhysicsWorld::GetColliderLayer(ColliderId id) const {
    const BulletCollider* collider = colliders.Get(id);
    // Layer 0 is also a valid layer, so this value does not prove that the collider exists.
    return collider ? collider->desc.layer : 0;
}

bool BulletPhysicsWorld::IsTrigger(ColliderId id) const {
    const BulletCollider* collider = colliders.Get(id);
    return collider && collider->desc.isTrigger;
}

Aabb BulletPhysicsWorld::GetColliderBounds(ColliderId id) const {
    const BulletCollider* collider = colliders.Get(id);
    if (!collider) return {};
    if (!movedBodies.empty()) RefreshMovedBounds();
    btVector3 min, max;
    collider->shape->getAabb(ColliderWorldTransform(*collider), min, max);
    // Takes off the padding so that callers get the extent of the shape itself and not the widened
    // box used for culling.
    const btVector3 pad(kShapeBoundsPad, kShapeBoundsPad, kShapeBoundsPad);
    return {ToGlm(min + pad), ToGlm(max - pad)};
}

// ---- Forces and motion ------------------------------------------------------------------------------

void BulletPhysicsWorld::AddForce(BodyId id, const glm::vec3& force, ForceMode mode) {
    BulletBody* body = Dynamic(id);
    if (!body || !CheckVector("AddForce", "force", force)) return;
    btRigidBody& rigid = *body->rigid;
    const btVector3 f = ToBt(force);
    // Bullet adds forces and velocities to a sleeping body without waking it, so it is woken
    // first.
    rigid.activate(true);
    switch (mode) {
        case ForceMode::Force:
            // Forces add up until the next step and act over its whole length; the two
            // impulse-like modes below change the velocity immediately.
            rigid.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's later division: an acceleration of 2 on
            // mass 5 is a force of 10, which yields 2 again.
            rigid.applyCentralForce(f * body->mass);
            break;
        case ForceMode::Impulse:
            rigid.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Sets the velocity directly, so mass plays no part; the linear factor still holds
            // back locked axes.
            rigid.setLinearVelocity(rigid.getLinearVelocity() + f * rigid.getLinearFactor());
            break;
    }
}

void BulletPhysicsWorld::AddForceAtPosition(BodyId id, const glm::vec3& force, const glm::vec3& position,
                                            ForceMode mode) {
    BulletBody* body = Dynamic(id);
    if (!body || !CheckVector("AddForceAtPosition", "force", force) ||
        !CheckVector("AddForceAtPosition", "position", position)) {
        return;
    }
    btRigidBody& rigid = *body->rigid;
    // Bullet expects the point relative to the centre of mass, in world axes. A force whose line
    // runs through the centre gives no spin.
    const btVector3 arm = ToBt(position) - rigid.getWorldTransform().getOrigin();
    const btVector3 f = ToBt(force);
    rigid.activate(true);
    // Acceleration and velocity change ignore mass in their linear part: they are a force or an
    // impulse scaled by it.
    switch (mode) {
        case ForceMode::Force:
            rigid.applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            rigid.applyForce(f * body->mass, arm);
            break;
        case ForceMode::Impulse:
            rigid.applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            rigid.applyImpulse(f * body->mass, arm);
            break;
    }
}

void BulletPhysicsWorld::AddTorque(BodyId id, const glm::vec3& torque, ForceMode mode) {
    BulletBody* body = Dynamic(id);
    if (!body || !CheckVector("AddTorque", "torque", torque)) return;
    btRigidBody& rigid = *body->rigid;
    const btVector3 t = ToBt(torque);
    rigid.activate(true);
    switch (mode) {
        case ForceMode::Force:
            rigid.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Bullet multiplies torque by the inverse inertia, so multiplying by the inertia first
            // leaves t as the angular acceleration. It has to be the world tensor, because t is
            // given in world axes.
            rigid.applyTorque(WorldInertia(rigid) * t);
            break;
        case ForceMode::Impulse:
            rigid.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // Added directly as rad/s; the factor removes the part about frozen axes.
            rigid.setAngularVelocity(rigid.getAngularVelocity() + t * rigid.getAngularFactor());
            break;
    }
}

// Nearest point on any solid collider of the body, or the body's origin when it has none.
glm::vec3 BulletPhysicsWorld::ClosestSolidPoint(const BulletBody& body, const glm::vec3& point) const {
    glm::vec3 best = ToGlm(body.Pose().getOrigin());
    // Negative means nothing found yet, so the first solid collider is taken at whatever distance.
    float bestDistance = -1.0f;
    for (const BulletCollider* collider : body.colliders) {
        if (collider->IsTrigger()) continue;
        const btTransform pose = ColliderWorldTransform(*collider);
        const PlacedShape placed{&collider->desc.shape, ToGlm(pose.getOrigin()), ToGlm(pose.getRotation())};
        const glm::vec3 candidate = ShapeClosestPoint(placed, point);
        const float distance = glm::length(candidate - point);
        if (bestDistance < 0.0f || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// Pushes a dynamic body away from a point, with a strength that falls off towards the radius. It
// acts at the nearest surface point and not at the centre, so an off-centre blast also spins the
// body.
void BulletPhysicsWorld::AddExplosionForce(BodyId id, float force, const glm::vec3& position, float radius,
                                           float upwardsModifier, ForceMode mode) {
    BulletBody* body = Dynamic(id);
    if (!body || !CheckVector("AddExplosionForce", "position", position)) return;
    if (!Finite(force) || !Finite(upwardsModifier) || !Finite(radius) || radius < 0.0f) {
        Refuse("AddExplosionForce", "force " + Text(force) + " and upwards modifier " +
                                        Text(upwardsModifier) + " must be finite, radius " + Text(radius) +
                                        " 0 or more");
        return;
    }
    const glm::vec3 target = ClosestSolidPoint(*body, position);
    const float distance = glm::length(target - position);
    // A radius of 0 means no limit and no falloff: the full force applies at any distance.
    if (radius > 0.0f && distance > radius) return;
    // Linear falloff: force 100 and radius 4 give 75 at distance 1, 50 at 2 and 0 at the edge.
    const float magnitude = radius > 0.0f ? force * (1.0f - distance / radius) : force;
    // Lowers the source for the direction only; the falloff above still uses the real position.
    // With a modifier of 1, a target 1 m away at the same height is pushed upwards at 45 degrees.
    const glm::vec3 source = position - glm::vec3(0.0f, upwardsModifier, 0.0f);
    glm::vec3 direction = target - source;
    // If the source lies on the target point, as when the blast is inside a collider, the push
    // goes towards the body's origin, and straight up if that coincides too. Without this,
    // normalising a zero vector would give NaN.
    if (glm::length(direction) < 1.0e-6f) direction = ToGlm(body->Pose().getOrigin()) - source;
    if (glm::length(direction) < 1.0e-6f) direction = glm::vec3(0.0f, 1.0f, 0.0f);
    AddForceAtPosition(id, glm::normalize(direction) * magnitude, target, mode);
}

void BulletPhysicsWorld::SetLinearVelocity(BodyId id, const glm::vec3& velocity) {
    BulletBody* body = Dynamic(id);
    if (!body || !CheckVector("SetLinearVelocity", "velocity", velocity)) return;
    body->rigid->activate(true);
    body->rigid->setLinearVelocity(ToBt(velocity));
}

glm::vec3 BulletPhysicsWorld::GetLinearVelocity(BodyId id) const {
    // Reading works for kinematic bodies too, where it gives the velocity of their last move;
    // setting needs a dynamic one. For a rider the value is relative to its carrier.
    const BulletBody* body = Moving(id);
    return body ? ToGlm(body->rigid->getLinearVelocity()) : glm::vec3{0.0f};
}

void BulletPhysicsWorld::SetAngularVelocity(BodyId id, const glm::vec3& velocity) {
    BulletBody* body = Dynamic(id);
    if (!body || !CheckVector("SetAngularVelocity", "angular velocity", velocity)) return;
    body->rigid->activate(true);
    // Setting the velocity directly bypasses Bullet's own use of the angular factor, so frozen
    // axes are zeroed here.
    body->rigid->setAngularVelocity(ToBt(velocity) * body->rigid->getAngularFactor());
}

glm::vec3 BulletPhysicsWorld::GetAngularVelocity(BodyId id) const {
    const BulletBody* body = Moving(id);
    return body ? ToGlm(body->rigid->getAngularVelocity()) : glm::vec3{0.0f};
}

void BulletPhysicsWorld::SetMass(BodyId id, float mass) {
    BulletBody* body = bodies.Get(id);
    if (!body) return;
    if (!(Finite(mass) && mass > 0.0f)) {
        Refuse("SetMass", "mass " + Text(mass) + " must be positive");
        return;
    }
    // Stored for every type: a kinematic body uses it once it turns dynamic, while for a static
    // one it can only be read back.
    body->mass = mass;
    UpdateMassProperties(*body);
}

float BulletPhysicsWorld::GetMass(BodyId id) const {
    const BulletBody* body = bodies.Get(id);
    return body ? body->mass : 0.0f;
}

void BulletPhysicsWorld::SetDrag(BodyId id, float drag) {
    BulletBody* body = bodies.Get(id);
    // BeforeStep reads the value in each step, so nothing has to be passed on to Bullet.
    if (body && CheckNonNegative("SetDrag", "drag", drag)) body->drag = drag;
}

float BulletPhysicsWorld::GetDrag(BodyId id) const {
    const BulletBody* body = bodies.Get(id);
    return body ? body->drag : 0.0f;
}

void BulletPhysicsWorld::SetAngularDrag(BodyId id, float angularDrag) {
    BulletBody* body = bodies.Get(id);
    if (body && CheckNonNegative("SetAngularDrag", "angular drag", angularDrag))
        body->angularDrag = angularDrag;
}

float BulletPhysicsWorld::GetAngularDrag(BodyId id) const {
    const BulletBody* body = bodies.Get(id);
    return body ? body->angularDrag : 0.0f;
}

void BulletPhysicsWorld::SetFreezeRotation(BodyId id, glm::bvec3 frozen) {
    BulletBody* body = bodies.Get(id);
    if (!body) return;
    // Stored even without a rigid body, where it has no effect but can still be read back.
    body->freezeRotation = frozen;
    if (body->rigid) ApplyFreeze(*body);
}

glm::bvec3 BulletPhysicsWorld::GetFreezeRotation(BodyId id) const {
    const BulletBody* body = bodies.Get(id);
    return body ? body->freezeRotation : glm::bvec3{false};
}

void BulletPhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    BulletBody* body = bodies.Get(id);
    if (!body) return;
    body->useGravity = useGravity;
    if (!body->rigid) return;
    ApplyGravity(*body);
    // A sleeping body would otherwise hang in the air after its gravity is switched on.
    body->rigid->activate(true);
}

bool BulletPhysicsWorld::GetUseGravity(BodyId id) const {
    const BulletBody* body = bodies.Get(id);
    return body && body->useGravity;
}

void BulletPhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
    BulletBody* body = bodies.Get(id);
    if (!body) return;
    if (!body->rigid) {
        Refuse("SetKinematic", "a static body cannot become kinematic or dynamic");
        return;
    }
    const BodyType type = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    // Repeating the current type returns early, since ApplyMotionType would otherwise stop a
    // moving kinematic body.
    if (body->type == type) return;
    body->type = type;
    ApplyMotionType(*body);
    RefreshProxy(*body);  // the pair filter treats kinematic and dynamic bodies differently
}

bool BulletPhysicsWorld::IsKinematic(BodyId id) const {
    const BulletBody* body = bodies.Get(id);
    return body && body->type == BodyType::Kinematic;
}

void BulletPhysicsWorld::SetMaxAngularVelocity(BodyId id, float maxAngularVelocity) {
    BulletBody* body = bodies.Get(id);
    if (body && CheckNonNegative("SetMaxAngularVelocity", "max angular velocity", maxAngularVelocity)) {
        // AfterStep enforces the limit, so a body already spinning faster is slowed at the end of
        // the next step and not here.
        body->maxAngularVelocity = maxAngularVelocity;
    }
}

float BulletPhysicsWorld::GetMaxAngularVelocity(BodyId id) const {
    const BulletBody* body = bodies.Get(id);
    return body ? body->maxAngularVelocity : 0.0f;
}

bool BulletPhysicsWorld::IsSleeping(BodyId id) const {
    const BulletBody* body = Dynamic(id);
    // Kinematic and static bodies always answer false: the first are kept awake, the second have
    // no sleep state of their own.
    return body && body->rigid->getActivationState() == ISLAND_SLEEPING;
}

void BulletPhysicsWorld::Sleep(BodyId id) {
    BulletBody* body = Dynamic(id);
    if (!body) return;
    // The velocities are cleared first, or the body would resume its old motion on waking.
    body->rigid->setLinearVelocity(btVector3(0, 0, 0));
    body->rigid->setAngularVelocity(btVector3(0, 0, 0));
    body->rigid->forceActivationState(ISLAND_SLEEPING);
}

void BulletPhysicsWorld::WakeUp(BodyId id) {
    if (BulletBody* body = Dynamic(id)) body->rigid->activate(true);
}

// ---- Carrying ---------------------------------------------------------------------------------------

void BulletPhysicsWorld::SetCarrier(BodyId riderId, BodyId carrierId) {
    BulletBody* rider = bodies.Get(riderId);
    if (!rider) return;
    // An empty carrier handle is allowed and ends the carrying. A static carrier is refused, as it
    // has no velocity to pass on.
    if (carrierId && (!Moving(carrierId) || carrierId == riderId)) {
        Refuse("SetCarrier", "the carrier must be another dynamic or kinematic body");
        return;
    }
    // Any existing body is accepted as rider, but only dynamic ones are moved by AddCarrierMotion.
    // If a rider turns kinematic and back, its carrier is still set.
    rider->carrier = carrierId;
}

BodyId BulletPhysicsWorld::GetCarrier(BodyId riderId) const {
    const BulletBody* rider = bodies.Get(riderId);
    return rider ? rider->carrier : BodyId{};
}

// ---- Joints -----------------------------------------------------------------------------------------

JointId BulletPhysicsWorld::CreateSpringJoint(const SpringJointDesc& desc) {
    // An empty connectedBody is allowed and ties the joint to a point in the world; a handle that
    // no longer resolves is refused.
    if (!bodies.Get(desc.body) || (desc.connectedBody && !bodies.Get(desc.connectedBody))) {
        Refuse("CreateSpringJoint", "a body of the joint does not exist (empty or destroyed handle)");
        return {};
    }
    if (desc.body == desc.connectedBody) {
        Refuse("CreateSpringJoint", "a joint needs two different bodies");
        return {};
    }
    if (auto problem = SpringProblem(desc)) {
        Refuse("CreateSpringJoint", *problem);
        return {};
    }
    auto record = std::make_unique<BulletJoint>();
    record->desc = desc;
    BulletJoint& joint = *record;
    joint.id = joints.Add(std::move(record));
    return joint.id;
}

bool BulletPhysicsWorld::SetSpringJoint(JointId id, const SpringJointDesc& desc) {
    BulletJoint* joint = joints.Get(id);
    if (!joint) return false;
    // Only lengths, strengths and anchors may change here, so a joint keeps its two bodies for its
    // whole life.
    if (desc.body != joint->desc.body || desc.connectedBody != joint->desc.connectedBody) {
        Refuse("SetSpringJoint", "the bodies of a joint cannot change; make a new joint");
        return false;
    }
    if (auto problem = SpringProblem(desc)) {
        Refuse("SetSpringJoint", *problem);
        return false;
    }
    // ApplySpringJoints reads the description in every step, so new values act from the next one.
    joint->desc = desc;
    return true;
}

void BulletPhysicsWorld::DestroyJoint(JointId id) { joints.Remove(id); }

// ---- Queries ----------------------------------------------------------------------------------------

bool BulletPhysicsWorld::CheckCast(const char* call, const glm::vec3& origin, const glm::vec3& direction,
                                   float maxDistance, glm::vec3& unitDirection, float& distance) const {
    const float length = glm::length(direction);
    // NaN distances are refused but infinity is accepted; the clamp below turns it into
    // kMaxQueryDistance.
    if (!Finite(origin) || !Finite(direction) || !(length > 1.0e-6f) || std::isnan(maxDistance)) {
        Refuse(call, "origin " + Text(origin) + ", direction " + Text(direction) + ", distance " +
                         Text(maxDistance) + ": expected finite points and a non-zero direction");
        return false;
    }
    unitDirection = direction / length;
    distance = std::min(maxDistance, kMaxQueryDistance);
    // A distance of 0 or less gives no hits and no log entry, since it is a usable though empty
    // request.
    return distance > 0.0f;
}

std::optional<RayHit> BulletPhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance, const QueryFilter& filter) const {
    glm::vec3 unit;
    float distance;
    if (!CheckCast("Raycast", origin, direction, maxDistance, unit, distance)) return std::nullopt;
    // Children moved since the last step are not in the broadphase bounds yet, and the ray would
    // pass them by.
    if (!movedBodies.empty()) RefreshMovedBounds();
    // The last argument chooses between the single hit wanted here and the full list that
    // RaycastAll asks for.
    auto hits = queries->Ray(origin, unit, distance, filter, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RayHit> BulletPhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                   float maxDistance, const QueryFilter& filter) const {
    glm::vec3 unit;
    float distance;
    if (!CheckCast("RaycastAll", origin, direction, maxDistance, unit, distance)) return {};
    if (!movedBodies.empty()) RefreshMovedBounds();
    return queries->Ray(origin, unit, distance, filter, true);
}

std::optional<RayHit> BulletPhysicsWorld::CapsuleCast(const glm::vec3& point1, const glm::vec3& point2,
                                                      float radius, const glm::vec3& direction,
                                                      float maxDistance, const QueryFilter& filter) const {
    // Refused input also comes back as an empty list, so callers see it as a miss; the log tells
    // the two apart.
    auto hits = Sweep("CapsuleCast", point1, point2, radius, direction, maxDistance, filter, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RayHit> BulletPhysicsWorld::CapsuleCastAll(const glm::vec3& point1, const glm::vec3& point2,
                                                       float radius, const glm::vec3& direction,
                                                       float maxDistance, const QueryFilter& filter) const {
    return Sweep("CapsuleCastAll", point1, point2, radius, direction, maxDistance, filter, true);
}

// Does the work for both capsule casts; call carries the public name, so that a refusal is logged
// under the function the user called.
std::vector<RayHit> BulletPhysicsWorld::Sweep(const char* call, const glm::vec3& point1,
                                              const glm::vec3& point2, float radius,
                                              const glm::vec3& direction, float maxDistance,
                                              const QueryFilter& filter, bool all) const {
    glm::vec3 unit;
    float distance;
    if (!CheckCast(call, point1, direction, maxDistance, unit, distance)) return {};
    // point1 has already been checked as the cast's origin, so only the second point and the
    // radius remain. A zero radius is refused.
    if (!Finite(point2) || !(Finite(radius) && radius > 0.0f)) {
        Refuse(call, "second point " + Text(point2) + ", radius " + Text(radius) +
                         ": expected a finite point and a positive radius");
        return {};
    }
    if (!movedBodies.empty()) RefreshMovedBounds();
    return queries->Sweep(point1, point2, radius, unit, distance, filter, all);
}

std::vector<ColliderId> BulletPhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                          const QueryFilter& filter) const {
    // A refused sphere gives an empty list, just as when nothing overlaps.
    if (!Finite(center) || !(Finite(radius) && radius > 0.0f)) {
        Refuse("OverlapSphere", "centre " + Text(center) + ", radius " + Text(radius) +
                                    ": expected a finite point and a positive radius");
        return {};
    }
    if (!movedBodies.empty()) RefreshMovedBounds();
    return queries->OverlapSphere(center, radius, filter);
}

}  // namespace eng::physics
