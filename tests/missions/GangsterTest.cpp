// The clip-animated gangsters from the game's templates: their clips by gun, the 30-round clip and the
// reload clip, the search, the knife's reach and their deaths reported to the elite or the
// competitive manager.

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "missions/EliteQModeManager.h"
#include "missions/GangsterQ.h"
#include "missions/GangsterQAnim.h"
#include "missions/GangsterQModeManager.h"
#include "tests/missions/ZombieTestWorld.h"

namespace {

using zombietest::kAttackPower;

// What the gangster's sound controller would hear.
struct GunSoundProbe : eng::Component {
    ENG_COMPONENT(GunSoundProbe);
    // One entry per message received, in order. The handlers take no argument and so cannot see
    // which message called them; each adds the name it is registered under below.
    std::vector<std::string> heard;
    void M4Shot() { heard.push_back("M4a1ShootSound"); }
    void M4Clip() { heard.push_back("M4a1ClipSound"); }
    void AkShot() { heard.push_back("AK47ShootSound"); }
    void AkClip() { heard.push_back("AK47ClipSound"); }
    void SniperShot() { heard.push_back("JujiShootSound"); }
    void SniperClip() { heard.push_back("JujiClipSound"); }
    void Knife() { heard.push_back("KnifeShoot"); }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), name));
    }
};
ENG_DESCRIBE(GunSoundProbe) {
    d.Message("M4a1ShootSound", &GunSoundProbe::M4Shot);
    d.Message("M4a1ClipSound", &GunSoundProbe::M4Clip);
    d.Message("AK47ShootSound", &GunSoundProbe::AkShot);
    d.Message("AK47ClipSound", &GunSoundProbe::AkClip);
    d.Message("JujiShootSound", &GunSoundProbe::SniperShot);
    d.Message("JujiClipSound", &GunSoundProbe::SniperClip);
    d.Message("KnifeShoot", &GunSoundProbe::Knife);
}

class GangsterTest : public zombietest::World {
protected:
    void SetUp() override {
        // The base fixture has to run first; the mode is then set on the manager it leaves in
        // place.
        World::SetUp();
        GameR::modeManager->curMode = GameMode::CompetitiveMode;
    }
    /// A gangster of `file` at `at`, facing the player at the origin.
    GangsterQ* Gangster(const std::string& file, const glm::vec3& at) {
        eng::GameObject* object = Spawn("templates/gangsters/" + file + ".json", at);
        if (!object) return nullptr;
        // Looks at z alone: from z = -8 the player lies towards +Z, so yaw 0 faces it, and from a
        // positive z it takes 180. A position well off the z axis would not face the player.
        object->transform()->SetEulerAngles({0.0f, at.z > 0.0f ? 180.0f : 0.0f, 0.0f});
        // Refers to the gangster spawned last. A test that spawns several has to read the sounds
        // of one before it creates the next.
        sounds = object->AddComponent<GunSoundProbe>();
        return object->GetComponent<GangsterQ>();
    }
    GunSoundProbe* sounds = nullptr;
};

TEST_F(GangsterTest, AnM4GangsterPlaysOnlyItsOwnClipsButTheDeaths) {
    const std::vector<std::string> deaths = {"death1", "death2", "death3", "death_crouch"};
    const struct {
        const char* file;
        const char* s;
    } cases[] = {
        {"GangsterQ_AK47", ""}, {"GangsterQ_M4", "_m"}, {"GangsterSniperQ", ""}, {"GangsterKnifeQ", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        GangsterQ* g = Gangster(c.file, {0.0f, 0.0f, -8.0f});
        ASSERT_NE(g, nullptr);
        // The clip names are there after the first frame, so the lists cannot be checked straight
        // after spawning.
        Frame();
        const std::string s = c.s;
        EXPECT_EQ(g->dieAnimArrayList, deaths);
        EXPECT_EQ(g->idleAnimArrayList, (std::vector<std::string>{"idle" + s, "crouch_idle" + s}));
        // The order counts as well as the content, because a draw of 0 takes the first name. For
        // the M4 the suffix gives "walk_m" and "run_m"; the death clips carry no suffix.
        EXPECT_EQ(g->walkRunAnimArrayList, (std::vector<std::string>{"walk" + s, "run" + s}));
        EXPECT_EQ(g->reloadAnimArrayList,
                  (std::vector<std::string>{"run_reload" + s, "crouch_reload" + s, "stand_reload" + s}));
        EXPECT_EQ(
            g->walkRunStopShootAnimArrayList,
            (std::vector<std::string>{"shoot" + s, "walk_shoot" + s, "run_shoot" + s, "crouch_shoot" + s}));
        const eng::Animation* clips = g->GetComponent<eng::Animation>();
        // A name in a list is of use only if the template's animation component has a clip for it,
        // so each name is looked up there.
        for (const auto* list : {&g->dieAnimArrayList, &g->idleAnimArrayList, &g->walkRunAnimArrayList,
                                 &g->reloadAnimArrayList, &g->walkRunStopShootAnimArrayList})
            for (const std::string& name : *list) EXPECT_NE(clips->GetClip(name), nullptr) << name;
        EXPECT_TRUE(g->CompareTag("Gangsters"));
    }
    EXPECT_EQ(log.Errors(), 0) << log.All();
}

TEST_F(GangsterTest, TheThirtiethShotStartsTheReloadAndTheReloadClipRefillsTheClip) {
    const struct {
        const char* file;
        const char* shot;
        const char* clip;
    } cases[] = {{"GangsterQ_M4", "M4a1ShootSound", "M4a1ClipSound"},
                 {"GangsterQ_AK47", "AK47ShootSound", "AK47ClipSound"},
                 {"GangsterSniperQ", "JujiShootSound", "JujiClipSound"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        GangsterQ* g = Gangster(c.file, {0.0f, 0.0f, -8.0f});
        Frame();
        g->ChangeRoleState(RoleState::Fighting);
        g->attackTimeInterval = 0.0f;  // a shot every call
        // With no chance to hit, the player's health must still be 100 after 30 shots, and the
        // fight cannot end the mission midway.
        g->hitPlayRandom = 0.0f;       // every shot misses
        // All shots fall within one frame, which works because the interval is 0. From 30 rounds,
        // 29 shots leave 1, so the next call empties the clip and changes the state by itself.
        for (int i = 0; i < 29; ++i) g->ShootGun();
        EXPECT_EQ(g->roleState, RoleState::Fighting);
        EXPECT_FLOAT_EQ(g->bulletsPerClip, 1.0f);
        g->ShootGun();
        EXPECT_EQ(g->roleState, RoleState::Reload);
        EXPECT_EQ(sounds->Count(c.shot), 30);
        EXPECT_EQ(sounds->Count(c.clip), 1);
        EXPECT_FLOAT_EQ(PlayerHealth(), 100.0f);
        EXPECT_FLOAT_EQ(g->beginAttackTime, 0.0f);

        // The state's reload clip plays once; its end refills the clip and the fight goes on (or, out of
        // sight after a running reload, the search).
        g->attackTimeInterval = 100.0f;  // no further shot in this test
        int frames = 0;
        // Capped at 240 frames, or 4 s, so a reload that does not end fails the checks below
        // instead of looping on. The lower limit of 118 frames is 2 s less two frames of
        // tolerance.
        for (; frames < 60 * 4 && g->roleState == RoleState::Reload; ++frames) Frame();
        EXPECT_GE(frames, 60 * 2 - 2) << "the reload clips last 2 s or more";
        // Once the reload ends, the fight may already have turned into a search within the same
        // run of frames. The previous state then still shows that Fighting came in between.
        EXPECT_TRUE(g->roleState == RoleState::Fighting || g->preRoleState == RoleState::Fighting);
        EXPECT_FLOAT_EQ(g->bulletsPerClip, 30.0f);
        EXPECT_FALSE(g->GetComponent<GangsterQAnim>()->bReload);
        eng::Destroy(g->gameObject());
        Frame();
    }
}

TEST_F(GangsterTest, AStandingFightingClipLastsItsPeriodAndAMovingOneUntilItArrives) {
    GangsterQ* g = Gangster("GangsterQ_AK47", {0.0f, 0.0f, -8.0f});
    Frame();
    g->attackTimeInterval = 100.0f;  // no shots: the clip is the subject here
    Draws(0);                        // the first fighting clip ("shoot", standing), periods of 5.5 s
    g->ChangeRoleState(RoleState::Fighting);
    Frame();
    EXPECT_EQ(g->curAnim, "shoot");
    const float first = g->starTime;
    EXPECT_GT(first, 0.0f);
    EXPECT_FLOAT_EQ(g->TIMELONG, 5.5f);
    // 5.4 s stays just inside the period of 5.5 s, so the start time must not move. The next 0.2 s
    // makes 5.6 s, past its end, and a new start time shows that another clip was chosen.
    Frames(5.4f);
    EXPECT_FLOAT_EQ(g->starTime, first);
    Frames(0.2f);
    EXPECT_GT(g->starTime, first + 5.4f) << "a new fighting clip and period";

    // A walking fighting clip holds until the gangster reaches its destination, then the next one
    // comes at once.
    g->curAnim = "walk_shoot";
    g->destination = g->transform()->position() + glm::vec3{3.0f, 0.0f, 0.0f};
    Frame();
    EXPECT_EQ(g->curAnim, "walk_shoot");
    EXPECT_FLOAT_EQ(g->GetComponent<eng::NavMeshAgent>()->speed, g->walkSpeed);
    int frames = 0;
    for (; frames < 60 * 5 && g->curAnim == "walk_shoot"; ++frames) Frame();
    // Restored only after the loop: the clip that follows the arrival is drawn inside it and has
    // to come from the fixed source to be "shoot" again.
    eng::Random::SetSource({});
    EXPECT_GT(frames, 30) << "it walked there first";
    EXPECT_EQ(g->curAnim, "shoot");
    EXPECT_EQ(g->roleState, RoleState::Fighting);
}

TEST_F(GangsterTest, OverTheResultScreenGangstersRoamAndDuringAPauseTheyStand) {
    GangsterQ* g = Gangster("GangsterQ_AK47", {0.0f, 0.0f, -8.0f});
    Frame();
    g->ChangeRoleState(RoleState::Hide);
    GameR::SetGameState(GameState::PAUSE);
    Frame();
    EXPECT_EQ(g->roleState, RoleState::Hide);
    EXPECT_TRUE(g->GetComponent<eng::NavMeshAgent>()->isStopped());
    // Ends the mission while the game is still paused, so the next frame must take the gangster
    // from standing in Hide to roaming.
    GameR::gameManager->EndMission(false, 0);
    Frame();
    EXPECT_EQ(g->roleState, RoleState::RandomWalk);
}

TEST_F(GangsterTest, AfterThreeSearchPeriodsOutOfSightItHeadsForThePlayer) {
    GangsterQ* g = Gangster("GangsterQ_AK47", {0.0f, 0.0f, -15.0f});
    // Done before the first frame, so the gangster does not get to find the aim point. The reset
    // also drops a pointer left in the static field.
    aim->SetActive(false);  // out of sight all along
    RoleImp::towardPlayer.Reset();
    Frame();
    g->ChangeRoleState(RoleState::FindingPlayer);
    Draws(0);  // search periods of 3 s
    // After 7 s two periods of 3 s are complete and the third is running, so the count is below 3
    // and the destination is still away from the player. The 2.5 s below bring it to 9.5 s, past
    // the third period's end at 9 s.
    Frames(3.0f * 2.0f + 1.0f);
    EXPECT_LT(g->findingPlayerCount, 3.0f);
    eng::NavMeshAgent* agent = g->GetComponent<eng::NavMeshAgent>();
    EXPECT_GT(RoleImp::Distance2Pos(agent->destination(), player->transform()->position()), 5.0f);
    Frames(2.5f);
    EXPECT_FLOAT_EQ(g->findingPlayerCount, 3.0f);
    // Reaching the count and heading for the player are separate steps: the new destination is
    // checked one frame later.
    Frame();
    eng::Random::SetSource({});
    EXPECT_LT(RoleImp::Distance2Pos(agent->destination(), player->transform()->position()), 0.5f);
}

TEST_F(GangsterTest, AKnifeGangsterStabsAtOnceButOnlyWithinReach) {
    GangsterQ* knife = Gangster("GangsterKnifeQ", {0.0f, 0.0f, -1.0f});
    Frame();
    knife->attackforce = 5.0f;
    knife->attackTimeInterval = 10.0f;
    // Makes each stab hit, so the health drops by exactly the attack force: 100 - 5 = 95. With an
    // interval of 10 s, the extra second below must not bring a second stab.
    knife->hitPlayRandom = 1.0f;
    knife->ChangeRoleState(RoleState::Fighting);
    Frame();  // the fight's clip is chosen
    Frame();  // facing already: the first stab without waiting
    EXPECT_FLOAT_EQ(PlayerHealth(), 95.0f);
    EXPECT_EQ(sounds->Count("KnifeShoot"), 1);
    Frames(1.0f);
    EXPECT_FLOAT_EQ(PlayerHealth(), 95.0f);  // the next only after its interval

    // From 1 m to 3 m away: out of reach, the gangster gives up the fight for the search, and the
    // sound count shows that it did not stab the air first.
    knife->transform()->SetPosition({0.0f, 0.0f, -3.0f});
    Frame();
    EXPECT_EQ(knife->roleState, RoleState::FindingPlayer);
    EXPECT_TRUE(log.Contains("NotNearPlayer")) << log.All();
    EXPECT_EQ(sounds->Count("KnifeShoot"), 1);
}

TEST_F(GangsterTest, DeathCountsForTheEliteOrTheCompetitiveManager) {
    const struct {
        GameMode::Value mode;
        bool headShot;
    } cases[] = {{GameMode::CompetitiveMode, true},
                 {GameMode::CompetitiveMode, false},
                 {GameMode::EliteMode, true},
                 {GameMode::KnifeMode, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.headShot ? ", head shot" : ""));
        GameR::modeManager->curMode = c.mode;
        // The counters are static and would carry over from one case to the next.
        GangsterQModeManager::killedCount = GangsterQModeManager::headshots = 0;
        EliteQModeManager::killedCount = EliteQModeManager::headshots = 0;
        GangsterQ* g = Gangster("GangsterQ_M4", {0.0f, 0.0f, -8.0f});
        Frame();
        g->defense = 1.0f;
        // With defense 1 this is two body hits or one head shot. The case with `headShot` set dies
        // at the first head shot; the other takes a body hit first and then dies of a head shot,
        // so one head shot is expected in both.
        g->blood = 2.0f * kAttackPower;
        if (!c.headShot) {
            g->gameObject()->SendMessage("ApplyDamage", false);
            EXPECT_FLOAT_EQ(g->blood, kAttackPower);  // still standing
        }
        g->gameObject()->SendMessage("ApplyDamage", true);
        ASSERT_EQ(g->roleState, RoleState::Die);
        // A hit on the dead gangster must not raise the counters again.
        g->gameObject()->SendMessage("ApplyDamage", true);
        const bool elite = c.mode == GameMode::EliteMode;
        EXPECT_EQ(GangsterQModeManager::killedCount, elite ? 0 : 1);
        EXPECT_EQ(GangsterQModeManager::headshots, elite ? 0 : 1);
        EXPECT_EQ(EliteQModeManager::killedCount, elite ? 1 : 0);
        EXPECT_EQ(EliteQModeManager::headshots, elite ? 1 : 0);
        EXPECT_TRUE(g->CompareTag("GangstersDeath"));
        // The reload clip's end can arrive after death. It must not bring the gangster back into
        // the fight.
        g->ReloadComplete();  // a late reload end changes nothing
        EXPECT_EQ(g->roleState, RoleState::Die);
        Frames(1.5f);
        EXPECT_EQ(g->GetComponent<eng::NavMeshAgent>(), nullptr) << "the agent is removed";
        EXPECT_TRUE(g->GetComponent<GangsterQAnim>()->bDeath);
        eng::Destroy(g->gameObject());
        Frame();
    }
}

}  // namespace
