#pragma once
// Bomb: the thrown grenade. At its first contact with anything but the player's own object it bursts:
// the blast effect, and "ApplyDamage" (no head shot) to every gangster and zombie within the selected
// grenade's radius. Not the bomb of the defusal missions.

#include "engine/physics/components/CollisionListener.h"
#include "engine/scene/Scene.h"

class Bomb : public eng::Component, public eng::ICollisionListener {
    ENG_COMPONENT(Bomb);

    void OnCollisionEnter(const eng::Collision& collision) override;
    /// The burst at the grenade's position; once.
    void Burst();

    eng::TemplateRef bombBz;  // the blast effect
    bool bDestroyed = false;  // it has burst
};
