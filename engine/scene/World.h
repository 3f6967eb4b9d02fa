#pragma once
// The live scene behind GameObject and Component: object ownership, the lifecycle passes, activation,
// deferred destruction and by-name calls. Internal to engine/scene; game code never includes it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace eng {

class Component;
class ComponentType;
class GameObject;
class MessageArg;
struct MethodInfo;

class World {
public:
    static World& Get();

    // --- Objects --------------------------------------------------------------------------------
    /// A new active root object. Inside a build (BeginBuild) it stays asleep until WakeBuilt.
    GameObject* CreateObject(std::string name);
    Component* Attach(GameObject& object, std::unique_ptr<Component> component, const ComponentType& type);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objectList; }
    /// Live root objects in creation order.
    std::vector<GameObject*> RootObjects() const;

    // --- Batches (content loader, Instantiate) --------------------------------------------------
    /// Objects made while a build is open are built completely before anything wakes.
    void BeginBuild() { ++buildDepth; }
    void EndBuild() { --buildDepth; }
    /// Ends the sleep of built subtrees: every component of their active objects wakes (Awake then
    /// OnEnable, in execution order), and Start is queued.
    void WakeBuilt(const std::vector<GameObject*>& roots);

    // --- Activity -------------------------------------------------------------------------------
    void SetActive(GameObject& object, bool active);
    void ParentChanged(GameObject& object);
    void SetEnabled(Component& component, bool on);

    // --- Passes (Engine::Frame) -----------------------------------------------------------------
    void RunStartPass();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunGui();

    // --- Destruction ----------------------------------------------------------------------------
    void MarkForDestroy(GameObject& object);
    void MarkForDestroy(Component& component);
    /// End of frame: destroys what was marked (and what its OnDestroy marked in turn).
    void ProcessDestroyQueue();
    /// Destroys an object and its subtree at once (scene change, reset: no traversal is running).
    void DestroyNow(GameObject& object);
    void DestroyAllObjects(bool includeKept);

    /// Calls a described method, or starts a described routine, on `component`. `how` names the
    /// caller in log lines ("SendMessage", "Invoke" ...). False when the argument did not fit.
    bool CallMethod(Component& component, const MethodInfo& method, const MessageArg& arg,
                    std::string_view how);

    void ExecutionOrderChanged();
    /// Reset to the empty world (after DestroyAllObjects).
    void Clear();

private:
    World() = default;
    /// Pass order: execution order, then creation order.
    static bool Before(const Component* a, const Component* b);
    void Wake(Component& c);
    void QueueStart(Component& c);
    void Disable(Component& c);
    void DestroyComponentNow(Component& c);
    void AddBehaviour(Component* c);
    void InsertSorted(Component* c);
    void MergePending();
    void Resort();
    void RefreshActivity(GameObject& object);
    void Compact();
    void RefreshPending(GameObject& object, bool parentPending);
    template <class HookFn>
    void RunPass(size_t pass, HookFn hook, const char* hookName);

    /// The per-frame passes: FixedUpdate, Update, LateUpdate, OnGUI.
    static constexpr size_t kPassCount = 4;

    std::vector<std::unique_ptr<GameObject>> objectList;  // creation order
    /// Per pass, the components whose type overrides its hook, sorted by (order, sequence).
    std::array<std::vector<Component*>, kPassCount> passLists;
    std::vector<Component*> pendingBehaviours;  // added while a pass runs
    std::vector<Component*> startQueue;
    std::vector<HandleId> destroyQueue;
    std::vector<std::unique_ptr<Component>> graveyard;  // destroyed components, freed at compaction
    uint64_t nextSequence = 1;
    int buildDepth = 0;
    int traversal = 0;
    bool orderDirty = false;
    bool anyDead = false;
};

}  // namespace eng
