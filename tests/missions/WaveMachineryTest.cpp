// The wave machinery the gangster missions share, run through the competitive mission's manager
// (the plain form of the check): wave sizes and quotas, the template by gun, distinct free points and
// their clamp, the role hand-out, the next wave 3 s after a cleared one, and the win.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "WaveTestSupport.h"
#include "missions/GangsterQModeManager.h"
#include "missions/RoleI.h"
#include "missions/Terrorist2.h"
#include "missions/WaveRules.h"

namespace {

using wavetest::WaveWorld;

class WaveMachineryTest : public WaveWorld {
protected:
    void SetUp() override {
        WaveWorld::SetUp();
        data->Write("templates/fixture/AK.json",
                    wavetest::EnemyTemplate("GangsterAK", "Gangsters", "Terrorist2"));
        data->Write("templates/fixture/M4.json",
                    wavetest::EnemyTemplate("GangsterM4", "Gangsters", "Terrorist2"));
        GameR::modeManager->curMode = GameMode::CompetitiveMode;
        manager = AddManager<GangsterQModeManager>();
        manager->gangsterAK47 = {eng::LoadTemplate("templates/fixture/AK.json")};
        manager->gangsterM4 = {eng::LoadTemplate("templates/fixture/M4.json")};
    }

    /// What a gangster's death handler does: count the kill, tag the body, Die, the mode's check.
    void Kill(IRoleStateHolder* gangster) {
        ++GangsterQModeManager::killedCount;
        dynamic_cast<eng::Component*>(gangster)->gameObject()->tag = "GangstersDeath";
        gangster->ChangeRoleState(RoleState::Die);
        manager->CheckQGangsters();
    }
    void KillWave() {
        for (IRoleStateHolder* gangster : Alive(manager->gangstersList)) Kill(gangster);
    }
    std::vector<IRoleStateHolder*> Wave() const { return Alive(manager->gangstersList); }

    GangsterQModeManager* manager = nullptr;
};

TEST_F(WaveMachineryTest, QuotasFollowTheAiLevelAndKeepTheirValueWhenNotDrawn) {
    const struct {
        int ai, waveSize;
        uint32_t draws;
        WaveQuotas expected;  // from a previous wave's 7, 7, 7
    } cases[] = {
        {1, 2, kBottom, {1, 1, 7}},  // b = 1.1: one fighter, one roamer, nothing left to hide
        {1, 2, kTop, {1, 1, 7}},      {1, 3, kBottom, {1, 1, 1}}, {1, 5, kTop, {1, 1, 1}},
        {0, 5, kTop, {1, 1, 1}},      {30, 5, kTop, {4, 1, 7}},  // b = 4: four fight, the one left roams
        {100, 5, kTop, {5, 7, 7}},  // b capped at the wave size: the whole wave may fight
        {100, 5, kBottom, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ai " << c.ai << " wave " << c.waveSize << " draws " << c.draws);
        AllDraws(c.draws);
        WaveQuotas quotas{7, 7, 7};
        WaveRules::DrawQuotas(c.ai, c.waveSize, quotas);
        EXPECT_EQ(std::tie(quotas.fighting, quotas.roaming, quotas.hiding),
                  std::tie(c.expected.fighting, c.expected.roaming, c.expected.hiding));
    }
}

TEST_F(WaveMachineryTest, AWaveSpawnsItsDrawnSizeWithOneFighterOneRoamerAndOneHiderAtAiOne) {
    const struct {
        uint32_t draws;
        int size;
        int hiders;
        const char* name;  // the gun's template: all draws at the bottom take the AK47, at the top the M4
        int gun;
    } cases[] = {
        {kBottom, 2, 0, "GangsterAK", GType::GTAK47},
        {kTop, 5, 1, "GangsterM4", GType::GTM4},
    };
    Points(6);
    GangsterQModeManager::eCount = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        AllDraws(c.draws);
        manager->CreateQGangsters();
        const std::vector<IRoleStateHolder*> wave = Wave();
        ASSERT_EQ(static_cast<int>(wave.size()), c.size);
        EXPECT_EQ(manager->gCountOneWave, c.size);
        EXPECT_EQ(CountIn(wave, RoleState::Fighting), 1);
        EXPECT_EQ(CountIn(wave, RoleState::RandomWalk), 1);
        EXPECT_EQ(CountIn(wave, RoleState::Hide), c.hiders);
        // The rest keep the state they were spawned with until a role frees up.
        EXPECT_EQ(CountIn(wave, RoleState::Idle), c.size - 2 - c.hiders);
        for (IRoleStateHolder* enemy : wave) {
            auto* gangster = dynamic_cast<Terrorist2*>(enemy);
            EXPECT_EQ(gangster->gameObject()->name, c.name);
            EXPECT_EQ(gangster->gtType, c.gun);
            EXPECT_FLOAT_EQ(gangster->defense, 1.0f);  // the competitive formulas
            EXPECT_FLOAT_EQ(gangster->roleAi, 1.0f);
        }
        EXPECT_EQ(RoleI::playerTag, "Player");
        EXPECT_EQ(RoleI::towardTag, "TowardTo");
        EXPECT_EQ(GangsterQModeManager::curWave, 1);
    }
}

TEST_F(WaveMachineryTest, TheLastWaveBringsWhatIsLeftOnce3sAfterTheWaveIsClearedAndClearsItsBodies) {
    Points(6);
    GangsterQModeManager::eCount = 8;
    AllDraws(kTop);  // waves of 5
    manager->CreateQGangsters();
    ASSERT_EQ(Wave().size(), 5u);
    KillWave();
    manager->CheckQGangsters();  // a second check that finds the wave cleared brings no second wave
    EXPECT_EQ(Tagged("GangstersDeath"), 5);
    Seconds(2.9f);
    EXPECT_EQ(GangsterQModeManager::curWave, 1);
    EXPECT_EQ(Tagged("GangstersDeath"), 5);
    Seconds(0.2f);
    EXPECT_EQ(GangsterQModeManager::curWave, 2);
    EXPECT_EQ(Tagged("GangstersDeath"), 0);  // the previous wave's bodies are gone
    EXPECT_EQ(manager->gCountOneWave, 5);
    EXPECT_EQ(Wave().size(), 3u);  // 8 − 5 killed
    EXPECT_EQ(manager->gangstersList.size(), 3u);
    Seconds(4.0f);
    EXPECT_EQ(GangsterQModeManager::curWave, 2);
    EXPECT_FALSE(Over());
}

TEST_F(WaveMachineryTest, AFreePointNodeWithFourChildrenOffersFivePoints) {
    const glm::vec3 node{1.0f, 0.0f, 1.0f};
    const std::vector<glm::vec3> children = {{4, 0, 1}, {7, 0, 1}, {1, 0, 4}, {1, 0, 7}};
    Points(node, children, 1);  // and one inactive child, never used
    GangsterQModeManager::eCount = 5;
    AllDraws(kTop);  // a wave of 5
    manager->CreateQGangsters();
    std::set<std::tuple<float, float, float>> at;
    for (const auto& entry : manager->gangstersList) {
        const glm::vec3 p = entry->position();
        at.insert({p.x, p.y, p.z});
    }
    std::set<std::tuple<float, float, float>> expected{{node.x, node.y, node.z}};
    for (const glm::vec3& p : children) expected.insert({p.x, p.y, p.z});
    EXPECT_EQ(manager->gangstersList.size(), 5u);
    EXPECT_EQ(at, expected);  // each gangster on its own point, the node itself one of them
}

TEST_F(WaveMachineryTest, AWaveLargerThanTheMapsPointsIsClampedAndTheMissionIsStillWon) {
    Points(3);
    GangsterQModeManager::eCount = 5;
    AllDraws(kTop);  // waves of 5
    manager->CreateQGangsters();
    EXPECT_EQ(Wave().size(), 3u);
    EXPECT_TRUE(log.Contains("needs more points than the 3 free points")) << log.All();
    KillWave();
    Seconds(3.1f);
    EXPECT_EQ(Wave().size(), 2u);  // the two the first wave could not place
    KillWave();
    EXPECT_TRUE(Won());
    EXPECT_EQ(GangsterQModeManager::killedCount, 5);
    EXPECT_EQ(Count("GangsterQModeManager: mission won"), 1);
}

TEST_F(WaveMachineryTest, WithoutFreePointsNothingSpawnsAndNoCheckRuns) {
    GangsterQModeManager::eCount = 5;
    manager->CreateQGangsters();
    EXPECT_TRUE(manager->gangstersList.empty());
    EXPECT_EQ(GangsterQModeManager::curWave, 1);
    EXPECT_FALSE(log.Contains("Left Gangsters Count:"));
    EXPECT_FALSE(manager->IsInvoking("CreateQG"));
    EXPECT_TRUE(log.Contains("GenerateGangstersPoints")) << log.All();  // the missing content is named
}

TEST_F(WaveMachineryTest, RolesGoByTheFirstQuotaNotYetFull) {
    using S = RoleState;
    const struct {
        const char* what;
        std::vector<S> before;
        WaveQuotas quotas;
        std::vector<S> after;
    } cases[] = {
        {"a new wave",
         {S::Idle, S::Idle, S::Idle, S::Idle, S::Idle},
         {1, 1, 1},
         {S::Fighting, S::RandomWalk, S::Hide, S::Idle, S::Idle}},
        // The fighter died: the roamer takes its place, and the roaming count it leaves is not lowered.
        {"a fighter down",
         {S::Die, S::RandomWalk, S::Hide, S::Idle},
         {1, 1, 1},
         {S::Die, S::Fighting, S::Hide, S::Idle}},
        {"two fighters",
         {S::Fighting, S::Idle, S::Idle},
         {2, 1, 0},
         {S::Fighting, S::Fighting, S::RandomWalk}},
        // Fighting is full, so the fighter is the first gangster the roaming quota reaches.
        {"a roamer down", {S::Fighting, S::Die, S::Hide}, {1, 1, 1}, {S::RandomWalk, S::Die, S::Hide}},
        {"all held",
         {S::Fighting, S::RandomWalk, S::ReadyFight},
         {1, 1, 0},
         {S::Fighting, S::RandomWalk, S::ReadyFight}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manager->gangstersList.clear();
        manager->gangstersList.emplace_back(nullptr);  // a destroyed entry is passed over
        std::vector<Terrorist2*> gangsters;
        for (const S state : c.before) {
            eng::GameObject* object = eng::Instantiate(Template("Terrorist2"));
            gangsters.push_back(object->GetComponent<Terrorist2>());
            gangsters.back()->roleState = state;
            manager->gangstersList.emplace_back(object->transform());
        }
        manager->fightingGCount = c.quotas.fighting;
        manager->randomWalkGCount = c.quotas.roaming;
        manager->hideGCount = c.quotas.hiding;
        const WaveCount held = manager->CountGangsters();
        manager->CheckAI(held.fighting, held.roaming, held.hiding);
        std::vector<S> after;
        for (Terrorist2* g : gangsters) after.push_back(g->roleState);
        EXPECT_EQ(after, c.after);
    }
}

TEST_F(WaveMachineryTest, ATemplateWithoutAGangsterIsNamedAndRemoved) {
    Points(6);
    manager->gangsterAK47 = {Template("Plain")};
    manager->gangsterM4 = {};
    AllDraws(kBottom);  // the AK47 list
    manager->CreateQGangsters();
    EXPECT_TRUE(manager->gangstersList.empty());
    EXPECT_TRUE(log.Contains("templates/fixture/Plain.json\" has no Terrorist2")) << log.All();
    Frame();
    EXPECT_EQ(Tagged("Gangsters"), 0);
    AllDraws(kTop);  // the empty M4 list
    manager->CreateQG();
    EXPECT_TRUE(log.Contains("GangsterQModeManager.gangsterM4: no templates set")) << log.All();
}

}  // namespace
