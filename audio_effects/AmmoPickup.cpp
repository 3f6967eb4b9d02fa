/*
 * Refills the spare magazines of one rig weapon when its object receives the "PickUpItem" message.
 * The weapon is looked up at start and, if that gave nothing, once more at each pickup; without a
 * weapon the message has no effect.
 */
#include "audio_effects/AmmoPickup.h"

#include <algorithm>

#include "audio_effects/RigLookup.h"
#include "player/WeaponBehavior.h"

ENG_DESCRIBE(AmmoPickup) {
    d.Field("weaponNumber", &AmmoPickup::weaponNumber);
    d.Field("removeOnUse", &AmmoPickup::removeOnUse);
    d.Field("pickupSound", &AmmoPickup::pickupSound);
    d.Field("fullSound", &AmmoPickup::fullSound);
    d.Field("ammoToAdd", &AmmoPickup::ammoToAdd);
    d.Message("PickUpItem", &AmmoPickup::PickUpItem);
}

void AmmoPickup::Start() {
    myTransform = transform();
    weaponObj = riglookup::FindWeapon(*gameObject(), weaponNumber, false);
}

void AmmoPickup::PickUpItem() {
    if (!weaponObj) weaponObj = riglookup::FindWeapon(*gameObject(), weaponNumber, true);
    eng::GameObject* o = weaponObj.Get();
    WeaponBehavior* w = o ? o->GetComponent<WeaponBehavior>() : nullptr;
    if (!w) return;
    if (w->ammo() < w->maxAmmo) {
        // The sum is capped: with 5 held, 3 to add and a maximum of 6, the count becomes 6.
        w->ammo(std::min(w->ammo() + ammoToAdd, w->maxAmmo));
        riglookup::PlayPickupSound(pickupSound, myTransform.Get());
        if (removeOnUse) eng::Destroy(gameObject());
        return;
    }
    // A full weapon leaves the box in place.
    riglookup::PlayPickupSound(fullSound, myTransform.Get());
}
