#pragma once
// GameObject: a named, tagged, layered node of the scene with one Transform and owned components.
// Also the scene-wide finds and the free functions Instantiate, Destroy and DontDestroyOnLoad.

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/MessageArg.h"
#include "engine/scene/MessageId.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {

class ComponentType;

/// The scene owns every GameObject; hold them through Ref<GameObject> beyond the current frame.
/// Main thread only.
class GameObject : public SceneObject {
public:
    /// Makes an active, empty object at the root of the scene and returns it (owned by the scene).
    static GameObject* Create(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    bool CompareTag(std::string_view t) const { return tag == t; }

    /// Layer 0..31 (physics and rendering masks). Out-of-range values are refused with a log line.
    int layer() const { return layerIndex; }
    void SetLayer(int layer);

    /// The object's own active flag.
    bool activeSelf() const { return activeSelfFlag; }
    /// Active itself and every parent active: only such objects wake, update and receive messages.
    bool activeInHierarchy() const { return activeInHierarchyFlag; }
    /// Activating wakes (Awake, OnEnable) components that become active and queues their Start;
    /// deactivating calls OnDisable and ends the routines they host.
    void SetActive(bool active);

    Transform* transform() { return &transformPart; }
    const Transform* transform() const { return &transformPart; }

    // --- Components -----------------------------------------------------------------------------
    /// Adds a new T. On an active object it wakes at once (Awake, OnEnable) and starts before its
    /// first update; on an inactive one it wakes when the object is first activated.
    template <class T>
    T* AddComponent();
    /// Adds a component of a described type (the content loader's way). Null on a destroyed object.
    Component* AddComponent(const ComponentType& type);
    /// First component that is a T (subtypes count), or null.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then its parents; inactive ones only when asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    /// First component whose described type is named `typeName` exactly, or null.
    Component* GetComponent(std::string_view typeName) const;
    /// Every component, in the order added (a destroyed one stays listed until the end of the frame).
    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }

    // --- Messages by name -----------------------------------------------------------------------
    /// Calls the method `name` on every component of this object whose type declares it
    /// (case-sensitive), disabled components included, with `arg` converted to the receiver's
    /// parameter (int <-> float). Nothing is sent while the object is inactive. A receiver whose
    /// parameter does not fit gets a warning and is skipped; no receiver at all is logged only with
    /// RequireReceiver. A described routine of that name is started instead of called.
    void SendMessage(std::string_view name, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    void SendMessage(MessageId id, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    /// This object, then each parent up to the root.
    void SendMessageUpwards(std::string_view name, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    /// This object and every active descendant.
    void BroadcastMessage(std::string_view name, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

    // --- Finds over every live object, in creation order (objects marked for destruction count
    // until the end of the frame) ------------------------------------------------------------------
    /// First active object named `name`; a path "Parent/Child" walks from an active root object.
    static GameObject* Find(std::string_view nameOrPath);
    /// First active object with this tag, or null.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    friend void DontDestroyOnLoad(GameObject* object);
    explicit GameObject(std::string objectName);
    /// Sends to this object's components only; returns whether any component declared the name.
    bool Deliver(MessageId id, const MessageArg& arg);
    void DeliverDown(MessageId id, const MessageArg& arg, bool& found);

    /// Answers of GetComponent<T> since the component list last changed, by T (its type table).
    /// Objects are asked for the same few types again and again, often far down a long list.
    struct LookupSlot {
        const void* key = nullptr;
        Component* found = nullptr;
    };
    static constexpr size_t kLookupSlots = 4;
    Component* CachedLookup(const void* key, bool& hit) const {
        for (const LookupSlot& slot : lookups)
            if (slot.key == key) return hit = true, slot.found;
        hit = false;
        return nullptr;
    }
    void RememberLookup(const void* key, Component* found) const {
        lookups[nextLookup] = {key, found};
        nextLookup = (nextLookup + 1) % kLookupSlots;
    }
    /// The list changed (a component added, destroyed or marked dead): every answer may be another.
    void ForgetLookups() { lookups = {}; }

    Transform transformPart{*this};
    std::vector<std::unique_ptr<Component>> componentList;
    mutable std::array<LookupSlot, kLookupSlots> lookups{};
    mutable size_t nextLookup = 0;
    uint64_t sequence = 0;
    int layerIndex = 0;
    bool activeSelfFlag = true;
    bool activeInHierarchyFlag = true;
    bool building = false;          // made by the content loader or Instantiate, not yet woken
    bool keepAcrossLoads = false;   // DontDestroyOnLoad (root objects only)
    bool destroyRequested = false;  // Destroy was called on this object itself
    bool destroyPending = false;    // it or a parent was marked; goes at the end of the frame
    bool dead = false;
};

// --- Making and removing objects --------------------------------------------------------------------

/// A copy of `original` and its whole subtree: same names, tags, layers, active flags, local poses and
/// components with their described field values; references that point inside the copied subtree are
/// redirected to the copies. Fields not in the type's description keep their constructor values.
/// The copy wakes like a loaded template. Null (logged) for a null original.
GameObject* Instantiate(const GameObject* original);
/// As above, under `parent`, keeping the original's local pose.
GameObject* Instantiate(const GameObject* original, Transform* parent);
/// As above at a world position and rotation, optionally under `parent`.
GameObject* Instantiate(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

/// Destroys the object with its children at the end of this frame (after `delay` game seconds, then at
/// the end of that frame): OnDisable and OnDestroy run then, routines end, delayed calls are cancelled
/// and every handle reads null afterwards. Null and already-destroyed objects are ignored.
void Destroy(GameObject* object, float delay = 0.0f);
/// Destroys one component the same way.
void Destroy(Component* component, float delay = 0.0f);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0.0f) {
    Destroy(ref.Get(), delay);
}

/// Keeps a root object and its subtree when the next scenes are activated. Non-root objects are
/// refused with a warning (they go with their root).
void DontDestroyOnLoad(GameObject* object);
void DontDestroyOnLoad(Component* component);

// --- Template definitions ------------------------------------------------------------------------

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from eng::Component");
    return static_cast<T*>(AddComponent(ComponentRegistry::Register<T>()));
}

namespace detail {
/// Whether the components of each type are T's, by type index: -1 not asked yet, else 0 or 1. Every
/// component of a type is made by that type's factory, so one dynamic_cast per type answers for all.
template <class T>
std::vector<int8_t>& IsATable() {
    static std::vector<int8_t> table;
    return table;
}

/// `c` as a T (subtypes count, and interfaces a component type implements beside Component), or null.
template <class T>
T* ComponentAs(Component* c) {
    std::vector<int8_t>& table = IsATable<T>();
    const uint32_t index = c->type().index();
    if (index >= table.size()) table.resize(index + 1, -1);
    int8_t& known = table[index];
    if (known < 0) known = dynamic_cast<T*>(c) != nullptr;
    if (!known) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);  // a cross cast, only for the types that have T
}
}  // namespace detail

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_base_of_v<Component, T>) {
        const void* key = &detail::IsATable<T>();
        bool hit = false;
        if (Component* found = CachedLookup(key, hit); hit) return static_cast<T*>(found);
        T* first = nullptr;
        for (const auto& c : componentList)
            if (!c->dead)
                if ((first = detail::ComponentAs<T>(c.get()))) break;
        RememberLookup(key, first);
        return first;
    } else {
        for (const auto& c : componentList)
            if (!c->dead)
                if (T* t = detail::ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : componentList)
        if (!c->dead)
            if (T* t = detail::ComponentAs<T>(c.get())) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchyFlag) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (size_t i = 0; i < transformPart.childCount(); ++i)
        if (T* t = transformPart.GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchyFlag) return found;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (size_t i = 0; i < transformPart.childCount(); ++i)
        for (T* t : transformPart.GetChild(i)->gameObject()->GetComponentsInChildren<T>(includeInactive))
            found.push_back(t);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &transformPart; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner ? owner->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner ? owner->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner ? owner->GetComponentInParent<T>(includeInactive) : nullptr;
}

/// The first T on an object, kept between calls while that object and that component live: for a
/// component that asks for the same neighbour every frame. Reads as GetComponent<T> does.
template <class T>
class CachedComponent {
public:
    T* Get(const GameObject* object) const {
        if (!object) return nullptr;
        if (object->handle() == owner)
            if (T* t = found.Get()) return t;
        T* t = object->GetComponent<T>();
        owner = object->handle();
        found = t;
        return t;
    }

private:
    mutable HandleId owner;
    mutable Ref<T> found;
};

namespace detail {
template <class T>
Component* FindComponentOn(GameObject& object) {
    return object.GetComponent<T>();
}
}  // namespace detail

}  // namespace eng

#include "engine/scene/TypeBuilder.h"
