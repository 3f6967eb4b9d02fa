/*
 * Moves a projectile one ray-checked step per frame and gives it back to ObjectPool on a hit or at
 * the end of its life. OnEnable clears the sender, so SetSender must follow the activation.
 */
#include "fpkit/Projectile.h"

#include <glm/geometric.hpp>

#include "engine/physics/components/Physics.h"
#include "fpkit/ObjectPool.h"

ENG_DESCRIBE(Projectile) {
    d.Field("speed", &Projectile::speed);
    d.Field("lifeTime", &Projectile::lifeTime);
    d.Field("layerMask", &Projectile::layerMask);
    d.Message("SetSender", &Projectile::SetSender);
}

void Projectile::SetSender(eng::Transform* from) { shooter = from; }

void Projectile::OnEnable() {
    shooter.Reset();
    launchedAt = eng::Time::time();
    flying = true;
}

void Projectile::Update() {
    if (!flying) return;
    if (eng::Time::time() - launchedAt >= lifeTime) {
        Finish();
        return;
    }
    // At speed 60 a frame of 0.02 s gives 1.2 m, the length of both the ray and the move.
    const float step = speed * eng::Time::deltaTime();
    if (step <= 0.0f) return;
    eng::Transform* t = transform();
    const glm::vec3 from = t->position();
    const glm::vec3 direction = t->forward();
    for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(from, direction, step, layerMask)) {
        if (IsOwnOrSender(hit.transform)) continue;
        t->SetPosition(hit.point);
        Finish();
        return;
    }
    t->SetPosition(from + direction * step);
}

void Projectile::Finish() {
    // Cleared first, so an Update that still comes before the object is gone does nothing.
    flying = false;
    ObjectPool::Return(gameObject());
}

bool Projectile::IsOwnOrSender(const eng::Transform* hit) const {
    if (!hit) return false;
    if (hit->IsChildOf(transform())) return true;
    const eng::Transform* from = shooter.Get();
    return from && hit->IsChildOf(from);
}
