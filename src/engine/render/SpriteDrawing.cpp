#include "engine/render/SpriteDrawing.h"

#include "engine/render/ConvexShape.h"

namespace {

/// The point that is to `to` what `point` is to `from`.
Vec2 Map(Vec2 point, Rect from, Rect to) {
    return to.At((point - from.min) / from.Size());
}

Rect Map(Rect part, Rect from, Rect to) {
    return {Map(part.min, from, to), Map(part.max, from, to)};
}

/// Stretches `piece`, a part of the sprite's rectangle, over `area`.
void DrawPiece(DrawList& list, const Sprite& sprite, const Affine& toWorld, Rect piece, Rect area, const Paint& paint,
               bool opaque) {
    const Rect ink = piece.Intersection(sprite->ink);
    if (ink.IsEmpty()) return;
    list.Quad(sprite->texture.get(), toWorld, Map(ink, piece, area), Map(ink, sprite->ink, sprite->uv), paint, opaque);
}

/// The four lines each way that cut a rectangle into nine.
struct Grid {
    Grid(Rect area, Vec2 insetMin, Vec2 insetMax)
        : lines{area.min, area.min + insetMin, area.max - insetMax, area.max} {}

    Rect Cell(int column, int row) const {
        return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    }

    Vec2 lines[4];
};

/// A pill's insets meet in the middle; this much of it is kept to stretch.
constexpr float thinnestMiddle = 0.002f;

Grid SlicesOf(const Sprite& sprite) {
    const Vec2 middle = sprite.Size() - sprite->sliceMin - sprite->sliceMax;
    const Vec2 lacking = glm::max(sprite.Size() * thinnestMiddle - middle, 0.f) / 2.f;
    return {sprite->bounds, sprite->sliceMin - lacking, sprite->sliceMax - lacking};
}

}  // namespace

void DrawSprite(DrawList& list, const Sprite& sprite, const Affine& toWorld, const Paint& paint) {
    if (!sprite) return;
    // A ring shows nothing in its middle, which is much of its rectangle: its borders alone give the same picture.
    if (sprite->clearMiddle) return DrawSliced(list, sprite, toWorld, sprite->bounds, paint);
    list.Quad(sprite->texture.get(), toWorld, sprite->ink, sprite->uv, paint, sprite->opaque);
}

void DrawStretched(DrawList& list, const Sprite& sprite, const Affine& toWorld, Rect area, const Paint& paint) {
    if (sprite) DrawPiece(list, sprite, toWorld, sprite->bounds, area, paint, sprite->opaque);
}

void DrawSliced(DrawList& list, const Sprite& sprite, const Affine& toWorld, Rect area, const Paint& paint,
                float borderScale) {
    if (!sprite || area.IsEmpty()) return;
    const Vec2 scale = glm::min(area.Size() / (sprite->sliceMin + sprite->sliceMax), borderScale);
    const Grid from = SlicesOf(sprite), to(area, sprite->sliceMin * scale, sprite->sliceMax * scale);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const bool isMiddle = column == 1 && row == 1;
            if (isMiddle && sprite->clearMiddle) continue;
            DrawPiece(list, sprite, toWorld, from.Cell(column, row), to.Cell(column, row), paint,
                      sprite->opaque || (isMiddle && sprite->opaqueMiddle));
        }
}

void DrawTiled(DrawList& list, const Sprite& sprite, const Affine& toWorld, Rect area, const Paint& paint) {
    if (!sprite) return;
    if (sprite->opaque) list.Conceal(toWorld, area, paint);
    const Vec2 size = sprite.Size(), counts = area.Size() / size;
    const auto corner = [&](int column, int row) { return glm::min(area.min + size * Vec2(column, row), area.max); };
    for (int row = 0; static_cast<float>(row) < counts.y; ++row)
        for (int column = 0; static_cast<float>(column) < counts.x; ++column) {
            const Rect tile{corner(column, row), corner(column + 1, row + 1)};
            const Rect piece{sprite->bounds.min, sprite->bounds.min + tile.Size()};
            DrawPiece(list, sprite, toWorld, piece, tile, paint, sprite->opaque);
        }
}

void DrawPart(DrawList& list, const Sprite& sprite, const Affine& toWorld, Rect area, std::span<const Vec2> outline,
              const Paint& paint) {
    if (!sprite) return;
    ConvexShape whole;
    for (Vec2 point : outline) whole.Add({sprite->bounds.At(point)});
    ConvexShape inked = CutTo(whole.Corners(), sprite->ink);
    for (Vertex& corner : inked.Corners())
        corner = {toWorld * Map(corner.position, sprite->bounds, area), Map(corner.position, sprite->ink, sprite->uv)};
    list.Polygon(sprite->texture.get(), inked.Corners(), paint, sprite->opaque);
}
