// The button router: which press reaches which screen operations in each state, the older top bar's
// two step buttons, what no route and unknown names do, and the back key in the menu and in a mission.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreensTestSupport.h"
#include "audio_effects/GameSoundResPlayR.h"
#include "audio_effects/GameSoundResR.h"
#include "core/GameR.h"
#include "core/ModeManagerR.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/PlayerRManager.h"
#include "screens/BtnClick.h"
#include "screens/CommonUI.h"
#include "screens/MenuVesk.h"
#include "screens/PlayUI.h"
#include "screens/RegisterScreens.h"
#include "tests/support/LogCapture.h"

namespace {

using screenstest::ScreensTest;
using Calls = std::vector<std::string>;

// Sends button names through BtnClick::OnClick in a chosen game state and compares the screen
// operations that come out, in order. Spy puts recorders in place of the operations named here,
// and they write name and argument into calls, as in ShowMap(0). The top bar is reached through
// the static CommonUI::commonUIScript and the mode through GameR::modeManager, so both must be in
// place before a press that needs them. The names are keys of the ScreenOps table and must match
// it letter for letter, odd spellings included. The click sound tests use real scene data and no
// recorders.
const std::vector<std::string> kScreenOps = {
    "PlayUI.PlayBtnResponse", "MapUI.MapBtnResponse", "AESWComm.AESWCommBtnResponse",
    "WeaponUI.WeaponBtnResponse", "EquipUI.EuipeBtnResponse", "ShopUI.ShopBtnResponse",
    "AttributeUI.AttributeBtnResponse", "OverUI.ResponseQOverBtn",
    "RecommandEquiped.RecommandEquipedResponse", "SettingUI.SettingBtnResponse", "LevelUI.LevelBtnResponse",
    "ModeUI.ModeBtnResponse", "GCountAndAiUI.ResponseShowQAiCountSettingBtn", "PauseUI.PauseBtnResponse",
    "UpgradeUI.QUpgradeDefenseBtnResponse", "LevelInfoUI.LevelSelectedBtnResponse",
    "UpgradeTjUI.UpgradeDefenseTjBtnResponse", "TJWpUI.TJWpBtnResponse", "KeFu.KeFuBtnResponse",
    "PlayRateVesk.PlayRateBtnResponse",
    // The top bar's steps.
    "MapUI.ShowMap", "MapUI.StartGame", "LevelUI.ShowLevel", "ModeUI.ShowMode", "AttributeUI.ShowAttribute",
    "EquipUI.SetPanelActive", "ShopUI.ShowShop", "WeaponUI.ShowWeapon",
    "RecommandEquiped.ShowRecommandEquiped", "AESWComm.ShowAESWComm",
    // The back key's targets.
    "ExitVesk.ShowExit", "PauseUI.ShowQPause"};

class RouterTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Spy(kScreenOps);
        // A new manager for each test keeps a mode set by one test, such as ZombieMode, from
        // changing the route of BeginButtom in the next.
        GameR::modeManager = std::make_unique<ModeManagerR>();
    }
    void TearDown() override {
        GameR::modeManager.reset();
        ScreensTest::TearDown();
    }
    static CommonUI* AddTopBar() {
        auto* bar = eng::GameObject::Create("Common")->AddComponent<CommonUI>();
        CommonUI::commonUIScript = bar;
        return bar;
    }
    Calls Press(int state, const std::string& button) {
        // Emptied before the state is set, so the result holds what this state change and this
        // press caused and nothing older.
        calls.clear();
        GameR::SetGameState(state);
        BtnClick::OnClick(button);
        return calls;
    }
};

TEST_F(RouterTest, EachStateReachesItsScreensWithTheTopBarFirstWhereItHasOne) {
    AddTopBar();
    struct Case {
        int state;
        std::string button;
        Calls expected;
    };
    // Order counts, since whole vectors are compared. For SwitchMode in MAP the top bar first
    // closes the map with ShowMap(0) and opens the modes with ShowMode(1); then the map screen
    // gets the same press. BeginButtom in MAP leads to StartGame because no mode is set here and
    // the manager's starting mode is not ZombieMode.
    const Case cases[] = {
        {GameState::GAMEPLAY, "Jump", {"PlayUI.PlayBtnResponse"}},
        {GameState::MAP, "Back", {"MapUI.MapBtnResponse"}},
        {GameState::MAP, "SwitchMode", {"MapUI.ShowMap(0)", "ModeUI.ShowMode(1)", "MapUI.MapBtnResponse"}},
        {GameState::MAP, "BeginButtom", {"MapUI.StartGame", "MapUI.MapBtnResponse"}},
        {GameState::WEAPON,
         "SwitchMode",
         {"AttributeUI.ShowAttribute(0)", "EquipUI.SetPanelActive(0)", "ShopUI.ShowShop(0)",
          "WeaponUI.ShowWeapon(0)", "ModeUI.ShowMode(1)", "AESWComm.AESWCommBtnResponse",
          "WeaponUI.WeaponBtnResponse"}},
        // Outside WEAPON the armory's tabs stay as they are.
        {GameState::EQUIP,
         "SwitchMode",
         {"ModeUI.ShowMode(1)", "AESWComm.AESWCommBtnResponse", "EquipUI.EuipeBtnResponse"}},
        {GameState::SHOP2,
         "BeginButtom",
         {"AESWComm.ShowAESWComm(0)", "RecommandEquiped.ShowRecommandEquiped(1)",
          "AESWComm.AESWCommBtnResponse", "ShopUI.ShopBtnResponse"}},
        {GameState::Attribute,
         "SwitchMode",
         {"ModeUI.ShowMode(1)", "AESWComm.AESWCommBtnResponse", "AttributeUI.AttributeBtnResponse"}},
        {GameState::QGAMEOVER, "MenuBtn", {"OverUI.ResponseQOverBtn"}},
        {GameState::RECOMMANDEQUIPED,
         "BeginButtom",
         {"RecommandEquiped.ShowRecommandEquiped(0)", "MapUI.ShowMap(1)",
          "RecommandEquiped.RecommandEquipedResponse"}},
        {GameState::RECOMMANDEQUIPED,
         "SwitchMode",
         {"RecommandEquiped.ShowRecommandEquiped(0)", "ModeUI.ShowMode(1)",
          "RecommandEquiped.RecommandEquipedResponse"}},
        // No top bar in these states, even for its button names.
        {GameState::SETTING, "SwitchMode", {"SettingUI.SettingBtnResponse"}},
        {GameState::LEVEL, "BeginButtom", {"LevelUI.LevelBtnResponse"}},
        {GameState::MODE, "BeginButtom", {"ModeUI.ModeBtnResponse"}},
        {GameState::MODE, "SwitchMode", {"ModeUI.ShowMode(1)", "ModeUI.ModeBtnResponse"}},
        {GameState::QAICOUNTSETTING, "x", {"GCountAndAiUI.ResponseShowQAiCountSettingBtn"}},
        {GameState::PAUSE, "Resume", {"PauseUI.PauseBtnResponse"}},
        {GameState::UPGRADEDEFENSE, "x", {"UpgradeUI.QUpgradeDefenseBtnResponse"}},
        {GameState::LEVELSELECT, "x", {"LevelInfoUI.LevelSelectedBtnResponse"}},
        {GameState::UPGRADETJ, "x", {"UpgradeTjUI.UpgradeDefenseTjBtnResponse"}},
        {GameState::WPTJ, "x", {"TJWpUI.TJWpBtnResponse"}},
        {GameState::KEFU, "x", {"KeFu.KeFuBtnResponse"}},
        {GameState::RATE, "x", {"PlayRateVesk.PlayRateBtnResponse"}},
        // No route: the press is only recorded (nothing reacts while a scene loads).
        {GameState::PROGRESS, "SwitchMode", {}},
        {GameState::MENU, "x", {}},
        {GameState::LEVELINFO, "x", {}},
        {GameState::EXIT, "x", {}},
        {GameState::LOADING, "x", {}},
        {GameState::RANK, "x", {}},
        {GameState::NONE, "x", {}},
        {15, "x", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + " button " + c.button);
        EXPECT_EQ(Press(c.state, c.button), c.expected);
        EXPECT_EQ(BtnClick::btnname, c.button);
    }
}

TEST_F(RouterTest, BeginInTheMapPickerOpensTheZombieLevelGridInZombieModeOnly) {
    AddTopBar();
    for (int mode :
         {GameMode::CompetitiveMode, GameMode::EliteMode, GameMode::LevelMode, GameMode::BreakBomb}) {
        GameR::modeManager->setCurMode(mode);
        // The extra parentheses keep the preprocessor from splitting the macro argument at the
        // comma inside the braces.
        EXPECT_EQ(Press(GameState::MAP, "BeginButtom"), (Calls{"MapUI.StartGame", "MapUI.MapBtnResponse"}))
            << "mode " << mode;
    }
    GameR::modeManager->setCurMode(GameMode::ZombieMode);
    // In ZombieMode the map closes and the level grid opens in place of StartGame, which must not
    // appear in the list at all.
    EXPECT_EQ(Press(GameState::MAP, "BeginButtom"),
              (Calls{"MapUI.ShowMap(0)", "LevelUI.ShowLevel(1)", "MapUI.MapBtnResponse"}));
}

TEST_F(RouterTest, AMissingTopBarOrScreenIsSkippedAndTheRestOfTheRouteRuns) {
    // No bar exists yet, so the tab and mode steps drop out, and the two screen responses still
    // come, in their usual order.
    EXPECT_EQ(Press(GameState::WEAPON, "SwitchMode"),
              (Calls{"AESWComm.AESWCommBtnResponse", "WeaponUI.WeaponBtnResponse"}));

    CommonUI* bar = AddTopBar();
    eng::Destroy(bar->gameObject());
    // The frame completes the destruction. The test leaves commonUIScript as it was, so the router
    // has to notice that the bar is gone.
    eng::Engine::Frame(1.0 / 60.0);
    EXPECT_EQ(Press(GameState::WEAPON, "SwitchMode"),
              (Calls{"AESWComm.AESWCommBtnResponse", "WeaponUI.WeaponBtnResponse"}))
        << "a destroyed bar is not called";

    // Removing one entry stands for a screen that is not bound: the route passes over it and goes
    // on to WeaponUI.
    ScreenOps::table().erase("AESWComm.AESWCommBtnResponse");
    EXPECT_EQ(Press(GameState::WEAPON, "Buy"), (Calls{"WeaponUI.WeaponBtnResponse"}));
}

TEST_F(RouterTest, TheHudActsOnItsOwnNamesOnlyAndNotAfterItIsGone) {
    // Drops the recorders that SetUp put in, since with them the real HUD response would not run
    // and no flag could change.
    ScreenOps::table() = {};
    RegisterScreens();  // the real bindings
    auto* hud = eng::GameObject::Create("PlayUI")->AddComponent<PlayUI>();
    PlayUI::bReload = PlayUI::bJump = PlayUI::bCrouch = false;
    // None of these may set a flag: "jump" and "Jump " show that case and a trailing space matter,
    // and "Reload" that the name of a flag is not by itself a button name.
    for (const char* unknown : {"jump", "Jump ", "Reload", "SwitchMode", ""}) {
        Press(GameState::GAMEPLAY, unknown);
        EXPECT_FALSE(PlayUI::bReload || PlayUI::bJump || PlayUI::bCrouch) << unknown;
    }
    // Proves that the bindings work; without it the loop above would also pass with nothing bound.
    Press(GameState::GAMEPLAY, "Crouch");
    EXPECT_TRUE(PlayUI::bCrouch);

    PlayUI::bCrouch = false;
    Press(GameState::PAUSE, "Crouch");
    EXPECT_FALSE(PlayUI::bCrouch) << "the HUD answers in GAMEPLAY only";

    eng::Destroy(hud->gameObject());
    eng::Engine::Frame(1.0 / 60.0);
    Press(GameState::GAMEPLAY, "Crouch");
    EXPECT_FALSE(PlayUI::bCrouch);
}

TEST_F(RouterTest, TheTopBarShowsTheBalanceAndTheSpriteOfThreeModes) {
    CommonUI* bar = AddTopBar();
    bar->coins = eng::GameObject::Create("coins")->AddComponent<eng::UILabel>();
    bar->modeSprite = eng::GameObject::Create("mode")->AddComponent<eng::UISprite>();
    PlayerRManager::GetPlayer()->coins(1234);
    struct Case {
        int mode;
        std::string sprite;
    };
    // Modes without a sprite keep the one before.
    const Case cases[] = {{GameMode::ZombieMode, "zombie 1"},       {GameMode::BreakBomb, "zombie 1"},
                          {GameMode::CompetitiveMode, "competive"}, {GameMode::LevelMode, "competive"},
                          {GameMode::EliteMode, "elite"},           {GameMode::SniperMode, "elite"}};
    // One bar serves all cases in turn, so the order matters: BreakBomb expects "zombie 1" only
    // because ZombieMode came just before it.
    for (const Case& c : cases) {
        GameR::modeManager->setCurMode(c.mode);
        bar->UpdateCommon();
        EXPECT_EQ(bar->modeSprite->spriteName, c.sprite) << "mode " << c.mode;
    }
    EXPECT_EQ(bar->coins->text, "1234");
}

TEST_F(RouterTest, TheBackKeyOpensTheExitDialogInTheMenuAndPausesOnlyDuringPlay) {
    eng::Input::Install();
    testsupport::LogCapture log;
    // One frame passes with the key down and one with it up, so the screens see press and release
    // in separate frames.
    auto releaseBack = [] {
        eng::Input::state().KeyDown(eng::KeyCode::Escape);
        Frames(1);
        eng::Input::state().KeyUp(eng::KeyCode::Escape);
        Frames(1);
    };
    auto* menu = eng::GameObject::Create("Menu")->AddComponent<MenuVesk>();
    Frames(1);
    // WEAPON is not a menu state, so the dialog shows that the menu component answers without
    // regard to the state.
    GameR::SetGameState(GameState::WEAPON);
    calls.clear();
    releaseBack();
    EXPECT_EQ(calls, Calls{"ExitVesk.ShowExit(1)"}) << "in any state";
    EXPECT_TRUE(log.Contains("Ads: showAllAds"));
    // Removed before the HUD is tested, since the menu answers the back key in any state and would
    // add ShowExit to the empty lists expected below.
    eng::Destroy(menu->gameObject());

    eng::GameObject::Create("HUD")->AddComponent<PlayUI>();
    Frames(1);
    for (int state : {GameState::PAUSE, GameState::QGAMEOVER, GameState::PROGRESS}) {
        GameR::SetGameState(state);
        calls.clear();
        releaseBack();
        EXPECT_EQ(calls, Calls{}) << "state " << state;
    }
    GameR::SetGameState(GameState::GAMEPLAY);
    calls.clear();
    // The same key in GAMEPLAY does pause, so the empty lists above come from the state and not
    // from a dead key.
    releaseBack();
    EXPECT_EQ(calls, Calls{"PauseUI.ShowQPause"});
}

class ClickSoundTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        eng::SetDataDir(GAME_DATA_DIR);
        eng::Store().Close();
        eng::SceneManager::LoadBuildList();
    }
    void TearDown() override {
        ScreensTest::TearDown();
        eng::Store().Close();
    }
    static bool Clicked(const eng::Ref<eng::AudioSource>& source) {
        // Each pointer is tested before it is used, so a bank without a source or clip counts as
        // not clicked. Both banks use the clip name "button", so they are told apart by their
        // source.
        return source && source->isPlaying() && source->clip && source->clip->name() == "button";
    }
};

TEST_F(ClickSoundTest, TheMenuBankClicksOnlyInTheSceneAtBuildPosition0) {
    // Banks of our own, kept across the load, so that each click can be told apart.
    eng::GameObject* menuObject = eng::GameObject::Create("MenuBank");
    auto* menuBank = menuObject->AddComponent<GameSoundResR>();
    menuBank->button = eng::AudioClip::Create("button", 0.5);
    eng::GameObject* missionObject = eng::GameObject::Create("MissionBank");
    auto* missionBank = missionObject->AddComponent<GameSoundResPlayR>();
    missionBank->button = eng::AudioClip::Create("button", 0.5);
    // Without this, LoadScene(0) would destroy both banks and the second half would have nothing
    // to check.
    eng::DontDestroyOnLoad(menuObject);
    eng::DontDestroyOnLoad(missionObject);
    Frames(1);

    // Any press clicks, also in a state without a route.
    GameR::SetGameState(GameState::NONE);
    ASSERT_NE(eng::SceneManager::ActiveSceneBuildIndex(), 0);
    BtnClick::OnClick("x");
    EXPECT_TRUE(Clicked(missionBank->commonAudio));
    EXPECT_FALSE(Clicked(menuBank->commonAudio));
    // Otherwise this source could still be playing at the end, and the last check would take the
    // old click for a new one.
    missionBank->commonAudio->Stop();

    ASSERT_TRUE(eng::SceneManager::LoadScene(0));
    Frames(1);
    // The loaded scene can hold banks that put themselves in these statics, so the test's own are
    // assigned again.
    GameSoundResR::gameSoundRes = menuBank;
    GameSoundResPlayR::gameSoundResPlayR = missionBank;
    BtnClick::OnClick("x");
    EXPECT_TRUE(Clicked(menuBank->commonAudio));
    EXPECT_FALSE(Clicked(missionBank->commonAudio));
}

}  // namespace
