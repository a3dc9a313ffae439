/*
 * Packs a set of up to 32 layers into one integer, a bit for each, so combining sets takes a
 * single operation.
 */
#pragma once

#include <cstdint>

/// A set of layers. "engine/scene/Layers.h" turns names into layers and masks.
struct LayerMask {
    static constexpr int capacity = 32;

    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    // The layer must be 0 to 31, as larger shifts are undefined. Layer 3 gives 8.
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};
