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
using gametest::Lines;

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
    // By handle, not address: the new bank may well be allocated where the old one was.
    const eng::Ref<GameSoundResR> firstBank = GameR::gameSoundRes;
    // Stored values differ from memory, so a second start-up that read them again would show.
    GameR::SetSensitivityValue(0.8f);
    GameR::SetSmoothSpeed(0.3f);
    GameR::sensitivityValue = 0.9f;
    GameR::smoothSpeed = 0.7f;

    Lines log;
    ASSERT_TRUE(eng::SceneManager::LoadScene("UI2"));
    Frames(1);
    EXPECT_EQ(GameR::weaponManager.get(), weapons);
    EXPECT_EQ(PlayerRManager::player.get(), profile);
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 0.9f);
    EXPECT_FLOAT_EQ(GameR::smoothSpeed, 0.7f);
    EXPECT_FALSE(log.Contains("PelmarSDK: InitSDK")) << log.All();
    ASSERT_TRUE(GameR::gameSoundRes);
    EXPECT_FALSE(firstBank);
    EXPECT_NE(GameR::gameSoundRes, firstBank);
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
    // A hide already due sooner is replaced by the later one; had it run, the menu would be back
    // (state MENU) before the half second is over.
    loading->Invoke("HideLoading", 0.2f);
    GameR::SetGameState(GameState::SETTING);
    loading->HideLoadingDeleay();
    EXPECT_FALSE(loading->IsInvoking("HideLoading"));
    Frames(20);
    EXPECT_EQ(GameR::gameState(), GameState::SETTING);
    EXPECT_FALSE(Ads::LoadingAdsShowed);
    Frames(20);
    EXPECT_TRUE(Ads::LoadingAdsShowed);
    EXPECT_EQ(GameR::gameState(), GameState::MENU);
}

TEST_F(GameTest, AStartUpSceneWithoutItsSoundBankSaysSo) {
    const struct {
        const char* objects;
        const char* logged;
    } cases[] = {
        {R"({"objects": [{"name": "GameR2", "components": [{"type": "GameR"}]}]})",
         "scene \"UI2\" has no object tagged \"Games\""},
        {R"({"objects": [{"name": "Bank", "tag": "Games"}, {"name": "GameR2", "components": [{"type": "GameR"}]}]})",
         "\"Bank\" in scene \"UI2\" has no GameSoundResR"},
    };
    BootMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        for (eng::GameObject* games : eng::GameObject::FindGameObjectsWithTag("Games")) eng::Destroy(games);
        Frames(1);
        Lines log;
        ASSERT_TRUE(eng::SceneLoader::LoadText(c.objects, "probe.json").ok);
        EXPECT_FALSE(GameR::gameSoundRes);
        EXPECT_TRUE(log.Contains(c.logged)) << log.All();
    }
}
