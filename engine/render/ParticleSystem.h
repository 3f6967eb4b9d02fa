#pragma once
// ParticleSystem: emits particles from its object's position and moves them on the CPU (position,
// velocity, age), so counts and lifetimes are real with any renderer. A ParticleSystemRenderer on
// the same object draws them.

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <random>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

struct Particle {
    glm::vec3 position{0.0f};  // world space
    glm::vec3 velocity{0.0f};  // metres per second
    glm::vec4 color{1.0f};
    float size = 1.0f;      // metres
    float age = 0.0f;       // seconds since emission
    float lifetime = 1.0f;  // seconds it lives
};

/// Time is game time: a time scale of 0 freezes the particles. Particles live in world space (they
/// stay where they were emitted when the object moves) and leave in a cone around the object's
/// forward axis.
///
/// Playing: Play starts the emission clock (a stopped or finished system starts again from 0; a
/// playing one is left alone). While playing and `enableEmission` is set, `emissionRate` particles a
/// second are emitted; a looping system plays until stopped, a non-looping one emits for `duration`
/// seconds and stops playing once its last particle has died. Stop ends the emission and lets the
/// particles alive finish (isPlaying false at once); Clear removes them. Emit(n) adds n particles at
/// once, playing or not. The count never exceeds maxParticles (itself capped at kMaxParticlesCap);
/// emissions beyond it are dropped.
class ParticleSystem : public Component {
    ENG_COMPONENT(ParticleSystem);

    // ---- Content fields ---------------------------------------------------------------------------
    float startSize = 1.0f;   // metres
    float startSpeed = 5.0f;  // metres per second along the emission direction
    glm::vec4 startColor{1.0f};
    float startLifetime = 5.0f;  // seconds
    float emissionRate = 10.0f;  // particles per second while playing
    int maxParticles = 1000;
    bool loop = true;
    float duration = 5.0f;         // seconds of emission of a non-looping system
    bool playOnAwake = true;       // Play each time it becomes enabled on an active object
    float gravityModifier = 0.0f;  // multiple of 9.81 m/s² pulling the particles down (-Y)
    float coneAngle = 25.0f;       // degrees between the forward axis and the cone's edge; 180 all round
    bool enableEmission = true;    // the rate emission; Emit works regardless

    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    /// Advances the particles by `seconds` of game time now (Update does it each frame).
    void Simulate(float seconds);
    /// Moves every live particle by `offset` (world space), as when the whole scene is shifted.
    void ShiftParticles(const glm::vec3& offset);

    bool isPlaying() const { return playing; }
    /// Playing and emitting by rate (false after a non-looping system's duration).
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(alive.size()); }
    /// Seconds since Play (the emission clock).
    float time() const { return static_cast<float>(clock); }
    const std::vector<Particle>& particles() const { return alive; }

    static constexpr int kMaxParticlesCap = 10000;
    static constexpr float kGravity = 9.81f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    int Capacity() const;
    void EmitOne();
    glm::vec3 Direction();
    void Age(float seconds);
    void EmitByRate(float seconds);

    std::vector<Particle> alive;
    std::minstd_rand random{12345u};  // its own source: particles never change the game's random draws
    double clock = 0;                 // emission clock, seconds since Play
    double owed = 0;                  // fraction of a particle due by rate
    bool playing = false;
};

}  // namespace eng
