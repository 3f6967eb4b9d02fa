#include "player/SniperAnim.h"

#include <string_view>

#include "engine/anim/Animation.h"
#include "player/PlayerRManager.h"

ENG_DESCRIBE(SniperAnim) {
    d.Base<WeaponAnimR>();
    d.Field("gun", &SniperAnim::gun);
    d.Message("reload", &SniperAnim::reload);
}

namespace {
constexpr float kFirstInsert = 0.1f;
constexpr float kSecondInsert = 0.6f;
constexpr float kBolt = 1.5f;

// Fire intervals tied to particular models: a flat rate, or a factor of the shot clip's length.
constexpr float kM249Interval = 0.067f;
constexpr struct {
    std::string_view name;
    float factor;
} kModelFactors[] = {{"v_sfgun", 0.11f}, {"v_spas12ex2_2", 0.66f}};
}  // namespace

float SniperAnim::ShotInterval(float shotClipLength) const {
    const std::string& model = gameObject()->name;
    if (model.starts_with("v_m249")) return kM249Interval;
    for (const auto& entry : kModelFactors)
        if (model == entry.name) return shotClipLength * entry.factor;
    return shotClipLength * kShotIntervalFactor;
}

void SniperAnim::reload() {
    const int gun = PlayerRManager::GetPlayer()->curSelectedGun;
    if (gun == kGrenadeSlot) {
        bShoot = false;  // no clip: the next frame reports ready
        return;
    }
    if (gun == kShellByShellWeapon) {
        // Two shells go in, then the bolt; only the bolt lets the end of the clip be reported.
        bShoot = true;
        Invoke("m3Insert", kFirstInsert);
        Invoke("m3Insert", kSecondInsert);
        PlayClip("reload");
        Invoke("m3draw", kBolt);
        return;
    }
    bShoot = false;
    PlayClip("reload");
}
