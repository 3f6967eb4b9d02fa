/*
 * Fills a RoleNumbers with combat values. EquipZombieNumerical picks the formula set from the
 * balance of the current mode's row, while EquipZombieEliteModeNumerical works from the wave and
 * its size without looking at the mode.
 */
#include "missions/NumericalFactory.h"

#include <string>

#include "core/ModeTable.h"
#include "engine/log/Log.h"
#include "engine/scene/Random.h"
#include "missions/NumericalCompetitiveModeManager.h"
#include "missions/NumericalEliteModeManager.h"
#include "missions/NumericalKnifeModeManager.h"

namespace {

// A mode without an AI level counts as 0, which leaves the competitive hit rate at its base value.
float AiOf(const ModeRow& mode) { return mode.gangsterAi ? static_cast<float>(*mode.gangsterAi) : 0.0f; }

void EquipCompetitive(RoleNumbers& role, const ModeRow& mode) {
    role.attackforce = static_cast<float>(NumericalCompetitiveModeManager::getAtk());
    role.defense = NumericalCompetitiveModeManager::getDefense();
    role.blood = NumericalCompetitiveModeManager::geHp();
    role.attackTimeInterval = NumericalCompetitiveModeManager::getAttackTimeInterval();
    role.roleAi = AiOf(mode);
    // Reads roleAi, so it has to come after the line that sets it.
    role.hitPlayRandom = NumericalCompetitiveModeManager::getHitRate(role.roleAi);
    eng::Log("gangster.hitPlayRandom:" + std::to_string(role.hitPlayRandom));
    eng::Log("rewardCoins:0");
}

void EquipKnife(RoleNumbers& role, const ModeRow& mode) {
    role.attackforce = static_cast<float>(NumericalKnifeModeManager::getAtk());
    role.defense = NumericalKnifeModeManager::getDefense();
    role.blood = NumericalKnifeModeManager::geHp();
    role.attackTimeInterval = NumericalKnifeModeManager::getAttackTimeInterval();
    role.roleAi = AiOf(mode);
    role.hitPlayRandom = NumericalKnifeModeManager::getHitRate(static_cast<int>(role.roleAi));
}

}  // namespace

void NumericalFactory::EquipZombieNumerical(RoleNumbers& role, bool /*bZombie*/) {
    const ModeRow* mode = ModeTable::Current();
    // With no current mode, or a balance that is neither of the two below, the role keeps the
    // numbers it came with.
    if (!mode) return;
    if (mode->balance == ModeBalance::Competitive) EquipCompetitive(role, *mode);
    if (mode->balance == ModeBalance::Knife) EquipKnife(role, *mode);
}

void NumericalFactory::EquipZombieEliteModeNumerical(RoleNumbers& role, bool bZombie, int wave, int number) {
    // Zombies leave before anything is written, so their numbers stay as they were.
    if (bZombie) return;
    // getAtk takes the enemy count first and the wave second, the reverse of this method's order;
    // both are ints, so a swap would still compile.
    role.attackforce = NumericalEliteModeManager::getAtk(number, wave);
    role.defense = 1.0f;
    role.blood = 100.0f;
    // About 8.5 shots a second for GTAK47 and 15 for the other types.
    role.attackTimeInterval = role.gtType != GType::GTAK47 ? 0.066f : 0.1173333f;
    role.hitPlayRandom = eng::Random::Range(0.2f, 0.4f);
}
