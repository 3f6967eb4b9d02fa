/*
 * Forwards the game's casts, overlaps, layer rules and gravity to the world that PhysicsScene
 * holds, and turns backend hits back into components. Install creates that world and sets two
 * frame hooks, one that steps the scene and one that delivers the step's events. A cast gets the
 * world through QueryWorld, which first syncs recently added components, then builds its filter,
 * caps the range and resolves what was found by user id. Nothing is stored here, so calls made
 * without a world return early with an empty answer or a default.
 */
#include "engine/physics/components/Physics.h"

#include <algorithm>
#include <optional>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/components/CharacterController.h"
#include "engine/physics/components/Collider.h"
#include "engine/physics/components/ContactDispatcher.h"
#include "engine/physics/components/PhysicsScene.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

PhysicsScene& Scene() { return PhysicsScene::Get(); }

/// The world for a cast, with components added since the last step brought up to date first.
const physics::IPhysicsWorld* QueryWorld() {
    // The sync must run before the world is read, or a cast in the same frame as a spawn could
    // miss later edits to the new object.
    Scene().BeforeQuery();
    return Scene().world();
}

/// Casts take distances up to the world's cap; "infinity" means that cap.
float Capped(float maxDistance) { return std::min(maxDistance, physics::IPhysicsWorld::kMaxQueryDistance); }

// Fills in an id only when the component is a body or a collider. A null pointer fails both
// dynamic casts, so it needs no check of its own.
physics::QueryFilter Filter(int layerMask, bool queryTriggers, const Component* ignore) {
    physics::QueryFilter filter;
    filter.layerMask = static_cast<physics::LayerMask>(layerMask);
    filter.hitTriggers = queryTriggers;
    if (const auto* body = dynamic_cast<const Rigidbody*>(ignore))
        filter.ignoreBody = PhysicsScene::BodyOf(*body);
    if (const auto* collider = dynamic_cast<const Collider*>(ignore)) {
        filter.ignoreCollider = PhysicsScene::ColliderIdOf(*collider);
        // A CharacterController is a Collider too, but its motor has a body in the world, so that
        // whole body is skipped. For other colliders this is an empty id.
        filter.ignoreBody = PhysicsScene::ControllerBodyOf(*collider);
    }
    return filter;
}

/// The hit as game code sees it; false when its collider is no component of the scene.
bool ToHit(const physics::RayHit& found, RaycastHit& hit) {
    // The user id carries a handle, so a collider whose handle no longer resolves gives null here
    // instead of a dangling pointer.
    Collider* collider = PhysicsScene::ColliderOf(found.userId);
    if (!collider) return false;
    hit.point = found.point;
    hit.normal = found.normal;
    hit.distance = found.distance;
    hit.collider = collider;
    hit.gameObject = collider->gameObject();
    hit.transform = collider->transform();
    hit.rigidbody = collider->attachedRigidbody();
    return true;
}

// Keeps the order of the input and drops hits that resolve to no component, so the result can be
// shorter.
std::vector<RaycastHit> ToHits(const std::vector<physics::RayHit>& found) {
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const physics::RayHit& f : found) {
        RaycastHit hit;
        if (ToHit(f, hit)) hits.push_back(hit);
    }
    return hits;
}

/// The nearest hit that names a component. Bodies made outside the components (none in the game) are
/// passed over by asking for every hit, which only happens when the nearest one is such a body.
template <class Nearest, class All>
bool NearestHit(RaycastHit& hit, Nearest nearest, All all) {
    // The single-hit query runs first. Both callables must use the same range and filter, or the
    // fallback would answer a different question.
    const std::optional<physics::RayHit> found = nearest();
    if (!found) return false;
    if (ToHit(*found, hit)) return true;
    // Taking the first hit that resolves relies on the list being sorted nearest first.
    for (const physics::RayHit& f : all())
        if (ToHit(f, hit)) return true;
    return false;
}

}  // namespace

// ---- Installation ---------------------------------------------------------------------------------

bool Physics::Install(std::string_view backendName) {
    // On failure nothing below runs, so hooks from an earlier Install stay set and keep stepping
    // the old world.
    if (!Scene().CreateWorld(backendName)) return false;
    // The hook asks for the scene each time and captures no world pointer, so it goes on working
    // after CreateWorld has replaced the world.
    Engine::SetPhysicsStepHook([](float fixedDeltaTime) { PhysicsScene::Get().Step(fixedDeltaTime); });
    Engine::SetPhysicsEventsHook([] {
        if (physics::IPhysicsWorld* world = PhysicsScene::Get().world())
            ContactDispatcher::Deliver(world->Events());
    });
    PhysicsScene::AddResetCallbackOnce();
    return true;
}

bool Physics::IsInstalled() { return Scene().world() != nullptr; }

physics::IPhysicsWorld* Physics::World() { return Scene().world(); }

// ---- Casts ------------------------------------------------------------------------------------------

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, bool queryTriggers, const Component* ignore) {
    const physics::IPhysicsWorld* world = QueryWorld();
    if (!world || maxDistance <= 0.0f) return false;
    // Must be built after QueryWorld: the sync there may attach the ignored collider again under a
    // new id, which a filter made earlier would not hold.
    const physics::QueryFilter filter = Filter(layerMask, queryTriggers, ignore);
    const float range = Capped(maxDistance);
    return NearestHit(
        hit, [&] { return world->Raycast(origin, direction, range, filter); },
        [&] { return world->RaycastAll(origin, direction, range, filter); });
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit, bool queryTriggers, const Component* ignore) {
    return Raycast(origin, direction, hit, maxDistance, layerMask, queryTriggers, ignore);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      bool queryTriggers, const Component* ignore) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, queryTriggers, ignore);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, int layerMask, bool queryTriggers,
                                            const Component* ignore) {
    const physics::IPhysicsWorld* world = QueryWorld();
    if (!world || maxDistance <= 0.0f) return {};
    return ToHits(
        world->RaycastAll(origin, direction, Capped(maxDistance), Filter(layerMask, queryTriggers, ignore)));
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, int layerMask,
                       bool queryTriggers, const Component* ignore) {
    // Split into direction and length so that the range ends at the segment's end: (0, 0, 0) to
    // (0, 0, 4) gives direction (0, 0, 1) and range 4. The negated test below also turns away a
    // NaN length, and it keeps the division from seeing zero.
    const glm::vec3 segment = end - start;
    const float length = glm::length(segment);
    if (!(length > 0.0f)) return false;  // an empty segment crosses nothing
    return Raycast(start, segment / length, hit, length, layerMask, queryTriggers, ignore);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, int layerMask, bool queryTriggers,
                       const Component* ignore) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, queryTriggers, ignore);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, bool queryTriggers, const Component* ignore) {
    // A capsule whose two sphere centres coincide is a sphere, so this shares the capsule's
    // filter, cap and fallback.
    return CapsuleCast(origin, origin, radius, direction, hit, maxDistance, layerMask, queryTriggers, ignore);
}

bool Physics::CapsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius,
                          const glm::vec3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                          bool queryTriggers, const Component* ignore) {
    const physics::IPhysicsWorld* world = QueryWorld();
    if (!world || maxDistance <= 0.0f) return false;
    const physics::QueryFilter filter = Filter(layerMask, queryTriggers, ignore);
    const float range = Capped(maxDistance);
    return NearestHit(
        hit, [&] { return world->CapsuleCast(point1, point2, radius, direction, range, filter); },
        [&] { return world->CapsuleCastAll(point1, point2, radius, direction, range, filter); });
}

bool Physics::CapsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius,
                          const glm::vec3& direction, float maxDistance, int layerMask, bool queryTriggers,
                          const Component* ignore) {
    RaycastHit hit;
    return CapsuleCast(point1, point2, radius, direction, hit, maxDistance, layerMask, queryTriggers, ignore);
}

// ---- Overlaps ---------------------------------------------------------------------------------------

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              bool queryTriggers) {
    const physics::IPhysicsWorld* world = QueryWorld();
    if (!world) return {};
    std::vector<Collider*> found;
    // Each id goes through its user id to a component, and those that resolve to none are left
    // out. No component is ignored, so the caller's own collider can be among the results.
    for (physics::ColliderId id :
         world->OverlapSphere(center, radius, Filter(layerMask, queryTriggers, nullptr)))
        if (Collider* collider = PhysicsScene::ColliderOf(world->GetColliderUserId(id)))
            found.push_back(collider);
    return found;
}

// ---- Layers and gravity -----------------------------------------------------------------------------

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (physics::IPhysicsWorld* world = World()) world->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    const physics::IPhysicsWorld* world = World();
    return world && world->GetIgnoreLayerCollision(layer1, layer2);
}

glm::vec3 Physics::gravity() {
    const physics::IPhysicsWorld* world = World();
    // The fallback is the starting value given in the header, so code that reads gravity before
    // Install gets a usable number.
    return world ? world->Gravity() : glm::vec3{0.0f, -9.81f, 0.0f};
}

void Physics::SetGravity(const glm::vec3& gravity) {
    if (physics::IPhysicsWorld* world = World()) world->SetGravity(gravity);
}

}  // namespace eng
