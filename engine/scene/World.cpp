/*
 * Holds the scene's objects and drives their components through waking, starting, per-frame passes
 * and destruction. Attach files a component into sorted pass lists and wakes it, unless its object
 * is still being built, in which case WakeBuilt does so for the whole batch. Waking queues a
 * component for RunStartPass, and the passes skip it until that has run. Destruction marks first,
 * then runs the callbacks and sets dead flags, and leaves the memory to Compact, because the pass
 * lists, queues and running loops hold raw pointers. Game code called from here can re-enter these
 * functions, so flags are set before callbacks and checked again after them.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/ExecutionOrder.h"
#include "engine/scene/FrameProfile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scheduler.h"

namespace eng {
namespace {

// Also works for a component without an owner, which is shown with "?" in place of the object
// name.
std::string Describe(const Component& c) {
    return c.type().name() + " on \"" + (c.gameObject() ? c.gameObject()->name : std::string("?")) + "\"";
}

/// Runs game code; an exception it throws ends that call with a log line instead of unwinding the frame.
template <class F>
void Guarded(const Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogError(std::string(what) + " of " + Describe(c) + " threw: " + e.what());
    } catch (...) {
        LogError(std::string(what) + " of " + Describe(c) + " threw a non-standard exception");
    }
}

// Appends parents before their children, siblings in order, and includes inactive objects.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    Transform* t = root.transform();
    for (size_t i = 0; i < t->childCount(); ++i) CollectSubtree(*t->GetChild(i)->gameObject(), out);
}

}  // namespace

namespace {
// Indexed by the same pass number as passLists and the RunPass calls below (0 is FixedUpdate, 3 is
// OnGUI), so the order here and there must agree.
constexpr Hook kPassHooks[] = {Hook::FixedUpdate, Hook::Update, Hook::LateUpdate, Hook::OnGUI};
}  // namespace

// Lower order runs first and creation sequence breaks ties. With (order, sequence) pairs (0, 5),
// (0, 9) and (-10, 20), the last one runs first, then 5, then 9. Sequences come from one rising
// counter, so two components never compare equal.
bool World::Before(const Component* a, const Component* b) {
    if (a->order != b->order) return a->order < b->order;
    return a->sequence < b->sequence;
}

World& World::Get() {
    // Never destroyed: objects left at exit are not torn down after the tables they use.
    static auto* world = new World;
    return *world;
}

// --- Objects ------------------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name) {
    objectList.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject* go = objectList.back().get();
    go->sequence = nextSequence++;
    // An object made inside a batch sleeps: Attach adds components to it without waking them until
    // WakeBuilt clears the flag.
    go->building = buildDepth > 0;
    return go;
}

Component* World::Attach(GameObject& object, std::unique_ptr<Component> component,
                         const ComponentType& type) {
    // The factory registered for an abstract component type returns null, which ends up here.
    if (!component) {
        LogError("AddComponent: component type " + type.name() + " cannot be made (abstract)");
        return nullptr;
    }
    if (object.dead) {
        LogError("AddComponent: object \"" + object.name + "\" is destroyed");
        return nullptr;
    }
    Component* c = component.get();
    c->owner = &object;
    c->componentType = &type;
    c->sequence = nextSequence++;
    // Order and sequence must both be set before AddBehaviour, which sorts by them.
    c->order = ExecutionOrder::Of(type.name());
    object.componentList.push_back(std::move(component));
    object.ForgetLookups();
    AddBehaviour(c);
    // Last, because Awake and OnEnable may run inside this call and need the component to be fully
    // attached. On a sleeping or inactive object it waits for WakeBuilt or RefreshActivity.
    if (!object.building && object.activeInHierarchyFlag) Wake(*c);
    return c;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& go : objectList)
        if (!go->dead && !go->transform()->parent()) roots.push_back(go.get());
    return roots;
}

// --- Batches ------------------------------------------------------------------------------------

void World::WakeBuilt(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> built;
    for (GameObject* root : roots)
        if (root && !root->dead) CollectSubtree(*root, built);
    // Settle the active flags while still asleep (no callbacks), then end the sleep.
    for (GameObject* root : roots)
        if (root && !root->dead) RefreshActivity(*root);
    // Cleared on the whole batch before the first Wake, so a component that an Awake adds to any
    // of these objects is woken at once instead of being left asleep.
    for (GameObject* go : built) go->building = false;

    std::vector<Component*> waking;
    for (GameObject* go : built)
        if (go->activeInHierarchyFlag)
            for (const auto& c : go->componentList) waking.push_back(c.get());
    // Sorted across all roots together, so execution order holds for the batch as a whole and not
    // just within one object.
    std::stable_sort(waking.begin(), waking.end(), Before);
    // Checked again for each component, since an Awake earlier in the loop may have destroyed or
    // deactivated this one.
    for (Component* c : waking)
        if (!c->dead && c->owner->activeInHierarchyFlag && !c->owner->building) Wake(*c);
}

// --- Lifecycle of one component -----------------------------------------------------------------

void World::Wake(Component& c) {
    // Awake runs once in a component's life, even if it was attached disabled. The flag is set
    // before the call, so an Awake that leads back here does not run a second time.
    if (!c.awoken) {
        c.awoken = true;
        if (c.type().Overrides(Hook::Awake)) Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Awake may have destroyed, disabled or deactivated the component. It may also have switched
    // it off and on again, in which case SetEnabled has already called OnEnable and enabledHooked
    // keeps it from being called twice.
    if (c.dead || !c.enabled.value || !c.owner->activeInHierarchyFlag || c.enabledHooked) return;
    c.enabledHooked = true;
    if (c.type().Overrides(Hook::OnEnable)) Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    QueueStart(c);
}

void World::QueueStart(Component& c) {
    // Start happens once, so enabling a started component again queues nothing, and queuedForStart
    // keeps one that is toggled before the start pass from being queued twice.
    if (c.started || c.queuedForStart) return;
    c.queuedForStart = true;
    startQueue.push_back(&c);
}

void World::Disable(Component& c) {
    // enabledHooked pairs the hooks: OnDisable runs only after a matching OnEnable. It is cleared
    // first so that an OnDisable that ends up here again does not repeat. The component's own
    // enabled value stays as it is, so Wake can bring it back when its object is reactivated.
    if (c.enabledHooked) {
        c.enabledHooked = false;
        if (c.type().Overrides(Hook::OnDisable)) Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void World::SetEnabled(Component& c, bool on) {
    if (c.enabled.value == on) return;
    c.enabled.value = on;
    // The new value is already stored; for a component that is asleep or inactive that is enough,
    // because Wake reads it later.
    if (c.dead || !c.awoken || !c.owner || c.owner->building || !c.owner->activeInHierarchyFlag) return;
    if (!on) {
        Disable(c);
        return;
    }
    if (c.enabledHooked) return;
    c.enabledHooked = true;
    if (c.type().Overrides(Hook::OnEnable)) Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    QueueStart(c);
}

// --- Activity -----------------------------------------------------------------------------------

void World::SetActive(GameObject& object, bool active) {
    if (object.dead || object.activeSelfFlag == active) return;
    object.activeSelfFlag = active;
    RefreshActivity(object);
}

void World::ParentChanged(GameObject& object) {
    const Transform* parent = object.transform()->parent();
    // Pending state follows the new parent: moving under a doomed object marks the subtree, and
    // moving out from under one unmarks it unless it was itself requested.
    RefreshPending(object, parent && parent->gameObject()->destroyPending);
    RefreshActivity(object);
}

void World::RefreshActivity(GameObject& object) {
    const Transform* parent = object.transform()->parent();
    const bool parentActive = !parent || parent->gameObject()->activeInHierarchyFlag;
    // Objects whose activeInHierarchy flips, parents first. One change flips them all the same way.
    std::vector<GameObject*> changed;
    auto walk = [&](auto& self, GameObject& go, bool aboveActive) -> void {
        const bool now = aboveActive && go.activeSelfFlag;
        // An unchanged object ends the walk, because what lies below depends only on its flag. If
        // A is switched off and its child B was already off by itself, B stays false and B's
        // children, false already, are not visited.
        if (now == go.activeInHierarchyFlag) return;
        go.activeInHierarchyFlag = now;
        changed.push_back(&go);
        Transform* t = go.transform();
        for (size_t i = 0; i < t->childCount(); ++i) self(self, *t->GetChild(i)->gameObject(), now);
    };
    walk(walk, object, parentActive);
    // Objects under construction only get their flags settled here; WakeBuilt makes the callbacks.
    if (changed.empty() || object.building) return;

    if (!object.activeInHierarchyFlag) {
        for (GameObject* go : changed)
            for (size_t i = 0; i < go->componentList.size(); ++i) {
                Component& c = *go->componentList[i];
                Disable(c);
                Scheduler::Get().StopAll(c);
            }
        return;
    }
    // The components are gathered before the first Wake, since Awake may add to the lists being
    // read.
    std::vector<Component*> waking;
    for (GameObject* go : changed)
        for (const auto& c : go->componentList) waking.push_back(c.get());
    std::stable_sort(waking.begin(), waking.end(), Before);
    for (Component* c : waking)
        if (!c->dead && c->owner->activeInHierarchyFlag) Wake(*c);
}

// --- Passes -------------------------------------------------------------------------------------

void World::RunStartPass() {
    // Components made by a Start start in the same pass, so they are ready for this frame's updates.
    for (int round = 0; round < 64 && !startQueue.empty(); ++round) {
        std::vector<Component*> batch;
        // Swapping leaves startQueue empty to collect what the Starts below add, which the next
        // round takes. After 64 rounds the rest stays queued for the next call, so components that
        // keep creating others cannot hang the frame.
        batch.swap(startQueue);
        std::stable_sort(batch.begin(), batch.end(), Before);
        for (Component* c : batch) {
            // Cleared before the check, or a component dropped here while disabled could never be
            // queued again.
            c->queuedForStart = false;
            if (c->dead || c->started || !c->isActiveAndEnabled()) continue;  // requeued when enabled
            // Set before the call, so a Start that throws is logged and not retried, and the
            // component still gets its updates.
            c->started = true;
            if (c->type().Overrides(Hook::Start)) Guarded(*c, "Start", [&] { c->Start(); });
        }
    }
}

template <class HookFn>
void World::RunPass(size_t pass, HookFn hook, const char* hookName) {
    // Sorting would move the list under an outer pass, so a nested pass leaves it for later.
    if (orderDirty && traversal == 0) Resort();
    ++traversal;
    // Components added during the pass wait in pendingBehaviours, so the list does not move.
    const std::vector<Component*>& list = passLists[pass];
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Checked at each component's turn, so a hook that disables or destroys another one takes
        // effect within the same pass. One enabled mid-pass but not yet started is skipped until
        // RunStartPass has run.
        if (c->dead || !c->started || !c->enabled.value || c->destroyPending) continue;
        const GameObject* go = c->owner;
        if (!go->activeInHierarchyFlag || go->destroyPending) continue;
        if (!profile::Enabled()) {
            Guarded(*c, hookName, [&] { (c->*hook)(); });
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        const profile::Category category = profile::CategoryOf(c->type());
        Guarded(*c, hookName, [&] { (c->*hook)(); });
        profile::Add(category,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    --traversal;
    // Does nothing while an outer pass is still running; the outermost one merges.
    MergePending();
}

void World::RunFixedUpdate() { RunPass(0, &Component::FixedUpdate, "FixedUpdate"); }
void World::RunUpdate() { RunPass(1, &Component::Update, "Update"); }
void World::RunLateUpdate() { RunPass(2, &Component::LateUpdate, "LateUpdate"); }
void World::RunGui() { RunPass(3, &Component::OnGUI, "OnGUI"); }

void World::AddBehaviour(Component* c) {
    if (traversal > 0) {
        pendingBehaviours.push_back(c);
        return;
    }
    InsertSorted(c);
}

void World::InsertSorted(Component* c) {
    for (size_t pass = 0; pass < kPassCount; ++pass) {
        if (!c->type().Overrides(kPassHooks[pass])) continue;
        std::vector<Component*>& list = passLists[pass];
        // A component goes into one list per pass hook its type overrides, and into none if it
        // overrides none, so passes make no empty calls. Inserting order 0 with the newest
        // sequence into orders 0, 0, 5 puts it at index 2, behind its equals.
        list.insert(std::upper_bound(list.begin(), list.end(), c, Before), c);
    }
}

void World::MergePending() {
    if (traversal > 0 || pendingBehaviours.empty()) return;
    std::vector<Component*> pending;
    pending.swap(pendingBehaviours);
    for (Component* c : pending)
        if (!c->dead) InsertSorted(c);
}

void World::ExecutionOrderChanged() {
    orderDirty = true;
    // During a pass only the flag is set, and the next outermost pass sorts before it starts.
    if (traversal == 0) Resort();
}

void World::Resort() {
    orderDirty = false;
    for (const auto& go : objectList)
        for (const auto& c : go->componentList) c->order = ExecutionOrder::Of(c->type().name());
    // Pending components are not in the pass lists yet but need the new order before MergePending
    // inserts them. The start queue needs no sorting here, as RunStartPass sorts each batch.
    for (Component* c : pendingBehaviours) c->order = ExecutionOrder::Of(c->type().name());
    for (std::vector<Component*>& list : passLists) std::stable_sort(list.begin(), list.end(), Before);
}

// --- Destruction --------------------------------------------------------------------------------

void World::RefreshPending(GameObject& object, bool parentPending) {
    // Pending is derived from the object's own request and its parent's state, never just switched
    // on, so the same walk can also clear it.
    const bool pending = object.destroyRequested || parentPending;
    object.destroyPending = pending;
    Transform* t = object.transform();
    for (size_t i = 0; i < t->childCount(); ++i) RefreshPending(*t->GetChild(i)->gameObject(), pending);
}

void World::MarkForDestroy(GameObject& object) {
    if (object.dead || object.destroyRequested) return;
    object.destroyRequested = true;
    RefreshPending(object, true);
    // Queued by handle, not pointer, because the object may be destroyed before its turn. Only the
    // object itself is queued; its children go with it in DestroyNow if they are still below it by
    // then.
    destroyQueue.push_back(object.handle());
}

void World::MarkForDestroy(Component& component) {
    if (component.dead || component.destroyPending) return;
    component.destroyPending = true;
    destroyQueue.push_back(component.handle());
}

void World::ProcessDestroyQueue() {
    // OnDestroy may destroy more; a few rounds settle it, and the rest waits for the next frame.
    for (int round = 0; round < 16 && !destroyQueue.empty(); ++round) {
        std::vector<HandleId> queue;
        queue.swap(destroyQueue);
        for (const HandleId id : queue) {
            // A handle that resolves to null fails both casts below and is skipped.
            SceneObject* target = ResolveHandle(id);
            if (auto* go = dynamic_cast<GameObject*>(target)) {
                if (!go->dead) DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                if (!c->dead) DestroyComponentNow(*c);
            }
        }
    }
    Compact();
}

void World::DestroyNow(GameObject& root) {
    if (root.dead) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // Marked up front, so a pass that is under way skips the whole subtree from here on.
    for (GameObject* go : subtree) go->destroyPending = true;
    Scheduler& scheduler = Scheduler::Get();
    // Done in phases over the whole subtree: every OnDisable comes before the first OnDestroy, so
    // no OnDestroy runs while a neighbour is still enabled.
    for (GameObject* go : subtree)
        for (size_t i = 0; i < go->componentList.size(); ++i) Disable(*go->componentList[i]);
    for (GameObject* go : subtree)
        for (size_t i = 0; i < go->componentList.size(); ++i) scheduler.StopAll(*go->componentList[i]);
    for (GameObject* go : subtree)
        for (size_t i = 0; i < go->componentList.size(); ++i) {
            Component& c = *go->componentList[i];
            // OnDestroy pairs with Awake: a component that never woke, such as one on an object
            // that was never active, does not get it.
            if (c.awoken && !c.dead && c.type().Overrides(Hook::OnDestroy))
                Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    // Take the subtree again: OnDestroy may have added children, which go with it.
    subtree.clear();
    CollectSubtree(root, subtree);
    for (GameObject* go : subtree) {
        for (const auto& c : go->componentList) {
            // Stopped a second time because OnDestroy may have started new routines or delayed
            // calls.
            scheduler.StopAll(*c);
            scheduler.CancelInvokes(*c, MessageId());
            c->dead = true;
            c->ReleaseHandle();
        }
        go->ForgetLookups();
        go->dead = true;
        go->ReleaseHandle();
    }
    // Only the root leaves its parent. Its descendants stay linked to it and are freed in the same
    // Compact.
    root.transformPart.DetachFromParent();
    anyDead = true;
}

void World::DestroyComponentNow(Component& c) {
    Scheduler& scheduler = Scheduler::Get();
    Disable(c);
    scheduler.StopAll(c);
    if (c.awoken && c.type().Overrides(Hook::OnDestroy)) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    scheduler.StopAll(c);
    scheduler.CancelInvokes(c, MessageId());
    c.dead = true;
    c.ReleaseHandle();
    c.owner->ForgetLookups();
    auto& list = c.owner->componentList;
    // Looked up only now, since the callbacks above may have changed the list.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Kept allocated until Compact, because the pass lists, the start queue and callers
        // further up the stack may still point to it.
        graveyard.push_back(std::move(*it));
        list.erase(it);
    }
    anyDead = true;
}

void World::DestroyAllObjects(bool includeKept) {
    // Works on a copy of the root list, so OnDestroy may create or destroy objects meanwhile; a
    // root that is already dead is passed over by DestroyNow. keepAcrossLoads counts on roots
    // only, and children share their root's fate.
    for (GameObject* root : RootObjects())
        if (includeKept || !root->keepAcrossLoads) DestroyNow(*root);
    Compact();
}

void World::Compact() {
    if (!anyDead) return;
    anyDead = false;
    auto isDead = [](const Component* c) { return c->dead; };
    // Raw pointers are dropped from the lists before the objects and the graveyard that own the
    // memory are released; the other way round, the dead flags would be read from freed memory.
    // This must not run inside a pass, since RunPass reads the list length once at its start.
    for (std::vector<Component*>& list : passLists) std::erase_if(list, isDead);
    std::erase_if(pendingBehaviours, isDead);
    std::erase_if(startQueue, isDead);
    // An object taken out of a destroyed subtree before the end of the frame lives on.
    for (const auto& go : objectList)
        if (!go->dead && !go->transform()->parent()) RefreshPending(*go, false);
    std::erase_if(objectList, [](const auto& go) { return go->dead; });
    graveyard.clear();
}

void World::Clear() {
    DestroyAllObjects(true);
    for (std::vector<Component*>& list : passLists) list.clear();
    pendingBehaviours.clear();
    startQueue.clear();
    destroyQueue.clear();
    graveyard.clear();
    // Ends any open batch, so objects created next are awake. The sequence counter goes on rising
    // and is not reset.
    buildDepth = 0;
    orderDirty = false;
}

// --- By-name calls ------------------------------------------------------------------------------

bool World::CallMethod(Component& c, const MethodInfo& method, const MessageArg& arg, std::string_view how) {
    if (method.isRoutine) {
        std::optional<Routine> routine;
        Guarded(c, method.id.name().c_str(), [&] { routine = method.make(c, arg); });
        // Stays empty when the argument does not convert to the parameter type, and then nothing
        // is started.
        if (!routine) {
            LogWarning(std::string(how) + " \"" + method.id.name() + "\" to " + Describe(c) + ": expected " +
                       method.paramType + " argument, got " + arg.TypeName());
            return false;
        }
        Scheduler::Get().Start(c, std::move(*routine), method.id);
        return true;
    }
    // Starts as Called so that a method that throws, which Guarded has already logged, counts as
    // delivered and is not also reported as an argument mismatch.
    CallStatus status = CallStatus::Called;
    Guarded(c, method.id.name().c_str(), [&] { status = method.call(c, arg); });
    if (status == CallStatus::Called) return true;
    LogWarning(std::string(how) + " \"" + method.id.name() + "\" to " + Describe(c) + ": expected " +
               method.paramType + " argument, got " + arg.TypeName());
    return false;
}

}  // namespace eng
