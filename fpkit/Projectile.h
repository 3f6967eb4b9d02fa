#pragma once
// A visual-only projectile: flies straight along its forward at its speed, passes through whoever
// fired it ("SetSender"), and is given back when it meets anything else or its life runs out. It does
// no damage; a shot's damage is decided by the shooter.

#include "engine/scene/Scene.h"

/// Works as a pooled object: each activation starts a new flight with no sender. The shooter places it,
/// sends "SetSender" with its own transform and may turn it before its first step; the flight follows
/// its forward as it is at each step. Each step casts a ray over the distance it is about to cover,
/// so it cannot pass through a thin wall at any frame time.
class Projectile : public eng::Component {
    ENG_COMPONENT(Projectile);

    /// The shooter, whose colliders (its own object's and its children's) the flight passes through.
    /// Null: none.
    void SetSender(eng::Transform* shooter);
    eng::Transform* sender() const { return shooter.Get(); }
    /// Flying: shown, and neither stopped by a collider nor out of life yet.
    bool IsFlying() const { return flying; }

    float speed = 60.0f;    // metres per second along its forward
    float lifeTime = 2.0f;  // game seconds before it is given back in flight
    int layerMask = ~0;     // layers that stop it

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// Ends the flight at `position` and gives the object back (pool or destroy).
    void Finish();
    bool IsOwnOrSender(const eng::Transform* hit) const;

    eng::Ref<eng::Transform> shooter;
    float launchedAt = 0.0f;  // game time of the activation
    bool flying = false;
};
