#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

/// What a `Ref` can point at: scene objects and components.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// A slot of the table that all references go through. Its generation rises when its target goes.
    struct Handle {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        Referable* Target() const {
            return slot < slots.size() && slots[slot].generation == generation ? slots[slot].target : nullptr;
        }
    };

    [[noreturn]] static void ThrowEmpty(const std::type_info& type);

protected:
    Referable();
    ~Referable() { Retire(); }

    /// Empties every reference to this, ahead of the memory being freed.
    void Retire();

private:
    template <class T>
    friend class Ref;

    struct Slot {
        Referable* target = nullptr;
        std::uint32_t generation = 1;
    };

    static std::vector<Slot> slots;
    static std::vector<std::uint32_t> freeSlots;

    Handle handle;
};

/// How an object or component is kept across frames. It turns false when its target is destroyed, and going through
/// it then throws. A pooled object is not destroyed by going back to its pool: see `Owner`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? static_cast<const Referable*>(target)->handle : Referable::Handle()) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    /// Null when it is empty.
    T* Get() const { return static_cast<T*>(handle.Target()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) Referable::ThrowEmpty(typeid(T));
        return *target;
    }

    explicit operator bool() const { return handle.Target() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.handle.Target() == b.handle.Target(); }

private:
    Referable::Handle handle;
};
