// The menu scene's screens on their real content: the main menu and its exit dialog, the store hub's
// tabs, purchases, level grid and mission launch, the map picker and the mission brief, the rewarded
// video and the free-coins test button.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScreensTestSupport.h"
#include "core/AsyncSceneLoad.h"
#include "core/GameR.h"
#include "core/PlayerR.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/services/Services.h"
#include "engine/services/ads/ScriptedAdClient.h"
#include "engine/services/consent/ScriptedConsentDialog.h"
#include "engine/services/host/LocalAndroidHost.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINumericEntry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "missions/BreakBombModeManager.h"
#include "missions/LevelModeManager.h"
#include "missions/NumericalBreakBombModeManager.h"
#include "player/PlayerRManager.h"
#include "screens/BtnClick.h"
#include "screens/MapVesk.h"
#include "screens/MenuVesk.h"
#include "screens/PlayUI.h"
#include "screens/ScreenOps.h"
#include "screens/ShowMessage.h"
#include "screens/StoreVesk.h"
#include "sdk/AdMgr.h"
#include "sdk/Ads.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKMgr.h"
#include "sdk/SelfAdsViews.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using screenstest::ScreensTest;
// Pieces appended to this path start with their own slash, so it carries none at the end.
const std::string kStore = "UI Root/Store";

class HubScreensTest : public ScreensTest {
protected:
    // The hook runs before the load because the scene's objects start with whatever services exist
    // at that moment. A fatal failure here makes gtest skip the test body but still run TearDown.
    void SetUp() override {
        ScreensTest::SetUp();
        BeforeMenuScene();
        eng::Input::Install();
        eng::SetDataDir(GAME_DATA_DIR);
        eng::Store().Close();
        eng::SceneManager::LoadBuildList();
        ASSERT_TRUE(eng::SceneManager::LoadScene("UI2"));
        Frames(2);
    }
    // The base fixture is torn down first and the store is closed after it, so nothing the base
    // does on its way out meets a store closed too early.
    void TearDown() override {
        ScreensTest::TearDown();
        eng::Store().Close();
    }
    /// What a fixture sets up before the menu scene starts.
    virtual void BeforeMenuScene() {}

    /// A click on the button at `path`, delivered as the toolkit does: to its binding, with the object.
    /// The object at `path` from the scene's root objects, inactive ones included.
    static eng::GameObject* Node(const std::string& path) {
        // The first segment is looked up by name and the rest is walked down from its transform:
        // "UI Root/Menu/PlayBtn" becomes "UI Root" and then "Menu/PlayBtn".
        const size_t slash = path.find('/');
        eng::GameObject* root = eng::GameObject::Find(path.substr(0, slash));
        // With no slash, substr(0, npos) was the whole path and the root is the answer. Going on
        // would compute npos + 1, which wraps to 0, and look for the root's own name below itself.
        if (!root || slash == std::string::npos) return root;
        eng::Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    // The bound method is called directly, without asking whether the button is active, visible or
    // covered. A press on a hidden screen therefore still arrives, and the tests of ignored
    // presses exercise the screens' own state checks. A failed assertion leaves only this helper;
    // the calling test runs on.
    static void Click(const std::string& path) {
        eng::GameObject* go = Node(path);
        ASSERT_TRUE(go) << path;
        auto* b = go->GetComponent<eng::UIButton>();
        ASSERT_TRUE(b && b->clickTarget) << path << " has no bound button";
        b->clickTarget->SendMessage(b->clickMethod, eng::MessageArg(go));
    }
    // A missing object or label gives a marker text instead of a crash, so the failed comparison
    // prints the path that was not found.
    static std::string Text(const std::string& path) {
        eng::GameObject* go = Node(path);
        auto* l = go ? go->GetComponent<eng::UILabel>() : nullptr;
        return l ? l->text : "<no label at " + path + ">";
    }
    // This reads the object's own flag, not its parents', so a child of a hidden panel can still
    // be active here. A missing object also reads as inactive.
    static bool Active(const std::string& path) {
        eng::GameObject* go = Node(path);
        return go && go->activeSelf();
    }
    // Looked up again at each call, because some tests load the scene a second time and a kept
    // reference would then point at the previous hub.
    static StoreVesk& Hub() { return *StoreVesk::storeScript.Get(); }
    static PlayerR& Player() { return *PlayerRManager::GetPlayer(); }
    // The key goes down in one frame and up in the next, so code that polls input once a frame can
    // see both changes.
    static void ReleaseBack() {
        eng::Input::state().KeyDown(eng::KeyCode::Escape);
        Frames(1);
        eng::Input::state().KeyUp(eng::KeyCode::Escape);
        Frames(1);
    }
    /// From the menu into the level tab (through the menu's play button and the hub's mission tab).
    void OpenLevelTab() {
        // The wait lets the menu finish appearing before the press. The play button alone leads to
        // the weapon tab, hence the second click. The menu scene must be loaded and no launch
        // running, since the hub does not react to presses during one.
        Frames(60);
        Click("UI Root/Menu/PlayBtn");
        Click(kStore + "/Frame/Tabs/LevelBtn");
        ASSERT_EQ(GameR::gameState(), GameState::LEVEL);
    }
};

TEST_F(HubScreensTest, TheFirstStartShowsTheMenuAndALaterStartTheWeaponTab) {
    Player().setBlood(30.0f);
    Frames(60);
    EXPECT_EQ(GameR::gameState(), GameState::MENU);
    EXPECT_GE(eng::GameObject::Find("UI Root/Menu")->GetComponent<eng::UIPanel>()->alpha, 1.0f);

    // Back from a mission: the menu scene starts again.
    Player().setBlood(30.0f);
    // Loading the same scene again within one test is what makes this a later start; nothing else
    // about the player or the mode is changed in between, apart from the blood.
    ASSERT_TRUE(eng::SceneManager::LoadScene("UI2"));
    Frames(60);
    EXPECT_EQ(GameR::gameState(), GameState::WEAPON);
    EXPECT_EQ(eng::GameObject::Find("UI Root/Menu")->GetComponent<eng::UIPanel>()->alpha, 0.0f);
    // The 30 set just before the second load is gone, so the start of the menu scene has refilled
    // the blood.
    EXPECT_EQ(Player().getBlood(), 100.0f);
}

TEST_F(HubScreensTest, TheBackKeyOpensTheExitDialogOnceAndCloseOrRateReturns) {
    Frames(60);
    Click("UI Root/Menu/PlayBtn");
    ASSERT_EQ(GameR::gameState(), GameState::WEAPON);
    // Both buttons run in one loop, so the second pass also shows that the dialog opens again
    // after it was closed.
    for (const char* button : {"Close", "Rate"}) {
        ReleaseBack();
        ASSERT_TRUE(ExitVesk::exitScript) << button;
        // Were the state saved again here, the saved one would be EXIT, and closing the dialog
        // would lead back to EXIT instead of WEAPON.
        ReleaseBack();  // a second press keeps the state saved by the first
        ASSERT_EQ(GameR::gameState(), GameState::EXIT);
        // The hub ignores presses while the dialog is open.
        Click(kStore + "/Frame/Tabs/ShopBtn");
        EXPECT_EQ(GameR::gameState(), GameState::EXIT);
        Click(std::string("UI Root/ExitDialog/") + button);
        EXPECT_EQ(GameR::gameState(), GameState::WEAPON) << button;
    }
    // The scripted host records a quit request instead of ending the process, which lets the test
    // ask about it after "Rate" and again after "Exit".
    ASSERT_TRUE(eng::Services::InstallHost("scripted"));
    auto* host = dynamic_cast<eng::LocalAndroidHost*>(eng::Services::Host());
    ReleaseBack();
    Click("UI Root/ExitDialog/Rate");
    EXPECT_FALSE(host->QuitRequested()) << "only \"Exit\" quits";
    ReleaseBack();
    Click("UI Root/ExitDialog/Exit");
    EXPECT_TRUE(host->QuitRequested());
}

TEST_F(HubScreensTest, TheRatePromptSharesOnRateAndClosesOnlyOnClose) {
    // The component sits on a parent that stays active, and only the child is shown and hidden. On
    // the child itself it would be inactive from the start.
    eng::GameObject* host = eng::GameObject::Create("RatePrompt");
    eng::GameObject* prompt = eng::GameObject::Create("Prompt");
    prompt->transform()->SetParent(host->transform(), false);
    prompt->SetActive(false);
    auto* rate = host->AddComponent<PlayRateVesk>();
    rate->playRateVesk = prompt;
    // One frame lets the new component start before it is asked to open the prompt.
    Frames(1);
    // This is the state the prompt has to remember: opening replaces it with RATE, and "Close"
    // must bring back exactly this one.
    GameR::SetGameState(GameState::QGAMEOVER);
    rate->ShowPlayRate();
    ASSERT_EQ(GameR::gameState(), GameState::RATE);
    EXPECT_TRUE(prompt->activeSelf());
    BtnClick::OnClick("Rate");
    EXPECT_TRUE(prompt->activeSelf()) << "sharing leaves the prompt open";
    EXPECT_EQ(GameR::gameState(), GameState::RATE);
    BtnClick::OnClick("Close");
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_EQ(GameR::gameState(), GameState::QGAMEOVER);
}

// The promotion icons sit on the menu's, the store frame's and the level tab's canvases, and each
// canvas draws only while its panel is fully visible.
TEST_F(HubScreensTest, ThePromotionIconsShowOnlyOnFullyVisiblePanels) {
    Frames(60);
    const std::string layers[] = {"UI Root/Menu/Canvas", kStore + "/Frame/Canvas",
                                  kStore + "/LevelTab/Canvas"};
    auto icon = [](const std::string& layer) {
        eng::GameObject* canvas = Node(layer);
        // No child and two children both give null, so the one check further down covers a missing
        // icon as well as a duplicate. The cast gives both returns the same type, which the
        // deduced return type of the lambda needs.
        if (!canvas || canvas->transform()->childCount() != 1) return static_cast<SdkSelfAds*>(nullptr);
        return canvas->transform()->GetChild(0)->gameObject()->GetComponent<SdkSelfAds>();
    };
    // Visibility is read from the canvas component's enabled flag, because the canvas object
    // itself can stay active while nothing is drawn.
    auto drawn = [](const std::string& layer) {
        eng::GameObject* canvas = Node(layer);
        return canvas && canvas->GetComponent<eng::Canvas>()->enabled;
    };
    for (const std::string& layer : layers) EXPECT_NE(icon(layer), nullptr) << layer << ": one icon";
    ASSERT_NE(icon(layers[0]), nullptr);
    EXPECT_TRUE(icon(layers[0])->shown()) << "it shows a promoted game";
    EXPECT_TRUE(drawn(layers[0]));
    EXPECT_FALSE(drawn(layers[1])) << "the hub is not open";

    Click("UI Root/Menu/PlayBtn");
    // Two frames land in the middle of the cross-fade: the menu is no longer fully visible and the
    // frame is not yet, so neither canvas may draw. Sixty more frames bring the frame to full
    // alpha.
    Frames(2);
    EXPECT_FALSE(drawn(layers[0])) << "the menu fades out";
    EXPECT_FALSE(drawn(layers[1])) << "the frame is still fading in";
    Frames(60);
    EXPECT_TRUE(drawn(layers[1]));
    EXPECT_FALSE(drawn(layers[2]));
    Click(kStore + "/Frame/Tabs/LevelBtn");
    Frames(60);
    EXPECT_TRUE(drawn(layers[2]));
    EXPECT_FALSE(drawn(layers[1])) << "the level tab replaces the frame";
}

TEST_F(HubScreensTest, TheMenusMoreAndExitButtonsOpenTheMoreGamesPanelWithOrWithoutItsExit) {
    Frames(60);
    for (const auto& [button, withExit] : {std::pair{"MoreBtn", false}, std::pair{"ExitBtn", true}}) {
        Click(std::string("UI Root/Menu/") + button);
        // Fetched inside the loop, after the click, because the click is what has to provide the
        // panel.
        MoreSelfAdsPanel* panel = SelfAdsMgr::Instance()->moreSelfAdsPanel();
        ASSERT_NE(panel, nullptr) << button;
        EXPECT_TRUE(panel->gameObject()->activeInHierarchy()) << button;
        // The exit button is expected to exist in both cases and only its active flag differs, so
        // the lookup has to find it while it is inactive too.
        eng::Transform* exit = panel->transform()->Find("ImgBg/BtnExit");
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->gameObject()->activeSelf(), withExit) << button;
        panel->BtnClick("BtnClose");
        EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    }
}

// Before any mission of this process a launch asks for an interstitial; once the HUD has woken,
// for any ad (which counts).
TEST_F(HubScreensTest, ALaunchAsksForAnyAdOnlyAfterAMissionWasPlayed) {
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "played" : "not played");
        // A fresh scene also drops the launch that the first pass left running; the old hub would
        // ignore the presses of the second pass.
        ASSERT_TRUE(eng::SceneManager::LoadScene("UI2"));
        // Both values are static and outlive the scene, so they are set in both passes, and after
        // the load so that nothing it runs can change them.
        Ads::HasPlayedGame = played;
        Ads::showAdsCount = 0;
        // Level mode keeps the launch inside the hub, where launching() can be read; in the bomb
        // mode the same button opens the brief instead.
        GameR::modeManager->setCurMode(GameMode::LevelMode);
        OpenLevelTab();
        Click(kStore + "/LevelTab/PlayBtn1");
        EXPECT_TRUE(Hub().launching());
        // Only the request for any ad raises the counter, so 0 means that the launch took the
        // interstitial path.
        EXPECT_EQ(Ads::showAdsCount, played ? 1 : 0);
    }
}

TEST_F(HubScreensTest, TheLevelTabsBackButtonReturnsToTheTabItWasOpenedFrom) {
    Frames(60);
    Click("UI Root/Menu/ShopBtn");
    ASSERT_EQ(GameR::gameState(), GameState::SHOP2);
    Click(kStore + "/Frame/Tabs/LevelBtn");
    Click(kStore + "/LevelTab/ExitBtn");
    EXPECT_EQ(GameR::gameState(), GameState::SHOP2);

    // A map change inside the level tab forgets where it came from.
    Click(kStore + "/Frame/Tabs/LevelBtn");
    // The change of map is the only difference from the round above, which returned to SHOP2; now
    // the same back button falls back to the weapon tab.
    Click(kStore + "/LevelTab/Maps/mission02");
    EXPECT_EQ(GameR::mapManager->curMapIndex1, 2);
    Click(kStore + "/LevelTab/ExitBtn");
    EXPECT_EQ(GameR::gameState(), GameState::WEAPON);

    // Outside the level tab it closes the hub and shows the menu.
    Click(kStore + "/Frame/ExitBtn");
    EXPECT_EQ(GameR::gameState(), GameState::MENU);
}

TEST_F(HubScreensTest, WeaponsAndMagazinesAreBoughtOnlyWithTheCoinsForThem) {
    Frames(60);
    Click("UI Root/Menu/PlayBtn");
    // Weapon indices count from 0 and the list rows from 1, so weapon 1 is row WeaponW2, and the
    // unlocked row WeaponW1 is weapon 0.
    const int awp = 1;  // AWP Gold, 26000 coins, not owned at the start
    WeaponR* w = GameR::weaponManager->GetWeapon(awp);
    ASSERT_FALSE(w->isActive());
    Click(kStore + "/WeaponTab/List/Rows/WeaponW2");
    EXPECT_EQ(Hub().curWp, awp);
    EXPECT_TRUE(Active(kStore + "/WeaponTab/List/Rows/WeaponW2/lock"));
    EXPECT_FALSE(Active(kStore + "/WeaponTab/List/Rows/WeaponW1/lock"));

    // Not owned: no magazines for sale, only the toast.
    const int clipsBefore = w->getClips();
    Click(kStore + "/WeaponTab/Detail/BuyClipBtn");
    EXPECT_EQ(ShowMessage::lastShown, "Weapons Not Yet Unlocked Can't Buy Bullets");
    EXPECT_EQ(w->getClips(), clipsBefore);

    // One coin below the price: the purchase must be refused as a whole, with the coins left as
    // they were.
    Player().setCoins(25999);
    Click(kStore + "/WeaponTab/Detail/BuyBtn");
    EXPECT_FALSE(w->isActive());
    EXPECT_EQ(Player().coins(), 25999);

    // The gun takes 26000 and leaves the price of exactly three magazines, so the next purchase
    // ends at 0 coins.
    Player().setCoins(26000 + 3 * w->getClipPrice());
    Click(kStore + "/WeaponTab/Detail/BuyBtn");
    EXPECT_TRUE(w->isActive());
    // Buying also equips the gun, with no further click.
    EXPECT_TRUE(GameR::weaponManager->CheckCurGunEquiped(awp));
    EXPECT_TRUE(Active(kStore + "/WeaponTab/Detail/Equip"));
    EXPECT_FALSE(Active(kStore + "/WeaponTab/Detail/BuyBtn"));
    EXPECT_FALSE(Active(kStore + "/WeaponTab/List/Rows/WeaponW2/Price"));

    // Five asked for, three affordable: three bought.
    Click(kStore + "/WeaponTab/Detail/BuyClipBtn");
    EXPECT_EQ(w->getClips(), clipsBefore + 3);
    EXPECT_EQ(Player().coins(), 0);
    EXPECT_EQ(Text(kStore + "/WeaponTab/Detail/Clips"), std::to_string(clipsBefore + 3));
    EXPECT_EQ(Text(kStore + "/Frame/CoinsValue"), "0");
}

TEST_F(HubScreensTest, SettingsSlidersMapToTheViewValuesAndDefenceIsBoughtByTheEnteredCount) {
    Frames(60);
    Click("UI Root/Menu/SettingBtn");
    ASSERT_EQ(GameR::gameState(), GameState::SETTING);
    auto* slider = eng::GameObject::Find(kStore + "/SettingTab/Sensitivity")->GetComponent<eng::UISlider>();
    struct Case {
        float slider;
        float value;
        const char* label;
    };
    // The two ends of the slider fix the range: 0 gives 0.2 and 1 gives 2.2, and the label shows
    // two decimals.
    for (const Case c :
         {Case{0.0f, 0.2f, "Adjust Sensitivity:0.20"}, Case{1.0f, 2.2f, "Adjust Sensitivity:2.20"}}) {
        slider->SetValue(c.slider);
        // The handler is called by hand after the value is set, so the check does not rely on
        // SetValue notifying the hub.
        Hub().SensitivityChange();
        EXPECT_FLOAT_EQ(GameR::sensitivityValue, c.value);
        EXPECT_EQ(Text(kStore + "/SettingTab/SensitivityValue"), c.label);
    }

    auto* entry = eng::GameObject::Find(kStore + "/SettingTab/Input")->GetComponent<eng::UINumericEntry>();
    // Keypad digits are appended: 3 and then 0 make 30, not 3.
    Click(kStore + "/SettingTab/Keypad/3");
    Click(kStore + "/SettingTab/Keypad/0");
    ASSERT_EQ(entry->value, 30);
    // 30 points are entered but there are coins for 20. At one coin a point the purchase is cut to
    // 20 instead of being refused.
    Player().setCoins(20);
    const float before = Player().defense();
    Click(kStore + "/SettingTab/Upgrade");
    EXPECT_FLOAT_EQ(Player().defense(), before + 20.0f) << "as many points as the coins allow";
    EXPECT_EQ(Text(kStore + "/SettingTab/Defense"),
              "Defense:" + std::to_string(static_cast<int>(before) + 20));
    // An entry of 0 buys nothing even with enough coins, so the balance stays at 100.
    entry->SetValue(0);
    Player().setCoins(100);
    Click(kStore + "/SettingTab/Upgrade");
    EXPECT_EQ(Player().coins(), 100);
}

TEST_F(HubScreensTest, TheLevelGridPagesAndTheCompetitiveCountStayInTheirLimits) {
    OpenLevelTab();
    Click(kStore + "/LevelTab/Modes/02BreakBombBtn");
    ASSERT_EQ(GameR::modeManager->curMode, GameMode::LevelMode);
    // Already on the first page, so the page index must stay at 0 and not become -1.
    Click(kStore + "/LevelTab/LR/PreBtn");
    EXPECT_EQ(Hub().curPage, 0);
    Click(kStore + "/LevelTab/LR/NextBtn");
    // A page holds 16 levels, so cell n of page p shows p * 16 + n: on page 1 the first cell is 17
    // and the last is 32.
    EXPECT_EQ(Text(kStore + "/LevelTab/Levels/Level1/Num1"), "17");
    EXPECT_EQ(Text(kStore + "/LevelTab/Levels/Level16/Num1"), "32");

    // The first mode button chooses the zombie mode (its name is the scene's).
    Click(kStore + "/LevelTab/Modes/01CompetitiveBtn");
    EXPECT_EQ(GameR::modeManager->curMode, GameMode::ZombieMode);

    // The mode is set directly here, so ShowLevel has to be called to swap the level grid for the
    // enemy count controls.
    GameR::modeManager->setCurMode(GameMode::CompetitiveMode);
    Hub().ShowLevel(false);
    EXPECT_TRUE(Active(kStore + "/LevelTab/GangsterAndAi"));
    EXPECT_FALSE(Active(kStore + "/LevelTab/Levels"));
    // The first press takes 3 to 2 and the second has no effect, because 2 is the lower limit.
    StoreVesk::eCount = 3;
    Click(kStore + "/LevelTab/GangsterAndAi/Reduce");
    Click(kStore + "/LevelTab/GangsterAndAi/Reduce");
    EXPECT_EQ(StoreVesk::eCount, 2);
    EXPECT_EQ(Text(kStore + "/LevelTab/GangsterAndAi/ECount"), "2");
    // 100 presses from 2 give 102, so no upper limit is met on the way.
    for (int i = 0; i < 100; ++i) Click(kStore + "/LevelTab/GangsterAndAi/Add");
    EXPECT_EQ(StoreVesk::eCount, 102);
}

TEST_F(HubScreensTest, AMissionLaunchIsSingleFlightAndALockedLevelStartsTheReachedOne) {
    GameR::modeManager->setCurMode(GameMode::LevelMode);
    OpenLevelTab();
    // The progress and the map are set after the tab was opened, and ShowLevel then selects again
    // from them. The progress slot is 0 while the map is number 1.
    GameR::modeManager->setLevelModeLevel(0, 3);
    GameR::mapManager->SetCurMapIndex(1);
    Hub().ShowLevel(false);
    ASSERT_EQ(LevelModeManager::curSelectLevel, 3) << "opening the tab selects the highest reached level";

    // Level 9 is locked: the launch takes level 3. A second level press and the back button wait.
    Click(kStore + "/LevelTab/Levels/Level9");
    EXPECT_EQ(LevelModeManager::curSelectLevel, 3);
    EXPECT_TRUE(Hub().launching());
    // Level 2 is below the reached level 3 and so could be chosen; the selection stays at 3 only
    // because a launch is already running.
    Click(kStore + "/LevelTab/Levels/Level2");
    Click(kStore + "/LevelTab/PlayBtn1");
    Click(kStore + "/LevelTab/ExitBtn");
    EXPECT_EQ(LevelModeManager::curSelectLevel, 3);
    EXPECT_EQ(GameR::gameState(), GameState::LEVEL) << "during the 2 s wait the state stays";

    // Slightly more than the 2 s wait, so that rounding to whole frames cannot leave the launch
    // just short of its end.
    RunUntil(eng::Time::time() + 2.05f);
    ASSERT_EQ(GameR::gameState(), GameState::PROGRESS);
    EXPECT_EQ(StoreVesk::LScene, "map1");
    // The handle is kept to compare identities: a second load would put a different operation into
    // GameR::async, even for the same scene.
    const eng::AsyncOperation first = GameR::async;
    Click(kStore + "/LevelTab/PlayBtn1");
    EXPECT_TRUE(GameR::async.shared() == first.shared()) << "no second scene load";
    EXPECT_FALSE(Ads::HasPlayedGame);
    // The number of frames is bounded, so a load that never ends fails the next check instead of
    // hanging the run.
    for (int i = 0; i < 300 && eng::SceneManager::ActiveSceneName() != "map1"; ++i) Frames(1);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "map1");
    Frames(5);
    ASSERT_NE(PlayUI::playUIScript.Get(), nullptr);
    EXPECT_TRUE(Ads::HasPlayedGame) << "the mission's HUD has woken";
}

TEST_F(HubScreensTest, ABombLaunchOpensTheBriefWhichLoadsAtOnce) {
    GameR::modeManager->setCurMode(GameMode::BreakBomb);
    OpenLevelTab();
    // Set after the tab was opened, since showing the tab can select a level itself, as it does in
    // level mode.
    BreakBombModeManager::curSelectLevel = 3;
    Click(kStore + "/LevelTab/PlayBtn1");
    EXPECT_EQ(Text("UI Root/Brief/Panel/Task"), "Defuse Bombs:1");
    // The expected count comes from the mode's own function for level 3, so the check follows that
    // function if its numbers change.
    EXPECT_EQ(Text("UI Root/Brief/Panel/Task2"),
              "Kill Gangsters:" + std::to_string(NumericalBreakBombModeManager::getGangstersCount(3)));
    EXPECT_EQ(GameR::gameState(), GameState::PROGRESS) << "no 2 s wait";
    EXPECT_TRUE(Active("UI Root/Brief/Panel/Slider"));
    // Its buttons do nothing while the load runs.
    Click("UI Root/Brief/Panel/CloseBtn");
    EXPECT_TRUE(Active("UI Root/Brief/Panel"));
    // Another screen may change the state meanwhile (the exit dialog): the brief's start then still
    // waits for the load that runs.
    const eng::AsyncOperation first = GameR::async;
    // The dialog turns PROGRESS into EXIT, so the state alone no longer tells the brief that a
    // load is under way.
    ReleaseBack();
    ASSERT_EQ(GameR::gameState(), GameState::EXIT);
    Click("UI Root/Brief/Panel/PlayBtn");
    EXPECT_TRUE(GameR::async.shared() == first.shared()) << "no second scene load";
}

TEST_F(HubScreensTest, TheMapPickerChoosesAMapWithoutAnOwnedTest) {
    OpenLevelTab();
    Click(kStore + "/LevelTab/MapsBtn");
    EXPECT_EQ(GameR::gameState(), GameState::MAP);
    EXPECT_TRUE(Active("UI Root/MapPicker/Picker"));
    // The index counts from 0 and the picker's buttons from 1, so this makes Map3 the one not
    // owned. It can still be chosen, and the level tab then shows the lock on mission03.
    GameR::mapManager->GetMapByIndex(2)->active = false;
    Click("UI Root/MapPicker/Picker/Map3");
    EXPECT_EQ(GameR::mapManager->curMapIndex1, 3);
    EXPECT_EQ(GameR::gameState(), GameState::LEVEL);
    EXPECT_FALSE(Active("UI Root/MapPicker/Picker"));
    EXPECT_TRUE(Active(kStore + "/LevelTab/Maps/mission03/lock COIN"));
}

TEST_F(HubScreensTest, TheVideoButtonsGrantCoinsThroughTheSdkRewardOnce) {
    Frames(60);
    // The test's ad client never fills a video; without the ad layer the SDK facade grants at once,
    // and these screens' grant path is tested through it (the video itself is the SDK's to test).
    if (AdMgr* ads = AdMgr::Current()) eng::Destroy(ads->gameObject());
    // The frame lets the destruction take effect before a button asks for a video.
    Frames(1);
    Player().setCoins(100);
    Click("UI Root/Menu/GetFreeCoinsBtn");
    // 100 + 5000: the click grants once and within the same call, with no frame in between.
    EXPECT_EQ(Player().coins(), 5100);
    EXPECT_EQ(ShowMessage::lastShown, "Get 5000 Coins!");
    Click("UI Root/Menu/PlayBtn");
    Click(kStore + "/Frame/Tabs/ShopBtn");
    Click(kStore + "/ShopTab/WatchVideoCoinsBtn");
    // The shop's button adds its own 5000 to the 5100 from the menu.
    EXPECT_EQ(Player().coins(), 10100);
    EXPECT_EQ(Text(kStore + "/Frame/CoinsValue"), "10100");
}

// The menu scene over the scripted phone services: the SDK starts its ad layer for a user outside
// the EEA whose terms are accepted, and the ad client fills every unit after 1 s of its own clock.
class HubWithAdsTest : public HubScreensTest {
protected:
    // Called by SetUp before the scene loads, so the SDK finds the consent answers and the ad
    // client in place when it starts.
    void BeforeMenuScene() override {
        home = std::make_unique<testsupport::ScratchFolder>("hub_ads_home");
        // The value is copied into a string because the setenv that follows may invalidate the
        // pointer from getenv.
        if (const char* old = std::getenv("XDG_DATA_HOME")) previousHome = old;
        setenv("XDG_DATA_HOME", home->Path().c_str(), 1);
        // Services left from earlier setup are removed first, so the scripted set starts with its
        // own state and clock.
        eng::Services::UninstallAll();
        ASSERT_TRUE(eng::Services::InstallAll("scripted"));
        ads = dynamic_cast<eng::ScriptedAdClient*>(eng::Services::Ads());
        auto* consent = dynamic_cast<eng::ScriptedConsentDialog*>(eng::Services::Consent());
        ASSERT_TRUE(ads && consent);
        consent->SetTermsAccepted(true);
        consent->SetLocation(eng::EeaLocation::Outside);
        // The length of viewing that earns the reward; the video test advances the clock by the
        // same 5 s.
        ads->SetRewardSeconds(5.0);
    }
    // The order mirrors the setup: the scene goes while the services still exist, then the
    // services, then the variable is restored, and the folder goes last, when nothing uses it any
    // more.
    void TearDown() override {
        HubScreensTest::TearDown();
        eng::Services::UninstallAll();
        if (previousHome)
            setenv("XDG_DATA_HOME", previousHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        home.reset();
    }
    /// The ad client's clock runs on, then the frames that bring its callbacks to the game.
    void AdvanceAds(double seconds) {
        // The ad clock moves only here; running frames alone never loads an ad or finishes a
        // video.
        ads->Advance(seconds);
        // Several rounds, so that work a callback leaves for a later frame or poll is also done
        // before the test looks.
        for (int i = 0; i < 3; ++i) {
            Frames(1);
            eng::Services::Poll();
        }
    }

    std::unique_ptr<testsupport::ScratchFolder> home;
    // Empty means that the variable was not set, which differs from set to an empty text; TearDown
    // then removes it instead of writing a value.
    std::optional<std::string> previousHome;
    // Not owned: the installed services hold the client, so the pointer is valid only until
    // UninstallAll.
    eng::ScriptedAdClient* ads = nullptr;
};

TEST_F(HubWithAdsTest, AWatchedVideoPaysOnceAndTheHubsCoinLabelShowsTheNewBalance) {
    Frames(60);
    // No ad time passes here; the frames let the SDK start and request its units, which the
    // following second then fills.
    AdvanceAds(0.0);
    AdvanceAds(1.0);  // the units load
    ASSERT_NE(AdMgr::Current(), nullptr) << "the SDK started its ad layer";
    Click("UI Root/Menu/PlayBtn");
    Click(kStore + "/Frame/Tabs/ShopBtn");
    // Changed after the shop was opened and without a refresh, so the labels can show 5100 later
    // only if the reward itself updates them.
    Player().setCoins(100);
    Click(kStore + "/ShopTab/WatchVideoCoinsBtn");
    // An id of 0 means that no full-screen ad is open.
    ASSERT_NE(ads->FullScreenAd(), 0u) << "the video plays";
    EXPECT_EQ(Player().coins(), 100) << "nothing before the video is watched";
    AdvanceAds(5.0);
    EXPECT_EQ(Player().coins(), 5100);
    EXPECT_EQ(Text(kStore + "/Frame/CoinsValue"), "5100") << "the reward refreshes the hub";
    EXPECT_EQ(Text(kStore + "/LevelTab/CoinsValue"), "5100");
    // Watching to the end and closing are separate events of the client. The coins came with the
    // first, and the second must not pay them again.
    ASSERT_TRUE(ads->CloseFullScreenAd(ads->FullScreenAd()));
    AdvanceAds(0.0);
    EXPECT_EQ(Player().coins(), 5100) << "the close grants nothing more";
}

TEST_F(HubScreensTest, TheFreeCoinsTestButtonPaysOnlyInTheDevelopmentEditor) {
    ASSERT_TRUE(eng::Services::InstallHost("scripted"));
    auto* host = dynamic_cast<eng::LocalAndroidHost*>(eng::Services::Host());
    ASSERT_TRUE(host);
    Frames(60);
    Click("UI Root/Menu/ShopBtn");
    Player().setCoins(100);
    Click(kStore + "/ShopTab/FreeCoinsBtn");
    EXPECT_EQ(Player().coins(), 100) << "the desktop answers \"device\"";
    // The same host only changes its answer about the platform, so the second click differs from
    // the first in nothing else: 100 + 10000000 = 10000100.
    host->SetPlatform(eng::PlatformKind::Editor);
    Click(kStore + "/ShopTab/FreeCoinsBtn");
    EXPECT_EQ(Player().coins(), 10000100);
}

}  // namespace

namespace {

// The result and pause screens' share and rate buttons reach the SDK facade through their named
// operations, and so the host: a share chooser and a view intent for the game's own package.
TEST_F(HubScreensTest, TheShareAndRateOperationsReachTheHostForTheGamesPackage) {
    ASSERT_TRUE(eng::Services::InstallHost("scripted"));
    auto* host = dynamic_cast<eng::LocalAndroidHost*>(eng::Services::Host());
    ASSERT_TRUE(host);
    // Reads the host's whole list of calls at the moment it is used, so it has to run after the
    // operation under test.
    auto ops = [&] {
        std::vector<std::string> names;
        for (const eng::HostCall& call : host->Calls()) names.push_back(call.op);
        return names;
    };
    ScreenOps::Call("SDKMgr.ShareOther");
    const std::vector<std::string> shared = ops();
    EXPECT_NE(std::find(shared.begin(), shared.end(), "StartChooser"), shared.end());
    // Marks where the share's calls end. Only later ones are searched, so a package name in the
    // share's arguments cannot satisfy the check on the rating.
    const size_t before = host->Calls().size();
    ScreenOps::Call("SDKMgr.Rate");
    ASSERT_GT(host->Calls().size(), before);
    bool namesPackage = false;
    // The calls are copied once, so the loop runs over a list that stays fixed.
    const std::vector<eng::HostCall> calls = host->Calls();
    for (size_t i = before; i < calls.size(); ++i)
        for (const std::string& arg : calls[i].args)
            namesPackage = namesPackage || arg.find(SDKConfig::PackageName()) != std::string::npos;
    EXPECT_TRUE(namesPackage) << "the rate opens the game's own store page";
}

}  // namespace
