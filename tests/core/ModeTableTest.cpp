// The table of mission modes: which mode manager each mode starts and with which weapon in hand,
// where its selected level lives, and the lookups by name and number.

#include <optional>
#include <string>

#include "CoreTestSupport.h"
#include "core/GameR.h"
#include "core/ModeTable.h"
#include "core/PlayerR.h"
#include "engine/scene/Scene.h"
#include "player/PlayerRManager.h"

namespace {
using coretest::CoreTest;
using coretest::LogCapture;

// What each mode manager logs when its mission starts.
constexpr const char* kStarts[] = {
    "LevelModeManager: CreateQGangsters",
    "BreakBombModeManager: CreateQGangsters",
    "HostageRescueModeManager: CreateQGangsters",
    "GangsterQModeManager: CreateQGangsters",
    "EliteQModeManager: CreateQGAndZ",
    "ZombieQModeManager: CreateQZombies",
};

// Gives each test a clean engine and three new managers in GameR. No mode manager component is
// created here, so a test that needs them calls AddEveryManager itself, and one that leaves it out
// sees a scene without any.
class ModeTableTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The engine is reset before the test as well as after it, because a mode manager left
        // registered by another test would make the missing-manager cases start enemies.
        eng::Engine::Reset();
        GameR::mapManager = std::make_unique<MapManagerR>();
        GameR::modeManager = std::make_unique<ModeManagerR>();
        GameR::weaponManager = std::make_unique<WeaponManagerR>();
    }
    void TearDown() override {
        eng::Engine::Reset();
        CoreTest::TearDown();
    }
    /// A mission scene's mode object: every mode manager awake and registered.
    static void AddEveryManager() {
        // All six managers sit on one object, so every candidate is present when CreateModeRoles
        // picks one, and a start by the wrong manager shows up in the log.
        eng::GameObject* modes = eng::GameObject::Create("Modes");
        modes->AddComponent<LevelModeManager>();
        modes->AddComponent<BreakBombModeManager>();
        modes->AddComponent<HostageRescueModeManager>();
        modes->AddComponent<GangsterQModeManager>();
        modes->AddComponent<EliteQModeManager>();
        modes->AddComponent<ZombieQModeManager>();
    }
};

TEST_F(ModeTableTest, EveryModeStartsItsOwnManagerWithItsWeaponInHand) {
    AddEveryManager();
    PlayerR& player = *PlayerRManager::GetPlayer();
    // The two slots hold different weapons, 0 and 4, so the index in hand afterwards tells which
    // slot the mode took it from.
    player.setCurSelectedMainGun(0);
    player.setCurSelectedSubGun(4);
    const struct {
        int mode;
        const char* started;  // null: no manager starts
        bool secondaryInHand;
    } cases[] = {
        {GameMode::CompetitiveMode, "GangsterQModeManager: CreateQGangsters", false},
        {GameMode::ZombieMode, "ZombieQModeManager: CreateQZombies", false},
        {GameMode::EliteMode, "EliteQModeManager: CreateQGAndZ", false},
        {GameMode::SniperMode, "GangsterQModeManager: CreateQGangsters", true},
        {GameMode::KnifeMode, "GangsterQModeManager: CreateQGangsters", true},
        {GameMode::MixedMode, nullptr, false},
        {GameMode::HostageRescue, "HostageRescueModeManager: CreateQGangsters", false},
        {GameMode::BreakBomb, "BreakBombModeManager: CreateQGangsters", false},
        {GameMode::LevelMode, "LevelModeManager: CreateQGangsters", false},
    };
    // The array size must equal the number of modes, so a mode added to the table does not compile
    // here until it gets its own case.
    static_assert(std::size(cases) == ModeTable::kCount, "every mode has a case");
    for (const auto& c : cases) {
        SCOPED_TRACE(GameMode::Name(c.mode));
        // Weapon 0 goes back in hand before each case, because SniperMode and KnifeMode leave 4
        // there. Without this, MixedMode, which follows KnifeMode and expects 0, would still find
        // 4.
        player.setCurSelectedGun(0);
        GameR::modeManager->curMode = c.mode;
        LogCapture log;
        GameR::modeManager->CreateModeRoles();
        // Each text is copied into a std::string so that the comparison is by content, not by
        // pointer. The null check on started comes first, as a std::string must not be compared
        // with a null pointer.
        for (const std::string start : kStarts)
            EXPECT_EQ(log.Contains(start), c.started && start == c.started) << start << "\n" << log.All();
        EXPECT_EQ(player.getCurSelectedGun(), c.secondaryInHand ? 4 : 0);
        EXPECT_FALSE(log.Contains("CreateModeRoles")) << log.All();
    }
}

// Runs without AddEveryManager, so even a valid mode finds no manager. MixedMode stays silent
// because having no manager is normal for it, while 12 and -1 lie outside 0..8 and are reported as
// no mode at all.
TEST_F(ModeTableTest, AMissingManagerOrAnUnknownModeIsReportedAndStartsNothing) {
    const struct {
        int mode;
        const char* logged;  // null: nothing to report
    } cases[] = {
        {GameMode::ZombieMode, "the mission scene has no ZombieQModeManager; no enemies start"},
        {GameMode::KnifeMode, "the mission scene has no GangsterQModeManager"},
        {GameMode::MixedMode, nullptr},
        {12, "curMode 12 is not a mode; no enemies start"},
        {-1, "curMode -1 is not a mode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        GameR::modeManager->curMode = c.mode;
        // The capture is made anew for each case, so the message of one case cannot satisfy or
        // spoil the check of the next, above all the empty log expected for MixedMode.
        LogCapture log;
        GameR::modeManager->CreateModeRoles();
        if (c.logged)
            EXPECT_TRUE(log.Contains(c.logged)) << log.All();
        else
            EXPECT_TRUE(log.Lines().empty()) << log.All();
        for (const std::string start : kStarts) EXPECT_FALSE(log.Contains(start));
    }
}

TEST_F(ModeTableTest, EachModeWithLevelsSelectsItInItsOwnManager) {
    // The screens and the desktop's --level write the selected level through the table.
    const struct {
        int mode;
        int* selected;  // null: the mode has no levels
    } cases[] = {
        {GameMode::CompetitiveMode, nullptr},
        {GameMode::ZombieMode, &ZombieQModeManager::curSelectLevel},
        {GameMode::EliteMode, nullptr},
        {GameMode::SniperMode, nullptr},
        {GameMode::KnifeMode, nullptr},
        {GameMode::MixedMode, nullptr},
        {GameMode::HostageRescue, &HostageRescueModeManager::curSelectLevel},
        {GameMode::BreakBomb, &BreakBombModeManager::curSelectLevel},
        {GameMode::LevelMode, &LevelModeManager::curSelectLevel},
    };
    static_assert(std::size(cases) == ModeTable::kCount, "every mode has a case");
    for (const auto& c : cases) {
        SCOPED_TRACE(GameMode::Name(c.mode));
        const ModeRow* row = ModeTable::Of(c.mode);
        ASSERT_NE(row, nullptr);
        // Compares addresses, not values: the row has to point at the manager's own static field,
        // so that a level written through the table is the one the manager reads.
        EXPECT_EQ(row->selectedLevel, c.selected);
        // Modes with levels are exactly the modes with stored progress.
        EXPECT_EQ(row->levelKey.empty(), c.selected == nullptr);
        EXPECT_EQ(row->starsKey.empty(), c.selected == nullptr);
        // Writes 3 and reads it back with the same arguments. A mode without a stars key drops the
        // write and reads 0.
        GameR::modeManager->setStars(c.mode, 0, 1, 3);
        EXPECT_EQ(GameR::modeManager->getStars(c.mode, 0, 1), c.selected ? 3 : 0);
    }
}

// Parse accepts the full name in its exact case or a number from 0 to 8, and nothing around it: a
// trailing space, a trailing letter or a shortened name gives nullopt. It is a plain TEST because
// the lookups need no managers.
TEST(ModeTableLookupTest, ModesByNameOrNumber) {
    const struct {
        const char* text;
        std::optional<int> mode;
    } cases[] = {
        {"ZombieMode", GameMode::ZombieMode},
        {"1", GameMode::ZombieMode},
        {"CompetitiveMode", GameMode::CompetitiveMode},
        {"0", GameMode::CompetitiveMode},
        {"LevelMode", GameMode::LevelMode},
        {"8", GameMode::LevelMode},
        {"HostageRescue", GameMode::HostageRescue},
        {"9", std::nullopt},
        {"-1", std::nullopt},
        {"zombiemode", std::nullopt},
        {"Zombie", std::nullopt},
        {"ZombieMode ", std::nullopt},
        {"1x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ModeTable::Parse(c.text), c.mode) << '"' << c.text << '"';
    // Goes from number to name and back for every mode. Named and Of must return the same row
    // object, not just equal rows.
    for (int m = 0; m < ModeTable::kCount; ++m) {
        EXPECT_EQ(ModeTable::Parse(GameMode::Name(m)), m);
        EXPECT_EQ(ModeTable::Named(GameMode::Name(m)), ModeTable::Of(m));
    }
    // kCount is 9 and the last mode is 8, so this is the first number past the end.
    EXPECT_EQ(ModeTable::Of(ModeTable::kCount), nullptr);
    EXPECT_EQ(ModeTable::NameList(),
              "CompetitiveMode, ZombieMode, EliteMode, SniperMode, KnifeMode, MixedMode, HostageRescue, "
              "BreakBomb, LevelMode");
}

}  // namespace
