#pragma once
// The trigger and collision callbacks: game components inherit ICollisionListener beside eng::Component
// and override the callbacks they need; each physics step delivers them after the step.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One contact of a collision: `normal` points from the other collider towards this object's, and
/// `separation` is negative while they overlap.
using ContactPoint = physics::ContactPoint;

/// A collision seen from one side; the other side gets its own. Pointers are valid during the callback.
struct Collision {
    Collider* collider = nullptr;      ///< the other collider
    GameObject* gameObject = nullptr;  ///< the other collider's object
    Transform* transform = nullptr;    ///< the other collider's transform
    Rigidbody* rigidbody = nullptr;    ///< the other collider's attached rigid body, or null (static)
    /// This body's velocity minus the other's as the step began, so an impact's speed is kept.
    glm::vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;  ///< empty in OnCollisionExit
};

/// Delivery, after each physics step, for every pair that began, kept or stopped touching in the step,
/// in pair order: to every listening component of this side's collider's object and, when different,
/// of its attached rigid body's object; only to components enabled on active objects (checked at each
/// call, so a callback that disables or deactivates something stops its later callbacks). Trigger pairs
/// need a moving body (dynamic, kinematic or a CharacterController) on one side; collision pairs a
/// dynamic one. A pair at rest keeps reporting Stay. Removing a collider ends its pairs without Exit.
///
///   class Mine : public eng::Component, public eng::ICollisionListener {
///       ENG_COMPONENT(Mine);
///       void OnTriggerEnter(eng::Collider& other) override;
///   };
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;

    /// `other` is the collider that entered, stays in, or left this object's trigger (or the trigger
    /// this object's collider entered).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

}  // namespace eng
