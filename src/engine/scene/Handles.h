#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Referable;

/// The table that all references go through, with a slot for each object and component. An application owns one, and
/// it ends with it.
class HandleTable {
public:
    /// A slot of the table. Its generation rises when its target goes.
    struct Handle {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        /// Which table the slot is in, so that a handle kept from an application that has ended finds nothing.
        std::uint32_t table = 0;
    };

    HandleTable();
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    Handle Take(Referable& target);
    /// Empties every handle of the slot. Does nothing for one that is already empty.
    void Release(Handle handle);

    Referable* Target(Handle handle) const {
        return handle.table == id && handle.slot < slots.size() && slots[handle.slot].generation == handle.generation
                   ? slots[handle.slot].target
                   : nullptr;
    }
    /// The slots ever made, in use or free.
    std::size_t Size() const { return slots.size(); }

private:
    struct Slot {
        Referable* target = nullptr;
        std::uint32_t generation = 1;
    };

    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t id;
};
