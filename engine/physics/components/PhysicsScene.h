#pragma once
// Engine-internal keeper of the physics world and of every physics component in it: builds bodies,
// colliders, controllers and joints, keeps them in step with the transforms, and runs the fixed step.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace eng {

class CharacterController;
class Collider;
class Component;
class Rigidbody;
class SpringJoint;
class Transform;

/// One per process (Get). Components register while they are enabled on active objects, whether or not
/// a world exists; Install (re)creates the world and builds everything registered into it.
class PhysicsScene {
public:
    static PhysicsScene& Get();

    physics::IPhysicsWorld* world() const { return worldPtr.get(); }
    const std::string& backend() const { return backendName; }
    /// Replaces the world by a new one of `backend`; false (logged) for an unknown name.
    bool CreateWorld(std::string_view backend);
    /// Makes Engine::Reset recreate the world (if one exists) and restore the layer names; idempotent.
    static void AddResetCallbackOnce();

    // ---- Registration (from the components' OnEnable / OnDisable) --------------------------------
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(CharacterController& controller);
    void Remove(CharacterController& controller);
    void Add(SpringJoint& joint);
    void Remove(SpringJoint& joint);

    // ---- The fixed step ---------------------------------------------------------------------------
    /// Transforms and fields into the world, one world step, moved bodies back to their transforms.
    void Step(float dt);
    /// Brings components added since the last step up to date (fields set right after AddComponent),
    /// so casts made before the next step already see them. Cheap: usually nothing is that new.
    void BeforeQuery();

    /// The id a collider carries in the world (its component handle), and back; null once it is gone.
    static uint64_t UserIdOf(const Component& component);
    static Collider* ColliderOf(uint64_t userId);
    /// World handles of components, for cast filters (empty while not in the world).
    static physics::BodyId BodyOf(const Rigidbody& body);
    static physics::ColliderId ColliderIdOf(const Collider& collider);
    /// The body of a CharacterController's capsule; empty for other colliders.
    static physics::BodyId ControllerBodyOf(const Collider& collider);

private:
    PhysicsScene() = default;

    /// Moving bodies cannot carry triangle meshes: they get the box of the mesh's bounds instead.
    static physics::ColliderShape MovableShape(const physics::ColliderShape& shape, Collider& collider);
    /// The shape and its pose in the frame of `owner`'s body (or of its own static body).
    struct Placement {
        physics::ColliderShape shape;
        glm::vec3 offset{0.0f};
        glm::quat offsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    static Placement Place(Collider& collider, const Rigidbody* owner);
    /// As above, with the collider transform's worldVersion() already read.
    static Placement Place(Collider& collider, const Rigidbody* owner, uint64_t version);
    /// Pose of transform `t` in the frame of `body`, a transform above it.
    static void RelativePose(const Transform& t, const Transform& body, glm::vec3& position,
                             glm::quat& rotation);
    void RebuildAll();
    void BuildBody(Rigidbody& body);
    void ReleaseBody(Rigidbody& body);
    /// Puts the collider in the world as part of its nearest registered Rigidbody, or as static.
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    Rigidbody* FindOwner(const Collider& collider) const;
    void ReattachUnder(const Rigidbody& body);
    void BuildJoint(SpringJoint& joint);

    void SyncBodyBefore(Rigidbody& body);
    void SyncDynamicBefore(Rigidbody& body);
    void SyncKinematicBefore(Rigidbody& body);
    void SyncColliderBefore(Collider& collider);
    void SyncJoint(SpringJoint& joint);
    void WriteBack();
    /// The registered bodies, parents before their children (valid until the next call).
    const std::vector<Rigidbody*>& ByDepth();
    void Record(Rigidbody& body);

    std::unique_ptr<physics::IPhysicsWorld> worldPtr;
    std::string backendName;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    std::vector<CharacterController*> controllers;
    std::vector<SpringJoint*> joints;
    std::vector<Collider*> freshColliders;  // added since the last step
    std::vector<Rigidbody*> freshBodies;
    std::vector<std::pair<int, Rigidbody*>> ranked;  // ByDepth's scratch
    std::vector<Rigidbody*> ordered;
};

}  // namespace eng
