// The overlays over a running mission: the notices (enemy health, coin rise, defuse and rescue
// bars), the result screen (title, payout, level advance, stars, acting once, its buttons) and the
// pause screen (view sliders, resume, exit).

#include <gtest/gtest.h>

#include "MissionOverlaySupport.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/MapManagerR.h"
#include "core/ModeManagerR.h"
#include "core/PropManagerR.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "player/PlayerRManager.h"
#include "screens/AlphaTween.h"
#include "screens/BtnClick.h"
#include "screens/OverUI.h"
#include "screens/PauseUI.h"
#include "screens/PlayUI.h"
#include "screens/QDT.h"
#include "sdk/SelfAdsViews.h"

namespace {

using screenstest::MissionOverlayTest;

/// The promotion layer a panel carries: a canvas child named "Canvas".
eng::GameObject* AddPromotionLayer(eng::GameObject* panel) {
    eng::GameObject* layer = eng::GameObject::Create("Canvas");
    layer->AddComponent<eng::Canvas>();
    layer->transform()->SetParent(panel->transform(), false);
    return layer;
}
/// The promotion icons on a layer.
size_t IconsOn(const eng::GameObject* layer) {
    size_t n = 0;
    // Looks at direct children alone; each one carrying the promotion component adds 1, as the
    // comparison yields 0 or 1.
    for (size_t i = 0; i < layer->transform()->childCount(); ++i)
        n += layer->transform()->GetChild(i)->gameObject()->GetComponent<SdkSelfAds>() != nullptr;
    return n;
}

// ---- Notices -------------------------------------------------------------------------------------

/// Counts the messages a bomb or hostage hears.
class MessageCounter : public eng::Component {
    ENG_COMPONENT(MessageCounter);

public:
    void Breaked() { ++breaked; }
    void Rescued() { ++rescued; }
    int breaked = 0;
    int rescued = 0;
};

// Lists the two methods under the names the bars send, so that a message given by name can reach
// them.
ENG_DESCRIBE(MessageCounter) {
    d.Method("Breaked", &MessageCounter::Breaked);
    d.Method("Rescued", &MessageCounter::Rescued);
}

// Gives the notices component its four bars before the first frame runs, so they are in place when
// it starts. Each bar's visibility is the active flag of the bar's own object.
class NoticesTest : public MissionOverlayTest {
protected:
    void SetUp() override {
        MissionOverlayTest::SetUp();
        eng::RegisterComponent<MessageCounter>();
        eng::Screen::SetSize(800, 480);
        qdt = Object("QDT")->AddComponent<QDT>();
        qdt->enemyBlood = Bar("EnemyBlood");
        qdt->enemyBloodS = Bar("EnemyBloodS");
        qdt->breakBombSlider = Bar("BreakBombSlider");
        qdt->rescueHostageSlider = Bar("RescueHostageSlider");
        Frames(1);
    }
    bool Shown(const eng::Ref<eng::UISlider>& bar) const { return bar->gameObject()->activeSelf(); }
    QDT* qdt = nullptr;
};

// Each hit restarts the two seconds. The second hit comes at 1.5 s, so the bar goes at 3.5 s:
// still there at 3.4, gone at 3.6. Counted from the first hit it would have vanished at 2.0.
TEST_F(NoticesTest, TheEnemyHealthBarStaysTwoSecondsAfterTheLastHitAndGoesWhenPlayStops) {
    qdt->showEnemyBlood(0.6f);
    EXPECT_TRUE(Shown(qdt->enemyBlood));
    EXPECT_FALSE(Shown(qdt->enemyBloodS));
    EXPECT_FLOAT_EQ(qdt->enemyBlood->value, 0.6f);
    const float t0 = eng::Time::time();
    RunUntil(t0 + 1.5f);
    qdt->showEnemyBlood(0.4f);
    RunUntil(t0 + 3.4f);
    EXPECT_TRUE(Shown(qdt->enemyBlood)) << "2 s after the second hit, not the first";
    RunUntil(t0 + 3.6f);
    EXPECT_FALSE(Shown(qdt->enemyBlood));

    qdt->showEnemyBlood(0.5f);
    GameR::SetGameState(GameState::PAUSE);
    Frames(1);
    EXPECT_FALSE(Shown(qdt->enemyBlood)) << "hidden in the next frame while paused";
    GameR::SetGameState(GameState::GAMEPLAY);

    qdt->showEnemyBlood(0.5f);
    // A health of zero hides the bar within the call, without waiting for a frame or for the two
    // seconds.
    qdt->showEnemyBlood(0.0f);
    EXPECT_FALSE(Shown(qdt->enemyBlood));
    EXPECT_FALSE(Shown(qdt->enemyBloodS));
}

// At 100 units a second the label stands at 150 after 1.5 s. The new reward sends it back to 0 and
// starts a full three seconds, so it ends 4.5 s after the first one: visible at 4.4, hidden at
// 4.6, stopped at 300.
TEST_F(NoticesTest, TheCoinNoticeRisesThreeHundredAtAHundredASecondAndRestartsOnANewReward) {
    auto* root = Object("UI Root")->AddComponent<eng::UIRoot>();
    eng::GameObject* label = Object("Coins");
    label->transform()->SetParent(root->transform(), false);
    qdt->coinsLabel = label->AddComponent<eng::UILabel>();
    qdt->ShowCoins(25);
    EXPECT_EQ(qdt->coinsLabel->text, "+25 Coins");
    const float t0 = eng::Time::time();
    RunUntil(t0 + 1.5f);
    EXPECT_NEAR(label->transform()->localPosition.y, 150.0f, 3.0f);
    qdt->ShowCoins(40);
    EXPECT_NEAR(label->transform()->localPosition.y, 0.0f, 2.0f) << "from the start again";
    EXPECT_EQ(qdt->coinsLabel->text, "+40 Coins");
    RunUntil(t0 + 1.5f + 2.9f);
    EXPECT_TRUE(label->activeSelf());
    RunUntil(t0 + 1.5f + 3.1f);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_NEAR(label->transform()->localPosition.y, 300.0f, 3.0f);
}

// A bar fills in about 3.33 s, hence still shown at 3.0 and gone at 3.6. The hostage is aimed at
// through a child part, while the counter sits on the root, so its message has to travel up the
// hierarchy.
TEST_F(NoticesTest, AFullBarSendsItsMessageOnceAndEnds) {
    eng::GameObject* hostageRoot = Object("Hostage");
    eng::GameObject* hostagePart = Object("Body");
    hostagePart->transform()->SetParent(hostageRoot->transform(), false);
    auto* bomb = Object("Bomb")->AddComponent<MessageCounter>();
    auto* hostage = hostageRoot->AddComponent<MessageCounter>();
    qdt->ShowBreakBomb(true, bomb->transform());
    qdt->ShowRescueHostage(true, hostagePart->transform());
    qdt->ShowBreakBomb(true, bomb->transform());  // the aim test asks again: still one bar routine
    const float t0 = eng::Time::time();
    RunUntil(t0 + 3.0f);
    EXPECT_TRUE(Shown(qdt->breakBombSlider));
    EXPECT_EQ(bomb->breaked, 0);
    RunUntil(t0 + 3.6f);
    EXPECT_FALSE(Shown(qdt->breakBombSlider));
    EXPECT_FALSE(Shown(qdt->rescueHostageSlider));
    // Runs well past the end of the bars, so that a late or repeated message would still be
    // counted.
    RunUntil(t0 + 6.0f);
    EXPECT_EQ(bomb->breaked, 1) << "once, though the bomb still exists";
    EXPECT_EQ(hostage->rescued, 1) << "sent upwards to the hostage, once";
}

// Half the filling time gives 0.5. The pause lasts until 6 s, longer than the rest of the bar
// would take, so a routine that kept running would have filled it and set off the message. After
// the pause the old routine stays ended, and a new request starts from zero.
TEST_F(NoticesTest, PausingEndsTheDefuseBarAndANewStartBeginsAtZero) {
    auto* bomb = Object("Bomb")->AddComponent<MessageCounter>();
    qdt->ShowBreakBomb(true, bomb->transform());
    const float t0 = eng::Time::time();
    RunUntil(t0 + 1.67f);
    EXPECT_NEAR(qdt->breakBombSlider->value, 0.5f, 0.02f);
    GameR::SetGameState(GameState::PAUSE);
    RunUntil(t0 + 6.0f);
    GameR::SetGameState(GameState::GAMEPLAY);
    Frames(5);
    EXPECT_NEAR(qdt->breakBombSlider->value, 0.5f, 0.02f) << "the routine ended with the pause";
    EXPECT_EQ(bomb->breaked, 0);
    qdt->ShowBreakBomb(true, bomb->transform());
    EXPECT_LT(qdt->breakBombSlider->value, 0.02f);
    // Ending the bar needs no target, so null is passed with false.
    qdt->ShowBreakBomb(false, nullptr);
    EXPECT_FALSE(Shown(qdt->breakBombSlider));
}

// ---- Result screen -------------------------------------------------------------------------------

class ResultTest : public MissionOverlayTest {
protected:
    // Builds a result panel with every widget OverUI writes to, then runs a frame once all
    // references are set. The stars begin hidden and in order, because the screen reveals them one
    // after another.
    void SetUp() override {
        MissionOverlayTest::SetUp();
        eng::GameObject* panel = Object("Result");
        panel->AddComponent<eng::UIPanel>()->alpha = 0.0f;
        auto* fade = panel->AddComponent<AlphaTween>();
        fade->panel = panel->GetComponent<eng::UIPanel>();
        over = panel->AddComponent<OverUI>();
        over->at = fade;
        over->result = Label("Title");
        over->kills = Label("Kills");
        over->headShots = Label("HeadShots");
        over->time = Label("Time");
        over->reward = Label("Reward");
        over->level = Label("Level");
        over->levelObj = Object("LevelObj");
        over->nextLevelBtn = Object("NextLevelBtn");
        for (int i = 0; i < 3; ++i) over->stars.push_back(Object("Star" + std::to_string(i + 1), false));
        promotion = AddPromotionLayer(panel);
        Frames(1);
        player = PlayerRManager::GetPlayer();
        // The rating dialog opens while this count is below 3, so starting at 3 keeps it out of
        // the tests that are not about it.
        player->rateCount = 3;
        // The base fixture makes no map manager, but level progress and stars are stored per map.
        // Map 1 is read as index 0 in the progress checks below.
        GameR::mapManager = std::make_unique<MapManagerR>();
        GameR::mapManager->SetCurMapIndex(1);  // map 1: index 0 of the progress
    }
    // EndMission must accept the ending; it reports failure otherwise. An ASSERT in a helper
    // leaves just the helper, so a test goes on after such a failure.
    void End(bool win, int reason = 0) { ASSERT_TRUE(GameR::gameManager->EndMission(win, reason)); }
    int StarsShown() const {
        int n = 0;
        for (const auto& s : over->stars) n += s->activeSelf();
        return n;
    }
    OverUI* over = nullptr;
    PlayerR* player = nullptr;
    eng::GameObject* promotion = nullptr;
};

// Both rules grade hits / shots: 0.8 earns three stars, 0.7 and 0.6 two, 0.5 one. They part at no
// hits, where A gives one star and B gives three. With no shots there is no ratio to divide, so
// 0/0 falls under the no-hit case and 4/0 gets one star.
TEST_F(ResultTest, StarsFollowTheHitRatioByRuleAAndRuleB) {
    const struct {
        int hits, shots, a, b;
    } cases[] = {
        {8, 10, 3, 3}, {7, 10, 2, 2}, {6, 10, 2, 2},
        {5, 10, 1, 1}, {0, 10, 1, 3},  // rule B: no hit gives three
        {0, 0, 1, 3},                  // nothing fired: defined, not a division by zero
        {4, 0, 1, 1},                  // hits without shots count as no ratio
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hits) + "/" + std::to_string(c.shots));
        EXPECT_EQ(OverUI::StarsA(c.hits, c.shots), c.a);
        EXPECT_EQ(OverUI::StarsB(c.hits, c.shots), c.b);
    }
}

// The level played equals the level reached, 3, so the win moves both to 4. 1000 + 340 coins give
// 1340, the 95.5 s played are cut to 95, and 8 hits in 10 shots store three stars.
TEST_F(ResultTest, ALevelWinPaysAdvancesTheReachedLevelStoresStarsAndShowsThemOneASecond) {
    Mission(GameMode::LevelMode);
    GameR::modeManager->setLevelModeLevel(0, 3);
    level = 3;
    counters.killed = 12;
    counters.headshots = 4;
    playTime = eng::Time::time() - 95.5f;
    GameManagerR::rewardCoins = 340;
    player->shootCount = 10;
    player->shoothited = 8;
    player->setCoins(1000);
    End(true);
    EXPECT_EQ(GameR::gameState(), GameState::QGAMEOVER);
    EXPECT_EQ(over->result->text, "YOU WIN!");
    EXPECT_EQ(over->result->color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(over->kills->text, "12");
    EXPECT_EQ(over->headShots->text, "4");
    EXPECT_EQ(over->time->text, "95");
    EXPECT_EQ(over->reward->text, "340");
    // The label names the level just won even though the selected level is already 4 by now, so it
    // has to be written before the advance.
    EXPECT_EQ(over->level->text, "L3");
    EXPECT_EQ(player->getCoins(), 1340);
    EXPECT_EQ(GameR::modeManager->getLevelModeLevel(0), 4);
    EXPECT_EQ(GameR::modeManager->getStars(GameMode::LevelMode, 0, 3), 3);
    EXPECT_EQ(level, 4) << "the level the next-level button loads";
    EXPECT_TRUE(over->nextLevelBtn->activeSelf());
    const float t0 = eng::Time::time();
    EXPECT_EQ(IconsOn(promotion), 0u);
    // Stars come at 1, 2 and 3 s; the checks stand 0.05 s after the first and the last. The icon
    // count stays at 1, so the later stars must not place another.
    RunUntil(t0 + 1.05f);
    EXPECT_EQ(StarsShown(), 1);
    EXPECT_EQ(IconsOn(promotion), 1u) << "the first star brings the promotion icon";
    RunUntil(t0 + 3.05f);
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_EQ(IconsOn(promotion), 1u);
}

// Level 2 lies below the reached level 3, so the progress stays. 5 hits in 10 shots would earn one
// star, which must not replace the three already stored.
TEST_F(ResultTest, ReplayingAnOldLevelAdvancesNothingAndKeepsBetterStars) {
    Mission(GameMode::LevelMode);
    GameR::modeManager->setLevelModeLevel(0, 3);
    GameR::modeManager->setStars(GameMode::LevelMode, 0, 2, 3);
    level = 2;
    player->shootCount = 10;
    player->shoothited = 5;
    End(true);
    EXPECT_EQ(GameR::modeManager->getLevelModeLevel(0), 3);
    EXPECT_EQ(GameR::modeManager->getStars(GameMode::LevelMode, 0, 2), 3);
}

TEST_F(ResultTest, TheResultActsOncePerMissionAndClosesThePause) {
    eng::GameObject* pausePanel = Object("Pause");
    auto* pausePanelRect = pausePanel->AddComponent<eng::UIPanel>();
    auto* pauseFade = pausePanel->AddComponent<AlphaTween>();
    pauseFade->panel = pausePanelRect;
    auto* pause = pausePanel->AddComponent<PauseUI>();
    pause->at = pauseFade;
    Frames(1);
    // The pause has to be open before the mission ends, or its closing would prove nothing.
    pause->ShowQPause();
    Frames(2);

    Mission(GameMode::CompetitiveMode);
    GameManagerR::rewardCoins = 200;
    // Starting from 0 shows that a lost mission pays its reward too, and that it is paid once: a
    // second payout would make 400.
    player->setCoins(0);
    End(false, 1);
    EXPECT_EQ(over->result->text, "TIME UP");
    EXPECT_EQ(over->result->color, glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(pausePanelRect->alpha, 0.0f) << "the pause overlay is closed";
    EXPECT_EQ(player->getCoins(), 200);

    // A second ending, even past the mission flag, changes nothing and pays nothing.
    GameR::gameManager->bWin = true;
    // Both ways in are tried, the screen's own Show and the static ShowGameOver. bWin was set to
    // true, so if either acted again the title would turn into a win; the last reason must stay 1
    // as well.
    EXPECT_FALSE(over->Show(0));
    OverUI::ShowGameOver(0);
    EXPECT_EQ(over->result->text, "TIME UP");
    EXPECT_EQ(player->getCoins(), 200);
    EXPECT_EQ(OverUI::lastReason, 1);
}

// Reason 0 gives the grey "YOU FAIL". Every shot hit, which would earn three stars after a win, so
// their absence comes from the loss. The wait of 4 s is longer than three stars need to appear.
TEST_F(ResultTest, LossesAreTitledByReasonShowNoStarsAndWearTheEquipment) {
    Mission(GameMode::CompetitiveMode);
    PropR& armour = *GameR::propManager->getCurSelectedArmor();
    armour.setCount(1, false);
    armour.setDamage(0, false);
    player->shootCount = 10;
    player->shoothited = 10;
    End(false, 0);
    EXPECT_EQ(over->result->text, "YOU FAIL");
    EXPECT_EQ(over->result->color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(over->nextLevelBtn->activeSelf());
    EXPECT_EQ(armour.getCount(), 0) << "one piece worn out";
    RunUntil(eng::Time::time() + 4.0f);
    EXPECT_EQ(StarsShown(), 0);
}

// With nothing fired, rule A gives one star and rule B three. One star therefore shows that the
// competitive mode is graded by rule A. Its kills do go into the all-time count, from 0 to 6.
TEST_F(ResultTest, ACompetitiveWinWithNoShotShowsOneStarAndTheEliteResultKeepsItsKillsOut) {
    Mission(GameMode::CompetitiveMode);
    counters.killed = 6;
    player->allKillCount = 0;
    End(true);
    RunUntil(eng::Time::time() + 3.5f);
    EXPECT_EQ(StarsShown(), 1);
    EXPECT_EQ(player->allKillCount, 6);
}

// The reward is paid as in other modes, 10 + 50 = 60, while the nine kills stay out of the
// all-time count.
TEST_F(ResultTest, TheEliteResultPaysButAddsNoKillsToTheAllTimeCount) {
    Mission(GameMode::EliteMode);
    counters.killed = 9;
    GameManagerR::rewardCoins = 50;
    player->setCoins(10);
    player->allKillCount = 0;
    End(true);
    EXPECT_EQ(player->getCoins(), 60);
    EXPECT_EQ(player->allKillCount, 0);
}

TEST_F(ResultTest, TheRateDialogOpensOnTheFirstThreeResultScreensOfAProfile) {
    Spy({"PlayRateVesk.ShowPlayRate"});
    Mission(GameMode::CompetitiveMode);
    // Undoes the fixture's value of 3, so the dialog is due again. Four endings then open it three
    // times, and the count stops at 3.
    player->rateCount = 0;
    for (int i = 0; i < 4; ++i) {
        // The screen acts once per mission, so the flag is cleared and a frame is run to let it
        // take the next ending.
        GameR::gameManager->bGameOver = false;
        Frames(1);
        End(false);
    }
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(player->rateCount, 3);
}

// A win has already raised the selected level from 5 to 6. Restart takes it back to 5 in the level
// mode, so the same level is played again, but leaves it at 6 in the zombie mode.
TEST_F(ResultTest, RestartAfterAWinReplaysTheLevelExceptInTheZombieMode) {
    for (const auto& [mode, after] :
         {std::pair{GameMode::LevelMode, 5}, std::pair{GameMode::ZombieMode, 6}}) {
        SCOPED_TRACE(mode);
        GameR::gameManager->bGameOver = false;
        Frames(1);
        Mission(mode);
        level = 5;
        End(true);
        EXPECT_EQ(level, 6);
        BtnClick::btnname = "RestartBtn";
        over->ResponseQOverBtn();
        EXPECT_EQ(level, after);
    }
}

// The stars are given time to appear first, so that finding none after the press shows they were
// hidden. The mission count rises by one with the menu button.
TEST_F(ResultTest, MenuStartsTheMenuLoadCountsTheMissionAndLaterPressesWait) {
    Mission(GameMode::LevelMode);
    End(true);
    RunUntil(eng::Time::time() + 3.5f);
    const int played = GameR::gameManager->ydcount;
    BtnClick::btnname = "MenuBtn";
    over->ResponseQOverBtn();
    EXPECT_EQ(GameR::gameState(), GameState::PROGRESS);
    EXPECT_EQ(GameR::gameManager->ydcount, played + 1);
    EXPECT_EQ(StarsShown(), 0);
    BtnClick::btnname = "NextLevelBtn";
    // The health is set to an unusual value as a marker; if it is unchanged, the second button was
    // ignored.
    player->blood = 20.0f;
    over->ResponseQOverBtn();
    EXPECT_FLOAT_EQ(player->blood, 20.0f) << "ignored while the menu scene loads";
}

// ---- Pause screen --------------------------------------------------------------------------------

class PauseTest : public MissionOverlayTest {
protected:
    // The promotion layer is added before the first frame, because the pause screen places its
    // icon when it starts. The HUD is present as well, as it would be during play.
    void SetUp() override {
        MissionOverlayTest::SetUp();
        eng::GameObject* panel = Object("Pause");
        auto* fade = panel->AddComponent<AlphaTween>();
        fade->panel = panel->AddComponent<eng::UIPanel>();
        pause = panel->AddComponent<PauseUI>();
        pause->at = fade;
        pause->sensitivity = Bar("Sensitivity");
        pause->smoothSpeedSlider = Bar("Smooth");
        pause->sensitivityValue = Label("SensitivityValue");
        pause->smoothSpeedLabel = Label("SmoothValue");
        hud = Object("HUD")->AddComponent<PlayUI>();
        promotion = AddPromotionLayer(panel);
        Frames(1);
    }
    void Press(const std::string& name) {
        BtnClick::btnname = name;
        pause->PauseBtnResponse();
    }
    PauseUI* pause = nullptr;
    PlayUI* hud = nullptr;
    eng::GameObject* promotion = nullptr;
};

// The icon exists from the start, so what varies is whether its canvas draws. That follows the
// panel's alpha: off at 0, and on once the screen has had a second to fade in fully.
TEST_F(PauseTest, ThePromotionIconIsPlacedWhenThePauseScreenStartsAndDrawsOnlyWhileItIsFullyShown) {
    EXPECT_EQ(IconsOn(promotion), 1u);
    pause->at->panel->alpha = 0.0f;
    Frames(1);
    EXPECT_FALSE(promotion->GetComponent<eng::Canvas>()->enabled) << "the pause is not open";
    pause->ShowQPause();
    RunUntil(eng::Time::time() + 1.0f);
    EXPECT_TRUE(promotion->GetComponent<eng::Canvas>()->enabled);
}

// The view value is 0.2 + 2 × slider: 0.5 puts the slider at 0.15, and the slider's end gives 2.2.
// The live value changes at once, but the store is written by Resume, which also saves the
// smoothing that was not touched.
TEST_F(PauseTest, TheSlidersMapTheViewValuesAndResumeStoresThem) {
    GameR::sensitivityValue = 0.5f;
    GameR::smoothSpeed = 1.0f;
    pause->ShowQPause();
    EXPECT_EQ(GameR::gameState(), GameState::PAUSE);
    EXPECT_NEAR(pause->sensitivity->value, 0.15f, 1e-6f);
    EXPECT_EQ(pause->sensitivityValue->text, "0.5");
    EXPECT_EQ(pause->smoothSpeedLabel->text, "1");
    // Setting the slider by code is followed by an explicit call of the change handler, which
    // copies the slider into the live value and its label.
    pause->sensitivity->SetValue(1.0f);
    pause->SensitivityChange();
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 2.2f);
    EXPECT_EQ(pause->sensitivityValue->text, "2.20");
    EXPECT_FALSE(eng::Store().HasKey(GameR::sensitivityStr)) << "stored only by Resume";
    Press("Resume");
    EXPECT_EQ(GameR::gameState(), GameState::GAMEPLAY);
    EXPECT_FLOAT_EQ(eng::Store().GetFloat(GameR::sensitivityStr, 0.0f), 2.2f);
    EXPECT_FLOAT_EQ(eng::Store().GetFloat(GameR::smoothSpeedStr, 0.0f), 1.0f);
}

// The slider's low end gives a smoothing of 0.2. Exit keeps that value live for the session but
// leaves the store without the key.
TEST_F(PauseTest, ExitLeavesTheChangedValueUnstoredCountsTheMissionAndIgnoresPressesWhileLoading) {
    pause->ShowQPause();
    pause->smoothSpeedSlider->SetValue(0.0f);
    pause->SmoothSpeedChange();
    const int played = GameR::gameManager->ydcount;
    Press("Exit");
    EXPECT_EQ(GameR::gameState(), GameState::PROGRESS);
    EXPECT_FLOAT_EQ(GameR::smoothSpeed, 0.2f);
    EXPECT_FALSE(eng::Store().HasKey(GameR::smoothSpeedStr));
    EXPECT_EQ(GameR::gameManager->ydcount, played + 1);
    // Resume would normally store the values and go back to play. While the scene is loading it
    // must do neither, so both the state and the store are checked.
    Press("Resume");
    EXPECT_EQ(GameR::gameState(), GameState::PROGRESS) << "presses wait for the load";
    EXPECT_FALSE(eng::Store().HasKey(GameR::smoothSpeedStr));
}

}  // namespace
