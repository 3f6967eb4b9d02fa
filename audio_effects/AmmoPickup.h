#pragma once
// An ammunition box the player uses: spare magazines for one weapon of the rig, up to its maximum.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

class AmmoPickup : public eng::Component {
    ENG_COMPONENT(AmmoPickup);

    eng::Ref<eng::GameObject> weaponObj;  // the weapon it refills
    eng::Ref<eng::Transform> myTransform;
    int weaponNumber = 0;
    bool removeOnUse = true;
    eng::AudioClipPtr pickupSound;
    eng::AudioClipPtr fullSound;
    int ammoToAdd = 1;  // spare magazines

    void PickUpItem();

protected:
    void Start() override;
};
