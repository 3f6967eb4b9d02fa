// The maps and modes registries: the built-in table, unlocks, progress and stars keys, the
// optional modes and the zombie-mode level.

#include <unistd.h>

#include <filesystem>

#include "CoreTestSupport.h"
#include "core/GameR.h"
#include "core/PlayerR.h"
#include "engine/store/KeyValueStore.h"
#include "player/PlayerRManager.h"

namespace {
using coretest::CoreTest;
using coretest::LogCapture;

// Builds the map and mode registries on an empty store and checks how unlocks, levels and stars
// are named, saved and read back. The tests reach both registries through GameR, and simulate a
// new process by calling Restart and then Build. Map indices start at 0, while curMapIndex1 and
// the numbers given to SetCurMapIndex start at 1.
class MapModeTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Build();
    }
    // Has to follow every Restart, which drops the two pointers that Maps and Modes dereference.
    static void Build() {
        GameR::mapManager = std::make_unique<MapManagerR>();
        GameR::modeManager = std::make_unique<ModeManagerR>();
    }
    static MapManagerR& Maps() { return *GameR::mapManager; }
    static ModeManagerR& Modes() { return *GameR::modeManager; }
};

TEST_F(MapModeTest, FreshInstall) {
    ASSERT_EQ(Maps().MapCount(), 7);
    for (const MapR& map : Maps().maps) EXPECT_TRUE(map.active) << map.name;
    // Counted from 1, so 2 selects the map at index 1, which is "map2".
    EXPECT_EQ(Maps().curMapIndex1, 2);
    EXPECT_EQ(Maps().GetCurMap()->name, "map2");
    EXPECT_EQ(Modes().curMode, GameMode::LevelMode);
    EXPECT_EQ(Modes().getLevelModeLevel(0), 1);
    EXPECT_EQ(Modes().getStars(GameMode::LevelMode, 0, 1), 0);
    EXPECT_EQ(Modes().zombieModeLevel(), 4);
    // The field does not hold the plain level; read it through zombieModeLevel().
    EXPECT_NE(Modes().zombieModeLeveltmp, 4);
    EXPECT_FALSE(Modes().sniperModeActive);
    EXPECT_FALSE(eng::Store().IsDirty());
}

// Names and sprite names do not run in step: map3 uses "map5t", while map5 and both maps called
// map6 use "map3t". Both serve as parts of store keys, so changing either one detaches saved data.
TEST_F(MapModeTest, TableIsData) {
    struct Row {
        const char* name;
        const char* sprite;
        int price;
        int spawns;
    };
    const Row rows[] = {{"map1", "map1t", 20000, 5}, {"map2", "map2t", 20000, 6}, {"map3", "map5t", 20000, 5},
                        {"map4", "map4t", 21000, 5}, {"map5", "map3t", 22000, 0}, {"map6", "map3t", 22000, 0},
                        {"map6", "map3t", 22000, 0}};
    for (int i = 0; i < 7; ++i) {
        const MapR& map = *Maps().GetMapByIndex(i);
        EXPECT_EQ(map.name, rows[i].name);
        EXPECT_EQ(map.spriteName, rows[i].sprite);
        EXPECT_EQ(map.price, rows[i].price);
        EXPECT_EQ(map.playerPosCount, rows[i].spawns);
        EXPECT_EQ(map.index, i);
    }
}

// The stored false values do not survive the next start. The key is built from the sprite name, so
// "M.activemap3t" is shared by the last three maps.
TEST_F(MapModeTest, EveryMapIsUnlockedAgainAtEveryStart) {
    for (MapR& map : Maps().maps) map.setActive(false);
    Restart();
    Build();
    for (const MapR& map : Maps().maps) EXPECT_TRUE(map.active) << map.name;
    EXPECT_EQ(eng::Store().GetString("M.activemap3t"), "true");
}

// A key joins the mode name, "Stars", the map name and the level: map index 0 and level 3 give
// "LevelModeStarsmap13", index 2 and level 10 give "ZombieModeStarsmap310". EliteMode has no
// levels, so its write is dropped and its read gives 0. BreakBomb is stored under the spelling
// "BombBreakMode".
TEST_F(MapModeTest, StarsOnlyForModesWithLevels) {
    Modes().setStars(GameMode::LevelMode, 0, 3, 2);
    EXPECT_EQ(eng::Store().GetInt("LevelModeStarsmap13"), 2);
    EXPECT_FALSE(eng::Store().IsDirty());
    EXPECT_EQ(Modes().getStars(GameMode::LevelMode, 0, 3), 2);
    Modes().setStars(GameMode::EliteMode, 0, 3, 2);
    EXPECT_FALSE(eng::Store().HasKey("EliteModeStarsmap13"));
    EXPECT_EQ(Modes().getStars(GameMode::EliteMode, 0, 3), 0);
    Modes().setStars(GameMode::ZombieMode, 2, 10, 3);
    EXPECT_EQ(eng::Store().GetInt("ZombieModeStarsmap310"), 3);
    Modes().setStars(GameMode::BreakBomb, 1, 1, 1);
    Modes().setStars(GameMode::HostageRescue, 1, 1, 1);
    EXPECT_TRUE(eng::Store().HasKey("BombBreakModeStarsmap21"));
    EXPECT_TRUE(eng::Store().HasKey("HostageRescueModeStarsmap21"));
}

// Indices 5 and 6 are both named map6, so their keys are the same and a write to one shows in the
// other. Index 4 is map5 and keeps the starting level 1.
TEST_F(MapModeTest, LastTwoMapsShareProgress) {
    Modes().setLevelModeLevel(5, 6);
    Modes().setStars(GameMode::LevelMode, 5, 2, 3);
    EXPECT_EQ(Modes().getLevelModeLevel(6), 6);
    EXPECT_EQ(Modes().getStars(GameMode::LevelMode, 6, 2), 3);
    EXPECT_EQ(Modes().getLevelModeLevel(4), 1);
}

TEST_F(MapModeTest, ReachedLevelsWriteWithoutSaving) {
    // The process id keeps parallel test runs apart, and removing the file first clears a leftover
    // from an aborted run.
    const auto path =
        std::filesystem::temp_directory_path() / ("mapmode_" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(path);
    ASSERT_TRUE(eng::Store().Open(path.string()));
    Modes().setLevelModeLevel(0, 4);
    Modes().setBombBreakModeLevel(0, 2);
    Modes().setHostageRescueModeLevel(1, 3);
    Modes().setZombieModeLevel(2, 5);
    // Unlike setStars, the level setters leave their writes pending until something else saves the
    // store.
    EXPECT_TRUE(eng::Store().IsDirty());
    EXPECT_EQ(Modes().getLevelModeLevel(0), 4);
    EXPECT_EQ(Modes().getBombBreakModeLevel(0), 2);
    EXPECT_EQ(Modes().getHostageRescueModeLevel(1), 3);
    EXPECT_EQ(Modes().getZombieModeLevel(2), 5);
    EXPECT_EQ(eng::Store().GetInt("ZombieModeLevelmap3"), 5);
    PlayerRManager::GetPlayer()->setCoins(10);  // the result screen's coin write saves them
    // A second store opened on the same file sees only what is on disk, so the level found there
    // was really saved.
    eng::KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(path.string()));
    EXPECT_EQ(reopened.GetInt("LevelModeLevelmap1"), 4);
    // The file is closed before it is removed.
    eng::Store().Close();
    std::filesystem::remove(path);
}

TEST_F(MapModeTest, OptionalModesUnlockAcrossProcesses) {
    EXPECT_EQ(ModeManagerR::getModePrice(GameMode::SniperMode), 18000);
    EXPECT_EQ(ModeManagerR::getModePrice(GameMode::KnifeMode), 20000);
    EXPECT_EQ(ModeManagerR::getModePrice(GameMode::ZombieMode), 0);
    Modes().setModeActive(GameMode::SniperMode);
    EXPECT_EQ(eng::Store().GetString("mode.activeSniperMode"), "true");
    EXPECT_TRUE(Modes().getModeActive(GameMode::SniperMode));
    EXPECT_FALSE(Modes().getModeActive(GameMode::KnifeMode));
    // The flag of a mode that is not optional is written all the same, but getModeActive goes on
    // answering false for it.
    Modes().setModeActive(GameMode::EliteMode);
    EXPECT_EQ(eng::Store().GetString("mode.activeEliteMode"), "true");
    EXPECT_FALSE(Modes().getModeActive(GameMode::EliteMode));
    Restart();
    Build();
    EXPECT_TRUE(Modes().sniperModeActive);
    EXPECT_FALSE(Modes().knifeModeActive);
    LogCapture log;
    // 12 is not a known mode, and the call is reported with its number.
    Modes().setModeActive(12);
    EXPECT_TRUE(log.Contains("setModeActive(12)")) << log.All();
}

// The cases sit on both sides of the limits: 9 unlocks nothing and 10 unlocks index 1, 39 leaves
// index 4 locked and 40 unlocks it.
TEST_F(MapModeTest, ZombieLevelUnlocksMapsByThreshold) {
    struct Case {
        int level;
        std::array<bool, 4> unlocked;  // map indices 1..4
    };
    for (const Case c : {Case{9, {false, false, false, false}}, Case{10, {true, false, false, false}},
                         Case{20, {true, true, false, false}}, Case{39, {true, true, true, false}},
                         Case{40, {true, true, true, true}}}) {
        SCOPED_TRACE(c.level);
        // Every map is active after a start, so the flags are cleared first or the test would
        // prove nothing. Writing the field directly leaves the store untouched.
        for (MapR& map : Maps().maps) map.active = false;
        Modes().SetZombieModeLevel(c.level);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(Maps().GetMapByIndex(i)->active, c.unlocked[i - 1]) << i;
        // The first map is not tied to a zombie level, so it stays as the loop above left it.
        EXPECT_FALSE(Maps().GetMapByIndex(0)->active);
        EXPECT_EQ(Modes().zombieModeLevel(), c.level);
        EXPECT_EQ(eng::Store().GetInt("ZombieModeLevel"), c.level);
    }
    Restart();
    Build();
    EXPECT_EQ(Modes().zombieModeLevel(), 4) << "the zombie-mode level is 4 in every process";
}

TEST_F(MapModeTest, SniperAndKnifeModesPutTheSecondaryWeaponInHand) {
    // The fixture builds only maps and modes, so the weapons are created here.
    GameR::weaponManager = std::make_unique<WeaponManagerR>();
    PlayerR& p = *PlayerRManager::GetPlayer();
    p.setCurSelectedSubGun(4);
    for (const int mode : {GameMode::SniperMode, GameMode::KnifeMode}) {
        // Put back to 0 for each mode, or the 4 left by the first pass would satisfy the second.
        p.setCurSelectedGun(0);
        Modes().curMode = mode;
        Modes().CreateModeRoles();
        EXPECT_EQ(p.getCurSelectedGun(), 4) << mode;
    }
    p.setCurSelectedGun(0);
    Modes().curMode = GameMode::CompetitiveMode;
    Modes().CreateModeRoles();
    EXPECT_EQ(p.getCurSelectedGun(), 0);
}

TEST_F(MapModeTest, MapIndicesOutsideTheTable) {
    LogCapture log;
    EXPECT_EQ(Maps().GetMapByIndex(7), nullptr);
    EXPECT_EQ(Maps().GetMapByIndex(-1), nullptr);
    Maps().SetCurMapIndex(0);
    // 0 and 8 lie just outside the valid numbers 1 to 7; both are refused and the selection stays
    // at 2.
    Maps().SetCurMapIndex(8);
    EXPECT_EQ(Maps().curMapIndex1, 2);
    // The accessor counts from 1 as well, so 7 is valid and selects the map at index 6.
    Maps().curMapIndex(7);
    EXPECT_EQ(Maps().curMapIndex(), 7);
    EXPECT_EQ(Maps().GetCurMap()->index, 6);
    // A direct write bypasses the range check, so GetCurMap has to cope with it and answers null.
    Maps().curMapIndex1 = 9;  // written directly, as the screens do
    EXPECT_EQ(Maps().GetCurMap(), nullptr);
    // Reads outside the table give the same values as a map without progress, level 1 and 0 stars.
    // Writes outside it are dropped and logged.
    EXPECT_EQ(Modes().getLevelModeLevel(9), 1);
    EXPECT_EQ(Modes().getStars(GameMode::LevelMode, -1, 1), 0);
    Modes().setStars(GameMode::LevelMode, 7, 1, 3);
    Modes().setLevelModeLevel(7, 3);
    EXPECT_TRUE(log.Contains("map number 8 is outside the table (1..7)")) << log.All();
    EXPECT_TRUE(log.Contains("map index 7 is outside the table")) << log.All();
}

TEST_F(MapModeTest, ZombieModeMapAndRank) {
    EXPECT_EQ(Maps().getZombieModeMap(1), 10);
    EXPECT_EQ(Maps().getZombieModeMap(3), 8);
    EXPECT_EQ(Maps().getZombieModeMap(10), 15);
    // 11 and 0 fall outside the tested entries 1 to 10 and give the same 10 as entry 1.
    EXPECT_EQ(Maps().getZombieModeMap(11), 10);
    EXPECT_EQ(Maps().getZombieModeMap(0), 10);
    MapR& map = *Maps().GetMapByIndex(2);
    map.setMapRank(4, 3);
    // The key uses the sprite name followed by the level: index 2 is map3, but its sprite is
    // "map5t", which gives "M.rankmap5t4".
    EXPECT_EQ(eng::Store().GetInt("M.rankmap5t4"), 3);
    EXPECT_EQ(map.getMapRank(4), 3);
    EXPECT_EQ(map.getMapRank(5), 0);
}

TEST_F(MapModeTest, ModeNames) {
    EXPECT_EQ(GameMode::Name(GameMode::CompetitiveMode), "CompetitiveMode");
    EXPECT_EQ(GameMode::Name(GameMode::LevelMode), "LevelMode");
    // Numbers that stand for no mode give an empty name.
    EXPECT_EQ(GameMode::Name(9), "");
    EXPECT_EQ(GameMode::Name(-1), "");
}

}  // namespace
