#pragma once
// CharacterMotor: a sweep-and-slide upright capsule moved by displacements that stops at obstacles,
// slides along walls, climbs slopes up to a limit and steps onto low ledges, without being simulated.
// The world-level piece under the CharacterController component.

#include "engine/physics/PhysicsWorld.h"

namespace eng::physics {

struct CharacterMotorDesc {
    glm::vec3 position{0.0f};  ///< the capsule's centre
    float radius = 0.5f;       ///< m, > 0
    float height = 2.0f;       ///< m, the whole length, caps included
    float slopeLimit = 45.0f;  ///< degrees from up; steeper ground acts as a wall
    float stepOffset = 0.3f;   ///< m; ledges up to this height are stepped onto while grounded
    float skinWidth = 0.02f;   ///< m; gap kept from every surface so that casts never start touching
    int layer = 0;             ///< layer of the controller's own collider
    uint64_t userId = 0;
    /// Layers it collides with; the world's layer table for `layer` narrows it further.
    LayerMask collisionMask = kAllLayers;
};

class CharacterMotor {
public:
    /// Creates a kinematic capsule body in `world` (which must outlive this object), so rays, other bodies
    /// and triggers see the character. Bad values in the description are logged and replaced by the defaults.
    CharacterMotor(IPhysicsWorld& world, const CharacterMotorDesc& desc);
    ~CharacterMotor();
    CharacterMotor(const CharacterMotor&) = delete;
    CharacterMotor& operator=(const CharacterMotor&) = delete;

    /// Moves by `displacement` (m, world space) as far as the world allows and returns what it touched.
    /// Apply gravity every move: being grounded means the last move pressed on walkable ground.
    CollisionFlags Move(const glm::vec3& displacement);
    bool IsGrounded() const { return flags.below; }
    CollisionFlags Flags() const { return flags; }

    glm::vec3 Position() const { return position; }
    /// Teleports the character; nothing is swept.
    void SetPosition(const glm::vec3& position);

    BodyId Body() const { return body; }
    ColliderId Collider() const { return collider; }

private:
    struct Sweep {
        glm::vec3 end{0.0f};
        bool hit = false;
        glm::vec3 normal{0.0f};
    };

    struct Outcome {
        glm::vec3 end{0.0f};
        CollisionFlags touched;
        bool steppedOntoSteep = false;  // the step lift carried it onto ground it may not stand on
    };

    Sweep SweepOnce(const glm::vec3& from, const glm::vec3& move) const;
    glm::vec3 SlideSideways(glm::vec3 from, glm::vec3 move, CollisionFlags& touched) const;
    glm::vec3 SettleDown(glm::vec3 from, float drop, CollisionFlags& touched, bool& onSteep) const;
    Outcome MoveOnce(const glm::vec3& displacement, bool allowStep) const;
    bool Walkable(const glm::vec3& normal) const { return normal.y >= minWalkableNormalY; }

    IPhysicsWorld& world;
    CharacterMotorDesc desc;
    float minWalkableNormalY = 0.0f;  // cos(slopeLimit)
    BodyId body;
    ColliderId collider;
    glm::vec3 position{0.0f};
    CollisionFlags flags;
};

}  // namespace eng::physics
