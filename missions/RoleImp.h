#pragma once
// RoleImp: the base of the enemies animated by a clip player (zombies, clip-animated gangsters). It
// runs the same RoleState machine as RoleI with the same sight, turning and distance rules, and keeps
// per-kind lists of clip names: each state picks one clip, and the clip's name decides whether the
// enemy runs, walks or stands.

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Scene.h"
#include "missions/IRoleStateHolder.h"
#include "missions/RoleState.h"

/// Kind of a clip-name list.
enum class RoleAnim : int {
    IdleAnim = 0,
    WalkAnim = 1,
    RunAnim = 2,
    WalkShootAnim = 3,
    RunShootAnim = 4,
    ShootAnim = 5,
    ReloadAnim = 6,
    DieAnim = 7,
    WalkRunAnim = 8,           // filled by AnimAddOk
    WalkRunStopShootAnim = 9,  // filled by AnimAddOk
    HitedAnim = 10,
};

/// The subclass adds its clip names when it starts, then calls AnimAddOk and StartRole, and calls
/// UpdateRole after each frame of play. The clip player sets `callback` when it wakes.
class RoleImp : public eng::Component, public IRoleStateHolder {
    ENG_COMPONENT(RoleImp);

    // ---- Set-up and the AI step -------------------------------------------------------------------
    /// Free and hide points of the current map (unless set), the agent, a first destination; logs the
    /// numbers of hide and free points.
    void StartRole();
    /// Hide points half the time, else free points, whatever the state; an empty group keeps it.
    void RandomDestination();
    /// Looks up a missing player or aim point by tag, plays the state's clip, runs its step.
    void UpdateRole();
    /// The step of the current state (Idle to Reload).
    void PlayAi();
    /// Chooses and hands over the clip of the current state.
    void PlayAnim();
    /// Keeps `curAnim` when set, else picks one of `list`; sets the speed by the name and hands it to
    /// the clip player. An empty list does nothing.
    void PlayAnim(const std::vector<std::string>& list);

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
    /// Moving clip: walks to the destination, drawing a new one on arrival; standing clip: nothing.
    virtual void PlayReloadAi();
    /// Applies a hit and handles death; nothing here.
    virtual void Killed(bool bHitHead) { (void)bHitHead; }

    /// Keeps the previous state and clears the clip; no new destination. Die is final.
    void ChangeRoleState(RoleState rs) final;
    void SetRoleState(RoleState rs);
    RoleState GetRoleState() const override { return roleState; }
    RoleState GetPreRoleState() const override { return preRoleState; }

    // ---- Clip names -------------------------------------------------------------------------------
    /// Appends to the list of `kind`; the two combined kinds are ignored.
    void AddAnimName(RoleAnim kind, const std::string& name);
    /// Builds the combined lists: walk then run names; walk-shoot, run-shoot then shoot names.
    void AnimAddOk();
    void ResetAnim() { curAnim.clear(); }
    void SetAnim(const std::string& name) { curAnim = name; }
    void SetMoveSpeed(const glm::vec3& point, float speed);
    void Stop();
    void SetWalkSpeed(float f) { walkSpeed = f; }
    void SetRunSpeed(float f) { runSpeed = f; }

    // ---- Sight, turning, distances (the rules of RoleI; no instant turn) --------------------------
    bool NoObstacle() const;
    bool CanSeeTarget(const eng::Transform* target) const;
    bool TowardTarget(const eng::Transform* target);
    static float Distance2Pos(const glm::vec3& pos1, const glm::vec3& pos2);
    bool NearTarget(const eng::Transform* target) const;
    bool NearTarget(const eng::Transform* target, float distance) const;
    bool NearDestination() const;

    // ---- Damage, reward and the attack on the player ----------------------------------------------
    /// Message "ApplyDamage": counts the hit and hands it to Killed; ignored once dead. No accuracy
    /// count, no turn, no state change.
    void ApplyDamage(bool bHitHead);
    /// What "ApplyDamage" carries decides the hit: the weapons' head-shot flag, or the amount of a
    /// barrel or mine blast, which counts as one body hit (the enemy works out its own damage).
    void OnApplyDamage(const eng::MessageArg& arg);
    /// Adds the kill reward to the mission's reward; no notice.
    void RoleDIe();
    /// Sends "ApplyDamage" with `attackforce` to the player object (no receiver required).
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
    std::function<void(const std::string&)> callback;  // the clip player's play-by-name
    eng::Ref<eng::NavMeshAgent> man;
    std::vector<std::string> idleAnimArrayList, walkAnimArrayList, runAnimArrayList, walkShootAnimArrayList,
        runShootAnimArrayList, shootAnimArrayList, reloadAnimArrayList, dieAnimArrayList,
        walkRunAnimArrayList, walkRunStopShootAnimArrayList, hitedAnimArrayList;
    std::string curAnim;  // empty: a clip is chosen on the next step
    std::string prePlayAnimName;
    float walkSpeed = 1.7f;  // m/s
    float runSpeed = 4.0f;
    glm::vec3 destination{0.0f};
    float beginAttackTime = 0.0f;
    float attackTimeInterval = 0.1f;
    float attackforce = 1.0f;
    float roleAi = 0.0f;
    float starTime = 0.0f;
    float TIMELONG = 5.5f;
    float findingPlayerCount = 0.0f;
    float hitPlayRandom = 1.0f;
    bool bStatic = true;  // the current clip is a standing one
    float blood = 100.0f;
    float fullBlood = 100.0f;
    float defense = 0.1f;
    int hitedCount = 0;
    std::vector<eng::Ref<eng::Transform>> rolePoints;
    std::vector<eng::Ref<eng::Transform>> hidePoints;
    int layerMask = 0;
    float REACHTARGETDISTANCE = 1.5f;
    eng::Ref<eng::Transform> headObj;
    std::function<int()> rewardCoinsCB;  // kept for content; never assigned or called

    // ---- Shared by the clip-animated enemies only (RoleI has its own) -----------------------------
    inline static eng::Ref<eng::Transform> playerObj;
    inline static eng::Ref<eng::Transform> towardPlayer;
    inline static std::string playerTag;
    inline static std::string towardTag;

protected:
    void Start() override;
    /// Steers the agent to `point`; a path is planned again only when the point has moved.
    void SteerTo(const glm::vec3& point);
    /// The horizontal distance from the agent's destination is within reach.
    bool ArrivedAtAgentDestination() const;

private:
    static void ResolvePlayer();
    std::vector<std::string>* ListOf(RoleAnim kind);

    glm::vec3 steeredTo{0.0f};
    bool steering = false;
};
