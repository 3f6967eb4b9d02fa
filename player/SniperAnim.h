#pragma once
// The weapon-model relay with a reload clip, per-model fire intervals and the shell-by-shell reload
// of weapon index 9 (two inserts, then the bolt).

#include "player/WeaponAnimR.h"

class SniperAnim : public WeaponAnimR {
    ENG_COMPONENT(SniperAnim);

    void reload();

    static constexpr int kShellByShellWeapon = 9;

    eng::Ref<eng::GameObject> gun;  // not used

protected:
    float ShotInterval(float shotClipLength) const override;
};
