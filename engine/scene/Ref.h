#pragma once
// Ref<T>: a weak, generation-checked handle to a game object or a component. It reads null once its
// target is destroyed (end-of-frame destroy, scene change, Engine::Reset), so it may be kept anywhere.

#include <cstddef>
#include <type_traits>

#include "engine/scene/SceneObject.h"

namespace eng {

class GameObject;
class Transform;

/// Weak handle to a T (GameObject or a component type). Main thread only.
///   static Ref<PlayUI> playUIScript;          // class-level registration
///   if (PlayUI* ui = playUIScript.Get()) ...   // null once the HUD is gone
/// Holding a Ref never keeps its target alive. Comparisons are by identity.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id(object ? object->handle() : HandleId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : id(other.handle()) {}

    /// The target, or null when it was never set or has been destroyed.
    T* Get() const { return static_cast<T*>(ResolveHandle(id)); }
    /// Calls through a dead handle are a programmer error: test Get() or the bool first.
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return id == other.id; }
    /// A dead handle equals nullptr, as the engine's own null test does.
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset() { id = {}; }
    HandleId handle() const { return id; }

    /// A handle from a raw id; the caller vouches that the id names a T (used by the engine).
    static Ref FromHandle(HandleId handle) {
        Ref r;
        r.id = handle;
        return r;
    }

private:
    HandleId id;
};

/// A transform is part of its game object, so a transform handle is a handle to that object.
template <>
class Ref<Transform> {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(Transform* transform);

    Transform* Get() const;
    Transform* operator->() const { return Get(); }
    Transform& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return id == other.id; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset() { id = {}; }
    /// Handle of the game object that owns the transform.
    HandleId handle() const { return id; }
    static Ref FromHandle(HandleId objectHandle) {
        Ref r;
        r.id = objectHandle;
        return r;
    }

private:
    HandleId id;
};

}  // namespace eng
