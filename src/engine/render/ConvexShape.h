#pragma once

#include <array>

#include "engine/render/DrawList.h"

/// The corners of a convex shape, held without allocating.
class ConvexShape {
public:
    /// Cutting adds at most four corners; the rest is room for shapes that are not quite convex.
    static constexpr std::size_t capacity = DrawList::maxCorners * 2;

    void Add(const Vertex& corner) {
        if (count < capacity) corners[count++] = corner;
    }
    std::span<Vertex> Corners() { return {corners.data(), count}; }

private:
    std::array<Vertex, capacity> corners;
    std::size_t count = 0;
};

/// What is left of a convex shape inside a rectangle.
ConvexShape CutTo(std::span<const Vertex> corners, Rect area);
