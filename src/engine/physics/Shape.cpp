/*
 * Places circles, capsules and boxes in the world as one, two or four points with a radius, and
 * tells whether a shape is too thin to build or close enough to the last one to keep.
 */
#include "engine/physics/Shape.h"

namespace {

/// Box2D welds corners that lie closer than half of this.
constexpr float thinnest = 0.005f;
/// Positions are this coarse some thousands of units into an endless level.
constexpr float rounding = 0.002f;

}  // namespace

Shape Shape::Circle(const Affine& placement, Vec2 centre, float radius) {
    Shape shape;
    shape.points = {placement * centre};
    shape.count = 1;
    // A circle stays round under uneven scale: radius 0.5 scaled by (2, 3) becomes 1.5.
    shape.radius = radius * std::max(glm::length(placement.x), glm::length(placement.y));
    return shape;
}

Shape Shape::Capsule(const Affine& placement, Vec2 centre, Vec2 size) {
    Shape shape;
    shape.radius = size.x / 2 * glm::length(placement.x);
    // Size (1, 2) gives radius 0.5 and reach 0.5, so the whole is 2 high. Size (2, 1) gives a
    // negative reach and becomes a single circle of radius 1.
    const float reach = size.y / 2 * glm::length(placement.y) - shape.radius;
    shape.count = reach > thinnest ? 2 : 1;
    const Vec2 toEnd = Normalized(placement.y) * std::max(reach, 0.0f);
    shape.points = {placement * centre - toEnd, placement * centre + toEnd};
    return shape;
}

Shape Shape::Box(const Affine& placement, Vec2 centre, Vec2 size) {
    const Rect area = Rect::Around(centre, size);
    Shape shape;
    shape.points = {placement * area.min, placement * area.At({1, 0}), placement * area.max,
                    placement * area.At({0, 1})};
    shape.count = 4;
    return shape;
}

Rect Shape::Bounds() const {
    Rect bounds{points[0], points[0]};
    for (const Vec2 point : Points()) bounds = bounds.Union({point, point});
    return bounds.Grown({radius, radius});
}

bool Shape::IsFlat() const {
    if (count < 4) return radius < thinnest;
    const Affine sides{points[1] - points[0], points[3] - points[0]};
    // Area over the longer side is the thickness, multiplied out to avoid dividing by zero: 2 by
    // 0.004 gives 0.008, below 0.01, and is flat.
    return std::abs(sides.Determinant()) <= thinnest * std::max(glm::length(sides.x), glm::length(sides.y));
}

bool Shape::Matches(const Shape& other) const {
    const auto isNear = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < rounding && std::abs(a.y - b.y) < rounding; };
    return std::abs(radius - other.radius) < rounding && std::ranges::equal(Points(), other.Points(), isNear);
}
