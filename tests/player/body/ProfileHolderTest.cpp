// The one profile of the process: made from the store on first use and the same object across
// scene loads.

#include "BodyTestSupport.h"
#include "core/PlayerR.h"
#include "engine/scene/Scene.h"
#include "player/PlayerRManager.h"

namespace {

using bodytest::BodyTest;

class ProfileHolderTest : public BodyTest {};

TEST_F(ProfileHolderTest, TheFirstReadInAnEmptyStoreGivesTheDefaultProfile) {
    eng::Engine::Reset();
    const PlayerR* profile = PlayerRManager::GetPlayer();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->coins(), PlayerR::kStartCoins);
    EXPECT_EQ(profile->coins(), 15000);
    EXPECT_EQ(PlayerRManager::player.get(), profile);
}

TEST_F(ProfileHolderTest, ItIsTheSameObjectAfterASceneLoad) {
    const PlayerR* before = PlayerRManager::GetPlayer();
    eng::SceneManager::LoadBuildList();
    ASSERT_TRUE(eng::SceneManager::LoadScene("map1"));
    Frames(2);
    EXPECT_EQ(PlayerRManager::GetPlayer(), before);
}

}  // namespace
