#pragma once
// GangsterQ: a gangster animated by clips, on the clip-driven enemy base. It fights with a 30-round
// rifle, hides, roams and searches, reloads by playing a reload clip, and reports its death to the
// elite or the competitive manager. GangsterSniperQ sounds a sniper rifle instead; GangsterKnifeQ
// closes in and stabs. No mission spawns them; their templates are content.

#include "engine/render/ParticleSystem.h"
#include "missions/GType.h"
#include "missions/RoleImp.h"

class GangsterQ : public RoleImp {
    ENG_COMPONENT(GangsterQ);

    // ---- AI steps (the crystal and decoy steps stay the base's logging ones) -----------------------
    void PlayIdleAi() override;
    void PlayHideAi() override;
    void PlayFightingAi() override;
    void PlayReadyFightAi() override;
    void PlayRandomWalkAi() override;
    void PlayFindingPlayerAi() override;

    /// One shot when the interval since the last has passed; the reload right after the 30th.
    virtual void ShootGun();
    /// Message from the clip player at the end of a reload clip: a full clip and back to the fight,
    /// unless dead.
    void ReloadComplete();

    // ---- Damage and death -------------------------------------------------------------------------
    void Killed(bool bHitHead) override;
    void KilledEliteMode(bool bHitHead);
    void KilledNoEliteMode(bool bHitHead);

    void SetGType(int g) { gtType = g; }

    static constexpr float kFullClip = 30.0f;
    static constexpr float kShortReach = 1.5f;  // m: how near the knife gangster must be to stab

    // ---- Instance fields --------------------------------------------------------------------------
    eng::Ref<eng::ParticleSystem> fireEffectParticleSystem;  // the muzzle fire (content)
    float bulletsPerClip = kFullClip;
    int gtType = GType::GTAK47;

protected:
    void Start() override;
    /// The frame step, after each frame.
    void LateUpdate() override;

    /// The fighting step's timing of its clip (moving clips until arrival, standing ones 5.5 to 10.5 s).
    void FightingClipTiming();
    /// The search period of 3 to 5 s; a new walk and destination at its end.
    void SearchPeriod();
    /// The hit test and, on a hit, "ApplyDamage" with `attackforce` to the player.
    void TryHitPlayer();
    /// The gun's shot and clip sound messages ("" for a gun without them).
    virtual const char* ShotSound() const;
    virtual const char* ClipSound() const;

private:
    void KilledIn(bool elite, bool bHitHead);
};

class GangsterSniperQ : public GangsterQ {
    ENG_COMPONENT(GangsterSniperQ);

    /// As the rifle without the first-shot timer start, with the sniper rifle's sounds.
    void ShootGun() override;

protected:
    const char* ShotSound() const override { return "JujiShootSound"; }
    const char* ClipSound() const override { return "JujiClipSound"; }
};

class GangsterKnifeQ : public GangsterQ {
    ENG_COMPONENT(GangsterKnifeQ);

    void PlayFightingAi() override;
    void PlayFindingPlayerAi() override;
    /// The stab: no clip to empty, no fire; the first one comes at once.
    void ShootGun() override;
};
