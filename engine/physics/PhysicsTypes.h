#pragma once
// Handles, descriptions and results shared by every physics backend: bodies, colliders, joints,
// query hits and the contact events of a step. Plain records in world space, metres, seconds and kilograms.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <variant>
#include <vector>

namespace eng::physics {

// ---- Layers -------------------------------------------------------------------------------------

/// Collider layers run from 0 to 31, the same numbers the scene objects carry.
constexpr int kLayerCount = 32;
/// One bit per layer; bit n selects layer n.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }

// ---- Handles --------------------------------------------------------------------------------------

/// A generation-checked handle. The default value (generation 0) names nothing; a handle to a destroyed
/// body, collider or joint reads as invalid to the world that issued it and is ignored by every call.
template <class Tag>
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    bool operator==(const Handle&) const = default;
};

using BodyId = Handle<struct BodyTag>;
using ColliderId = Handle<struct ColliderTag>;
using JointId = Handle<struct JointTag>;

// ---- Bodies -----------------------------------------------------------------------------------------

/// Static bodies never move by themselves (level geometry, trigger volumes); dynamic bodies are simulated;
/// kinematic bodies follow MovePosition / MoveRotation and push dynamic bodies without being pushed.
enum class BodyType { Static, Dynamic, Kinematic };

/// How AddForce and its relatives read their vector: a force (N) or an acceleration (m/s², mass ignored)
/// spread over the next step, or an impulse (N·s) or a velocity change (m/s, mass ignored) applied at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Description of a new body. Its pose is the pose of the body's origin, which is also its centre of mass.
struct BodyDesc {
    BodyType type = BodyType::Static;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float mass = 1.0f;          ///< kg, > 0; used by dynamic bodies (and kept while kinematic)
    float drag = 0.0f;          ///< linear drag, 1/s: each step v *= 1 / (1 + drag * dt)
    float angularDrag = 0.05f;  ///< angular drag, 1/s, the same law on the angular velocity
    bool useGravity = true;
    glm::bvec3 freezeRotation{false};  ///< locks rotation about the world X, Y and Z axes
    float maxAngularVelocity = 7.0f;   ///< rad/s; the angular speed is clamped to it after each step
};

// ---- Colliders ----------------------------------------------------------------------------------

struct BoxShape {
    glm::vec3 halfExtents{0.5f};
};
struct SphereShape {
    float radius = 0.5f;
};
/// A capsule along its local Y axis. `height` is the whole length, caps included (a height at or below
/// 2 x radius makes a sphere).
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.0f;
};
/// Triangle soup: every three indices make one triangle (counter-clockwise seen from its front side).
struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
};
/// A triangle mesh collider; only static bodies may carry one. The mesh is shared, not copied, by the
/// description; the world keeps its own copy.
struct MeshShape {
    std::shared_ptr<const TriangleMesh> mesh;
};
using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

/// How the frictions of two touching colliders combine. When the two colliders ask for different rules,
/// the later one in this list wins (a frictionless walker asks for Minimum, so any floor leaves it at 0).
enum class FrictionCombine : int { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

/// Surface response. Two touching colliders use the average of their bounciness, and of their friction
/// unless one of them asks for another rule.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;  ///< 0 = no bounce, 1 = full bounce
    FrictionCombine frictionCombine = FrictionCombine::Average;
};

/// The friction of a contact between two materials.
float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b);

/// Description of a collider attached to a body, placed at a local offset from the body's origin.
struct ColliderDesc {
    ColliderShape shape = BoxShape{};
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int layer = 0;           ///< 0..31
    bool isTrigger = false;  ///< reports overlaps, never pushes
    uint64_t userId = 0;  ///< the owner's own id (component, game object); reported back in hits and events
    PhysicsMaterial material;
};

/// Axis-aligned bounds in world space.
struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

// ---- Joints ---------------------------------------------------------------------------------------

/// A spring between an anchor on `body` and an anchor on `connectedBody`, or a fixed world point when
/// `connectedBody` is empty. While the anchors are between `minDistance` and `maxDistance` apart the spring
/// is slack; outside that band it pulls (or pushes) them back with `spring` x excess, damped by
/// `damper` x the anchors' relative speed along the spring.
struct SpringJointDesc {
    BodyId body;
    glm::vec3 anchor{0.0f};  ///< in `body`'s local space
    BodyId connectedBody;
    glm::vec3 connectedAnchor{0.0f};  ///< in `connectedBody`'s local space, or world space without one
    float spring = 10.0f;             ///< N/m, >= 0
    float damper = 0.2f;              ///< N·s/m, >= 0
    float minDistance = 0.0f;         ///< m, >= 0
    float maxDistance = 0.0f;         ///< m, >= minDistance
};

// ---- Queries ----------------------------------------------------------------------------------------

/// Which colliders a query may report. Triggers are skipped unless `hitTriggers` is set. The ignored body
/// and collider are usually the caster's own, so a cast from inside the caster does not hit it.
struct QueryFilter {
    LayerMask layerMask = kAllLayers;
    bool hitTriggers = false;
    BodyId ignoreBody;
    ColliderId ignoreCollider;
};

/// One hit of a ray or a swept shape. `normal` is the surface normal of the hit collider (unit length,
/// facing the caster); `distance` is how far the ray or the shape travelled before touching.
struct RayHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    ColliderId collider;
    BodyId body;
    uint64_t userId = 0;
};

// ---- Characters -------------------------------------------------------------------------------------

/// Where a character's last move touched something (CharacterMotor and the CharacterController
/// component report the same record).
struct CollisionFlags {
    bool below = false;  ///< stood on walkable ground
    bool sides = false;  ///< ran into a wall or a slope steeper than the slope limit
    bool above = false;  ///< hit a ceiling

    bool Any() const { return below || sides || above; }
};

// ---- Contact events ---------------------------------------------------------------------------------

struct ContactPoint {
    glm::vec3 point{0.0f};    ///< world position, midway between the two surfaces
    glm::vec3 normal{0.0f};   ///< points from the other collider towards this one
    float separation = 0.0f;  ///< negative while the colliders overlap
};

enum class ContactEventType {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit
};

/// One event of a step, seen from `collider`'s side; every touching pair gives two events, one for each
/// side. A pair is a trigger pair when either collider is a trigger. Trigger events need a moving
/// (dynamic or kinematic) body on one side, collision events a dynamic body; static-only pairs never meet.
struct ContactEvent {
    ContactEventType type = ContactEventType::CollisionEnter;
    ColliderId collider;
    BodyId body;
    uint64_t userId = 0;
    ColliderId otherCollider;
    BodyId otherBody;
    uint64_t otherUserId = 0;
    /// This body's velocity minus the other's as the step began (kinematic bodies: their velocity in
    /// the step), so an impact's speed is still there after the solver stopped it.
    glm::vec3 relativeVelocity{0.0f};
    /// Empty for exit events.
    std::vector<ContactPoint> contacts;
};

}  // namespace eng::physics
