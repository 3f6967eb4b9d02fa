#pragma once
// Rigidbody: makes its object (with the colliders on it and below it) one simulated body. Dynamic bodies
// write their pose to the transform after each step; kinematic ones follow their transform or MovePosition.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeBuilder.h"

namespace eng {

class Collider;
class PhysicsScene;
class SpringJoint;

/// How AddForce and its relatives read their vector: Force (N) and Acceleration (m/s², mass ignored)
/// act over the next step; Impulse (N·s) and VelocityChange (m/s, mass ignored) act at once.
using ForceMode = physics::ForceMode;

/// Bits of Rigidbody::constraints: rotation locked about a world axis.
struct RigidbodyConstraints {
    static constexpr int None = 0;
    static constexpr int FreezeRotationX = 1 << 4;
    static constexpr int FreezeRotationY = 1 << 5;
    static constexpr int FreezeRotationZ = 1 << 6;
    static constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
};

/// The body exists while the component is enabled on an active object (and a world is installed). Its
/// origin, which is also its centre of mass, is the object's transform position. The colliders of the
/// object and of its children (down to any child with its own Rigidbody) are its shapes; with none it
/// is a point mass that still falls and takes forces.
///
/// Transform sync, each physics step:
/// - Dynamic: before the step, a transform moved by game code (its local pose changed, or it was moved
///   through a parent that has no body of its own) teleports the body there, keeping its velocity; after
///   the step the body's pose is written to the transform. A body parented under another body (a
///   kinematic platform) is carried with it: it takes the carrier's motion and its own velocity stays
///   relative to the carrier.
/// - Kinematic: before the step the body moves to its transform's pose over the step (MovePosition),
///   so dynamic bodies in its way are pushed and ones standing on it are carried by friction. A
///   MovePosition / MoveRotation call takes precedence over the transform and is written back after it.
///
/// The fields below may be changed at any time; each change is applied before the next world call on
/// this body or the next step, whichever is first.
class Rigidbody : public Component {
    ENG_COMPONENT(Rigidbody);

    // ---- Content fields ---------------------------------------------------------------------------
    float mass = 1.0f;          ///< kg, > 0
    float drag = 0.0f;          ///< linear drag, 1/s: each step v *= 1 / (1 + drag x dt)
    float angularDrag = 0.05f;  ///< angular drag, 1/s, the same law on the angular velocity
    bool useGravity = true;
    /// Moved only by its transform and MovePosition; not by forces, gravity or contacts.
    bool isKinematic = false;
    /// Locks rotation about all three world axes (forces and contacts no longer turn it).
    bool freezeRotation = false;
    /// RigidbodyConstraints bits, adding per-axis rotation locks to `freezeRotation`.
    int constraints = RigidbodyConstraints::None;
    float maxAngularVelocity = 7.0f;  ///< rad/s; the angular speed is clamped to it after each step

    // ---- Motion -------------------------------------------------------------------------------------
    /// m/s, world space. Zero while the body is not in the world.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    /// rad/s, world space.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& angularVelocity);

    /// World pose of the body (the transform's while it is not in the world).
    glm::vec3 position() const;
    glm::quat rotation() const;
    /// Teleports body and transform at once; nothing in between is pushed.
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    /// Kinematic: moves there during the next step, pushing what is in the way; the transform follows
    /// after the step. Dynamic: teleports, as SetPosition.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);
    /// World centre of mass: the body origin.
    glm::vec3 worldCenterOfMass() const { return position(); }

    // ---- Forces (dynamic bodies only; kinematic bodies ignore them) --------------------------------
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Force at a world point; off-centre forces also turn the body.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);
    /// World-space torque (N·m; Acceleration rad/s², VelocityChange rad/s, Impulse N·m·s).
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    /// Torque given in the body's own axes.
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    /// A blast at `explosionPosition`: when the body's nearest collider point lies within `explosionRadius`
    /// (0: at any distance) it gets explosionForce x (1 - distance / radius), applied at that point, directed
    /// from the blast centre lowered by `upwardsModifier` m, so a positive modifier lifts it.
    void AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // ---- Sleep --------------------------------------------------------------------------------------
    /// A body at rest for 2 s falls asleep; forces, velocity changes, teleports and touching awake bodies
    /// wake it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    /// Whether the body is in the physics world now.
    bool isInWorld() const;

    ~Rigidbody() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;
    friend class Collider;
    friend class SpringJoint;

    /// Pushes changed fields to the world; returns the body, or an empty handle while not in the world.
    physics::BodyId Synced() const;
    /// World axes whose rotation is locked, from freezeRotation and constraints.
    glm::bvec3 FrozenAxes() const;

    // State kept by PhysicsScene (internal).
    physics::BodyId bodyId;
    std::vector<Collider*> colliders;  // colliders attached to this body
    Rigidbody* carrier = nullptr;      // the nearest Rigidbody above (in the world), which this one rides
    Transform* lastParent = nullptr;
    glm::vec3 lastLocalPosition{0.0f};  // transform values as the last sync left them
    glm::quat lastLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lastPosition{0.0f};  // world pose as the last sync left it
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lastParentPosition{0.0f};  // the parent's world pose as the last sync left it
    glm::quat lastParentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The world's pose as the step began: a dynamic body left there is not written back; a kinematic
    // one's is where its riders are placed from (its target is already set when they are synced).
    glm::vec3 stepStartPosition{0.0f};
    glm::quat stepStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool pendingMove = false;  // MovePosition / MoveRotation asked since the last step
    // Field values last pushed to the world (pushed lazily, also from const queries).
    mutable float appliedMass = 1.0f;
    mutable float appliedDrag = 0.0f;
    mutable float appliedAngularDrag = 0.05f;
    mutable bool appliedUseGravity = true;
    mutable bool appliedKinematic = false;
    mutable glm::bvec3 appliedFreeze{false};
    mutable float appliedMaxAngularVelocity = 7.0f;
    bool registered = false;
};

}  // namespace eng
