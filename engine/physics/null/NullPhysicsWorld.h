/*
 * Answers physics calls with fixed values, so code written against IPhysicsWorld runs unchanged
 * without a simulation. Setters drop their arguments, and the matching getters return the same
 * neutral value whatever was set before. Two pieces of state are the exception: gravity, which
 * reads back as last set, and one counter from which bodies, colliders and joints all take their
 * handles. Apart from those, no call depends on an earlier one, so order does not matter.
 */
#pragma once
// The do-nothing physics world for runs that need no simulation: it hands out handles, stores nothing,
// never moves anything, finds nothing and reports no events.

#include "engine/physics/PhysicsWorld.h"

namespace eng::physics {

class NullPhysicsWorld final : public IPhysicsWorld {
public:
    void Step(float) override {}
    // Nothing adds to this list, so it is empty after each Step; the reference stays good for as
    // long as the world lives.
    const std::vector<ContactEvent>& Events() const override { return noEvents; }
    // Kept although nothing falls, so that code which reads gravity back gets the value it set.
    void SetGravity(const glm::vec3& g) override { gravity = g; }
    glm::vec3 Gravity() const override { return gravity; }

    void IgnoreLayerCollision(int, int, bool) override {}
    bool GetIgnoreLayerCollision(int, int) const override { return false; }

    // The description is dropped; only the handle is new. Its index is not returned to the counter
    // by DestroyBody.
    BodyId CreateBody(const BodyDesc&) override { return BodyId{NextIndex(), 1}; }
    void DestroyBody(BodyId) override {}
    // Judges the handle by itself, since no record of bodies exists: the answer for a given handle
    // is the same before and after DestroyBody.
    bool IsValid(BodyId body) const override { return static_cast<bool>(body); }
    // Static whatever type the BodyDesc asked for.
    BodyType GetBodyType(BodyId) const override { return BodyType::Static; }
    void SetPose(BodyId, const glm::vec3&, const glm::quat&) override {}
    void MovePosition(BodyId, const glm::vec3&) override {}
    void MoveRotation(BodyId, const glm::quat&) override {}
    glm::vec3 GetPosition(BodyId) const override { return glm::vec3{0.0f}; }
    // glm's constructor takes w first, so this is the identity rotation.
    glm::quat GetRotation(BodyId) const override { return glm::quat{1.0f, 0.0f, 0.0f, 0.0f}; }

    ColliderId AddCollider(BodyId, const ColliderDesc&) override { return ColliderId{NextIndex(), 1}; }
    void RemoveCollider(ColliderId) override {}
    bool IsValid(ColliderId collider) const override { return static_cast<bool>(collider); }
    // Reports success although the shape is dropped, so a caller that checks the result carries on
    // as if it had been applied.
    bool SetColliderShape(ColliderId, const ColliderShape&) override { return true; }
    bool SetColliderPose(ColliderId, const glm::vec3&, const glm::quat&) override { return true; }
    void SetColliderLayer(ColliderId, int) override {}
    void SetColliderTrigger(ColliderId, bool) override {}
    // A default handle even for a collider just added to a body, because the link between the two
    // is not stored.
    BodyId GetColliderBody(ColliderId) const override { return {}; }
    uint64_t GetColliderUserId(ColliderId) const override { return 0; }
    int GetColliderLayer(ColliderId) const override { return 0; }
    bool IsTrigger(ColliderId) const override { return false; }
    Aabb GetColliderBounds(ColliderId) const override { return {}; }

    void AddForce(BodyId, const glm::vec3&, ForceMode) override {}
    void AddForceAtPosition(BodyId, const glm::vec3&, const glm::vec3&, ForceMode) override {}
    void AddTorque(BodyId, const glm::vec3&, ForceMode) override {}
    void AddExplosionForce(BodyId, float, const glm::vec3&, float, float, ForceMode) override {}
    void SetLinearVelocity(BodyId, const glm::vec3&) override {}
    glm::vec3 GetLinearVelocity(BodyId) const override { return glm::vec3{0.0f}; }
    void SetAngularVelocity(BodyId, const glm::vec3&) override {}
    glm::vec3 GetAngularVelocity(BodyId) const override { return glm::vec3{0.0f}; }
    void SetMass(BodyId, float) override {}
    // Stays 0 after SetMass as well, so a caller that divides by the mass must allow for zero.
    float GetMass(BodyId) const override { return 0.0f; }
    void SetDrag(BodyId, float) override {}
    float GetDrag(BodyId) const override { return 0.0f; }
    void SetAngularDrag(BodyId, float) override {}
    float GetAngularDrag(BodyId) const override { return 0.0f; }
    void SetFreezeRotation(BodyId, glm::bvec3) override {}
    glm::bvec3 GetFreezeRotation(BodyId) const override { return glm::bvec3{false}; }
    void SetUseGravity(BodyId, bool) override {}
    bool GetUseGravity(BodyId) const override { return false; }
    void SetKinematic(BodyId, bool) override {}
    bool IsKinematic(BodyId) const override { return false; }
    void SetMaxAngularVelocity(BodyId, float) override {}
    float GetMaxAngularVelocity(BodyId) const override { return 0.0f; }
    // Stays false after Sleep, so bodies here always count as awake.
    bool IsSleeping(BodyId) const override { return false; }
    void Sleep(BodyId) override {}
    void WakeUp(BodyId) override {}

    void SetCarrier(BodyId, BodyId) override {}
    BodyId GetCarrier(BodyId) const override { return {}; }

    JointId CreateSpringJoint(const SpringJointDesc&) override { return JointId{NextIndex(), 1}; }
    bool SetSpringJoint(JointId, const SpringJointDesc&) override { return true; }
    void DestroyJoint(JointId) override {}
    bool IsValid(JointId joint) const override { return static_cast<bool>(joint); }

    // Single casts report a miss as nullopt, while the queries for several hits return an empty
    // list.
    std::optional<RayHit> Raycast(const glm::vec3&, const glm::vec3&, float,
                                  const QueryFilter&) const override {
        return std::nullopt;
    }
    std::vector<RayHit> RaycastAll(const glm::vec3&, const glm::vec3&, float,
                                   const QueryFilter&) const override {
        return {};
    }
    std::optional<RayHit> CapsuleCast(const glm::vec3&, const glm::vec3&, float, const glm::vec3&, float,
                                      const QueryFilter&) const override {
        return std::nullopt;
    }
    std::vector<RayHit> CapsuleCastAll(const glm::vec3&, const glm::vec3&, float, const glm::vec3&, float,
                                       const QueryFilter&) const override {
        return {};
    }
    std::vector<ColliderId> OverlapSphere(const glm::vec3&, float, const QueryFilter&) const override {
        return {};
    }

private:
    // Returns the value before the increment: a body, a collider and a joint created in that order
    // get 0, 1 and 2.
    uint32_t NextIndex() { return nextIndex++; }

    // A member and not a local, because Events returns a reference to it.
    std::vector<ContactEvent> noEvents;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    uint32_t nextIndex = 0;  // each handle differs, so callers that key maps by handle still work
};

}  // namespace eng::physics
