/*
 * Runs a gangster mission as a loop of waves: CreateQG draws a size and role quotas, spawns at
 * free points and has the derived manager run its check. CheckAfterKill then counts the living,
 * and either schedules the next wave by name, ends the mission through Win, or hands out roles.
 * The counters live in the derived class and are reached through the references Counters()
 * returns, while the current wave's list, points and quotas are kept here.
 */
#include "missions/GangsterWaveManager.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "engine/log/Log.h"
#include "missions/NumericalFactory.h"
#include "missions/RoleI.h"
#include "missions/Terrorist2.h"
#include "player/PlayerRManager.h"
#include "screens/PlayUI.h"
#include "screens/QDT.h"

ENG_DESCRIBE(GangsterWaveManager) {
    d.Field("gangsterAK47", &GangsterWaveManager::gangsterAK47);
    d.Field("gangsterM4", &GangsterWaveManager::gangsterM4);
    d.Method("CreateQG", &GangsterWaveManager::CreateQG);
}

namespace {
void Debug(const std::string& label, int value) { eng::Log(label + std::to_string(value)); }
}  // namespace

// ---- The wave -----------------------------------------------------------------------------------

void GangsterWaveManager::ResetMission() {
    PlayerR& profile = *PlayerRManager::GetPlayer();
    profile.shootCount = 0;
    profile.shoothited = 0;
    // The struct is const but its members are references, so these assignments write straight into
    // the manager's static counters.
    const WaveCounters c = Counters();
    c.curWave = 0;
    c.headshots = 0;
    c.killedCount = 0;
    gangstersList.clear();
    gPoints.clear();
    // A wave still pending from an earlier mission on this scene must not spawn into this one.
    CancelInvoke("CreateQG");
}

void GangsterWaveManager::CreateQG() {
    const WaveCounters c = Counters();
    if (GameR::gameManager) GameR::gameManager->ClearAll();
    c.curWave += 1;
    // The list holds one wave only; leftovers from the previous wave would otherwise enter the
    // living count that decides when this one is cleared.
    gangstersList.clear();
    if (QDT* q = QDT::qdt.Get()) q->ShowRounds(std::to_string(c.curWave));

    gCountOneWave = WaveRules::DrawWaveSize();
    Debug("One Wave Gangster Count:", gCountOneWave);
    // Quotas() returns a copy, so the drawn numbers have to be stored back into the three fields
    // before the check reads them again.
    WaveQuotas quotas = Quotas();
    WaveRules::DrawQuotas(c.ai, gCountOneWave, quotas);
    fightingGCount = quotas.fighting;
    randomWalkGCount = quotas.roaming;
    hideGCount = quotas.hiding;
    Debug("fightingGCount:", fightingGCount);
    Debug("randomWalkGCount:", randomWalkGCount);
    Debug("hideGCount:", hideGCount);

    gPoints = WaveRules::FreePoints();
    Debug("Make Gangster Cur Map:", GameR::mapManager ? GameR::mapManager->GetCurMapIndex() : 0);
    // The last wave brings only the gangsters the mission has left; the quotas stay as drawn.
    const int count = std::min(c.gangstersCount - c.killedCount, gCountOneWave);
    // With 7 gangsters in the mission, 5 killed and a drawn size of 4, min(7 - 5, 4) spawns 2.
    Debug("Cur Wave gCount:", count);
    if (gPoints.empty()) return;
    // The lambda calls the virtual MakeGangsters, so a manager's override decides what appears at
    // each point.
    WaveRules::SpawnAtDistinctPoints(gPoints, count, ManagerName(),
                                     [this](const glm::vec3& at) { MakeGangsters(at); });
    RunCheck();
}

Terrorist2* GangsterWaveManager::MakeGangsters(glm::vec3 pos) {
    // The integer range leaves out its upper bound, giving 0 or 1.
    const int gun = eng::Random::Range(0, 2);
    const std::string who =
        std::string(ManagerName()) + (gun == GType::GTM4 ? ".gangsterM4" : ".gangsterAK47");
    const eng::TemplateRef source =
        WaveRules::DrawTemplate(gun == GType::GTM4 ? gangsterM4 : gangsterAK47, who);
    if (!source) return nullptr;
    eng::GameObject* object = eng::Instantiate(source, pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!object) return nullptr;
    auto* gangster = object->GetComponent<Terrorist2>();
    if (!gangster) {
        // Not an enemy this mission can count: left in the scene it would stand there for ever.
        eng::LogError(who + ": template \"" + source->path() + "\" has no Terrorist2; removed");
        eng::Destroy(object);
        return nullptr;
    }
    gangster->gtType = gun;
    RoleI::SetPlayerTag("Player");
    RoleI::SetTowardTag("TowardTo");
    // The numbers start from the gangster's own values for this gun, are adjusted by the factory,
    // and are then written back to the component.
    RoleNumbers numbers = WaveRules::NumbersOf(*gangster, gun);
    NumericalFactory::EquipZombieNumerical(numbers, false);
    WaveRules::ApplyNumbers(*gangster, numbers);
    // Listing comes last, so an object that failed one of the tests above never counts as a living
    // gangster.
    gangstersList.emplace_back(object->transform());
    return gangster;
}

// ---- The check ----------------------------------------------------------------------------------

WaveCount GangsterWaveManager::CountGangsters() {
    const WaveCount count = WaveRules::CountAlive(gangstersList);
    const WaveCounters c = Counters();
    Debug("Left Gangsters Count:", count.alive);
    Debug("killedCount:", c.killedCount);
    Debug("gangstersCount:", c.gangstersCount);
    return count;
}

void GangsterWaveManager::CheckAfterKill() {
    const WaveCount count = CountGangsters();
    if (count.alive == 0) {
        const WaveCounters c = Counters();
        // Kills decide here, not spawns: with 6 gangsters in the mission and 4 killed, an empty
        // field brings another wave, and at 6 killed the mission can be won. A wave that placed
        // fewer gangsters than planned is therefore made up for by later ones.
        if (c.killedCount < c.gangstersCount) {
            ScheduleNextWave();
        } else {
            if (ExtraWinCondition()) Win();
            if (!WinContinuesCheck()) return;
        }
    }
    // Also reached with nobody alive, when the next wave is pending or the manager continues after
    // a win, so the HUD still shows the latest kill.
    AssignRolesAndRefresh(count);
}

void GangsterWaveManager::AssignRolesAndRefresh(const WaveCount& count) {
    eng::Log("localFightingGCount:" + std::to_string(count.fighting) + " localRandomWalkGCount:" +
             std::to_string(count.roaming) + " localHideGCount:" + std::to_string(count.hiding));
    // Goes through the virtual so that a manager can put its own assignment ahead of the quota
    // hand-out.
    AssignRoles(count);
    if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->updatePlayData();
}

void GangsterWaveManager::CheckAI(int localFightingGCount, int localRandomWalkGCount, int localHideGCount) {
    // The counts say how many living gangsters hold each role now, and Quotas() says how many
    // should; the braces must keep the order fighting, roaming, hiding.
    WaveRules::AssignRoles(gangstersList, {localFightingGCount, localRandomWalkGCount, localHideGCount},
                           Quotas());
}

void GangsterWaveManager::ScheduleNextWave() {
    // Two checks that both find the wave cleared (bodies of one blast) still bring one wave.
    if (IsInvoking("CreateQG")) return;
    Invoke("CreateQG", WaveRules::kNextWaveDelay);
}

void GangsterWaveManager::Win() {
    if (!GameR::gameManager) {
        eng::LogError(std::string(ManagerName()) + ": no mission controller; the win is not recorded");
        return;
    }
    // The line is logged only when EndMission returns true, so a repeated check after the end does
    // not report a second win.
    if (GameR::gameManager->EndMission(true, 0)) eng::Log(std::string(ManagerName()) + ": mission won");
}
