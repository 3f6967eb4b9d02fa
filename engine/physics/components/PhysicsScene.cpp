/*
 * Keeps the physics world in step with the scene: it holds the registered bodies, colliders,
 * controllers and joints, builds their counterparts in the world and carries poses both ways. Step
 * pushes what changed, bodies first, then runs the world and writes moved bodies back to their
 * transforms. Changes are found by comparing a component with the last values recorded on it, so
 * code that sends or writes a pose must update those records too. Components can register without
 * a world; CreateWorld drops old handles and builds everything registered again. The lists hold
 * plain pointers, which Remove must take out before a component dies.
 */
#include "engine/physics/components/PhysicsScene.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/components/CharacterController.h"
#include "engine/physics/components/Collider.h"
#include "engine/physics/components/LayerMask.h"
#include "engine/physics/components/MeshCollider.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/physics/components/SpringJoint.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

constexpr float kReparentTolerance = 1.0e-4f;  // m; a reparent that keeps the world pose moves less

template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) <= kReparentTolerance; }
// The absolute value is needed because q and -q are the same rotation. The dot product is the
// cosine of half the angle, so the limit allows about 0.0028 rad, or 0.16 degrees.
bool Near(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) >= 1.0f - 1.0e-6f; }

std::string Quoted(const Component& c) { return "'" + c.gameObject()->name + "'"; }

// Checks the plain int before the cast, so an unknown value never reaches the world. The component
// keeps its bad value, and the message comes with each Attach, not with each step.
physics::FrictionCombine FrictionRule(const Collider& collider) {
    const int rule = collider.frictionCombine;
    if (rule >= 0 && rule <= static_cast<int>(physics::FrictionCombine::Maximum))
        return static_cast<physics::FrictionCombine>(rule);
    LogError(collider.type().name() + " on " + Quoted(collider) + ": frictionCombine " +
             std::to_string(rule) +
             " is not 0 (average), 1 (minimum), 2 (multiply) or 3 (maximum); the average is used");
    return physics::FrictionCombine::Average;
}

/// How many parents the transform has; parents are written back before their children.
int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

/// Bitwise, without a call: run for every static collider in every step.
using ShapeFields = std::array<float, 8>;  // Collider::ShapeFields
// Compares 32 bytes as four words. A NaN with the same bits equals itself and so causes no work
// each step, while 0.0 and -0.0 differ, which costs one full check.
bool SameFields(const ShapeFields& a, const ShapeFields& b) {
    using Words = std::array<uint64_t, sizeof(ShapeFields) / sizeof(uint64_t)>;
    return std::bit_cast<Words>(a) == std::bit_cast<Words>(b);
}

// The index check makes the std::get calls on b valid. Meshes are compared by pointer, which
// relies on MeshCollider handing out the same mesh while its name and scale stay the same; a fresh
// copy would be sent to the world as a new shape.
bool SameShape(const physics::ColliderShape& a, const physics::ColliderShape& b) {
    if (a.index() != b.index()) return false;
    if (auto* box = std::get_if<physics::BoxShape>(&a))
        return box->halfExtents == std::get<physics::BoxShape>(b).halfExtents;
    if (auto* sphere = std::get_if<physics::SphereShape>(&a))
        return sphere->radius == std::get<physics::SphereShape>(b).radius;
    if (auto* capsule = std::get_if<physics::CapsuleShape>(&a)) {
        const auto& other = std::get<physics::CapsuleShape>(b);
        return capsule->radius == other.radius && capsule->height == other.height;
    }
    return std::get<physics::MeshShape>(a).mesh == std::get<physics::MeshShape>(b).mesh;
}

}  // namespace

physics::ColliderShape PhysicsScene::MovableShape(const physics::ColliderShape& shape, Collider& collider) {
    const auto* meshShape = std::get_if<physics::MeshShape>(&shape);
    if (!meshShape || !meshShape->mesh || meshShape->mesh->vertices.empty()) return shape;
    glm::vec3 half{0.005f};  // flat meshes (planes, quads) become thin boxes, not empty ones
    for (const glm::vec3& v : meshShape->mesh->vertices) half = glm::max(half, glm::abs(v));
    if (auto* mesh = dynamic_cast<MeshCollider*>(&collider); mesh && !mesh->warnedMoving) {
        mesh->warnedMoving = true;
        LogWarning(
            "MeshCollider on " + Quoted(collider) +
            ": triangle meshes are for static scenery; under a Rigidbody it collides as its bounding box");
    }
    return physics::BoxShape{half};
}

PhysicsScene& PhysicsScene::Get() {
    // Never destroyed: components that outlive static destruction order may still unregister.
    static PhysicsScene* const instance = new PhysicsScene();
    return *instance;
}

// The flag keeps a repeated Install from adding a second callback, which would rebuild the world
// twice on each reset. Components that are still registered are taken into the new world by
// CreateWorld.
void PhysicsScene::AddResetCallbackOnce() {
    static bool added = false;
    if (added) return;
    added = true;
    Engine::OnReset([] {
        detail::ResetLayerNames();
        PhysicsScene& scene = PhysicsScene::Get();
        if (scene.world()) scene.CreateWorld(scene.backend());
    });
}

// The new world is made first, so an unknown backend returns with the old world and all its
// handles untouched.
bool PhysicsScene::CreateWorld(std::string_view backend) {
    std::unique_ptr<physics::IPhysicsWorld> fresh = physics::CreatePhysicsWorld(backend);
    if (!fresh) return false;
    // Handles of the old world mean nothing in the new one: forget them before it goes.
    for (Rigidbody* body : bodies) body->bodyId = {}, body->colliders.clear(), body->carrier = nullptr;
    for (Collider* collider : colliders)
        collider->colliderId = {}, collider->staticBody = {}, collider->owner = nullptr;
    // Unlike the plain ids, a motor is an object with a body in the old world, so it is released
    // while that world still exists.
    for (CharacterController* controller : controllers) controller->controller.reset();
    for (SpringJoint* joint : joints) joint->jointId = {};
    worldPtr = std::move(fresh);
    backendName = std::string(backend);
    RebuildAll();
    return true;
}

// The order matters: Attach looks for an owner with a valid bodyId and BuildJoint gives up without
// one, so bodies come first. A collider attached before its body would become static scenery.
void PhysicsScene::RebuildAll() {
    for (Rigidbody* body : bodies) BuildBody(*body);
    for (Collider* collider : colliders) Attach(*collider);
    for (CharacterController* controller : controllers) controller->SyncFromTransform();
    for (SpringJoint* joint : joints) BuildJoint(*joint);
}

// Packs the handle's index into the high 32 bits and its generation into the low 32: index 5 with
// generation 2 gives 0x0000000500000002. ColliderOf undoes exactly this, so the two must change
// together.
uint64_t PhysicsScene::UserIdOf(const Component& component) {
    const HandleId id = component.handle();
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

// Returns null once the handle no longer resolves, which callers must test. The casts are
// unchecked, so a user id made from another kind of component would be read as a Collider.
Collider* PhysicsScene::ColliderOf(uint64_t userId) {
    const HandleId id{static_cast<uint32_t>(userId >> 32), static_cast<uint32_t>(userId & 0xFFFFFFFFu)};
    // Ids are made from colliders only, and a handle that still resolves names the same object.
    return static_cast<Collider*>(static_cast<Component*>(ResolveHandle(id)));
}

physics::BodyId PhysicsScene::BodyOf(const Rigidbody& body) { return body.bodyId; }

physics::ColliderId PhysicsScene::ColliderIdOf(const Collider& collider) { return collider.colliderId; }

physics::BodyId PhysicsScene::ControllerBodyOf(const Collider& collider) {
    const auto* controller = dynamic_cast<const CharacterController*>(&collider);
    return controller && controller->controller ? controller->controller->Body() : physics::BodyId{};
}

// ---- Rigid bodies ----------------------------------------------------------------------------------

void PhysicsScene::Add(Rigidbody& body) {
    if (body.registered) return;
    body.registered = true;
    bodies.push_back(&body);
    freshBodies.push_back(&body);
    BuildBody(body);
    // Must follow BuildBody, since FindOwner passes over bodies without an id. Colliders that were
    // static, or on a body further up, now move to this one.
    ReattachUnder(body);
}

void PhysicsScene::Remove(Rigidbody& body) {
    if (!body.registered) return;
    body.registered = false;
    EraseOne(bodies, &body);
    EraseOne(freshBodies, &body);
    // A copy, because ReleaseBody clears the list. With registered already false, FindOwner passes
    // this body over, so each orphan goes to the next body above or becomes static.
    const std::vector<Collider*> orphans = body.colliders;
    ReleaseBody(body);
    for (Collider* collider : orphans) Attach(*collider);
    // Riders of this body lose their carrier with it (the world forgets its side itself).
    for (Rigidbody* other : bodies)
        if (other->carrier == &body) other->carrier = nullptr;
}

void PhysicsScene::BuildBody(Rigidbody& body) {
    if (!worldPtr) return;
    // Written as a negation so that NaN is caught along with zero and negative masses. The
    // corrected value goes into the component itself, so later reads see 1.
    if (!(body.mass > 0.0f)) {
        LogError("Rigidbody on " + Quoted(body) + ": mass " + std::to_string(body.mass) +
                 " must be above 0; using 1");
        body.mass = 1.0f;
    }
    const Transform& t = *body.transform();
    physics::BodyDesc desc;
    desc.type = body.isKinematic ? physics::BodyType::Kinematic : physics::BodyType::Dynamic;
    desc.position = t.position();
    desc.rotation = t.rotation();
    desc.mass = body.mass;
    desc.drag = body.drag;
    desc.angularDrag = body.angularDrag;
    desc.useGravity = body.useGravity;
    desc.freezeRotation = body.FrozenAxes();
    desc.maxAngularVelocity = body.maxAngularVelocity;
    body.bodyId = worldPtr->CreateBody(desc);
    body.appliedMass = body.mass;
    body.appliedDrag = body.drag;
    body.appliedAngularDrag = body.angularDrag;
    body.appliedUseGravity = body.useGravity;
    body.appliedKinematic = body.isKinematic;
    body.appliedFreeze = desc.freezeRotation;
    body.appliedMaxAngularVelocity = body.maxAngularVelocity;
    body.carrier = nullptr;
    body.pendingMove = false;
    // Takes the pose the body was created at as the last known one, so the first sync does not
    // mistake it for a move.
    Record(body);
}

void PhysicsScene::ReleaseBody(Rigidbody& body) {
    for (Collider* collider : body.colliders) collider->colliderId = {}, collider->owner = nullptr;
    body.colliders.clear();
    if (worldPtr) worldPtr->DestroyBody(body.bodyId);
    body.bodyId = {};
    body.carrier = nullptr;
}

// Takes the current pose as the baseline for the next sync. The local values tell the object's own
// move from a parent's, and the parent's pose serves bodies under a parent that is no body.
// Without this after a pose is sent or written, the next step would take the same change for a new
// one.
void PhysicsScene::Record(Rigidbody& body) {
    const Transform& t = *body.transform();
    body.lastParent = t.parent();
    body.lastLocalPosition = t.localPosition;
    body.lastLocalRotation = t.localRotation;
    body.lastPosition = t.position();
    body.lastRotation = t.rotation();
    if (body.lastParent) {
        body.lastParentPosition = body.lastParent->position();
        body.lastParentRotation = body.lastParent->rotation();
    }
}

// ---- Colliders ---------------------------------------------------------------------------------------

void PhysicsScene::Add(Collider& collider) {
    if (collider.registered) return;
    collider.registered = true;
    colliders.push_back(&collider);
    freshColliders.push_back(&collider);
    Attach(collider);
}

void PhysicsScene::Remove(Collider& collider) {
    if (!collider.registered) return;
    collider.registered = false;
    EraseOne(colliders, &collider);
    EraseOne(freshColliders, &collider);
    Detach(collider);
}

// Starts at the collider's own object and walks up, so the nearest body wins. Bodies that are
// unregistered or not yet in the world are passed over. Null means that Attach makes a static body
// for the collider alone.
Rigidbody* PhysicsScene::FindOwner(const Collider& collider) const {
    for (const Transform* t = collider.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->registered && body->bodyId)
                return body;
    return nullptr;
}

void PhysicsScene::ReattachUnder(const Rigidbody& body) {
    for (Collider* collider : colliders)
        if (collider->owner != &body && FindOwner(*collider) == &body) Attach(*collider);
}

// Takes the collider out of the world and off its owner's list, along with the static body made
// for it, if there is one. Attach calls this first in every case, so the ids may still be empty
// here.
void PhysicsScene::Detach(Collider& collider) {
    if (worldPtr) {
        worldPtr->RemoveCollider(collider.colliderId);
        worldPtr->DestroyBody(collider.staticBody);
    }
    if (collider.owner) EraseOne(collider.owner->colliders, &collider);
    collider.colliderId = {};
    collider.staticBody = {};
    collider.owner = nullptr;
}

void PhysicsScene::RelativePose(const Transform& t, const Transform& body, glm::vec3& position,
                                glm::quat& rotation) {
    // From the local values between the two rather than from their world poses: a body that only moved
    // leaves the result bit for bit as it was, so its colliders are not sent to the world again.
    std::array<const Transform*, 32> chain;
    size_t depth = 0;
    const Transform* link = &t;
    // Collects t and the transforms above it, stopping short of the body. At 32 links it gives up,
    // so a deeper hierarchy takes the fallback below. The caller must not pass the body's own
    // transform as t; Place sees to that.
    for (; link && link != &body && depth < chain.size(); link = link->parent()) chain[depth++] = link;
    if (link != &body) {
        // Not under the body (or very deep): from the world poses.
        const glm::quat inverse = glm::inverse(body.rotation());
        position = inverse * (t.position() - body.position());
        rotation = inverse * t.rotation();
        return;
    }
    // The same products as the transforms' own world values (Transform::World), from the body down.
    glm::mat4 above{1.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    // Runs from the link just below the body down to t's parent: with depth 3 it visits chain[2],
    // then chain[1]. chain[0] is t itself, whose local values are applied after the loop.
    for (size_t i = depth; i-- > 1;) {
        const Transform& between = *chain[i];
        above =
            glm::scale(glm::translate(above, between.localPosition) * glm::mat4_cast(between.localRotation),
                       between.localScale);
        turn = turn * between.localRotation;
    }
    // The body is created without a scale, so its scale has to go into the offset: a child at
    // local (1, 0, 0) under a body scaled by 2 sits at (2, 0, 0).
    position = body.lossyScale() * glm::vec3(above * glm::vec4(t.localPosition, 1.0f));
    rotation = turn * t.localRotation;
}

PhysicsScene::Placement PhysicsScene::Place(Collider& collider, const Rigidbody* owner) {
    return Place(collider, owner, collider.transform()->worldVersion());
}

// Works out the shape and its pose on the body. The frame values, which need a walk up the
// hierarchy, are kept until the collider's version, the owner's version or the owner changes.
// Shape, center and local rotation are read anew each time, because fields can change without a
// transform moving.
PhysicsScene::Placement PhysicsScene::Place(Collider& collider, const Rigidbody* owner, uint64_t version) {
    const Transform& t = *collider.transform();
    const bool onOtherObject = owner && owner->gameObject() != collider.gameObject();
    const uint64_t ownerVersion = onOtherObject ? owner->transform()->worldVersion() : 0;
    if (version != collider.frameVersion || ownerVersion != collider.frameOwnerVersion ||
        owner != collider.frameOwner) {
        glm::vec3 relativePosition{0.0f};
        glm::quat relativeRotation{1.0f, 0.0f, 0.0f, 0.0f};
        if (onOtherObject) RelativePose(t, *owner->transform(), relativePosition, relativeRotation);
        collider.frameRelativePosition = relativePosition;
        collider.frameRelativeRotation = relativeRotation;
        collider.frameScale = t.lossyScale();
        collider.frameOwner = owner;
        collider.frameVersion = version;
        collider.frameOwnerVersion = ownerVersion;
    }
    const glm::vec3 relativePosition = collider.frameRelativePosition;
    const glm::quat relativeRotation = collider.frameRelativeRotation;
    const glm::vec3 scale = collider.frameScale;
    Placement placed;
    placed.shape = collider.MakeShape(scale);
    if (owner) placed.shape = MovableShape(placed.shape, collider);
    // The center is scaled before it is turned. With relative position (0, 1, 0), no rotation,
    // scale 2 and center (0, 0.5, 0), the offset is (0, 2, 0).
    placed.offset = relativePosition + relativeRotation * (collider.LocalCenter() * scale);
    placed.offsetRotation = relativeRotation * collider.LocalRotation();
    return placed;
}

void PhysicsScene::Attach(Collider& collider) {
    Detach(collider);
    if (!worldPtr) return;
    const Transform& t = *collider.transform();
    Rigidbody* owner = FindOwner(collider);
    const Placement placed = Place(collider, owner);
    collider.lastShape = placed.shape;
    collider.lastOffset = placed.offset;
    collider.lastOffsetRotation = placed.offsetRotation;
    collider.lastParent = t.parent();
    collider.lastPosition = t.position();
    collider.lastRotation = t.rotation();
    collider.poseVersion = t.worldVersion();
    collider.lastLayer = collider.gameObject()->layer();
    collider.lastTrigger = collider.isTrigger;
    collider.lastFriction = collider.friction;
    collider.lastBounciness = collider.bounciness;
    collider.lastFrictionCombine = collider.frictionCombine;
    // A refused collider keeps an empty colliderId, so SyncColliderBefore tries it again every
    // step. lastProblem keeps the same message from being logged each time, and clearing it on
    // success lets the problem be reported if it comes back.
    if (auto problem = physics::ShapeProblem(placed.shape)) {
        const auto* meshShape = std::get_if<physics::MeshShape>(&placed.shape);
        const bool namedAlready = meshShape && !meshShape->mesh;  // MeshCollider logged the unknown name
        if (*problem != collider.lastProblem && !namedAlready)
            LogError(collider.type().name() + " on " + Quoted(collider) + ": " + *problem +
                     "; it stays out of the physics world");
        collider.lastProblem = *problem;
        return;
    }
    collider.lastProblem.clear();

    physics::ColliderDesc desc;
    desc.shape = placed.shape;
    desc.localPosition = placed.offset;
    desc.localRotation = placed.offsetRotation;
    desc.layer = collider.lastLayer;
    desc.isTrigger = collider.isTrigger;
    desc.userId = UserIdOf(collider);
    desc.material = {collider.friction, collider.bounciness, FrictionRule(collider)};
    physics::BodyId body;
    if (owner) {
        body = owner->bodyId;
    } else {
        // With no owner the relative pose is zero, so the static body takes the transform's own
        // pose and the offset holds just the scaled center and the local rotation.
        physics::BodyDesc staticDesc;
        staticDesc.position = collider.lastPosition;
        staticDesc.rotation = collider.lastRotation;
        collider.staticBody = worldPtr->CreateBody(staticDesc);
        body = collider.staticBody;
    }
    collider.colliderId = worldPtr->AddCollider(body, desc);
    if (owner) {
        collider.owner = owner;
        owner->colliders.push_back(&collider);
    }
}

// ---- Character controllers and joints ----------------------------------------------------------------

void PhysicsScene::Add(CharacterController& controller) {
    if (controller.registered) return;
    controller.registered = true;
    controllers.push_back(&controller);
    controller.SyncFromTransform();
}

void PhysicsScene::Remove(CharacterController& controller) {
    if (!controller.registered) return;
    controller.registered = false;
    EraseOne(controllers, &controller);
    controller.controller.reset();
    controller.colliderId = {};
}

void PhysicsScene::Add(SpringJoint& joint) {
    if (joint.registered) return;
    joint.registered = true;
    joints.push_back(&joint);
    BuildJoint(joint);
}

void PhysicsScene::Remove(SpringJoint& joint) {
    if (!joint.registered) return;
    joint.registered = false;
    EraseOne(joints, &joint);
    if (worldPtr) worldPtr->DestroyJoint(joint.jointId);
    joint.jointId = {};
    joint.builtConnected = nullptr;
}

// Destroys the old joint first, so each early return leaves an empty jointId and SyncJoint tries
// again at the next step. That covers bodies that enter the world later than the joint.
void PhysicsScene::BuildJoint(SpringJoint& joint) {
    if (!worldPtr) return;
    worldPtr->DestroyJoint(joint.jointId);
    joint.jointId = {};
    joint.builtConnected = nullptr;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    if (!own || !own->bodyId) {
        if (!own && !joint.warnedNoBody)
            LogError("SpringJoint on " + Quoted(joint) + ": needs a Rigidbody on the same object");
        joint.warnedNoBody = !own;
        return;
    }
    Rigidbody* connected = joint.connectedBody.Get();
    if (connected && !connected->bodyId) return;  // joined once the other body is in the world
    const Transform& t = *own->transform();
    // Anchors ignore scale. With the own body at (0, 5, 0), unturned, and anchor (0, 1, 0), the
    // world anchor is (0, 6, 0); an unturned connected body at (0, 10, 0) then gets (0, -4, 0).
    // Without a connected body the world position itself is stored.
    const glm::vec3 worldAnchor = t.position() + t.rotation() * joint.anchor;
    if (joint.autoConfigureConnectedAnchor) {
        // Written into the component, so SyncJoint later compares the same value and sees no
        // change.
        joint.connectedAnchor = worldAnchor;
        if (connected) {
            const Transform& ct = *connected->transform();
            joint.connectedAnchor = glm::inverse(ct.rotation()) * (worldAnchor - ct.position());
        }
    }
    physics::SpringJointDesc desc;
    desc.body = own->bodyId;
    desc.anchor = joint.anchor;
    desc.connectedBody = connected ? connected->bodyId : physics::BodyId{};
    desc.connectedAnchor = joint.connectedAnchor;
    desc.spring = joint.spring;
    desc.damper = joint.damper;
    desc.minDistance = joint.minDistance;
    desc.maxDistance = joint.maxDistance;
    joint.builtDesc = desc;
    joint.builtConnected = connected;
    joint.builtWithConnection = connected != nullptr;
    joint.jointId = worldPtr->CreateSpringJoint(desc);
}

// Rebuilds when either body or its id is no longer the one the joint was built with. Changes of
// numbers alone go to the living joint. builtConnected is only compared as an address, never
// followed.
void PhysicsScene::SyncJoint(SpringJoint& joint) {
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    Rigidbody* connected = joint.connectedBody.Get();
    const bool sameBodies = own && own->bodyId == joint.builtDesc.body && connected == joint.builtConnected &&
                            (!connected || connected->bodyId == joint.builtDesc.connectedBody);
    if (!worldPtr->IsValid(joint.jointId) || !sameBodies) {
        BuildJoint(joint);
        return;
    }
    physics::SpringJointDesc desc = joint.builtDesc;
    desc.anchor = joint.anchor;
    desc.connectedAnchor = joint.connectedAnchor;
    desc.spring = joint.spring;
    desc.damper = joint.damper;
    desc.minDistance = joint.minDistance;
    desc.maxDistance = joint.maxDistance;
    const auto& b = joint.builtDesc;
    if (desc.anchor == b.anchor && desc.connectedAnchor == b.connectedAnchor && desc.spring == b.spring &&
        desc.damper == b.damper && desc.minDistance == b.minDistance && desc.maxDistance == b.maxDistance)
        return;
    joint.builtDesc = desc;  // refused values are logged by the world once, not every step
    worldPtr->SetSpringJoint(joint.jointId, desc);
}

// ---- The fixed step ------------------------------------------------------------------------------------

void PhysicsScene::BeforeQuery() {
    if (!worldPtr) return;
    // Only components added since the last step are synced, bodies before the colliders that sit
    // on them. The lists are not cleared here, so each query until the next Step picks up later
    // edits. Older components wait for that step.
    for (Rigidbody* body : freshBodies) SyncBodyBefore(*body);
    for (Collider* collider : freshColliders) SyncColliderBefore(*collider);
}

void PhysicsScene::Step(float dt) {
    if (!worldPtr) return;
    freshBodies.clear();
    freshColliders.clear();
    {
        // Only reads of the scene until the world steps: each transform chain is checked once.
        TransformReadScope reading;
        // Parents first, so a carrier's start pose is known when its riders are placed.
        for (Rigidbody* body : ByDepth()) SyncBodyBefore(*body);
        for (Collider* collider : colliders) SyncColliderBefore(*collider);
        for (CharacterController* controller : controllers) controller->SyncFromTransform();
        for (SpringJoint* joint : joints) SyncJoint(*joint);
    }
    worldPtr->Step(dt);
    // Runs after the read scope has closed, because it moves transforms.
    WriteBack();
}

void PhysicsScene::SyncBodyBefore(Rigidbody& body) {
    if (!body.Synced()) return;
    if (body.isKinematic) {
        SyncKinematicBefore(body);
        return;
    }
    // A body under another body rides it (a walker on a platform it parented itself to).
    Rigidbody* carrier = nullptr;
    // The nearest body above that is in the world becomes the carrier. The world is told only when
    // that changes, and an empty id ends the ride.
    for (const Transform* t = body.transform()->parent(); t && !carrier; t = t->parent())
        if (auto* above = t->gameObject()->GetComponent<Rigidbody>();
            above && above->registered && above->bodyId)
            carrier = above;
    if (carrier != body.carrier) {
        worldPtr->SetCarrier(body.bodyId, carrier ? carrier->bodyId : physics::BodyId{});
        body.carrier = carrier;
    }
    SyncDynamicBefore(body);
}

// Sets the pose only when something other than the physics moved the body, since the world leads
// for dynamic bodies. The cases are tried in order: a new parent, a change of the body's own local
// values, then a parent that moved. Comparing local values keeps a parent's move out of the second
// case.
void PhysicsScene::SyncDynamicBefore(Rigidbody& body) {
    const Transform& t = *body.transform();
    const Transform* parent = t.parent();
    glm::vec3 position = t.position();
    glm::quat rotation = t.rotation();
    bool teleport = false;
    if (parent != body.lastParent) {
        // Reparenting keeps the world pose; only a real move teleports.
        teleport = !Near(position, body.lastPosition) || !Near(rotation, body.lastRotation);
    } else if (t.localPosition != body.lastLocalPosition || t.localRotation != body.lastLocalRotation) {
        teleport = true;  // game code moved it
    } else if (parent && !body.carrier) {
        // Moved with a parent that the physics does not move (a gun carrying a shell): carried along.
        teleport =
            parent->position() != body.lastParentPosition || parent->rotation() != body.lastParentRotation;
    }
    if (teleport && body.carrier) {
        // The carrier's transform is already where the step takes its body: place the rider relative to
        // where that body still is, and let the step carry both.
        const Transform& ct = *body.carrier->transform();
        // With the carrier's transform at x = 3, its body still at x = 2 and the rider at x = 4,
        // all unturned, the rider is set to 2 + (4 - 3) = 3. The step then moves both by 1 and the
        // rider ends at 4; set to 4 now, it would end at 5.
        const glm::quat inverse = glm::inverse(ct.rotation());
        position = body.carrier->stepStartPosition +
                   body.carrier->stepStartRotation * (inverse * (position - ct.position()));
        rotation = body.carrier->stepStartRotation * (inverse * rotation);
    }
    if (teleport) worldPtr->SetPose(body.bodyId, position, rotation);
    Record(body);
    // Read back after SetPose, so WriteBack compares the result with what the world held at the
    // start of the step. Riders synced later use these values too, hence the order by depth.
    body.stepStartPosition = worldPtr->GetPosition(body.bodyId);
    body.stepStartRotation = worldPtr->GetRotation(body.bodyId);
}

// For these bodies the transform leads. World poses are compared, so a parent's move counts as
// well, and the new pose goes in through MovePosition and MoveRotation rather than as a jump with
// SetPose.
void PhysicsScene::SyncKinematicBefore(Rigidbody& body) {
    if (body.pendingMove) return;  // MovePosition asked for a target; the transform follows it afterwards
    const Transform& t = *body.transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    // Taken before the move is asked for, since riders need the place where the body still is.
    body.stepStartPosition = worldPtr->GetPosition(body.bodyId);
    body.stepStartRotation = worldPtr->GetRotation(body.bodyId);
    if (position != body.lastPosition) worldPtr->MovePosition(body.bodyId, position);
    if (rotation != body.lastRotation) worldPtr->MoveRotation(body.bodyId, rotation);
    Record(body);
}

void PhysicsScene::SyncColliderBefore(Collider& collider) {
    if (!worldPtr->IsValid(collider.colliderId)) {
        Attach(collider);
        return;
    }
    const Transform& t = *collider.transform();
    Rigidbody* owner = collider.owner;
    const uint64_t version = t.worldVersion();
    Collider::ShapeFields fields;
    const bool fieldsKnown = collider.GetShapeFields(fields);
    const bool materialChanged = collider.friction != collider.lastFriction ||
                                 collider.bounciness != collider.lastBounciness ||
                                 collider.frictionCombine != collider.lastFrictionCombine;
    // Nothing touched since the last step, the usual case for scenery and for bodies at rest: an unchanged
    // version means that no transform here or above moved or changed its parent, so the collider is still
    // where it was on the same body (a body moving alone changes it, the check below then finds the same
    // place on it).
    const bool samePose = version == collider.frameVersion && (owner || version == collider.poseVersion);
    if (samePose && fieldsKnown && collider.lastFieldsKnown && SameFields(fields, collider.lastFields) &&
        !materialChanged && collider.isTrigger == collider.lastTrigger &&
        collider.gameObject()->layer() == collider.lastLayer)
        return;
    // The second test catches a change higher up that took the collider out from under its owner
    // while its direct parent stayed. Bodies added or removed are not looked for here, because
    // their Add and Remove attach the colliders again.
    const bool reparented = t.parent() != collider.lastParent || (owner && !t.IsChildOf(owner->transform()));
    if (reparented || materialChanged) {
        Attach(collider);  // a new body, or a new surface
        return;
    }
    collider.lastFields = fields;
    collider.lastFieldsKnown = fieldsKnown;
    const Placement placed = Place(collider, owner, version);
    if (!SameShape(placed.shape, collider.lastShape)) {
        if (physics::ShapeProblem(placed.shape) ||
            !worldPtr->SetColliderShape(collider.colliderId, placed.shape)) {
            Attach(collider);  // logs the problem and leaves it out until the fields are good again
            return;
        }
        collider.lastShape = placed.shape;
    }
    if (placed.offset != collider.lastOffset || placed.offsetRotation != collider.lastOffsetRotation) {
        // A new place on its body (center, direction, a bone that moved): moved in place, keeping its pairs.
        if (!worldPtr->SetColliderPose(collider.colliderId, placed.offset, placed.offsetRotation)) {
            Attach(collider);
            return;
        }
        collider.lastOffset = placed.offset;
        collider.lastOffsetRotation = placed.offsetRotation;
    }
    // Static scenery: nothing to send while its transform and those above it stay as they were.
    if (!owner && version != collider.poseVersion) {
        const glm::vec3 position = t.position();
        const glm::quat rotation = t.rotation();
        if (position != collider.lastPosition || rotation != collider.lastRotation) {
            worldPtr->SetPose(collider.staticBody, position, rotation);
            collider.lastPosition = position;
            collider.lastRotation = rotation;
        }
        // Stored even when the pose is unchanged, as after a change of scale alone, so that the
        // early return works again at the next step.
        collider.poseVersion = version;
    }
    const int layer = collider.gameObject()->layer();
    if (layer != collider.lastLayer) worldPtr->SetColliderLayer(collider.colliderId, layer);
    collider.lastLayer = layer;
    if (collider.isTrigger != collider.lastTrigger)
        worldPtr->SetColliderTrigger(collider.colliderId, collider.isTrigger);
    collider.lastTrigger = collider.isTrigger;
}

// The returned reference is to a member that the next call refills, so a caller must be done with
// it by then. The stable sort keeps registration order within a depth: A at 2, B at 0 and C at 2
// come out as B, A, C.
const std::vector<Rigidbody*>& PhysicsScene::ByDepth() {
    // Kept between steps: the step runs every fixed update and would allocate twice each time.
    ranked.clear();
    for (Rigidbody* body : bodies) ranked.emplace_back(Depth(*body->transform()), body);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    ordered.clear();
    for (const auto& entry : ranked) ordered.push_back(entry.second);
    return ordered;
}

// Parents go first because moving a parent moves its children: one written later would drag along
// a child that was already in place.
void PhysicsScene::WriteBack() {
    for (Rigidbody* body : ByDepth()) {
        // Kinematic bodies are led by their transform and skipped, unless a pending move gave a
        // target that the transform must now follow.
        if (!body->bodyId || (body->isKinematic && !body->pendingMove)) continue;
        Transform& t = *body->transform();
        const glm::vec3 position = worldPtr->GetPosition(body->bodyId);
        const glm::quat rotation = worldPtr->GetRotation(body->bodyId);
        // A body the step left where it was (asleep, or a world that moves nothing) keeps its transform.
        if (body->pendingMove || position != body->stepStartPosition || rotation != body->stepStartRotation) {
            t.SetPosition(position);
            t.SetRotation(rotation);
        }
        // Clearing the flag gives the lead back to the transform. Record then takes the written
        // pose as known, so the next step does not treat this result as a move by game code.
        body->pendingMove = false;
        Record(*body);
    }
}

}  // namespace eng
