/*
 * Resolves an explosion in one pass over the colliders in range and spawns its visual effect.
 * Explode drops targets whose line to the centre is blocked, then sends damage and a push, with
 * one set of receivers and one of bodies to filter repeats. SpawnEffect is independent of it and
 * handles the effect's placement, particles and lifetime.
 */
#include "audio_effects/Blast.h"

#include <glm/geometric.hpp>
#include <set>
#include <variant>

#include "audio_effects/DestroyEffect.h"
#include "engine/log/Log.h"
#include "engine/physics/components/PhysicsComponents.h"
#include "engine/render/ParticleSystem.h"

namespace blast {

namespace {

constexpr float kUpwardsModifier = 3.0f;
constexpr float kEffectLife = 5.0f;  // s an effect lives when its template does not say

/// The object that takes the message sent upwards from `from`: the first one up the hierarchy with an
/// "ApplyDamage" receiver, or `from` itself when there is none.
eng::GameObject* DamageReceiver(eng::GameObject* from) {
    for (eng::Transform* t = from->transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components())
            if (c->type().FindMethod("ApplyDamage")) return t->gameObject();
    }
    return from;
}

// A null `own` matches nothing, so a blast without one fails the line test for every target and
// hits nothing.
bool IsOwn(const eng::Transform* t, const eng::Transform* own) { return own && t == own; }

}  // namespace

int Explode(const Blast& b) {
    int sent = 0;
    std::set<eng::GameObject*> damaged;
    std::set<eng::Rigidbody*> pushed;
    for (eng::Collider* c : eng::Physics::OverlapSphere(b.center, b.range, b.mask)) {
        eng::Transform* t = c->transform();
        if (IsOwn(t, b.own)) continue;
        const glm::vec3 from = t->position();
        eng::RaycastHit hit;
        if (!eng::Physics::Linecast(from, b.center, hit, b.mask) || !IsOwn(hit.transform, b.own)) continue;
        eng::GameObject* receiver = DamageReceiver(c->gameObject());
        // The receiver is marked before the amount is known, so the first collider that passes the
        // line test decides the distance, and a monostate result is not retried for its other
        // colliders.
        if (damaged.insert(receiver).second && b.damage) {
            const eng::MessageArg amount = b.damage(glm::distance(b.center, from));
            if (!std::holds_alternative<std::monostate>(amount.get())) {
                c->gameObject()->SendMessageUpwards("ApplyDamage", amount);
                ++sent;
            }
        }
        eng::Rigidbody* body = c->attachedRigidbody();
        // An impulse is divided by the mass, so scaling by it gives light and heavy bodies the
        // same speed change: force 5 on masses 2 and 10 makes impulses of 10 and 50.
        if (body && pushed.insert(body).second)
            body->AddExplosionForce(b.force * body->mass, b.center, b.forceRadius, kUpwardsModifier,
                                    eng::ForceMode::Impulse);
    }
    return sent;
}

eng::GameObject* SpawnEffect(const eng::TemplateRef& effect, const glm::vec3& position,
                             const glm::quat& rotation, float raise, float shockRaise, const char* owner) {
    if (!effect) {
        eng::LogError(std::string(owner) + ": explosionEffect must be set");
        return nullptr;
    }
    eng::GameObject* fx = eng::Instantiate(effect, position, rotation);
    if (!fx) return nullptr;
    eng::Transform* root = fx->transform();
    for (size_t i = 0; i < root->childCount(); ++i) {
        eng::Transform* child = root->GetChild(i);
        const bool ring = child->gameObject()->name == "Shockwave";
        child->SetPosition(position + glm::vec3(0.0f, ring ? shockRaise : raise, 0.0f));
        child->SetRotation(rotation);
        for (eng::ParticleSystem* ps : child->gameObject()->GetComponentsInChildren<eng::ParticleSystem>())
            ps->Play();
    }
    // The component's own default duration is 0, which would remove the effect almost at once. A
    // template that brings its own DestroyEffect keeps its duration.
    if (!fx->GetComponent<DestroyEffect>()) fx->AddComponent<DestroyEffect>()->duration = kEffectLife;
    return fx;
}

}  // namespace blast
