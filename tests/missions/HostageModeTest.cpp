// The hostage-rescue mission on the test map: the hostages of each level, the rescue that stands a
// hostage up once however often the bar repeats, the count and the win, the rescued hostage following
// the player, the "go" voice's pacing and the rescue bar across a pause.

#include <string>
#include <vector>

#include "AutoPlayTestSupport.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UISlider.h"
#include "missions/Hostage.h"
#include "missions/HostageRescueModeManager.h"
#include "missions/RoleRules.h"
#include "screens/QDT.h"
#include "screens/ShowMessage.h"

using missiontest::MissionTest;
using testsupport::LogCapture;

namespace {

// Fixture on the shared mission test. Enter comes first in each test: it loads the map and fills
// manager, which Hostages reads. The tests then place the player, send messages and step frames,
// and read the outcome from the hostages and from the manager's static counters, which
// CreateQGangsters sets anew.
class HostageModeTest : public MissionTest {
protected:
    void Enter(int level) {
        EnterTestMap(GameMode::HostageRescue, level);
        manager = HostageRescueModeManager::hostageRescueModeManager.Get();
        ASSERT_NE(manager, nullptr);
    }

    std::vector<Hostage*> Hostages() const {
        std::vector<Hostage*> out;
        // Entries whose object is gone are skipped, so an index into the result need not match the
        // index in hostagesList. CreateQGangsters replaces the placed hostages, so the pointers
        // have to be fetched again after it.
        for (const auto& h : manager->hostagesList)
            if (h.Get()) out.push_back(h->gameObject()->GetComponent<Hostage>());
        return out;
    }

    /// Sends "Rescued" every frame, as a full bar does, until the hostage is rescued.
    bool RescueWithRepeats(Hostage* h, int limit = 240) {
        // bRescued turns true only when the stand-up has ended, so the limit has to cover the
        // whole animation: 240 frames are 4 s at 60 a second. The return value says whether the
        // rescue came within it.
        return FramesUntil(limit, [&] {
            h->gameObject()->SendMessage("Rescued");
            return h->bRescued;
        });
    }

    static bool Playing(const Hostage* h, const char* state) {
        return h->animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    HostageRescueModeManager* manager = nullptr;
};

constexpr const char* kNextHostageToast = "Rescue Hostage Sccessfully\r\n,Please Rescue Next Hostage";

}  // namespace

TEST_F(HostageModeTest, EachLevelPlacesItsHostagesLyingOnDistinctPoints) {
    Enter(2);
    struct Row {
        int level, hostages, gangsters;
        float timeLimit;
    };
    // The counts go from two hostages to one and back to two, so a hostage left over from the row
    // before would show in placed.size(): after level 2, level 1 has to leave exactly one.
    const Row rows[] = {{2, 2, 2, 100.0f}, {1, 1, 1, 50.0f}, {8, 2, 8, 220.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        HostageRescueModeManager::curSelectLevel = row.level;
        manager->CreateQGangsters();
        EXPECT_EQ(HostageRescueModeManager::needRescueHostageCount, row.hostages);
        EXPECT_EQ(HostageRescueModeManager::gangstersCount, row.gangsters);
        EXPECT_FLOAT_EQ(HostageRescueModeManager::timeLimit, row.timeLimit);
        const std::vector<Hostage*> placed = Hostages();
        ASSERT_EQ(placed.size(), static_cast<size_t>(row.hostages));
        if (placed.size() == 2) {
            EXPECT_GT(RoleRules::Distance2Pos(placed[0]->transform()->position(),
                                              placed[1]->transform()->position()),
                      1.0f);
        }
    }
    Frames(10);
    for (const Hostage* h : Hostages()) {
        EXPECT_EQ(h->roleState, HostageRoleState::Down);
        EXPECT_TRUE(Playing(h, "Base Layer.down"));
        EXPECT_TRUE(h->gameObject()->CompareTag("Hostage"));
    }
}

TEST_F(HostageModeTest, ARescueStandsTheHostageUpOnceAndTheLastOfHostagesAndGangstersWins) {
    Enter(2);
    ASSERT_EQ(Hostages().size(), 2u);
    Hostage* first = Hostages()[0];
    Hostage* second = Hostages()[1];
    first->gameObject()->SendMessage("Rescued");
    // Twenty frames are a third of a second: long enough to find the hostage in the up state, too
    // short for the stand-up to end, so bRescued is still false.
    Frames(20);
    EXPECT_EQ(first->roleState, HostageRoleState::Up);
    EXPECT_TRUE(Playing(first, "Base Layer.up"));
    EXPECT_FALSE(first->bRescued) << "rescued only once the stand-up has ended";
    ASSERT_TRUE(RescueWithRepeats(first));
    EXPECT_EQ(HostageRescueModeManager::hasRescueHostageCount, 1);
    EXPECT_EQ(ShowMessage::lastShown, kNextHostageToast);
    // The bar keeps sending its message: the hostage does not stand up a second time.
    for (int i = 0; i < 60; ++i) {
        first->gameObject()->SendMessage("Rescued");
        Frames(1);
        ASSERT_NE(first->roleState, HostageRoleState::Up) << "frame " << i;
    }
    EXPECT_EQ(HostageRescueModeManager::hasRescueHostageCount, 1);

    // The last hostage while a gangster lives: no win; with every gangster dead the rescue wins.
    HostageRescueModeManager::killedCount = HostageRescueModeManager::gangstersCount - 1;
    // Level 2 has 2 gangsters, so killedCount is 1 here: the second rescue brings the hostage
    // count to 2 of 2 and the mission still goes on. CheckHostage2 already holds at that point;
    // CheckHostage holds, with the win, once the kills are complete too.
    ASSERT_TRUE(RescueWithRepeats(second));
    EXPECT_EQ(HostageRescueModeManager::hasRescueHostageCount, 2);
    EXPECT_FALSE(GameR::gameManager->bGameOver);
    EXPECT_TRUE(manager->CheckHostage2());
    missiontest::EveryGangsterDead(*manager);
    EXPECT_TRUE(manager->CheckHostage());
    EXPECT_TRUE(GameR::gameManager->bWin);
}

TEST_F(HostageModeTest, ARescuedHostageFollowsThePlayerAndStopsNearThem) {
    Enter(1);
    Hostage* h = Hostages().at(0);
    const glm::vec3 start = h->transform()->position();
    // An offset of 8 on both axes is about 11.3 m, well beyond the 1 to 3 m gap at which the
    // hostage is expected to stop, so it has to walk.
    PlacePlayer(start + glm::vec3(8.0f, 0.0f, 8.0f));
    ASSERT_TRUE(RescueWithRepeats(h));
    const auto gap = [&] {
        return RoleRules::Distance2Pos(h->transform()->position(), Player()->position());
    };
    ASSERT_TRUE(FramesUntil(30, [&] { return h->roleState == HostageRoleState::Walk; }));
    EXPECT_TRUE(FramesUntil(600, [&] { return h->roleState == HostageRoleState::Stand; })) << gap();
    EXPECT_LT(gap(), 3.0f);
    EXPECT_GT(gap(), 1.0f) << "it stops by the player, not on them";
    Frames(30);
    EXPECT_EQ(h->roleState, HostageRoleState::Stand);
    EXPECT_TRUE(Playing(h, "Base Layer.stand"));
    // The player moves away: the stopped hostage walks again.
    PlacePlayer(Player()->position() + glm::vec3(-10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(FramesUntil(30, [&] { return h->roleState == HostageRoleState::Walk; }));
    Frames(30);
    EXPECT_TRUE(Playing(h, "Base Layer.walk"));
    EXPECT_TRUE(FramesUntil(600, [&] { return h->roleState == HostageRoleState::Stand; })) << gap();
}

TEST_F(HostageModeTest, TheGoVoicePlaysAtTheStartOfAWalkButNotTwiceWithinTwoSeconds) {
    Enter(1);
    Hostage* h = Hostages().at(0);  // not rescued: its role step leaves the state as set here
    PlacePlayer(h->transform()->position() + glm::vec3(15.0f, 0.0f, 15.0f));  // no rescue bar
    // Holds the hostage in Stand for the given frames, switches it to Walk and runs one frame.
    // playGoTime is read just before that frame, so a change means that this very walk started the
    // voice.
    const auto walkAfter = [&](int standFrames) {
        h->roleState = HostageRoleState::Stand;
        Frames(standFrames);
        h->roleState = HostageRoleState::Walk;
        const float before = Hostage::playGoTime;
        Frames(1);
        return Hostage::playGoTime != before;
    };
    Frames(150);  // more than 2 s into the mission
    EXPECT_TRUE(walkAfter(1)) << "the first walk";
    EXPECT_TRUE(Hostage::bPlayGo);
    EXPECT_FALSE(walkAfter(30)) << "half a second later";
    EXPECT_FALSE(Hostage::bPlayGo);
    // The hostage is still in Walk from the call above, so no new walk is needed: the voice held
    // back then comes during the same walk, within 120 frames.
    EXPECT_TRUE(FramesUntil(120, [] { return Hostage::bPlayGo; })) << "the walk's voice once 2 s have passed";
    EXPECT_TRUE(walkAfter(130)) << "a walk more than 2 s after the last voice";
}

TEST_F(HostageModeTest, APauseDuringARescueStartsTheBarAgainOnceBack) {
    Enter(1);
    Hostage* h = Hostages().at(0);
    PlacePlayer(h->transform()->position() + glm::vec3(1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(FramesUntil(61, [] { return HostageRescueModeManager::rescueingHostag; }));
    Frames(60);  // the bar part-way
    GameR::SetGameState(GameState::PAUSE);
    Frames(30);
    GameR::SetGameState(GameState::GAMEPLAY);
    // About 1 s of the bar's 3.3 s had passed when the pause came. Eight seconds leave room for
    // one full new run of it.
    EXPECT_TRUE(FramesUntil(8 * 60, [&] { return h->bRescued; })) << "the rescue completes after the pause";
}

TEST_F(HostageModeTest, TheRescueBarRunsOnlyForAHostageStillLying) {
    Enter(1);
    Hostage* h = Hostages().at(0);
    PlacePlayer(h->transform()->position() + glm::vec3(1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(FramesUntil(8 * 60, [&] { return h->bRescued; })) << "the bar fills in about 3.3 s";
    EXPECT_EQ(HostageRescueModeManager::hasRescueHostageCount, 1);
    Frames(120);  // the freed hostage stands by the player, within reach
    const eng::UISlider* bar = notices->rescueHostageSlider.Get();
    // A slider that does not exist passes just as an inactive one does.
    EXPECT_FALSE(bar && bar->gameObject()->activeInHierarchy()) << "no bar for a hostage already freed";
    EXPECT_FALSE(HostageRescueModeManager::rescueingHostag);
}

TEST_F(HostageModeTest, HostagesNeverTakeMorePointsThanTheMapHas) {
    Enter(1);
    const std::string map = "Map" + std::to_string(GameR::mapManager->GetCurMapIndex());
    eng::GameObject* group = eng::GameObject::Find("GenerateGangstersPoints/" + map + "/BombBreak");
    ASSERT_NE(group, nullptr);
    // Every child is switched off and the expected log still counts one point, since the group
    // object itself stays active.
    for (size_t i = 0; i < group->transform()->childCount(); ++i)
        group->transform()->GetChild(i)->gameObject()->SetActive(false);
    LogCapture log;
    HostageRescueModeManager::curSelectLevel = 2;  // two hostages wanted, one point left
    manager->CreateQGangsters();
    EXPECT_TRUE(log.Contains("hostages: the map has 1 point(s) for 2; placing 1")) << log.All();
    EXPECT_EQ(Hostages().size(), 1u);
    // The needed count falls with the number placed; left at 2, it could not be reached with one
    // hostage on the map.
    EXPECT_EQ(HostageRescueModeManager::needRescueHostageCount, 1);
}
