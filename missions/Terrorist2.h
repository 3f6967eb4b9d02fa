#pragma once
// Terrorist2: the newer gangster, which every gangster mode spawns. Its shots fire a pooled projectile
// with a random spread, it plays its own shot sound and pauses between bursts (ShootIdle) for one to
// three lengths of that sound. Its animator is driven through TLocomotion2 with the picks of
// TAnimIndex2.

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "missions/GType.h"
#include "missions/RoleI.h"
#include "missions/TAnimIndex.h"
#include "missions/TLocomotion.h"
#include "missions/Terrorist.h"

class QGangsterSoundController;

class Terrorist2 : public RoleI {
    ENG_COMPONENT(Terrorist2);

    static constexpr bool kNewer = true;

    void PlayIdleAi() override;
    void PlayHideAi() override;
    void PlayFightingAi() override;
    void PlayReadyFightAi() override;
    void PlayRandomWalkAi() override;
    void PlayFindingPlayerAi() override;
    /// Reload variants 2 and 3 keep walking between destinations (the animation step stops it again).
    void PlayReloadAi() override;
    void Killed(bool bHitHead) override;
    void ReloadComplete() override;
    virtual bool ShootGun();
    void SetGType(int g) { gtType = g; }
    void UpdateAnim();
    /// Starts a random shot clip of the sound controller on the own source when no shot sound of this
    /// terrorist plays (rifles only).
    void PlayShotSound();

    eng::Ref<eng::ParticleSystem> fireEffectParticleSystem;
    float bulletsPerClip = 30.0f;
    int gtType = GType::GTAK47;
    std::unique_ptr<TLocomotion2> tLocomotion;
    eng::Ref<eng::Animator> animator;
    TAnimIndex2 tAnimIndex;
    eng::Ref<QGangsterSoundController> gSoundC;
    eng::Ref<eng::GameObject> MuzzleFlash;   // answers "Shoot"
    eng::Ref<eng::AudioSource> audioSource;  // the shot sound plays here
    bool bShooting = false;                  // a shot sound this terrorist started is playing
    float preShootingTime = 0.0f;
    float ShootIdelTime = 0.0f;

    // ---- What the mode variants change at death ---------------------------------------------------
    virtual TerroristKillCounters KillCounters() const;
    /// Stops the agent and keeps it.
    virtual void AgentAtDeath();
    virtual void RunModeCheck();

protected:
    void Start() override;
    void LateUpdate() override;
};

class TerroristForBreakBomb2 : public Terrorist2 {
    ENG_COMPONENT(TerroristForBreakBomb2);

    TerroristKillCounters KillCounters() const override;
    void AgentAtDeath() override;
    void RunModeCheck() override;
};

/// Level mode: its body keeps a flattened agent, and its death starts the level check as a routine on
/// itself.
class TerroristForLevel : public Terrorist2 {
    ENG_COMPONENT(TerroristForLevel);

    TerroristKillCounters KillCounters() const override;
    void AgentAtDeath() override;
    void RunModeCheck() override;
};

class TerroristForResuedHostage2 : public Terrorist2 {
    ENG_COMPONENT(TerroristForResuedHostage2);

    void PlayFightingAi() override;
    void SeekHostageAi() override;
    void NurseHostage() override;
    TerroristKillCounters KillCounters() const override;
    void AgentAtDeath() override;
    void RunModeCheck() override;

    static void ClearHostageObjs() { hostageObjs.clear(); }
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    eng::Ref<eng::Transform> hostageTran;
    bool bNursedHostage = false;
    inline static std::vector<eng::Ref<eng::GameObject>> hostageObjs;
};
