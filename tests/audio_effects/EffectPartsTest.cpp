// The pieces effect templates carry (screen-scaled bursts, camera-facing spinners, fading decals)
// and the spawner's zombie explosion, fire effect and camera gap.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "audio_effects/BBFull.h"
#include "audio_effects/EffectAdapte.h"
#include "audio_effects/EffectsManagerR.h"
#include "audio_effects/FadeOutDecals.h"
#include "core/GamePlayR.h"
#include "core/GameResR.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "screens/AdjustGui.h"
#include "tests/audio_effects/AudioEffectsTest.h"
#include "tests/support/LogCapture.h"

namespace {

using audiotest::AudioEffectsTest;

// Covers components that effect templates carry. Each test builds its own objects and then runs
// frames, since the components do their work as the engine updates them.
class EffectPartsTest : public AudioEffectsTest {
protected:
    // The name is left to the caller because a billboard follows only a camera called MainCamera,
    // and one test needs a camera with another name.
    static eng::Camera* CameraAt(const char* name, const glm::vec3& at) {
        eng::GameObject* o = eng::GameObject::Create(name);
        o->transform()->SetPosition(at);
        return o->AddComponent<eng::Camera>();
    }
    /// Whether `t`'s forward axis points at `target`.
    static bool Faces(const eng::Transform* t, const glm::vec3& target) {
        // The dot product of two unit vectors is the cosine of the angle between them, so 0.999
        // allows about 2.6 degrees. The target must not be at the object's own position, where
        // there is no direction to normalize.
        return glm::dot(t->forward(), glm::normalize(target - t->position())) > 0.999f;
    }
};

TEST_F(EffectPartsTest, ABurstIsScaledToTheScreenOnce) {
    AdjustGui::xScale = 1.6f;  // 1280 x 720
    AdjustGui::yScale = 1.5f;
    eng::GameObject* o = eng::GameObject::Create("Burst");
    auto* ps = o->AddComponent<eng::ParticleSystem>();
    ps->startSize = 0.01f;
    ps->startSpeed = 0.002f;
    o->AddComponent<EffectAdapte>();
    // Three frames run, but the factor may be applied only once: the size becomes 0.01 x 1200 =
    // 12, while a second pass would give 14400.
    Frames(3);
    EXPECT_FLOAT_EQ(ps->startSize, 0.01f * 1200.0f);
    EXPECT_FLOAT_EQ(ps->startSpeed, 0.002f * 1200.0f);
}

TEST_F(EffectPartsTest, TheSpawnersEffectsAreWrittenForTheDesignScreenAndGrowWithTheRealOne) {
    eng::SetDataDir(GAME_DATA_DIR);
    // Captured so that a template that fails to load shows its log output in the assertion
    // message.
    testsupport::LogCapture log;
    AdjustGui::xScale = 1.6f;  // 1280 x 720: 1.5 times the 800 x 480 design
    AdjustGui::yScale = 1.5f;
    for (const char* name :
         {"BloodOutGreen", "BloodOutRed", "HitWall", "PlayerBloodOut", "ZombieDieExplosion"}) {
        const eng::TemplateRef effect = eng::LoadTemplate(std::string("templates/effects/") + name + ".json");
        ASSERT_NE(effect, nullptr) << name << "\n" << log.All();
        eng::GameObject* spawned = eng::Instantiate(effect);
        ASSERT_NE(spawned, nullptr) << name;
        auto* ps = spawned->GetComponent<eng::ParticleSystem>();
        ASSERT_NE(ps, nullptr) << name;
        Frames(1);
        // The smaller of the two scales counts: 0.06 x 1.5 = 0.09. Using 1.6 would give 0.096, far
        // outside the tolerance.
        EXPECT_NEAR(ps->startSize, 0.06f * 1.5f, 1e-5f) << name;
    }
}

TEST_F(EffectPartsTest, ABillboardFacesTheMainCameraAndSpinsAboutTheLineOfSight) {
    CameraAt("MainCamera", {0.0f, 0.0f, 10.0f});
    CameraAt("MainCamera", {10.0f, 0.0f, 0.0f});  // the last one found is taken
    eng::GameObject* o = eng::GameObject::Create("Spark");
    auto* bb = o->AddComponent<BBFull>();
    bb->Rot = 30.0f;
    bb->RotSpeed = 90.0f;
    Frames(1);
    EXPECT_TRUE(Faces(o->transform(), {10.0f, 0.0f, 0.0f}));
    Run(1.0);
    // Rot grows from its starting value instead of being reset: after 61 frames, about 1.017 s, it
    // is near 30 + 91.5 = 121.5 degrees.
    EXPECT_NEAR(bb->Rot, 30.0f + 90.0f * eng::Time::time(), 0.5f);
    EXPECT_TRUE(Faces(o->transform(), {10.0f, 0.0f, 0.0f}));
    // An orientation along the line of sight without any roll; only its up axis is used, as the
    // zero mark for measuring the roll.
    const glm::quat look = glm::quatLookAt(glm::vec3(-1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::vec3 rolledUp = o->transform()->up();
    // The clamp keeps a dot product that rounding has pushed just past 1 from turning acos into
    // NaN.
    const float roll =
        glm::degrees(std::acos(std::clamp(glm::dot(rolledUp, look * glm::vec3(0, 1, 0)), -1.0f, 1.0f)));
    // acos yields 0 to 180 degrees only, so the expected angle is folded into the same range:
    // 121.5 stays as it is, while 270 would become 90.
    const float expected = std::fmod(bb->Rot, 360.0f);
    EXPECT_NEAR(roll, expected > 180.0f ? 360.0f - expected : expected, 0.5f);
}

// A camera does exist here, but under another name. Rot stays at 0 too, so the spin does not build
// up unseen while there is nothing to face.
TEST_F(EffectPartsTest, ABillboardWithoutACameraNamedMainCameraNeverTurns) {
    CameraAt("WeaponCamera", {0.0f, 0.0f, 10.0f});
    eng::GameObject* o = eng::GameObject::Create("Spark");
    auto* bb = o->AddComponent<BBFull>();
    bb->RotSpeed = 90.0f;
    Run(0.5);
    EXPECT_EQ(o->transform()->rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(bb->Rot, 0.0f);
}

TEST_F(EffectPartsTest, ADecalFadesAfterItsTimeAndGoesWithItsSurface) {
    eng::GameObject* wall = eng::GameObject::Create("Wall");
    auto* wallMesh = wall->AddComponent<eng::MeshRenderer>();
    eng::GameObject* decal = eng::GameObject::Create("Decal");
    decal->transform()->SetParent(wall->transform());
    auto* mark = decal->AddComponent<eng::MeshRenderer>();
    auto* fade = decal->AddComponent<FadeOutDecals>();
    fade->markDuration = 1;
    fade->hitMesh = wallMesh;
    Run(0.9);
    EXPECT_FLOAT_EQ(mark->material()->color().a, 1.0f);
    Run(0.6);  // 0.5 s of fading
    EXPECT_NEAR(mark->material()->color().a, 0.5f, 0.05f);
    Run(1.0);
    EXPECT_LT(mark->material()->color().a, 0.0f) << "not clamped";
    // Turning off the hit surface's renderer is the signal that the surface is gone.
    wallMesh->enabled = false;
    Frames(1);
    EXPECT_EQ(eng::GameObject::Find("Wall"), nullptr) << "the decal removes the surface object it sits under";
}

// The decal removes its parent when the surface goes. Here it has none, so both objects must
// survive and the log must name the decal.
TEST_F(EffectPartsTest, ADecalAtTheRootOfTheSceneStaysAndSaysWhy) {
    // Capturing has to begin before the frames that write the message.
    testsupport::LogCapture log;
    eng::GameObject* wall = eng::GameObject::Create("Wall");
    auto* wallMesh = wall->AddComponent<eng::MeshRenderer>();
    eng::GameObject* decal = eng::GameObject::Create("Decal");
    decal->AddComponent<FadeOutDecals>()->hitMesh = wallMesh;
    wallMesh->enabled = false;
    Frames(3);
    EXPECT_NE(eng::GameObject::Find("Decal"), nullptr);
    EXPECT_NE(eng::GameObject::Find("Wall"), nullptr);
    EXPECT_NE(log.All().find("FadeOutDecals on \"Decal\": no parent"), std::string::npos) << log.All();
}

// Sets up the effect spawner with its resources on one object. Tests call the spawner directly and
// look for the results among the scene's root objects.
class SpawnerTest : public AudioEffectsTest {
protected:
    void SetUp() override {
        AudioEffectsTest::SetUp();
        eng::GameObject* games = eng::GameObject::Create("Games");
        res = games->AddComponent<GameResR>();
        res->zombieDieExplosion = eng::LoadTemplate("templates/effects/ZombieDieExplosion.json");
        res->hitWallEffect = eng::LoadTemplate("templates/effects/HitWall.json");
        // The static pointer is set before the manager is added, so it is in place before the
        // manager runs at all.
        GamePlayR::gameRes = res;
        effects = games->AddComponent<EffectsManagerR>();
        Run(0.5);
    }
    // Counts root objects with exactly this name. Spawned effects bear the root name of their
    // template, so the tests take the name from there.
    static int Count(const std::string& name) {
        int n = 0;
        for (eng::GameObject* o : eng::SceneManager::RootObjects()) n += o->name == name ? 1 : 0;
        return n;
    }
    GameResR* res = nullptr;
    EffectsManagerR* effects = nullptr;
};

TEST_F(SpawnerTest, ZombieExplosionsHaveNoLimitAndFaceTheCamera) {
    eng::GameObject* cam = eng::GameObject::Create("MainCamera");
    cam->AddComponent<eng::Camera>();
    // The camera is turned away from the default direction, so an effect left unturned would fail
    // the check below.
    cam->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    ASSERT_NE(res->zombieDieExplosion, nullptr);
    const std::string name = res->zombieDieExplosion->rootName();
    // All three are requested at the same spot with no frame in between, so any limit on rate or
    // number would show up in the count.
    for (int i = 0; i < 3; ++i) effects->PlayZombieDieExplosion({1.0f, 0.0f, 2.0f});
    EXPECT_EQ(Count(name), 3);
    for (eng::GameObject* o : eng::SceneManager::RootObjects())
        if (o->name == name) {
            EXPECT_EQ(o->transform()->position(), glm::vec3(1.0f, 0.0f, 2.0f));
            EXPECT_GT(glm::dot(o->transform()->forward(), cam->transform()->forward()), 0.999f);
        }
}

// A missing camera costs the effect only its turn towards the view: the object is still created,
// and the log tells why it was not turned.
TEST_F(SpawnerTest, WithoutAMainCameraEffectsAreStillMadeUnturnedAndTheGapIsLogged) {
    testsupport::LogCapture log;
    effects->PlayHitWallEffect({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Count(res->hitWallEffect->rootName()), 1);
    EXPECT_NE(log.All().find("no main camera"), std::string::npos) << log.All();
}

TEST_F(SpawnerTest, TheFireEffectMovesToTheGivenTransformAndPlays) {
    eng::GameObject* fire = eng::GameObject::Create("Fire");
    auto* ps = fire->AddComponent<eng::ParticleSystem>();
    // With automatic play off, isPlaying can become true only through PlayFireEffect.
    ps->playOnAwake = false;
    // Unlike the template effects this is one object already in the scene, which is moved and
    // replayed, not created anew for each shot.
    res->fireEffect = fire;
    eng::GameObject* at = eng::GameObject::Create("Muzzle");
    at->transform()->SetPosition({3.0f, 1.0f, 0.0f});
    // The turn makes the test notice if only the position were taken over from the muzzle.
    at->transform()->SetEulerAngles({0.0f, 45.0f, 0.0f});
    Frames(1);
    effects->PlayFireEffect(at->transform());
    EXPECT_EQ(fire->transform()->position(), glm::vec3(3.0f, 1.0f, 0.0f));
    EXPECT_GT(glm::dot(fire->transform()->forward(), at->transform()->forward()), 0.999f);
    EXPECT_TRUE(ps->isPlaying());
    effects->PlayFireEffect(nullptr);  // nothing to follow: nothing moves
    EXPECT_EQ(fire->transform()->position(), glm::vec3(3.0f, 1.0f, 0.0f));
}

}  // namespace
