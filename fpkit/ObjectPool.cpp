/*
 * Keeps a list of weak handles per source and hands out hidden copies before making new ones.
 * Instantiate finds or adds the pool, and Take picks a free object, makes one through MakeCopy or,
 * at the capacity, takes back the one out longest. No list of free objects exists: activeSelf()
 * alone decides, so Return only has to hide an object. The PooledObject mark tells Return whether
 * to hide or destroy.
 */
#include "fpkit/ObjectPool.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "fpkit/PooledObject.h"

// Serves one kind of source: a template, with source and templatePath set, or a scene object, with
// only original set. Find and MakeCopy rely on that split.
struct ObjectPool::Pool {
    std::string templatePath;                        // set for a template's pool
    eng::TemplateRef source;                         // the template last asked for under that path
    eng::Ref<eng::GameObject> original;              // set for a scene object's pool
    std::vector<eng::Ref<eng::GameObject>> objects;  // oldest taken first
    bool warnedFull = false;

    bool fromTemplate() const { return source != nullptr; }
    std::string Name() const {
        if (fromTemplate()) return "\"" + templatePath + "\"";
        const eng::GameObject* o = original.Get();
        return "object \"" + (o ? o->name : std::string("?")) + "\"";
    }
};

// Each pool lives on the heap: waking a new copy may take from another pool and add one, which must
// not move the pool being served.
std::vector<std::unique_ptr<ObjectPool::Pool>>& ObjectPool::Pools() {
    static std::vector<std::unique_ptr<Pool>> pools;
    return pools;
}

// ---- Taking -------------------------------------------------------------------------------------------

eng::GameObject* ObjectPool::Instantiate(const eng::TemplateRef& source, const glm::vec3& position,
                                         const glm::quat& rotation, eng::Transform* parent) {
    if (!source) {
        eng::LogError("ObjectPool: Instantiate without a template (null)");
        return nullptr;
    }
    Pool& pool = FindOrAdd(source);
    // The pool is matched by path, so a reloaded template lands in the existing pool. Copies it
    // already holds are still handed out.
    pool.source = source;  // the latest load of the file makes the new copies
    return Take(pool, position, rotation, parent);
}

eng::GameObject* ObjectPool::Instantiate(const eng::GameObject* original, const glm::vec3& position,
                                         const glm::quat& rotation, eng::Transform* parent) {
    if (!original) {
        eng::LogError("ObjectPool: Instantiate without an original object (null)");
        return nullptr;
    }
    return Take(FindOrAdd(original), position, rotation, parent);
}

eng::GameObject* ObjectPool::Take(Pool& pool, const glm::vec3& position, const glm::quat& rotation,
                                  eng::Transform* parent) {
    // Handles of destroyed objects go first: the code below dereferences the rest and counts them
    // against the capacity.
    std::erase_if(pool.objects, [](const eng::Ref<eng::GameObject>& o) { return !o; });
    auto chosen = std::find_if(pool.objects.begin(), pool.objects.end(),
                               [](const eng::Ref<eng::GameObject>& o) { return !o->activeSelf(); });
    // The capacity matters only when nothing is free, so a pool above a lowered capacity still
    // reuses everything it holds.
    if (chosen == pool.objects.end() && static_cast<int>(pool.objects.size()) < maxPerSource) {
        eng::GameObject* made = MakeCopy(pool, position, rotation, parent);
        if (made) pool.objects.emplace_back(made);
        return made;
    }
    if (chosen == pool.objects.end()) {
        // Every copy is out: the one out longest is taken back, so the newest effect always shows.
        if (!pool.warnedFull) {
            pool.warnedFull = true;
            eng::LogWarning("ObjectPool: " + pool.Name() + " has " + std::to_string(pool.objects.size()) +
                            " objects out, the capacity of " + std::to_string(maxPerSource) +
                            "; the one out longest is handed out again");
        }
        // The front is the longest out because each take moves its object to the back. Hiding it
        // first makes the SetActive(true) below a real activation, so OnEnable runs again.
        chosen = pool.objects.begin();
        (*chosen)->SetActive(false);
    }
    // Read before the erase, which invalidates the iterator.
    eng::GameObject* object = chosen->Get();
    pool.objects.erase(chosen);
    // Keeps the list in order of last take: from [A, B, C] with B free, taking B leaves [A, C, B].
    pool.objects.emplace_back(object);
    eng::Transform* t = object->transform();
    t->SetParent(parent, true);
    t->SetPosition(position);
    t->SetRotation(rotation);
    // Activated last, so OnEnable already sees the new parent and pose.
    object->SetActive(true);
    return object;
}

eng::GameObject* ObjectPool::MakeCopy(const Pool& pool, const glm::vec3& position, const glm::quat& rotation,
                                      eng::Transform* parent) {
    eng::GameObject* made = nullptr;
    if (pool.fromTemplate()) {
        made = eng::Instantiate(pool.source, position, rotation, parent);
    } else if (const eng::GameObject* original = pool.original.Get()) {
        made = eng::Instantiate(original, position, rotation, parent);
    }
    // Also reached when the scene original has been destroyed; Take then stores nothing and passes
    // the null on.
    if (!made) return nullptr;
    // An original kept hidden in the scene (the usual way to hold one) copies hidden.
    if (!made->activeSelf()) made->SetActive(true);
    PooledObject* mark = made->GetComponent<PooledObject>();
    // A copy of an object that already carries the mark has the component but not the flag, so the
    // flag is set in both cases.
    if (!mark) mark = made->AddComponent<PooledObject>();
    mark->pooled = true;
    return made;
}

// ---- Giving back --------------------------------------------------------------------------------------

void ObjectPool::Return(eng::GameObject* object, float delay) {
    if (!object) return;
    auto* mark = object->GetComponent<PooledObject>();
    if (!mark || !mark->inPool()) {
        eng::Destroy(object, delay);
        return;
    }
    // The mark only notes the time and its Update hides the object later; a delay of zero or less
    // hides it now.
    if (delay > 0.0f) {
        mark->ReturnAfter(delay);
        return;
    }
    mark->CancelReturn();
    object->SetActive(false);
}

bool ObjectPool::IsPooled(const eng::GameObject* object) {
    const auto* mark = object ? object->GetComponent<PooledObject>() : nullptr;
    return mark && mark->inPool();
}

// ---- Lookup and queries -------------------------------------------------------------------------------

ObjectPool::Pool* ObjectPool::Find(const eng::TemplateRef& source) {
    if (!source) return nullptr;
    for (const auto& p : Pools())
        if (p->fromTemplate() && p->templatePath == source->path()) return p.get();
    return nullptr;
}

ObjectPool::Pool* ObjectPool::Find(const eng::GameObject* original) {
    if (!original) return nullptr;
    // A pool whose original is gone matches nothing, so its handle is never compared.
    for (const auto& p : Pools())
        if (!p->fromTemplate() && p->original && p->original.handle() == original->handle()) return p.get();
    return nullptr;
}

ObjectPool::Pool& ObjectPool::FindOrAdd(const eng::TemplateRef& source) {
    if (Pool* p = Find(source)) return *p;
    Pool& p = *Pools().emplace_back(std::make_unique<Pool>());
    p.templatePath = source->path();
    p.source = source;
    return p;
}

ObjectPool::Pool& ObjectPool::FindOrAdd(const eng::GameObject* original) {
    if (Pool* p = Find(original)) return *p;
    Pool& p = *Pools().emplace_back(std::make_unique<Pool>());
    p.original = eng::Ref<eng::GameObject>::FromHandle(original->handle());
    return p;
}

int ObjectPool::Live(Pool* pool, bool outOnly) {
    if (!pool) return 0;
    // Dead handles are skipped, not erased, so counting leaves the pool unchanged.
    const auto live = [outOnly](const eng::Ref<eng::GameObject>& o) {
        return o && (!outOnly || o->activeSelf());
    };
    return static_cast<int>(std::count_if(pool->objects.begin(), pool->objects.end(), live));
}

int ObjectPool::Count(const eng::TemplateRef& source) { return Live(Find(source), false); }
int ObjectPool::Count(const eng::GameObject* original) { return Live(Find(original), false); }
int ObjectPool::CountOut(const eng::TemplateRef& source) { return Live(Find(source), true); }
int ObjectPool::CountOut(const eng::GameObject* original) { return Live(Find(original), true); }

void ObjectPool::SetCapacity(int perSource) {
    // Take relies on this minimum: with a capacity of 0, an empty pool would go on to take back
    // its first object, and there is none.
    if (perSource < 1) {
        eng::LogError("ObjectPool: capacity " + std::to_string(perSource) +
                      " refused; it must be at least 1");
        return;
    }
    maxPerSource = perSource;
}

// Destroys pools, so no Pool reference may be held across this call. Live copies of a dropped pool
// keep their mark, and Return still hides them.
void ObjectPool::Prune() {
    auto& pools = Pools();
    for (const auto& p : pools)
        std::erase_if(p->objects, [](const eng::Ref<eng::GameObject>& o) { return !o; });
    // A pool left empty goes, so the next scene starts clean (its capacity warning included); a pool
    // whose original went with its scene can make nothing more.
    std::erase_if(pools, [](const std::unique_ptr<Pool>& p) {
        return p->objects.empty() || (!p->fromTemplate() && !p->original);
    });
}

void ObjectPool::DescribeStatics(eng::ClassFieldsBuilder& f) {
    // The first lambda resets the pools, the second tells whether they are in their reset state.
    // Clearing drops handles only; the objects stay with their scene.
    f.Custom(
        "pools", &Pools(), [] { Pools().clear(); }, [] { return Pools().empty(); });
    f.Field("maxPerSource", &maxPerSource, kDefaultCapacity);
}
