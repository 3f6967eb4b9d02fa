// Particles simulated on the CPU: emission by rate and by Emit, the count cap, lifetimes, stopping,
// emission switched off, non-looping duration, the frozen time scale and gravity.

#include "RenderTestSupport.h"
#include "engine/render/ParticleSystem.h"

namespace rendertest {
namespace {

using eng::ParticleSystem;

constexpr double kFrame = 1.0 / 60.0;

class ParticleSystemTest : public RenderTest {
protected:
    ParticleSystem* Make(float rate, float lifetime) {
        auto* go = eng::GameObject::Create("Smoke");
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->emissionRate = rate;
        ps->startLifetime = lifetime;
        go->SetActive(true);
        return ps;
    }
    void RunFor(double seconds) { Frames(static_cast<int>(std::llround(seconds / kFrame)), kFrame); }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndEachParticleLivesItsLifetime) {
    ParticleSystem* ps = Make(10, 1.95f);  // not a whole number of births, so no death falls on a birth
    EXPECT_TRUE(ps->isPlaying());          // playOnAwake
    RunFor(1.0);
    EXPECT_EQ(ps->particleCount(), 10);
    RunFor(1.0);
    EXPECT_EQ(ps->particleCount(), 20);
    RunFor(1.0);  // the first second's particles have died as many were born
    EXPECT_EQ(ps->particleCount(), 20);
    for (const eng::Particle& p : ps->particles()) EXPECT_LT(p.age, 1.95f);
}

TEST_F(ParticleSystemTest, EmitAddsAtOnceUpToTheCap) {
    ParticleSystem* ps = Make(0, 1);
    ps->maxParticles = 8;
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 8);
    RunFor(0.5);
    EXPECT_EQ(ps->particleCount(), 8);
    RunFor(0.5 + kFrame);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->maxParticles = 1000000;  // content asking for too many is held at the engine's cap
    ps->Emit(1000000);
    EXPECT_EQ(ps->particleCount(), ParticleSystem::kMaxParticlesCap);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsTheLivingFinish) {
    ParticleSystem* ps = Make(20, 1);
    RunFor(0.5);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    const int alive = ps->particleCount();
    EXPECT_EQ(alive, 10);
    RunFor(0.25);
    EXPECT_EQ(ps->particleCount(), alive);  // none new, none dead yet
    RunFor(0.75 + kFrame);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Emit(3);  // Emit works on a stopped system
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmissionOffStopsTheRateButNotEmit) {
    ParticleSystem* ps = Make(50, 5);
    ps->enableEmission = false;
    RunFor(1.0);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    ps->Emit(4);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->enableEmission = true;
    RunFor(0.1);
    EXPECT_EQ(ps->particleCount(), 9);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEmitsForItsDurationThenStopsWhenTheLastDies) {
    ParticleSystem* ps = Make(10, 0.5f);
    ps->loop = false;
    ps->duration = 1;
    ps->Stop();
    ps->Play();
    RunFor(2.0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();  // a finished system plays again from the start
    EXPECT_TRUE(ps->isPlaying());
    RunFor(0.5);
    EXPECT_EQ(ps->particleCount(), 5);
    RunFor(0.75);  // emission over at 1 s, the last born then lives 0.5 s more
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    RunFor(0.5);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFreezeAtTimeScaleZeroAndFallWithGravity) {
    ParticleSystem* ps = Make(0, 10);
    ps->startSpeed = 0;
    ps->gravityModifier = 1;
    ps->Emit(1);
    eng::Time::SetTimeScale(0);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(ps->particles()[0].age, 0.0f);
    eng::Time::SetTimeScale(1);
    RunFor(1.0);
    EXPECT_NEAR(ps->particles()[0].velocity.y, -9.81f, 1e-3);
    EXPECT_LT(ps->particles()[0].position.y, -4.0f);
}

TEST_F(ParticleSystemTest, ParticlesLeaveWithinTheConeAroundTheForwardAxis) {
    ParticleSystem* ps = Make(0, 10);
    ps->transform()->SetEulerAngles({-90, 0, 0});  // forward turned to point up
    ps->coneAngle = 10;
    ps->startSpeed = 2;
    ps->Emit(200);
    for (const eng::Particle& p : ps->particles()) {
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4);
        EXPECT_GT(p.velocity.y / 2.0f, std::cos(glm::radians(10.0f)) - 1e-4f);
    }
}

}  // namespace
}  // namespace rendertest
