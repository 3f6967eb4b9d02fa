// The player profile: first-start values, masked coins and defence, the weapon fields and
// their validation, and the statistics setters.

#include "CoreTestSupport.h"
#include "core/GameR.h"
#include "core/PlayerR.h"
#include "engine/store/KeyValueStore.h"
#include "player/PlayerRManager.h"

namespace {
using coretest::CoreTest;
using coretest::LogCapture;

class PlayerRTest : public CoreTest {
protected:
    // Asks the holder on every call, so after Restart it gives the newly loaded profile and not a
    // reference kept from before.
    static PlayerR& Player() { return *PlayerRManager::GetPlayer(); }
    // The weapon indices are checked against the weapon catalogue, and the competitive statistics
    // use the current map, so tests of either call this before they first touch the profile. It
    // has to be called again after Restart.
    static void MakeCatalogues() {
        GameR::mapManager = std::make_unique<MapManagerR>();
        GameR::weaponManager = std::make_unique<WeaponManagerR>();
    }
};

TEST_F(PlayerRTest, FreshProfileHasFirstStartValues) {
    const PlayerR& p = Player();
    EXPECT_EQ(p.coins(), 15000);
    EXPECT_EQ(p.getCurSelectedGun(), 0);
    EXPECT_EQ(p.getCurSelectedMainGun(), 0);
    EXPECT_EQ(p.getCurSelectedSubGun(), 0);
    EXPECT_EQ(p.level, 0);
    EXPECT_EQ(p.pid, "pid");
    EXPECT_TRUE(p.data);
    EXPECT_EQ(p.blood, 100.0f);
    EXPECT_EQ(p.defense(), 0.0f);
    EXPECT_EQ(p.name, "");
    EXPECT_NE(p.playerManager, nullptr);
}

TEST_F(PlayerRTest, HolderKeepsOneProfile) {
    PlayerR* first = PlayerRManager::GetPlayer();
    EXPECT_EQ(PlayerRManager::GetPlayer(), first);
    EXPECT_EQ(PlayerRManager::player.get(), first);
}

TEST_F(PlayerRTest, CoinsAreMaskedInMemoryAndPlainInTheStore) {
    PlayerR& p = Player();
    p.setCoins(1234);
    EXPECT_EQ(p.coins(), 1234);
    // coinssj is the raw masked field. Only coins() gives the real amount, so code that reads the
    // field directly gets another number.
    EXPECT_NE(p.coinssj, 1234);
    EXPECT_EQ(eng::Store().GetInt("P.coins"), 1234);
    // A clean store right after the call shows that setCoins also saves, with no separate flush.
    EXPECT_FALSE(eng::Store().IsDirty());

    p.setDefense(2.5f);
    EXPECT_EQ(p.defense(), 2.5f);
    EXPECT_EQ(eng::Store().GetFloat("P.defense"), 2.5f);
}

TEST_F(PlayerRTest, CoinsPropertyChangesMemoryOnlyUntilReload) {
    PlayerR& p = Player();
    p.setCoins(500);
    // The overload with an argument sets the amount in memory and leaves the store at 500, so the
    // next initPlayer brings 500 back and the 99999 is lost.
    p.coins(99999);
    EXPECT_EQ(p.coins(), 99999);
    EXPECT_EQ(eng::Store().GetInt("P.coins"), 500);
    p.initPlayer();  // what the mission HUD does when it wakes
    EXPECT_EQ(p.coins(), 500);
}

// initPlayer can run in the middle of a session, so it must reload the stored fields without
// resetting health to 100 or the shot counter to 0.
TEST_F(PlayerRTest, ReloadKeepsHealthAndMissionCounters) {
    PlayerR& p = Player();
    p.blood = 42.0f;
    p.shootCount = 7;
    p.initPlayer();
    EXPECT_EQ(p.blood, 42.0f);
    EXPECT_EQ(p.shootCount, 7);
}

TEST_F(PlayerRTest, MainSlotStartsAsTheStoredWeaponInHand) {
    MakeCatalogues();
    PlayerR& p = Player();
    // Weapon 3 has to be owned first, because setCurSelectedGun writes the store only for an owned
    // weapon.
    GameR::weaponManager->GetWeapon(3)->setActive(true, false);
    // Three different indices, 7, 5 and 3, make it visible which stored value fills each slot
    // after the restart: the main slot comes back as 3, the weapon in hand, and not as 7.
    p.setCurSelectedMainGun(7);
    p.setCurSelectedSubGun(5);
    p.setCurSelectedGun(3);
    Restart();
    MakeCatalogues();
    EXPECT_EQ(Player().getCurSelectedGun(), 3);
    EXPECT_EQ(Player().getCurSelectedMainGun(), 3);  // "P.curSelectedMainGun" is written, never read
    EXPECT_EQ(Player().getCurSelectedSubGun(), 5);
}

TEST_F(PlayerRTest, WeaponNotOwnedIsInHandForThisProcessOnly) {
    MakeCatalogues();
    PlayerR& p = Player();
    p.setCurSelectedGun(4);  // owned at every start
    // Weapon 6 is in the catalogue but not owned, so it is taken in hand while the store keeps 4,
    // the weapon a new process would start with.
    p.setCurSelectedGun(6);
    EXPECT_EQ(p.getCurSelectedGun(), 6);
    EXPECT_EQ(eng::Store().GetInt("P.curSelectedGun"), 4);
}

TEST_F(PlayerRTest, StoredWeaponIndicesOutsideTheCatalogueFallBackToZero) {
    struct Case {
        const char* key;
        int stored;
    };
    // Covers both sides of the range for each key. 23 is the first index past the end, since the
    // catalogue has entries 0 to 22.
    for (const Case c : {Case{"P.curSelectedGun", 99}, Case{"P.curSelectedGun", -3},
                         Case{"P.curSelectedSubGun", 23}, Case{"P.curSelectedSubGun", -1}}) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.stored));
        Restart();
        // Clears the key written by the previous case, so that only one bad index is stored at a
        // time.
        eng::Store().DeleteAll();
        MakeCatalogues();
        eng::Store().SetInt(c.key, c.stored);
        // The capture starts before Player() is called, so the report is caught whenever the
        // profile first reads the bad index.
        LogCapture log;
        Player().initPlayer();
        EXPECT_EQ(Player().getCurSelectedGun(), 0);
        EXPECT_EQ(Player().getCurSelectedMainGun(), 0);
        EXPECT_EQ(Player().getCurSelectedSubGun(), 0);
        EXPECT_TRUE(log.Contains(std::string(c.key) + " " + std::to_string(c.stored))) << log.All();
    }
}

TEST_F(PlayerRTest, WeaponSettersRefuseIndicesOutsideTheCatalogue) {
    MakeCatalogues();
    PlayerR& p = Player();
    // A valid 5 is set first, so the refused 1000 can be seen to leave both memory and store at 5
    // instead of falling back to 0, as a bad stored index does.
    p.setCurSelectedSubGun(5);
    LogCapture log;
    p.setCurSelectedGun(23);  // 20 weapons + 3 empty entries: 0..22
    p.setCurSelectedMainGun(-1);
    p.setCurSelectedSubGun(1000);
    EXPECT_EQ(p.getCurSelectedGun(), 0);
    EXPECT_EQ(p.getCurSelectedMainGun(), 0);
    EXPECT_EQ(p.getCurSelectedSubGun(), 5);
    EXPECT_EQ(eng::Store().GetInt("P.curSelectedSubGun"), 5);
    EXPECT_TRUE(log.Contains("23 is not a catalogue weapon")) << log.All();
}

TEST_F(PlayerRTest, CompetitiveResultAddsToTheCurrentMapsStatistics) {
    MakeCatalogues();
    // The current map index becomes the end of each key, so these results land under "Map3".
    GameR::mapManager->SetCurMapIndex(3);
    PlayerR& p = Player();
    // The arguments are win, kills and headshots. One loss and one win give 1 each, kills add up
    // to 1 + 5 = 6 and headshots to 0 + 2 = 2.
    p.setCTJ(false, 1, 0);
    p.setCTJ(true, 5, 2);
    EXPECT_EQ(eng::Store().GetInt("P.CWinMap3"), 1);
    EXPECT_EQ(eng::Store().GetInt("P.CLostMap3"), 1);
    EXPECT_EQ(eng::Store().GetInt("P.CKillsMap3"), 6);
    EXPECT_EQ(eng::Store().GetInt("P.CHeadShotsMap3"), 2);
    EXPECT_FALSE(eng::Store().HasKey("P.CWinMap2"));
    EXPECT_FALSE(eng::Store().IsDirty());

    // getCTJ replaces the C fields in memory with the given map's numbers, so they hold one map at
    // a time.
    p.getCTJ(2);  // another map starts from nothing
    EXPECT_EQ(p.CWin, 0);
    EXPECT_EQ(p.CKills, 0);
    p.getCTJ(3);
    EXPECT_EQ(p.CKills, 6);
}

// Elite kills are a record, not a sum: 10 stays after 7 and gives way to 12. Wins and headshots
// are passed in but not stored for this mode.
TEST_F(PlayerRTest, EliteKeepsTheBestKillCount) {
    PlayerR& p = Player();
    p.setETJ(true, 10, 3);
    p.setETJ(false, 7, 9);
    EXPECT_EQ(p.EKills, 10);
    EXPECT_EQ(eng::Store().GetInt("P.EKills"), 10);
    p.setETJ(false, 12, 0);
    EXPECT_EQ(p.EKills, 12);
    EXPECT_EQ(eng::Store().GetInt("P.EKills"), 12);
    EXPECT_FALSE(eng::Store().HasKey("P.EWin"));
    EXPECT_FALSE(eng::Store().HasKey("P.EHeadShots"));
}

TEST_F(PlayerRTest, SniperAndKnifeResultsAreKeptPerMode) {
    PlayerR& p = Player();
    p.setSTJ(true, 4, 1);
    // The knife results add up over both calls, 2 + 3 = 5 kills and 0 + 3 = 3 headshots, and leave
    // the sniper keys alone.
    p.setKTJ(false, 2, 0);
    p.setKTJ(true, 3, 3);
    EXPECT_EQ(eng::Store().GetInt("P.SWin"), 1);
    EXPECT_EQ(eng::Store().GetInt("P.SKills"), 4);
    EXPECT_EQ(eng::Store().GetInt("P.KWin"), 1);
    EXPECT_EQ(eng::Store().GetInt("P.KLost"), 1);
    EXPECT_EQ(eng::Store().GetInt("P.KKills"), 5);
    EXPECT_EQ(eng::Store().GetInt("P.KHeadShots"), 3);
    Restart();
    EXPECT_EQ(Player().KKills, 5);
    EXPECT_EQ(Player().SWin, 1);
}

TEST_F(PlayerRTest, CountersAndIdentityAreStored) {
    PlayerR& p = Player();
    p.AddKillCount(5);
    p.AddKillCount(3);
    p.AddRateCount();
    p.setLevel(4);
    p.setLevelUpgrade(0.25f);
    p.setHead(2);
    p.setName("Ace");
    p.setPid("77");
    p.setDevn("device");
    p.setData(false);
    Restart();
    const PlayerR& q = Player();
    EXPECT_EQ(q.allKillCount, 8);
    EXPECT_EQ(q.rateCount, 1);
    EXPECT_EQ(q.level, 4);
    EXPECT_EQ(q.levelUpgrade, 0.25f);
    EXPECT_EQ(q.head, 2);
    EXPECT_EQ(q.name, "Ace");
    EXPECT_EQ(q.pid, "77");
    EXPECT_EQ(q.devn, "device");
    EXPECT_FALSE(q.data);
    // This flag is stored as text, and its key starts with a small p, unlike the "P." keys.
    // Another spelling would miss existing entries.
    EXPECT_EQ(eng::Store().GetString("p.bdata"), "false");
}

}  // namespace
