/*
 * Lets scenery act on the player rig or on hidden enemies. The pickups find the rig through the
 * main camera, cache what they find in Start, and look again on "PickUpItem" if the cache is
 * empty. They then check whether the item is of use: if so they change the player or weapon, play
 * the pickup sound and go when set to, otherwise they play the refusal sound and stay. The two
 * trap types share the helpers that hide and show a list of objects.
 */
#include "audio_effects/Pickups.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "player/CameraKick.h"
#include "player/FPSPlayer.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"

ENG_DESCRIBE(HealthPickup) {
    d.Field("healthToAdd", &HealthPickup::healthToAdd);
    d.Field("removeOnUse", &HealthPickup::removeOnUse);
    d.Field("pickupSound", &HealthPickup::pickupSound);
    d.Field("fullSound", &HealthPickup::fullSound);
    d.Message("PickUpItem", &HealthPickup::PickUpItem);
}

ENG_DESCRIBE(AmmoPickup) {
    d.Field("weaponNumber", &AmmoPickup::weaponNumber);
    d.Field("removeOnUse", &AmmoPickup::removeOnUse);
    d.Field("pickupSound", &AmmoPickup::pickupSound);
    d.Field("fullSound", &AmmoPickup::fullSound);
    d.Field("ammoToAdd", &AmmoPickup::ammoToAdd);
    d.Message("PickUpItem", &AmmoPickup::PickUpItem);
}

ENG_DESCRIBE(WeaponPickup) {
    d.Field("weaponNumber", &WeaponPickup::weaponNumber);
    d.Field("weaponToDrop", &WeaponPickup::weaponToDrop);
    d.Field("removeOnUse", &WeaponPickup::removeOnUse);
    d.Field("pickupSound", &WeaponPickup::pickupSound);
    d.Field("fullSound", &WeaponPickup::fullSound);
    d.Message("PickUpItem", &WeaponPickup::PickUpItem);
    d.Method("RemovePickup", &WeaponPickup::RemovePickup);
}

ENG_DESCRIBE(MonsterTrigger) { d.Field("npcsToTrigger", &MonsterTrigger::npcsToTrigger); }

ENG_DESCRIBE(MonsterItemTrap) {
    d.Field("npcsToTrigger", &MonsterItemTrap::npcsToTrigger);
    d.Message("ActivateObject", &MonsterItemTrap::ActivateObject);
}

namespace {
constexpr float kPickupVolume = 0.75f;

void PlayAt(const eng::AudioClipPtr& clip, const eng::Transform* at) {
    if (clip && at) eng::AudioSource::PlayClipAtPoint(clip, at->position(), kPickupVolume);
}

/// The rig's kick component on the main camera; null (with a log line when `log`) without one.
const CameraKick* Kick(const eng::GameObject& pickup, bool log) {
    const eng::Camera* cam = PlayerWeapons::FindMainCamera();
    const CameraKick* kick = cam ? cam->gameObject()->GetComponent<CameraKick>() : nullptr;
    if (!kick && log)
        eng::LogWarning("\"" + pickup.name + "\": no main camera with a kick component, the pickup is idle");
    return kick;
}

/// The weapon object of `number` in the rig's weapon order; null (with a log line when `log`) when the
/// rig has none.
eng::GameObject* FindWeapon(const eng::GameObject& pickup, int number, bool log) {
    const CameraKick* kick = Kick(pickup, log);
    // Kick has already logged its own reason, so returning here avoids a second message for the
    // same miss.
    if (!kick) return nullptr;
    const eng::GameObject* rootObj = kick->weaponObj.Get();
    const PlayerWeapons* root = rootObj ? rootObj->GetComponent<PlayerWeapons>() : nullptr;
    // A missing weapon root falls through to the same message as a number that no entry carries.
    // Empty entries in the order are skipped, and the first match wins.
    if (root) {
        for (const auto& entry : root->weaponOrder) {
            eng::GameObject* o = entry.Get();
            const WeaponBehavior* w = o ? o->GetComponent<WeaponBehavior>() : nullptr;
            if (w && w->weaponNumber == number) return o;
        }
    }
    if (log)
        eng::LogWarning("\"" + pickup.name + "\": weaponNumber " + std::to_string(number) +
                        " is no weapon of the player's weapon order, the pickup is idle");
    return nullptr;
}

// The search begins at the parent, so a component on the weapon object itself does not count, and
// the nearest root above it wins.
PlayerWeapons* RootOf(const eng::GameObject& weapon) {
    for (eng::Transform* t = weapon.transform()->parent(); t; t = t->parent())
        if (auto* root = t->gameObject()->GetComponent<PlayerWeapons>()) return root;
    return nullptr;
}

void SetActiveAll(const std::vector<eng::Ref<eng::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (eng::GameObject* g = o.Get()) g->SetActive(active);
}

// The first entry stands for the whole list: when it is empty or gone, the callers treat the list
// as not set up.
bool FirstExists(const std::vector<eng::Ref<eng::GameObject>>& objects) {
    return !objects.empty() && objects.front();
}
}  // namespace

// ---- Health ---------------------------------------------------------------------------------------

void HealthPickup::Start() {
    myTransform = transform();
    // A miss is not logged here, because PickUpItem tries again and reports it then.
    if (const CameraKick* kick = Kick(*gameObject(), false)) playerObj = kick->playerObj;
}

void HealthPickup::PickUpItem() {
    if (!playerObj)  // the rig may have come into the scene after the pickup
        if (const CameraKick* kick = Kick(*gameObject(), true)) playerObj = kick->playerObj;
    eng::GameObject* player = playerObj.Get();
    auto* fps = player ? player->GetComponent<FPSPlayer>() : nullptr;
    // Without a player component nothing is played and the pickup is not used up.
    if (!fps) return;
    // Full is where a heal stops: below the player's maximum, a heal cannot lift health past its
    // ceiling, and a pickup used there would be spent for nothing.
    const float full = std::min(fps->maximumHitPoints, FPSPlayer::kHealCeiling);
    // The comparison is strict, so health exactly at the limit is refused and the pickup stays for
    // later.
    if (PlayerRManager::GetPlayer()->blood < full) {
        fps->SendMessage("HealPlayer", healthToAdd);
        PlayAt(pickupSound, myTransform.Get());
        if (removeOnUse) eng::Destroy(gameObject());
        return;
    }
    PlayAt(fullSound, myTransform.Get());
}

// ---- Ammunition -----------------------------------------------------------------------------------

void AmmoPickup::Start() {
    myTransform = transform();
    weaponObj = FindWeapon(*gameObject(), weaponNumber, false);
}

void AmmoPickup::PickUpItem() {
    // Once found, the weapon is kept and the order is not searched again while the reference
    // holds.
    if (!weaponObj) weaponObj = FindWeapon(*gameObject(), weaponNumber, true);
    eng::GameObject* o = weaponObj.Get();
    WeaponBehavior* w = o ? o->GetComponent<WeaponBehavior>() : nullptr;
    if (!w) return;
    if (w->ammo() < w->maxAmmo) {
        // The sum is capped and the surplus is lost: 4 held, 3 added and a maximum of 5 gives 5,
        // and the pickup is still used up.
        w->ammo(std::min(w->ammo() + ammoToAdd, w->maxAmmo));
        PlayAt(pickupSound, myTransform.Get());
        if (removeOnUse) eng::Destroy(gameObject());
        return;
    }
    PlayAt(fullSound, myTransform.Get());
}

// ---- Weapons --------------------------------------------------------------------------------------

void WeaponPickup::Start() {
    myTransform = transform();
    weaponObj = FindWeapon(*gameObject(), weaponNumber, false);
}

void WeaponPickup::Refuse() { PlayAt(fullSound, myTransform.Get()); }

void WeaponPickup::RemovePickup() {
    PlayAt(pickupSound, myTransform.Get());
    if (removeOnUse) eng::Destroy(gameObject());
}

// Gives up a weapon in one of two ways: the root drops it into the world, or its ownership flags
// are cleared and no object is left behind. The second way does not refresh the weapon count, so
// the caller must do that afterwards.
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

// Works through three cases in order: a weapon already held is refilled or refused, a full
// inventory first gives one weapon up, and then the new weapon is granted. Each refusal comes
// before any weapon state has changed.
void WeaponPickup::PickUpItem() {
    if (!weaponObj) weaponObj = FindWeapon(*gameObject(), weaponNumber, true);
    eng::GameObject* o = weaponObj.Get();
    WeaponBehavior* w = o ? o->GetComponent<WeaponBehavior>() : nullptr;
    PlayerWeapons* root = o ? RootOf(*o) : nullptr;
    if (!w || !root) return;
    if (w->haveWeapon) {
        // A pickup that stays in the scene gives no refill, or it would be an endless source of
        // ammunition; melee weapons are refused too. With 70 held, 30 per clip and a maximum of
        // 90, the result is 90.
        if (w->ammo() < w->maxAmmo && removeOnUse && !w->IsMelee()) {
            w->ammo(std::min(w->ammo() + w->bulletsPerClip, w->maxAmmo));
            RemovePickup();
        } else {
            Refuse();
        }
        return;
    }
    // A weapon that does not count towards the total is taken even when the inventory is full,
    // with nothing given up.
    if (root->totalWeapons >= root->maxWeapons && w->addsToTotalWeaps) {
        // One weapon that counts is given up, so the inventory stays within its maximum; a weapon in
        // hand that does not count (or cannot be dropped) is passed over for the next one that does.
        auto givable = [](const WeaponBehavior* c) {
            return c && c->haveWeapon && c->droppable && c->addsToTotalWeaps;
        };
        WeaponBehavior* cur = root->CurrentWeapon();
        if (givable(cur)) {
            // The weapon in hand is dropped only if this pickup goes and neither weapon is marked
            // as one whose drop would make a copy; otherwise it is just taken away.
            GiveUp(*root, root->currentWeapon, removeOnUse && !w->dropWillDupe && !cur->dropWillDupe);
        } else {
            const int count = static_cast<int>(root->weaponOrder.size());
            int found = -1;
            for (int k = 0; k < count && found < 0; ++k) {
                // The search starts at the current entry and wraps round: with 4 entries and the
                // current one at 2, it tries 2, 3, 0, 1. An empty order never enters the loop, so
                // there is no division by zero.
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
    // Ownership is set before the two calls on the root, so the selection and the new count both
    // see this weapon as held.
    w->haveWeapon = true;
    // A pickup that stays can hand out the same weapon again, so dropping this one would add a
    // copy to the world.
    w->dropWillDupe = !removeOnUse;
    root->StartCoroutine("SelectWeapon", eng::MessageArg(w->weaponNumber));
    root->UpdateTotalWeapons();
    RemovePickup();
}

// ---- Traps ----------------------------------------------------------------------------------------

void MonsterTrigger::Start() {
    if (FirstExists(npcsToTrigger)) SetActiveAll(npcsToTrigger, false);
}

void MonsterTrigger::OnTriggerEnter(eng::Collider& other) {
    // Returning early leaves the trigger in place, so enemies or props that enter do not use it up
    // before the player comes.
    if (!other.gameObject()->CompareTag("Player") || !FirstExists(npcsToTrigger)) return;
    SetActiveAll(npcsToTrigger, true);
    eng::Destroy(gameObject());
}

void MonsterItemTrap::Start() {
    if (FirstExists(npcsToTrigger)) SetActiveAll(npcsToTrigger, false);
}

// The first entry is not checked here: entries that are gone are skipped and the rest are shown.
void MonsterItemTrap::ActivateObject() { SetActiveAll(npcsToTrigger, true); }
