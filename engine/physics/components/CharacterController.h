#pragma once
// CharacterController: an upright capsule moved only by Move(displacement), which stops at obstacles,
// slides along walls, climbs slopes up to `slopeLimit` and steps onto ledges up to `stepOffset`.

#include <glm/vec3.hpp>
#include <memory>

#include "engine/physics/components/Collider.h"

namespace eng {

namespace physics {
class CharacterMotor;
}

/// Where the last Move touched something; the slope limit is `slopeLimit`.
using CollisionFlags = physics::CollisionFlags;

/// Not simulated: gravity, forces and contacts do not move it, and it does not push bodies. Casts, other
/// bodies and triggers see it as a collider on the object's layer (a kinematic capsule), so its object's
/// listeners get trigger callbacks. The capsule stays upright whatever the transform's rotation; its
/// centre is the transform position + `center` (scaled and rotated by the transform). Moving the
/// transform from game code teleports it. A change of radius, height, slopeLimit, stepOffset,
/// skinWidth or layer rebuilds the capsule in place.
class CharacterController : public Collider {
    ENG_COMPONENT(CharacterController);

    float radius = 0.5f;       ///< m, > 0
    float height = 2.0f;       ///< m, the whole length, caps included
    glm::vec3 center{0.0f};    ///< local space, m
    float slopeLimit = 45.0f;  ///< degrees from up; steeper ground acts as a wall
    float stepOffset = 0.3f;   ///< m; ledges up to this height are stepped onto while grounded
    float skinWidth = 0.02f;   ///< m; gap kept from every surface

    /// Moves by `motion` (m, world space) as far as the world allows, moves the transform with it and
    /// returns what it touched. Apply gravity in every move: grounded means the last move pressed on
    /// walkable ground. Does nothing (no flags) while not in the world.
    CollisionFlags Move(const glm::vec3& motion);
    bool isGrounded() const { return flags.below; }
    CollisionFlags collisionFlags() const { return flags; }
    /// m/s: how far the last Move actually went, over the frame (or fixed step) time it was made in.
    glm::vec3 velocity() const { return lastVelocity; }

    CharacterController();  // out of line: the physics controller is an incomplete type here
    ~CharacterController() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    physics::ColliderShape MakeShape(const glm::vec3& scale) const override;
    glm::vec3 LocalCenter() const override { return center; }

private:
    friend class PhysicsScene;

    struct Built {
        float radius = 0.0f;
        float height = 0.0f;
        float slopeLimit = 0.0f;
        float stepOffset = 0.0f;
        float skinWidth = 0.0f;
        int layer = 0;
        bool operator==(const Built&) const = default;
    };
    Built Wanted() const;
    glm::vec3 CapsuleCentre() const;
    /// Follows game-code moves of the transform and rebuilds the capsule when its values changed.
    void SyncFromTransform();

    std::unique_ptr<physics::CharacterMotor> controller;
    Built built;
    glm::vec3 lastCentre{0.0f};  // capsule centre as this component last left it
    glm::vec3 lastVelocity{0.0f};
    CollisionFlags flags;
};

}  // namespace eng
