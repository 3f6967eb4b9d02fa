#pragma once
// Base of everything a Ref<T> can point at (game objects and components). Each one owns a slot of the
// process-wide handle table; the slot's generation changes when the object dies, so stale handles read null.

#include <cstdint>
#include <vector>

namespace eng {

/// Identity of a scene object: a slot of the handle table and the generation that slot had when the
/// object took it. Generation 0 is never issued, so a default HandleId is the null handle.
struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool operator==(const HandleId&) const = default;
};

class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// This object's handle; it resolves to this object until the object is destroyed.
    HandleId handle() const { return id; }

protected:
    SceneObject();
    virtual ~SceneObject();

    /// Makes every handle to this object read null from now on (the engine calls it when the object
    /// is destroyed, just before the memory goes). Safe to call twice.
    void ReleaseHandle();

    friend class World;

private:
    HandleId id;
};

namespace detail {
struct HandleSlot {
    SceneObject* object = nullptr;
    uint32_t generation = 1;
};
/// The handle table (main thread only, like the rest of the scene). Never destroyed: objects left at
/// exit may still release their handles. Inline: every Ref read goes through it.
inline std::vector<HandleSlot>& HandleSlots() {
    static auto* slots = new std::vector<HandleSlot>;
    return *slots;
}
}  // namespace detail

/// The live object a handle names, or null once that object has been destroyed.
inline SceneObject* ResolveHandle(HandleId id) {
    const auto& slots = detail::HandleSlots();
    if (id.index >= slots.size()) return nullptr;
    const detail::HandleSlot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace eng
