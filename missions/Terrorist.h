#pragma once
// Terrorist: the older gangster of the gangster missions on the animator-driven enemy base. It fights,
// hides, roams and searches over its agent, shoots the player with a hit chance from a clip of 30,
// draws a tracer for every shot, and reports its death to its mode's manager. Its animator is driven
// through TLocomotion with the random variants of TAnimIndex.

#include <glm/vec3.hpp>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "missions/GType.h"
#include "missions/RoleI.h"
#include "missions/TAnimIndex.h"
#include "missions/TLocomotion.h"

/// The counters of the mode a dying terrorist reports to.
struct TerroristKillCounters {
    int* killedCount;
    int* headshots;
};

/// Each frame, after the frame's updates: in play, the AI step and then the animation step; outside
/// play it stands, or once the mission is over roams with animations only.
class Terrorist : public RoleI {
    ENG_COMPONENT(Terrorist);

    static constexpr bool kNewer = false;

    void PlayIdleAi() override;
    void PlayHideAi() override;
    void PlayFightingAi() override;
    void PlayReadyFightAi() override;
    void PlayRandomWalkAi() override;
    void PlayFindingPlayerAi() override;
    /// Takes the hit with the weapon in hand (twice for a head shot); at 0 health pays the reward, counts
    /// the kill for the mode, leaves a body tagged "GangstersDeath" and runs the mode's check.
    void Killed(bool bHitHead) override;
    /// A full clip and back to the fight, unless dead.
    void ReloadComplete() override;
    /// Fires when the shot interval has passed (true); an empty clip starts the reload on a call
    /// between shots.
    virtual bool ShootGun();
    void SetGType(int g) { gtType = g; }
    /// The driver call and the agent's motion for the current state.
    void UpdateAnim();

    eng::Ref<eng::ParticleSystem> fireEffectParticleSystem;  // the muzzle fire; shots start here
    float bulletsPerClip = 30.0f;
    int gtType = GType::GTAK47;  // set by the spawner; chooses the sound messages
    std::unique_ptr<TLocomotion> tLocomotion;
    eng::Ref<eng::Animator> animator;
    TAnimIndex tAnimIndex;
    glm::vec3 gBodyH{0.0f, 1.129618f, 0.0f};  // feet to body point, for the aim pitch

    // ---- What the mode variants change at death ---------------------------------------------------
    virtual TerroristKillCounters KillCounters() const;
    /// Stops the agent and removes it from the object.
    virtual void AgentAtDeath();
    /// The mode's check after a kill.
    virtual void RunModeCheck();

protected:
    void Start() override;
    void LateUpdate() override;
};

/// Bomb-defusal mode: reports to BreakBombModeManager.
class TerroristForBreakBomb : public Terrorist {
    ENG_COMPONENT(TerroristForBreakBomb);

    TerroristKillCounters KillCounters() const override;
    void RunModeCheck() override;
};

/// Hostage-rescue mode: guards the hostages and reports to HostageRescueModeManager.
class TerroristForResuedHostage : public Terrorist {
    ENG_COMPONENT(TerroristForResuedHostage);

    /// As the base, but styles 0 and 3 stand and 1 and 2 move; out of sight it goes back to its
    /// hostage once it has guarded one, else it searches.
    void PlayFightingAi() override;
    /// Walks to a hostage (one picked at random, kept) and guards it on arrival.
    void SeekHostageAi() override;
    /// Stays by the hostage until the player shows or it has been moved away.
    void NurseHostage() override;
    TerroristKillCounters KillCounters() const override;
    void RunModeCheck() override;

    /// Forgets the hostages looked up by a previous mission.
    static void ClearHostageObjs() { hostageObjs.clear(); }
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    eng::Ref<eng::Transform> hostageTran;
    bool bNursedHostage = false;
    /// The objects tagged "Hostage", looked up on first need.
    inline static std::vector<eng::Ref<eng::GameObject>> hostageObjs;
};

/// Elite mode: reports its kills and head shots to EliteQModeManager and runs its check.
class TerroristForElite : public Terrorist {
    ENG_COMPONENT(TerroristForElite);

    TerroristKillCounters KillCounters() const override;
    void RunModeCheck() override;
};
