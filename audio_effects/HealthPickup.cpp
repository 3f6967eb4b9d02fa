#include "audio_effects/HealthPickup.h"

#include <algorithm>

#include "audio_effects/RigLookup.h"
#include "player/CameraKick.h"
#include "player/FPSPlayer.h"
#include "player/PlayerRManager.h"

ENG_DESCRIBE(HealthPickup) {
    d.Field("healthToAdd", &HealthPickup::healthToAdd);
    d.Field("removeOnUse", &HealthPickup::removeOnUse);
    d.Field("pickupSound", &HealthPickup::pickupSound);
    d.Field("fullSound", &HealthPickup::fullSound);
    d.Message("PickUpItem", &HealthPickup::PickUpItem);
}

void HealthPickup::Start() {
    myTransform = transform();
    if (const CameraKick* kick = riglookup::Kick(*gameObject(), false)) playerObj = kick->playerObj;
}

void HealthPickup::PickUpItem() {
    if (!playerObj)  // the rig may have come into the scene after the pickup
        if (const CameraKick* kick = riglookup::Kick(*gameObject(), true)) playerObj = kick->playerObj;
    eng::GameObject* player = playerObj.Get();
    auto* fps = player ? player->GetComponent<FPSPlayer>() : nullptr;
    if (!fps) return;
    // Full is where a heal stops: below the player's maximum, a heal cannot lift health past its
    // ceiling, and a pickup used there would be spent for nothing.
    const float full = std::min(fps->maximumHitPoints, FPSPlayer::kHealCeiling);
    if (PlayerRManager::GetPlayer()->blood < full) {
        fps->SendMessage("HealPlayer", healthToAdd);
        riglookup::PlayPickupSound(pickupSound, myTransform.Get());
        if (removeOnUse) eng::Destroy(gameObject());
        return;
    }
    riglookup::PlayPickupSound(fullSound, myTransform.Get());
}
