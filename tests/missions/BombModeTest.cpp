// The bomb-defusal mission on the test map: the bombs of each level at the map's bomb points, the
// defuse bar that follows the player's reach (also across a pause), the count of defuses, the win when
// the last of bombs and gangsters is done, and the blast of armed bombs when the mission is lost.

#include <set>
#include <string>
#include <vector>

#include "AutoPlayTestSupport.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "engine/ui/UISlider.h"
#include "missions/BreakBomb.h"
#include "missions/BreakBombModeManager.h"
#include "screens/QDT.h"
#include "screens/ShowMessage.h"

using missiontest::MissionTest;
using testsupport::LogCapture;

namespace {

// Runs the bomb-defusal mission on the test map and reads the outcome from the manager's static
// counters and the game manager's bGameOver and bWin. Enter starts a level and fetches its
// manager, so it comes first in each test. From there a test takes one of two ways: it sends
// "Breaked" straight to a bomb, which skips the bar, or it places the player and runs frames so
// that the bar does the defusing. Bombs() gives the bombs still present after either.
class BombModeTest : public MissionTest {
protected:
    void Enter(int level) {
        EnterTestMap(GameMode::BreakBomb, level);
        manager = BreakBombModeManager::breakBombModeManager.Get();
        ASSERT_NE(manager, nullptr);
    }

    // List entries whose reference has gone null are skipped, so the result shrinks as bombs are
    // removed. The pointers in it are raw: a test that looks at a bomb after running frames keeps
    // an eng::Ref instead.
    std::vector<eng::Transform*> Bombs() const {
        std::vector<eng::Transform*> out;
        for (const auto& b : manager->bombsList)
            if (b.Get()) out.push_back(b.Get());
        return out;
    }

    static int CountNamed(const std::string& name) {
        int n = 0;
        for (eng::GameObject* o : eng::GameObject::FindGameObjectsWithTag("EF")) n += o->name == name;
        return n;
    }

    // A null slider reference counts as a hidden bar.
    bool BarShown() const {
        const eng::UISlider* bar = notices->breakBombSlider.Get();
        return bar && bar->gameObject()->activeInHierarchy();
    }

    BreakBombModeManager* manager = nullptr;
};

// Compared whole with ShowMessage::lastShown, so the line break and the comma after it are part of
// the expected text.
constexpr const char* kNextBombToast = "Disarm Bomb Successfully\r\n,Please Disarm Next Bomb";

}  // namespace

TEST_F(BombModeTest, EachLevelPlacesItsBombsOnDistinctBombPoints) {
    Enter(1);
    struct Row {
        int level, bombs, gangsters;
        float timeLimit;
    };
    // The bomb count does not simply rise with the level. Level 9 wants one bomb after level 2's
    // two, so the last row also shows that CreateQGangsters drops the bombs of the run before.
    const Row rows[] = {{1, 1, 3, 105.0f}, {2, 2, 4, 150.0f}, {9, 1, 10, 315.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        BreakBombModeManager::curSelectLevel = row.level;
        manager->CreateQGangsters();
        EXPECT_EQ(BreakBombModeManager::needBreakBombCount, row.bombs);
        EXPECT_EQ(BreakBombModeManager::gangstersCount, row.gangsters);
        EXPECT_FLOAT_EQ(BreakBombModeManager::timeLimit, row.timeLimit);
        EXPECT_EQ(BreakBombModeManager::hasBreakedBombCount, 0);
        ASSERT_EQ(Bombs().size(), static_cast<size_t>(row.bombs));
        // The test map's bomb points: the group node at the origin and two children.
        std::set<std::pair<int, int>> at;
        for (eng::Transform* b : Bombs()) {
            const glm::vec3 p = b->position();
            // The points lie on whole coordinates, so x and z cut to int serve as a key. Two bombs
            // on one point give one entry, and the size check after the loop fails.
            at.insert({static_cast<int>(p.x), static_cast<int>(p.z)});
            EXPECT_TRUE((p.x == 0 && p.z == 0) || (p.z == -20 && (p.x == -10 || p.x == 10)))
                << p.x << "," << p.z;
            EXPECT_TRUE(b->gameObject()->CompareTag("BombBreak"));
        }
        EXPECT_EQ(at.size(), Bombs().size()) << "two bombs on one point";
    }
}

TEST_F(BombModeTest, BombsNeverTakeMorePointsThanTheMapHasAndTheWinNeedsOnlyThosePlaced) {
    Enter(1);
    const std::string map = "Map" + std::to_string(GameR::mapManager->GetCurMapIndex());
    eng::GameObject* group = eng::GameObject::Find("GenerateGangstersPoints/" + map + "/BombBreak");
    ASSERT_NE(group, nullptr);
    // With the children off, only the group node itself is left as a bomb point.
    for (size_t i = 0; i < group->transform()->childCount(); ++i)
        group->transform()->GetChild(i)->gameObject()->SetActive(false);
    LogCapture log;
    BreakBombModeManager::curSelectLevel = 2;  // two bombs wanted, one point left
    manager->CreateQGangsters();
    EXPECT_TRUE(log.Contains("placing 1")) << log.All();
    ASSERT_EQ(Bombs().size(), 1u);
    // The needed count drops from the two wanted to the one placed; otherwise a single defuse
    // could not win.
    EXPECT_EQ(BreakBombModeManager::needBreakBombCount, 1);

    // The win needs both conditions, so the gangsters go first and the one defuse completes it.
    missiontest::EveryGangsterDead(*manager);
    Bombs()[0]->gameObject()->SendMessage("Breaked");
    EXPECT_TRUE(GameR::gameManager->bGameOver);
    EXPECT_TRUE(GameR::gameManager->bWin);
}

TEST_F(BombModeTest, TheFirstOfTwoDefusesShowsTheToastAndTheBombGoes) {
    Enter(2);
    ASSERT_EQ(Bombs().size(), 2u);
    eng::Transform* first = Bombs()[0];
    const eng::Ref<eng::Transform> gone = first;
    first->gameObject()->SendMessage("Breaked");
    // The count and the toast change within the message call, before any frame runs; only the
    // removal waits for the frame.
    EXPECT_EQ(BreakBombModeManager::hasBreakedBombCount, 1);
    EXPECT_EQ(ShowMessage::lastShown, kNextBombToast);
    Frames(1);
    EXPECT_EQ(gone.Get(), nullptr) << "a defused bomb is removed at the end of the frame";
    EXPECT_FALSE(GameR::gameManager->bGameOver);
}

TEST_F(BombModeTest, EachBombCountsOnceHoweverOftenTheBarSendsBreaked) {
    Enter(2);
    ASSERT_EQ(Bombs().size(), 2u);
    missiontest::EveryGangsterDead(*manager);
    // Full bars repeat the message every frame, and two bombs may be defused in the same frame.
    for (int i = 0; i < 3; ++i)
        for (eng::Transform* b : Bombs()) b->gameObject()->SendMessage("Breaked");
    // The bombs get the message in three rounds with no frame between them, yet the count ends at
    // 2, one for each bomb, and not at 6.
    EXPECT_EQ(BreakBombModeManager::hasBreakedBombCount, 2);
    EXPECT_TRUE(GameR::gameManager->bWin) << "the last defuse wins once every gangster is dead";
    Frames(1);
    EXPECT_TRUE(Bombs().empty());
}

TEST_F(BombModeTest, DefusingEveryBombWhileGangstersLiveDoesNotWin) {
    Enter(2);
    // Level 2 has four gangsters, so the kill count stands at three, one short of the win.
    BreakBombModeManager::killedCount = BreakBombModeManager::gangstersCount - 1;
    for (eng::Transform* b : Bombs()) b->gameObject()->SendMessage("Breaked");
    EXPECT_EQ(BreakBombModeManager::hasBreakedBombCount, 2);
    // This check answers for the bombs alone: it is true here although the mission goes on.
    EXPECT_TRUE(manager->CheckBreakBombs2());
    EXPECT_FALSE(GameR::gameManager->bGameOver);
}

TEST_F(BombModeTest, TheBarFollowsThePlayersReachOfAnArmedBomb) {
    Enter(1);
    ASSERT_EQ(Bombs().size(), 1u);
    eng::Transform* bomb = Bombs()[0];
    PlacePlayer(bomb->position() + glm::vec3(1.5f, 0.0f, 1.5f));  // 2.1 m off: in reach
    // Flag and slider must agree in the same frame. At 60 frames a second, 61 frames are one
    // second and one frame to spare.
    EXPECT_TRUE(FramesUntil(61, [&] { return BreakBombModeManager::breakingBomb && BarShown(); }));
    // The two offsets bracket the reach: sqrt(1.5² + 1.5²) is about 2.12 m and sqrt(2.0² + 1.6²)
    // about 2.56 m.
    PlacePlayer(bomb->position() + glm::vec3(2.0f, 0.0f, 1.6f));  // 2.56 m off: out of reach
    EXPECT_TRUE(FramesUntil(61, [&] { return !BreakBombModeManager::breakingBomb && !BarShown(); }))
        << "walking away stops the bar within a second";
}

TEST_F(BombModeTest, APauseDuringADefuseStartsTheBarAgainOnceBack) {
    Enter(1);
    // at() throws on an empty list, so a level without bombs fails the test here.
    const eng::Ref<eng::Transform> bomb = Bombs().at(0);
    PlacePlayer(bomb->position());
    ASSERT_TRUE(FramesUntil(61, [] { return BreakBombModeManager::breakingBomb; }));
    // This must stay shorter than a full bar, or the bomb would be gone before the pause.
    Frames(60);  // the bar part-way
    // The bar ends by itself while play stops; back in play, the player still at the bomb.
    GameR::SetGameState(GameState::PAUSE);
    Frames(30);
    GameR::SetGameState(GameState::GAMEPLAY);
    // Six seconds leave time for a whole new bar, not just for the rest of the interrupted one.
    EXPECT_TRUE(FramesUntil(6 * 60, [&] { return bomb.Get() == nullptr; }))
        << "the defuse completes after the pause";
    EXPECT_EQ(BreakBombModeManager::hasBreakedBombCount, 1);
}

TEST_F(BombModeTest, ABarLeftOnADefusedBombMovesToTheNextBombInReach) {
    Enter(2);
    ASSERT_EQ(Bombs().size(), 2u);
    const eng::Ref<eng::Transform> a = Bombs()[0];
    const eng::Ref<eng::Transform> b = Bombs()[1];
    // From a player standing on the first bomb the two are 0 m and 1 m away, both well in reach,
    // so the player need not move between the defuses.
    b->SetPosition(a->position() + glm::vec3(1.0f, 0.0f, 0.0f));
    PlacePlayer(a->position());
    // Either bomb may go first; the test does not depend on which one the bar picks.
    ASSERT_TRUE(FramesUntil(8 * 60, [&] { return a.Get() == nullptr || b.Get() == nullptr; }));
    EXPECT_TRUE(FramesUntil(6 * 60, [&] { return a.Get() == nullptr && b.Get() == nullptr; }))
        << "the bar of a bomb that has gone is no bar: the next bomb in reach gets one";
    EXPECT_EQ(BreakBombModeManager::hasBreakedBombCount, 2);
}

TEST_F(BombModeTest, ALostMissionBlowsUpEveryArmedBombOnce) {
    Enter(2);
    ASSERT_EQ(Bombs().size(), 2u);
    Bombs()[0]->gameObject()->SendMessage("Breaked");
    // The defused bomb leaves at the end of this frame, so one armed bomb is left for the loss to
    // blow up.
    Frames(1);
    ASSERT_EQ(Bombs().size(), 1u);
    ASSERT_TRUE(GameR::gameManager->EndMission(false, 1));  // TIME UP
    Frames(2);
    EXPECT_TRUE(Bombs().empty());
    EXPECT_EQ(CountNamed("BombExplosion"), 1) << "one blast for the one armed bomb";
    // More frames after the blast show that it is not repeated while the lost mission keeps
    // running.
    Frames(5);
    EXPECT_EQ(CountNamed("BombExplosion"), 1);
}
