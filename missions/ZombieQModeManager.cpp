/*
 * Runs a mission as a loop of waves over class-level counters. CreateQZombies resets them, puts up
 * the crystal and calls CreateQZ, which fills zombiesList; CheckQZombies then either schedules
 * CreateQZ again by name or ends the mission. killedCount is reset and read here but not raised,
 * so whoever reports a kill has to count it and put the zombie in RoleState::Die before calling
 * CheckQZombies.
 */
#include "missions/ZombieQModeManager.h"

#include <algorithm>
#include <string>

#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "missions/NumericalZombieModeManager.h"
#include "missions/RoleImp.h"
#include "missions/RoleRules.h"
#include "missions/ZombieQ.h"
#include "player/PlayerRManager.h"
#include "screens/QDT.h"

ENG_DESCRIBE(ZombieQModeManager) {
    d.Field("zombies1", &ZombieQModeManager::zombies1);
    d.Field("zombies2", &ZombieQModeManager::zombies2);
    d.Field("bosss", &ZombieQModeManager::bosss);
    d.Field("crystal", &ZombieQModeManager::crystal);
    d.Field("crystalSpots", &ZombieQModeManager::crystalSpots);
    d.Method("CreateQZombies", &ZombieQModeManager::CreateQZombies);
    // Invoke in CheckQZombies asks for the next wave by this name, so the two strings must match.
    d.Method("CreateQZ", &ZombieQModeManager::CreateQZ);
}

// The start values repeat the initialisers in the header; a changed default belongs in both
// places.
void ZombieQModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("curSelectLevel", &curSelectLevel, 1);
    f.Field("bothPos", &bothPos);
    f.Field("destroyObjPos", &destroyObjPos);
    f.Field("zombiesCount", &zombiesCount, 0);
    f.Field("curWave", &curWave, 0);
    f.Field("headshots", &headshots, 0);
    f.Field("killedCount", &killedCount, 0);
    f.Field("crystalBlood", &crystalBlood, 100.0f);
    f.Field("fullCrystalBlood", &fullCrystalBlood, 100.0f);
    f.Field("playTime", &playTime, 0.0f);
    f.Field("zombieQModeManager", &zombieQModeManager);
    f.Field("bossCount", &bossCount, 0);
    f.Field("mediumBossCount", &mediumBossCount, 0);
}

void ZombieQModeManager::CreateQZombies() {
    eng::Log("ZombieQModeManager: CreateQZombies");
    zombiesCount = NumericalZombieModeManager::getEnemyCountUnBoss(curSelectLevel);
    bossCount = 0;
    mediumBossCount = 0;
    // Holds the moment the mission began, not a duration.
    playTime = eng::Time::time();
    PlayerR* profile = PlayerRManager::GetPlayer();
    if (profile) {
        profile->shootCount = 0;
        profile->shoothited = 0;
    }
    curWave = 0;
    zCountOneWave = 0;
    headshots = 0;
    killedCount = 0;
    zombiesList.clear();
    const int playerLevel = profile ? profile->level : 0;
    // With a defence of 40 the crystal starts at 40 + 100 = 140; without a profile the player's
    // level counts as 0.
    crystalBlood =
        NumericalZombieModeManager::getPlayerDefense(playerLevel, curSelectLevel) + kCrystalBaseHealth;
    fullCrystalBlood = crystalBlood;
    // Has to come before the first wave, which looks at destroyObjPos to decide whether anyone
    // attacks the crystal.
    PlaceCrystal();
    CreateQZ();
}

void ZombieQModeManager::PlaceCrystal() {
    if (eng::GameObject* old = crystalObj.Get()) eng::Destroy(old);
    // Both links are cleared before the early returns, so a map without a crystal does not keep
    // the target of the last mission.
    crystalObj = nullptr;
    destroyObjPos = nullptr;
    const int map = GameR::mapManager ? GameR::mapManager->GetCurMapIndex() : 0;
    // Maps count from 1: map 2 takes crystalSpots[1], and the 0 of a missing map manager ends
    // here.
    if (!crystal || map < 1 || map > static_cast<int>(crystalSpots.size())) return;
    eng::GameObject* placed = eng::Instantiate(crystal, crystalSpots[static_cast<size_t>(map - 1)],
                                               glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!placed) {
        eng::LogError("ZombieQModeManager: cannot place the crystal \"" + crystal->path() +
                      "\"; the mission has none");
        return;
    }
    crystalObj = placed;
    destroyObjPos = placed->transform();
    const glm::vec3 at = placed->transform()->position();
    eng::Log("ZombieQModeManager: the crystal stands at (" + std::to_string(at.x) + ", " +
             std::to_string(at.y) + ", " + std::to_string(at.z) + ")");
}

ZombieQ* ZombieQModeManager::Spawn(const eng::TemplateRef& source, const glm::vec3& point) {
    eng::GameObject* object = eng::Instantiate(source, point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!object) return nullptr;
    ZombieQ* zombie = object->GetComponent<ZombieQ>();
    if (!zombie) {
        eng::LogError("ZombieQModeManager: template \"" + (source ? source->path() : std::string("?")) +
                      "\" has no ZombieQ; its object is removed");
        // zombie is null here, so the caller gets null and skips this one.
        eng::Destroy(object);
    }
    return zombie;
}

void ZombieQModeManager::CreateQZ() {
    if (GameR::gameManager) GameR::gameManager->ClearAll();
    curWave += 1;
    if (QDT* notices = QDT::qdt.Get()) notices->ShowRounds(std::to_string(curWave));
    zCountOneWave = NumericalZombieModeManager::getZombieCount(curWave, ZMB::Zombie, curSelectLevel);
    const std::vector<eng::Ref<eng::Transform>> points = RoleRules::MapPoints("FreePoint");
    // The wave size is capped by what is left to kill: with 12 zombies, 10 killed and a wave of 4,
    // two come. killedCount can stand for the number spawned because CheckQZombies starts a wave
    // once no zombie in the list lives.
    const int n = std::min(zombiesCount - killedCount, zCountOneWave);
    if (n <= 0) return;
    if (points.empty()) {
        eng::LogError("ZombieQModeManager: the map has no free points, wave " + std::to_string(curWave) +
                      " spawns nobody");
        return;
    }
    if (zombies1.empty()) {
        eng::LogError("ZombieQModeManager: no zombie templates (zombies1), wave " + std::to_string(curWave) +
                      " spawns nobody");
        return;
    }
    // Read once, so the whole wave shares health and attack; the hit rate below is asked for per
    // zombie.
    const float hp = NumericalZombieModeManager::getHp(curSelectLevel, ZMB::Zombie);
    const float atk = NumericalZombieModeManager::getAtk(curSelectLevel, ZMB::Zombie);
    for (int i = 0; i < n; ++i) {
        const eng::TemplateRef& source = zombies1[eng::Random::Range(0, static_cast<int>(zombies1.size()))];
        const eng::Transform* point = points[eng::Random::Range(0, static_cast<int>(points.size()))].Get();
        // A skipped zombie makes this wave smaller but not the mission: killedCount does not rise
        // for it, so a later wave can bring it.
        if (!point) continue;
        ZombieQ* zombie = Spawn(source, point->position());
        if (!zombie) continue;
        zombie->SetRoarTime(kWaveRoarMin, kWaveRoarMax);
        RoleImp::SetPlayerTag("Player");
        RoleImp::SetTowardTag("TowardTo");
        zombie->zType = ZType::Zombie1;
        zombie->zmb = ZMB::Zombie;
        // The start for everyone; a draw of 0 out of 0, 1 and 2 then replaces it for the crystal's
        // attackers.
        zombie->ChangeRoleState(RoleState::FindingPlayer);
        // Without a crystal no draw is made: the waves come exactly as they always did.
        if (destroyObjPos && eng::Random::Range(0, kCrystalAttackerOdds) == 0)
            zombie->ChangeRoleState(RoleState::FindingDestroyObj);
        zombie->blood = hp;
        zombie->fullBlood = hp;
        zombie->defense = 1.0f;
        zombie->attackTimeInterval = 1.0f;
        zombie->attackforce = atk;
        zombie->hitPlayRandom = NumericalZombieModeManager::getHitRate();
        zombiesList.emplace_back(zombie);
    }
}

void ZombieQModeManager::CheckQZombies() {
    // A destroyed zombie gives a null Ref, and one in RoleState::Die counts as dead even while its
    // object is still there.
    for (const eng::Ref<ZombieQ>& ref : zombiesList)
        if (const ZombieQ* zombie = ref.Get(); zombie && zombie->roleState != RoleState::Die) return;
    if (killedCount < zombiesCount + bossCount + mediumBossCount) {
        Invoke("CreateQZ", kNextWaveDelay);
        return;
    }
    if (GameR::gameManager && GameR::gameManager->EndMission(true, 0))
        eng::Log("ZombieQModeManager: mission won");
}

// The boss joins zombiesList, so CheckQZombies waits for its death too; unlike for a wave zombie,
// health and attack are not set here.
void ZombieQModeManager::ddd() {
    if (bosss.empty()) return;
    const std::vector<eng::Ref<eng::Transform>> points = RoleRules::MapPoints("FreePoint");
    if (points.empty()) return;
    const eng::Transform* point = points[eng::Random::Range(0, static_cast<int>(points.size()))].Get();
    if (!point) return;
    ZombieQ* boss = Spawn(bosss[0], point->position());
    if (!boss) return;
    boss->SetRoarTime(1, 4);
    RoleImp::SetPlayerTag("Player");
    RoleImp::SetTowardTag("TowardTo");
    boss->zmb = ZMB::Boss;
    boss->zType = ZType::Boss;
    boss->REACHTARGETDISTANCE = kBossReach;
    boss->ChangeRoleState(eng::Random::Range(0, 2) == 0 ? RoleState::RandomWalk : RoleState::FindingPlayer);
    zombiesList.emplace_back(boss);
}
