/*
 * CreateQGangsters sets up a mission and starts CheckRescuedHostage, a loop that looks for a
 * waiting hostage near the player and starts or stops the rescue bar through ShowBar. A hostage
 * that has stood up calls CheckHostage, while kills come in through CheckQGangsters. Each side
 * also tests the other's condition, CheckHostage through CheckQGangsters2 and the kill check
 * through ExtraWinCondition, so the win doesn't depend on which is finished first. The counters
 * are static and outlive a single mission, so CreateQGangsters has to set them anew.
 */
#include "missions/HostageRescueModeManager.h"

#include <algorithm>

#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "missions/Hostage.h"
#include "missions/IRoleStateHolder.h"
#include "missions/MissionPoints.h"
#include "missions/NumericalHostageRescueModeManager.h"
#include "missions/RoleRules.h"
#include "missions/Terrorist.h"
#include "missions/Terrorist2.h"
#include "missions/WaveRules.h"
#include "screens/PlayUI.h"
#include "screens/QDT.h"
#include "screens/ShowMessage.h"

ENG_DESCRIBE(HostageRescueModeManager) {
    d.Base<GangsterWaveManager>();
    d.Field("hostagePref", &HostageRescueModeManager::hostagePref);
    d.Field("hostage", &HostageRescueModeManager::hostage);
    d.Method("CreateQGangsters", &HostageRescueModeManager::CreateQGangsters);
    // CreateQGangsters stops and starts the routine by this string, so the two names must stay the
    // same.
    d.Routine("CheckRescuedHostage", &HostageRescueModeManager::CheckRescuedHostage);
}

namespace {

// Gives null for an empty reference or an object without a Hostage; the callers then count it
// neither as rescued nor as waiting.
Hostage* HostageOf(const eng::Ref<eng::Transform>& h) {
    const eng::Transform* t = h.Get();
    return t ? t->gameObject()->GetComponent<Hostage>() : nullptr;
}

}  // namespace

void HostageRescueModeManager::Awake() {
    hostageRescueModeManager = this;
    if (eng::GameObject* found = eng::GameObject::FindWithTag("Player")) player = found->transform();
}

void HostageRescueModeManager::Update() {
    // The bar ends by itself whenever play stops (a pause, the result screen): the flag follows it,
    // so the next check starts the bar again for a hostage still in reach.
    if (rescueingHostag && GameR::gameState() != GameState::GAMEPLAY) {
        rescueingHostag = false;
        barHostage = nullptr;
    }
}

void HostageRescueModeManager::ClearGuardCaches() {
    TerroristForResuedHostage::ClearHostageObjs();
    TerroristForResuedHostage2::ClearHostageObjs();
}

void HostageRescueModeManager::CreateQGangsters() {
    eng::Log("HostageRescueModeManager: CreateQGangsters level " + std::to_string(curSelectLevel));
    ResetMission();
    // CreateHostages appends to this list, so the last mission's entries must go first.
    hostagesList.clear();
    ClearGuardCaches();
    gangstersCount = NumericalHostageRescueModeManager::getGangstersCount(curSelectLevel);
    timeLimit = static_cast<float>(NumericalHostageRescueModeManager::getTimeLimit(curSelectLevel));
    // Must be set before CreateHostages, which takes it as the number to place and then overwrites
    // it with the number it did place.
    needRescueHostageCount = NumericalHostageRescueModeManager::getNeedRescueHostageCount(curSelectLevel);
    hasRescueHostageCount = 0;
    rescueingHostag = false;
    barHostage = nullptr;
    CreateQG();
    CreateHostages();
    playTime = eng::Time::time();
    if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->StartShowTime();
    // The loop has no end of its own, so without the stop a second mission would have two of them
    // driving the same bar.
    StopCoroutine("CheckRescuedHostage");
    StartCoroutine("CheckRescuedHostage");
}

void HostageRescueModeManager::CheckQGangsters() {
    eng::Log("HostageRescueModeManager: CheckQGangsters");
    CheckAfterKill();
}

void HostageRescueModeManager::CheckAI(int localFightingGCount, int localRandomWalkGCount,
                                       int localHideGCount, int localNursedHostageCount) {
    WaveRules::Running running{localFightingGCount, localRandomWalkGCount, localHideGCount};
    int guarding = localNursedHostageCount;
    for (const eng::Ref<eng::Transform>& entry : gangstersList) {
        IRoleStateHolder* gangster = WaveRules::EnemyOf(entry);
        if (!gangster) continue;
        // Holds until one gangster has been sent. With no guard and a list of one dead and two
        // fighting gangsters, the dead one is skipped, the next is sent to seek the hostages and
        // guarding becomes 1, so the last one takes a quota role.
        if (guarding <= 0) {
            const RoleState state = gangster->GetRoleState();
            // A gangster already on hostage duty is passed over here, so its role isn't restarted.
            if (state == RoleState::Die || state == RoleState::NurseHostage ||
                state == RoleState::SeekHostage)
                continue;
            gangster->ChangeRoleState(RoleState::SeekHostage);
            guarding = 1;
            continue;
        }
        WaveRules::AssignQuotaRole(*gangster, running, Quotas());
    }
}

void HostageRescueModeManager::CreateHostages() {
    if (!hostagePref) {
        eng::LogError("HostageRescueModeManager: no hostage template (hostagePref) in the scene");
        // With no hostage placed the list is empty, CheckHostage2 is true, and the mission can be
        // won by kills alone.
        needRescueHostageCount = 0;
        return;
    }
    // If 3 are asked for and the map has 2 live points, 2 hostages are placed and the count drops
    // to 2. An instantiation that yields null lowers it in the same way.
    for (eng::Transform* point : PickDistinctPoints(RoleRules::MapPoints("BombBreak"), needRescueHostageCount,
                                                    "hostage-rescue mission: hostages"))
        if (eng::GameObject* h = eng::Instantiate(hostagePref, point->position(), glm::quat(1, 0, 0, 0)))
            hostagesList.push_back(h->transform());
    // The win waits for the hostages that are there to rescue.
    needRescueHostageCount = static_cast<int>(hostagesList.size());
}

void HostageRescueModeManager::ShowBar(eng::Transform* h) {
    // Without the notices no bar runs, and the flag must not say otherwise once they are there.
    QDT* q = QDT::qdt.Get();
    if (q) q->ShowRescueHostage(h != nullptr, h);
    rescueingHostag = q && h;
    barHostage = rescueingHostag ? h : nullptr;
}

eng::Routine HostageRescueModeManager::CheckRescuedHostage() {
    for (;;) {
        eng::Transform* candidate = nullptr;
        const eng::Transform* me = player.Get();
        for (const eng::Ref<eng::Transform>& ref : hostagesList) {
            const Hostage* h = HostageOf(ref);
            // Without a player no hostage qualifies, so the pass ends by stopping the bar.
            if (!me || !h || h->bRescued) continue;
            // The first hostage in list order within reach is taken, not the nearest: with the
            // first at 2.4 and the second at 1.0, the first gets the bar.
            if (Distance2Pos(ref->position(), me->position()) <= kReach) {
                candidate = ref.Get();
                break;
            }
        }
        if (candidate) {
            // The flag alone isn't enough: the bar may be running for another hostage, or
            // barHostage may have become empty because its object is gone.
            const bool barRuns = rescueingHostag && barHostage.Get() == candidate;
            // Outside play a bar would end at once; the next check in play starts it.
            if (!barRuns && GameR::gameState() == GameState::GAMEPLAY) {
                // A bar for another hostage is stopped before the new one starts. If ShowBar finds
                // no QDT, rescueingHostag stays false and the next pass tries again.
                if (rescueingHostag) ShowBar(nullptr);
                ShowBar(candidate);
            }
        } else {
            ShowBar(nullptr);
        }
        co_await eng::WaitForSeconds(kCheckSeconds);
    }
}

// Counts afresh from the list instead of adding one, so a repeated call can't count a hostage
// twice. With two hostages and one of them up, rescued and remaining are both 1 and the result is
// false.
bool HostageRescueModeManager::CheckHostage() {
    int rescued = 0, remaining = 0;
    for (const eng::Ref<eng::Transform>& ref : hostagesList) {
        if (const Hostage* h = HostageOf(ref)) ++(h->bRescued ? rescued : remaining);
    }
    hasRescueHostageCount = rescued;
    if (remaining > 0) {
        ShowMessage::showMsg("Rescue Hostage Sccessfully\r\n,Please Rescue Next Hostage");
        if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->updatePlayData();
        return false;
    }
    // True is returned even when gangsters are left; the win then comes from the check after a
    // later kill.
    if (CheckQGangsters2()) Win();
    return true;
}

// Both tests are needed. Between waves nobody is alive, yet with 5 of 10 killed the mission must
// go on.
bool HostageRescueModeManager::CheckQGangsters2() const {
    return WaveRules::CountAlive(gangstersList).alive == 0 && killedCount >= gangstersCount;
}

// An empty list gives true, and an entry whose hostage no longer exists doesn't block the win.
bool HostageRescueModeManager::CheckHostage2() const {
    return std::none_of(hostagesList.begin(), hostagesList.end(), [](const eng::Ref<eng::Transform>& ref) {
        const Hostage* h = HostageOf(ref);
        return h && !h->bRescued;
    });
}

float HostageRescueModeManager::Distance2Pos(const glm::vec3& pos1, const glm::vec3& pos2) {
    return RoleRules::Distance2Pos(pos1, pos2);
}

// The values repeat the initializers in the class, such as 2 for curSelectLevel, so a changed
// default has to be changed in both places.
void HostageRescueModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("hostageRescueModeManager", &hostageRescueModeManager);
    f.Field("ai", &ai, 1);
    f.Field("gangstersCount", &gangstersCount, 0);
    f.Field("needRescueHostageCount", &needRescueHostageCount, 0);
    f.Field("hasRescueHostageCount", &hasRescueHostageCount, 0);
    f.Field("timeLimit", &timeLimit, 0.0f);
    f.Field("curWave", &curWave, 0);
    f.Field("curSelectLevel", &curSelectLevel, 2);
    f.Field("passedLevel", &passedLevel, 1);
    f.Field("killedCount", &killedCount, 0);
    f.Field("headshots", &headshots, 0);
    f.Field("playTime", &playTime, 0.0f);
    f.Field("rescueingHostag", &rescueingHostag, false);
}
