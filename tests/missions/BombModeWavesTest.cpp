// The bomb-defusal mission's gangster waves on fixture enemies: the mission is won once, by whichever
// comes last of the last defuse and the last kill; a second ending changes nothing.

#include <string>

#include "WaveTestSupport.h"
#include "missions/BreakBomb.h"
#include "missions/BreakBombModeManager.h"

namespace {

class BombModeWavesTest : public wavetest::WaveWorld {
protected:
    void SetUp() override {
        WaveWorld::SetUp();
        data->Write(
            "templates/fixture/Bomb.json",
            R"({"objects": [{"name": "Bomb", "tag": "BombBreak", "components": [{"type": "BreakBomb"}]}]})");
        Points(6);
        eng::GameObject* bombs = eng::GameObject::Create("BombBreak");
        bombs->transform()->SetParent(eng::GameObject::Find("Points/Map1")->transform(), false);
        eng::GameObject* second = eng::GameObject::Create("P");
        second->transform()->SetParent(bombs->transform(), false);
        second->transform()->SetPosition({0.0f, 0.0f, 20.0f});
        GameR::modeManager->curMode = GameMode::BreakBomb;
        manager = AddManager<BreakBombModeManager>();
        manager->gangsterAK47 = {Template("Terrorist2")};
        manager->gangsterM4 = {Template("Terrorist2")};
        manager->bombPref = eng::LoadTemplate("templates/fixture/Bomb.json");
        AllDraws(kTop);  // waves of 5: level 2's four gangsters come in one wave
        BreakBombModeManager::curSelectLevel = 2;
        manager->CreateQGangsters();
        ASSERT_EQ(Alive(manager->gangstersList).size(), 4u);
        ASSERT_EQ(manager->bombsList.size(), 2u);
    }

    /// What a death handler does: the kill counted, the enemy dead, the mode's check.
    void Kill(IRoleStateHolder* enemy) {
        ++BreakBombModeManager::killedCount;
        enemy->ChangeRoleState(RoleState::Die);
        manager->CheckQGangsters();
    }
    void KillAll() {
        for (IRoleStateHolder* enemy : Alive(manager->gangstersList)) Kill(enemy);
    }
    void DefuseAll() {
        for (const auto& bomb : manager->bombsList)
            if (bomb.Get()) bomb->gameObject()->SendMessage("Breaked");
        Frame();
    }

    BreakBombModeManager* manager = nullptr;
};

}  // namespace

TEST_F(BombModeWavesTest, KillingEveryGangsterFirstWinsAtTheLastDefuse) {
    KillAll();
    EXPECT_FALSE(Over()) << "an armed bomb holds the win back";
    EXPECT_FALSE(manager->IsInvoking("CreateQG")) << "no wave after the last gangster";
    manager->bombsList[0]->gameObject()->SendMessage("Breaked");
    EXPECT_FALSE(Over()) << "one bomb still armed";
    DefuseAll();
    EXPECT_TRUE(Won());
    EXPECT_EQ(Count("BreakBombModeManager: mission won"), 1);
}

TEST_F(BombModeWavesTest, DefusingEveryBombFirstWinsAtTheLastKill) {
    DefuseAll();
    EXPECT_EQ(BreakBombModeManager::hasBreakedBombCount, 2);
    EXPECT_FALSE(Over()) << "living gangsters hold the win back";
    KillAll();
    EXPECT_TRUE(Won());
    EXPECT_EQ(Count("BreakBombModeManager: mission won"), 1);
}

TEST_F(BombModeWavesTest, AnEndingAfterTheLossChangesNothing) {
    DefuseAll();
    auto alive = Alive(manager->gangstersList);
    for (size_t i = 0; i + 1 < alive.size(); ++i) Kill(alive[i]);
    ASSERT_TRUE(GameR::gameManager->EndMission(false, 1));  // the countdown ran out first
    Kill(alive.back());                                     // the last kill comes after it
    EXPECT_TRUE(Over());
    EXPECT_FALSE(GameR::gameManager->bWin) << "the lost mission stays lost";
    EXPECT_EQ(Count("mission won"), 0);
}
