#pragma once
// The kit's pooled instantiate: copies of a template (or of a scene object) are made once and handed
// out again once they are hidden, so effects fired many times a second cost no new objects.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"

/// One pool per source. An object is out while it is active and free again once it is hidden
/// (ObjectPool::Return, or SetActive(false) by anyone). Taking a free object moves it to the asked
/// pose and activates it, so its components see OnEnable again (Awake and Start run only once).
///
/// The pools hold weak handles only: pooled objects belong to the scene they were made in and go with
/// it; a scene change or Engine::Reset leaves no pool pointing at them. Main thread only.
///
///   eng::GameObject* shot = ObjectPool::Instantiate(res->ProjectileTemplate, muzzle, look);
///   if (shot) shot->SendMessage("SetSender", transform());   // the projectile gives itself back
///   ObjectPool::Return(spark, 0.5f);                           // or give an object back after a while
class ObjectPool {
public:
    /// Most objects one source may have at once.
    static constexpr int kDefaultCapacity = 128;

    // ---- Taking ---------------------------------------------------------------------------------
    /// A free copy of `source` at a world pose, under `parent` when given; a new copy when none is free.
    /// At the capacity the copy out the longest is taken back and handed out again (logged once per
    /// source and scene). Null (logged) for a null source. A scene object kept hidden may serve as the
    /// original; its copies are shown, the original stays as it is.
    static eng::GameObject* Instantiate(const eng::TemplateRef& source, const glm::vec3& position,
                                        const glm::quat& rotation, eng::Transform* parent = nullptr);
    static eng::GameObject* Instantiate(const eng::GameObject* original, const glm::vec3& position,
                                        const glm::quat& rotation, eng::Transform* parent = nullptr);

    // ---- Giving back ----------------------------------------------------------------------------
    /// Hides a pooled object (after `delay` game seconds; taking it again first cancels that) so it
    /// can be handed out again. An object that did not come from a pool is destroyed instead, as
    /// eng::Destroy would. Null is ignored.
    static void Return(eng::GameObject* object, float delay = 0.0f);
    /// Whether the object came from one of the pools (copies made of it by eng::Instantiate did not).
    static bool IsPooled(const eng::GameObject* object);

    // ---- Queries and settings -------------------------------------------------------------------
    /// Live objects of the source's pool, out and free.
    static int Count(const eng::TemplateRef& source);
    static int Count(const eng::GameObject* original);
    /// Live objects of the source's pool that are out.
    static int CountOut(const eng::TemplateRef& source);
    static int CountOut(const eng::GameObject* original);

    static int capacity() { return maxPerSource; }
    /// Refused (logged) below 1. A pool already larger keeps its objects and grows no further.
    static void SetCapacity(int perSource);

    /// Forgets the handles of objects that are gone (called after each scene activation).
    static void Prune();
    /// The class-level state (the pools, the capacity); a reset leaves no pools and the default capacity.
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

private:
    struct Pool;
    static Pool* Find(const eng::TemplateRef& source);
    static Pool* Find(const eng::GameObject* original);
    static Pool& FindOrAdd(const eng::TemplateRef& source);
    static Pool& FindOrAdd(const eng::GameObject* original);
    static eng::GameObject* Take(Pool& pool, const glm::vec3& position, const glm::quat& rotation,
                                 eng::Transform* parent);
    static eng::GameObject* MakeCopy(const Pool& pool, const glm::vec3& position, const glm::quat& rotation,
                                     eng::Transform* parent);
    static int Live(Pool* pool, bool outOnly);

    static std::vector<std::unique_ptr<Pool>>& Pools();
    static inline int maxPerSource = kDefaultCapacity;
};
