#pragma once
// The rules every wave-fighting mission shares: the random wave size's fighting, roaming and hiding
// quotas, distinct spawn points, the count of the living enemies of a wave by their role, and the
// hand-out of roles up to the quotas. The four gangster managers use them through
// GangsterWaveManager; the elite manager uses them directly over its mixed waves.

#include <functional>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "missions/IRoleStateHolder.h"
#include "missions/NumericalFactory.h"
#include "missions/RoleState.h"

/// How many of a wave fight, roam and hide. A quota that is not drawn keeps its previous value.
struct WaveQuotas {
    int fighting = 0;
    int roaming = 0;
    int hiding = 0;
};

/// The living enemies of a wave, and how many of them already hold each role. `guarding` counts the
/// hostage seekers and guards (only the hostage mission hands that role out).
struct WaveCount {
    int alive = 0;
    int fighting = 0;
    int roaming = 0;
    int hiding = 0;
    int guarding = 0;
};

class WaveRules {
public:
    /// Seconds between the death of a wave's last enemy and the next wave.
    static constexpr float kNextWaveDelay = 3.0f;

    /// A wave size from 2 to 5.
    static int DrawWaveSize();
    /// The quotas of a wave of `waveSize` at AI level `ai`: with b = 1 + ai × 0.1 capped at the wave
    /// size, the fighters are drawn from [1, b], the roamers from [1, min(b, rest) + 0.1] and the
    /// hiders likewise from what is left; a quota with nothing left for it is not drawn and keeps the
    /// value it has in `quotas`.
    static void DrawQuotas(int ai, int waveSize, WaveQuotas& quotas);

    /// The free points of the current map (every active transform under its "FreePoint", the node
    /// itself included); empty, with an error naming the missing node, when the scene lacks them.
    static std::vector<eng::Ref<eng::Transform>> FreePoints();
    /// Calls `spawn` at `wanted` distinct points of `points`: each time a random point of those left,
    /// which is then taken out, so no two enemies of a wave share a point. A wave never takes more
    /// points than the map has: a larger `wanted` is lowered to the number of existing points, with a
    /// log line naming `who`. Returns how many were spawned.
    static int SpawnAtDistinctPoints(const std::vector<eng::Ref<eng::Transform>>& points, int wanted,
                                     std::string_view who,
                                     const std::function<void(const glm::vec3&)>& spawn);

    /// The enemy on `entry`, or null when the object is gone or carries none.
    static IRoleStateHolder* EnemyOf(const eng::Ref<eng::Transform>& entry);
    /// Walks `list`: every existing enemy not in Die is alive; those in `fightingRole` count as
    /// fighting, RandomWalk as roaming, Hide as hiding, SeekHostage and NurseHostage as guarding.
    static WaveCount CountAlive(const std::vector<eng::Ref<eng::Transform>>& list,
                                RoleState fightingRole = RoleState::Fighting);

    /// Running counts of the role hand-out, starting from what a check counted.
    struct Running {
        int fighting = 0;
        int roaming = 0;
        int hiding = 0;
    };
    /// One enemy of the hand-out: only the first quota not yet full decides. Below the fighting quota
    /// an enemy neither Fighting nor dead is set to `fightRole` (Fighting; the elite mission sends
    /// them to find the player) and counted; then RandomWalk and Hide likewise, each passing over
    /// enemies already in that state or dead without counting them. True when the state changed.
    static bool AssignQuotaRole(IRoleStateHolder& enemy, Running& running, const WaveQuotas& quotas,
                                RoleState fightRole = RoleState::Fighting);
    /// AssignQuotaRole for every existing enemy of `list`, in order.
    static void AssignRoles(const std::vector<eng::Ref<eng::Transform>>& list, Running running,
                            const WaveQuotas& quotas, RoleState fightRole = RoleState::Fighting);

    /// The balance numbers an enemy carries, and writing them back: the formulas work on the plain
    /// record.
    template <class Role>
    static RoleNumbers NumbersOf(const Role& role, int gtType) {
        RoleNumbers n;
        n.attackforce = role.attackforce;
        n.defense = role.defense;
        n.blood = role.blood;
        n.attackTimeInterval = role.attackTimeInterval;
        n.roleAi = role.roleAi;
        n.hitPlayRandom = role.hitPlayRandom;
        n.gtType = gtType;
        return n;
    }
    template <class Role>
    static void ApplyNumbers(Role& role, const RoleNumbers& n) {
        role.attackforce = n.attackforce;
        role.defense = n.defense;
        role.blood = n.blood;
        role.attackTimeInterval = n.attackTimeInterval;
        role.roleAi = n.roleAi;
        role.hitPlayRandom = n.hitPlayRandom;
    }

    /// A template drawn uniformly from `templates` (its index in `drawnIndex`); null, with an error
    /// naming `who`, when the list is empty or the drawn entry is unset.
    static eng::TemplateRef DrawTemplate(const std::vector<eng::TemplateRef>& templates, std::string_view who,
                                         int* drawnIndex = nullptr);
};
