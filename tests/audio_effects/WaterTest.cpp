// The water volume on the real physics world: how deep the walker counts as swimming and below
// water, when the underwater look and sound come and go, splashes, ripples and the wake.

#include <glm/vec3.hpp>
#include <string>

#include "audio_effects/WaterSimple.h"
#include "audio_effects/WaterZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/PlayerWeapons.h"
#include "tests/audio_effects/AudioEffectsTest.h"
#include "tests/support/LogCapture.h"

namespace {

using audiotest::AudioEffectsTest;

/// Audible one-shots of `clip` now in the scene.
int OneShots(const eng::AudioClipPtr& clip) {
    // A one-shot is recognised by its object's name and its clip pointer, and counts for as long
    // as the object exists. Tests that count repeatedly must let the earlier one end first.
    int n = 0;
    for (eng::GameObject* o : eng::SceneManager::RootObjects())
        if (auto* s = o->GetComponent<eng::AudioSource>();
            o->name == "One shot audio" && s && s->clip == clip)
            ++n;
    return n;
}

// Builds a small scene around one WaterZone. Tests move the player and camera by hand, run a few
// frames and read back what the zone wrote to the walker, the render settings, the audio sources
// and the particle systems.
class WaterTest : public AudioEffectsTest {
protected:
    void SetUp() override {
        AudioEffectsTest::SetUp();
        ASSERT_TRUE(eng::Physics::Install("bullet"));
        eng::Physics::SetGravity({0.0f, 0.0f, 0.0f});
        // These fog values are the look above water; the tests expect exactly this colour and
        // start distance back after surfacing.
        eng::RenderSettings::fog = true;
        eng::RenderSettings::fogColor = {0.9f, 0.9f, 0.9f, 1.0f};
        eng::RenderSettings::fogStartDistance = 40.0f;

        // The volume's top face is the surface, at y = 0.
        eng::GameObject* water = eng::GameObject::Create("Water");
        // The box is 4 high and centred at -2, so it reaches from -4 up to 0, and 10 to each side
        // in x and z.
        water->transform()->SetPosition({0.0f, -2.0f, 0.0f});
        auto* box = water->AddComponent<eng::BoxCollider>();
        box->size = {20.0f, 4.0f, 20.0f};
        box->isTrigger = true;

        player = eng::GameObject::Create("Player");
        player->tag = "Player";
        auto* capsule = player->AddComponent<eng::CapsuleCollider>();
        // With height 2 the capsule's top is 1 above the object's position, the offset that Place
        // subtracts.
        capsule->height = 2.0f;
        capsule->radius = 0.4f;
        // Kinematic, so the body stays where the test puts it instead of being pushed by the
        // simulation.
        player->AddComponent<eng::Rigidbody>()->isKinematic = true;
        walker = player->AddComponent<FPSRigidBodyWalker>();
        walker->enabled = false;  // only its flags are read and written here
        // An entry with this flag set counts as walking in and makes no splash; the splash test
        // clears it to fall in.
        walker->grounded = true;
        steps = player->AddComponent<Footsteps>();
        steps->enabled = false;
        // Half a second long, which fixes how long the splash test must wait between two counts.
        steps->waterLand = eng::AudioClip::Create("waterLand", 0.5);

        weapons = eng::GameObject::Create("Weapons")->AddComponent<PlayerWeapons>();
        weapons->enabled = false;

        camera = eng::GameObject::Create("MainCamera");
        camera->AddComponent<eng::Camera>();

        music = eng::GameObject::Create("Music")->AddComponent<eng::AudioSource>();
        music->clip = eng::AudioClip::Create("music", 30.0);
        // Looping keeps the source playing however many frames a test runs, so silence can only
        // mean that the zone paused it.
        music->loop = true;

        ripple = eng::GameObject::Create("Ripple")->AddComponent<eng::ParticleSystem>();
        particles = eng::GameObject::Create("Particles")->AddComponent<eng::ParticleSystem>();
        eng::GameObject* trailRoot = eng::GameObject::Create("Trail");
        trail = eng::GameObject::Create("Wake")->AddComponent<eng::ParticleSystem>();
        trail->loop = false;
        trail->transform()->SetParent(trailRoot->transform());
        eng::GameObject* splashRoot = eng::GameObject::Create("Splash");
        for (const char* name : {"Spray", "FastSplash"}) {
            auto* ps = eng::GameObject::Create(name)->AddComponent<eng::ParticleSystem>();
            ps->loop = false;
            ps->playOnAwake = false;
            ps->transform()->SetParent(splashRoot->transform());
        }

        // The scene's sun, which no volume points at: the water finds it by its name.
        sun = eng::GameObject::Create("Sun")->AddComponent<eng::Light>();
        // Known starting colour, which the sun test expects again after surfacing.
        sun->color = kDaylight;

        // The zone is added last, when the sun it looks up and the objects assigned below already
        // exist. Its references are all set before the first frame runs.
        zone = water->AddComponent<WaterZone>();
        zone->playerObj = player;
        zone->weaponObj = weapons->gameObject();
        zone->underwaterSound = eng::AudioClip::Create("underwater", 5.0);
        zone->aboveWaterAudioSources = {music};
        zone->rippleEffect = ripple;
        zone->particlesEffect = particles;
        zone->splashTrail = trailRoot->transform();
        zone->waterSplash = splashRoot->transform();
        zone->underwaterFogColor = {0.1f, 0.2f, 0.3f, 1.0f};
        // The first frame must see the player outside the volume, so that a test's own placement
        // is a real entry.
        PlaceOutside();
        Frames(1);
        music->Play();
    }

    void PlaceOutside() {
        // The capsule then spans 7 to 9, far above the surface at 0, and the camera goes up with
        // it.
        player->transform()->SetPosition({0.0f, 8.0f, 0.0f});
        camera->transform()->SetPosition({0.0f, 8.5f, 0.0f});
    }
    /// The player's top `top` above the surface (negative: below), the camera `cam` above it.
    void Place(float top, float cam) {
        // For a top of 0.3 the centre lies at -0.7 and the feet at -1.7.
        player->transform()->SetPosition({0.0f, top - 1.0f, 0.0f});
        camera->transform()->SetPosition({0.0f, cam, 0.0f});
    }

    eng::GameObject* player = nullptr;
    eng::GameObject* camera = nullptr;
    FPSRigidBodyWalker* walker = nullptr;
    Footsteps* steps = nullptr;
    PlayerWeapons* weapons = nullptr;
    eng::AudioSource* music = nullptr;
    eng::ParticleSystem* ripple = nullptr;
    eng::ParticleSystem* particles = nullptr;
    eng::ParticleSystem* trail = nullptr;
    WaterZone* zone = nullptr;
    eng::Light* sun = nullptr;
    static constexpr glm::vec4 kDaylight{1.0f, 0.95f, 0.85f, 1.0f};
};

TEST_F(WaterTest, DepthDecidesSwimmingAndBelowWaterFromThePlayersTop) {
    // The rule holds over the contradicting example: the thresholds are heights of the player's top
    // above the surface.
    struct Case {
        // The four heights bracket the limits: swimming begins somewhere between 0.7 and 0.55, and
        // below water between 0.55 and 0.45.
        float top;
        bool swimming, below;
    } cases[] = {{0.7f, false, false}, {0.55f, true, false}, {0.45f, true, true}, {-0.55f, true, true}};
    for (const Case& c : cases) {
        // The camera stays 5 above the surface, so only the player's depth is at work and the
        // underwater look stays out of it.
        Place(c.top, 5.0f);
        // Two 60 Hz frames last about 0.033 s, longer than one 0.02 s physics step, so at least
        // one step runs after each move. A single frame could pass without one.
        Frames(2);
        EXPECT_TRUE(walker->inWater) << c.top;
        EXPECT_EQ(walker->swimming, c.swimming) << c.top;
        EXPECT_EQ(walker->belowWater, c.below) << c.top;
        // Cleared by hand so that the next case shows the zone setting it anew: the last case
        // would otherwise pass on the value left by the one before.
        walker->belowWater = false;
    }
    // The player is still in the water from the last case, so the start time must stay put over
    // further frames.
    const float swimStart = walker->swimStartTime;
    Frames(5);
    EXPECT_EQ(walker->swimStartTime, swimStart) << "taken once per stay";
    PlaceOutside();
    Frames(2);
    EXPECT_FALSE(walker->inWater || walker->swimming || walker->belowWater);
    EXPECT_TRUE(walker->canWaterJump);
    EXPECT_FALSE(zone->swimTimeState);
}

TEST_F(WaterTest, TheUnderwaterLookComesWithTheCameraUnderAndGoesOnlyWhenItSurfacesInside) {
    // The player is in the water in both placements; only the camera moves, by 0.001, across the
    // limit.
    Place(0.3f, -0.019f);
    Frames(2);
    EXPECT_FALSE(zone->holdBreathState) << "the camera must be 0.02 under";
    EXPECT_FLOAT_EQ(eng::RenderSettings::fogStartDistance, 40.0f);

    // Exactly -0.02 already counts as under, so the limit is inclusive.
    Place(0.3f, -0.02f);
    Frames(2);
    ASSERT_TRUE(zone->holdBreathState);
    EXPECT_TRUE(walker->holdingBreath);
    EXPECT_EQ(eng::RenderSettings::fogColor, zone->underwaterFogColor);
    EXPECT_FLOAT_EQ(eng::RenderSettings::fogEndDistance, zone->underwaterLinearFogEnd);
    EXPECT_TRUE(zone->audioSource->isPlaying());
    EXPECT_FALSE(music->isPlaying()) << "sources above water pause";
    EXPECT_TRUE(particles->enableEmission);
    // Only red, green and blue are compared; they equal the underwater fog colour set in SetUp.
    EXPECT_EQ(glm::vec3(weapons->waterMuzzleFlashColor), glm::vec3(0.1f, 0.2f, 0.3f));
    const float dive = walker->diveStartTime;
    Frames(3);
    EXPECT_EQ(walker->diveStartTime, dive) << "taken once per dive";

    // The player's top stays at 0.3, inside the volume, so this is a surfacing and not an exit.
    Place(0.3f, 0.5f);
    Frames(2);
    EXPECT_FALSE(zone->holdBreathState);
    EXPECT_FALSE(walker->holdingBreath);
    EXPECT_EQ(eng::RenderSettings::fogColor, glm::vec4(0.9f, 0.9f, 0.9f, 1.0f));
    EXPECT_FLOAT_EQ(eng::RenderSettings::fogStartDistance, 40.0f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(zone->audioSource->isPlaying());
    EXPECT_FALSE(particles->enableEmission);
    EXPECT_EQ(glm::vec3(weapons->waterMuzzleFlashColor), glm::vec3(0.1f, 0.2f, 0.3f))
        << "the muzzle-flash colour is not restored";

    // Leaving while under water (through a side wall) keeps the look until the next surfacing inside.
    Place(0.3f, -1.0f);
    Frames(2);
    ASSERT_TRUE(zone->holdBreathState);
    PlaceOutside();
    Frames(2);
    EXPECT_FALSE(walker->holdingBreath);
    // PlaceOutside lifts the camera to 8.5 as well, yet the fog stays: leaving clears the held
    // breath but does not restore the look.
    EXPECT_EQ(eng::RenderSettings::fogColor, zone->underwaterFogColor);
    // Coming back in with the camera above the surface is what finally restores the fog.
    Place(0.3f, 0.5f);
    Frames(2);
    EXPECT_EQ(eng::RenderSettings::fogColor, glm::vec4(0.9f, 0.9f, 0.9f, 1.0f));
}

TEST_F(WaterTest, TheScenesSunTakesTheUnderwaterColourAndKeepsItWhenTheDiverLeavesBelowTheSurface) {
    // SetUp never assigns this reference, so finding the sun here proves the lookup by name.
    ASSERT_EQ(zone->SunlightObj.Get(), sun);
    zone->underwaterSunightColor = {0.1f, 0.3f, 0.35f, 1.0f};
    Place(0.3f, -0.5f);
    Frames(2);
    EXPECT_EQ(sun->color, zone->underwaterSunightColor);
    PlaceOutside();  // out through a side wall, the camera still under the surface
    Frames(2);
    EXPECT_EQ(sun->color, zone->underwaterSunightColor) << "leaving does not restore it";
    Place(0.3f, 0.5f);
    Frames(4);  // walked back in: the stay handling of the next steps surfaces it
    EXPECT_EQ(sun->color, kDaylight) << "surfacing inside a volume does";
}

TEST_F(WaterTest, OnlyEntriesFromTheAirSplash) {
    // The capsule spans -0.5 to 1.5, so it overlaps the volume while its top is well above the
    // swimming depth.
    Place(1.5f, 5.0f);  // walked in, feet on the bottom
    Frames(2);
    EXPECT_EQ(OneShots(steps->waterLand), 0);
    PlaceOutside();
    Frames(2);
    walker->grounded = false;  // falling in
    Place(1.5f, 5.0f);
    Frames(2);
    EXPECT_EQ(OneShots(steps->waterLand), 1);
    EXPECT_FLOAT_EQ(zone->splashPos.y, -0.15f) << "the low splash is placed last";
    EXPECT_TRUE(walker->inWater) << "a splashing entry runs the stay handling at once";

    // The tagged rifle is tried on both sides of a depth limit near -0.3. The two untagged objects
    // share one depth and differ only in name, so the name alone decides between them.
    struct Case {
        const char* tag;
        const char* name;
        float y;
        bool splashes;
    } objects[] = {{"Usable", "Rifle", -0.29f, true},
                   {"Usable", "Rifle", -0.31f, false},
                   {"Untagged", "Chest", -0.1f, true},
                   {"Untagged", "Stone", -0.1f, false}};
    for (const Case& c : objects) {
        // One second is twice the clip's length, so the count after the next entry starts from
        // zero.
        eng::Engine::Frame(1.0);  // let the last one-shot end
        eng::GameObject* o = eng::GameObject::Create(c.name);
        o->tag = c.tag;
        o->AddComponent<eng::SphereCollider>()->radius = 0.1f;
        o->AddComponent<eng::Rigidbody>()->isKinematic = true;
        // Placed away from the player, who is still standing in the water around x = 0 and z = 0
        // with a radius of 0.4.
        o->transform()->SetPosition({3.0f, c.y, 3.0f});
        Frames(2);
        EXPECT_EQ(OneShots(steps->waterLand), c.splashes ? 1 : 0) << c.name << " at " << c.y;
        eng::Destroy(o);
    }
}

TEST_F(WaterTest, StandingStillShowsRipplesAndMovingLeavesAWakeAtMostEvery75ms) {
    Place(1.5f, 1.2f);
    Frames(2);
    EXPECT_TRUE(ripple->enableEmission);
    // The ripples lie a hair above the surface at 0.
    EXPECT_NEAR(ripple->transform()->position().y, 0.0005f, 1e-5f);
    // The input value alone counts as moving; the player's position does not change in this test.
    walker->inputY = 1.0f;
    const float before = zone->splashTrailTime;
    Frames(2);
    EXPECT_FALSE(ripple->enableEmission);
    EXPECT_GT(zone->splashTrailTime, before);
    int wakes = 0;
    float last = zone->splashTrailTime;
    for (int i = 0; i < 60; ++i) {  // one second of 60 Hz frames, 50 physics steps
        Frames(1);
        // A changed time stamp marks a new wake. Checking once per frame misses none, since a
        // frame is far shorter than the 75 ms gap.
        if (zone->splashTrailTime != last) {
            EXPECT_GT(zone->splashTrailTime - last, 0.075f);
            last = zone->splashTrailTime;
            ++wakes;
        }
    }
    // With 0.02 s physics steps the first step past 75 ms comes at 80 ms, which gives about 12
    // wakes in the second. The bounds leave room for where the first one falls.
    EXPECT_GE(wakes, 10);
    EXPECT_LE(wakes, 13);
}

TEST(WaterSurfaceTest, TheWaveLayersScrollWithGameTime) {
    eng::Engine::Reset();
    eng::GameObject* surface = eng::GameObject::Create("Surface");
    auto* r = surface->AddComponent<eng::MeshRenderer>();
    auto m = std::make_shared<eng::Material>("Standard", "Water");
    m->SetVector("WaveSpeed", {2.0f, 1.0f, -1.0f, 0.5f});
    m->SetFloat("_WaveScale", 0.5f);
    // The material is shared rather than copied, so what the component writes can be read back
    // through m.
    r->SetSharedMaterial(m);
    surface->AddComponent<WaterSimple>();
    for (int i = 0; i < 60; ++i) eng::Engine::Frame(0.1);  // 6 s: t = 0.3
    const glm::vec4 offset = m->GetVector("_WaveOffset");
    // Read from the engine's clock, so the expected offsets follow the time that really passed.
    const float t = eng::Time::time() / 20.0f;
    for (int i = 0; i < 4; ++i) {
        // Subtracting the floor wraps each offset into 0 to 1, for negative speeds too: the third
        // layer gives -1 * 0.5 * 0.3 = -0.15, and -0.15 - (-1) = 0.85.
        const float raw = glm::vec4(2.0f, 1.0f, -1.0f, 0.5f)[i] * 0.5f * t;
        EXPECT_NEAR(offset[i], raw - std::floor(raw), 1e-4f) << i;
        EXPECT_GE(offset[i], 0.0f);
        EXPECT_LT(offset[i], 1.0f);
    }
    const glm::mat4 wave2 = m->GetMatrix("_WaveMatrix2");
    EXPECT_NEAR(wave2[0][0], 2.0f * 0.45f, 1e-5f);
    // The matrix is indexed by column first, so [3][0] is the x translation, which here carries
    // the offset's z component.
    EXPECT_NEAR(wave2[3][0], offset.z, 1e-5f);
    eng::Engine::Reset();
}

}  // namespace
