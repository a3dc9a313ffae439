/*
 * Cuts polygons to what is visible, turns them into pixels and premultiplied colours, and hands
 * them to the batcher. `Begin` has to come first, since the view it puts at the bottom of the
 * clips is also the origin that `Pack` measures from. `Quad` goes through `Polygon` to `Emit`,
 * while `Conceal` packs its shape the same way but only announces it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/render/ConvexShape.h"

namespace {

Rect BoundsOf(std::span<const Vertex> corners) {
    // Needs at least one corner, which `Polygon` makes sure of before it calls.
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& each : corners) bounds = bounds.Union({each.position, each.position});
    return bounds;
}

Pixel Scaled(Color color, float amount, float alpha) {
    return {Pixel::Channel(color.r * amount), Pixel::Channel(color.g * amount), Pixel::Channel(color.b * amount),
            Pixel::Channel(alpha)};
}

/// With premultiplied colours, light that covers nothing is simply an alpha of 0.
void Colour(Batcher::Corner& corner, Color tint, const Paint& paint) {
    const float alpha = Clamp01(tint.a), flash = Clamp01(paint.flash);
    // The flash takes its share from the tint: an alpha of 0.5 and a flash of 0.25 scale the tint
    // by 0.375 and the flash colour by 0.125, while the alpha stays 0.5.
    corner.multiply = Scaled(tint, alpha * (1 - flash), paint.additive ? 0 : alpha);
    // The alpha here stays 0, since the batcher counts its textures in it.
    corner.add = flash > 0 ? Scaled(paint.flashColor, alpha * flash, 0) : Pixel{};
}

}  // namespace

void DrawList::Begin(Rect view, PixelSize target) {
    clips.assign(1, view);
    toPixels = Vec2(target.width, target.height) / view.Size();
    batcher.Begin(target);
}

void DrawList::PushClip(Rect area) {
    // Cut to what is visible already, so a nested clip can only narrow the one around it.
    clips.push_back(area.Intersection(Visible()));
}

void DrawList::PopClip() {
    // The view itself stays, even after one pop too many, because `Pack` reads it.
    if (clips.size() > 1) clips.pop_back();
}

void DrawList::Polygon(const Texture* texture, std::span<const Vertex> corners, const Paint& paint, bool opaque) {
    if (corners.size() > maxCorners) throw std::length_error("a polygon has too many corners");
    if (corners.size() < 3 || paint.color.a <= 0) return;
    const Rect bounds = BoundsOf(corners), seen = bounds.Intersection(Visible());
    if (seen.IsEmpty()) return;
    // A shape wholly in sight keeps its corners and skips the four cuts.
    if (seen == bounds) return Emit(texture, corners, paint, opaque);
    Emit(texture, CutTo(corners, Visible()).Corners(), paint, opaque);
}

void DrawList::Quad(const Texture* texture, const Affine& toWorld, Rect area, Rect uv, const Paint& paint,
                    bool opaque) {
    if (!toWorld.Bounds(area).Overlaps(Visible())) return;
    const Vertex corners[] = {{toWorld * area.min, uv.min},
                              {toWorld * Vec2(area.max.x, area.min.y), {uv.max.x, uv.min.y}},
                              {toWorld * area.max, uv.max},
                              {toWorld * Vec2(area.min.x, area.max.y), {uv.min.x, uv.max.y}}};
    Polygon(texture, corners, paint, opaque);
}

void DrawList::Conceal(const Affine& toWorld, Rect area, const Paint& paint) {
    if (!toWorld.Bounds(area).Overlaps(Visible())) return;
    const Vertex corners[] = {{toWorld * area.min},
                              {toWorld * Vec2(area.max.x, area.min.y)},
                              {toWorld * area.max},
                              {toWorld * Vec2(area.min.x, area.max.y)}};
    ConvexShape seen = CutTo(corners, Visible());
    std::array<Batcher::Corner, ConvexShape::capacity> packed;
    const auto shape = std::span(packed).first(seen.Corners().size());
    // A shape with any translucent corner is not announced, since what lies beneath would show
    // through it.
    if (Pack(seen.Corners(), paint, shape)) batcher.Conceal(shape);
}

bool DrawList::Pack(std::span<const Vertex> corners, const Paint& paint, std::span<Batcher::Corner> into) const {
    bool opaque = true;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Measured from the whole view, not from the innermost clip: with a view from -8 to 8
        // across 1920 pixels, an x of 0 lands on pixel 960 whatever is clipped.
        into[i].position = (corners[i].position - clips.front().min) * toPixels;
        into[i].uv = corners[i].uv;
        into[i].echo = paint.echo;
        into[i].echoSpan = paint.echoSpan;
        Colour(into[i], corners[i].color * paint.color, paint);
        // An additive paint has an alpha of 0, so it never counts as opaque.
        opaque = opaque && into[i].multiply.a == UINT8_MAX;
    }
    return opaque;
}

void DrawList::Emit(const Texture* texture, std::span<const Vertex> corners, const Paint& paint, bool opaque) {
    // Cutting may leave nothing, as when a slanted shape's bounds reach into the view but the
    // shape does not.
    if (corners.size() < 3) return;
    std::array<Batcher::Corner, ConvexShape::capacity> packed;
    const auto shape = std::span(packed).first(corners.size());
    // `Pack` stands first because it also fills `shape`: after a false `opaque` it would be
    // skipped and the corners left unset.
    const bool packedOpaque = Pack(corners, paint, shape) && opaque;
    // With premultiplied colours such a shape leaves every pixel as it was: a fading shape comes to it before its alpha
    // comes to 0.
    const auto clear = [](const Batcher::Corner& corner) {
        return corner.multiply == Pixel{} && corner.add == Pixel{};
    };
    if (std::ranges::all_of(shape, clear)) return;
    // The caller's `opaque` goes along by itself too, as it still tells of a texture without holes
    // when the colours are translucent.
    batcher.Add(texture, shape, packedOpaque, opaque);
}
