#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/app/Application.h"

/// What a `Ref` can point at: scene objects and components. Each takes a slot of its application's handle table.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    [[noreturn]] static void ThrowEmpty(const std::type_info& type);

protected:
    Referable() : handle(App().Handles().Take(*this)) {}
    ~Referable() { Retire(); }

    /// Empties every reference to this, ahead of the memory being freed.
    void Retire() { App().Handles().Release(handle); }

private:
    template <class T>
    friend class Ref;

    HandleTable::Handle handle;
};

/// How an object or component is kept across frames. It turns false when its target is destroyed, and going through
/// it then throws. A pooled object is not destroyed by going back to its pool: see `Owner`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? static_cast<const Referable*>(target)->handle : HandleTable::Handle()) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    /// Null when it is empty.
    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) Referable::ThrowEmpty(typeid(T));
        return *target;
    }

    explicit operator bool() const { return Target() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }

private:
    // Without a cast, for a class that is only declared.
    Referable* Target() const { return App().Handles().Target(handle); }

    HandleTable::Handle handle;
};
