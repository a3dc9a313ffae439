#pragma once

#include "engine/base/Rect.h"

/// A map from one plane into another: where the two unit axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 turn = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
        return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
    }

    /// Maps a point.
    Vec2 operator*(Vec2 point) const { return Vector(point) + origin; }
    /// Maps a direction or an offset, which the origin does not move.
    Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), *this * inner.origin}; }

    /// The smallest rectangle around the mapped one.
    Rect Bounds(const Rect& area) const {
        const Vec2 size = area.Size();
        return Rect::Around(*this * area.Center(), glm::abs(x * size.x) + glm::abs(y * size.y));
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// Whether it squashes the plane into a line or a point, as a scale of 0 does.
    bool IsFlat() const { return std::abs(Determinant()) < 1e-20f; }

    /// A flat map has no inverse; it gives the map that sends everything to the origin, and so never a NaN.
    Affine Inverse() const {
        if (IsFlat()) return {{0, 0}, {0, 0}, {0, 0}};
        Affine inverse{Vec2(y.y, -x.y) / Determinant(), Vec2(-y.x, x.x) / Determinant()};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    bool operator==(const Affine&) const = default;
};
