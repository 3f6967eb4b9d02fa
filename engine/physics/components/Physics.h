#pragma once
// The game's door to the physics world: installing it into the frame loop, casts and overlaps that
// report components, the layer collision table and gravity. Game code sees no backend type.

#include <glm/vec3.hpp>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/physics/components/LayerMask.h"

namespace eng {

namespace physics {
class IPhysicsWorld;
}

class Collider;
class Component;
class GameObject;
class Rigidbody;
class Transform;

/// One hit of a cast. The pointers name live components of this frame (hold a Ref to keep them longer).
struct RaycastHit {
    glm::vec3 point{0.0f};   ///< world position of the contact
    glm::vec3 normal{0.0f};  ///< unit surface normal of the hit collider, facing the caster
    float distance = 0.0f;   ///< m travelled by the ray or the swept shape before touching
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  ///< the collider's object
    Transform* transform = nullptr;    ///< the collider's transform
    Rigidbody* rigidbody = nullptr;    ///< the collider's attached rigid body; null for static colliders
};

/// Static facade over the one physics world of the process.
///
/// Cast rules (every cast and overlap below):
/// - `layerMask` selects the layers of the colliders it may report (bit n = layer n, ~0 = all); the layer
///   collision table does not apply to casts.
/// - Triggers are not reported unless `queryTriggers` is true.
/// - A cast never reports a collider it starts inside, nor the one passed as `ignore`: a Collider ignores
///   that collider, a Rigidbody or a CharacterController every collider of its body; any other component
///   (or null) ignores nothing. Pass the caster's own collider or body.
/// - Directions need not be unit length but must not be zero. Distances are capped at 10000 m.
/// Before Install (or on the "null" backend) casts find nothing and overlaps return nothing; layer and
/// gravity settings made before Install are dropped (the world that Install makes starts from defaults).
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kAllLayers = ~0;

    // ---- Installation -------------------------------------------------------------------------
    /// Creates the world ("bullet", or "null" for runs that need no simulation) and hooks it into the
    /// frame loop: each fixed step, after FixedUpdate, transforms are synchronised into the world, one
    /// step of Time::fixedDeltaTime() runs, moved bodies write their poses back; then trigger and
    /// collision callbacks are delivered (see ICollisionListener). Engine::Reset recreates the world
    /// (layer table and gravity back to their defaults). Calling it again replaces the world and rebuilds
    /// every enabled physics component in it. False, logged, for an unknown backend (the old world stays).
    static bool Install(std::string_view backendName = "bullet");
    static bool IsInstalled();
    /// The world, for engine code (null before Install). Game code uses the calls below.
    static physics::IPhysicsWorld* World();

    // ---- Casts ----------------------------------------------------------------------------------
    /// Nearest collider along the ray within `maxDistance`; true and `hit` filled when one is found.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kAllLayers, bool queryTriggers = false,
                        const Component* ignore = nullptr);
    /// The same, arguments in the order (origin, direction, maxDistance, layerMask, hit).
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                        RaycastHit& hit, bool queryTriggers = false, const Component* ignore = nullptr);
    /// Whether the ray hits anything.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                        int layerMask = kAllLayers, bool queryTriggers = false,
                        const Component* ignore = nullptr);
    /// Every collider the ray hits, nearest first, once each.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfinity, int layerMask = kAllLayers,
                                              bool queryTriggers = false, const Component* ignore = nullptr);
    /// Nearest collider on the segment from `start` to `end`.
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                         int layerMask = kAllLayers, bool queryTriggers = false,
                         const Component* ignore = nullptr);
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, int layerMask = kAllLayers,
                         bool queryTriggers = false, const Component* ignore = nullptr);
    /// A sphere of `radius` (m, > 0) swept from `origin` along `direction`; `hit.point` is where it touches.
    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kAllLayers,
                           bool queryTriggers = false, const Component* ignore = nullptr);
    /// A capsule with sphere centres `point1` and `point2` (any orientation) swept along `direction`.
    static bool CapsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius,
                            const glm::vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                            int layerMask = kAllLayers, bool queryTriggers = false,
                            const Component* ignore = nullptr);
    static bool CapsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius,
                            const glm::vec3& direction, float maxDistance = kInfinity,
                            int layerMask = kAllLayers, bool queryTriggers = false,
                            const Component* ignore = nullptr);

    // ---- Overlaps -------------------------------------------------------------------------------
    /// Colliders touching or inside the sphere (radius m, >= 0), each once. Valid this frame.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                int layerMask = kAllLayers, bool queryTriggers = false);

    // ---- Layers and gravity ---------------------------------------------------------------------
    /// Colliders on layers a and b (0..31) stop touching and triggering each other (both orders).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// m/s², (0, -9.81, 0) at start and after Engine::Reset.
    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& gravity);
};

}  // namespace eng
