#pragma once

#include <cmath>
#include <cstdint>

/// A moment on the Clock, in milliseconds since 1970 UTC. 0 stands for "no date" and lies far in the past.
using PackedDate = std::int64_t;

inline PackedDate AddSeconds(PackedDate date, double seconds) {
    return date + std::llround(seconds * 1000);
}

/// Negative when `to` is the earlier date.
inline double SecondsBetween(PackedDate from, PackedDate to) {
    return (static_cast<double>(to) - static_cast<double>(from)) / 1000;
}
