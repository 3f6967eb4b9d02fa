// The mission overlay as the content puts it into map 1, run headless through the runner: every
// screen registers, the HUD drives the touch controls' zoom slider, the decoy button throws the
// scene's decoy from the live player, the pause button pauses and "Resume" plays on, and the
// countdown of the level mission ends it when its time is up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runner/RunnerCore.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/PlayerR.h"
#include "core/PropManagerR.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "missions/LevelModeManager.h"
#include "player/PlayerRManager.h"
#include "screens/BtnClick.h"
#include "screens/MenuVesk.h"
#include "screens/OverUI.h"
#include "screens/PauseUI.h"
#include "screens/PlayUI.h"
#include "screens/QDT.h"
#include "screens/WeaponOffers.h"
#include "sdk/AdMgr.h"

namespace {

TEST(HudInMissionTest, TheOverlayOfMapOneRegistersAndItsButtonsWork) {
    RunnerOptions options;
    options.headless = true;
    options.scene = "map1";
    options.mode = 8;  // LevelMode
    options.level = 1;
    options.memoryStore = true;
    RunnerCore core(options);
    RunOutcome outcome;
    ASSERT_TRUE(core.Boot(outcome)) << outcome.message;
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(core.Step(1.0 / 60.0, outcome)) << outcome.message;
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "map1");

    PlayUI* hud = PlayUI::playUIScript.Get();
    ASSERT_TRUE(hud && QDT::qdt && OverUI::overUIScript && PauseUI::pauseUIScript);
    EXPECT_TRUE(hud->shown);
    ASSERT_TRUE(hud->cameraFovS);
    EXPECT_EQ(hud->cameraFovS->name, "ZoomSlider");
    const eng::UISlider* zoom = hud->cameraFovS->GetComponent<eng::UISlider>();
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->changeMethod, "DoCameraFovS");
    EXPECT_EQ(zoom->changeTarget.Get(), hud->gameObject());

    PropR& decoys = *GameR::propManager->getDecoy();
    decoys.setCount(2, false);
    const eng::GameObject* player = PlayerRManager::GetPlayer()->playerController.Get();
    ASSERT_TRUE(player) << "the live player registers the object the decoy is thrown from";
    BtnClick::OnClick("Decoy");
    core.Step(1.0 / 60.0, outcome);
    EXPECT_EQ(decoys.getCount(), 1);
    EXPECT_TRUE(eng::GameObject::FindWithTag("Egg"));

    BtnClick::OnClick("Pause");
    EXPECT_EQ(GameR::gameState(), GameState::PAUSE);
    for (int i = 0; i < 30; ++i) core.Step(1.0 / 60.0, outcome);
    BtnClick::OnClick("Resume");
    EXPECT_EQ(GameR::gameState(), GameState::GAMEPLAY);
    EXPECT_TRUE(hud->shown);

    PlayerRManager::GetPlayer()->rateCount = 3;  // past the rate prompt, which opens over the result
    // The countdown reads the level mission's own clock, paused time left out: with half a second
    // of the limit left, the mission ends as lost by time.
    ASSERT_GT(LevelModeManager::timeLimit, 0.0f);
    LevelModeManager::playTime = eng::Time::time() - LevelModeManager::timeLimit + 0.5f;
    for (int i = 0; i < 150 && GameR::gameState() == GameState::GAMEPLAY; ++i) core.Step(1.0 / 60.0, outcome);
    EXPECT_EQ(GameR::gameState(), GameState::QGAMEOVER);
    EXPECT_EQ(OverUI::lastReason, 1);
    EXPECT_FALSE(GameR::gameManager->bWin);

    core.Finish(outcome);
    EXPECT_EQ(core.errorLines(), 0);
}

// The weapon offers and the rate prompt as map 1's overlay holds them: the try-gun offer opens from
// the HUD's button and lends its gun for this scene only, the best-gun button opens the recommended
// weapon, and the rate prompt opens and closes in its own state.
TEST(HudInMissionTest, TheOffersAndTheRatePromptOfMapOneOpenAndTheLoanLeavesTheStoredSlots) {
    RunnerOptions options;
    options.headless = true;
    options.scene = "map1";
    options.mode = 8;
    options.level = 1;
    options.memoryStore = true;
    RunnerCore core(options);
    RunOutcome outcome;
    ASSERT_TRUE(core.Boot(outcome)) << outcome.message;
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) ASSERT_TRUE(core.Step(1.0 / 60.0, outcome)) << outcome.message;
    };
    step(120);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "map1");
    PlayUI* hud = PlayUI::playUIScript.Get();
    ASSERT_TRUE(hud && hud->iwr);
    eng::GameObject* offerObject = hud->iwr.Get();
    EXPECT_FALSE(offerObject->activeSelf()) << "the offer waits for its button";
    PlayerR& player = *PlayerRManager::GetPlayer();
    // Slots stored before the mission: the loan must give them back.
    player.setCurSelectedMainGun(GameR::weaponManager->wpRifleIndex[0]);
    const int storedMain = eng::Store().GetInt("P.curSelectedMainGun", -1);
    const int storedSub = eng::Store().GetInt("P.curSelectedSubGun", -1);
    const int main = player.curSelectedMainGun;

    BtnClick::OnClick("WpBtn");
    step(1);
    ASSERT_TRUE(offerObject->activeSelf());
    auto* offer = offerObject->GetComponent<ImgWpRecommend>();
    const WeaponR* lent = GameR::weaponManager->GetWeapon(offer->curGun);
    ASSERT_TRUE(lent && !lent->isActive()) << "a gun the player does not own";
    auto activeChildren = [](eng::GameObject* parent) {
        std::vector<std::string> names;
        for (size_t i = 0; parent && i < parent->transform()->childCount(); ++i)
            if (eng::GameObject* c = parent->transform()->GetChild(i)->gameObject(); c->activeSelf())
                names.push_back(c->name);
        return names;
    };
    eng::GameObject* hudButton = hud->playUI->transform()->Find("rightbottom/WpBtn")->gameObject();
    const std::vector<std::string> shown =
        activeChildren(offerObject->transform()->Find("ImgBg/Weapons")->gameObject());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(activeChildren(hudButton), shown) << "the HUD's button shows the same gun";
    EXPECT_EQ(offerObject->transform()->Find("ImgBg/TxtName")->gameObject()->GetComponent<eng::Text>()->text,
              lent->getName());
    EXPECT_FALSE(offerObject->transform()->Find("ImgBg/BtnExit")->gameObject()->activeSelf())
        << "the close button comes after 3 s";
    BtnClick::OnClick("Pause");
    EXPECT_EQ(GameR::gameState(), GameState::GAMEPLAY) << "no pause while the offer is open";

    // Without the ad layer the SDK facade grants at once (the video itself is the SDK's to test).
    if (AdMgr* ads = AdMgr::Current()) eng::Destroy(ads->gameObject());
    step(1);
    offer->TryGun();
    EXPECT_FALSE(offerObject->activeSelf());
    EXPECT_FALSE(hudButton->activeSelf()) << "one loan per mission";
    EXPECT_EQ(player.curSelectedGun, offer->curGun) << "the lent gun is in hand";
    EXPECT_EQ(player.curSelectedMainGun, offer->curGun);
    EXPECT_EQ(eng::Store().GetInt("P.curSelectedMainGun", -1), storedMain);
    EXPECT_EQ(eng::Store().GetInt("P.curSelectedSubGun", -1), storedSub);
    BtnClick::OnClick("SwitchBtn");  // equips, and stores, a lent slot
    step(5);

    // The best-gun button offers weapon 0, which the player owns: "Unlock" charges nothing.
    BtnClick::OnClick("RecommandWP");
    EXPECT_EQ(GameR::gameState(), GameState::WPTJ);
    ASSERT_TRUE(TJWpUI::tJWpUIScript && TJWpUI::tJWpUIScript->tJWpUI);
    EXPECT_TRUE(TJWpUI::tJWpUIScript->tJWpUI->activeSelf());
    EXPECT_EQ(TJWpUI::tJWpUIScript->gunName->text, GameR::weaponManager->GetWeapon(0)->getName());
    BtnClick::OnClick("OK");
    EXPECT_EQ(GameR::gameState(), GameState::GAMEPLAY);
    EXPECT_FALSE(TJWpUI::tJWpUIScript->tJWpUI->activeSelf());

    ASSERT_TRUE(PlayRateVesk::playRateScript && PlayRateVesk::playRateScript->playRateVesk);
    PlayRateVesk::playRateScript->ShowPlayRate();
    EXPECT_EQ(GameR::gameState(), GameState::RATE);
    EXPECT_TRUE(PlayRateVesk::playRateScript->playRateVesk->activeInHierarchy());
    BtnClick::OnClick("Close");
    EXPECT_EQ(GameR::gameState(), GameState::GAMEPLAY);
    EXPECT_FALSE(PlayRateVesk::playRateScript->playRateVesk->activeSelf());

    // The scene ends: the player's own guns again, in memory and in the store.
    ASSERT_TRUE(eng::SceneManager::LoadScene("UI2"));
    step(2);
    EXPECT_EQ(player.curSelectedMainGun, main);
    EXPECT_EQ(eng::Store().GetInt("P.curSelectedMainGun", -1), storedMain);
    EXPECT_EQ(eng::Store().GetInt("P.curSelectedSubGun", -1), storedSub) << "absent before, absent after";
    core.Finish(outcome);
}

}  // namespace
