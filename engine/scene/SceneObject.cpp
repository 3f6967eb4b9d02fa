#include "engine/scene/SceneObject.h"

namespace eng {
namespace {
// Slots freed by destroyed objects, reused first. A reused slot carries a new generation, so a handle
// to the old occupant never resolves to the new one.
// The table lives as long as the process (never destroyed): objects still alive at exit release
// their slots during static destruction, in no particular order.
std::vector<uint32_t>& FreeSlots() {
    static auto* free = new std::vector<uint32_t>;
    return *free;
}
}  // namespace

SceneObject::SceneObject() {
    auto& slots = detail::HandleSlots();
    auto& free = FreeSlots();
    if (free.empty()) {
        slots.push_back({});
        id.index = static_cast<uint32_t>(slots.size() - 1);
    } else {
        id.index = free.back();
        free.pop_back();
    }
    detail::HandleSlot& slot = slots[id.index];
    slot.object = this;
    id.generation = slot.generation;
}

SceneObject::~SceneObject() { ReleaseHandle(); }

void SceneObject::ReleaseHandle() {
    auto& slots = detail::HandleSlots();
    detail::HandleSlot& slot = slots[id.index];
    if (slot.object != this || slot.generation != id.generation) return;
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // 0 is the null generation
    FreeSlots().push_back(id.index);
}

}  // namespace eng
