/*
 * Exposes the spring's settings as fields and ties the joint's place in PhysicsScene to being
 * enabled: OnEnable adds it, OnDisable removes it.
 */
#include "engine/physics/components/SpringJoint.h"

#include "engine/physics/components/PhysicsScene.h"
#include "engine/physics/components/Rigidbody.h"

namespace eng {

ENG_DESCRIBE(SpringJoint) {
    d.Field("connectedBody", &SpringJoint::connectedBody);
    d.Field("anchor", &SpringJoint::anchor);
    d.Field("connectedAnchor", &SpringJoint::connectedAnchor);
    d.Field("autoConfigureConnectedAnchor", &SpringJoint::autoConfigureConnectedAnchor);
    d.Field("spring", &SpringJoint::spring);
    d.Field("damper", &SpringJoint::damper);
    d.Field("minDistance", &SpringJoint::minDistance);
    d.Field("maxDistance", &SpringJoint::maxDistance);
}

// Covers a joint destroyed while still registered; the flag keeps an unregistered one from
// touching the scene here.
SpringJoint::~SpringJoint() {
    if (registered) PhysicsScene::Get().Remove(*this);
}

void SpringJoint::OnEnable() { PhysicsScene::Get().Add(*this); }

void SpringJoint::OnDisable() { PhysicsScene::Get().Remove(*this); }

}  // namespace eng
