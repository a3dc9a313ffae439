#pragma once

#include <array>
#include <span>

#include "engine/base/Affine.h"
#include "engine/base/Rect.h"

/// A convex outline: a point, a segment or four corners, grown by a radius.
class Shape {
public:
    /// Each takes its measures in the space that `placement` maps from. A circle stays round under an
    /// uneven scale and takes the larger one; a capsule stands upright, and is a circle when it is wide.
    static Shape Circle(const Affine& placement, Vec2 centre, float radius);
    static Shape Capsule(const Affine& placement, Vec2 centre, Vec2 size);
    static Shape Box(const Affine& placement, Vec2 centre, Vec2 size);

    std::span<const Vec2> Points() const { return {points.data(), count}; }
    float Radius() const { return radius; }
    Rect Bounds() const;

    /// Whether it is scaled to nothing along some direction, so that nothing can touch it.
    bool IsFlat() const;

    /// Whether the two differ by no more than rounding.
    bool Matches(const Shape& other) const;

private:
    std::array<Vec2, 4> points{};
    size_t count = 0;
    float radius = 0;
};
