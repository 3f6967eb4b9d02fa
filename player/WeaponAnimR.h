#pragma once
// Relay on a weapon model of the simple player setup: plays the model's clips on command messages
// and reports the end of each clip it started with "setShoot", so shooting may resume.

#include "engine/scene/Scene.h"

namespace eng {
class Animation;
}

class WeaponAnimR : public eng::Component {
    ENG_COMPONENT(WeaponAnimR);

    // ---- Messages ------------------------------------------------------------------------------
    void draw();
    void shoot1();
    void throwBomb();
    void DeployBomb();
    void m3Insert();
    void m3draw();
    void idle();
    void shootFast();
    void BoltpullSound() {}
    void shoot1Loop() {}
    void shootEmpty() {}

    static constexpr int kGrenadeSlot = 8;
    static constexpr float kShotIntervalFactor = 0.22f;  // fire interval per second of "shoot1"

    bool bShoot = true;         // nothing pending
    float preShootTime = 0.0f;  // not used

protected:
    void Awake() override;
    void Update() override;

    eng::Animation* Clips() const;
    /// Fire interval of the drawn model from its shot clip's length.
    virtual float ShotInterval(float shotClipLength) const;
    void PlayClip(const char* clip);
};
