// Mines, barrels and the hazard volumes on the real physics world: who gets damaged, by how much,
// who gets pushed, and when.

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "audio_effects/ExplosiveObject.h"
#include "audio_effects/MineExplosion.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "engine/store/KeyValueStore.h"
#include "player/FPSPlayer.h"
#include "player/PlayerRManager.h"
#include "player/WorldRecenter.h"
#include "tests/audio_effects/AudioEffectsTest.h"

/// Records every damage message that reaches its object.
class DamageLog : public eng::Component {
    ENG_COMPONENT(DamageLog);
    std::vector<float> hits;
    void ApplyDamage(float amount) { hits.push_back(amount); }
};
// The name given here is what a damage message is matched against. Without the entry ApplyDamage
// would not be reached, hits would stay empty and the checks for one hit would fail.
ENG_DESCRIBE(DamageLog) { d.Message("ApplyDamage", &DamageLog::ApplyDamage); }

namespace {

using audiotest::AudioEffectsTest;

// Blast sources sit at the origin, so a target's coordinate along one axis is also its distance
// from the blast. Time moves through Frames and Run, which lets a test look just before and just
// after a delay.
class HazardsTest : public AudioEffectsTest {
protected:
    void SetUp() override {
        AudioEffectsTest::SetUp();
        ASSERT_TRUE(eng::Physics::Install("bullet"));
        eng::Physics::SetGravity({0.0f, 0.0f, 0.0f});  // targets stay where they are put
    }

    static eng::GameObject* Box(const char* name, const glm::vec3& at, const glm::vec3& size = {1, 1, 1}) {
        eng::GameObject* o = eng::GameObject::Create(name);
        o->transform()->SetPosition(at);
        o->AddComponent<eng::BoxCollider>()->size = size;
        return o;
    }
    /// A damage receiver with a body, standing at `at`.
    static eng::GameObject* Target(const glm::vec3& at, bool body = true) {
        eng::GameObject* o = Box("Target", at, {0.4f, 0.4f, 0.4f});
        o->AddComponent<DamageLog>();
        if (body) o->AddComponent<eng::Rigidbody>()->mass = 2.0f;
        return o;
    }
    static ExplosiveObject* Barrel() {
        eng::GameObject* o = eng::GameObject::Create("Barrel");
        o->AddComponent<eng::BoxCollider>()->size = {0.8f, 1.0f, 0.8f};
        return o->AddComponent<ExplosiveObject>();
    }
    static const std::vector<float>& Hits(eng::GameObject* o) { return o->GetComponent<DamageLog>()->hits; }
    // Reads the body straight from the component, so it needs a target made with body = true.
    static glm::vec3 Velocity(eng::GameObject* o) { return o->GetComponent<eng::Rigidbody>()->velocity(); }
};

// The expected numbers fit a linear fall-off from 200 at the centre to nothing at 7 m: 200 x (1 -
// 3.5 / 7) = 100 for near and 200 x (1 - 6.97 / 7) = 0.86 for edge. That leaves edge within the
// push but under the damage threshold of 1, while out, at 9 m, is beyond both.
TEST_F(HazardsTest, BarrelDamageFallsOffWithDistanceAndStopsBelowOne) {
    ExplosiveObject* barrel = Barrel();
    eng::GameObject* near = Target({3.5f, 0.0f, 0.0f});
    eng::GameObject* edge = Target({0.0f, 0.0f, 6.97f});  // 200 x 0.0043 < 1: no message, still a push
    eng::GameObject* out = Target({0.0f, 0.0f, -9.0f});
    Frames(1);
    barrel->StartCoroutine("Detonate");
    Run(0.1);
    EXPECT_TRUE(Hits(near).empty()) << "the blast waits damageDelay";
    // With the 0.1 s above this makes 0.3 s, so the delay has to end between the two checks. The
    // other barrel tests run the same 0.3 s in one go.
    Run(0.2);
    ASSERT_EQ(Hits(near).size(), 1u);
    EXPECT_NEAR(Hits(near)[0], 100.0f, 0.5f);
    EXPECT_TRUE(Hits(edge).empty());
    EXPECT_GT(Velocity(edge).z, 0.0f) << "pushed away from the barrel";
    EXPECT_GT(Velocity(near).x, 0.0f);
    EXPECT_TRUE(Hits(out).empty());
    // The exact comparison works because gravity is off: a body that gets no push keeps its zero
    // velocity, and even a tiny impulse would show.
    EXPECT_EQ(Velocity(out), glm::vec3(0.0f));
    Frames(2);
    EXPECT_EQ(eng::GameObject::Find("Barrel"), nullptr) << "removed once its (silent) sound is over";
}

TEST_F(HazardsTest, BlastHitsEachReceiverAndBodyOnceWhateverItsColliders) {
    ExplosiveObject* barrel = Barrel();
    // One character with a head and a body box under it, and one body with two colliders.
    eng::GameObject* enemy = Target({2.0f, 0.0f, 0.0f});
    eng::GameObject* head = Box("Head", {2.0f, 0.8f, 0.0f}, {0.3f, 0.3f, 0.3f});
    // Passing true keeps the world position, so Head stays at (2, 0.8, 0). Keeping the local
    // position instead would carry it to (4, 0.8, 0), away from its body.
    head->transform()->SetParent(enemy->transform(), true);
    eng::GameObject* single = Target({-2.0f, 0.0f, 0.0f});
    // Same mass and same 2 m distance as twice, so one push each gives both the same speed. A push
    // per collider would roughly double the speed of twice, far outside the 5 per cent allowed
    // below.
    single->GetComponent<eng::Rigidbody>()->mass = 4.0f;
    eng::GameObject* twice = Target({0.0f, 0.0f, 2.0f});
    twice->GetComponent<eng::Rigidbody>()->mass = 4.0f;
    Box("Second", {0.5f, 0.0f, 2.0f}, {0.3f, 0.3f, 0.3f})->transform()->SetParent(twice->transform(), true);
    Frames(1);
    barrel->StartCoroutine("Detonate");
    Run(0.3);
    EXPECT_EQ(Hits(enemy).size(), 1u);
    EXPECT_EQ(Hits(twice).size(), 1u);
    // Lengths are compared because the two bodies are pushed in different directions, one along -x
    // and the other mainly along z.
    EXPECT_NEAR(glm::length(Velocity(twice)), glm::length(Velocity(single)),
                0.05f * glm::length(Velocity(single)))
        << "a body with two colliders in range is pushed like a body with one";
}

TEST_F(HazardsTest, WallBetweenBlocksDamageAndPush) {
    ExplosiveObject* barrel = Barrel();
    // Fills x from 1.9 to 2.1 and cuts the straight line from the barrel to hidden. At the same
    // 3.5 m with no wall the fall-off test expects 100 damage, so distance cannot explain an empty
    // log here.
    Box("Wall", {2.0f, 0.0f, 0.0f}, {0.2f, 4.0f, 4.0f});
    eng::GameObject* hidden = Target({3.5f, 0.0f, 0.0f});
    Frames(1);
    barrel->StartCoroutine("Detonate");
    Run(0.3);
    EXPECT_TRUE(Hits(hidden).empty());
    EXPECT_EQ(Velocity(hidden), glm::vec3(0.0f));
}

// Two MineExplosion components work as a pair: the tests read triggered on the one with the solid
// box and detonated on the one with the child sphere, which is marked isRadiusCollider. The child
// keeps its zero local position, so both share one centre.
class MineTest : public HazardsTest {
protected:
    void SetUp() override {
        HazardsTest::SetUp();
        eng::GameObject* body = Box("Mine", {0.0f, 0.0f, 0.0f}, {0.4f, 0.1f, 0.4f});
        mine = body->AddComponent<MineExplosion>();
        eng::GameObject* zone = eng::GameObject::Create("Trigger");
        zone->transform()->SetParent(body->transform(), false);
        auto* sphere = zone->AddComponent<eng::SphereCollider>();
        sphere->radius = 2.0f;
        sphere->isTrigger = true;
        trigger = zone->AddComponent<MineExplosion>();
        trigger->isRadiusCollider = true;
    }
    /// A body on layer 0 rolling into the trigger from 4 m away.
    static eng::GameObject* Roller(float z) {
        eng::GameObject* o = Target({0.0f, 0.0f, z});
        // The sign points the velocity at the origin. The front face starts at 3.8 m and meets the
        // 2 m sphere after 1.8 / 6 = 0.3 s, which is why the tests run for 0.4 s.
        o->GetComponent<eng::Rigidbody>()->SetVelocity({0.0f, 0.0f, z > 0 ? -6.0f : 6.0f});
        return o;
    }
    MineExplosion* mine = nullptr;
    MineExplosion* trigger = nullptr;
};

TEST_F(MineTest, RollingBodyArmsItAndEveryTargetInSightTakesTheWholeDamage) {
    eng::GameObject* far = Target({2.9f, 0.0f, 0.0f}, false);  // within 1.5 x 2 m: no fall-off
    // Even its near face, at 3.1 m, lies outside the reach of 1.5 x 2 = 3 m.
    eng::GameObject* beyond = Target({-3.3f, 0.0f, 0.0f}, false);
    Frames(1);
    EXPECT_FLOAT_EQ(mine->radius, 2.0f);
    eng::GameObject* roller = Roller(4.0f);
    Run(0.4);  // reaches the trigger after about 0.3 s
    ASSERT_TRUE(mine->triggered);
    EXPECT_TRUE(Hits(far).empty()) << "the beep comes first, the blast damageDelay later";
    Run(0.3);
    ASSERT_EQ(Hits(far).size(), 1u);
    EXPECT_FLOAT_EQ(Hits(far)[0], 200.0f);
    // The body that set the mine off is still within reach when the blast comes, so it is hit like
    // any bystander.
    EXPECT_EQ(Hits(roller).size(), 1u);
    EXPECT_TRUE(Hits(beyond).empty());
    EXPECT_EQ(eng::GameObject::Find("Mine"), nullptr);
}

TEST_F(MineTest, SecondBodyCannotArmItAgain) {
    Frames(1);
    Roller(4.0f);
    Run(0.4);
    ASSERT_TRUE(trigger->detonated);
    EXPECT_FALSE(trigger->GetComponent<eng::SphereCollider>()->enabled);
    // The spent mine may already have removed itself once its blast sound ended; a mine that is
    // gone cannot be armed either, so only a live one is asked.
    const eng::Ref<MineExplosion> body = mine;
    body->triggered = false;  // would show a second arming
    // Comes from the opposite side at the same speed, so 0.4 s is again long enough to reach the
    // place where the sphere was active.
    Roller(-4.0f);
    Run(0.4);
    if (body) {
        EXPECT_FALSE(body->triggered);
    }
}

TEST_F(MineTest, EntryJustAfterWorldRecentringIsIgnored) {
    eng::GameObject* rig = eng::GameObject::Create("Rig");
    auto* recenter = rig->AddComponent<WorldRecenter>();
    Frames(1);
    trigger->WorldRecenterComponent = recenter;
    recenter->worldRecenterTime = eng::Time::time() + 0.2f;  // the roller arrives within 0.2 s of it
    Roller(4.0f);
    Run(0.4);
    EXPECT_FALSE(mine->triggered);
    // An ignored entry must not use the trigger up: the sphere stays enabled, unlike after a real
    // arming, so a later body can still set the mine off.
    EXPECT_TRUE(trigger->GetComponent<eng::SphereCollider>()->enabled);
}

// The player's blood is kept by PlayerRManager and not by the scene object, so it outlasts a
// Player and has to be set back to 100 by hand.
class VolumeTest : public HazardsTest {
protected:
    void SetUp() override {
        eng::Store().Close();
        HazardsTest::SetUp();
        GameR::gameManager = std::make_unique<GameManagerR>();
        GameR::SetGameState(GameState::GAMEPLAY);
        PlayerRManager::GetPlayer()->blood = 100.0f;
    }
    void TearDown() override {
        // The base class tears down while gameManager still exists, so code that runs during it
        // can still reach the manager.
        HazardsTest::TearDown();
        GameR::gameManager.reset();
        GameR::SetGameState(GameState::NONE);
        eng::Store().Close();
    }
    template <class V>
    static V* Volume() {
        eng::GameObject* o = Box("Volume", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
        o->GetComponent<eng::BoxCollider>()->isTrigger = true;
        return o->AddComponent<V>();
    }
    /// A body 3 m from the volume along `from`, moving through it at 8 m/s.
    static eng::GameObject* Mover(const char* name, const glm::vec3& from, bool player) {
        // The timing relies on from being a unit vector: the front face starts at 2.75 m and meets
        // the volume's face at 1 m after 1.75 / 8 = 0.22 s, well within the 0.5 s the tests run.
        eng::GameObject* o = Box(name, 3.0f * from, {0.5f, 0.5f, 0.5f});
        o->AddComponent<eng::Rigidbody>()->SetVelocity(-8.0f * from);
        if (player) o->AddComponent<FPSPlayer>()->enabled = false;  // only its damage receiver is used
        return o;
    }
};

TEST_F(VolumeTest, KillVolumeKillsThePlayerAndDestroysAnythingElse) {
    Volume<InstantDeathCollider>();
    Mover("Weapon", {1, 0, 0}, false);
    Mover("Player", {-1, 0, 0}, true);
    Run(0.5);
    EXPECT_EQ(eng::GameObject::Find("Weapon"), nullptr);
    EXPECT_NE(eng::GameObject::Find("Player"), nullptr) << "the player is killed, not removed";
    EXPECT_LE(PlayerRManager::GetPlayer()->blood, 0.0f);
}

TEST_F(VolumeTest, CrushZoneKillsThePlayerOnceAndLeavesOthers) {
    auto* crush = Volume<ElevatorCrushCollider>();
    // The crate goes through first to show that something other than the player neither gets
    // destroyed nor uses the zone up.
    Mover("Crate", {0, 0, 1}, false);
    Run(0.5);
    EXPECT_NE(eng::GameObject::Find("Crate"), nullptr);
    EXPECT_FALSE(crush->fxPlayed);
    Mover("Player", {-1, 0, 0}, true);
    Run(0.5);
    EXPECT_TRUE(crush->fxPlayed);
    EXPECT_LE(PlayerRManager::GetPlayer()->blood, 0.0f);
    PlayerRManager::GetPlayer()->blood = 100.0f;  // a restarted player walks in again: the zone is spent
    // With blood and game state both put back, only the spent zone can explain why Player2 leaves
    // the blood at 100.
    GameR::SetGameState(GameState::GAMEPLAY);
    Mover("Player2", {0, 0, -1}, true);
    Run(0.5);
    EXPECT_FLOAT_EQ(PlayerRManager::GetPlayer()->blood, 100.0f);
}

}  // namespace
