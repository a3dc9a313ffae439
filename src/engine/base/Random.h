#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/Math.h"

/// A seeded source of chance that gives the same numbers on every machine. The game's own is `Chance()`.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// From 0 up to, but never, 1.
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
    float Range(float from, float to) { return Mix(from, to, Value()); }
    /// From `from` up to, but never, `to`; `from` when there is nothing between them.
    int Range(int from, int to) {
        if (to <= from) return from;
        const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from);
        return static_cast<int>(from + static_cast<std::int64_t>(Next() % span));
    }

    /// One element of a list that is not empty.
    auto& Pick(auto& list) { return list[Range(0, static_cast<int>(std::size(list)))]; }

private:
    /// SplitMix64.
    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    std::uint64_t state;
};
