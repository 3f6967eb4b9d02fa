/*
 * Moves a weapon into the player's inventory when PickUpItem arrives, or tops up its ammunition if
 * it is already carried. Start looks for the matching weapon object, and PickUpItem then chooses
 * between ammunition, a plain pickup and a swap for another weapon. Each outcome ends in
 * RemovePickup or Refuse, except that a missing weapon or root ends it silently.
 */
#include "audio_effects/WeaponPickup.h"

#include <algorithm>

#include "audio_effects/RigLookup.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"

ENG_DESCRIBE(WeaponPickup) {
    d.Field("weaponNumber", &WeaponPickup::weaponNumber);
    d.Field("weaponToDrop", &WeaponPickup::weaponToDrop);
    d.Field("removeOnUse", &WeaponPickup::removeOnUse);
    d.Field("pickupSound", &WeaponPickup::pickupSound);
    d.Field("fullSound", &WeaponPickup::fullSound);
    d.Message("PickUpItem", &WeaponPickup::PickUpItem);
    d.Method("RemovePickup", &WeaponPickup::RemovePickup);
}

void WeaponPickup::Start() {
    myTransform = transform();
    weaponObj = riglookup::FindWeapon(*gameObject(), weaponNumber, false);
}

void WeaponPickup::Refuse() { riglookup::PlayPickupSound(fullSound, myTransform.Get()); }

void WeaponPickup::RemovePickup() {
    riglookup::PlayPickupSound(pickupSound, myTransform.Get());
    if (removeOnUse) eng::Destroy(gameObject());
}

void WeaponPickup::GiveUp(PlayerWeapons& root, int index, bool drop) {
    if (drop) {
        root.DropIndicatedWeapon(index);
        return;
    }
    if (WeaponBehavior* given = root.WeaponAt(index)) {
        given->haveWeapon = false;
        given->dropWillDupe = false;
    }
}

void WeaponPickup::PickUpItem() {
    // Looked up again here if Start found nothing.
    if (!weaponObj) weaponObj = riglookup::FindWeapon(*gameObject(), weaponNumber, true);
    eng::GameObject* o = weaponObj.Get();
    WeaponBehavior* w = o ? o->GetComponent<WeaponBehavior>() : nullptr;
    PlayerWeapons* root = o ? riglookup::RootOf(*o) : nullptr;
    if (!w || !root) return;
    if (w->haveWeapon) {
        // Rounds are given only by a pickup that goes away on use. With 170 of 180 rounds and a
        // clip of 30, the sum of 200 is capped at 180.
        if (w->ammo() < w->maxAmmo && removeOnUse && !w->IsMelee()) {
            w->ammo(std::min(w->ammo() + w->bulletsPerClip, w->maxAmmo));
            RemovePickup();
        } else {
            Refuse();
        }
        return;
    }
    if (root->totalWeapons >= root->maxWeapons && w->addsToTotalWeaps) {
        // One weapon that counts is given up, so the inventory stays within its maximum; a weapon in
        // hand that does not count (or cannot be dropped) is passed over for the next one that does.
        auto givable = [](const WeaponBehavior* c) {
            return c && c->haveWeapon && c->droppable && c->addsToTotalWeaps;
        };
        WeaponBehavior* cur = root->CurrentWeapon();
        if (givable(cur)) {
            // Dropped into the world only if this pickup goes away and neither weapon is marked
            // dropWillDupe; otherwise the weapon is just taken from the player.
            GiveUp(*root, root->currentWeapon, removeOnUse && !w->dropWillDupe && !cur->dropWillDupe);
        } else {
            const int count = static_cast<int>(root->weaponOrder.size());
            int found = -1;
            // The search wraps: from entry 8 of 10 it tries 8, 9, 0, 1 and so on, and stops at the
            // first match.
            for (int k = 0; k < count && found < 0; ++k) {
                const int i = (root->currentWeapon + k) % count;
                if (givable(root->WeaponAt(i))) found = i;
            }
            if (found < 0) {
                Refuse();
                return;
            }
            weaponToDrop = found;
            GiveUp(*root, weaponToDrop, removeOnUse && !w->dropWillDupe);
        }
    }
    w->haveWeapon = true;
    w->dropWillDupe = !removeOnUse;
    root->StartCoroutine("SelectWeapon", eng::MessageArg(w->weaponNumber));
    root->UpdateTotalWeapons();
    // Comes last, since it may destroy this object.
    RemovePickup();
}
