// The older screen set on its real content (its own scene): the armory's tabs, the map picker's
// wipe, the zombie level grid, the settings popup, the upgrade popups and the weapon offers.

#include <gtest/gtest.h>

#include <string>

#include "ScreensTestSupport.h"
#include "core/GameR.h"
#include "core/PlayerR.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "missions/NumericalZombieModeManager.h"
#include "missions/ZombieQModeManager.h"
#include "player/PlayerRManager.h"
#include "screens/Armory.h"
#include "screens/BtnClick.h"
#include "screens/ClassicScreens.h"
#include "screens/PlayUI.h"
#include "screens/ShowMessage.h"
#include "screens/UpgradePopups.h"
#include "screens/WeaponOffers.h"
#include "sdk/AdMgr.h"
#include "sdk/SDKMgr.h"

namespace {

using screenstest::ScreensTest;

// Opens the real classic menu for each test and works it as a player would, with taps on widgets
// found by their path under "UI Root". Some tests call BtnClick::OnClick instead, which skips the
// visibility and cover checks that Tap makes.
class ClassicScreensTest : public ScreensTest {
protected:
    // The data folder and the build list have to be in place before a scene can be loaded by name.
    // UI2 is loaded ahead of ClassicMenu, and the frames after each load let its components start
    // before a test looks at them.
    void SetUp() override {
        ScreensTest::SetUp();
        eng::Input::Install();
        eng::SetDataDir(GAME_DATA_DIR);
        eng::Store().Close();
        eng::SceneManager::LoadBuildList();
        ASSERT_TRUE(eng::SceneManager::LoadScene("UI2"));
        Frames(1);
        ASSERT_TRUE(eng::SceneManager::LoadScene("ClassicMenu"));
        Frames(2);
    }
    void TearDown() override {
        ScreensTest::TearDown();
        eng::Store().Close();
    }
    // Gives null for a missing root or path, which lets tests also assert that a node does not
    // exist.
    static eng::GameObject* Node(const std::string& path) {
        eng::GameObject* root = eng::GameObject::Find("UI Root");
        eng::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    /// A finger's tap on the centre of the widget at `path`, through the toolkit and the router.
    static void Tap(const std::string& path) {
        eng::GameObject* go = Node(path);
        ASSERT_TRUE(go) << path;
        const eng::UIRect* r = go->GetComponent<eng::UIRect>();
        ASSERT_TRUE(r && r->isVisible()) << path << " is not visible";
        const glm::vec2 at = r->screenRect().center();
        // The hit test has to return this very button. Without the check, a widget lying on top
        // would take the tap and the test would fail later for an unclear reason.
        eng::UIButton* hit = nullptr;
        eng::UIEventSystem::HitTest(at, &hit);
        ASSERT_TRUE(hit && hit->gameObject() == go) << path << " is covered";
        // Both phases use finger 7 at the same point, so the toolkit sees one press and release
        // without a drag.
        eng::UIEventSystem::Dispatch({eng::Touch{7, at, {}, eng::TouchPhase::Began}});
        eng::UIEventSystem::Dispatch({eng::Touch{7, at, {}, eng::TouchPhase::Ended}});
        Frames(1);  // lists redrawn by the press drop their old rows at the end of the frame
    }
    // A missing label gives a text that holds its path, so the failed comparison shows which node
    // was not found.
    static std::string Text(const std::string& path) {
        eng::GameObject* go = Node(path);
        auto* l = go ? go->GetComponent<eng::UILabel>() : nullptr;
        return l ? l->text : "<no label at " + path + ">";
    }
    static bool Active(const std::string& path) {
        eng::GameObject* go = Node(path);
        return go && go->activeInHierarchy();
    }
    static PlayerR& Player() { return *PlayerRManager::GetPlayer(); }
    static WeaponR& Weapon(int i) { return *GameR::weaponManager->GetWeapon(i); }
};

// Covers the filter's rows against the weapon table, then the upgrade at its limit: one step from
// 4 to 5 is paid for, and the next press neither raises the level nor costs coins.
TEST_F(ClassicScreensTest, TheSniperFilterListsItsTableWithTheFirstOneChosenAndUpgradesStopAtFive) {
    ASSERT_EQ(GameR::gameState(), GameState::WEAPON);
    Tap("Armory/Frame/WeaponPanel/Types/4Snipe");
    const auto& table = WeaponManagerR::wpSniperIndex;
    for (size_t k = 0; k < table.size(); ++k) {
        const std::string entry = "Armory/Frame/WeaponPanel/List/Rows/Weapon" + std::to_string(k);
        ASSERT_TRUE(Active(entry)) << entry;
        EXPECT_EQ(Node(entry + "/GunSprite")->GetComponent<eng::UISprite>()->spriteName,
                  Weapon(table[k]).getSpriteName());
        // Green marks the chosen row. After a change of filter that is the first row, and the
        // others stay white.
        EXPECT_EQ(Node(entry)->GetComponent<eng::UISprite>()->color,
                  k == 0 ? glm::vec4(0, 1, 0, 1) : glm::vec4(1));
    }
    EXPECT_FALSE(Node("Armory/Frame/WeaponPanel/List/Rows/Weapon5")) << "one entry per weapon of the filter";

    // Weapon 0 is owned: LV 4 costs a fifth of the price and reaches 5, then no further.
    WeaponR& w = Weapon(table[0]);
    // Starting one level below the limit makes a single tap enough to reach it.
    w.setLV(4, false);
    Player().setCoins(100000);
    Tap("Armory/Frame/WeaponPanel/Detail/UpgradeGroup/Upgrade");
    EXPECT_EQ(w.getLV(), 5);
    EXPECT_EQ(Player().coins(), 100000 - w.price() / 5);
    EXPECT_TRUE(Active("Armory/Frame/WeaponPanel/Detail/UpgradeGroup/MaxedLv"));
    Tap("Armory/Frame/WeaponPanel/Detail/UpgradeGroup/Upgrade");
    EXPECT_EQ(w.getLV(), 5);
    // The same sum as after the first tap, so the refused upgrade took nothing.
    EXPECT_EQ(Player().coins(), 100000 - w.price() / 5);
    EXPECT_EQ(ShowMessage::lastShown, "LV Maxed, Can't Upgrade");
}

TEST_F(ClassicScreensTest, BuyingAGloveEquipsItAMedkitOnlyCountsAndACheapBundleBuysNothing) {
    Tap("Armory/Frame/Tabs/1Equip");
    ASSERT_EQ(GameR::gameState(), GameState::EQUIP);
    PropManagerR& props = *GameR::propManager;
    PropR* glove = props.getGlove(1);
    ASSERT_TRUE(glove);
    Player().setCoins(100000);
    // Counts are compared with their value before the tap, so the test does not depend on what a
    // new profile owns.
    const int gloves = glove->getCount();
    Tap("Armory/Frame/EquipPanel/List/Rows/Frame1/ButtonBuy");
    EXPECT_EQ(glove->getCount(), gloves + 1);
    EXPECT_EQ(props.getCurSelectedGloves(), glove);
    EXPECT_EQ(Text("Armory/Frame/EquipPanel/List/Rows/Frame1/equip"), "Equiped");

    Tap("Armory/Frame/EquipPanel/2Item1");
    const int medkits = props.getMedical()->getCount();
    Tap("Armory/Frame/EquipPanel/List/Rows/Frame0/ButtonBuy");
    EXPECT_EQ(props.getMedical()->getCount(), medkits + 1);
    // Buying a medkit must leave the glove chosen above in its slot; buying equips gloves but not
    // this prop.
    EXPECT_EQ(props.getCurSelectedGloves(), glove);

    Tap("Armory/Frame/Tabs/2Shop");
    // One coin short of the bundle's price of 5000, so neither coins nor decoys may change. With
    // exactly 5000 the same button adds two decoys.
    Player().setCoins(4999);
    const int decoys = props.getDecoy()->getCount();
    Tap("Armory/Frame/ShopPanel/buy4");
    EXPECT_EQ(Player().coins(), 4999);
    EXPECT_EQ(props.getDecoy()->getCount(), decoys);
    Player().setCoins(5000);
    Tap("Armory/Frame/ShopPanel/buy4");
    EXPECT_EQ(props.getDecoy()->getCount(), decoys + 2);
}

// Sets the static pressed flag directly, as a finger held on the button would, and lets frames
// take the steps.
TEST_F(ClassicScreensTest, HoldingUpgradeStoresTheProgressWithEveryStepAndRefusesAStepLeavingNoCoins) {
    Tap("Armory/Frame/Tabs/3Nature");
    Tap("Armory/Frame/AttributePanel/UpgradeBtn");
    ASSERT_EQ(GameR::gameState(), GameState::UPGRADEDEFENSE);
    const int level = Player().level;
    // One step costs a fiftieth of the next level's price, in whole coins.
    const int step = NumericalZombieModeManager::needCoinsUpgrade(level + 1) / 50;
    Player().setCoins(3 * step);  // the third step would leave 0: refused
    UpgradeBtnClick::bUpgradeBtnPressed = true;
    // Two of these frames buy a step of 0.06 each, which gives 0.12 and leaves one step's worth of
    // coins. The remaining frames are refused, so coins and progress stay put.
    Frames(5);
    EXPECT_EQ(Player().coins(), step);
    EXPECT_NEAR(Player().levelUpgrade, 0.12f, 1e-5f);
    EXPECT_NEAR(eng::Store().GetFloat("P.levelUpgrade", 0.0f), 0.12f, 1e-5f) << "stored with the coins";
    EXPECT_EQ(ShowMessage::lastShown, "Not Enough Coins.");

    // Seventeen steps from an empty bar make a level.
    Player().setCoins(1000000);
    // The bar already holds two steps, so 15 more make 17. Sixteen steps reach 0.96 and the
    // seventeenth 1.02, which passes 1; the bar then restarts at 0 and does not keep the 0.02.
    Frames(15);
    // Released before the tap on OK, because Tap runs a frame and a flag still set could buy
    // another step in it.
    UpgradeBtnClick::bUpgradeBtnPressed = false;
    EXPECT_EQ(Player().level, level + 1);
    EXPECT_FLOAT_EQ(Player().levelUpgrade, 0.0f);
    EXPECT_EQ(Text("UpgradeUI/Panel/LeftDefenseV"), std::to_string(level + 1));
    Tap("UpgradeUI/Panel/OK");
    EXPECT_EQ(GameR::gameState(), GameState::Attribute);
}

TEST_F(ClassicScreensTest, TheMissionPopupWithNothingToOfferStartsTheLoadFromTheMapPicker) {
    // With weapon 9 owned there is nothing to recommend, which the next line confirms. That is why
    // the popup goes straight on to the load.
    Weapon(9).setActive(true, false);
    ASSERT_EQ(WeaponRecommend::getRecommendWeaponIndex(), -1);
    GameR::modeManager->setCurMode(GameMode::LevelMode);
    MapUI::mapScript->ShowMap(true);
    ASSERT_EQ(GameR::gameState(), GameState::MAP);
    // Presses are ignored while the wipe runs, so the begin button would do nothing before this
    // wait.
    RunUntil(eng::Time::time() + 2.0f);  // the wipe ends
    BtnClick::OnClick("BeginButtom");
    EXPECT_EQ(GameR::gameState(), GameState::PROGRESS);
    EXPECT_TRUE(Active("ProgressUI/Panel"));
    // The copy refers to the same operation as the original, so comparing the shared state below
    // tells whether a second load has replaced the first.
    const eng::AsyncOperation first = GameR::async;
    UpgradeTjUI::upgradeTjUIScript->CloseUT();  // a second close while the load runs
    EXPECT_TRUE(GameR::async.shared() == first.shared()) << "no second scene load";
    // The load spreads over frames. The limit of 300 turns a load that never ends into a failure
    // and not a hang.
    for (int i = 0; i < 300 && eng::SceneManager::ActiveSceneName() != "map1"; ++i) Frames(1);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "map1");
}

// Counts the wipe's steps while trying a press in the middle, then presses the same button again
// once the picker is free.
TEST_F(ClassicScreensTest, TheMapWipeIgnoresPressesAndALockedMapKeepsTheCurrentOne) {
    MapUI& picker = *MapUI::mapScript;
    // GetMapByIndex counts from 0 and the buttons from 1, so index 2 is the map behind "3Map".
    GameR::mapManager->GetMapByIndex(2)->active = false;
    picker.ShowMap(true);
    int steps = 1;  // the first step runs when the picker opens
    // The limit of 100 ends the loop if the picker never lets go. A count of 23 is the opening
    // step plus 22 turns of three frames, or 1.1 s of game time.
    while (picker.bPress && steps < 100) {
        Frames(3, 1.0 / 60.0);  // one wipe step every 0.05 s
        ++steps;
        if (steps == 3) {
            BtnClick::OnClick("3Map");
            EXPECT_EQ(MapUI::mapIndex, 1) << "ignored during the wipe";
        }
    }
    EXPECT_EQ(steps, 23) << "the first wipe";
    BtnClick::OnClick("3Map");
    // The picker moves to the locked map to show its description, but the map to be played stays
    // the earlier one.
    EXPECT_EQ(MapUI::mapIndex, 3);
    EXPECT_EQ(GameR::mapManager->curMapIndex1, 1) << "a locked map is not chosen";
    EXPECT_TRUE(Active("MapUI/Panel/LockDesc/Text"));
}

// A page holds seven levels, so entry i on page 1 is level 7 + i: entry 1 is level 8, open, and
// entries 2 to 7 are levels 9 to 14, locked.
TEST_F(ClassicScreensTest, ZombieLevelEightMakesTwoPagesWithTheSecondPageLockedFromNine) {
    GameR::modeManager->zombieModeLevel(8);
    ZombieQModeManager::curSelectLevel = 1;
    LevelUI::levelUIScript->ShowLevel(true);
    ASSERT_TRUE(Node("LevelUI/Panel/Pages/Grid/1MapSprite"));
    EXPECT_FALSE(Node("LevelUI/Panel/Pages/Grid/2MapSprite"));
    auto sprite = [](int page, int i) {
        return Node("LevelUI/Panel/Pages/Grid/" + std::to_string(page) + "MapSprite/Level" +
                    std::to_string(i) + "/LevelSprite")
            ->GetComponent<eng::UISprite>()
            ->spriteName;
    };
    EXPECT_EQ(sprite(1, 1), "LevelNormal");  // level 8
    for (int i = 2; i <= 7; ++i) EXPECT_EQ(sprite(1, i), "LevelLock") << "level " << 7 + i;
    // "NULL" is the sprite name as text, not a null pointer; the chosen level carries it in place
    // of a normal or locked sprite.
    EXPECT_EQ(sprite(0, 1), "NULL") << "the selected level";
    Frames(1);
    Tap("LevelUI/Panel/Pages/Grid/0MapSprite/Level3/LevelSprite");
    // Page 0 starts at level 1, so its third entry selects level 3, and the screen stays open for
    // another choice.
    EXPECT_EQ(ZombieQModeManager::curSelectLevel, 3);
    EXPECT_EQ(GameR::gameState(), GameState::LEVELSELECT);
}

TEST_F(ClassicScreensTest, TheSoundSwitchActsAtOnceAndOnlyOkStoresTheSensitivity) {
    // The default of -1 also covers a store without the key: the later read then gives -1 again
    // and the comparison still holds.
    const float stored = eng::Store().GetFloat(GameR::sensitivityStr, -1.0f);
    BtnClick::OnClick("Set");
    ASSERT_EQ(GameR::gameState(), GameState::SETTING);
    // The button shown while sound is on switches it off, so "MOn" leads to false and "MOff" to
    // true.
    BtnClick::OnClick("MOn");
    EXPECT_FALSE(GameR::bSound);
    BtnClick::OnClick("MOff");
    EXPECT_TRUE(GameR::bSound);
    Node("SettingUI/Panel/Sensitivity")->GetComponent<eng::UISlider>()->SetValue(0.9f);
    // Moving the slider must not write to the store; that waits for OK.
    EXPECT_EQ(eng::Store().GetFloat(GameR::sensitivityStr, -1.0f), stored);
    BtnClick::OnClick("OK");
    // The stored number is the game's sensitivity and not the slider's position: 0.9 on the slider
    // is kept as 1.0.
    EXPECT_FLOAT_EQ(eng::Store().GetFloat(GameR::sensitivityStr, -1.0f), 1.0f);
    EXPECT_EQ(GameR::gameState(), GameState::WEAPON) << "back to the interrupted state";
}

// Follows the screen's two ways out: an empty prop slot opens the gear tab on gloves, and the
// unlock button buys the recommended weapon.
TEST_F(ClassicScreensTest, TheLoadoutScreenLeadsToTheGearTabAndBuysOnlyAWeaponNotOwned) {
    RecommandEquiped& screen = *RecommandEquiped::recommandEquipedScript;
    screen.ShowRecommandEquiped(true);
    Tap("RecommandEquiped/Panel/Props/Item4/Add4");
    EXPECT_EQ(GameR::gameState(), GameState::EQUIP);
    EXPECT_EQ(EquipUI::equipUIScript->pc, PropsClassify::Gloves);

    // The tap above left for the gear tab, so the screen is opened again and works out its
    // recommendation, weapon 9.
    screen.ShowRecommandEquiped(true);
    ASSERT_EQ(screen.rWpIndex, 9);
    // Exactly the price: a weapon may take the last coin, unlike a defence upgrade step, which is
    // refused when it would leave 0.
    Player().setCoins(Weapon(9).price());
    BtnClick::OnClick("UnlockGold");
    EXPECT_TRUE(Weapon(9).isActive());
    EXPECT_EQ(Player().coins(), 0);
    EXPECT_EQ(screen.rWpIndex, -1);
    EXPECT_FALSE(Active("RecommandEquiped/Panel/Recommend")) << "nothing left to recommend";
    // Plenty of coins, so a second press that charges nothing can be explained by the missing
    // recommendation and not by an empty purse.
    Player().setCoins(100000);
    BtnClick::OnClick("UnlockGold");
    EXPECT_EQ(Player().coins(), 100000);
}

// The mission-scene offers, on small widget trees of their own.
TEST_F(ClassicScreensTest, TheInMissionPopupChargesNothingForAnOwnedWeaponAndIgnoresNoRecommendation) {
    eng::GameObject* host = eng::GameObject::Create("Offer");
    eng::GameObject* popup = eng::GameObject::Create("Popup");
    popup->transform()->SetParent(host->transform(), false);
    auto* offer = host->AddComponent<TJWpUI>();
    // The popup has to be linked before the frame, in which the component starts and hides it.
    offer->tJWpUI = popup;
    Frames(1);
    ASSERT_FALSE(popup->activeSelf());
    GameR::SetGameState(GameState::GAMEPLAY);
    // An index of -1 stands for no recommendation, so the popup stays hidden and the mission's
    // state is untouched.
    offer->ShowRecommandWp(-1);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(GameR::gameState(), GameState::GAMEPLAY);

    offer->ShowRecommandWp(0);  // weapon 0 is owned at every start
    ASSERT_EQ(GameR::gameState(), GameState::WPTJ);
    Player().setCoins(50000);
    // Pressing unlock for an owned weapon closes the popup and leaves the coins as they were.
    BtnClick::OnClick("Unlock");
    EXPECT_EQ(Player().coins(), 50000);
    EXPECT_FALSE(popup->activeSelf());
}

// Checks the loan in two places: the player's slots in memory change for the mission, while the
// slots in the store keep their values, so the loan is not saved as the player's choice.
TEST_F(ClassicScreensTest, TheTryGunIsALoanForTheMissionSceneAndLeavesTheStoredSlots) {
    eng::GameObject* offerObject = eng::GameObject::Create("ImgWpRecommend");
    offerObject->AddComponent<ImgWpRecommend>();
    Frames(1);
    ImgWpRecommend* offer = offerObject->GetComponent<ImgWpRecommend>();
    ASSERT_TRUE(offerObject->activeSelf()) << "weapons 1 to 7 are not owned: an offer";
    // Taken before the loan, to compare with the slots and the store both during it and after it.
    const int main = Player().curSelectedMainGun;
    const int sub = Player().curSelectedSubGun;
    const int storedMain = eng::Store().GetInt("P.curSelectedMainGun", -1);
    const int storedSub = eng::Store().GetInt("P.curSelectedSubGun", -1);

    // The test's ad client never fills a video; without the ad layer the SDK facade grants at once,
    // and these screens' grant path is tested through it (the video itself is the SDK's to test).
    if (AdMgr* ads = AdMgr::Current()) eng::Destroy(ads->gameObject());
    // Runs a frame between the destroy and the request, so the ad layer is gone when TryGun asks
    // for its reward.
    eng::Engine::Frame(1.0 / 60.0);
    offer->TryGun();  // without a reward manager the facade grants at once
    // The gun on loan fills the main and the sub slot alike, so switching between the two keeps it
    // in hand.
    EXPECT_EQ(Player().curSelectedMainGun, offer->curGun);
    EXPECT_EQ(Player().curSelectedSubGun, offer->curGun);
    EXPECT_EQ(eng::Store().GetInt("P.curSelectedMainGun", -1), storedMain);
    EXPECT_EQ(eng::Store().GetInt("P.curSelectedSubGun", -1), storedSub);
    EXPECT_FALSE(offerObject->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);

    // Destroying the offer stands in for the end of the mission scene, at which the earlier slots
    // have to come back.
    eng::Destroy(offerObject);
    Frames(1);
    EXPECT_EQ(Player().curSelectedMainGun, main) << "the loan ends with the scene";
    EXPECT_EQ(Player().curSelectedSubGun, sub);

    // Everything owned: the offer closes at once.
    for (int i = 0; i < 8; ++i) Weapon(i).active = true;
    eng::GameObject* second = eng::GameObject::Create("ImgWpRecommend2");
    second->AddComponent<ImgWpRecommend>();
    // Time is stopped beforehand, so the scale of 1 read below proves that the closing offer set
    // it running again. Without this the check would pass on the value left from above.
    eng::Time::SetTimeScale(0.0f);
    Frames(1);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

}  // namespace
