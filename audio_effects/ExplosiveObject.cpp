/*
 * Handles an explosion, two lethal trigger volumes and a self-removing prop. Detonate waits, shows
 * and sounds the blast, then deals damage; audioPlayed hands over to FixedUpdate, which destroys
 * the object when its sound ends. Both volumes find the player through PlayerOf and kill through
 * ApplyDamage. The prop polls its flag and its particle count each frame.
 */
#include "audio_effects/ExplosiveObject.h"

#include <algorithm>

#include "audio_effects/Blast.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "engine/render/MeshRenderer.h"
#include "player/FPSPlayer.h"

ENG_DESCRIBE(ExplosiveObject) {
    d.Field("hitPoints", &ExplosiveObject::hitPoints);
    d.Field("explosionDamage", &ExplosiveObject::explosionDamage);
    d.Field("damageDelay", &ExplosiveObject::damageDelay);
    d.Field("blastForce", &ExplosiveObject::blastForce);
    d.Field("explosionEffect", &ExplosiveObject::explosionEffect);
    d.Field("explosionHeight", &ExplosiveObject::explosionHeight);
    d.Field("shockwaveHeight", &ExplosiveObject::shockwaveHeight);
    d.Field("radius", &ExplosiveObject::radius);
    d.Field("blastMask", &ExplosiveObject::blastMask);
    d.Routine("Detonate", &ExplosiveObject::Detonate);
}

ENG_DESCRIBE(InstantDeathCollider) {}

ENG_DESCRIBE(ElevatorCrushCollider) {
    d.Field("squishSnd", &ElevatorCrushCollider::squishSnd);
    d.Field("fxPlayed", &ElevatorCrushCollider::fxPlayed);
}

ENG_DESCRIBE(BreakableObject) {
    d.Field("hitPoints", &BreakableObject::hitPoints);
    d.Field("broken", &BreakableObject::broken);
}

namespace {
constexpr float kSquishVolume = 0.75f;

/// The player component of whatever owns the collider: on its object or on its body's.
FPSPlayer* PlayerOf(eng::Collider& c) {
    if (auto* p = c.gameObject()->GetComponent<FPSPlayer>()) return p;
    // Covers a collider on a child object, where the player component sits on the rigidbody's
    // object.
    if (eng::Rigidbody* body = c.attachedRigidbody()) return body->gameObject()->GetComponent<FPSPlayer>();
    return nullptr;
}
}  // namespace

eng::Routine ExplosiveObject::Detonate() {
    co_await eng::WaitForSeconds(damageDelay);
    const glm::vec3 pos = transform()->position();
    blast::SpawnEffect(explosionEffect, pos, glm::quat(1, 0, 0, 0), explosionHeight, shockwaveHeight,
                       "ExplosiveObject");
    // Only the mesh is hidden here; destroying the object now would cut off its sound.
    if (auto* mesh = gameObject()->GetComponent<eng::MeshRenderer>()) mesh->enabled = false;
    if (auto* source = gameObject()->GetComponent<eng::AudioSource>()) {
        // Pitch follows the time scale: 0.75 to 1 at normal speed, 0.375 to 0.5 at half speed.
        source->pitch = eng::Random::Range(0.75f * eng::Time::timeScale(), eng::Time::timeScale());
        source->Play();
    }
    // Set after Play, because FixedUpdate destroys the object as soon as this is true and no sound
    // is playing.
    audioPlayed = true;

    blast::Blast b;
    b.center = pos;
    b.range = radius;
    b.mask = blastMask;
    b.own = transform();
    b.force = blastForce;
    b.forceRadius = radius;
    b.damage = [this](float distance) -> eng::MessageArg {
        // Falloff is linear: with damage 200 and radius 7, a distance of 3.5 deals 100. The radius
        // must not be zero, as it is the divisor.
        explosionDamageAmt = explosionDamage * std::clamp(1.0f - distance / radius, 0.0f, 1.0f);
        // Amounts under 1, at the very edge of the radius, return an empty argument instead of a
        // number.
        if (explosionDamageAmt < 1.0f) return {};
        return eng::MessageArg(explosionDamageAmt);
    };
    blast::Explode(b);
    if (auto* mesh = gameObject()->GetComponent<eng::MeshCollider>()) mesh->enabled = false;
}

void ExplosiveObject::FixedUpdate() {
    if (!audioPlayed) return;
    auto* source = gameObject()->GetComponent<eng::AudioSource>();
    // Without an audio source the object goes at the next fixed step.
    if (!source || !source->isPlaying()) eng::Destroy(gameObject());
}

void InstantDeathCollider::OnTriggerEnter(eng::Collider& other) {
    if (FPSPlayer* player = PlayerOf(other)) {
        // One more than full health, so 101 for a maximum of 100.
        player->ApplyDamage(player->maximumHitPoints + 1.0f);
        return;
    }
    eng::Rigidbody* body = other.attachedRigidbody();
    // Taking the body's object removes the whole thing, not just the child that holds the
    // collider.
    eng::Destroy(body ? body->gameObject() : other.gameObject());
}

void ElevatorCrushCollider::OnTriggerEnter(eng::Collider& other) {
    FPSPlayer* player = PlayerOf(other);
    // Other objects pass through without using up the trap.
    if (!player || fxPlayed) return;
    player->ApplyDamage(player->maximumHitPoints + 1.0f);
    if (squishSnd)
        eng::AudioSource::PlayClipAtPoint(squishSnd, player->transform()->position(), kSquishVolume);
    fxPlayed = true;
}

void BreakableObject::Start() { breakParticles = gameObject()->GetComponent<eng::ParticleSystem>(); }

void BreakableObject::Update() {
    if (!broken) return;
    const eng::ParticleSystem* ps = breakParticles.Get();
    // With no particle system, the prop goes in the first Update that sees the flag.
    if (!ps || ps->particleCount() == 0) eng::Destroy(gameObject());
}
