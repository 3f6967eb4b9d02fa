// The start-up in the menu scene: managers once per process, view settings, the sound bank of
// each scene, the keep-alive object and the loading overlay.

#include "GameTestSupport.h"
#include "audio_effects/GameSoundResR.h"
#include "core/GameR.h"
#include "core/LoadLevelUnDestroy.h"
#include "core/Loading.h"
#include "engine/scene/Scene.h"
#include "player/PlayerRManager.h"
#include "sdk/Ads.h"
#include "sdk/SDKMgr.h"

using gametest::GameTest;

TEST_F(GameTest, FirstStartCreatesEveryManagerAndOpensTheMenuThroughTheLoadingState) {
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 0.65f);
    EXPECT_EQ(GameR::gameState(), GameState::NONE);
    BootMenu();
    EXPECT_TRUE(GameR::mapManager && GameR::weaponManager && GameR::propManager && GameR::modeManager &&
                GameR::gameManager);
    ASSERT_NE(PlayerRManager::player, nullptr);
    EXPECT_EQ(PlayerRManager::player->coins(), 15000);
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 0.5f);
    EXPECT_FLOAT_EQ(GameR::smoothSpeed, 0.5f);
    EXPECT_TRUE(SDKMgr::Instance()->IsInitialised());
    EXPECT_TRUE(GameR::gameSoundRes);
    // The overlay passed through LOADING and handed back to the menu.
    EXPECT_EQ(GameR::gameState(), GameState::MENU);
    EXPECT_TRUE(GameR::gameStateChanged);
}

TEST_F(GameTest, ALaterMenuSceneKeepsTheManagersAndSettingsButRefreshesTheSoundBank) {
    BootMenu();
    const WeaponManagerR* weapons = GameR::weaponManager.get();
    const PlayerR* profile = PlayerRManager::player.get();
    GameSoundResR* firstBank = GameR::gameSoundRes.Get();
    GameR::sensitivityValue = 0.9f;  // in memory only: a second start-up must not reload it

    ASSERT_TRUE(eng::SceneManager::LoadScene("UI2"));
    Frames(1);
    EXPECT_EQ(GameR::weaponManager.get(), weapons);
    EXPECT_EQ(PlayerRManager::player.get(), profile);
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 0.9f);
    ASSERT_TRUE(GameR::gameSoundRes);
    EXPECT_NE(GameR::gameSoundRes.Get(), firstBank);
    // Back in the menu scene after the first start, the store hub opens on its weapon tab.
    EXPECT_EQ(GameR::gameState(), GameState::WEAPON);
}

TEST_F(GameTest, StoredViewSettingsSurviveANewProcess) {
    BootMenu();
    GameR::SetSensitivityValue(0.8f);
    GameR::SetSmoothSpeed(0.3f);
    Restart();
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 0.65f);
    BootMenu();
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 0.8f);
    EXPECT_FLOAT_EQ(GameR::smoothSpeed, 0.3f);
}

TEST_F(GameTest, ASecondKeepAliveObjectDestroysItselfAndTheFirstSurvivesLoads) {
    BootMenu();
    eng::GameObject* first = LoadLevelUnDestroy::Instance.Get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(eng::SceneManager::LoadScene("UI2"));
    Frames(1);
    EXPECT_EQ(LoadLevelUnDestroy::Instance.Get(), first);
    int alive = 0;
    for (eng::GameObject* root : eng::SceneManager::RootObjects())
        if (root->GetComponent<LoadLevelUnDestroy>()) ++alive;
    EXPECT_EQ(alive, 1);
}

TEST_F(GameTest, TheFirstInterstitialHidesTheOverlayAgainHalfASecondLater) {
    BootMenu();
    Loading* loading = Loading::loadScript.Get();
    ASSERT_NE(loading, nullptr);
    loading->HideLoadingDeleay();
    Frames(20);
    EXPECT_FALSE(Ads::LoadingAdsShowed);
    Frames(20);
    EXPECT_TRUE(Ads::LoadingAdsShowed);
    EXPECT_EQ(GameR::gameState(), GameState::MENU);
}
