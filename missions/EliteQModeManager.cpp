/*
 * Spawns mixed waves of zombies and gangsters until the kills reach gzCount. CreateQGAndZ resets
 * the mission and spawns the first wave; after that CheckQAndC, called when an enemy dies, counts
 * the living, schedules the next CreateQGZ when none is left and hands out roles. Spawning,
 * counting and role assignment share gzList, and the quotas drawn in CreateQGZ are the targets
 * CheckAI passes on.
 */
#include "missions/EliteQModeManager.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "missions/NumericalEliteModeManager.h"
#include "missions/NumericalFactory.h"
#include "missions/RoleI.h"
#include "missions/RoleImp.h"
#include "missions/Terrorist.h"
#include "missions/ZombieQ.h"
#include "player/PlayerRManager.h"
#include "screens/QDT.h"

ENG_DESCRIBE(EliteQModeManager) {
    d.Field("gangsterAK47", &EliteQModeManager::gangsterAK47);
    d.Field("gangsterM4", &EliteQModeManager::gangsterM4);
    d.Field("zombies", &EliteQModeManager::zombies);
    d.Method("CreateQGAndZ", &EliteQModeManager::CreateQGAndZ);
    // Invoke, IsInvoking and CancelInvoke below use this name, so the string must stay the same in
    // all of them.
    d.Method("CreateQGZ", &EliteQModeManager::CreateQGZ);
}

namespace {
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);
void Debug(const std::string& label, int value) { eng::Log(label + std::to_string(value)); }
}  // namespace

void EliteQModeManager::CreateQGAndZ() {
    eng::Log("EliteQModeManager: CreateQGAndZ");
    gzList.clear();  // the previous mission's enemies; the first wave's clean-up destroys them
    gPoints.clear();
    playTime = eng::Time::time();
    PlayerR& profile = *PlayerRManager::GetPlayer();
    profile.shootCount = 0;
    profile.shoothited = 0;
    // gzCount, headshots and killedCount are static and outlive any one manager, so a mission
    // start has to reset them. curWave goes to 0 because CreateQGZ raises it before using it,
    // which makes the first wave number 1.
    gzCount = kEndless;
    curWave = 0;
    headshots = 0;
    killedCount = 0;
    CancelInvoke("CreateQGZ");  // a wave still pending from an earlier mission on this scene
    CreateQGZ();
    CheckQAndC();
}

void EliteQModeManager::CreateQGZ() {
    if (GameR::gameManager) GameR::gameManager->ClearAll();
    curWave += 1;
    if (QDT* q = QDT::qdt.Get()) q->ShowRounds(std::to_string(curWave));
    gzCountOneWave = NumericalEliteModeManager::getZORGCount(curWave);

    // The struct carries the three quotas into the draw and the results back to the members, where
    // CheckAI reads them for as long as this wave lasts.
    WaveQuotas quotas{fightingGZCount, randomWalkGZCount, hideGZCount};
    WaveRules::DrawQuotas(ai, gzCountOneWave, quotas);
    fightingGZCount = quotas.fighting;
    randomWalkGZCount = quotas.roaming;
    hideGZCount = quotas.hiding;
    eng::Log(std::to_string(randomWalkGZCount));
    eng::Log(std::to_string(hideGZCount));
    eng::Log(std::to_string(gzCountOneWave));

    gPoints = WaveRules::FreePoints();
    // Caps the wave at what the mission still lacks: with 3 enemies to go and a wave size of 5,
    // only 3 are spawned.
    const int count = std::min(gzCount - killedCount, gzCountOneWave);
    if (gPoints.empty()) return;
    WaveRules::SpawnAtDistinctPoints(gPoints, count, "EliteQModeManager",
                                     [this](const glm::vec3& at) { MakeGAndZ(at); });
}

void EliteQModeManager::MakeGAndZ(glm::vec3 pos) {
    // The integer draw leaves out its upper bound, so it runs from 0 to 9: the values 3 to 9 give
    // a zombie, and 0, 1 and 2 a gangster.
    if (eng::Random::Range(0, 10) > 2)
        MakeZombie(pos);
    else
        MakeGangster(pos);
}

eng::GameObject* EliteQModeManager::MakeGangster(glm::vec3 pos) {
    // Draws 0 or 1, which are GTAK47 and GTM4; sniper and knife gangsters do not occur in this
    // mode.
    const int gun = eng::Random::Range(0, 2);
    const std::string who =
        gun == GType::GTM4 ? "EliteQModeManager.gangsterM4" : "EliteQModeManager.gangsterAK47";
    const eng::TemplateRef source =
        WaveRules::DrawTemplate(gun == GType::GTM4 ? gangsterM4 : gangsterAK47, who);
    if (!source) return nullptr;
    eng::GameObject* object = eng::Instantiate(source, pos, kIdentity);
    if (!object) return nullptr;
    auto* gangster = object->GetComponent<Terrorist>();
    // An object without Terrorist is destroyed before it reaches gzList, so the checks never have
    // to deal with it.
    if (!gangster) {
        eng::LogError(who + ": template \"" + source->path() + "\" has no Terrorist; removed");
        eng::Destroy(object);
        return nullptr;
    }
    gangster->gtType = gun;
    RoleI::SetPlayerTag("Player");
    RoleI::SetTowardTag("TowardTo");
    // Three steps in a fixed order: read the gangster's own numbers, rework them for this wave,
    // then put the result back on him.
    RoleNumbers numbers = WaveRules::NumbersOf(*gangster, gun);
    NumericalFactory::EquipZombieEliteModeNumerical(numbers, false, curWave, gzCountOneWave);
    WaveRules::ApplyNumbers(*gangster, numbers);
    gzList.emplace_back(object->transform());
    return object;
}

eng::GameObject* EliteQModeManager::MakeZombie(glm::vec3 pos) {
    int look = 0;
    const eng::TemplateRef source = WaveRules::DrawTemplate(zombies, "EliteQModeManager.zombies", &look);
    if (!source) return nullptr;
    eng::GameObject* object = eng::Instantiate(source, pos, kIdentity);
    if (!object) return nullptr;
    auto* zombie = object->GetComponent<ZombieQ>();
    if (!zombie) {
        eng::LogError("EliteQModeManager.zombies: template \"" + source->path() +
                      "\" has no ZombieQ; removed");
        eng::Destroy(object);
        return nullptr;
    }
    RoleImp::SetPlayerTag("Player");
    RoleImp::SetTowardTag("TowardTo");
    // DrawTemplate reports the drawn index through look, so reordering the zombies list changes
    // which look number a template gets.
    zombie->zType = look;
    gzList.emplace_back(object->transform());
    return object;
}

void EliteQModeManager::CheckQAndC() {
    // The list is never emptied in a mission; entries of bodies already cleared only cost the walk.
    std::erase_if(gzList, [](const eng::Ref<eng::Transform>& entry) { return !entry; });
    const WaveCount count = WaveRules::CountAlive(gzList, RoleState::FindingPlayer);
    Debug("Left Gangsters Count:", count.alive);
    Debug("killedCount:", killedCount);
    Debug("gangstersCount:", gzCount);
    if (count.alive == 0) {
        if (killedCount < gzCount) {
            // Another check that finds nobody alive during the delay must not queue a second wave.
            if (!IsInvoking("CreateQGZ")) Invoke("CreateQGZ", WaveRules::kNextWaveDelay);
        } else if (GameR::gameManager) {
            GameR::gameManager->EndMission(true, 0);
        }
    }
    eng::Log("localFightingGCount:" + std::to_string(count.fighting) + " localRandomWalkGCount:" +
             std::to_string(count.roaming) + " localHideGCount:" + std::to_string(count.hiding));
    CheckAI(count.fighting, count.roaming, count.hiding);
}

void EliteQModeManager::CheckAI(int localFightingGZCount, int localRandomWalkGZCount, int localHideGZCount) {
    // The first triple is what each role has now, the second what the wave should have. Both are
    // filled by position and must keep the order fighting, roaming, hiding.
    WaveRules::AssignRoles(gzList, {localFightingGZCount, localRandomWalkGZCount, localHideGZCount},
                           {fightingGZCount, randomWalkGZCount, hideGZCount}, RoleState::FindingPlayer);
}

void EliteQModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("eliteQModeManager", &eliteQModeManager);
    f.Field("ai", &ai, 1);
    f.Field("gzCount", &gzCount, kEndless);
    f.Field("killedCount", &killedCount, 0);
    f.Field("headshots", &headshots, 0);
    f.Field("playTime", &playTime, 0.0f);
}
