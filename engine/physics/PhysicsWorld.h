#pragma once
// The physics world the game talks to: bodies with colliders, forces, joints, casts, layers and the
// contact events of each fixed step. Backends ("bullet", "null") are chosen by name; none leaks its types.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace eng::physics {

/// One simulated world. Single-threaded: every call comes from the thread that steps it, and all worlds
/// of a process share that thread (Bullet keeps some process-wide state).
///
/// Handles: calls with an empty or stale handle do nothing and queries on them return defaults
/// (zero vectors, identity rotation, false), so a destroyed body reads as absent. Bad values (negative
/// sizes, NaN, layers outside 0..31, a mesh on a moving body) are refused with a log line naming the call,
/// the value and what was expected.
///
/// Casts never report a collider they start inside: a ray ignores a collider that contains its origin (and
/// the back faces of meshes), and a swept sphere or capsule first tests its start pose and ignores every
/// collider it already overlaps by more than 1 mm (one only touching at the start is reported at distance 0
/// if the sweep moves into it). Triggers are skipped unless the filter asks for them. Casts ignore the layer
/// table (only their mask counts). Ranges are capped at kMaxQueryDistance.
///
/// Events are computed from the contacts found at the start of each step's motion, ordered by collider pair;
/// a pair at rest keeps reporting Stay, also while its bodies sleep.
class IPhysicsWorld {
public:
    static constexpr float kMaxQueryDistance = 10000.0f;

    virtual ~IPhysicsWorld() = default;

    // ---- Simulation ---------------------------------------------------------------------------------
    /// Runs exactly one simulation step of `dt` seconds (> 0), with no sub-steps and no interpolation,
    /// then rebuilds Events(). Kinematic targets set since the last step are reached at its end.
    virtual void Step(float dt) = 0;
    /// Trigger and collision events of the last step, valid until the next Step.
    virtual const std::vector<ContactEvent>& Events() const = 0;
    /// m/s², (0, -9.81, 0) at start.
    virtual void SetGravity(const glm::vec3& gravity) = 0;
    virtual glm::vec3 Gravity() const = 0;

    // ---- Layers -------------------------------------------------------------------------------------
    /// Colliders on layers a and b neither touch nor trigger each other (both orders) while ignored.
    virtual void IgnoreLayerCollision(int a, int b, bool ignore = true) = 0;
    virtual bool GetIgnoreLayerCollision(int a, int b) const = 0;
    /// The layers that layer `layer` still meets (every layer not ignored with it).
    LayerMask CollisionMaskOf(int layer) const;

    // ---- Bodies -------------------------------------------------------------------------------------
    /// Returns an empty handle (and logs) when the description is invalid.
    virtual BodyId CreateBody(const BodyDesc& desc) = 0;
    /// Also removes the body's colliders and the joints attached to it; pairs it was in end silently.
    virtual void DestroyBody(BodyId body) = 0;
    virtual bool IsValid(BodyId body) const = 0;
    virtual BodyType GetBodyType(BodyId body) const = 0;
    /// Teleports the body (and its colliders) with no motion in between: nothing is pushed or carried and
    /// a kinematic body's velocity becomes zero. Velocities of a dynamic body are kept.
    virtual void SetPose(BodyId body, const glm::vec3& position, const glm::quat& rotation) = 0;
    /// Kinematic bodies move to the target during the next step at the speed that takes them there, so
    /// dynamic bodies touching them are pushed and dragged along by friction. Other bodies teleport.
    /// A kinematic body that follows a moving scene object (a platform) gets its pose this way each step.
    virtual void MovePosition(BodyId body, const glm::vec3& position) = 0;
    virtual void MoveRotation(BodyId body, const glm::quat& rotation) = 0;
    virtual glm::vec3 GetPosition(BodyId body) const = 0;
    virtual glm::quat GetRotation(BodyId body) const = 0;

    // ---- Colliders ----------------------------------------------------------------------------------
    /// Returns an empty handle (and logs) when the body is invalid or the description is bad.
    virtual ColliderId AddCollider(BodyId body, const ColliderDesc& desc) = 0;
    virtual void RemoveCollider(ColliderId collider) = 0;
    virtual bool IsValid(ColliderId collider) const = 0;
    /// Changes the shape in place (a capsule resized every step keeps its contacts). False when refused.
    virtual bool SetColliderShape(ColliderId collider, const ColliderShape& shape) = 0;
    /// Moves the collider to a new pose in its body's frame in place (a bone animated under its body):
    /// its pairs stay and its contacts are found again at the new place in the next step. False when
    /// refused (a position or rotation that is not finite).
    virtual bool SetColliderPose(ColliderId collider, const glm::vec3& localPosition,
                                 const glm::quat& localRotation) = 0;
    virtual void SetColliderLayer(ColliderId collider, int layer) = 0;
    virtual void SetColliderTrigger(ColliderId collider, bool isTrigger) = 0;
    virtual BodyId GetColliderBody(ColliderId collider) const = 0;
    virtual uint64_t GetColliderUserId(ColliderId collider) const = 0;
    virtual int GetColliderLayer(ColliderId collider) const = 0;
    virtual bool IsTrigger(ColliderId collider) const = 0;
    /// World bounds of the collider at its current pose.
    virtual Aabb GetColliderBounds(ColliderId collider) const = 0;

    // ---- Forces and motion (dynamic bodies; static and kinematic bodies ignore forces) -----------------
    virtual void AddForce(BodyId body, const glm::vec3& force, ForceMode mode = ForceMode::Force) = 0;
    /// `position` in world space; off-centre forces also turn the body.
    virtual void AddForceAtPosition(BodyId body, const glm::vec3& force, const glm::vec3& position,
                                    ForceMode mode = ForceMode::Force) = 0;
    /// World-space torque (N·m; for Acceleration rad/s², for VelocityChange rad/s).
    virtual void AddTorque(BodyId body, const glm::vec3& torque, ForceMode mode = ForceMode::Force) = 0;
    /// A blast at `position`: bodies whose nearest collider point lies within `radius` get
    /// force x (1 - distance / radius) (radius 0: the full force at any distance), applied at that point,
    /// directed from `position` lowered by `upwardsModifier` to it, so a positive modifier lifts them.
    virtual void AddExplosionForce(BodyId body, float force, const glm::vec3& position, float radius,
                                   float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force) = 0;
    virtual void SetLinearVelocity(BodyId body, const glm::vec3& velocity) = 0;
    virtual glm::vec3 GetLinearVelocity(BodyId body) const = 0;
    /// rad/s, world space.
    virtual void SetAngularVelocity(BodyId body, const glm::vec3& velocity) = 0;
    virtual glm::vec3 GetAngularVelocity(BodyId body) const = 0;
    virtual void SetMass(BodyId body, float mass) = 0;
    virtual float GetMass(BodyId body) const = 0;
    virtual void SetDrag(BodyId body, float drag) = 0;
    virtual float GetDrag(BodyId body) const = 0;
    virtual void SetAngularDrag(BodyId body, float angularDrag) = 0;
    virtual float GetAngularDrag(BodyId body) const = 0;
    /// Locks rotation about the world X, Y and Z axes; the locked parts of the angular velocity are dropped.
    virtual void SetFreezeRotation(BodyId body, glm::bvec3 frozen) = 0;
    virtual glm::bvec3 GetFreezeRotation(BodyId body) const = 0;
    virtual void SetUseGravity(BodyId body, bool useGravity) = 0;
    virtual bool GetUseGravity(BodyId body) const = 0;
    /// Switches a dynamic body to kinematic and back (a static body cannot switch).
    virtual void SetKinematic(BodyId body, bool kinematic) = 0;
    virtual bool IsKinematic(BodyId body) const = 0;
    virtual void SetMaxAngularVelocity(BodyId body, float maxAngularVelocity) = 0;
    virtual float GetMaxAngularVelocity(BodyId body) const = 0;
    /// A body at rest for 2 s falls asleep; forces, velocity changes, teleports and touching awake bodies
    /// wake it.
    virtual bool IsSleeping(BodyId body) const = 0;
    virtual void Sleep(BodyId body) = 0;
    virtual void WakeUp(BodyId body) = 0;

    // ---- Carrying -------------------------------------------------------------------------------------
    /// Makes `rider` move with `carrier` (a kinematic or dynamic body) as if it were its child: in each
    /// step the rider also gets the carrier's velocity at the rider's position (and its spin on the axes
    /// the rider does not freeze), taken away again after the step. The rider's own velocity, as read and
    /// set by the game, stays relative to the carrier. An empty carrier ends the ride.
    virtual void SetCarrier(BodyId rider, BodyId carrier) = 0;
    virtual BodyId GetCarrier(BodyId rider) const = 0;

    // ---- Joints ---------------------------------------------------------------------------------------
    /// Returns an empty handle (and logs) when a body is invalid or a value is out of range.
    virtual JointId CreateSpringJoint(const SpringJointDesc& desc) = 0;
    /// Changes spring, damper, distances and anchors; the bodies must stay the same.
    virtual bool SetSpringJoint(JointId joint, const SpringJointDesc& desc) = 0;
    virtual void DestroyJoint(JointId joint) = 0;
    virtual bool IsValid(JointId joint) const = 0;

    // ---- Queries --------------------------------------------------------------------------------------
    /// Nearest hit of a ray from `origin` along `direction` (any length, not zero) within `maxDistance`.
    virtual std::optional<RayHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                          float maxDistance, const QueryFilter& filter = {}) const = 0;
    /// Every collider the ray hits, nearest first, once each.
    virtual std::vector<RayHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, const QueryFilter& filter = {}) const = 0;
    /// Nearest hit of the segment from `from` to `to`.
    std::optional<RayHit> Linecast(const glm::vec3& from, const glm::vec3& to,
                                   const QueryFilter& filter = {}) const;
    /// A capsule with sphere centres `point1` and `point2` swept along `direction`.
    virtual std::optional<RayHit> CapsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius,
                                              const glm::vec3& direction, float maxDistance,
                                              const QueryFilter& filter = {}) const = 0;
    virtual std::vector<RayHit> CapsuleCastAll(const glm::vec3& point1, const glm::vec3& point2, float radius,
                                               const glm::vec3& direction, float maxDistance,
                                               const QueryFilter& filter = {}) const = 0;
    std::optional<RayHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                     float maxDistance, const QueryFilter& filter = {}) const;
    std::vector<RayHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                      float maxDistance, const QueryFilter& filter = {}) const;
    /// Colliders touching or inside the sphere, in handle order. The filter's ignores apply.
    virtual std::vector<ColliderId> OverlapSphere(const glm::vec3& center, float radius,
                                                  const QueryFilter& filter = {}) const = 0;
};

/// Creates a world by backend name: "bullet" (the real one) or "null" (does nothing, finds nothing).
/// Returns null, with a log line listing the known names, for any other name.
std::unique_ptr<IPhysicsWorld> CreatePhysicsWorld(std::string_view backend);

}  // namespace eng::physics
