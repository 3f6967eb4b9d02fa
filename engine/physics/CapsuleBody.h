#pragma once
// A dynamic body made of one upright capsule that can be resized between any two steps: the rigid-body
// walker's body, which grows and shrinks as the player stands up and crouches.

#include "engine/physics/PhysicsWorld.h"

namespace eng::physics {

/// The point of the capsule that a resize keeps in place.
enum class CapsuleAnchor {
    Centre,  ///< the body origin stays; a shrinking capsule lifts off the ground and drops back
    Bottom,  ///< the lowest point stays (the body origin moves), so ground contact holds through a resize
};

struct CapsuleBodyDesc {
    glm::vec3 position{0.0f};  ///< the capsule's centre, which is the body origin
    float radius = 0.5f;       ///< m, > 0
    float height = 2.0f;       ///< m, the whole length, caps included
    float mass = 1.0f;
    int layer = 0;
    uint64_t userId = 0;
    /// A walker steers its own velocity, so ground friction would only fight it.
    PhysicsMaterial material{0.0f, 0.0f, FrictionCombine::Minimum};
    bool freezeRotation = true;  ///< stays upright
};

class CapsuleBody {
public:
    /// Creates the body in `world`, which must outlive this object. A bad description is logged and leaves
    /// the object invalid (every call then does nothing).
    CapsuleBody(IPhysicsWorld& world, const CapsuleBodyDesc& desc);
    ~CapsuleBody();
    CapsuleBody(const CapsuleBody&) = delete;
    CapsuleBody& operator=(const CapsuleBody&) = delete;

    bool IsValid() const { return world.IsValid(collider); }

    /// New size, in effect for queries at once and for contacts from the next step on. False (logged, size
    /// unchanged) for a radius that is not positive or a negative height.
    bool SetSize(float height, float radius, CapsuleAnchor anchor = CapsuleAnchor::Centre);
    float Height() const { return shape.height; }
    float Radius() const { return shape.radius; }
    /// World bounds at the current pose.
    Aabb Bounds() const { return world.GetColliderBounds(collider); }

    BodyId Body() const { return body; }
    ColliderId Collider() const { return collider; }

private:
    IPhysicsWorld& world;
    BodyId body;
    ColliderId collider;
    CapsuleShape shape;
};

}  // namespace eng::physics
