// The registry's own fields, the view settings, the settings record, the distance helper and
// the texts.

#include "CoreTestSupport.h"
#include "core/GameR.h"
#include "core/GameStringR.h"
#include "core/SettingR.h"
#include "core/ToolsR.h"
#include "engine/store/KeyValueStore.h"

namespace {
using coretest::CoreTest;

// Checks static fields of the registry against their first-start values, which the CoreTest set-up
// restores before each test. What one test sets through GameR therefore cannot reach the next.
class GameRTest : public CoreTest {};

TEST_F(GameRTest, ProcessStartValues) {
    EXPECT_EQ(GameR::gameState(), GameState::NONE);
    // The states are compared as plain numbers, so inserting a state in the middle and shifting
    // the rest would fail here.
    EXPECT_EQ(GameState::NONE, 29);
    EXPECT_EQ(GameState::LEVELSELECT, 16);
    EXPECT_EQ(GameState::KEFU, 20);
    EXPECT_EQ(GameState::MENU, 23);
    EXPECT_FALSE(GameR::gameStateChanged);
    EXPECT_TRUE(GameR::bSound);
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 0.65f);
    EXPECT_FLOAT_EQ(GameR::smoothSpeed, 0.5f);
    EXPECT_FLOAT_EQ(GameR::fov, 30.0f);
    EXPECT_FLOAT_EQ(GameR::fovmin, 5.0f);
    EXPECT_FLOAT_EQ(GameR::fovmax, 50.0f);
    // No weapon manager exists at the start, so a test that needs one creates it; the server
    // client is there from the beginning.
    EXPECT_EQ(GameR::weaponManager, nullptr);
    EXPECT_NE(GameR::gameManagerInterface, nullptr);
}

// Setting the current value again leaves the flag as it is: NONE to NONE does not raise it, MENU
// to MENU does not raise it again. Going to GAMEPLAY and back ends on the same state as before,
// yet the flag is up, because each step was a change.
TEST_F(GameRTest, StateChangeFlagIsSetOnlyByADifferentValue) {
    GameR::SetGameState(GameState::NONE);
    EXPECT_FALSE(GameR::gameStateChanged);
    GameR::SetGameState(GameState::MENU);
    EXPECT_TRUE(GameR::gameStateChanged);
    EXPECT_EQ(GameR::tmpgameState, GameState::MENU);
    GameR::gameStateChanged = false;  // what the store hub does
    GameR::SetGameState(GameState::MENU);
    EXPECT_FALSE(GameR::gameStateChanged);
    GameR::SetGameState(GameState::GAMEPLAY);
    GameR::SetGameState(GameState::MENU);
    EXPECT_TRUE(GameR::gameStateChanged) << "only the store hub clears it";
}

TEST_F(GameRTest, ViewSettingsAreStoredAtOnce) {
    GameR::SetSensitivityValue(0.8f);
    GameR::SetSmoothSpeed(0.3f);
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 0.8f);
    EXPECT_FLOAT_EQ(eng::Store().GetFloat("sensitivity"), 0.8f);
    EXPECT_FLOAT_EQ(eng::Store().GetFloat("smoothSpeed"), 0.3f);
    EXPECT_FALSE(eng::Store().IsDirty());
    Restart();
    // The live value falls back to its default although 0.8 is still in the store, so a restart
    // alone does not load the stored setting.
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 0.65f);
}

// This record has its own default of 0.35, apart from the 0.65 in GameR. The second object shares
// nothing with the first except the store, so its values prove that they were saved and read back.
TEST_F(GameRTest, SettingRecordRoundTrip) {
    SettingR fresh;
    fresh.initSetting();
    EXPECT_TRUE(fresh.isSound());
    EXPECT_FLOAT_EQ(fresh.getSensitivityValue(), 0.35f);
    fresh.setSound(false);
    fresh.setSensitivityValue(0.9f);
    fresh.saveSetting();
    EXPECT_EQ(eng::Store().GetString("S.sound"), "false");
    SettingR again;
    again.initSetting();
    EXPECT_FALSE(again.isSound());
    EXPECT_FLOAT_EQ(again.getSensitivityValue(), 0.9f);
}

TEST_F(GameRTest, DistanceIgnoresHeight) {
    // Only x and z count: 3 and 4 give 5. With the height difference of 12 the result would be 13.
    EXPECT_FLOAT_EQ(ToolsR::Distance2Pos({0, 5, 0}, {3, -7, 4}), 5.0f);
    EXPECT_FLOAT_EQ(ToolsR::Distance2Pos({1, 0, 1}, {1, 100, 1}), 0.0f);
}

// Fill replaces every occurrence of the mark and returns a text without the mark unchanged.
// Matching is case-sensitive, so filling "c" leaves the capital in "Coins" alone. Texts with two
// marks are filled in two calls.
TEST_F(GameRTest, TextPlaceholders) {
    EXPECT_EQ(GameStringR::Fill(GameStringR::noCoins, "$", 500), "Not Enough Coins.");
    const std::string level = GameStringR::Fill(GameStringR::upgradeLevelNeedCoins, "$", 3);
    EXPECT_EQ(GameStringR::Fill(level, "c", 1200), "Upgrade To 3 Level Need 1200 Coins");
    EXPECT_EQ(GameStringR::Fill(GameStringR::buySuccess, "$", 0), "Buy Success, Spend 0 Coins.");
    EXPECT_EQ(GameStringR::Fill("$ and $", "$", -7), "-7 and -7");
    EXPECT_EQ(GameStringR::TJResult, "1");
    EXPECT_EQ(GameStringR::TJBestResult, "1:");
    EXPECT_EQ(GameStringR::needKill, "Need Kill $ Zombies.");
}

}  // namespace
