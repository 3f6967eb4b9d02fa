#include "engine/physics/components/ContactDispatcher.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/components/Collider.h"
#include "engine/physics/components/CollisionListener.h"
#include "engine/physics/components/PhysicsScene.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

using Type = physics::ContactEventType;

struct Pending {
    Type type;
    Ref<Collider> self;
    Ref<Collider> other;
    glm::vec3 relativeVelocity;
    std::vector<physics::ContactPoint> contacts;  // copied: a callback may remove colliders and their events
};

constexpr const char* kCallbackNames[] = {"OnTriggerEnter",   "OnTriggerStay",   "OnTriggerExit",
                                          "OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};

void Call(ICollisionListener& listener, const Pending& event, Collider& other, const Collision& collision) {
    switch (event.type) {
        case Type::TriggerEnter:
            listener.OnTriggerEnter(other);
            break;
        case Type::TriggerStay:
            listener.OnTriggerStay(other);
            break;
        case Type::TriggerExit:
            listener.OnTriggerExit(other);
            break;
        case Type::CollisionEnter:
            listener.OnCollisionEnter(collision);
            break;
        case Type::CollisionStay:
            listener.OnCollisionStay(collision);
            break;
        case Type::CollisionExit:
            listener.OnCollisionExit(collision);
            break;
    }
}

/// Every listening component of `target` that is enabled on an active object at its turn.
void DeliverTo(GameObject& target, const Pending& event) {
    // Taken first: a callback may add or remove components. Most objects have one listener at most,
    // and most have none: no list is made for those.
    std::vector<Ref<Component>> listeners;
    for (const auto& c : target.components())
        if (detail::ComponentAs<ICollisionListener>(c.get())) listeners.emplace_back(c.get());
    if (listeners.empty()) return;
    for (const Ref<Component>& ref : listeners) {
        Component* component = ref.Get();
        Collider* other = event.other.Get();
        if (!component || !other || !component->isActiveAndEnabled()) continue;
        Collision collision;
        collision.collider = other;
        collision.gameObject = other->gameObject();
        collision.transform = other->transform();
        collision.rigidbody = other->attachedRigidbody();
        collision.relativeVelocity = event.relativeVelocity;
        if (event.type == Type::CollisionEnter || event.type == Type::CollisionStay)
            collision.contacts = event.contacts;
        try {
            Call(*detail::ComponentAs<ICollisionListener>(component), event, *other, collision);
        } catch (const std::exception& e) {
            LogError(std::string(kCallbackNames[static_cast<int>(event.type)]) + " on '" + target.name +
                     "' (" + component->type().name() + ") threw: " + e.what());
        } catch (...) {
            LogError(std::string(kCallbackNames[static_cast<int>(event.type)]) + " on '" + target.name +
                     "' (" + component->type().name() + ") threw");
        }
    }
}

}  // namespace

void ContactDispatcher::Deliver(const std::vector<physics::ContactEvent>& events) {
    // The copies of one step are kept for the next (with their contact lists' room): every step has
    // events while anything rests on the ground. A call from inside a callback takes fresh ones.
    static std::vector<Pending> spare;
    std::vector<Pending> pending = std::move(spare);
    spare.clear();
    size_t count = 0;
    for (const physics::ContactEvent& e : events) {
        Collider* self = PhysicsScene::ColliderOf(e.userId);
        Collider* other = PhysicsScene::ColliderOf(e.otherUserId);
        if (!self || !other) continue;
        if (count == pending.size()) pending.emplace_back();
        Pending& p = pending[count++];
        p.type = e.type;
        p.self = self;
        p.other = other;
        p.relativeVelocity = e.relativeVelocity;
        p.contacts.assign(e.contacts.begin(), e.contacts.end());
    }
    for (size_t i = 0; i < count; ++i) {
        const Pending& event = pending[i];
        Collider* self = event.self.Get();
        if (!self) continue;
        GameObject* own = self->gameObject();
        Rigidbody* body = self->attachedRigidbody();
        GameObject* bodyObject = body ? body->gameObject() : nullptr;
        if (own->activeInHierarchy()) DeliverTo(*own, event);
        if (bodyObject && bodyObject != own && bodyObject->activeInHierarchy() && event.self.Get())
            DeliverTo(*bodyObject, event);
    }
    spare = std::move(pending);
}

}  // namespace eng
