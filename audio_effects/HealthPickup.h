#pragma once
// A health pack the player uses (the use ray sends "PickUpItem"): it heals below full health and
// stays, with its full sound, at full health.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

class HealthPickup : public eng::Component {
    ENG_COMPONENT(HealthPickup);

    float healthToAdd = 25.0f;
    bool removeOnUse = true;
    eng::AudioClipPtr pickupSound;
    eng::AudioClipPtr fullSound;
    eng::Ref<eng::Transform> myTransform;
    eng::Ref<eng::GameObject> playerObj;

    void PickUpItem();

protected:
    void Start() override;
};
