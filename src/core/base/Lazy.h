#pragma once

#include <functional>
#include <optional>

/// A value that is made when it is first used, and never changes.
template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T()> make) : make(std::move(make)) {}

    const T& operator*() const { return value ? *value : value.emplace(make()); }
    const T* operator->() const { return &**this; }

private:
    std::function<T()> make;
    mutable std::optional<T> value;
};
