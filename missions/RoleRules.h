#pragma once
// The rules both enemy bases share: the map's point groups, sight, turning and horizontal distances.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "missions/RoleState.h"

class RoleRules {
public:
    /// Every active transform under the current map's `group` ("FreePoint", "HidePoint", "BombBreak")
    /// of the object tagged "GenerateGangstersPoints", the group node itself first. Empty, with an
    /// error naming the missing node, when the scene lacks the hierarchy.
    static std::vector<eng::Ref<eng::Transform>> MapPoints(std::string_view group);

    /// True when the segment from `eye` to `aim` crosses no collider on `layerMask`.
    static bool LineClear(const glm::vec3& eye, const glm::vec3& aim, int layerMask);
    /// `target` lies in the front half-space of `self` (strictly).
    static bool InFront(const eng::Transform& self, const glm::vec3& target);

    /// The rotation that looks from `self` along the way to `target`, height included, world up kept;
    /// none when the two positions coincide.
    static std::optional<glm::quat> GoalRotation(const eng::Transform& self, const glm::vec3& target);
    /// One frame of turning towards `target` (spherical interpolation by frame time × 5). True when the
    /// yaw moved by at most 0.1 degree in this call, so the enemy faces the target.
    static bool TurnTowards(eng::Transform& self, const glm::vec3& target);

    /// Distance with both heights taken as 0.
    static float Distance2Pos(const glm::vec3& pos1, const glm::vec3& pos2);

    static constexpr float kTurnRate = 5.0f;          // interpolation factor per second of frame time
    static constexpr float kFacingYawDegrees = 0.1f;  // a turn this small counts as facing
};

/// Runs the AI step of `state` that both enemy bases share; false when the state has none of these
/// (None, Die, Hited, ShootIdle and the hostage guards' states). The steps are virtual, so each kind
/// of enemy gets its own.
template <class Role>
bool RunSharedRoleStep(Role& role, RoleState state) {
    struct Row {
        RoleState state;
        void (Role::*step)();
    };
    static constexpr Row kRows[] = {
        {RoleState::Idle, &Role::PlayIdleAi},
        {RoleState::Hide, &Role::PlayHideAi},
        {RoleState::RandomWalk, &Role::PlayRandomWalkAi},
        {RoleState::ReadyFight, &Role::PlayReadyFightAi},
        {RoleState::Fighting, &Role::PlayFightingAi},
        {RoleState::FightingDestroyObj, &Role::PlayFightingDestroyAi},
        {RoleState::FightingEggObj, &Role::PlayFightingEggAi},
        {RoleState::FindingPlayer, &Role::PlayFindingPlayerAi},
        {RoleState::FindingDestroyObj, &Role::PlayFindingDestroyAi},
        {RoleState::FindingEggObj, &Role::PlayFindingEggAi},
        {RoleState::Reload, &Role::PlayReloadAi},
    };
    for (const Row& row : kRows) {
        if (row.state != state) continue;
        (role.*row.step)();
        return true;
    }
    return false;
}
