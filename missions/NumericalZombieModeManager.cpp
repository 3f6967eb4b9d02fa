#include "missions/NumericalZombieModeManager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include "core/GameR.h"
#include "core/ModeTable.h"
#include "core/WeaponManagerR.h"
#include "engine/log/Log.h"
#include "engine/scene/Random.h"

namespace {
// By ZMB value: health per level step, and the attack factor before halving.
constexpr std::array<float, 3> kHpFactor = {100.0f, 60.0f, 1000.0f};
constexpr std::array<float, 3> kAtkFactor = {3.0f, 6.0f, 6.0f};
// Inclusive ranges of one spawn's size, by ZMB value.
constexpr std::array<std::pair<int, int>, 3> kSpawnSize = {{{3, 5}, {4, 5}, {3, 4}}};

bool IsKind(int zmb) { return zmb >= ZMB::Zombie && zmb <= ZMB::Boss; }

constexpr int kGrenadeSlot = 8;
constexpr int kGrenadeReward = 60;
constexpr float kOtherModesRewardFactor = 2.0f;  // the factor of a mode value outside the table
}  // namespace

float NumericalZombieModeManager::getHp(int level, int zmb) {
    if (!IsKind(zmb)) return 0.0f;
    const float m = static_cast<float>(std::min(level, 20));
    const float h = (m + m * 0.1f) * kHpFactor[static_cast<size_t>(zmb)];
    return level < 20 ? h : eng::Random::Range(h * 0.8f, h * 1.2f);
}

float NumericalZombieModeManager::getAtk(int level, int zmb) {
    if (level < 3) return 1.0f;
    if (!IsKind(zmb)) return 0.0f;
    const float l = static_cast<float>(level);
    return (l + l * 0.2f) * kAtkFactor[static_cast<size_t>(zmb)] * 0.5f;
}

int NumericalZombieModeManager::getEnemyCountUnBoss(int level) {
    // Level 20, 40 ... give (0 - 1) / 3 = 0 in truncating division, so they count like level 1.
    return (level % 20 - 1) / 3 * 3 + 4;
}

int NumericalZombieModeManager::getEnemyCountMediumBoss(int level) {
    return level < 3 ? 1 : (level % 20 - 1) / 3 * 3 + 3;
}

int NumericalZombieModeManager::getEnemyCountBoss(int level) { return level % 10 == 0 ? 2 : 1; }

int NumericalZombieModeManager::getZombieCount(int /*wave*/, int zmb, int /*level*/) {
    if (!IsKind(zmb)) return 1;
    const auto [low, high] = kSpawnSize[static_cast<size_t>(zmb)];
    return eng::Random::Range(low, high + 1);
}

int NumericalZombieModeManager::needCoinsUpgrade(int plevel) { return (plevel * 6 + 5 + 50) * 50; }

float NumericalZombieModeManager::getPlayerDefense(int plevel, int curlevel) {
    if (plevel == 0) return 0.0f;
    const float p = static_cast<float>(plevel);
    const float a = (p + p * 0.2f) * 7.0f * 5.0f;
    const float scaled = static_cast<float>(curlevel) / p * a;
    eng::Log("Player Defense:" + std::to_string(scaled));
    return plevel > curlevel ? scaled : a;
}

int NumericalZombieModeManager::rewardCoins(int hitedCount) {
    eng::Log("hitedCount:" + std::to_string(hitedCount));
    if (!GameR::weaponManager) {
        eng::LogError("NumericalZombieModeManager::rewardCoins: no weapon catalogue; the kill pays nothing");
        return 0;
    }
    if (GameR::weaponManager->getCurSelectedGun() == kGrenadeSlot) return kGrenadeReward;
    const WeaponR* weapon = GameR::weaponManager->GetCurSelectWeapon();
    if (!weapon || weapon->bulletsPerClip <= 0) {
        eng::LogError("NumericalZombieModeManager::rewardCoins: weapon " +
                      std::to_string(GameR::weaponManager->getCurSelectedGun()) +
                      (weapon ? " has no magazine size" : " is not in the catalogue") +
                      "; the kill pays nothing");
        return 0;
    }
    const float bulletPrice =
        static_cast<float>(weapon->clipPrice) / static_cast<float>(weapon->bulletsPerClip);
    eng::Log("PRICE:" + std::to_string(bulletPrice));
    const ModeRow* mode = ModeTable::Current();
    const float factor = mode ? mode->killRewardFactor : kOtherModesRewardFactor;
    // Content prices and hit counts are not trusted: a negative or not-a-number product pays nothing and
    // a huge one pays the most an int holds, where a plain conversion would overflow.
    const float product = factor * bulletPrice * static_cast<float>(hitedCount);
    int coins = 0;
    if (product >= static_cast<float>(std::numeric_limits<int>::max()))  // 2^31 as a float
        coins = std::numeric_limits<int>::max();
    else if (product > 0.0f)  // false for NaN too
        coins = static_cast<int>(product);
    eng::Log("rewardCoins:" + std::to_string(coins));
    return coins;
}
