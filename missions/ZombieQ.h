#pragma once
// ZombieQ: the zombie of the zombie and elite missions, on the clip-driven enemy base. It chases the
// player, or the decoy while one lives, attacks at arm's length through its attack clips (its clip
// player ZombieQAnim deals the blows), flinches when hit and reports its death to its mission's manager.
// Its voice is the ZBSound on the same object, which also removes the body.

#include <vector>

#include "missions/NumericalZombieModeManager.h"  // ZMB, the zombie's kind
#include "missions/RoleImp.h"

class ZBSound;

/// The zombie's look, the index of its template in a spawner's list.
struct ZType {
    enum Value : int { Zombie1 = 0, Zombie2 = 1, Boss = 2 };
};

class ZombieQ : public RoleImp {
    ENG_COMPONENT(ZombieQ);

    // ---- AI steps ---------------------------------------------------------------------------------
    void PlayFightingDestroyAi() override;
    void PlayFightingEggAi() override;
    void PlayFindingDestroyAi() override;
    void PlayFindingEggAi() override;
    void PlayIdleAi() override;
    void PlayHideAi() override;
    void PlayFightingAi() override;
    void PlayReadyFightAi() override;
    void PlayRandomWalkAi() override;
    void PlayFindingPlayerAi() override;

    // ---- Damage and death -------------------------------------------------------------------------
    /// The elite mission's handler in the elite mode, the zombie mission's in every other.
    void Killed(bool bHitHead) override;
    void KilledEliteMode(bool bHitHead);
    void KilledZombieMode(bool bHitHead);
    /// A hit reaction when the last one began more than `hitTimeInterval` ago; the next interval is
    /// drawn from 0 to 2 s.
    void CheckPlayHitAnim();
    /// Message from the clip player at the end of a hit clip: back to the search, unless dead.
    void HitedComplete();

    // ---- Attacks, dealt by the clip player at the start of each attack clip -----------------------
    /// Sends "ApplyDamage" with `attackforce` to the player object; nothing without one.
    void ApplyDamagePlayer() const;
    /// Lowers the zombie mission's crystal health by `attackforce`.
    void ApplyDamageCrystal() const;

    // ---- Accessors --------------------------------------------------------------------------------
    void SetZType(int t) { zType = t; }
    int GetZType() const { return zType; }
    void SetZmb(int z) { zmb = z; }
    int GetZmb() const { return zmb; }
    void SetRoarTime(int start, int end) { roarTime = {static_cast<float>(start), static_cast<float>(end)}; }
    /// The interval the voice draws its next roar from: `roarTime`, or 1 to 4 s while unset.
    float RoarMin() const { return roarTime.size() >= 2 ? roarTime[0] : kDefaultRoarMin; }
    float RoarMax() const { return roarTime.size() >= 2 ? roarTime[1] : kDefaultRoarMax; }

    static constexpr float kDefaultRoarMin = 1.0f;
    static constexpr float kDefaultRoarMax = 4.0f;
    static constexpr float kMaxHitInterval = 2.0f;  // s: the longest wait between hit reactions
    static constexpr float kDestroyObjPlayerNear =
        4.0f;  // m: a crystal attacker turns on a player this close

    // ---- Instance fields --------------------------------------------------------------------------
    int zmb = ZMB::Zombie;
    int zType = ZType::Zombie1;
    float preHitTime = 0.0f;       // game time the last hit reaction began
    float hitTimeInterval = 1.0f;  // least time before the next one
    eng::Ref<ZBSound> zbSound;
    std::vector<float> roarTime;  // min and max seconds between roars; empty: the default

protected:
    void Start() override;
    /// The frame step, after each frame.
    void LateUpdate() override;

private:
    /// The shared death path; `elite` picks the manager that counts the kill.
    void KilledIn(bool elite, bool bHitHead);
};
