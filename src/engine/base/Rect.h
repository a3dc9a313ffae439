/*
 * Stores two corners and works out the rest from them. Nothing keeps min below max, so a rectangle
 * can be inside out, which IsEmpty reports.
 */
#pragma once

#include "engine/base/Math.h"

/// A rectangle along the axes, with y up.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// Half the size.
    Vec2 Extents() const { return Size() / 2.0f; }
    /// The point at these shares of the width and height.
    Vec2 At(Vec2 shares) const { return min + Size() * shares; }

    // No width or no height is enough, though Contains still accepts points on such a line.
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// Edges count.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        // Touching counts: 0 to 1 and 1 to 2 overlap.
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }

    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    // The margin goes on both sides, so the size grows by twice as much.
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    // Rectangles apart give an inverted one: 0 to 1 with 2 to 3 makes min 2 and max 1, which is
    // empty.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};
