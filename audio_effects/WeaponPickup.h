#pragma once
// A weapon the player uses: taken into the inventory (giving one up when it is full), or, when
// already carried, a magazine's rounds for it.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

class PlayerWeapons;

class WeaponPickup : public eng::Component {
    ENG_COMPONENT(WeaponPickup);

    eng::Ref<eng::GameObject> weaponObj;
    eng::Ref<eng::Transform> myTransform;
    int weaponNumber = 0;
    int weaponToDrop = 0;  // entry of the weapon order given up for this one
    bool removeOnUse = true;
    eng::AudioClipPtr pickupSound;
    eng::AudioClipPtr fullSound;

    void PickUpItem();
    /// The pickup sound at the pickup; the pickup goes when `removeOnUse`.
    void RemovePickup();

protected:
    void Start() override;

private:
    void Refuse();
    /// Takes weapon entry `index` from the player: dropped into the world, or just taken away.
    void GiveUp(PlayerWeapons& root, int index, bool drop);
};
