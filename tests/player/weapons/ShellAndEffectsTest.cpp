// Ejected shells on real physics, and the impact effect and sound of a hit by surface.

#include "WeaponTestSupport.h"
#include "core/WeaponR.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/PlayerRManager.h"
#include "player/PlayerWeapons.h"
#include "player/ShellEjection.h"
#include "player/WeaponBehavior.h"
#include "player/WeaponEffects.h"

namespace weapontest {
namespace {

// Fires the rig or hands a ray-cast hit straight to WeaponEffects, then looks for the objects this
// leaves in the scene by their names. Shells and impacts have a limited life, so the tests check
// both that they appear and that they go once enough simulated time has passed. The surface tests
// skip the shot and call ImpactEffects themselves, which ties one hit to one effect and at most
// one sound. Effects, shells and voices share one scene, so counts are taken as a difference or in
// a fresh scene wherever earlier objects could mix in.
constexpr int kM4 = 4;
constexpr int kPistol = 9;
constexpr int kShotgun = 17;

/// Every live object named `name`, searched through the whole hierarchy.
std::vector<eng::GameObject*> AllNamed(const std::string& name) {
    std::vector<eng::GameObject*> found;
    // An explicit stack replaces recursion, and objects come out in no promised order. The result
    // holds raw pointers, so a caller that steps time and looks again must keep an eng::Ref
    // instead.
    std::vector<eng::Transform*> open;
    for (eng::GameObject* root : eng::SceneManager::RootObjects()) open.push_back(root->transform());
    while (!open.empty()) {
        eng::Transform* t = open.back();
        open.pop_back();
        if (t->gameObject()->name == name) found.push_back(t->gameObject());
        for (size_t i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
    }
    return found;
}

eng::RaycastHit CastAt(const glm::vec3& target) {
    eng::RaycastHit hit;
    const glm::vec3 from{0.0f, 1.9f, 0.0f};
    // A gtest ASSERT needs a function that returns void, so this is an EXPECT. On a miss the test
    // is marked failed and the default hit is still returned.
    EXPECT_TRUE(eng::Physics::Raycast(from, target - from, hit, 100.0f));
    return hit;
}

TEST_F(WeaponTest, AShotEjectsAShellThatFallsAwayAndIsRemovedAfterItsDuration) {
    BuildRig(kPistol);
    Settle();
    Tap();
    std::vector<eng::GameObject*> shells = AllNamed("ShellRB");
    ASSERT_EQ(shells.size(), 1u);
    ASSERT_EQ(AllNamed("ShellMesh").size(), 1u);
    // The Ref reads as null once the object is destroyed, which is what the last checks rely on.
    eng::Ref<eng::GameObject> shell = shells[0];
    EXPECT_TRUE(shell->transform()->IsChildOf(rig.weapons->weaponOrder[kPistol + 1]->transform()));
    Run(0.5f);
    EXPECT_EQ(shell->transform()->parent(), nullptr) << "detached once 0.35 s have passed on the ground";
    EXPECT_FALSE(shell->GetComponent<ShellEjection>()->parentState);
    // The checkpoints are 0.5 s, 2.5 s and 5.5 s after the shot: detached, then at rest on the
    // floor, then removed.
    Run(2.0f);
    EXPECT_LT(shell->transform()->position().y, 0.2f) << "it fell to the floor";
    EXPECT_FALSE(shell->GetComponent<ShellEjection>()->soundState) << "it clinked on landing";
    EXPECT_FALSE(shell->GetComponent<eng::Rigidbody>()->isInWorld()) << "lying on the floor it rests";
    Run(3.0f);  // 5.5 s after the shot
    EXPECT_FALSE(shell) << "gone after shellDuration";
    EXPECT_TRUE(AllNamed("ShellMesh").empty());
}

TEST_F(WeaponTest, AShellLandingOnAPlatformIsRemovedAtOnce) {
    BuildRig(kPistol);
    Settle();
    MakeWall({0.0f, 1.2f, 0.3f}, {10.0f, 0.1f, 10.0f}, ShellEjection::kPlatformLayer);
    Frames(1);
    Tap();
    eng::Ref<eng::GameObject> shell = AllNamed("ShellRB").at(0);
    // 1.5 s is well inside a shell's normal life, as one on the floor still exists after 2.5 s.
    // The removal must therefore come from the platform layer.
    Run(1.5f);
    EXPECT_FALSE(shell);
}

TEST_F(WeaponTest, ShellsNeedBothTemplates) {
    BuildRig(kPistol);
    Settle();
    // Just the visible mesh is taken away, and the physics body must then not be spawned either.
    Current().shellTemplateMesh = nullptr;
    Tap();
    EXPECT_TRUE(AllNamed("ShellRB").empty());
}

TEST_F(WeaponTest, ImpactsPickTheirEffectAndSoundBySurface) {
    BuildRig(kM4);
    Settle();
    WeaponEffects* effects = rig.root->GetComponent<WeaponEffects>();
    // Layers 27 to 31 have their own effects, and layer 0 stands for a surface without one and
    // falls back to brick. Brick, concrete and sand share the default sounds.
    const struct {
        int layer;
        const char* effect;
        const std::vector<eng::AudioClipPtr>* sounds;
    } cases[] = {
        {27, "ImpactBrick", &effects->defaultImpactSounds},
        {28, "ImpactMetal", &effects->metalImpactSounds},
        {29, "ImpactWood", &effects->woodImpactSounds},
        {30, "ImpactConcrete", &effects->defaultImpactSounds},
        {31, "ImpactSand", &effects->defaultImpactSounds},
        {0, "ImpactBrick", &effects->defaultImpactSounds},
    };
    float x = -6.0f;  // side by side, so no wall shades another
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        // Brick appears in the first and the last row, and the first effect may still be alive at
        // the last, so the growth is checked and not the total.
        const size_t before = AllNamed(c.effect).size();
        MakeWall({x, 1.9f, 5.0f}, {1.0f, 1.0f, 0.2f}, c.layer);
        Frames(1);
        effects->ImpactEffects(CastAt({x, 1.9f, 5.0f}));
        EXPECT_EQ(AllNamed(c.effect).size(), before + 1);
        // Membership is enough here, since the sound may be any clip of the list.
        EXPECT_NE(std::find(c.sounds->begin(), c.sounds->end(), effects->hitSound), c.sounds->end());
        x += 2.5f;
    }
}

TEST_F(WeaponTest, ImpactEffectsRemoveThemselvesSoABurstLeavesNothingBehind) {
    // The record is changed before the rig is built. 150 rounds cover the 120 shots, so no reload
    // interrupts the burst.
    Record(kM4).bulletsPerClip = 150;  // one magazine for the whole burst
    Record(kM4).bullets = 150;
    BuildRig(kM4);
    Settle();
    MakeWall({0.0f, 2.0f, 8.0f}, {40.0f, 30.0f, 0.5f}, 30);
    Frames(1);
    // Taken after the wall is made, so the wall does not count as something left behind.
    const size_t before = eng::SceneManager::RootObjects().size();
    Hold(true);
    // The frame limit of 1800 ends the loop if the gun stops firing, and the assertion below then
    // reports the short count.
    for (int frame = 0; frame < 60 * 30 && PlayerRManager::GetPlayer()->shootCount < 120; ++frame) Frames(1);
    Hold(false);
    ASSERT_EQ(PlayerRManager::GetPlayer()->shootCount, 120);
    EXPECT_FALSE(AllNamed("ImpactConcrete").empty()) << "the shots hit the wall";
    Run(6.0f);  // past the impacts' life and the shells' 5 s
    EXPECT_TRUE(AllNamed("ImpactConcrete").empty());
    // Two extra roots are tolerated. A single object left by each shot would already add 120.
    EXPECT_LE(eng::SceneManager::RootObjects().size(), before + 2) << "120 shots left their objects behind";
}

TEST_F(WeaponTest, AnEnemyHitBleedsWithoutAnImpactSound) {
    BuildRig(kM4);
    Settle();
    WeaponEffects* effects = rig.root->GetComponent<WeaponEffects>();
    MakeTarget({0.0f, 0.2f, 6.0f});
    Frames(1);
    effects->ImpactEffects(CastAt({0.0f, 1.9f, 6.0f}));
    EXPECT_EQ(AllNamed("ImpactBlood").size(), 1u);
    // A null hitSound shows that no clip was picked at all, and the search for a voice shows that
    // none was played.
    EXPECT_EQ(effects->hitSound, nullptr);
    EXPECT_TRUE(AllNamed("One shot audio").empty());
}

TEST_F(WeaponTest, ImpactVolumeFollowsTheWeaponKind) {
    const struct {
        int gun;
        float volume;
    } cases[] = {{kShotgun, 0.35f}, {kPistol, 1.0f}, {kM4, 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gun);
        // gtest has already called SetUp for this test, so each pass closes the open fixture first
        // and starts a new one. The last one is closed by gtest itself. Without this, voices from
        // an earlier weapon would break the count of one below.
        TearDown();
        SetUp();
        BuildRig(c.gun);
        Settle();
        MakeWall({0.0f, 1.9f, 5.0f}, {1.0f, 1.0f, 0.2f}, 30);
        Frames(1);
        rig.root->GetComponent<WeaponEffects>()->ImpactEffects(CastAt({0.0f, 1.9f, 5.0f}));
        const std::vector<eng::GameObject*> voices = AllNamed("One shot audio");
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_FLOAT_EQ(voices[0]->GetComponent<eng::AudioSource>()->volume, c.volume);
    }
}

TEST_F(WeaponTest, UnsetEffectsAndEmptySoundListsAreSkipped) {
    BuildRig(kM4);
    Settle();
    WeaponEffects* effects = rig.root->GetComponent<WeaponEffects>();
    // Layer 30 uses the concrete effect and the default sounds, so a single hit meets both the
    // unset template and the empty list.
    effects->concreteEffect = nullptr;
    effects->defaultImpactSounds.clear();
    MakeWall({0.0f, 1.9f, 5.0f}, {1.0f, 1.0f, 0.2f}, 30);
    Frames(1);
    testsupport::LogCapture log;
    effects->ImpactEffects(CastAt({0.0f, 1.9f, 5.0f}));
    EXPECT_TRUE(AllNamed("ImpactConcrete").empty());
    EXPECT_TRUE(AllNamed("One shot audio").empty());
    EXPECT_EQ(log.Errors(), 0) << log.All();
}

}  // namespace
}  // namespace weapontest
