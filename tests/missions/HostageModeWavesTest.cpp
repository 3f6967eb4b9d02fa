// The hostage-rescue mission's gangster waves on fixture enemies: one gangster is sent to the hostages
// whenever none seeks or guards them, the win waits for the last of rescues and kills, and TIME UP
// during a hostage's stand-up decides the mission for good.

#include <string>

#include "WaveTestSupport.h"
#include "missions/Hostage.h"
#include "missions/HostageRescueModeManager.h"
#include "missions/Terrorist.h"
#include "missions/Terrorist2.h"

namespace {

class HostageModeWavesTest : public wavetest::WaveWorld {
protected:
    void SetUp() override {
        WaveWorld::SetUp();
        data->Write(
            "templates/fixture/Hostage.json",
            R"({"objects": [{"name": "Hostage", "tag": "Hostage", "components": [{"type": "Hostage"}]}]})");
        Points(6);
        eng::GameObject* points = eng::GameObject::Create("BombBreak");
        points->transform()->SetParent(eng::GameObject::Find("Points/Map1")->transform(), false);
        eng::GameObject* second = eng::GameObject::Create("P");
        second->transform()->SetParent(points->transform(), false);
        second->transform()->SetPosition({0.0f, 0.0f, 20.0f});
        GameR::modeManager->curMode = GameMode::HostageRescue;
        manager = AddManager<HostageRescueModeManager>();
        manager->gangsterAK47 = {Template("Terrorist2")};
        manager->gangsterM4 = {Template("Terrorist2")};
        manager->hostagePref = eng::LoadTemplate("templates/fixture/Hostage.json");
        AllDraws(kTop);                                // waves of 5
        HostageRescueModeManager::curSelectLevel = 4;  // four gangsters, two hostages
        manager->CreateQGangsters();
        ASSERT_EQ(Alive(manager->gangstersList).size(), 4u) << log.All();
        ASSERT_EQ(manager->hostagesList.size(), 2u);
        Frame();  // the hostages start
    }

    void Kill(IRoleStateHolder* enemy) {
        ++HostageRescueModeManager::killedCount;
        enemy->ChangeRoleState(RoleState::Die);
        manager->CheckQGangsters();
    }
    void KillAll() {
        for (IRoleStateHolder* enemy : Alive(manager->gangstersList)) Kill(enemy);
    }
    Hostage* HostageAt(size_t i) const {
        return manager->hostagesList.at(i)->gameObject()->GetComponent<Hostage>();
    }
    int Seeking() const {
        const auto alive = Alive(manager->gangstersList);
        return CountIn(alive, RoleState::SeekHostage) + CountIn(alive, RoleState::NurseHostage);
    }

    HostageRescueModeManager* manager = nullptr;
};

}  // namespace

TEST_F(HostageModeWavesTest, OneGangsterIsSentToTheHostagesWheneverNoneSeeksOrGuardsThem) {
    EXPECT_EQ(Seeking(), 1) << "the wave's first check";
    manager->CheckQGangsters();
    EXPECT_EQ(Seeking(), 1) << "a seeker counts: no second one";
    // A guard at the hostages counts as well.
    for (IRoleStateHolder* e : Alive(manager->gangstersList))
        if (e->GetRoleState() == RoleState::SeekHostage) e->ChangeRoleState(RoleState::NurseHostage);
    manager->CheckQGangsters();
    EXPECT_EQ(Seeking(), 1);
    // The guard dies: the next check sends exactly one of the living.
    for (IRoleStateHolder* e : Alive(manager->gangstersList))
        if (e->GetRoleState() == RoleState::NurseHostage) {
            Kill(e);
            break;
        }
    EXPECT_EQ(Seeking(), 1);
    EXPECT_EQ(Alive(manager->gangstersList).size(), 3u);
    // The others follow the fighting, roaming and hiding quotas (AI level 1: one of each at most).
    const auto alive = Alive(manager->gangstersList);
    EXPECT_LE(CountIn(alive, RoleState::Fighting), 1);
    EXPECT_LE(CountIn(alive, RoleState::RandomWalk), 1);
}

TEST_F(HostageModeWavesTest, TheLastKillWhileAHostageLiesDoesNotWinItsRescueDoes) {
    HostageAt(0)->StandComplete();
    KillAll();
    EXPECT_FALSE(Over()) << "a hostage still lies";
    EXPECT_FALSE(manager->IsInvoking("CreateQG"));
    HostageAt(1)->StandComplete();
    EXPECT_EQ(HostageRescueModeManager::hasRescueHostageCount, 2);
    EXPECT_TRUE(Won());
    EXPECT_EQ(Count("HostageRescueModeManager: mission won"), 1);
}

TEST_F(HostageModeWavesTest, TimeUpDuringTheLastStandUpKeepsTheMissionLost) {
    KillAll();
    HostageAt(0)->StandComplete();
    HostageAt(1)->SendMessage("Rescued");  // the last hostage starts to stand up ...
    EXPECT_EQ(HostageAt(1)->roleState, HostageRoleState::Up);
    ASSERT_TRUE(GameR::gameManager->EndMission(false, 1));  // ... and the countdown runs out
    HostageAt(1)->StandComplete();                          // the stand-up ends behind the result
    EXPECT_TRUE(Over());
    EXPECT_FALSE(GameR::gameManager->bWin);
    EXPECT_EQ(Count("mission won"), 0);
}

TEST_F(HostageModeWavesTest, TheMissionStartEmptiesBothGuardGenerationsHostageCaches) {
    // Hostages cached by the guards of an earlier mission.
    eng::GameObject* old = eng::GameObject::Create("OldHostage");
    TerroristForResuedHostage::hostageObjs.emplace_back(old);
    TerroristForResuedHostage2::hostageObjs.emplace_back(old);
    manager->CreateQGangsters();
    EXPECT_TRUE(TerroristForResuedHostage::hostageObjs.empty());
    EXPECT_TRUE(TerroristForResuedHostage2::hostageObjs.empty());
}
