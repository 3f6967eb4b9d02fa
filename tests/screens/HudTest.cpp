// The mission HUD: its stock buttons (medkit, magazines, grenades, decoy with its cool-down), the
// readouts per mode, the blinking of exhausted stock, the countdown of the timed modes across a
// pause, and the counters it reads from the mode managers.

#include <gtest/gtest.h>

#include <cmath>

#include "MissionOverlaySupport.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/PropManagerR.h"
#include "core/WeaponManagerR.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "player/FireBtnClick.h"
#include "player/PlayerRManager.h"
#include "screens/BtnClick.h"
#include "screens/OverUI.h"
#include "screens/PlayUI.h"
#include "screens/ShowMessage.h"

namespace {

using screenstest::MissionOverlayTest;

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kRed{1, 0, 0, 1};

// Each test gets a PlayUI on its own object, one frame of running, and a player rich enough that
// purchases go through. Tests attach just the widgets they look at, so the HUD must cope with the
// rest being unset.
class HudTest : public MissionOverlayTest {
protected:
    void SetUp() override {
        MissionOverlayTest::SetUp();
        hud = Object("HUD")->AddComponent<PlayUI>();
        Frames(1);
        player = PlayerRManager::GetPlayer();
        player->coins(100000);
    }
    // The name goes into the static BtnClick::btnname first, because the handler takes no argument
    // and reads the pressed button from there. No frame runs during a press, so whatever changes
    // between two checks was done by the handler itself.
    void Press(const std::string& name) {
        BtnClick::btnname = name;
        hud->PlayBtnResponse();
    }
    PropR& Medkits() { return *GameR::propManager->getMedical(); }
    PropR& Decoys() { return *GameR::propManager->getDecoy(); }
    /// A decoy prop with its template, and a live player to throw it from.
    eng::GameObject* ReadyDecoys(int count) {
        Decoys().setCount(count, false);
        GameR::propManager->SetDecoyPref(eng::LoadTemplate("templates/Decoy.json"));
        eng::GameObject* p = Object("PlayerObj");
        // The position is away from the origin, so a decoy left at its template's place would fail
        // the comparison with the thrower's position.
        p->transform()->SetPosition({3.0f, 1.0f, -2.0f});
        player->playerController = p;
        return p;
    }
    // Thrown decoys are recognised by the tag "Egg", so the count covers whatever is in the scene,
    // whichever press made it.
    static int LiveDecoys() {
        return static_cast<int>(eng::GameObject::FindGameObjectsWithTag("Egg").size());
    }

    PlayUI* hud = nullptr;
    PlayerR* player = nullptr;
};

TEST_F(HudTest, AMedkitHealsUpToTheCapOrIsBoughtWhenNoneIsLeft) {
    // The rows share one player, so health and stock are set anew for each. A medkit gives 40: 30
    // becomes 70, and 75 stops at 100. In the last row the press that buys does not heal, so
    // health stays at 50 and all five medkits remain.
    const struct {
        float blood;
        int count;
        float bloodAfter;
        int countAfter;
        bool pays;
    } cases[] = {
        {75.0f, 2, 100.0f, 1, false},   // capped at 100, not 115
        {30.0f, 1, 70.0f, 0, false},    // +40
        {100.0f, 2, 100.0f, 2, false},  // full health: nothing used
        {50.0f, 0, 50.0f, 5, true},     // none left: five are bought, none used
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        player->blood = c.blood;
        Medkits().setCount(c.count, false);
        // Coins are read just before the press because the balance carries over from row to row;
        // the check is whether this press cost anything, not the price.
        const int coins = player->getCoins();
        Press("MedicalBtn");
        EXPECT_FLOAT_EQ(player->blood, c.bloodAfter);
        EXPECT_EQ(Medkits().getCount(), c.countAfter);
        EXPECT_EQ(player->getCoins() < coins, c.pays);
    }
}

// Having the grenade slot in hand is what turns the magazine button into a grenade purchase. Both
// buttons must take the stock from 1 to 6 and charge five times the single price.
TEST_F(HudTest, WithTheGrenadeInHandTheGrenadeAndMagazineButtonsBuyFiveGrenades) {
    PropR& grenades = *GameR::propManager->getCurSelectedGrenades();
    player->curSelectedGun = PlayUI::kGrenadeSlot;
    for (const char* button : {"GenageBtn", "ClipCount"}) {
        SCOPED_TRACE(button);
        // The stock goes back to 1 for the second button; without this it would start from 6 and
        // end at 11.
        grenades.setCount(1, false);
        const int coins = player->getCoins();
        Press(button);
        EXPECT_EQ(grenades.getCount(), 6);
        EXPECT_EQ(coins - player->getCoins(), 5 * grenades.getPrice());
    }
}

// Two magazines plus five give 7, and the label must already read "bullets/7" when the press
// returns, since no frame runs in between. With no coins left, the second press must leave the 7
// alone.
TEST_F(HudTest, TheMagazineButtonBuysFiveMagazinesOfTheWeaponInHandAndShowsThem) {
    eng::UILabel* clip = Label("GunClip");
    hud->gunClip = clip;
    player->curSelectedGun = 0;
    WeaponR& weapon = *GameR::weaponManager->GetCurSelectWeapon();
    weapon.setClips(2, false);
    Press("ClipCount");
    EXPECT_EQ(weapon.getClips(), 7);
    EXPECT_EQ(clip->text, std::to_string(weapon.getBullets()) + "/7");

    player->coins(0);  // refused: nothing changes
    Press("ClipCount");
    EXPECT_EQ(weapon.getClips(), 7);
}

// The stock goes 3, 2, 2, 1: a throw spends one decoy, the press 30 s later is refused, and the
// press at 61 s is past the 60 s limit and throws again.
TEST_F(HudTest, TheDecoyIsThrownFromThePlayerThenCoolsDownForSixtySeconds) {
    eng::GameObject* p = ReadyDecoys(3);
    // The last message is static, so it is emptied to keep an older text from satisfying the check
    // below.
    ShowMessage::lastShown.clear();
    Press("Decoy");
    ASSERT_EQ(LiveDecoys(), 1);
    const eng::GameObject* thrown = eng::GameObject::FindWithTag("Egg");
    EXPECT_EQ(thrown->transform()->position(), p->transform()->position());
    EXPECT_EQ(Decoys().getCount(), 2);
    const float thrownAt = hud->eggStartCoolTime;

    RunUntil(thrownAt + 30.0f, 0.5);
    // The thrown decoy has to be gone before the second press, because a live one blocks a throw
    // by itself. With it removed, the refusal can come from the cool-down alone.
    eng::Destroy(eng::GameObject::FindWithTag("Egg"));  // its lifetime ended
    Frames(1);
    Press("Decoy");
    EXPECT_EQ(ShowMessage::lastShown, "Decoy Is Cooling...");
    EXPECT_EQ(LiveDecoys(), 0);
    EXPECT_EQ(Decoys().getCount(), 2);
    EXPECT_FLOAT_EQ(hud->eggStartCoolTime, thrownAt) << "a refused press does not restart the cool-down";

    RunUntil(thrownAt + 61.0f, 0.5);
    Press("Decoy");
    EXPECT_EQ(LiveDecoys(), 1);
    EXPECT_EQ(Decoys().getCount(), 1);
}

// The two conditions are independent. At 61 s the cool-down is over, so the press is accepted and
// the start time moves to now, but the living decoy keeps a second from being made and the stock
// stays at 2.
TEST_F(HudTest, ALiveDecoyBlocksTheThrowButRestartsTheCoolDown) {
    ReadyDecoys(3);
    Press("Decoy");
    RunUntil(hud->eggStartCoolTime + 61.0f, 0.5);
    // The time is taken just before the press with no frame between them, so it can be compared
    // with the new start time directly.
    const float second = eng::Time::time();
    Press("Decoy");  // the first one still lives
    EXPECT_EQ(LiveDecoys(), 1);
    EXPECT_EQ(Decoys().getCount(), 2);
    EXPECT_FLOAT_EQ(hud->eggStartCoolTime, second);
}

// The player record still refers to the controller, but its object is destroyed. The HUD must
// notice this before it spends a decoy or starts the cool-down, so the stock stays at 3.
TEST_F(HudTest, WithoutALivePlayerNoDecoyIsThrownSpentOrCooledDown) {
    eng::GameObject* p = ReadyDecoys(3);
    eng::Destroy(p);
    Frames(1);
    Press("Decoy");
    EXPECT_EQ(LiveDecoys(), 0);
    EXPECT_EQ(Decoys().getCount(), 3);
    // -100 is the start time before any throw. It lies more than 60 s before time 0, so the first
    // throw of a mission does not have to wait.
    EXPECT_FLOAT_EQ(hud->eggStartCoolTime, -100.0f);
}

// The press that buys does not also throw: the stock ends at 5 rather than 4, and the cool-down
// start keeps its initial value.
TEST_F(HudTest, WithNoDecoyLeftTheButtonBuysFiveAndThrowsNothing) {
    ReadyDecoys(0);
    Press("Decoy");
    EXPECT_EQ(Decoys().getCount(), 5);
    EXPECT_EQ(LiveDecoys(), 0);
    EXPECT_FLOAT_EQ(hud->eggStartCoolTime, -100.0f);
}

// The fill loses 0.017 a second: after 20 s it is 1 - 0.34 = 0.66. It would reach zero at about
// 58.8 s, shortly before the sprite is hidden at 60 s. The tolerance of 0.01 allows for roughly
// 0.6 s of frame overshoot.
TEST_F(HudTest, TheDecoyCoolDownFillDrainsAndHidesAfterSixtySeconds) {
    eng::UISprite* cool = Sprite("EggCool");
    hud->eggCool = cool;
    ReadyDecoys(1);
    Press("Decoy");
    const float t0 = hud->eggStartCoolTime;
    RunUntil(t0 + 20.0f, 0.25);
    EXPECT_TRUE(cool->gameObject()->activeSelf());
    EXPECT_NEAR(cool->fillAmount, 1.0f - 20.0f * 0.017f, 0.01f);
    RunUntil(t0 + 60.5f, 0.25);
    EXPECT_FALSE(cool->gameObject()->activeSelf());
}

// The colour toggles once more than 0.5 s have passed since the last change. So 0.4 s after
// turning red it is still red, and 0.2 s later, at about 0.6 s, it is white.
TEST_F(HudTest, ExhaustedStockBlinksRedAndWhiteAndTurnsWhiteWhenRestocked) {
    eng::UISprite* med = Sprite("MedicalBtn");
    hud->medicalSS = med;
    Medkits().setCount(0, false);
    RunUntil(0.5f);
    EXPECT_EQ(med->color, kWhite);
    Frames(2);
    EXPECT_EQ(med->color, kRed) << "toggled once more than 0.5 s have passed";
    RunUntil(eng::Time::time() + 0.4f);
    EXPECT_EQ(med->color, kRed);
    RunUntil(eng::Time::time() + 0.2f);
    EXPECT_EQ(med->color, kWhite);
    // The sprite is brought back to red before restocking, so the white one frame later must come
    // from the new stock and not from the blink rhythm.
    RunUntil(eng::Time::time() + 0.55f);
    EXPECT_EQ(med->color, kRed);
    Medkits().setCount(1, false);
    Frames(1);
    EXPECT_EQ(med->color, kWhite);
}

// The labels are written by updatePlayData, while the visibility of a row sits on the label's
// parent object. The two are checked apart because a hidden row can still have its label written.
TEST_F(HudTest, TheReadoutsShowStockHealthAndTheRowsOfEachMode) {
    eng::UILabel* kills = Label("Kills");
    eng::UILabel* lv = Label("Level");
    eng::UILabel* task = Label("Task");
    eng::UILabel* time = Label("LeftTime");
    eng::UILabel* hp = Label("HP");
    eng::UILabel* med = Label("Medical");
    eng::UILabel* clip = Label("GunClip");
    eng::UISlider* blood = Bar("Blood");
    hud->killCount = kills;
    hud->curLevel = lv;
    hud->task = task;
    hud->leftTime = time;
    hud->hp = hp;
    hud->medicalCount = med;
    hud->gunClip = clip;
    hud->bloodSlider = blood;
    counters.killed = 3;
    counters.enemies = 10;
    counters.taskDone = 1;
    counters.taskNeed = 2;
    level = 4;
    // Gives the visible rows as three digits for level, task and timer: "101" means level and
    // timer shown, task hidden.
    const auto rows = [&] {
        std::string s;
        for (const eng::UILabel* l : {lv, task, time})
            s += l->transform()->parent()->gameObject()->activeSelf() ? '1' : '0';
        return s;
    };
    // The order of the rows matters. The elite mode hides the level row but does not touch the
    // other two, so its "001" is inherited from the level mode just before it; moving it elsewhere
    // changes the expected digits.
    const struct {
        int mode;
        const char* kills;
        const char* rows;  // level, task, timer
        const char* level;
        const char* task;
    } cases[] = {
        {GameMode::CompetitiveMode, "3/10", "000", "", ""},
        {GameMode::ZombieMode, "3/10", "100", "L4", ""},
        {GameMode::HostageRescue, "3/10", "111", "L4", "1/2"},
        {GameMode::BreakBomb, "3/10", "111", "L4", "1/2"},
        {GameMode::LevelMode, "3/10", "101", "L4", "1/2"},  // the task row is hidden, its label still written
        {GameMode::EliteMode, "3", "001", "",
         ""},  // the elite mode leaves the task and timer rows as they are
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Texts are emptied each round, so an expected "" proves that this mode wrote nothing, not
        // that an older text happened to match.
        kills->text = lv->text = task->text = "";
        Mission(c.mode);
        hud->updatePlayData();
        EXPECT_EQ(kills->text, c.kills);
        EXPECT_EQ(rows(), c.rows);
        // The level text is compared just for the modes that have one in the table.
        if (*c.level) {
            EXPECT_EQ(lv->text, c.level);
        }
        EXPECT_EQ(task->text, c.task);
    }
    // The mixed mode leaves the kill label alone. "kept" is a text no readout would produce, so
    // any write would show.
    Mission(GameMode::MixedMode);
    kills->text = "kept";
    hud->updatePlayData();
    EXPECT_EQ(kills->text, "kept");

    eng::UILabel* coins = Label("Coins");
    hud->coinsCount = coins;
    player->coins(1234);
    // Health is cut to whole points for the label, 75.9 giving "HP|75", while the bar keeps the
    // fraction: 75.9 / 100 = 0.759.
    player->blood = 75.9f;
    Medkits().setCount(3, false);
    player->curSelectedGun = 0;
    hud->updatePlayData();
    EXPECT_EQ(hp->text, "HP|75");
    EXPECT_NEAR(blood->value, 0.759f, 1e-5f);
    EXPECT_EQ(med->text, "X3");
    EXPECT_EQ(coins->text, "1234");
    const WeaponR& weapon = *GameR::weaponManager->GetCurSelectWeapon();
    EXPECT_EQ(clip->text, std::to_string(weapon.getBullets()) + "/" + std::to_string(weapon.getClips()));
    // With the grenade in hand the same label shows a single number instead of bullets/magazines.
    player->curSelectedGun = PlayUI::kGrenadeSlot;
    hud->updatePlayData();
    EXPECT_EQ(clip->text, "0");
}

// Nothing calls updatePlayData here: while the static fire flag is set, the HUD's own frame has to
// refresh the label. Once the state is no longer play, the next frame must clear the flag, or fire
// would still count as held after the pause.
TEST_F(HudTest, HoldingFireKeepsTheReadoutsLiveAndLeavingPlayLetsGoOfFire) {
    eng::UILabel* hp = Label("HP");
    hud->hp = hp;
    FireBtnClick::bPressedFireBtn = true;
    player->blood = 42.0f;
    Frames(1);
    EXPECT_EQ(hp->text, "HP|42");
    GameR::SetGameState(GameState::PAUSE);
    Frames(1);
    EXPECT_FALSE(FireBtnClick::bPressedFireBtn);
}

// Adds a timer label and the level mode, whose missions are timed. The start time is the fixture's
// playTime, which the HUD reaches through a pointer in the counters, so a test can both set it and
// see it moved.
class CountdownTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        timer = Label("LeftTime");
        hud->leftTime = timer;
        Mission(GameMode::LevelMode);
    }
    /// Starts a mission with `left` seconds of its limit left now.
    void StartWithLeft(float left) {
        // The time left is the limit minus the time since playTime. For 60.9 s left of 100 the
        // start is therefore put 39.1 s into the past. StartShowTime must come last because it
        // shows the clock at once.
        counters.timeLimit = 100.0f;
        playTime = eng::Time::time() - (100.0f - left);
        hud->StartShowTime();
    }
    eng::UILabel* timer = nullptr;
};

// Fractions are cut off: 60.9 shows as 01:00, and one second later 59.9 shows as 00:59. With 0.4 s
// left the whole seconds are already 0, so the mission ends at that moment, as a loss with reason
// 1 (time up).
TEST_F(CountdownTest, TheClockShowsWholeSecondsLeftAndTimeUpEndsTheMissionAsLost) {
    StartWithLeft(60.9f);
    EXPECT_EQ(timer->text, "01:00");
    EXPECT_FALSE(GameR::gameManager->bGameOver);
    RunUntil(eng::Time::time() + 1.0f);
    EXPECT_EQ(timer->text, "00:59");

    StartWithLeft(0.4f);
    EXPECT_EQ(timer->text, "00:00");
    EXPECT_TRUE(GameR::gameManager->bGameOver);
    EXPECT_FALSE(GameR::gameManager->bWin);
    EXPECT_EQ(OverUI::lastReason, 1);
    EXPECT_EQ(GameR::gameState(), GameState::QGAMEOVER);
}

// The start time is moved forward by the length of the pause. 70 s had been played when the pause
// began; 20 s later the start has moved by 20 s too, so 70 s still count and 30 s are left. Five
// seconds of play then give 00:25.
TEST_F(CountdownTest, ThePausedTimeCountsNeitherAgainstTheLimitNorInTheSecondsPlayed) {
    StartWithLeft(30.0f);
    const float start = playTime;
    GameR::SetGameState(GameState::PAUSE);
    hud->OnPaused();
    RunUntil(eng::Time::time() + 20.0f, 0.25);
    EXPECT_EQ(timer->text, "00:30") << "the clock holds while paused";
    hud->ShowPlay(true);
    hud->OnResumed();
    // The tolerance of 0.3 s covers the frames around the pause, as time moves on in steps here.
    EXPECT_NEAR(playTime, start + 20.0f, 0.3f);
    EXPECT_EQ(timer->text, "00:30") << "the countdown runs again from where it stood";
    RunUntil(eng::Time::time() + 5.0f, 0.25);
    EXPECT_EQ(timer->text, "00:25");
}

// StartShowTime is not called, though a limit is set that could be shown. If resuming started the
// countdown unconditionally, the empty label would have a text after two seconds.
TEST_F(CountdownTest, ResumingDoesNotStartACountdownThatWasNotRunning) {
    counters.timeLimit = 100.0f;
    GameR::SetGameState(GameState::PAUSE);
    hud->OnPaused();
    Frames(2);
    hud->ShowPlay(true);
    hud->OnResumed();
    RunUntil(eng::Time::time() + 2.0f);
    EXPECT_EQ(timer->text, "");
}

// The count of missions played decides: 0 and 1 show the guide, 2 does not. The run of 8.1 s ends
// just past the eight seconds, and by then the guide must be hidden in all three cases.
TEST_F(HudTest, TheGuideShowsForEightSecondsInTheFirstTwoMissionsOnly) {
    eng::GameObject* guide = Object("Guide", false);
    hud->ydPanel = guide;
    for (const auto& [played, shown] : {std::pair{0, true}, std::pair{1, true}, std::pair{2, false}}) {
        SCOPED_TRACE(played);
        GameR::gameManager->ydcount = played;
        hud->ShowPlay(true);
        EXPECT_EQ(guide->activeSelf(), shown);
        RunUntil(eng::Time::time() + 8.1f, 0.1);
        EXPECT_FALSE(guide->activeSelf());
    }
}

// The mapping runs backwards: the slider's low end gives the large factor, 60.0, and its high end
// the small one, 1.6. The label has one decimal.
TEST_F(HudTest, TheZoomSliderSetsTheScopeFactorLabel) {
    eng::UILabel* xv = Label("XV");
    hud->XV = xv;
    for (const auto& [slider, text] : {std::pair{0.0f, "X60.0"}, std::pair{1.0f, "X1.6"}}) {
        hud->cameraFovSValue = slider;
        hud->DoCameraFovS();
        EXPECT_EQ(xv->text, text);
    }
}

// Takes the first main gun and the first other gun from the catalogue, where -1 means none found.
// The switch compares the gun in hand with the two selected ones, so both must be set before the
// first press.
TEST_F(HudTest, SwitchTogglesBetweenTheMainAndTheSecondaryGun) {
    int main = -1, sub = -1;
    for (int i = 0; i < GameR::weaponManager->FileWeaponCount(); ++i) {
        if (main < 0 && WeaponManagerR::CheckBMainGun(i)) main = i;
        if (sub < 0 && !WeaponManagerR::CheckBMainGun(i)) sub = i;
    }
    ASSERT_TRUE(main >= 0 && sub >= 0);
    player->curSelectedMainGun = main;
    player->curSelectedSubGun = sub;
    player->curSelectedGun = main;
    Press("SwitchBtn");
    EXPECT_EQ(player->curSelectedGun, sub);
    Press("SwitchBtn");
    EXPECT_EQ(player->curSelectedGun, main);
}

// An active offer swallows the HUD's pause button, so the pause screen is opened once, after the
// offer is hidden.
TEST_F(HudTest, PauseWaitsWhileTheTryGunOfferIsOpenButTheBackKeyPausesInPlay) {
    Spy({"PauseUI.ShowQPause"});
    eng::GameObject* offer = Object("TryGun");
    hud->iwr = offer;
    Press("Pause");
    EXPECT_TRUE(calls.empty());
    offer->SetActive(false);
    Press("Pause");
    EXPECT_EQ(calls, std::vector<std::string>{"PauseUI.ShowQPause"});

    // The back key pauses in play whatever is open, and only in play.
    eng::Input::Install();
    offer->SetActive(true);
    calls.clear();
    // Two key presses are made but one call is expected: the press in the QGAMEOVER state must not
    // open the pause screen. The key is held for a frame and released for a frame, so the second
    // round is a new press and not the first one still held.
    for (const int state : {GameState::GAMEPLAY, GameState::QGAMEOVER}) {
        GameR::SetGameState(state);
        eng::Input::state().KeyDown(eng::KeyCode::Escape);
        Frames(1);
        eng::Input::state().KeyUp(eng::KeyCode::Escape);
        Frames(1);
    }
    EXPECT_EQ(calls, std::vector<std::string>{"PauseUI.ShowQPause"});
}

// The counters are read from whatever the manager class declares; what it lacks reads as nothing.
struct FullManager {
    // The plain count and the zombie sum differ on purpose, 9 against 5 + 1 + 2 = 8, so reading
    // the wrong source is noticed.
    inline static int killedCount = 4, headshots = 2, gangstersCount = 9, curSelectLevel = 3;
    inline static int zombiesCount = 5, bossCount = 1, mediumBossCount = 2;
    inline static float timeLimit = 120.0f, playTime = 7.0f;
};
// Declares no counter at all; reading it must still compile and give zeros and null pointers.
struct BareManager {};

// Numbers are copied at the time of reading, but the start time and the level come as pointers to
// the manager's own statics, because the screens also change them: a pause shifts the start and a
// win raises the level. A null pointer marks a manager without that value.
TEST(ModeCountersTest, EachCounterComesFromTheManagerThatDeclaresIt) {
    const ModeCounters full = modecounters::Read<FullManager>();
    EXPECT_EQ(full.killed, 4);
    EXPECT_EQ(full.headshots, 2);
    EXPECT_EQ(full.enemies, 9);
    EXPECT_EQ(full.timeLimit, 120.0f);
    EXPECT_EQ(full.playTime, &FullManager::playTime);
    EXPECT_EQ(full.level, &FullManager::curSelectLevel);
    EXPECT_EQ(modecounters::Read<FullManager>(true).enemies, 8) << "zombies, bosses and medium bosses";
    const ModeCounters bare = modecounters::Read<BareManager>();
    EXPECT_EQ(bare.killed + bare.enemies, 0);
    EXPECT_EQ(bare.playTime, nullptr);
    EXPECT_EQ(bare.level, nullptr);
    // This test has no fixture, so the real manager must answer. It relies on the overlay tests
    // having removed their counter source when they ended.
    EXPECT_EQ(CountersOf(GameMode::LevelMode).level, &LevelModeManager::curSelectLevel);
}

}  // namespace
