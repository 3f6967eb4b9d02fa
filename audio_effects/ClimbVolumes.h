#pragma once
// Trigger volumes that take the walker off its feet: a ladder it climbs while inside, a ledge that
// pulls it up once until its activator re-arms it.

#include "engine/physics/components/CollisionListener.h"
#include "engine/scene/Scene.h"

class FPSRigidBodyWalker;
namespace eng {
class Collider;
}

/// Finds the player object through the main camera's kick component. Without one it logs, once per
/// `logged` flag (none: silently), and returns null.
eng::GameObject* FindPlayerObject(const char* who, bool* logged);

class Ladder : public eng::Component, public eng::ICollisionListener {
    ENG_COMPONENT(Ladder);

    eng::Ref<eng::GameObject> playerObj;
    bool playClimbingAudio = true;

    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

protected:
    void Start() override;

private:
    bool rigMissingLogged = false;
};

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
