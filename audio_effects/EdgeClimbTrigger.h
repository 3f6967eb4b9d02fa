#pragma once
// A ledge: a trigger volume that pulls the walker up and over once, then waits for its activator (a
// second volume) to re-arm it.

#include "engine/physics/components/CollisionListener.h"
#include "engine/scene/Scene.h"

namespace eng {
class Collider;
}

class EdgeClimbTrigger : public eng::Component, public eng::ICollisionListener {
    ENG_COMPONENT(EdgeClimbTrigger);

    float upwardPullForce = 0.3f;
    eng::Ref<eng::GameObject> playerObj;

    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

protected:
    void Start() override;

private:
    bool rigMissingLogged = false;
};

/// Re-arms a ledge: anything entering it enables `triggerToActivate`.
class EdgeClimbTriggerActivate : public eng::Component, public eng::ICollisionListener {
    ENG_COMPONENT(EdgeClimbTriggerActivate);

    eng::Ref<eng::Collider> triggerToActivate;

    void OnTriggerEnter(eng::Collider& other) override;
};
