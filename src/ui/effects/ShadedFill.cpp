#include "ui/effects/ShadedFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/ConvexShape.h"
#include "engine/render/DrawList.h"
#include "engine/widgets/RectTransform.h"

AUTHORABLE(ShadedFill);

namespace {

/// The glows are drawn as rings of polygons of this many sides about the middle, whose colours change evenly from
/// corner to corner. So many keep them within a few steps of a colour channel of sprites of them, and so few that the
/// rasterizer's cost for each corner stays small beside that of the pixels.
constexpr int sides = 24;
constexpr int rings = 16;

/// `above` laid over `below`, in straight colours.
Color Over(Color above, Color below) {
    const float alpha = above.a + below.a * (1 - above.a);
    if (alpha <= 0) return Color::clear;
    const Color mixed = (above * above.a + below * (below.a * (1 - above.a))) * (1 / alpha);
    return mixed.WithAlpha(alpha);
}

Color Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

Color Straight(Color color) {
    return color.a > 0 ? Color{color.r / color.a, color.g / color.a, color.b / color.a, color.a} : Color::clear;
}

}  // namespace

void ShadedFill::Glow::Describe(Type<Glow>& type) {
    type.Field("color", &Glow::color).Field("size", &Glow::size);
}

void ShadedFill::Describe(Type<ShadedFill>& type) {
    type.Base<Graphic>()
        .Field("shade", &ShadedFill::shade)
        .Field("glows", &ShadedFill::glows)
        .Field("falloff", &ShadedFill::falloff);
}

// The shade's alpha and so the mixed colour, taken before its alpha, change evenly from the top to the foot, as the
// corners' colours do between them once they are taken before their alphas. So the two corners of each end say it all.
void ShadedFill::Draw(const Brush& brush) {
    const Rect area = Rectangle().Area();
    if (area.IsEmpty()) return;
    if (!glows.empty()) return DrawGlows(brush, area);
    const Color top = brush.Faded(GetColor()), foot = Over(brush.Faded(shade), top);
    const std::array<Vertex, 4> corners{{{brush.toWorld * area.min, {0, 0}, foot},
                                         {brush.toWorld * Vec2(area.max.x, area.min.y), {0, 0}, foot},
                                         {brush.toWorld * area.max, {0, 0}, top},
                                         {brush.toWorld * Vec2(area.min.x, area.max.y), {0, 0}, top}}};
    brush.list.Polygon(nullptr, corners, {}, true);
}

float ShadedFill::GlowAt(float distance) const {
    if (falloff.empty()) return 0;
    if (distance <= falloff.front().x) return falloff.front().y;
    for (std::size_t i = 1; i < falloff.size(); ++i)
        if (distance < falloff[i].x) {
            const Vec2 from = falloff[i - 1], to = falloff[i];
            return from.y + (to.y - from.y) * (distance - from.x) / (to.x - from.x);
        }
    return falloff.back().y;
}

// Rings of polygons about the middle, each corner in the colour that all the layers show there, out to the rim of the
// widest glow, and beyond it spokes out to the rectangle's edges, where the fill and its shade alone change evenly. A
// glow as wide as the widest one has a ring at each turn of its falloff, so that it changes evenly within each ring.
void ShadedFill::DrawGlows(const Brush& brush, Rect area) const {
    Vec2 reach{0, 0};
    for (const Glow& glow : glows) reach = glm::max(reach, glow.size / 2.f);
    if (reach.x <= 0 || reach.y <= 0) return;
    std::vector<float> steps;
    for (int ring = 0; ring <= rings; ++ring) steps.push_back(static_cast<float>(ring) / rings);
    for (const Glow& glow : glows) {
        const Vec2 shares = glow.size / 2.f / reach;
        if (std::abs(shares.x - shares.y) > 1e-4f) continue;
        for (const Vec2 turn : falloff)
            if (turn.x > 0 && turn.x < 1) steps.push_back(turn.x * shares.x);
    }
    std::ranges::sort(steps);
    steps.erase(std::unique(steps.begin(), steps.end(), [](float a, float b) { return b - a < 1e-4f; }), steps.end());
    // Far enough out that the spokes reach past every edge.
    steps.push_back(1 + glm::length(area.Size()) / std::min(reach.x, reach.y));

    const Vec2 middle = area.Center();
    std::array<Vec2, sides + 1> around;
    for (int side = 0; side <= sides; ++side) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side % sides) / sides;
        around[side] = Vec2(std::cos(angle), std::sin(angle)) * reach;
    }
    // The colour of all the layers together, taken after its alpha, changes evenly between the corners of each piece.
    const Color top = Premultiplied(brush.Faded(GetColor()));
    const Color foot = Premultiplied(Over(brush.Faded(shade), brush.Faded(GetColor())));
    const auto seen = [&](Vec2 point) {
        Color all = foot + (top - foot) * ((point.y - area.min.y) / area.Size().y);
        for (const Glow& glow : glows) {
            const Vec2 halves = glow.size / 2.f;
            if (halves.x <= 0 || halves.y <= 0) continue;
            const Color light = brush.Faded(glow.color);
            const float share = GlowAt(glm::length((point - middle) / halves));
            const Color over = Premultiplied(light.WithAlpha(light.a * share));
            all = over + all * (1 - over.a);
        }
        return Straight(all);
    };
    // Opaque, its pieces together hide all before them, however small each is.
    if (top.a >= 1) brush.list.Conceal(brush.toWorld, area, {});
    const auto draw = [&](std::span<const Vec2> outline) {
        Rect bounds{outline[0], outline[0]};
        for (const Vec2 point : outline) bounds = bounds.Union({point, point});
        if (!bounds.Overlaps(area)) return;
        std::array<Vertex, 4> corners;
        for (std::size_t i = 0; i < outline.size(); ++i) corners[i].position = outline[i];
        ConvexShape shape = CutTo(std::span(corners).first(outline.size()), area);
        for (Vertex& corner : shape.Corners()) {
            corner.color = seen(corner.position);
            corner.position = brush.toWorld * corner.position;
        }
        brush.list.Polygon(nullptr, shape.Corners(), {}, true);
    };
    for (int side = 0; side < sides; ++side) {
        const Vec2 a = around[side], b = around[side + 1];
        const std::array middleOfIt{middle, middle + a * steps[1], middle + b * steps[1]};
        draw(middleOfIt);
        for (std::size_t ring = 1; ring + 1 < steps.size(); ++ring) {
            const std::array piece{middle + a * steps[ring], middle + a * steps[ring + 1], middle + b * steps[ring + 1],
                                   middle + b * steps[ring]};
            draw(piece);
        }
    }
}
