#pragma once
// Collider: the base of every collision shape on a game object. It joins the physics world while it is
// enabled on an active object, as part of the nearest Rigidbody above it or as static scenery.

#include <array>
#include <glm/vec3.hpp>
#include <string>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeBuilder.h"

namespace eng {

class Rigidbody;
class PhysicsScene;

/// Axis-aligned box in world space.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
};

/// Shapes: BoxCollider, SphereCollider, CapsuleCollider, MeshCollider; CharacterController is a collider
/// too (casts report it), but moves only through its Move.
///
/// Membership: while enabled on an active object the collider is in the world. It belongs to its
/// attached rigid body (a Rigidbody on its own object, else the nearest one on a parent): one body made
/// of every such collider. Without one it is static: it never moves by itself, and when its transform
/// is moved (by game code or an animated parent) it is teleported there before the next physics step,
/// pushing nothing. Enabling or activating adds the collider at once; disabling, deactivating or
/// destroying removes it at once, and the pairs it was in end without exit callbacks.
///
/// Changes: layer, trigger flag, shape fields, scale, material and pose are picked up before each step,
/// so they may change at any time. Casts see the world as the last step left it, except that colliders
/// and bodies added since the last step are brought up to date before every cast (fields set right after
/// AddComponent count at once). A shape with bad numbers (a radius of 0, a NaN) is logged, naming the
/// object, and stays out of the world until its fields are good again.
///
/// Scale: the transform's lossy scale scales the shape (a sphere by its largest axis, a capsule's radius
/// by the larger of its two cross axes).
class Collider : public Component {
    ENG_COMPONENT(Collider);

    /// Reports overlaps (OnTrigger...) instead of colliding.
    bool isTrigger = false;
    /// Surface response; two touching colliders use the average of their values, unless one asks for
    /// another friction rule (physics::FrictionCombine: 0 average, 1 minimum, 2 multiply, 3 maximum).
    float friction = 0.6f;
    float bounciness = 0.0f;  ///< 0 = no bounce, 1 = full bounce
    int frictionCombine = 0;

    /// The rigid body this collider is part of, or null for a static collider (or while not in the world).
    Rigidbody* attachedRigidbody() const;
    /// World bounds of the shape at its current pose; empty (at the transform's position) while the
    /// collider is not in the world.
    Bounds bounds() const;
    /// Whether the collider is in the physics world now (enabled, active, world installed).
    bool isInWorld() const;

    ~Collider() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The shape at the given lossy scale, in the collider's local frame.
    virtual physics::ColliderShape MakeShape(const glm::vec3& scale) const = 0;
    /// Offset of the shape in the object's local space (before scale).
    virtual glm::vec3 LocalCenter() const { return glm::vec3{0.0f}; }
    /// Local rotation of the shape (capsules along X or Z).
    virtual glm::quat LocalRotation() const { return glm::quat{1.0f, 0.0f, 0.0f, 0.0f}; }
    /// Every field the shape, center and rotation above are made from, when they fit `out`; the step
    /// then skips a collider whose fields and transforms are as they were. False: always compared.
    using ShapeFields = std::array<float, 8>;
    virtual bool GetShapeFields(ShapeFields& out) const { return false; }

private:
    friend class PhysicsScene;
    friend class CharacterController;

    // State kept by PhysicsScene (internal).
    physics::ColliderId colliderId;
    physics::BodyId staticBody;  // the collider's own static body while it has no rigid body
    Rigidbody* owner = nullptr;  // the attached rigid body while in the world
    Transform* lastParent = nullptr;
    glm::vec3 lastPosition{0.0f};  // world pose its static body was last put at
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lastOffset{0.0f};  // the shape's pose in its body's frame, as added
    glm::quat lastOffsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    physics::ColliderShape lastShape;
    int lastLayer = 0;
    bool lastTrigger = false;
    float lastFriction = 0.6f;
    float lastBounciness = 0.0f;
    int lastFrictionCombine = 0;
    std::string lastProblem;  // why the shape was last refused (logged once per distinct reason)
    // Where the collider sits on its body and its world scale, with the transform versions they were
    // read at: unchanged versions mean nothing above it moved, so the step need not read them again.
    glm::vec3 frameRelativePosition{0.0f};
    glm::quat frameRelativeRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 frameScale{1.0f};
    const Rigidbody* frameOwner = nullptr;
    uint64_t frameVersion = 0;
    uint64_t frameOwnerVersion = 0;
    uint64_t poseVersion = 0;  // transform version of lastPosition / lastRotation
    ShapeFields lastFields{};
    bool lastFieldsKnown = false;  // lastFields hold the fields of the last full sync
    bool registered = false;
};

}  // namespace eng
