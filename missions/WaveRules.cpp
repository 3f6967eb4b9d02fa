/*
 * Draws a wave's size and role quotas, places its enemies on distinct points of the map, counts
 * the living by role and hands out roles up to the quotas. The counts from CountAlive can seed the
 * Running values of AssignRoles, so that the hand-out fills just the shortfall. The functions are
 * static and keep nothing between calls: quotas, lists and counts belong to the caller.
 */
#include "missions/WaveRules.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "missions/RoleRules.h"

int WaveRules::DrawWaveSize() { return eng::Random::Range(2, 6); }

void WaveRules::DrawQuotas(int ai, int waveSize, WaveQuotas& quotas) {
    // The casts below drop the fraction. At ai 20 and waveSize 5, b is 3.0, so fighting comes out
    // as 1 or 2, and as 3 just when the draw lands on the upper end.
    const float b = std::min(1.0f + static_cast<float>(ai) * 0.1f, static_cast<float>(waveSize));
    quotas.fighting = static_cast<int>(eng::Random::Range(1.0f, b));
    const int rest = waveSize - quotas.fighting;
    // The 0.1 cannot push the quota past what is left, because rest is a whole number: with rest 1
    // the draw from 1.0 to 1.1 still truncates to 1.
    if (rest > 0)
        quotas.roaming =
            static_cast<int>(eng::Random::Range(1.0f, std::min(b, static_cast<float>(rest)) + 0.1f));
    const int left = waveSize - quotas.fighting - quotas.roaming;
    if (left > 0)
        quotas.hiding =
            static_cast<int>(eng::Random::Range(1.0f, std::min(b, static_cast<float>(left)) + 0.1f));
}

std::vector<eng::Ref<eng::Transform>> WaveRules::FreePoints() { return RoleRules::MapPoints("FreePoint"); }

int WaveRules::SpawnAtDistinctPoints(const std::vector<eng::Ref<eng::Transform>>& points, int wanted,
                                     std::string_view who,
                                     const std::function<void(const glm::vec3&)>& spawn) {
    // Positions are copied up front and entries whose transform is gone are skipped, so the limit
    // below is the number of live points, not points.size().
    std::vector<glm::vec3> left;
    left.reserve(points.size());
    for (const eng::Ref<eng::Transform>& point : points)
        if (const eng::Transform* t = point.Get()) left.push_back(t->position());
    int count = std::max(wanted, 0);
    if (count > static_cast<int>(left.size())) {
        eng::LogWarning(std::string(who) + ": a wave of " + std::to_string(count) +
                        " needs more points than the " + std::to_string(left.size()) +
                        " free points of the map; " + std::to_string(left.size()) + " spawn");
        count = static_cast<int>(left.size());
    }
    // count never exceeds left.size() here, so the list cannot run empty before a draw. With 5
    // wanted and 3 live points, the loop runs 3 times and 3 is returned.
    for (int i = 0; i < count; ++i) {
        const int index = eng::Random::Range(0, static_cast<int>(left.size()));
        const glm::vec3 at = left[static_cast<size_t>(index)];
        left.erase(left.begin() + index);
        spawn(at);
    }
    return count;
}

IRoleStateHolder* WaveRules::EnemyOf(const eng::Ref<eng::Transform>& entry) {
    const eng::Transform* t = entry.Get();
    return t ? IRoleStateHolder::Of(t->gameObject()) : nullptr;
}

WaveCount WaveRules::CountAlive(const std::vector<eng::Ref<eng::Transform>>& list, RoleState fightingRole) {
    WaveCount count;
    for (const eng::Ref<eng::Transform>& entry : list) {
        const IRoleStateHolder* enemy = EnemyOf(entry);
        if (!enemy || enemy->IsDead()) continue;
        ++count.alive;
        // An enemy in a state tested by none of these lines still counts as alive, for example one
        // in Fighting when fightingRole is FindingPlayer.
        const RoleState state = enemy->GetRoleState();
        if (state == fightingRole) ++count.fighting;
        if (state == RoleState::RandomWalk) ++count.roaming;
        if (state == RoleState::Hide) ++count.hiding;
        if (state == RoleState::SeekHostage || state == RoleState::NurseHostage) ++count.guarding;
    }
    return count;
}

bool WaveRules::AssignQuotaRole(IRoleStateHolder& enemy, Running& running, const WaveQuotas& quotas,
                                RoleState fightRole) {
    const RoleState state = enemy.GetRoleState();
    // held is the state that lets an enemy be passed over, role the one it is given; they differ
    // just for fighters, when fightRole is not Fighting.
    const auto take = [&](RoleState held, RoleState role, int& count) {
        if (state == held || state == RoleState::Die) return false;
        enemy.ChangeRoleState(role);
        ++count;
        return true;
    };
    // An enemy passed over by the first open quota is not offered the next one. With quotas 1/1/1
    // and nothing running, a list of one Fighting and three idle enemies leaves the first alone
    // and makes the others fighter, roamer and hider.
    if (running.fighting < quotas.fighting) return take(RoleState::Fighting, fightRole, running.fighting);
    if (running.roaming < quotas.roaming)
        return take(RoleState::RandomWalk, RoleState::RandomWalk, running.roaming);
    if (running.hiding < quotas.hiding) return take(RoleState::Hide, RoleState::Hide, running.hiding);
    return false;
}

// running is a copy that builds up from one enemy to the next, so the caller's counts stay as they
// were.
void WaveRules::AssignRoles(const std::vector<eng::Ref<eng::Transform>>& list, Running running,
                            const WaveQuotas& quotas, RoleState fightRole) {
    for (const eng::Ref<eng::Transform>& entry : list)
        if (IRoleStateHolder* enemy = EnemyOf(entry)) AssignQuotaRole(*enemy, running, quotas, fightRole);
}

eng::TemplateRef WaveRules::DrawTemplate(const std::vector<eng::TemplateRef>& templates, std::string_view who,
                                         int* drawnIndex) {
    if (templates.empty()) {
        eng::LogWarning(std::string(who) + ": no templates set; nothing spawns");
        return nullptr;
    }
    const int index = eng::Random::Range(0, static_cast<int>(templates.size()));
    // The index is stored even when the drawn entry turns out to be unset, but stays untouched
    // when the list is empty; test the returned template, not the index.
    if (drawnIndex) *drawnIndex = index;
    const eng::TemplateRef& drawn = templates[static_cast<size_t>(index)];
    if (!drawn)
        eng::LogError(std::string(who) + ": template " + std::to_string(index) +
                      " is not set; nothing spawns");
    return drawn;
}
