#pragma once
// The physics world over Bullet: a discrete dynamics world stepped once per fixed step, with the engine's
// layers, triggers, carriers, spring joints and queries on top. Bullet's types stay in the .cpp files.

#include <memory>
#include <vector>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SlotPool.h"

class btBroadphaseInterface;
class btCollisionObject;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
class btTransform;

namespace eng::physics {

class BulletContactTracker;
class BulletQueries;
class LayerPairFilter;
struct BulletBody;
struct BulletCollider;
struct BulletJoint;

class BulletPhysicsWorld final : public IPhysicsWorld {
public:
    /// Contact manifolds and pair algorithms come from pools of this many entries, made with the world;
    /// pairs beyond that are served from the heap. A busy mission holds about a dozen at once, and Bullet's
    /// own default of 4096 each cost 4.4 MB.
    static constexpr int kContactPoolSize = 256;

    BulletPhysicsWorld();
    ~BulletPhysicsWorld() override;
    BulletPhysicsWorld(const BulletPhysicsWorld&) = delete;
    BulletPhysicsWorld& operator=(const BulletPhysicsWorld&) = delete;

    // Simulation
    void Step(float dt) override;
    const std::vector<ContactEvent>& Events() const override;
    void SetGravity(const glm::vec3& gravity) override;
    glm::vec3 Gravity() const override { return gravity; }

    // Layers
    void IgnoreLayerCollision(int a, int b, bool ignore) override;
    bool GetIgnoreLayerCollision(int a, int b) const override;

    // Bodies
    BodyId CreateBody(const BodyDesc& desc) override;
    void DestroyBody(BodyId body) override;
    bool IsValid(BodyId body) const override { return bodies.Get(body) != nullptr; }
    BodyType GetBodyType(BodyId body) const override;
    void SetPose(BodyId body, const glm::vec3& position, const glm::quat& rotation) override;
    void MovePosition(BodyId body, const glm::vec3& position) override;
    void MoveRotation(BodyId body, const glm::quat& rotation) override;
    glm::vec3 GetPosition(BodyId body) const override;
    glm::quat GetRotation(BodyId body) const override;

    // Colliders
    ColliderId AddCollider(BodyId body, const ColliderDesc& desc) override;
    void RemoveCollider(ColliderId collider) override;
    bool IsValid(ColliderId collider) const override { return colliders.Get(collider) != nullptr; }
    bool SetColliderShape(ColliderId collider, const ColliderShape& shape) override;
    bool SetColliderPose(ColliderId collider, const glm::vec3& localPosition,
                         const glm::quat& localRotation) override;
    void SetColliderLayer(ColliderId collider, int layer) override;
    void SetColliderTrigger(ColliderId collider, bool isTrigger) override;
    BodyId GetColliderBody(ColliderId collider) const override;
    uint64_t GetColliderUserId(ColliderId collider) const override;
    int GetColliderLayer(ColliderId collider) const override;
    bool IsTrigger(ColliderId collider) const override;
    Aabb GetColliderBounds(ColliderId collider) const override;

    // Forces and motion
    void AddForce(BodyId body, const glm::vec3& force, ForceMode mode) override;
    void AddForceAtPosition(BodyId body, const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode) override;
    void AddTorque(BodyId body, const glm::vec3& torque, ForceMode mode) override;
    void AddExplosionForce(BodyId body, float force, const glm::vec3& position, float radius,
                           float upwardsModifier, ForceMode mode) override;
    void SetLinearVelocity(BodyId body, const glm::vec3& velocity) override;
    glm::vec3 GetLinearVelocity(BodyId body) const override;
    void SetAngularVelocity(BodyId body, const glm::vec3& velocity) override;
    glm::vec3 GetAngularVelocity(BodyId body) const override;
    void SetMass(BodyId body, float mass) override;
    float GetMass(BodyId body) const override;
    void SetDrag(BodyId body, float drag) override;
    float GetDrag(BodyId body) const override;
    void SetAngularDrag(BodyId body, float angularDrag) override;
    float GetAngularDrag(BodyId body) const override;
    void SetFreezeRotation(BodyId body, glm::bvec3 frozen) override;
    glm::bvec3 GetFreezeRotation(BodyId body) const override;
    void SetUseGravity(BodyId body, bool useGravity) override;
    bool GetUseGravity(BodyId body) const override;
    void SetKinematic(BodyId body, bool kinematic) override;
    bool IsKinematic(BodyId body) const override;
    void SetMaxAngularVelocity(BodyId body, float maxAngularVelocity) override;
    float GetMaxAngularVelocity(BodyId body) const override;
    bool IsSleeping(BodyId body) const override;
    void Sleep(BodyId body) override;
    void WakeUp(BodyId body) override;

    // Carrying
    void SetCarrier(BodyId rider, BodyId carrier) override;
    BodyId GetCarrier(BodyId rider) const override;

    // Joints
    JointId CreateSpringJoint(const SpringJointDesc& desc) override;
    bool SetSpringJoint(JointId joint, const SpringJointDesc& desc) override;
    void DestroyJoint(JointId joint) override;
    bool IsValid(JointId joint) const override { return joints.Get(joint) != nullptr; }

    // Queries
    std::optional<RayHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  const QueryFilter& filter) const override;
    std::vector<RayHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                   const QueryFilter& filter) const override;
    std::optional<RayHit> CapsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius,
                                      const glm::vec3& direction, float maxDistance,
                                      const QueryFilter& filter) const override;
    std::vector<RayHit> CapsuleCastAll(const glm::vec3& point1, const glm::vec3& point2, float radius,
                                       const glm::vec3& direction, float maxDistance,
                                       const QueryFilter& filter) const override;
    std::vector<ColliderId> OverlapSphere(const glm::vec3& center, float radius,
                                          const QueryFilter& filter) const override;

private:
    // Looking up; the named call goes into the log line when the body cannot take it.
    BulletBody* Moving(BodyId body) const;   // dynamic or kinematic, else null
    BulletBody* Dynamic(BodyId body) const;  // dynamic only, else null

    // Colliders
    void AttachCollider(BulletCollider& collider);
    void DetachCollider(BulletCollider& collider);
    void UpdateMassProperties(BulletBody& body);
    bool UpdateSolidLayers(BulletBody& body);  // true when the union changed (the proxy was refreshed)
    void SyncColliderObjects(BulletBody& body);
    void RefreshProxy(BulletBody& body);
    int ChildIndex(const BulletCollider& collider) const;
    void ForgetCachedContacts(const btCollisionObject& object);
    void ForgetContactsOfMovedChildren();
    /// Bounds of the bodies whose children moved, brought up to date for the step or a query.
    void RefreshMovedBounds() const;

    // Body state
    void ApplyMotionType(BulletBody& body);
    void ApplyGravity(BulletBody& body);
    void ApplyFreeze(BulletBody& body);
    void PlaceRigid(BulletBody& body, const btTransform& pose, bool teleport);
    glm::vec3 ClosestSolidPoint(const BulletBody& body, const glm::vec3& point) const;

    // Stepping
    void BeforeStep(float dt);
    void AfterStep();
    void ApplySpringJoints();
    void AddCarrierMotion(float dt);
    void RemoveCarrierMotion();
    void RefreshAllProxies();

    // Query argument checks: a unit direction and a capped distance, or nothing (logged) when invalid.
    std::vector<RayHit> Sweep(const char* call, const glm::vec3& point1, const glm::vec3& point2,
                              float radius, const glm::vec3& direction, float maxDistance,
                              const QueryFilter& filter, bool all) const;
    bool CheckCast(const char* call, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                   glm::vec3& unitDirection, float& distance) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<LayerPairFilter> pairFilter;
    std::unique_ptr<BulletQueries> queries;
    std::unique_ptr<BulletContactTracker> contacts;

    LayerMatrix layers;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    bool proxiesStale = false;   // the layer table changed: broadphase pairs must be found again
    bool childrenMoved = false;  // some body's compound child moved since the last step

    SlotPool<BulletBody, BodyId> bodies;
    SlotPool<BulletCollider, ColliderId> colliders;
    SlotPool<BulletJoint, JointId> joints;
    mutable std::vector<BodyId> movedBodies;  // bodies whose bounds wait for RefreshMovedBounds
};

}  // namespace eng::physics
