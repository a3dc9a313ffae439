#include "engine/render/ShockwaveRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/ConvexShape.h"

namespace {

/// Fewer sides leave the software renderer fewer edges, along which it shades the blocks of pixels that two triangles
/// share twice, and more pixels between the outer polygon and its circle, which the ring leaves as they are: at the
/// sizes of a screen the two weigh about the same around this many.
constexpr int sides = 16;
/// Across the ring's whole height: more would cost more in calls than they save in pixels.
constexpr int copyBands = 12;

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
    const float reach = around + shift, hole = inner * std::cos(step / 2) - shift;
    // In bands of rows, each as wide as the outer circle where it is widest, and parted by the inner circle where that
    // is narrowest.
    const float bottom = std::max(middle.y - reach, 0.f), top = std::min(middle.y + reach, height);
    const int bands = std::max(static_cast<int>(std::ceil((top - bottom) / (reach * 2) * copyBands)), 1);
    const auto across = [](float radius, float rise) {
        return rise < radius ? std::sqrt(radius * radius - rise * rise) : 0.f;
    };
    const auto add = [&](float left, float right, int from, int to) {
        const Part part{std::clamp(static_cast<int>(std::floor(left)), 0, target.width), from,
                        std::clamp(static_cast<int>(std::ceil(right)), 0, target.width), to};
        if (part.right > part.left && part.top > part.bottom) ring.reads.push_back(part);
    };
    const auto row = [&](int band) {
        const float at = bottom + (top - bottom) * static_cast<float>(band) / static_cast<float>(bands);
        return static_cast<int>(band == bands ? std::ceil(at) : std::floor(at));
    };
    for (int band = 0; band < bands; ++band) {
        const int from = row(band), to = row(band + 1);
        const float low = static_cast<float>(from) - middle.y, high = static_cast<float>(to) - middle.y;
        const float nearest = low > 0 ? low : high < 0 ? -high : 0, farthest = std::max(std::abs(low), std::abs(high));
        const float outside = across(reach, nearest), inside = across(hole, farthest);
        if (inside > 0) {
            add(middle.x - outside, middle.x - inside, from, to);
            add(middle.x + inside, middle.x + outside, from, to);
        } else {
            add(middle.x - outside, middle.x + outside, from, to);
        }
    }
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
