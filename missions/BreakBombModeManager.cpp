/*
 * Runs the bomb mission from its start to its win. CreateQGangsters resets the counters, spawns
 * gangsters and bombs, and starts a coroutine that looks for a bomb in reach and starts or stops
 * the defuse bar. A defuse comes back through CheckBreakBombs and a kill through CheckQGangsters;
 * each side also asks about the other half of the goal, so the win falls to whichever finishes
 * last. breakingBomb and barBomb together describe the running bar and are changed together.
 */
#include "missions/BreakBombModeManager.h"

#include <algorithm>

#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "missions/BreakBomb.h"
#include "missions/MissionPoints.h"
#include "missions/NumericalBreakBombModeManager.h"
#include "missions/RoleRules.h"
#include "missions/WaveRules.h"
#include "screens/PlayUI.h"
#include "screens/QDT.h"
#include "screens/ShowMessage.h"

ENG_DESCRIBE(BreakBombModeManager) {
    d.Base<GangsterWaveManager>();
    d.Field("bombPref", &BreakBombModeManager::bombPref);
    d.Method("CreateQGangsters", &BreakBombModeManager::CreateQGangsters);
    // StartCoroutine and StopCoroutine find the check by this name, so the string must match
    // theirs.
    d.Routine("CheckBreakBomb", &BreakBombModeManager::CheckBreakBomb);
}

namespace {

// Gives null both when the reference no longer resolves and when the object has no BreakBomb, so
// callers treat a vanished bomb as not armed.
BreakBomb* BombOf(const eng::Ref<eng::Transform>& bomb) {
    const eng::Transform* t = bomb.Get();
    return t ? t->gameObject()->GetComponent<BreakBomb>() : nullptr;
}

}  // namespace

void BreakBombModeManager::Awake() {
    breakBombModeManager = this;
    if (eng::GameObject* found = eng::GameObject::FindWithTag("Player")) player = found->transform();
}

void BreakBombModeManager::Update() {
    // The bar ends by itself whenever play stops (a pause, the result screen): the flag follows it,
    // so the next check starts the bar again for a bomb still in reach.
    if (breakingBomb && GameR::gameState() != GameState::GAMEPLAY) {
        breakingBomb = false;
        barBomb = nullptr;
    }
}

void BreakBombModeManager::CreateQGangsters() {
    eng::Log("BreakBombModeManager: CreateQGangsters level " + std::to_string(curSelectLevel));
    ResetMission();
    bombsList.clear();
    gangstersCount = NumericalBreakBombModeManager::getGangstersCount(curSelectLevel);
    needBreakBombCount = NumericalBreakBombModeManager::getNeedBreakBombCount(curSelectLevel);
    // Fifteen seconds a bomb and thirty a gangster: 2 bombs and 10 gangsters give 30 + 300 = 330
    // s. It is worked out before CreateBombs, so it keeps the level's planned bomb count even when
    // fewer are placed.
    timeLimit = static_cast<float>(needBreakBombCount * 15 + gangstersCount * 30);
    hasBreakedBombCount = 0;
    breakingBomb = false;
    barBomb = nullptr;
    CreateQG();
    CreateBombs();
    playTime = eng::Time::time();
    if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->StartShowTime();
    // Stopping first keeps a restarted mission from running two proximity checks at once.
    StopCoroutine("CheckBreakBomb");
    StartCoroutine("CheckBreakBomb");
}

void BreakBombModeManager::CheckQGangsters() {
    eng::Log("BreakBombModeManager: CheckQGangsters");
    CheckAfterKill();
}

void BreakBombModeManager::CreateBombs() {
    if (!bombPref) {
        eng::LogError("BreakBombModeManager: no bomb template (bombPref) in the scene");
        // The list stays empty here, so CheckBreakBombs2 holds and the gangsters alone decide the
        // mission.
        needBreakBombCount = 0;
        return;
    }
    for (eng::Transform* point : PickDistinctPoints(RoleRules::MapPoints("BombBreak"), needBreakBombCount,
                                                    "bomb-defusal mission: bombs")) {
        // The bomb keeps the template's own rotation.
        eng::GameObject* bomb = eng::Instantiate(bombPref);
        if (!bomb) continue;
        bomb->transform()->SetPosition(point->position());
        bombsList.push_back(bomb->transform());
    }
    // The win waits for the bombs that are there to defuse.
    needBreakBombCount = static_cast<int>(bombsList.size());
}

void BreakBombModeManager::ShowBar(eng::Transform* bomb) {
    // Without the notices no bar runs, and the flag must not say otherwise once they are there.
    QDT* q = QDT::qdt.Get();
    if (q) q->ShowBreakBomb(bomb != nullptr, bomb);
    breakingBomb = q && bomb;
    barBomb = breakingBomb ? bomb : nullptr;
}

eng::Routine BreakBombModeManager::CheckBreakBomb() {
    for (;;) {
        eng::Transform* candidate = nullptr;
        const eng::Transform* me = player.Get();
        // The first armed bomb in list order within reach is taken, not the nearest one. Without a
        // player there is no candidate, which stops the bar below.
        for (const eng::Ref<eng::Transform>& ref : bombsList) {
            const BreakBomb* bomb = BombOf(ref);
            if (!me || !bomb || bomb->bBreaked) continue;
            if (Distance2Pos(ref->position(), me->position()) <= kReach) {
                candidate = ref.Get();
                break;
            }
        }
        if (candidate) {
            // A bar left over from a bomb that has gone (defused next to this one) is no bar.
            const bool barRuns = breakingBomb && barBomb.Get() == candidate;
            // Outside play a bar would end at once; the next check in play starts it.
            if (!barRuns && GameR::gameState() == GameState::GAMEPLAY) {
                // A flag still set here belongs to a bar on another bomb, which has to end before
                // the new one starts.
                if (breakingBomb) ShowBar(nullptr);
                ShowBar(candidate);
            }
        } else {
            ShowBar(nullptr);
        }
        co_await eng::WaitForSeconds(kCheckSeconds);
    }
}

// BreakBomb::Breaked calls this before it destroys the bomb, so the defused one still resolves and
// can be counted. With three bombs and the first just defused, remaining is 2, the defuse count
// rises by 1 and the toast appears.
bool BreakBombModeManager::CheckBreakBombs() {
    int remaining = 0;
    for (const eng::Ref<eng::Transform>& ref : bombsList) {
        BreakBomb* bomb = BombOf(ref);
        if (!bomb) continue;
        if (!bomb->bBreaked) {
            ++remaining;
        } else if (!bomb->counted) {
            // Each bomb counts once, however often the bar repeats its message.
            bomb->counted = true;
            ++hasBreakedBombCount;
        }
    }
    if (remaining > 0) {
        ShowMessage::showMsg("Disarm Bomb Successfully\r\n,Please Disarm Next Bomb");
        if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->updatePlayData();
        return false;
    }
    // With gangsters left nothing more happens here; the last kill then wins through
    // CheckQGangsters.
    if (CheckQGangsters2()) Win();
    return true;
}

bool BreakBombModeManager::CheckQGangsters2() const {
    // Both tests are needed, because between waves nobody is alive although more are to come.
    // After 4 kills of 10 the alive count can be 0, but 4 >= 10 fails.
    return WaveRules::CountAlive(gangstersList).alive == 0 && killedCount >= gangstersCount;
}

bool BreakBombModeManager::CheckBreakBombs2() const {
    // Destroyed bombs and an empty list pass as defused; one existing bomb without the mark is
    // enough to fail.
    return std::none_of(bombsList.begin(), bombsList.end(), [](const eng::Ref<eng::Transform>& ref) {
        const BreakBomb* bomb = BombOf(ref);
        return bomb && !bomb->bBreaked;
    });
}

float BreakBombModeManager::Distance2Pos(const glm::vec3& pos1, const glm::vec3& pos2) {
    return RoleRules::Distance2Pos(pos1, pos2);
}

void BreakBombModeManager::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("breakBombModeManager", &breakBombModeManager);
    f.Field("ai", &ai, 1);
    f.Field("gangstersCount", &gangstersCount, 0);
    f.Field("needBreakBombCount", &needBreakBombCount, 0);
    f.Field("hasBreakedBombCount", &hasBreakedBombCount, 0);
    f.Field("timeLimit", &timeLimit, 0.0f);
    f.Field("curWave", &curWave, 0);
    f.Field("curSelectLevel", &curSelectLevel, 1);
    f.Field("killedCount", &killedCount, 0);
    f.Field("headshots", &headshots, 0);
    f.Field("playTime", &playTime, 0.0f);
    f.Field("breakingBomb", &breakingBomb, false);
}
