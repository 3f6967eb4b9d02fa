// Zombies from the game's own templates in a small world: their clips by look, the chase and the bite,
// the decoy, hits and head shots, death in each mode and the body's removal by the voice.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio_effects/ZBSound.h"
#include "core/GameManagerR.h"
#include "engine/anim/Animation.h"
#include "missions/Egg.h"
#include "missions/EliteQModeManager.h"
#include "missions/ZombieQ.h"
#include "missions/ZombieQAnim.h"
#include "missions/ZombieQModeManager.h"
#include "tests/missions/ZombieTestWorld.h"

namespace {

using zombietest::kAttackPower;

// Spawns zombies from their templates and steps them through their role states, checking state,
// clip, health and position after a known number of frames. A test usually forces the starting
// state with ChangeRoleState, then lets the zombie's own steps move it on to the chase, the fight,
// a flinch or death. Hits arrive through ApplyDamage, called directly or sent as a message. An
// ordinary zombie's object is gone a frame after its death while a boss's stays, so tests that
// look at a body later use a boss or hold an eng::Ref. The game mode, the sound switch, the kill
// counters and the decoy's fields are shared statics that a test sets before it relies on them.
class ZombieTest : public zombietest::World {
protected:
    // Reports a failed spawn with EXPECT, because the ASSERT macros need a function that returns
    // void; a null pointer then goes back to the caller.
    ZombieQ* Zombie(const glm::vec3& at, const std::string& look = "Zombie1") {
        eng::GameObject* object = Spawn("templates/zombies/" + look + ".json", at);
        ZombieQ* zombie = object ? object->GetComponent<ZombieQ>() : nullptr;
        EXPECT_NE(zombie, nullptr);
        return zombie;
    }
    static float Horizontal(const eng::Component* a, const eng::GameObject* b) {
        return RoleImp::Distance2Pos(a->transform()->position(), b->transform()->position());
    }
};

TEST_F(ZombieTest, EachLookAddsItsClipsAndSpeedsAndTheTemplateHoldsThem) {
    const struct {
        const char* look;
        std::vector<std::string> walks, attacks;
        float walkSpeed, runSpeed;
        int zmb;
    } cases[] = {
        {"Zombie1", {"walk", "walk2", "walk3"}, {"attack", "attack2", "attack3"}, 1.7f, 4.0f, ZMB::Zombie},
        {"Zombie2", {"walk", "walk2", "walk3"}, {"attack", "attack2", "attack3"}, 1.7f, 4.0f, ZMB::Zombie},
        {"Boss", {"walk"}, {"attack"}, 2.0f, 2.0f, ZMB::Boss},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.look);
        ZombieQ* zombie = Zombie({5.0f, 0.0f, 5.0f}, c.look);
        // The clip lists are read after a first frame, which gives the new zombie its start.
        Frame();
        EXPECT_EQ(zombie->walkRunAnimArrayList, c.walks);
        EXPECT_EQ(zombie->walkRunStopShootAnimArrayList, c.attacks);
        EXPECT_EQ(zombie->idleAnimArrayList, std::vector<std::string>{"idle"});
        EXPECT_EQ(zombie->hitedAnimArrayList, std::vector<std::string>{"hited"});
        EXPECT_EQ(zombie->dieAnimArrayList, std::vector<std::string>{"death"});
        EXPECT_TRUE(zombie->reloadAnimArrayList.empty());
        EXPECT_FLOAT_EQ(zombie->walkSpeed, c.walkSpeed);
        EXPECT_FLOAT_EQ(zombie->runSpeed, c.runSpeed);
        EXPECT_EQ(zombie->zmb, c.zmb);
        EXPECT_EQ(zombie->roarTime, (std::vector<float>{1.0f, 4.0f}));  // the default when unset
        const eng::Animation* clips = zombie->GetComponent<eng::Animation>();
        ASSERT_NE(clips, nullptr);
        // Gathers the names the lists promise and looks them up in the Animation: 3 + 3 + 3 = 9
        // clips for Zombie1, 1 + 1 + 3 = 5 for the boss. A name without a clip would leave the
        // zombie with nothing to play in that state.
        std::vector<std::string> all = c.walks;
        all.insert(all.end(), c.attacks.begin(), c.attacks.end());
        for (const char* name : {"idle", "hited", "death"}) all.push_back(name);
        for (const std::string& name : all) EXPECT_NE(clips->GetClip(name), nullptr) << name;
        EXPECT_NE(zombie->zbSound.Get(), nullptr);
        EXPECT_TRUE(zombie->CompareTag("Zombie"));
    }
    EXPECT_EQ(log.Errors(), 0) << log.All();
}

TEST_F(ZombieTest, AZombieWalksToThePlayerAndBitesOncePerAttackClipWhateverItsHitChance) {
    ZombieQ* zombie = Zombie({0.0f, 0.0f, 8.0f});
    zombie->ChangeRoleState(RoleState::FindingPlayer);
    // One health a blow, so the health the player loses further down is the number of blows.
    zombie->attackforce = 1.0f;
    zombie->hitPlayRandom = 0.0f;  // zombies always hit
    Frame();
    // Up to 720 frames, 12 s. At 1.7 a second the zombie needs under 5 s for the 8 units, so
    // running out means it got stuck. The check inside also covers the frame that enters Fighting:
    // arriving does not bite yet.
    for (int i = 0; i < 60 * 12 && zombie->roleState != RoleState::Fighting; ++i) {
        Frame();
        ASSERT_FLOAT_EQ(PlayerHealth(), 100.0f) << "bitten before it reached the player";
    }
    ASSERT_EQ(zombie->roleState, RoleState::Fighting);
    // It walked with its arms held out and its legs swinging.
    const eng::Transform* arm = zombie->transform()->Find("Body/ArmR");
    ASSERT_NE(arm, nullptr);
    // Euler angles are read here in the range 0 to 360, so an arm raised by 75 degrees shows as
    // 285 rather than -75.
    EXPECT_NEAR(arm->localEulerAngles().x, 360.0f - 75.0f, 1.0f);
    EXPECT_LT(Horizontal(zombie, player), zombie->REACHTARGETDISTANCE);
    EXPECT_FLOAT_EQ(zombie->GetComponent<eng::NavMeshAgent>()->speed, zombie->walkSpeed);
    Frame();  // the fight's clip is chosen on its first step

    // One blow at the start of every attack clip: the clip chosen for the fight repeats.
    const eng::Animation* clips = zombie->GetComponent<eng::Animation>();
    const std::string blow = zombie->curAnim;
    // rfind with position 0 is a prefix test: attack, attack2 and attack3 all pass, as the clip is
    // drawn from the three.
    ASSERT_EQ(blow.rfind("attack", 0), 0u) << blow;
    const float length = clips->GetClip(blow)->length();
    const float before = PlayerHealth();
    const float seconds = 8.0f;
    Frames(seconds);
    const float hits = before - PlayerHealth();
    // The bounds follow from the clip length. For a clip of 1 s, 8 s would allow from floor(8 /
    // 1.05) = 7 to ceil(8) + 1 = 9 blows. The lower one grants up to 0.05 s lost between clips,
    // the upper one a blow at either edge of the window.
    EXPECT_GE(hits, std::floor(seconds / (length + 0.05f))) << blow;  // a frame between two clips
    EXPECT_LE(hits, std::ceil(seconds / length) + 1.0f) << blow;
    EXPECT_EQ(zombie->roleState, RoleState::Fighting);

    // The player steps away: the zombie takes up the chase again.
    player->transform()->SetPosition({0.0f, 1.0f, -12.0f});
    Frame();
    Frame();
    EXPECT_EQ(zombie->roleState, RoleState::FindingPlayer);
}

// Sight sends a zombie after the player from all four waiting states. Without it just Idle
// changes, to Hide; the other three stay as they are.
TEST_F(ZombieTest, AZombieThatSeesThePlayerGoesForItAndOneThatDoesNotHidesOrRoams) {
    const struct {
        RoleState from;
        bool sees;
        RoleState to;
    } cases[] = {
        {RoleState::Idle, true, RoleState::FindingPlayer},
        {RoleState::Idle, false, RoleState::Hide},
        {RoleState::Hide, true, RoleState::FindingPlayer},
        {RoleState::Hide, false, RoleState::Hide},
        {RoleState::ReadyFight, true, RoleState::FindingPlayer},
        {RoleState::ReadyFight, false, RoleState::ReadyFight},
        {RoleState::RandomWalk, true, RoleState::FindingPlayer},
        {RoleState::RandomWalk, false, RoleState::RandomWalk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.from) << (c.sees ? " seeing" : " blind"));
        ZombieQ* zombie = Zombie({0.0f, 0.0f, -12.0f});  // facing +Z, the player ahead
        // Half a turn puts the player behind it at the same distance, so sight is the one thing
        // that differs between the paired rows.
        if (!c.sees) zombie->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
        Frame();
        zombie->ChangeRoleState(c.from);
        Frame();  // the state's clip
        Frame();  // its step
        EXPECT_EQ(zombie->roleState, c.to);
        if (c.from == RoleState::Idle && !c.sees) {
            EXPECT_EQ(zombie->destination, glm::vec3(10.0f, 0.0f, -10.0f));  // the hide point
        }
        // The next row spawns at the same spot, so this zombie has to be gone first.
        eng::Destroy(zombie->gameObject());
        Frame();
    }
}

TEST_F(ZombieTest, ADecoyDrawsTheLivingZombiesAndTheyReturnWhenItGoes) {
    ZombieQ* near = Zombie({0.0f, 0.0f, 8.0f});
    eng::Ref<ZombieQ> dead(Zombie({4.0f, 0.0f, 8.0f}, "Boss"));  // a boss's body stays to be watched
    near->ChangeRoleState(RoleState::FindingPlayer);
    Frame();
    dead->ChangeRoleState(RoleState::Die);
    // Set before the spawn, so that the decoy has its lifetime when it starts.
    Egg::liveTime = 10.0f;  // as the HUD throws it
    eng::GameObject* decoy = Spawn("templates/Decoy.json", {0.0f, 0.3f, 16.0f});
    ASSERT_NE(decoy, nullptr);
    Frame();  // the decoy starts
    EXPECT_TRUE(Egg::bHasEgg);
    Frame();  // the zombies follow it
    EXPECT_EQ(near->roleState, RoleState::FindingEggObj);
    ASSERT_TRUE(dead);
    EXPECT_EQ(dead->roleState, RoleState::Die);
    // 6 s is enough even at the walking speed: 6 × 1.7 = 10.2 for a way of 8. It is also well
    // inside the decoy's 10 s, so the decoy still exists when the distance to it is measured.
    for (int i = 0; i < 60 * 6 && near->roleState != RoleState::FightingEggObj; ++i) Frame();
    EXPECT_EQ(near->roleState, RoleState::FightingEggObj);
    EXPECT_LT(Horizontal(near, decoy), near->REACHTARGETDISTANCE);
    EXPECT_FLOAT_EQ(PlayerHealth(), 100.0f);  // the decoy takes the blows and no damage

    // Part of the lifetime is already used up, so another 10 s surely passes its end.
    Frames(10.0f);  // its lifetime ends
    EXPECT_FALSE(Egg::bHasEgg);
    EXPECT_FALSE(Egg::eggTran);
    EXPECT_EQ(near->roleState, RoleState::FindingPlayer);
    ASSERT_TRUE(dead);
    EXPECT_EQ(dead->roleState, RoleState::Die);
}

TEST_F(ZombieTest, HitsWithinTheIntervalGiveOneReactionThatPlaysToItsEnd) {
    ZombieQ* zombie = Zombie({0.0f, 0.0f, 10.0f});
    zombie->ChangeRoleState(RoleState::FindingPlayer);
    zombie->defense = 0.1f;  // 5 health a body hit
    // The zombie covers about 1.5 × 1.7 = 2.6 of the 10 units meanwhile, so it is still chasing,
    // not fighting, when it is hit.
    Frames(1.5f);            // past the first interval of 1 s
    Draws(0xFFFFFFFF);       // the next interval is the longest, 2 s
    zombie->ApplyDamage(false);
    zombie->ApplyDamage(false);
    eng::Random::SetSource({});
    EXPECT_EQ(zombie->roleState, RoleState::Hited);
    // preRoleState is where the zombie returns after the flinch. A second reaction would have
    // stored Hited there, and the zombie would have had no chase to go back to.
    EXPECT_EQ(zombie->preRoleState, RoleState::FindingPlayer) << "the second hit started no reaction";
    EXPECT_FLOAT_EQ(zombie->hitTimeInterval, 2.0f);
    // Both hits cost health although one gave a reaction: 100 - 2 × 5 = 90.
    EXPECT_FLOAT_EQ(zombie->blood, 90.0f);
    Frame();
    ZombieQAnim* anim = zombie->GetComponent<ZombieQAnim>();
    const eng::Animation* clips = zombie->GetComponent<eng::Animation>();
    EXPECT_TRUE(anim->bHited);
    EXPECT_TRUE(clips->IsPlaying("hited"));
    EXPECT_TRUE(zombie->GetComponent<eng::NavMeshAgent>()->isStopped());  // it flinches standing
    zombie->ApplyDamage(false);  // within the hit clip and the interval: no new reaction
    Frame();
    EXPECT_GT(clips->GetState("hited")->time(), 0.0f);  // not restarted
    for (int i = 0; i < 60 && zombie->roleState == RoleState::Hited; ++i) Frame();
    EXPECT_EQ(zombie->roleState, RoleState::FindingPlayer);  // "HitedComplete" at the clip's end
    EXPECT_FALSE(anim->bHited);
    // Measured from the clip's end, so more than 2 s have passed since the hit that started the
    // interval.
    Frames(2.1f);  // the 2 s interval has passed: the next hit flinches again
    zombie->ApplyDamage(false);
    EXPECT_EQ(zombie->roleState, RoleState::Hited);
}

// The hit clip is not cut short by the kill: the state is Die at once, but the death clip waits
// its turn. A boss is used because its body is still there to be watched when the fall begins.
TEST_F(ZombieTest, ABossKilledDuringItsHitClipFallsWhenTheClipHasEnded) {
    ZombieQ* boss = Zombie({0.0f, 0.0f, 10.0f}, "Boss");
    boss->ChangeRoleState(RoleState::FindingPlayer);
    boss->defense = 1.0f;
    Frames(1.5f);
    boss->ApplyDamage(false);  // a flinch
    Frame();
    const eng::Animation* clips = boss->GetComponent<eng::Animation>();
    ASSERT_TRUE(clips->IsPlaying("hited"));
    boss->blood = 1.0f;
    boss->ApplyDamage(false);  // the kill, within the hit clip
    ASSERT_EQ(boss->roleState, RoleState::Die);
    Frame();
    EXPECT_FALSE(clips->IsPlaying("death"));
    for (int i = 0; i < 60 && clips->IsPlaying("hited"); ++i) Frame();
    // Two more frames are allowed between the end of the hit clip and the start of the fall.
    Frame();
    Frame();
    EXPECT_TRUE(clips->IsPlaying("death"));
    // The hit clip's end message can arrive after the kill. If it restored the earlier state, the
    // dead boss would get up and chase.
    boss->HitedComplete();  // late: nothing leaves Die
    EXPECT_EQ(boss->roleState, RoleState::Die);
}

TEST_F(ZombieTest, DeathCountsForItsModeOnceAndTheVoiceRemovesTheBody) {
    const struct {
        GameMode::Value mode;
        bool headShot;
    } cases[] = {
        {GameMode::ZombieMode, false},
        {GameMode::ZombieMode, true},
        {GameMode::EliteMode, false},
        {GameMode::EliteMode, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.headShot ? ", head shot" : ", body hit"));
        GameR::modeManager->curMode = c.mode;
        // The counters are static and would carry the previous row's kill into this one.
        ZombieQModeManager::killedCount = ZombieQModeManager::headshots = 0;
        EliteQModeManager::killedCount = EliteQModeManager::headshots = 0;
        GameManagerR::rewardCoins = 0;
        ZombieQ* zombie = Zombie({0.0f, 0.0f, 10.0f});
        zombie->ChangeRoleState(RoleState::FindingPlayer);
        zombie->defense = 1.0f;
        // Exactly one hit's worth of health: a head shot deals twice a body hit, so it gets
        // double. The health then lands on 0 precisely, which shows the damage of either kind.
        zombie->blood = zombie->fullBlood = c.headShot ? 2.0f * kAttackPower : kAttackPower;
        Frame();
        eng::GameObject* body = zombie->gameObject();
        body->SendMessage("ApplyDamage", c.headShot);
        ASSERT_EQ(zombie->roleState, RoleState::Die);
        body->SendMessage("ApplyDamage", c.headShot);  // a body takes no more hits
        const bool elite = c.mode == GameMode::EliteMode;
        EXPECT_EQ(ZombieQModeManager::killedCount, elite ? 0 : 1);
        EXPECT_EQ(ZombieQModeManager::headshots, !elite && c.headShot ? 1 : 0);
        EXPECT_EQ(EliteQModeManager::killedCount, elite ? 1 : 0);
        EXPECT_EQ(EliteQModeManager::headshots, elite && c.headShot ? 1 : 0);
        EXPECT_EQ(zombie->hitedCount, 1);
        EXPECT_FLOAT_EQ(zombie->blood, 0.0f);
        // With the new tag, a search for "Zombie" no longer finds the body.
        EXPECT_TRUE(body->CompareTag("GangstersDeath"));
        // 1.3 × 10 coins a bullet in the zombie mode, twice 10 in the others, for one hit.
        EXPECT_EQ(GameManagerR::rewardCoins, elite ? 20 : 13);
        // Taken while the body exists; after the next frame the raw pointers to it must not be
        // used, and the Ref reads false instead.
        eng::Ref<eng::GameObject> ref(body);
        Frame();
        EXPECT_FALSE(ref) << "the voice removes a dead zombie";
    }
}

// Removal belongs to the voice component, so switching the sound off must not leave bodies lying
// about. For the boss, the death sound stays pending while the sound is off and bDeath turns true
// in the first frame with it on.
TEST_F(ZombieTest, ADeadBossStaysAndASilentZombieIsStillRemoved) {
    GameR::bSound = false;
    eng::Ref<ZombieQ> zombie(Zombie({0.0f, 0.0f, 10.0f}));
    eng::Ref<ZombieQ> boss(Zombie({5.0f, 0.0f, 10.0f}, "Boss"));
    Frame();
    eng::Ref<ZBSound> voice(boss->GetComponent<ZBSound>());
    zombie->ChangeRoleState(RoleState::Die);
    boss->ChangeRoleState(RoleState::Die);
    Frame();
    EXPECT_FALSE(zombie) << "removed, silently";
    ASSERT_TRUE(boss) << "a dead boss stays";
    EXPECT_FALSE(voice->bDeath);  // silent: the death sound is still to come
    GameR::bSound = true;
    Frame();
    EXPECT_TRUE(voice->bDeath);
    Frames(1.0f);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->roleState, RoleState::Die);
}

// ApplyDamage takes a bool as the head-shot flag, and a float or an int as a plain body hit
// whatever its size. The 250 costs 50 × 0.1 = 5 health, leaving 95; scaled by defense it would
// have cost 25. Any other type, like the string here, is logged and counts as no hit.
TEST_F(ZombieTest, ABlastAmountCountsAsOneBodyHit) {
    ZombieQ* zombie = Zombie({0.0f, 0.0f, 10.0f});
    zombie->ChangeRoleState(RoleState::FindingPlayer);
    zombie->defense = 0.1f;
    Frame();
    zombie->gameObject()->SendMessage("ApplyDamage", 250.0f);  // a barrel's amount, not the damage
    EXPECT_EQ(zombie->hitedCount, 1);
    EXPECT_FLOAT_EQ(zombie->blood, 100.0f - kAttackPower * 0.1f);
    zombie->gameObject()->SendMessage("ApplyDamage", 3);  // an int amount too
    EXPECT_EQ(zombie->hitedCount, 2);
    zombie->gameObject()->SendMessage("ApplyDamage", std::string("boom"));
    EXPECT_EQ(zombie->hitedCount, 2);
    EXPECT_TRUE(log.Contains("expected a head-shot flag or an amount")) << log.All();
}

TEST_F(ZombieTest, PausedZombiesStandAndAfterTheEndTheyCarryOn) {
    ZombieQ* zombie = Zombie({0.0f, 0.0f, 10.0f});
    zombie->ChangeRoleState(RoleState::FindingPlayer);
    Frames(0.5f);
    GameR::SetGameState(GameState::PAUSE);
    // The position is taken a frame after the pause, so that the step in which the zombie comes to
    // a halt is not measured.
    Frame();
    const glm::vec3 at = zombie->transform()->position();
    Frames(1.0f);
    EXPECT_LT(glm::distance(at, zombie->transform()->position()), 0.01f);
    // Nothing here sets the state back from PAUSE; ending the mission is what lets the zombie move
    // again. In 1 s it can walk 1.7, well over the 0.5 asked for.
    GameR::gameManager->EndMission(false, 0);
    Frames(1.0f);
    EXPECT_GT(glm::distance(at, zombie->transform()->position()), 0.5f);
}

}  // namespace
