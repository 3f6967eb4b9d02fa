#pragma once
// Component: the base of every behaviour attached to a GameObject. It carries the enabled switch, the
// lifecycle hooks the frame loop calls, and the by-name services: messages, delayed calls and routines.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/MessageArg.h"
#include "engine/scene/MessageId.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace eng {

class ComponentType;
class GameObject;
class Transform;
struct MethodInfo;

/// Every component type declares ENG_COMPONENT(Type) in its class and describes itself once with
/// ENG_DESCRIBE(Type) { ... } in its .cpp (see TypeBuilder.h). Components are made by
/// GameObject::AddComponent or by the content loader, never with new; the object owns them.
///
/// Lifecycle, per component (the execution order table sorts each pass, see ExecutionOrder.h):
///   Awake      once, when its object is first active in the hierarchy (even while disabled)
///   OnEnable   each time it becomes enabled on an active object (right after Awake the first time)
///   Start      once, before its first FixedUpdate/Update, when enabled on an active object
///   FixedUpdate, Update, LateUpdate, OnGUI   each frame (see Engine.h for the order), only while
///              started, enabled and active, and not marked for destruction
///   OnDisable  when it stops being enabled-and-active, or when it is destroyed
///   OnDestroy  once at its destruction (end of frame), when Awake had run
/// The constructor runs before the object is attached: gameObject() is null there. Use Awake.
class Component : public SceneObject {
public:
    /// The enabled switch. Reads as a bool; assigning runs OnEnable / OnDisable when they are due.
    /// A disabled component gets no updates; messages, delayed calls and routines still reach it.
    class EnabledSwitch {
    public:
        EnabledSwitch& operator=(bool on);
        EnabledSwitch& operator=(const EnabledSwitch& other) { return *this = static_cast<bool>(other); }
        operator bool() const { return value; }

    private:
        friend class Component;
        friend class World;
        explicit EnabledSwitch(Component& c) : owner(c) {}
        Component& owner;
        bool value = true;
    };
    EnabledSwitch enabled{*this};

    Component() = default;
    ~Component() override;

    // --- Identity -------------------------------------------------------------------------------
    /// The owning object; non-null from attachment (before Awake) until destruction.
    GameObject* gameObject() const { return owner; }
    Transform* transform() const;
    /// The type's one description (fields, methods, routines).
    const ComponentType& type() const { return *componentType; }
    /// Enabled, on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool CompareTag(std::string_view tag) const;

    // --- Siblings and relatives (same as on the GameObject) -------------------------------------
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // --- Messages by name (see GameObject::SendMessage) -----------------------------------------
    void SendMessage(std::string_view name, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    void SendMessageUpwards(std::string_view name, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    void BroadcastMessage(std::string_view name, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    /// Calls one described method (or starts one described routine) of this component only, as UI
    /// bindings do. False, with a log line, when there is no such method or the argument does not fit.
    bool CallMethod(std::string_view name, const MessageArg& arg = {});

    // --- Delayed calls (game time; a time scale of 0 holds them) --------------------------------
    /// Calls the described method `method` (no argument) after `delay` game seconds. An unknown name
    /// logs an error and schedules nothing. Delayed calls survive deactivation and disabling; they
    /// are cancelled when the component is destroyed.
    void Invoke(std::string_view method, float delay);
    /// As Invoke, then every `rate` game seconds (rate > 0) until cancelled.
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // --- Routines -------------------------------------------------------------------------------
    /// Starts a routine hosted by this component: it runs at once up to its first wait. The routine
    /// may be a method of another component (it is still stopped with this host). Fails (logged, an
    /// invalid handle) while this component's object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    /// Starts this component's described routine `name` with an optional argument. Routines started
    /// by name can be stopped by name.
    RoutineHandle StartCoroutine(std::string_view name, const MessageArg& arg = {});
    /// Stops every routine started by this name on this host.
    void StopCoroutine(std::string_view name);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class Scheduler;
    friend class GameObject;
    friend class ComponentRegistry;  // reads which hooks a type overrides

    void SetEnabled(bool on);
    /// Calls a described method or starts a described routine on this component.
    bool CallDescribed(const MethodInfo& method, const MessageArg& arg, std::string_view how);

    GameObject* owner = nullptr;
    const ComponentType* componentType = nullptr;
    uint64_t sequence = 0;  // creation order: ties in the execution order go to the older component
    int order = 0;          // execution order of the type, cached
    bool awoken = false;
    bool started = false;
    bool enabledHooked = false;  // OnEnable delivered and OnDisable not yet
    bool queuedForStart = false;
    bool destroyPending = false;  // Destroy asked (itself or its object); goes at the end of the frame
    bool dead = false;
    std::vector<uint32_t> routineSlots;  // scheduler slots of routines hosted here
    std::vector<uint32_t> invokeSlots;   // scheduler slots of delayed calls to this component
};

}  // namespace eng

#include "engine/scene/GameObject.h"
