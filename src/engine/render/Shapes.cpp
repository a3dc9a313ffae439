#include "engine/render/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/render/AtlasFile.h"

namespace {

/// Three corners of a shape that span the most of it. A shape cut to the target may repeat a corner, or have three in
/// a line, and the texels that a step passes over are measured across a triangle that has some area: the texture lies
/// evenly over the whole shape, so any such triangle of it gives the same.
std::array<Batcher::Corner, 3> Spanning(std::span<const Batcher::Corner> shape) {
    std::size_t widest = 1;
    float most = -1;
    for (std::size_t i = 1; i + 1 < shape.size(); ++i) {
        const Vec2 a = shape[i].position - shape[0].position, b = shape[i + 1].position - shape[0].position;
        if (const float area = std::abs(a.x * b.y - a.y * b.x); area > most)
            std::tie(most, widest) = std::pair(area, i);
    }
    return {shape[0], shape[widest], shape[widest + 1]};
}

/// Up to this many texels a pixel, the shader would choose the full picture anyway.
constexpr float mostTexelsUnshrunk = 2.1f;

/// The texels that steps of one pixel to the right and one up pass over, each times `across`, the signed area of the
/// parallelogram that the shape's spanning corners make.
struct Steps {
    Vec2 right, up;
    float across;

    /// Times `across`, the more of the two.
    float Most() const { return std::max(glm::length(right), glm::length(up)); }
};

Steps StepsOf(std::span<const Batcher::Corner> whole, PixelSize texture) {
    const std::array shape = Spanning(whole);
    const Vec2 size(texture.width, texture.height);
    const Vec2 a = shape[1].position - shape[0].position, b = shape[2].position - shape[0].position;
    const Vec2 alongA = (shape[1].uv - shape[0].uv) * size, alongB = (shape[2].uv - shape[0].uv) * size;
    return {alongA * b.y - alongB * a.y, alongB * a.x - alongA * b.x, a.x * b.y - a.y * b.x};
}

Pixel Mixed(Pixel from, Pixel to, float share) {
    const auto channel = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(Mix(static_cast<float>(a), static_cast<float>(b), share)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// The colour channels of a corner, from 0 to 255.
std::array<float, 8> ChannelsOf(const Batcher::Corner& corner) {
    const Pixel m = corner.multiply, a = corner.add;
    return {static_cast<float>(m.r), static_cast<float>(m.g), static_cast<float>(m.b), static_cast<float>(m.a),
            static_cast<float>(a.r), static_cast<float>(a.g), static_cast<float>(a.b), static_cast<float>(a.a)};
}

/// Keeps what lies on the `side` (1 or -1) of the line where the coordinate `axis` is `limit`. The corners made on the
/// line lie exactly on it, so that pieces cut apart there meet without a seam.
std::vector<Batcher::Corner> Cut(std::span<const Batcher::Corner> shape, int axis, float limit, float side) {
    std::vector<Batcher::Corner> kept;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Batcher::Corner &from = shape[i], &to = shape[(i + 1) % shape.size()];
        const float fromDepth = (from.position[axis] - limit) * side, toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) kept.push_back(from);
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            Batcher::Corner& made = kept.emplace_back(from);
            made.position = Mix(from.position, to.position, t);
            made.position[axis] = limit;
            made.uv = Mix(from.uv, to.uv, t);
            made.multiply = Mixed(from.multiply, to.multiply, t);
            made.add = Mixed(from.add, to.add, t);
        }
    }
    if (kept.size() < 3) kept.clear();
    return kept;
}

}  // namespace

float Shapes::AreaOf(std::span<const Batcher::Corner> shape) {
    float twice = 0;
    for (std::size_t i = 2; i < shape.size(); ++i) {
        const Vec2 a = shape[i - 1].position - shape[0].position, b = shape[i].position - shape[0].position;
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

/// Whether a step of one pixel, across or up, passes over so many texels that it needs a mipmap.
bool Shapes::IsShrunk(std::span<const Batcher::Corner> whole, PixelSize texture) {
    const Steps steps = StepsOf(whole, texture);
    return steps.Most() > mostTexelsUnshrunk * std::abs(steps.across);
}

/// The mipmap that the sampler would choose for every pixel of a shrunk shape, or none when that is not sure. An even
/// shape steps the same texels at every pixel, and so has one level of detail. The sampler measures a step by its
/// length, and in software takes its logarithm from the bits of the number, which gives up to a tenth less than the
/// exact one: that must give one mipmap with a little to spare. The stars of a run's interface are drawn at 2.18 texels
/// a pixel, between the two, and were chosen pixel by pixel in every frame. A renderer that takes the logarithm
/// exactly, or measures a turned step by its longest side or the sum of its sides, may choose the next mipmap, a
/// picture a step softer or sharper.
std::optional<int> Shapes::FixedLevelOf(std::span<const Batcher::Corner> whole, PixelSize texture) {
    constexpr float bias = -0.6f, spare = 0.01f;  // The bias is the sprite shaders' own.
    const Steps steps = StepsOf(whole, texture);
    if (std::abs(steps.across) < 1) return std::nullopt;
    const float texels = steps.Most() / std::abs(steps.across);
    const auto fromBits = [](float texels) {
        int exponent = 0;
        const float mantissa = std::frexp(texels, &exponent) * 2;
        return static_cast<float>(exponent - 1) + mantissa - 1;
    };
    // Beyond the last mipmap, every level of detail reads the last.
    const auto levelAt = [](float lod) {
        return std::clamp(std::ceil(lod + 0.5f) - 1, 0.f, static_cast<float>(AtlasFile::levelCount - 1));
    };
    const float lod = fromBits(texels) + bias;
    if (levelAt(lod - spare) != levelAt(lod + spare)) return std::nullopt;
    return static_cast<int>(levelAt(lod));
}

Rect Shapes::BoundsOf(std::span<const Batcher::Corner> shape) {
    Rect bounds{shape[0].position, shape[0].position};
    for (const Batcher::Corner& corner : shape) bounds = bounds.Union({corner.position, corner.position});
    return bounds;
}

/// A rectangle along the axes with four corners, give or take what cutting it to the target left: the largest one
/// inside it, or, `outside`, the smallest around it.
std::optional<Rect> Shapes::RectangleOf(std::span<const Batcher::Corner> shape, bool outside) {
    constexpr float nearly = 1 / 64.f;
    if (shape.size() != 4) return std::nullopt;
    const Rect bounds = BoundsOf(shape);
    Rect inside = bounds;
    for (const Batcher::Corner& corner : shape) {
        const Vec2 at = corner.position;
        const bool left = at.x - bounds.min.x < nearly, bottom = at.y - bounds.min.y < nearly;
        if (!left && bounds.max.x - at.x >= nearly) return std::nullopt;
        if (!bottom && bounds.max.y - at.y >= nearly) return std::nullopt;
        left ? inside.min.x = std::max(inside.min.x, at.x) : inside.max.x = std::min(inside.max.x, at.x);
        bottom ? inside.min.y = std::max(inside.min.y, at.y) : inside.max.y = std::min(inside.max.y, at.y);
    }
    if (inside.IsEmpty()) return std::nullopt;
    return outside ? bounds : inside;
}

/// What is left of `whole` outside all of `holes`, as rectangles that do not overlap, band by band from the bottom.
std::vector<Rect> Shapes::Outside(Rect whole, std::span<const Rect> holes) {
    std::vector<float> edges{whole.min.y, whole.max.y};
    for (const Rect& hole : holes)
        for (const float y : {hole.min.y, hole.max.y})
            if (y > whole.min.y && y < whole.max.y) edges.push_back(y);
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Rect> parts;
    std::vector<std::pair<float, float>> across;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const float bottom = edges[band], top = edges[band + 1];
        across.clear();
        for (const Rect& hole : holes)
            if (hole.min.y <= bottom && hole.max.y >= top && hole.max.x > whole.min.x && hole.min.x < whole.max.x)
                across.emplace_back(std::max(hole.min.x, whole.min.x), std::min(hole.max.x, whole.max.x));
        std::ranges::sort(across);
        float from = whole.min.x;
        const auto keep = [&](float to) {
            if (to > from) parts.push_back({{from, bottom}, {to, top}});
        };
        for (const auto& [left, right] : across) {
            keep(left);
            from = std::max(from, right);
        }
        keep(whole.max.x);
    }
    // A part that continues one in the band below, at the same width, makes one with it.
    std::vector<Rect> joined;
    for (const Rect& part : parts) {
        const auto below = std::ranges::find_if(joined, [&](const Rect& other) {
            return other.max.y == part.min.y && other.min.x == part.min.x && other.max.x == part.max.x;
        });
        if (below != joined.end())
            below->max.y = part.max.y;
        else
            joined.push_back(part);
    }
    return joined;
}

bool Shapes::IsEven(const Batcher::Corner& a, const Batcher::Corner& b) {
    return a.multiply == b.multiply && a.add == b.add;
}

/// Whether a shape's colours and texture coordinates change evenly across it, so that any piece of it looks as it did
/// in the whole: its colours to a step, which is what rounding them at its corners leaves.
bool Shapes::IsPlain(std::span<const Batcher::Corner> shape) {
    if (!std::ranges::all_of(shape, [&](const Batcher::Corner& corner) { return corner.echo == shape[0].echo; }))
        return false;
    if (shape.size() <= 3) return true;
    const Vec2 origin = shape[0].position, a = shape[1].position - origin, b = shape[2].position - origin;
    const float across = a.x * b.y - a.y * b.x;
    if (std::abs(across) < 1) return false;
    const Vec2 uvA = shape[1].uv - shape[0].uv, uvB = shape[2].uv - shape[0].uv;
    const std::array<float, 8> first = ChannelsOf(shape[0]), second = ChannelsOf(shape[1]),
                               third = ChannelsOf(shape[2]);
    for (const Batcher::Corner& corner : shape.subspan(3)) {
        const Vec2 d = corner.position - origin;
        const float alongA = (d.x * b.y - d.y * b.x) / across, alongB = (a.x * d.y - a.y * d.x) / across;
        if (glm::length(shape[0].uv + uvA * alongA + uvB * alongB - corner.uv) > 1e-5f) return false;
        const std::array<float, 8> channels = ChannelsOf(corner);
        for (std::size_t i = 0; i < channels.size(); ++i)
            if (std::abs(first[i] + (second[i] - first[i]) * alongA + (third[i] - first[i]) * alongB - channels[i]) >
                1.01f)
                return false;
    }
    return true;
}

/// What is left of a convex shape outside the rectangles, in convex pieces; none when that takes too many.
std::optional<std::vector<std::vector<Batcher::Corner>>> Shapes::Subtract(std::span<const Batcher::Corner> shape,
                                                                          std::span<const Rect> holes) {
    constexpr std::size_t mostPieces = 12;
    std::vector<std::vector<Batcher::Corner>> pieces{{shape.begin(), shape.end()}}, next;
    for (const Rect& hole : holes) {
        next.clear();
        for (const auto& piece : pieces) {
            const Rect bounds = BoundsOf(piece);
            if (bounds.Intersection(hole).IsEmpty()) {
                next.push_back(piece);
                continue;
            }
            const auto middle = Cut(Cut(piece, 0, hole.min.x, 1), 0, hole.max.x, -1);
            for (auto part : {Cut(piece, 0, hole.min.x, -1), Cut(piece, 0, hole.max.x, 1),
                              Cut(middle, 1, hole.min.y, -1), Cut(middle, 1, hole.max.y, 1)})
                if (!part.empty() && AreaOf(part) > 0) next.push_back(std::move(part));
        }
        std::swap(pieces, next);
        if (pieces.size() > mostPieces) return std::nullopt;
    }
    return pieces;
}
