// The zombie mission's crystal: where it stands, the share of each wave that goes for it, the wounds
// they deal, its fall ending the mission once as lost, the attackers turning on a player who comes
// close, and a mission without a crystal playing as before.

#include <vector>

#include "core/GameManagerR.h"
#include "engine/render/MeshRenderer.h"
#include "missions/TargetCamera.h"
#include "missions/ZombieQ.h"
#include "missions/ZombieQModeManager.h"
#include "screens/OverUI.h"
#include "tests/missions/ZombieTestWorld.h"

namespace {

const glm::vec3 kCrystalSpot{20.0f, 0.0f, -20.0f};  // on map 1, well away from the player at the centre

class ZombieCrystalTest : public zombietest::ModeWorld {
protected:
    void SetUp() override {
        ModeWorld::SetUp();
        manager->crystal = eng::LoadTemplate("templates/zombies/Crystal.json");
        manager->crystalSpots = {kCrystalSpot};
        ZombieQModeManager::curSelectLevel = 1;
        Frame();
    }

    /// The mission start with every draw at its lowest: a wave of 3, each of them drawn for the
    /// crystal when there is one. Returns how many draws the start made.
    int StartWithLowestDraws() {
        int draws = 0;
        eng::Random::SetSource([&draws] {
            ++draws;
            return 0u;
        });
        manager->CreateQZombies();
        eng::Random::SetSource({});
        Frame();
        return draws;
    }
    static void RemoveZombies() {
        for (ZombieQ* z : Living()) eng::Destroy(z->gameObject());
        Frame();
    }
    static std::vector<ZombieQ*> Living() {
        std::vector<ZombieQ*> out;
        for (eng::GameObject* o : eng::GameObject::FindGameObjectsWithTag("Zombie"))
            if (ZombieQ* z = o->GetComponent<ZombieQ>(); z && z->roleState != RoleState::Die)
                out.push_back(z);
        return out;
    }
    static int InState(RoleState s) {
        int n = 0;
        for (const ZombieQ* z : Living()) n += z->roleState == s;
        return n;
    }
    template <class F>
    static bool FramesUntil(float seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i) Frame();
        return done();
    }
    void MovePlayer(const glm::vec3& at) const { player->transform()->SetPosition(at + glm::vec3(0, 1, 0)); }
};

TEST_F(ZombieCrystalTest, TheAttackersWalkToTheCrystalWoundItAndItsFallLosesTheMissionOnceAsTimeUp) {
    StartWithLowestDraws();
    const eng::Transform* crystal = ZombieQModeManager::destroyObjPos.Get();
    ASSERT_NE(crystal, nullptr) << "the mission start puts up the crystal";
    EXPECT_NEAR(glm::distance(crystal->position(), kCrystalSpot), 0.0f, 1e-4f);
    EXPECT_FALSE(crystal->gameObject()->GetComponentsInChildren<eng::MeshRenderer>().empty()) << "it is seen";
    ASSERT_EQ(Living().size(), 3u);
    EXPECT_EQ(InState(RoleState::FindingDestroyObj), 3);

    const float full = ZombieQModeManager::fullCrystalBlood;
    ASSERT_TRUE(FramesUntil(40.0f, [&] { return ZombieQModeManager::crystalBlood < full; }))
        << "no zombie reached the crystal";
    EXPECT_GE(InState(RoleState::FightingDestroyObj), 1);
    for (const ZombieQ* z : Living()) {
        if (z->roleState != RoleState::FightingDestroyObj) continue;
        const glm::vec3 at = z->transform()->position();
        EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(kCrystalSpot.x, kCrystalSpot.z)),
                  z->REACHTARGETDISTANCE);
    }
    EXPECT_FLOAT_EQ(PlayerHealth(), 100.0f) << "the crystal's attackers leave the player alone";
    EXPECT_FALSE(GameR::gameManager->bGameOver);

    OverUI::lastReason = -1;
    ASSERT_TRUE(FramesUntil(120.0f, [] { return GameR::gameManager->bGameOver; }))
        << "crystal health " << ZombieQModeManager::crystalBlood;
    EXPECT_LT(ZombieQModeManager::crystalBlood, 0.0f);
    EXPECT_FALSE(GameR::gameManager->bWin);
    EXPECT_EQ(OverUI::lastReason, TargetCamera::kCrystalLostReason);
    EXPECT_FLOAT_EQ(PlayerHealth(), 0.0f);
    EXPECT_FALSE(watcher->bLive);
    OverUI::lastReason = -1;
    Frames(3.0f);  // the zombies carry on hitting it
    EXPECT_EQ(OverUI::lastReason, -1) << "the mission ends once";
}

TEST_F(ZombieCrystalTest, APlayerWhoComesCloseDrawsTheAttackersOffAndAFallenCrystalSendsThemToHim) {
    StartWithLowestDraws();
    ASSERT_TRUE(FramesUntil(40.0f, [] { return InState(RoleState::FightingDestroyObj) == 3; }))
        << InState(RoleState::FightingDestroyObj) << " at the crystal";
    MovePlayer(kCrystalSpot + glm::vec3(2.5f, 0.0f, 0.0f));
    Frames(0.5f);
    EXPECT_EQ(InState(RoleState::FightingDestroyObj) + InState(RoleState::FindingDestroyObj), 0);

    // A new wave sets out for the crystal; once it is gone they go for the player instead.
    MovePlayer({0.0f, 0.0f, 0.0f});
    for (ZombieQ* z : Living()) z->ChangeRoleState(RoleState::FindingDestroyObj);
    eng::Destroy(ZombieQModeManager::destroyObjPos->gameObject());
    Frames(0.2f);
    EXPECT_EQ(InState(RoleState::FindingDestroyObj), 0);
    EXPECT_EQ(InState(RoleState::FindingPlayer) + InState(RoleState::Fighting), 3);
}

TEST_F(ZombieCrystalTest, WithoutACrystalForTheMapTheWavesAllGoForThePlayer) {
    const int drawsWithCrystal = StartWithLowestDraws();
    RemoveZombies();
    const auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        // The same draws as a mission that never had a crystal: one fewer for each zombie.
        EXPECT_EQ(StartWithLowestDraws(), drawsWithCrystal - 3);
        EXPECT_EQ(ZombieQModeManager::destroyObjPos.Get(), nullptr);
        EXPECT_TRUE(eng::GameObject::FindGameObjectsWithTag("Crystal").empty());
        EXPECT_EQ(InState(RoleState::FindingPlayer), 3) << "the draw for the crystal is made only with one";
        const float full = ZombieQModeManager::fullCrystalBlood;
        Frames(10.0f);
        EXPECT_FLOAT_EQ(ZombieQModeManager::crystalBlood, full);
        EXPECT_EQ(InState(RoleState::FindingDestroyObj) + InState(RoleState::FightingDestroyObj), 0);
        RemoveZombies();
    };
    manager->crystal = nullptr;
    check("no crystal template");
    manager->crystal = eng::LoadTemplate("templates/zombies/Crystal.json");
    // Map 2, whose free points are the same as map 1's, and for which the spots list nothing.
    eng::GameObject* map2 = Node("Map2", {}, eng::GameObject::FindWithTag("GenerateGangstersPoints"));
    Node("FreePoint", {10.0f, 0.0f, 10.0f}, map2);
    GameR::mapManager->SetCurMapIndex(2);
    check("no spot for this map");
}

TEST_F(ZombieCrystalTest, EachMissionStartPutsUpOneCrystal) {
    StartWithLowestDraws();
    ZombieQModeManager::crystalBlood = 10.0f;
    StartWithLowestDraws();
    EXPECT_EQ(eng::GameObject::FindGameObjectsWithTag("Crystal").size(), 1u);
    EXPECT_FLOAT_EQ(ZombieQModeManager::crystalBlood, ZombieQModeManager::fullCrystalBlood);
    ASSERT_NE(ZombieQModeManager::destroyObjPos.Get(), nullptr);
}

}  // namespace
