#pragma once
// Exploding scenery and hazard volumes: the explosive barrel, the kill volume, the crushing zone and
// the breakable prop. The barrel blows up when its "Detonate" routine runs (content or an animation
// starts it), after a short delay, and damages everything in sight within its radius, less with distance.

#include "engine/audio/AudioClip.h"
#include "engine/physics/components/CollisionListener.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

class ExplosiveObject : public eng::Component {
    ENG_COMPONENT(ExplosiveObject);

    float hitPoints = 100.0f;  // kept for content
    float explosionDamage = 200.0f;
    float damageDelay = 0.2f;
    float explosionDamageAmt = 0.0f;  // the last amount dealt
    float blastForce = 15.0f;
    eng::TemplateRef explosionEffect;
    float explosionHeight = 0.4f;
    float shockwaveHeight = 0.45f;
    float radius = 7.0f;
    int blastMask = ~0;
    bool detonated = false;  // kept for content
    bool audioPlayed = false;

protected:
    void FixedUpdate() override;

private:
    eng::Routine Detonate();
};

/// A trigger volume that kills the player outright and destroys anything else that falls into it.
class InstantDeathCollider : public eng::Component, public eng::ICollisionListener {
    ENG_COMPONENT(InstantDeathCollider);
    void OnTriggerEnter(eng::Collider& other) override;
};

/// A trigger volume under an elevator: the first time the player enters it, the player dies with a
/// squish sound; it is spent after that.
class ElevatorCrushCollider : public eng::Component, public eng::ICollisionListener {
    ENG_COMPONENT(ElevatorCrushCollider);
    eng::AudioClipPtr squishSnd;
    bool fxPlayed = false;
    void OnTriggerEnter(eng::Collider& other) override;
};

/// A breakable prop: once `broken` is set (by content) and its particles have all died, it removes itself.
class BreakableObject : public eng::Component {
    ENG_COMPONENT(BreakableObject);
    float hitPoints = 150.0f;  // kept for content
    eng::Ref<eng::ParticleSystem> breakParticles;
    bool broken = false;

protected:
    void Start() override;
    void Update() override;
};
