#pragma once
// RoleI: the base of the animator-driven enemies. One AI step per frame dispatches on the enemy's
// RoleState to an overridable step; the base also gives them destinations from the map's points, the
// sight test, turning, horizontal distances, the damage entry and the kill reward.

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Scene.h"
#include "missions/IRoleStateHolder.h"
#include "missions/RoleState.h"

/// The subclass calls StartRole when it starts and UpdateRole after each frame of play. The steps of
/// the base only log their name.
class RoleI : public eng::Component, public IRoleStateHolder {
    ENG_COMPONENT(RoleI);

    // ---- Set-up and the AI step -------------------------------------------------------------------
    /// Resolves the current map's free and hide points (unless set), takes the agent, draws a
    /// destination.
    void StartRole();
    /// Hide points in Hide and half the time otherwise, else free points; an empty group keeps the
    /// destination.
    void RandomDestination();
    /// Looks up a missing player or aim point by tag, then runs the step of the current state.
    virtual void UpdateRole();

    virtual void PlayFightingDestroyAi();
    virtual void PlayFightingEggAi();
    virtual void PlayFindingDestroyAi();
    virtual void PlayFindingEggAi();
    virtual void PlayIdleAi();
    virtual void PlayHideAi();
    virtual void PlayFightingAi();
    virtual void PlayReadyFightAi();
    virtual void PlayRandomWalkAi();
    virtual void PlayFindingPlayerAi();
    virtual void PlayReloadAi() {}
    /// Keeps the previous state and draws a new destination. Die is final: nothing leaves it.
    void ChangeRoleState(RoleState rs) override;
    /// Applies a hit and handles death; nothing here.
    virtual void Killed(bool bHitHead) { (void)bHitHead; }
    virtual void ReloadComplete() {}
    virtual void SeekHostageAi() {}
    virtual void NurseHostage() {}

    /// The state without a new destination (Die stays final here too).
    void SetRoleState(RoleState rs);
    RoleState GetRoleState() const override { return roleState; }
    RoleState GetPreRoleState() const override { return preRoleState; }

    // ---- Sight, turning, distances ----------------------------------------------------------------
    /// The line from the eye point to the aim point crosses nothing on `layerMask`; false without an
    /// aim point. Tests the aim point whatever the caller aims at.
    bool NoObstacle() const;
    /// The target exists, the line is clear and the target is in the front half-space, at any range.
    bool CanSeeTarget(const eng::Transform* target) const;
    /// One frame of turning towards the target; true once the turn has settled. False without one.
    bool TowardTarget(const eng::Transform* target);
    /// Faces the target at once; nothing without one.
    void TowardTargetJustNow(const eng::Transform* target);
    static float Distance2Pos(const glm::vec3& pos1, const glm::vec3& pos2);
    /// Strictly closer than REACHTARGETDISTANCE (or `distance`), heights ignored; false without a target.
    bool NearTarget(const eng::Transform* target) const;
    bool NearTarget(const eng::Transform* target, float distance) const;
    bool NearDestination() const;

    // ---- Damage, reward and the attack on the player ----------------------------------------------
    /// Counts the hit, faces the aim point when it is out of sight, fights and hands the hit to Killed.
    /// Ignored once dead.
    void ApplyDamage(bool bHitHead);
    /// Message "ApplyDamage": the head-shot flag of a weapon or a grenade; an amount (a barrel or a mine
    /// blast) counts as one body hit. Any other argument is refused with a warning.
    void ApplyDamageMessage(const eng::MessageArg& arg);
    /// The kill reward, added to the mission's reward; called once by the death handler.
    void RoleDIe();
    /// Sends "ApplyDamage" with `attackforce` to the player object (no receiver required); nothing
    /// without a player object.
    void HitPlayer() const;

    // ---- Accessors --------------------------------------------------------------------------------
    static void SetPlayerObj(eng::Transform* t) { playerObj = t; }
    static void SetTowardPlayer(eng::Transform* t) { towardPlayer = t; }
    static void SetPlayerTag(const std::string& tag) { playerTag = tag; }
    static void SetTowardTag(const std::string& tag) { towardTag = tag; }
    void SetDestination(const glm::vec3& point) { destination = point; }
    void SetAttackTimeInterval(float f) { attackTimeInterval = f; }
    void SetAttackforce(float f) { attackforce = f; }
    void SetRoleAi(float f) { roleAi = f; }
    void SetHitPlayRandom(float f) { hitPlayRandom = f; }
    void SetReachTargetDistance(float f) { REACHTARGETDISTANCE = f; }
    void SetDefense(float f) { defense = f; }
    void SetBlood(float f) { blood = f; }
    void SetFullBlood(float f) { fullBlood = f; }
    float GetDefense() const { return defense; }

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    // ---- Instance fields --------------------------------------------------------------------------
    RoleState roleState = RoleState::Idle;
    RoleState preRoleState = RoleState::Idle;
    eng::Ref<eng::NavMeshAgent> man;
    glm::vec3 destination{0.0f};
    float beginAttackTime = 0.0f;  // game time of the last shot; 0: none timed yet
    float attackTimeInterval = 0.1f;
    float roleAi = 0.0f;
    float attackforce = 1.0f;  // damage per hit on the player
    float starTime = 0.0f;     // start of the current timed period; 0: none running
    float TIMELONG = 5.5f;
    float findingPlayerCount = 0.0f;
    float hitPlayRandom = 1.0f;
    float blood = 100.0f;
    float fullBlood = 100.0f;
    float defense = 0.1f;  // factor on every damage taken
    int hitedCount = 0;
    int layerMask = 0;  // layers that block sight (content)
    float REACHTARGETDISTANCE = 0.5f;
    eng::Ref<eng::Transform> headObj;  // the eye point (content)
    std::vector<eng::Ref<eng::Transform>> rolePoints;
    std::vector<eng::Ref<eng::Transform>> hidePoints;

    // ---- Shared by every animator-driven enemy ----------------------------------------------------
    inline static eng::Ref<eng::Transform> playerObj;
    inline static eng::Ref<eng::Transform> towardPlayer;
    inline static std::string playerTag;
    inline static std::string towardTag;

    // ---- The agent, for the subclasses' steps (nothing when it is missing or removed) -------------
    void StopAgent();
    void ResumeAgent();
    /// Sends the agent towards `point`, stopped or not; a path already planned to the same point is kept.
    void SteerTo(const glm::vec3& point);
    void SetAgentSpeed(float speed);
    /// Within REACHTARGETDISTANCE (inclusive) of the agent's current destination, heights ignored; of
    /// `destination` when there is no agent.
    bool Arrived() const;
    /// Within `distance` (strictly) of the player object; false without one.
    bool PlayerWithin(float distance) const { return NearTarget(playerObj.Get(), distance); }

protected:
    /// Finds a missing player object and aim point by their tags.
    static void ResolvePlayer();

private:
    glm::vec3 steeredTo{0.0f};
    bool steered = false;
};
