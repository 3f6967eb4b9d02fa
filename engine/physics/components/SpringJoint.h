#pragma once
// SpringJoint: a spring between this object's Rigidbody and `connectedBody` (or a fixed world point),
// slack between minDistance and maxDistance and pulling back outside that band.

#include <glm/vec3.hpp>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeBuilder.h"

namespace eng {

class PhysicsScene;
class Rigidbody;

/// Needs a Rigidbody on its own object (logged once and inactive without one). The joint exists while
/// this component is enabled on an active object and both bodies are in the world; changes of every field
/// (a new connectedBody included, or clearing it) are applied before the next step. While outside the
/// [minDistance, maxDistance] band the anchors are pulled together with `spring` x excess, damped by
/// `damper` x their relative speed along the spring.
class SpringJoint : public Component {
    ENG_COMPONENT(SpringJoint);

    /// The other body; null joins the anchor to the fixed world point `connectedAnchor`.
    Ref<Rigidbody> connectedBody;
    glm::vec3 anchor{0.0f};           ///< in this object's local space (before scale), m
    glm::vec3 connectedAnchor{0.0f};  ///< in connectedBody's local space, or world space without one
    /// When set, each (re)connection computes `connectedAnchor` so that it starts where `anchor` is:
    /// the connected body is held at the point that lay under this joint's anchor.
    bool autoConfigureConnectedAnchor = true;
    float spring = 10.0f;      ///< N/m, >= 0
    float damper = 0.2f;       ///< N·s/m, >= 0
    float minDistance = 0.0f;  ///< m, >= 0
    float maxDistance = 0.0f;  ///< m, >= minDistance

    ~SpringJoint() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;

    physics::JointId jointId;
    physics::SpringJointDesc builtDesc;  // as last given to the world
    Rigidbody* builtConnected = nullptr;
    bool builtWithConnection = false;
    bool warnedNoBody = false;
    bool registered = false;
};

}  // namespace eng
