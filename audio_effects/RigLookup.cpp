/*
 * Gives scenery a shared way to reach the player rig. The lookups start at the main camera, take
 * its kick component, and follow its references to the player object or the weapon root; RootOf
 * instead climbs from a weapon. Nothing is cached here, so each call sees the rig as it is now,
 * and callers must handle null.
 */
#include "audio_effects/RigLookup.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "player/CameraKick.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponBehavior.h"

namespace riglookup {

namespace {
constexpr float kPickupVolume = 0.75f;
}  // namespace

const CameraKick* Kick(const eng::GameObject& who, bool log) {
    const eng::Camera* cam = PlayerWeapons::FindMainCamera();
    const CameraKick* kick = cam ? cam->gameObject()->GetComponent<CameraKick>() : nullptr;
    if (!kick && log)
        eng::LogWarning("\"" + who.name + "\": no main camera with a kick component, nothing to act on");
    return kick;
}

// The flag belongs to the caller and is never cleared here, so losing the rig again later is
// silent. When the kick component exists but its player reference is empty, null is returned
// without a message and the flag stays as it was.
eng::GameObject* FindPlayerObject(const char* who, bool* logged) {
    if (const eng::Camera* cam = PlayerWeapons::FindMainCamera())
        if (const auto* kick = cam->gameObject()->GetComponent<CameraKick>()) return kick->playerObj.Get();
    if (logged && !*logged)
        eng::LogWarning(std::string(who) + ": no main camera with a kick component, no player to act on");
    if (logged) *logged = true;
    return nullptr;
}

eng::GameObject* FindWeapon(const eng::GameObject& pickup, int number, bool log) {
    const CameraKick* kick = Kick(pickup, log);
    if (!kick) return nullptr;
    const eng::GameObject* rootObj = kick->weaponObj.Get();
    const PlayerWeapons* root = rootObj ? rootObj->GetComponent<PlayerWeapons>() : nullptr;
    if (root) {
        for (const auto& entry : root->weaponOrder) {
            eng::GameObject* o = entry.Get();
            const WeaponBehavior* w = o ? o->GetComponent<WeaponBehavior>() : nullptr;
            // Matching is by the weapon's own number, not its place in the order, and the first
            // match wins.
            if (w && w->weaponNumber == number) return o;
        }
    }
    if (log)
        eng::LogWarning("\"" + pickup.name + "\": weaponNumber " + std::to_string(number) +
                        " is no weapon of the player's weapon order, the pickup is idle");
    return nullptr;
}

PlayerWeapons* RootOf(const eng::GameObject& weapon) {
    // Starts at the parent, so the weapon's own components are not considered.
    for (eng::Transform* t = weapon.transform()->parent(); t; t = t->parent())
        if (auto* root = t->gameObject()->GetComponent<PlayerWeapons>()) return root;
    return nullptr;
}

void PlayPickupSound(const eng::AudioClipPtr& clip, const eng::Transform* at) {
    if (clip && at) eng::AudioSource::PlayClipAtPoint(clip, at->position(), kPickupVolume);
}

}  // namespace riglookup
