/*
 * Turns calls on a Rigidbody into calls on the current physics world, addressed by the body
 * handle. Motion, force and sleep methods first go through Synced(), which pushes changed fields
 * and returns the handle, so the world acts on current settings. An empty handle makes forces and
 * velocity setters do nothing, while getters fall back to zero, false or the transform. Enabling
 * and disabling only add the body to PhysicsScene or remove it.
 */
#include "engine/physics/components/Rigidbody.h"

#include "engine/physics/components/PhysicsScene.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

// Looked up on every call because PhysicsScene can replace its world; null while there is none.
// Methods below dereference it unchecked only after Synced() has returned a non-empty handle,
// which implies a world.
physics::IPhysicsWorld* World() { return PhysicsScene::Get().world(); }

}  // namespace

ENG_DESCRIBE(Rigidbody) {
    d.Field("mass", &Rigidbody::mass);
    d.Field("drag", &Rigidbody::drag);
    d.Field("angularDrag", &Rigidbody::angularDrag);
    d.Field("useGravity", &Rigidbody::useGravity);
    d.Field("isKinematic", &Rigidbody::isKinematic);
    d.Field("freezeRotation", &Rigidbody::freezeRotation);
    d.Field("constraints", &Rigidbody::constraints);
    d.Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
}

// Covers destruction while still registered; otherwise PhysicsScene would keep a dangling pointer
// in its list of bodies.
Rigidbody::~Rigidbody() {
    if (registered) PhysicsScene::Get().Remove(*this);
}

void Rigidbody::OnEnable() { PhysicsScene::Get().Add(*this); }

void Rigidbody::OnDisable() { PhysicsScene::Get().Remove(*this); }

// Asks the world whether the handle is valid, whereas Synced() only tests that it is not empty.
bool Rigidbody::isInWorld() const {
    const physics::IPhysicsWorld* world = World();
    return world && world->IsValid(bodyId);
}

// Compares each field with its applied copy and sends only differences. With mass changed from 1
// to 5, the next AddForce first calls SetMass with 5, then applies the force; a second AddForce
// sends no mass.
physics::BodyId Rigidbody::Synced() const {
    physics::IPhysicsWorld* world = World();
    if (!world || !bodyId) return {};
    // Each value is marked applied even when the world refuses it, so a bad value is logged once.
    if (mass != appliedMass) world->SetMass(bodyId, appliedMass = mass);
    if (drag != appliedDrag) world->SetDrag(bodyId, appliedDrag = drag);
    if (angularDrag != appliedAngularDrag) world->SetAngularDrag(bodyId, appliedAngularDrag = angularDrag);
    if (useGravity != appliedUseGravity) world->SetUseGravity(bodyId, appliedUseGravity = useGravity);
    if (isKinematic != appliedKinematic) world->SetKinematic(bodyId, appliedKinematic = isKinematic);
    const glm::bvec3 frozen = FrozenAxes();
    if (frozen != appliedFreeze) world->SetFreezeRotation(bodyId, appliedFreeze = frozen);
    if (maxAngularVelocity != appliedMaxAngularVelocity)
        world->SetMaxAngularVelocity(bodyId, appliedMaxAngularVelocity = maxAngularVelocity);
    return bodyId;
}

// Constraints of 80 (bits 4 and 6) give {true, false, true}; freezeRotation gives true for all
// three whatever the bits are.
glm::bvec3 Rigidbody::FrozenAxes() const {
    const int c = constraints;
    return {freezeRotation || (c & RigidbodyConstraints::FreezeRotationX) != 0,
            freezeRotation || (c & RigidbodyConstraints::FreezeRotationY) != 0,
            freezeRotation || (c & RigidbodyConstraints::FreezeRotationZ) != 0};
}

// ---- Motion -----------------------------------------------------------------------------------------

glm::vec3 Rigidbody::velocity() const {
    const physics::BodyId id = Synced();
    return id ? World()->GetLinearVelocity(id) : glm::vec3{0.0f};
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (const physics::BodyId id = Synced()) World()->SetLinearVelocity(id, v);
}

glm::vec3 Rigidbody::angularVelocity() const {
    const physics::BodyId id = Synced();
    return id ? World()->GetAngularVelocity(id) : glm::vec3{0.0f};
}

void Rigidbody::SetAngularVelocity(const glm::vec3& v) {
    if (const physics::BodyId id = Synced()) World()->SetAngularVelocity(id, v);
}

glm::vec3 Rigidbody::position() const {
    const physics::BodyId id = Synced();
    return id ? World()->GetPosition(id) : transform()->position();
}

glm::quat Rigidbody::rotation() const {
    const physics::BodyId id = Synced();
    return id ? World()->GetRotation(id) : transform()->rotation();
}

// The transform is written first, so the call also takes effect while the body is not in the
// world. The body keeps its world rotation.
void Rigidbody::SetPosition(const glm::vec3& p) {
    transform()->SetPosition(p);
    if (const physics::BodyId id = Synced()) {
        World()->SetPose(id, p, World()->GetRotation(id));
        // With the flag cleared, a later MovePosition or MoveRotation records its start pose
        // afresh from the teleported body.
        pendingMove = false;
    }
}

void Rigidbody::SetRotation(const glm::quat& r) {
    transform()->SetRotation(r);
    if (const physics::BodyId id = Synced()) {
        World()->SetPose(id, World()->GetPosition(id), r);
        pendingMove = false;
    }
}

void Rigidbody::MovePosition(const glm::vec3& p) {
    const physics::BodyId id = Synced();
    if (!id || !isKinematic) {
        SetPosition(p);
        return;
    }
    // Only the first move request records the start pose; a MoveRotation following a MovePosition
    // must keep the one already stored.
    if (!pendingMove)
        stepStartPosition = World()->GetPosition(id), stepStartRotation = World()->GetRotation(id);
    World()->MovePosition(id, p);
    pendingMove = true;
}

void Rigidbody::MoveRotation(const glm::quat& r) {
    const physics::BodyId id = Synced();
    if (!id || !isKinematic) {
        SetRotation(r);
        return;
    }
    if (!pendingMove)
        stepStartPosition = World()->GetPosition(id), stepStartRotation = World()->GetRotation(id);
    World()->MoveRotation(id, r);
    pendingMove = true;
}

// ---- Forces -----------------------------------------------------------------------------------------

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (const physics::BodyId id = Synced()) World()->AddForce(id, force, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& at, ForceMode mode) {
    if (const physics::BodyId id = Synced()) World()->AddForceAtPosition(id, force, at, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (const physics::BodyId id = Synced()) World()->AddTorque(id, torque, mode);
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    // The world takes torque in world axes, so it is rotated first: for a body turned 90 degrees
    // about Y, local (1, 0, 0) becomes (0, 0, -1).
    if (const physics::BodyId id = Synced()) World()->AddTorque(id, World()->GetRotation(id) * torque, mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (const physics::BodyId id = Synced())
        World()->AddExplosionForce(id, explosionForce, explosionPosition, explosionRadius, upwardsModifier,
                                   mode);
}

// ---- Sleep ------------------------------------------------------------------------------------------

bool Rigidbody::IsSleeping() const {
    const physics::BodyId id = Synced();
    return id && World()->IsSleeping(id);
}

void Rigidbody::Sleep() {
    // Pending field changes reach the world before the body is put to sleep, not after.
    if (const physics::BodyId id = Synced()) World()->Sleep(id);
}

void Rigidbody::WakeUp() {
    if (const physics::BodyId id = Synced()) World()->WakeUp(id);
}

}  // namespace eng
