#pragma once

/// Lets a class with `Get()` and `Set(value)` be read and assigned like the value itself. Templates such as
/// `std::max` and `Format` do not see through it: give them `Get()`.
template <class Property, class T>
class ValueLike {
public:
    ValueLike() = default;
    ValueLike(const ValueLike&) = delete;

    /// Reading may fill a cache, which changes nothing that a caller can see.
    operator T() const { return const_cast<ValueLike*>(this)->Self().Get(); }
    void operator=(const T& value) { Self().Set(value); }
    void operator+=(const T& change) { Self().Set(Self().Get() + change); }
    void operator-=(const T& change) { Self().Set(Self().Get() - change); }

private:
    Property& Self() { return static_cast<Property&>(*this); }
};
