#pragma once
// Traps that reveal hidden objects: a trigger volume that shows them once when the player walks in,
// and a usable item that shows them on each use ("ActivateObject").

#include <vector>

#include "engine/physics/components/CollisionListener.h"
#include "engine/scene/Scene.h"

/// Hides its objects when it starts; the player entering shows them and the trigger goes.
class MonsterTrigger : public eng::Component, public eng::ICollisionListener {
    ENG_COMPONENT(MonsterTrigger);

    std::vector<eng::Ref<eng::GameObject>> npcsToTrigger;

    void OnTriggerEnter(eng::Collider& other) override;

protected:
    void Start() override;
};

/// Hides its objects when it starts and shows them on "ActivateObject"; it can be used again.
class MonsterItemTrap : public eng::Component {
    ENG_COMPONENT(MonsterItemTrap);

    std::vector<eng::Ref<eng::GameObject>> npcsToTrigger;

    void ActivateObject();

protected:
    void Start() override;
};
