#pragma once
// A land mine: the body and a child trigger, both with this component. Something stepping into the
// trigger arms the mine; it beeps, blows up after a short delay, deals its whole damage to everything in
// sight within 1.5 x its radius, and removes itself once its blast sound has ended.

#include "engine/audio/AudioClip.h"
#include "engine/physics/components/CollisionListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

class WorldRecenter;

class MineExplosion : public eng::Component, public eng::ICollisionListener {
    ENG_COMPONENT(MineExplosion);

    int explosionDamage = 200;
    float damageDelay = 0.2f;  // game seconds between arming and the blast
    float blastForce = 15.0f;  // push per unit of the target's mass
    eng::TemplateRef explosionEffect;
    eng::AudioClipPtr explosionFX;
    eng::AudioClipPtr beepFx;
    float radius = 0.0f;  // the body takes it from the trigger's sphere
    bool isRadiusCollider = false;
    int blastMask = ~0;
    int initPosMask = ~0;
    bool audioPlayed = false;
    bool triggered = false;
    bool detonated = false;
    bool inPosition = false;
    glm::vec3 explodePos{0.0f};
    eng::Ref<WorldRecenter> WorldRecenterComponent;

    static constexpr int kArmLayerA = 11;
    static constexpr int kArmLayerB = 13;

    void OnTriggerEnter(eng::Collider& other) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    eng::Routine Detonate();
};
