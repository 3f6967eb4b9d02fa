/*
 * Simulates particles on the CPU. Each step ages and moves the live ones, removes the expired,
 * advances the emission clock and then adds the particles due by rate. Rate emission and direct
 * Emit calls both end in EmitOne, which places a particle at the object's position with a random
 * direction inside the cone. The clock and the fraction of a particle still owed carry over
 * between steps, so the emitted count follows the rate and not the frame length.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace eng {

ENG_DESCRIBE(ParticleSystem) {
    d.Field("startSize", &ParticleSystem::startSize);
    d.Field("startSpeed", &ParticleSystem::startSpeed);
    d.Field("startColor", &ParticleSystem::startColor);
    d.Field("startLifetime", &ParticleSystem::startLifetime);
    d.Field("emissionRate", &ParticleSystem::emissionRate);
    d.Field("maxParticles", &ParticleSystem::maxParticles);
    d.Field("loop", &ParticleSystem::loop);
    d.Field("duration", &ParticleSystem::duration);
    d.Field("playOnAwake", &ParticleSystem::playOnAwake);
    d.Field("gravityModifier", &ParticleSystem::gravityModifier);
    d.Field("coneAngle", &ParticleSystem::coneAngle);
    d.Field("enableEmission", &ParticleSystem::enableEmission);
    d.Method("Play", &ParticleSystem::Play);
    d.Method("Stop", &ParticleSystem::Stop);
    d.Method("Clear", &ParticleSystem::Clear);
}

namespace {
// Frame times add up with rounding: ten particles a second for sixty 1/60-s frames make ten, and a
// 1-s particle has died after sixty of them (ages are floats, so their margin is wider).
constexpr double kEpsilon = 1e-6;
constexpr float kAgeEpsilon = 1e-4f;

// Turns NaN, infinity and negative content values into 0, so they cannot spread into the clock,
// the owed count or a particle.
float NonNegative(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }
}  // namespace

int ParticleSystem::Capacity() const { return std::clamp(maxParticles, 0, kMaxParticlesCap); }

bool ParticleSystem::isEmitting() const {
    return playing && enableEmission && (loop || clock + kEpsilon < NonNegative(duration));
}

void ParticleSystem::Play() {
    // Without this return, calling Play on a running system would restart its duration and lose
    // the owed fraction.
    if (playing) return;
    playing = true;
    clock = 0;
    owed = 0;
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Clear() { alive.clear(); }

void ParticleSystem::Emit(int count) {
    // Negative when maxParticles was lowered below the live count; the loop then adds nothing and
    // the surplus particles live out their time.
    const int room = Capacity() - particleCount();
    for (int i = 0; i < std::min(count, room); ++i) EmitOne();
}

glm::vec3 ParticleSystem::Direction() {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // At 25 degrees the cosine is about 0.906, so cosTheta falls between 0.906 and 1; at 180 it
    // spans -1 to 1, the whole sphere.
    const float cone = glm::radians(std::clamp(std::isfinite(coneAngle) ? coneAngle : 0.0f, 0.0f, 180.0f));
    // Uniform over the spherical cap of the cone.
    const float cosTheta = 1.0f - unit(random) * (1.0f - std::cos(cone));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = glm::two_pi<float>() * unit(random);
    const glm::vec3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    const GameObject* go = gameObject();
    return go ? go->transform()->rotation() * local : local;
}

void ParticleSystem::EmitOne() {
    Particle p;
    const GameObject* go = gameObject();
    p.position = go ? go->transform()->position() : glm::vec3(0.0f);
    p.velocity = Direction() * (std::isfinite(startSpeed) ? startSpeed : 0.0f);
    p.color = startColor;
    p.size = NonNegative(startSize);
    p.lifetime = NonNegative(startLifetime);
    alive.push_back(p);
}

void ParticleSystem::Age(float seconds) {
    const glm::vec3 pull(0.0f, -kGravity * (std::isfinite(gravityModifier) ? gravityModifier : 0.0f), 0.0f);
    for (Particle& p : alive) {
        p.age += seconds;
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest with gravityModifier 1, a 0.1 s step gives -0.981 m/s and moves the particle
        // -0.0981 m.
        p.velocity += pull * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(alive, [](const Particle& p) { return p.age + kAgeEpsilon >= p.lifetime; });
}

void ParticleSystem::EmitByRate(float seconds) {
    if (!playing) return;
    // A non-looping system emits just for the part of the step inside its duration: with duration
    // 5, clock 4.9 and a 0.5 s step the window is 0.1 s, one particle at rate 10.
    const double window =
        loop ? seconds : std::clamp(NonNegative(duration) - clock, 0.0, static_cast<double>(seconds));
    clock += seconds;
    // The clock has already advanced, so the duration runs out even with emission off, and nothing
    // is owed for that time when it is switched on again.
    if (!enableEmission) return;
    owed += NonNegative(emissionRate) * window;
    const double due = std::floor(owed + kEpsilon);
    // At rate 10 and 1/60 s frames about 0.167 is added each frame, so one particle is due on the
    // sixth. The max removes the tiny negative rest left when the epsilon rounded up.
    owed = std::max(0.0, owed - due);
    // Limited before the cast, because converting a double outside the range of int is undefined.
    Emit(static_cast<int>(std::min(due, static_cast<double>(kMaxParticlesCap))));
}

void ParticleSystem::Simulate(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) return;
    // Ageing first frees the room of particles that die in this step, and lets new ones start at
    // age 0 at the emission point.
    Age(seconds);
    EmitByRate(seconds);
    if (playing && !loop && clock + kEpsilon >= NonNegative(duration) && alive.empty()) playing = false;
}

void ParticleSystem::ShiftParticles(const glm::vec3& offset) {
    for (Particle& p : alive) p.position += offset;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

}  // namespace eng
