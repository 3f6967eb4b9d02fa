#pragma once
// Owning storage for records addressed by generation-checked handles: a freed slot bumps its
// generation, so old handles to it read as absent. Records never move while they live.

#include <memory>
#include <vector>

namespace eng::physics {

template <class Record, class Id>
class SlotPool {
public:
    /// Stores the record and returns its handle.
    Id Add(std::unique_ptr<Record> record) {
        uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.push_back({});
        }
        slots[index].record = std::move(record);
        return Id{index, slots[index].generation};
    }

    /// The live record of `id`, or null for an empty or stale handle.
    Record* Get(Id id) const {
        if (id.index >= slots.size()) return nullptr;
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.record.get() : nullptr;
    }

    /// Frees the slot (the record is destroyed); stale handles are ignored.
    void Remove(Id id) {
        if (!Get(id)) return;
        Slot& slot = slots[id.index];
        slot.record.reset();
        ++slot.generation;
        if (slot.generation == 0) slot.generation = 1;  // 0 stays the empty handle
        freeSlots.push_back(id.index);
    }

    /// Calls fn(Record&) for every live record, in slot order.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const Slot& slot : slots) {
            if (slot.record) fn(*slot.record);
        }
    }

private:
    struct Slot {
        std::unique_ptr<Record> record;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
};

}  // namespace eng::physics
