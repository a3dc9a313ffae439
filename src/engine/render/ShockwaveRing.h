#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/Texture.h"

/// Where a shockwave changes the picture. Outside its ring the picture stays as it is, so only the ring is drawn, and
/// only the part of the picture that the ring bends in is copied for it. Lengths are in target heights.
struct ShockwaveRing {
    static constexpr float reach = 0.9f;       ///< How far the ring has spread when it is gone.
    static constexpr float halfWidth = 0.11f;  ///< Of the ring, from its middle.
    static constexpr float bend = 0.075f;      ///< How far at most the picture is pulled towards the middle of it.
    static constexpr float gleam = 0.1f;       ///< Of the light that it adds at its crest.
    static constexpr float least = 0.001f;     ///< Nearer its centre the picture is bent as it is this far from it.

    /// The ring at `time`, around `centre` (in viewport coordinates), as triangles inside the target.
    static ShockwaveRing Of(PixelSize target, Vec2 centre, float time);
    /// The whole target, for a picture that is drawn over what lies beneath it.
    static ShockwaveRing Whole(PixelSize target);

    std::vector<Vec2> corners;  ///< In pixels from the bottom left of the target.
    std::vector<std::uint32_t> indices;
    float pixels = 0;  ///< How many the triangles fill.
    /// Pixels from the bottom left of the target, from the first up to the last.
    struct Part {
        int left = 0, bottom = 0, right = 0, top = 0;

        int Pixels() const { return (right - left) * (top - bottom); }
        bool operator==(const Part&) const = default;
    };
    /// Of the picture, all that the triangles read, apart from each other.
    std::vector<Part> reads;

    bool IsEmpty() const { return indices.empty(); }
};
