#include "engine/scene/Handles.h"

namespace {

/// Tells the tables apart; 0 is no table's, so that an empty handle finds nothing.
std::uint32_t NewTableId() {
    static std::uint32_t count = 0;
    return ++count;
}

}  // namespace

HandleTable::HandleTable() : id(NewTableId()) {}

HandleTable::Handle HandleTable::Take(Referable& target) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    slots[slot].target = &target;
    return {slot, slots[slot].generation, id};
}

void HandleTable::Release(Handle handle) {
    if (!Target(handle)) return;
    slots[handle.slot] = {nullptr, handle.generation + 1};
    freeSlots.push_back(handle.slot);
}
