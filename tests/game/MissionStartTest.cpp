// A mission scene coming to life and the mission start: health, crosshair spread, mode dispatch,
// spawn placement, and the parts a scene may lack.

#include "GameTestSupport.h"
#include "core/GameManagerR.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "core/GameResR.h"
#include "core/LoadGame.h"
#include "core/ProfilePrefs.h"
#include "engine/scene/Scene.h"
#include "missions/LevelModeManager.h"
#include "missions/ZombieQModeManager.h"
#include "player/ArmR.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "screens/AdjustGui.h"
#include "screens/PlayUI.h"
#include "screens/ShowMessage.h"

using gametest::GameTest;
using gametest::Lines;

namespace {

// Builds the path from both numbers, so (1, 1) reads "Map1/PlayerPos1" under the tagged object. A
// point that isn't found gives -999 on each axis, which makes a position comparison fail instead
// of dereferencing null. The tagged object itself must exist, so call this after the mission scene
// is active.
glm::vec3 SpawnPoint(int map, int k) {
    eng::GameObject* positions = eng::GameObject::FindWithTag("PlayerPosition");
    eng::Transform* spawn =
        positions->transform()->Find("Map" + std::to_string(map) + "/PlayerPos" + std::to_string(k));
    return spawn ? spawn->position() : glm::vec3(-999.0f);
}

glm::vec3 PlayerPosition() { return eng::GameObject::FindWithTag("Player")->transform()->position(); }

}  // namespace

TEST_F(GameTest, ALevelMissionStartsWithFullHealthTheHudShownAndTheLevelModeRunning) {
    BootMenu();
    GameManagerR::rewardCoins = 250;  // the last mission's reward
    // Zero here means that the 100 expected below has to come from the mission start and not from
    // a value left by the menu.
    PlayerRManager::player->blood = 0.0f;
    Lines log;
    EnterMission(1);
    EXPECT_EQ(GameR::gameState(), GameState::GAMEPLAY);
    EXPECT_TRUE(log.Contains("LevelModeManager: CreateQGangsters"));
    EXPECT_EQ(ShowMessage::lastShown, "") << "only a zombie mission announces a kill goal";
    EXPECT_FLOAT_EQ(PlayerRManager::player->blood, 100.0f);
    ASSERT_TRUE(PlayUI::playUIScript);
    EXPECT_TRUE(PlayUI::playUIScript->shown);
    EXPECT_FALSE(GameR::gameManager->bGameOver);
    EXPECT_EQ(GameManagerR::rewardCoins, 0);
    // Without owned gloves the spread is 20 design pixels.
    ASSERT_TRUE(GamePlayR::arm);
    EXPECT_FLOAT_EQ(GamePlayR::arm->lSize, 20.0f * AdjustGui::xScale);
    // With a scale of zero the spread check above would hold for any design size, as both sides
    // would be 0; this rules that out.
    EXPECT_GT(AdjustGui::xScale, 0.0f);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(GameTest, OwnedArmourAddsItsPowerAndOwnedGlovesSetTheSpread) {
    BootMenu();
    PropR* armour = GameR::propManager->getCurSelectedArmor();
    PropR* gloves = GameR::propManager->getCurSelectedGloves();
    ASSERT_TRUE(armour && gloves);
    // The power adds to the base health, 100 + 50 = 150, whereas the gloves' 12 replaces the
    // default spread of 20 instead of adding to it. Both need a count of at least one to take
    // effect, so the counts are set too.
    armour->setPower(50);
    armour->setCount(1, false);
    gloves->setPower(12);
    gloves->setCount(1, false);
    EnterMission(1);
    EXPECT_FLOAT_EQ(PlayerRManager::player->blood, 150.0f);
    EXPECT_FLOAT_EQ(GamePlayR::arm->lSize, 12.0f * AdjustGui::xScale);
}

TEST_F(GameTest, AnArmourWithoutCountAddsNothing) {
    BootMenu();
    PropR* armour = GameR::propManager->getCurSelectedArmor();
    // The power stays at 50 while the count is 0, so a health of 100 shows that the count decides
    // whether the armour applies.
    armour->setPower(50);
    armour->setCount(0, false);
    EnterMission(2);
    EXPECT_FLOAT_EQ(PlayerRManager::player->blood, 100.0f);
}

TEST_F(GameTest, AZombieMissionShowsItsKillGoalAndAWinFlagSurvivesTheNextStart) {
    BootMenu();
    GameR::modeManager->curMode = GameMode::ZombieMode;
    ZombieQModeManager::curSelectLevel = 19;
    // Both flags go in as true and come out different: the mission start clears bGameOver and
    // leaves bWin as it was. Setting just one of them would not show that difference.
    GameR::gameManager->bGameOver = true;
    GameR::gameManager->bWin = true;
    Lines log;
    EnterMission(3);
    EXPECT_EQ(ShowMessage::lastShown, "Need Kill 22 Zombies.");
    EXPECT_TRUE(log.Contains("ZombieQModeManager: CreateQZombies"));
    EXPECT_FALSE(GameR::gameManager->bGameOver);
    EXPECT_TRUE(GameR::gameManager->bWin);
}

TEST_F(GameTest, SniperAndKnifeMissionsRunTheCompetitiveManagerWithTheSecondaryWeaponInHand) {
    for (const int mode : {GameMode::SniperMode, GameMode::KnifeMode}) {
        SCOPED_TRACE(GameMode::Name(mode));
        BootMenu();
        PlayerR& player = *PlayerRManager::player;
        // The main gun and the gun in hand are both 0 and the secondary is 4, so finding 4 in hand
        // after the start means that the mission start switched to the secondary slot.
        player.setCurSelectedMainGun(0);
        player.setCurSelectedSubGun(4);
        player.setCurSelectedGun(0);
        GameR::modeManager->curMode = mode;
        Lines log;
        EnterMission(1);
        // Both managers log the same method name, so the class name in front of it is what tells
        // which one ran.
        EXPECT_TRUE(log.Contains("GangsterQModeManager: CreateQGangsters")) << log.All();
        EXPECT_FALSE(log.Contains("LevelModeManager: CreateQGangsters"));
        EXPECT_EQ(player.getCurSelectedGun(), 4) << "the main-slot rule keeps a slot weapon in hand";
        // Puts the class-level fields back before the next mode boots its own menu. The store
        // stays open, which is why the weapon choices are set again at the top of the loop.
        Restart();
    }
}

TEST_F(GameTest, ThePlayerSpawnsAtTheLevelsPointOfTheMap) {
    BootMenu();
    // The level exceeds the number of points, so the wrap-around is exercised as well: level 6
    // would give point 0, and level 7 gives point 1.
    LevelModeManager::curSelectLevel = 7;  // map 1 has 5 points: (7 - 1) mod 5 = 1
    EnterMission(1);
    const glm::vec3 expected = SpawnPoint(1, 1);
    // Height is left out of the comparison, so the player may settle vertically during the frames
    // EnterMission runs.
    EXPECT_NEAR(PlayerPosition().x, expected.x, 1e-4);
    EXPECT_NEAR(PlayerPosition().z, expected.z, 1e-4);
}

TEST_F(GameTest, MapsWithoutSpawnPointsLeaveThePlayerWhereTheSceneHasIt) {
    BootMenu();
    Lines log;
    EnterMission(5);
    EXPECT_TRUE(log.Contains("map 5 has no spawn points"));
    EXPECT_FLOAT_EQ(PlayerPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(PlayerPosition().y, 1.0f);
    EXPECT_EQ(GameR::gameState(), GameState::GAMEPLAY);
}

TEST_F(GameTest, MissingScenePartsAreLoggedAndSkipped) {
    BootMenu();
    // Pairs a small scene with a message it must log. The second and third rows load the same bare
    // gameplay root and look for different messages, since one start reports several missing
    // parts.
    const struct {
        const char* scene;
        const char* logged;
    } cases[] = {
        // No spawn tree, no "Games", no mode manager: the mission still runs.
        {R"({"objects": [
            {"name": "Root", "tag": "GamePlay", "components": [{"type": "GamePlayR"}],
             "children": [{"name": "Player", "tag": "Player", "children": [
               {"name": "Cam", "tag": "FPSCamera", "components": [{"type": "SmoothMouseLook"}]}]}]}]})",
         "the mission scene has no object tagged \"Games\""},
        {R"({"objects": [{"name": "Root", "tag": "GamePlay", "components": [{"type": "GamePlayR"}]}]})",
         "the mission scene has no LevelModeManager"},
        {R"({"objects": [{"name": "Root", "tag": "GamePlay", "components": [{"type": "GamePlayR"}]}]})",
         "no mission HUD"},
    };
    for (const auto& c : cases) {
        eng::Engine::Frame(1.0 / 60.0);
        // Destroyed objects go away at the end of a frame, so the frame after this loop has to run
        // before the next scene is loaded. Otherwise tag lookups could still find the menu's
        // objects or those of the previous row.
        for (eng::GameObject* root : eng::SceneManager::RootObjects()) eng::Destroy(root);
        Frames(1);
        // Opened once the old objects are gone, so a message from the previous row can't satisfy
        // this one.
        Lines log;
        const eng::LoadResult result = eng::SceneLoader::LoadText(c.scene, "probe.json");
        ASSERT_TRUE(result.ok);
        Frames(2);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
}

TEST_F(GameTest, SpawnPlacementWithMissingTaggedObjectsKeepsThePlayer) {
    BootMenu();
    // Placement depends on the current map, which EnterMission would normally set. Here
    // SetPlayerPosition is called directly, over the menu scene plus one tagged player, so there
    // is no spawn tree to find.
    GameR::mapManager->SetCurMapIndex(1);
    const eng::LoadResult result = eng::SceneLoader::LoadText(
        R"({"objects": [{"name": "P", "tag": "Player", "transform": {"position": [3, 0, 3]}}]})", "p.json");
    ASSERT_TRUE(result.ok);
    Lines log;
    GameR::gameManager->SetPlayerPosition();
    EXPECT_TRUE(log.Contains("missing \"PlayerPosition\""));
    // The player was loaded at x = 3, so the same value afterwards shows that the missing spawn
    // tree left the position untouched.
    EXPECT_FLOAT_EQ(eng::GameObject::FindWithTag("Player")->transform()->position().x, 3.0f);
}

TEST_F(GameTest, BeginMissionRunsOnceAndAnExistingGameplayRootIsKept) {
    BootMenu();
    Lines log;
    EnterMission(1);
    // LoadGame found no root and made one; a second LoadGame start finds it and makes none.
    eng::GameObject::Find("LoadGame")->GetComponent<LoadGame>()->EnsureGameplayRoot();
    Frames(1);
    // EnsureGameplayRoot was called a second time above; a duplicate root would make this 2 and
    // bring a second mission start with it.
    EXPECT_EQ(eng::GameObject::FindGameObjectsWithTag("GamePlay").size(), 1u);
    eng::GameObject* root = eng::GameObject::FindWithTag("GamePlay");
    EXPECT_TRUE(log.Contains("CreateQGangsters"));
    // A separate capture, because the first already holds the line from the real start. The
    // repeated BeginMission below must not spawn another wave.
    Lines after;
    root->GetComponent<GamePlayR>()->BeginMission();
    EXPECT_FALSE(after.Contains("CreateQGangsters"));
}

TEST_F(GameTest, MissionsPlayedAreStoredUpToSeven) {
    BootMenu();
    // Nine calls pass the stored limit by two: the field in memory goes on to 9 while the saved
    // value stops at 7.
    for (int i = 0; i < 9; ++i) GameR::gameManager->AddYDCount();
    EXPECT_EQ(GameR::gameManager->ydcount, 9);
    EXPECT_EQ(ProfilePrefs::GetInt("YDSTR"), 7);
    // The engine reset drops the in-memory 9 but the store survives, so the 7 read after the
    // second boot comes from the saved value.
    Restart();
    BootMenu();
    EXPECT_EQ(GameR::gameManager->ydcount, 7);
}

TEST_F(GameTest, TheMissionStartClearsTheLastMissionsLeftovers) {
    BootMenu();
    EnterMission(1);
    const char* const leftovers[] = {"GangstersDeath", "Gangsters", "Medical", "Zombie",
                                     "ZombieDeath",    "EF",        "Egg"};
    // The name carries the tag, so each object can be looked up later without matching what the
    // new wave creates under the same tag. The untagged "keep" is the counterpart that has to
    // survive the clean-up.
    for (const char* tag : leftovers) eng::GameObject::Create(std::string("left ") + tag)->tag = tag;
    eng::GameObject::Create("keep");
    // A second start in the same scene, called directly. The frame after it lets the destroyed
    // objects disappear before they are searched for by name.
    GameR::gameManager->StartGame();
    Frames(1);
    // By name: the start's first wave brings gangsters of its own, tagged "Gangsters".
    for (const char* tag : leftovers)
        EXPECT_EQ(eng::GameObject::Find(std::string("left ") + tag), nullptr) << tag;
    EXPECT_NE(eng::GameObject::Find("keep"), nullptr);
}

TEST_F(GameTest, TheMissionStartHandsOverTheScenesTemplates) {
    BootMenu();
    EnterMission(2);
    const WeaponManagerR& weapons = *GameR::weaponManager;
    for (int i = 0; i < weapons.FileWeaponCount(); ++i)
        EXPECT_TRUE(weapons.GetWeapon(i)->pref) << "weapon " << i;
    for (const MapR& map : GameR::mapManager->maps) EXPECT_TRUE(map.pref) << map.index;
    // One of each kind, by what it is.
    ASSERT_TRUE(weapons.GetWeapon(GUNS::M4)->pref);
    // A non-null template could still belong to another weapon, so the root name is checked too.
    EXPECT_EQ(weapons.GetWeapon(GUNS::M4)->pref->rootName(), "M4");
    ASSERT_TRUE(GameR::mapManager->GetMapByIndex(1)->pref);
    // Index 1 gives the template rooted "Map2": this lookup runs one behind the template names.
    // EnterMission(1), by contrast, loads scene "map1", whose map object is named "Map1". Keep the
    // two numberings apart when adding cases.
    EXPECT_EQ(GameR::mapManager->GetMapByIndex(1)->pref->rootName(), "Map2");
    ASSERT_TRUE(GameR::propManager->getDecoy()->pref);
    EXPECT_EQ(GameR::propManager->getDecoy()->pref->rootName(), "Egg");
    const GameResR* res = GamePlayR::gameRes.Get();
    ASSERT_NE(res, nullptr);
    const struct {
        const eng::TemplateRef& effect;
        const char* root;
    } effects[] = {{res->hitWallEffect, "HitWall"},
                   {res->bloodOutEffectGreen, "BloodOutGreen"},
                   {res->bloodOutEffectRed, "BloodOutRed"},
                   {res->playerbloodOutEffect, "PlayerBloodOut"},
                   {res->zombieDieExplosion, "ZombieDieExplosion"},
                   {res->ProjectileTemplate, "Projectile"}};
    for (const auto& e : effects) {
        ASSERT_TRUE(e.effect) << e.root;
        // Comparing root names catches two effects handed to each other's fields, which the null
        // check alone would let through. The last two templates below are checked for presence
        // only.
        EXPECT_EQ(e.effect->rootName(), e.root);
    }
    EXPECT_TRUE(res->fireEffect);
    EXPECT_TRUE(res->lineEf);
}

TEST_F(GameTest, ClearAllMapsRemovesTheMapAndNothingElse) {
    BootMenu();
    EnterMission(1);
    eng::GameObject* map = eng::GameObject::FindWithTag("MAP");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->name, "Map1");
    GameR::mapManager->ClearAllMaps();
    // The map is still findable until this frame ends its destruction. The spawn points and the
    // player must remain, so neither may be parented under the map object.
    Frames(1);
    EXPECT_EQ(eng::GameObject::FindWithTag("MAP"), nullptr);
    EXPECT_NE(eng::GameObject::FindWithTag("PlayerPosition"), nullptr);
    EXPECT_NE(eng::GameObject::FindWithTag("Player"), nullptr);
}

// The gameplay root brings the mission start and the weapon root in one template: the start equips
// the mission's weapon before the weapon root picks up the weapon in hand.
TEST_F(GameTest, TheWeaponRootStartsWithTheWeaponTheMissionStartPutInHand) {
    BootMenu();
    PlayerR& profile = *PlayerRManager::player;
    // M4 is in hand before the mission and Trg42 is the secondary, so the two possible orders give
    // different results. A weapon root that started before the mission start would pick up M4.
    profile.setCurSelectedGun(GUNS::M4);  // owned, stored: what the HUD reloads
    profile.setCurSelectedSubGun(GUNS::Trg42);
    GameR::modeManager->curMode = GameMode::SniperMode;  // its start puts the secondary weapon in hand
    EnterMission(1);
    EXPECT_EQ(profile.getCurSelectedGun(), GUNS::Trg42);
    const PlayerWeapons* root = nullptr;
    for (eng::GameObject* object : eng::SceneManager::RootObjects())
        if (!root) root = object->GetComponentInChildren<PlayerWeapons>();
    ASSERT_NE(root, nullptr);
    // The weapon root counts from one where GUNS counts from zero, hence the + 1.
    EXPECT_EQ(root->currentWeapon, GUNS::Trg42 + 1);
}

// A scene whose crosshair and mission start wake together: the crosshair's own start (spread 30)
// comes first, so the spread the mission start sets stays.
TEST_F(GameTest, TheCrosshairIsReadyBeforeTheMissionStartSetsItsSpread) {
    BootMenu();
    // Clears the menu so that the objects loaded below are the ones the lookups find; the frame
    // that follows completes the removal.
    for (eng::GameObject* root : eng::SceneManager::RootObjects()) eng::Destroy(root);
    Frames(1);
    // The gameplay root is listed ahead of the object with the crosshair, yet the crosshair's
    // start is expected to run first, so the listing order is not what the result rests on.
    const eng::LoadResult result = eng::SceneLoader::LoadText(R"({"objects": [
        {"name": "UI Root", "components": [{"type": "AdjustGui"}]},
        {"name": "Root", "tag": "GamePlay", "components": [{"type": "GamePlayR"}]},
        {"name": "Games", "tag": "Games", "components": [{"type": "ArmR"}]}]})",
                                                              "together.json");
    ASSERT_TRUE(result.ok);
    Frames(2);
    ASSERT_TRUE(GamePlayR::arm);
    ASSERT_GT(AdjustGui::xScale, 0.0f);
    // A crosshair start that ran after the mission start would leave 30 times the scale here
    // instead of 20. The check on xScale above keeps those two values distinct.
    EXPECT_FLOAT_EQ(GamePlayR::arm->lSize, 20.0f * AdjustGui::xScale);
}
