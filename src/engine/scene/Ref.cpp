#include "engine/scene/Ref.h"

#include <stdexcept>

#include "engine/base/TypeName.h"

constinit std::vector<Referable::Slot> Referable::slots;
constinit std::vector<std::uint32_t> Referable::freeSlots;

Referable::Referable() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    slots[slot].target = this;
    handle = {slot, slots[slot].generation};
}

void Referable::Retire() {
    if (!handle.Target()) return;
    slots[handle.slot] = {nullptr, handle.generation + 1};
    freeSlots.push_back(handle.slot);
}

void Referable::ThrowEmpty(const std::type_info& type) {
    throw std::runtime_error("empty reference to " + TypeName(type));
}
