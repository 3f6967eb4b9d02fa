#pragma once
// A ladder: a trigger volume that keeps the walker climbing while it is inside; the crouch command
// with the stick idle lets go of it.

#include "engine/physics/components/CollisionListener.h"
#include "engine/scene/Scene.h"

namespace eng {
class Collider;
}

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
