#pragma once
// Desktop play: holding the move-object key grabs the loose body the camera looks at (within reach)
// on a spring, carries it in front of the view and throws it with the throw key. Touch play never
// presses these keys.

#include "engine/physics/components/CollisionListener.h"
#include "engine/scene/Scene.h"

class FPSPlayer;
class FPSRigidBodyWalker;
class Ironsights;
namespace eng {
class Rigidbody;
class SpringJoint;
}  // namespace eng

class DragRigidbody : public eng::Component, public eng::ICollisionListener {
    ENG_COMPONENT(DragRigidbody);

    eng::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    eng::Ref<Ironsights> IronsightsComponent;
    eng::Ref<FPSPlayer> FPSPlayerComponent;
    float spring = 75.0f;
    float damper = 1.0f;
    float drag = 10.0f;
    float angularDrag = 5.0f;
    float distance = 0.0f;  // the joint's maximum distance
    float reachDistance = 2.5f;
    float reachDistanceAmt = 0.0f;  // reach scaled to the standing height
    float throwForce = 7.0f;
    bool attachToCenterOfMass = false;
    eng::Ref<eng::SpringJoint> springJoint;
    float oldDrag = 0.0f;
    float oldAngularDrag = 0.0f;
    bool dragState = false;  // the dragged body's own drags are saved
    int layersToDrag = 0;
    eng::Ref<eng::Transform> mainCamTransform;

    /// Lets go of the dragged body, giving it back its own drags.
    void Drop();

    void OnCollisionStay(const eng::Collision& collision) override;

protected:
    void Start() override;
    void Update() override;

private:
    eng::Routine DragObject(float d);
};
