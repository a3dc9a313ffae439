#include "engine/render/ShockwaveRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/ConvexShape.h"

namespace {

/// Enough that the sides of the polygons stray less than a pixel from the circles at the size of a screen.
constexpr int sides = 64;

float AreaOf(std::span<const Vertex> shape) {
    float twice = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 from = shape[i].position, to = shape[(i + 1) % shape.size()].position;
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

void AddCut(ShockwaveRing& ring, std::span<const Vertex> shape, Rect target) {
    ConvexShape cut = CutTo(shape, target);
    const std::span<Vertex> corners = cut.Corners();
    const float pixels = corners.size() >= 3 ? AreaOf(corners) : 0;
    if (!(pixels > 0)) return;
    const auto first = static_cast<std::uint32_t>(ring.corners.size());
    for (const Vertex& corner : corners) ring.corners.push_back(corner.position);
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        ring.indices.insert(ring.indices.end(), {first, first + i - 1, first + i});
    ring.pixels += pixels;
}

}  // namespace

ShockwaveRing ShockwaveRing::Of(PixelSize target, Vec2 centre, float time) {
    ShockwaveRing ring;
    const float fade = 1 - time * time;
    if (!(fade > 0)) return ring;
    const auto width = static_cast<float>(target.width), height = static_cast<float>(target.height);
    const Vec2 middle = centre * Vec2(width, height);
    const float outer = (time * reach + halfWidth) * height, inner = std::max(time * reach - halfWidth, 0.f) * height;
    // The inner polygon lies inside its circle, and the outer one around its circle.
    const float step = 2 * std::numbers::pi_v<float> / sides, around = outer / std::cos(step / 2);
    const Rect area{{0, 0}, {width, height}};
    for (int side = 0; side < sides; ++side) {
        const Vec2 from(std::cos(step * side), std::sin(step * side));
        const Vec2 to(std::cos(step * (side + 1)), std::sin(step * (side + 1)));
        const Vertex shape[] = {
            {middle + from * inner}, {middle + to * inner}, {middle + to * around}, {middle + from * around}};
        AddCut(ring, shape, area);
    }
    if (ring.IsEmpty()) return ring;
    // A pixel of the ring reads the picture nearer the circle in its middle, but never beyond that; and the
    // neighbours of where it reads. The inner polygon reaches inside its circle by the middles of its sides.
    const float shift = 2;
    const auto pixel = [](float at, float down, int most) {
        return std::clamp(static_cast<int>(down < 0 ? std::floor(at) : std::ceil(at)), 0, most);
    };
    const float reach = around + shift, hole = (inner * std::cos(step / 2) - shift) / std::numbers::sqrt2_v<float>;
    const Part box{pixel(middle.x - reach, -1, target.width), pixel(middle.y - reach, -1, target.height),
                   pixel(middle.x + reach, 1, target.width), pixel(middle.y + reach, 1, target.height)};
    // Within the square inside the inner circle nothing is read.
    const Part square{pixel(middle.x - hole, 1, target.width), pixel(middle.y - hole, 1, target.height),
                      pixel(middle.x + hole, -1, target.width), pixel(middle.y + hole, -1, target.height)};
    if (hole <= 0 || square.right <= square.left || square.top <= square.bottom) {
        ring.reads = {box};
        return ring;
    }
    const Part parts[] = {{box.left, box.bottom, box.right, square.bottom},
                          {box.left, square.top, box.right, box.top},
                          {box.left, square.bottom, square.left, square.top},
                          {square.right, square.bottom, box.right, square.top}};
    for (const Part& part : parts)
        if (part.right > part.left && part.top > part.bottom) ring.reads.push_back(part);
    return ring;
}

ShockwaveRing ShockwaveRing::Whole(PixelSize target) {
    ShockwaveRing ring;
    const auto width = static_cast<float>(target.width), height = static_cast<float>(target.height);
    const Vertex shape[] = {{{0, 0}}, {{width, 0}}, {{width, height}}, {{0, height}}};
    AddCut(ring, shape, {{0, 0}, {width, height}});
    ring.reads = {{0, 0, target.width, target.height}};
    return ring;
}
