#pragma once
// The Bullet backend's records behind the handles, and the conversions between glm and Bullet types.
// Internal to engine/physics/bullet: nothing outside the backend includes this header.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace eng::physics {

class LayerMatrix;
struct BulletBody;

/// What a btCollisionObject's user pointer refers to, kept in its user index.
enum class ObjectKind : int { None = 0, Body = 1, Collider = 2 };

/// A Y-axis capsule whose radius and height change in place, so a body resized every step keeps its
/// broadphase pairs and contact manifolds.
ATTRIBUTE_ALIGNED16(class) ResizableCapsuleShape : public btCapsuleShape {
public:
    BT_DECLARE_ALIGNED_ALLOCATOR();

    /// `segment` is the distance between the sphere centres.
    ResizableCapsuleShape(btScalar radius, btScalar segment) : btCapsuleShape(radius, segment) {}

    void Resize(btScalar radius, btScalar segment) {
        m_implicitShapeDimensions.setValue(radius, btScalar(0.5) * segment, radius);
        m_collisionMargin = radius;  // a capsule is all margin around its segment
    }
};

/// One collider. Colliders of static bodies and triggers own a collision object placed at
/// body pose x local offset; solid colliders of moving bodies are children of the body's compound shape.
/// Every collider's shape points back at its record, so contacts on compound children find their collider.
struct BulletCollider {
    ColliderId id;
    BulletBody* body = nullptr;
    const LayerMatrix* layers = nullptr;  // read by the narrowphase child-pair filter
    ColliderDesc desc;
    std::unique_ptr<btTriangleMesh> meshData;  // declared before `shape`, which refers to it
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // null for a compound child

    btTransform Local() const;
    int Layer() const { return desc.layer; }
    bool IsTrigger() const { return desc.isTrigger; }
};

/// One body. Static bodies are only a pose for their colliders' objects; dynamic and kinematic bodies are
/// a btRigidBody whose compound shape holds their solid colliders (its origin is the centre of mass).
struct BulletBody {
    BodyId id;
    BodyType type = BodyType::Static;
    btTransform staticPose = btTransform::getIdentity();
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<BulletCollider*> colliders;

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7.0f;
    bool useGravity = true;
    glm::bvec3 freezeRotation{false};
    LayerMask solidLayers = 0;  // layers of the compound's children, for the broadphase filter
    bool childMoved = false;    // a child moved in the compound since the last step: its contacts are stale
    bool boundsStale = false;   // ... and the compound's and the broadphase's bounds wait for it

    BodyId carrier;
    btVector3 carryLinear{0, 0, 0};  // carrier motion added for the running step, removed after it
    btVector3 carryAngular{0, 0, 0};
    btVector3 carryCorrection{0, 0, 0};  // arc minus straight line of a turning carrier's step
    glm::vec3 contactVelocity{0.0f};     // velocity reported in this step's contact events

    btTransform Pose() const { return rigid ? rigid->getWorldTransform() : staticPose; }
    bool IsDynamic() const { return type == BodyType::Dynamic; }
};

struct BulletJoint {
    JointId id;
    SpringJointDesc desc;
};

// ---- Conversions ----------------------------------------------------------------------------------

inline btVector3 ToBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
inline glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

inline btTransform BulletCollider::Local() const {
    return btTransform(ToBt(desc.localRotation), ToBt(desc.localPosition));
}

/// World pose of a collider right now.
inline btTransform ColliderWorldTransform(const BulletCollider& collider) {
    return collider.object ? collider.object->getWorldTransform() : collider.body->Pose() * collider.Local();
}

// ---- Looking records up from Bullet's objects -------------------------------------------------------

inline ObjectKind KindOf(const btCollisionObject* object) {
    return static_cast<ObjectKind>(object->getUserIndex());
}

/// The collider hit on `object`; `child` is the compound child index for a moving body's object.
inline BulletCollider* ColliderOf(const btCollisionObject* object, int child) {
    switch (KindOf(object)) {
        case ObjectKind::Collider:
            return static_cast<BulletCollider*>(object->getUserPointer());
        case ObjectKind::Body: {
            const auto* body = static_cast<const BulletBody*>(object->getUserPointer());
            if (child < 0 || child >= body->compound->getNumChildShapes()) return nullptr;
            return static_cast<BulletCollider*>(body->compound->getChildShape(child)->getUserPointer());
        }
        case ObjectKind::None:
            break;
    }
    return nullptr;
}

/// The collider behind a narrowphase wrapper: the child shape of a compound knows it; a mesh triangle
/// does not, but its object does.
inline BulletCollider* ColliderOfWrapper(const btCollisionObjectWrapper* wrapper) {
    if (auto* collider = static_cast<BulletCollider*>(wrapper->getCollisionShape()->getUserPointer()))
        return collider;
    const btCollisionObject* object = wrapper->getCollisionObject();
    return KindOf(object) == ObjectKind::Collider ? static_cast<BulletCollider*>(object->getUserPointer())
                                                  : nullptr;
}

}  // namespace eng::physics
