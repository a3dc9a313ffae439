/*
 * Cuts a convex shape down to a rectangle, one side at a time, each cut working on the corners
 * that the one before it left.
 */
#include "engine/render/ConvexShape.h"

namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {Mix(from.position, to.position, t), Mix(from.uv, to.uv, t), Mix(from.color, to.color, t)};
}

/// Keeps what lies on the `side` (1 or -1) of the line where the coordinate `axis` is `limit`.
ConvexShape Cut(std::span<const Vertex> corners, int axis, float limit, float side) {
    ConvexShape kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vertex &from = corners[i], &to = corners[(i + 1) % corners.size()];
        const float fromDepth = (from.position[axis] - limit) * side, toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) kept.Add(from);
        // Depths of 3 and -1 cross at 3 / 4 of the way. A corner right on the line makes the
        // product 0, so it is kept once, without a second corner on top of it.
        if (fromDepth * toDepth < 0) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

}  // namespace

ConvexShape CutTo(std::span<const Vertex> corners, Rect area) {
    ConvexShape outline = Cut(corners, 0, area.min.x, 1);
    outline = Cut(outline.Corners(), 0, area.max.x, -1);
    outline = Cut(outline.Corners(), 1, area.min.y, 1);
    return Cut(outline.Corners(), 1, area.max.y, -1);
}
