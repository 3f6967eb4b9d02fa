#pragma once
// Things the player uses or walks into: health, ammunition and weapon pickups ("Usable" objects the
// use ray sends "PickUpItem"), a trigger volume that reveals hidden enemies once, and an item trap
// that reveals them on "ActivateObject". Pickup sounds play at the pickup whatever the sound switch.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/components/CollisionListener.h"
#include "engine/scene/Scene.h"

class PlayerWeapons;
class WeaponBehavior;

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
