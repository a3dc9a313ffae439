#include "engine/render/SpriteDrawing.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>
#include <utility>

#include "engine/render/ConvexShape.h"

namespace {

/// A core smaller than this on the target, in pixels, hides too little to be worth its pieces: in software each piece
/// costs the tiles along its edges, and a crowd of small crates drew a quarter slower cut up.
constexpr float leastCorePixels = 5000;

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

    Vec2 lines[4];
};

/// A stretch of one axis of the sprite's rectangle, and where it is drawn.
struct Span {
    float from0, from1, to0, to1;
    int cell;     ///< Of the slices, from the left or the bottom.
    bool inCore;  ///< Within the sprite's opaque core.
};

/// The stretches of one axis: at most three cells, each cut at most twice. Kept in place, since every sliced sprite
/// of every frame makes them.
class Spans {
public:
    void Add(const Span& span) { items[count++] = span; }
    std::span<const Span> All() const { return std::span(items).first(count); }

private:
    std::array<Span, 9> items{};
    std::size_t count = 0;
};

/// The stretches between `lines`, each drawn over the stretch between the same of `drawn`, and cut again at the sides
/// of the core, which is where the sprite's opaque part starts and ends.
Spans SpansOf(std::span<const float> lines, std::span<const float> drawn, float coreMin, float coreMax) {
    Spans spans;
    for (std::size_t cell = 0; cell + 1 < lines.size(); ++cell) {
        const float from = lines[cell], to = lines[cell + 1];
        if (!(to > from)) continue;
        std::array<float, 4> cuts{from};
        std::size_t count = 1;
        for (const float side : {coreMin, coreMax})
            if (coreMin < coreMax && side > from && side < to) cuts[count++] = side;
        cuts[count++] = to;
        const auto at = [&](float point) {
            if (point == from) return drawn[cell];
            if (point == to) return drawn[cell + 1];
            return drawn[cell] + (drawn[cell + 1] - drawn[cell]) * (point - from) / (to - from);
        };
        for (std::size_t i = 0; i + 1 < count; ++i)
            spans.Add({cuts[i], cuts[i + 1], at(cuts[i]), at(cuts[i + 1]), static_cast<int>(cell),
                       cuts[i] >= coreMin && cuts[i + 1] <= coreMax});
    }
    return spans;
}

/// Moves the sides of the core inwards, where they would cut a piece thinner than a pixel or two off the sprite: such a
/// sliver may not tell its mipmap, and shrinking the core is always safe.
std::pair<float, float> Tightened(std::span<const float> lines, std::span<const float> drawn, float coreMin,
                                  float coreMax, float pixelsPerUnit) {
    constexpr float thinnestPixels = 1.5f;
    const float thinnest = thinnestPixels / pixelsPerUnit;
    for (std::size_t cell = 0; cell + 1 < lines.size(); ++cell) {
        const float from = lines[cell], to = lines[cell + 1], start = drawn[cell], end = drawn[cell + 1];
        if (!(to > from)) continue;
        const auto at = [&](float point) { return start + (end - start) * (point - from) / (to - from); };
        const auto back = [&](float place) { return from + (to - from) * (place - start) / (end - start); };
        if (coreMin > from && coreMin < to) {
            if (at(coreMin) - start < thinnest) coreMin = end - start > thinnest ? back(start + thinnest) : to;
            if (end - at(coreMin) < thinnest) coreMin = to;
        }
        if (coreMax > from && coreMax < to) {
            if (end - at(coreMax) < thinnest) coreMax = end - start > thinnest ? back(end - thinnest) : from;
            if (at(coreMax) - start < thinnest) coreMax = from;
        }
    }
    return {coreMin, coreMax};
}

/// Draws the sprite over `area`, its rectangle cut by `columns` and `rows` into cells that are drawn over the cells
/// that the matching lines of `area` make: three each way for a nine-slice, one for a stretch. What lies inside the
/// opaque core is drawn apart and opaque, so that it hides what lies under it, unless it would be too small for that.
void DrawCells(DrawList& list, const Sprite& sprite, const Affine& toWorld, std::span<const float> columns,
               std::span<const float> drawnColumns, std::span<const float> rows, std::span<const float> drawnRows,
               const Paint& paint, bool sliced) {
    Rect core = sprite->core;
    if (core.IsEmpty() || sprite->opaque || paint.color.a < 1 || paint.additive) core = {};
    if (!core.IsEmpty()) {
        const float pixels = list.PixelsPerUnit();
        std::tie(core.min.x, core.max.x) =
            Tightened(columns, drawnColumns, core.min.x, core.max.x, glm::length(toWorld.x) * pixels);
        std::tie(core.min.y, core.max.y) =
            Tightened(rows, drawnRows, core.min.y, core.max.y, glm::length(toWorld.y) * pixels);
        if (core.IsEmpty()) core = {};
    }
    Spans across = SpansOf(columns, drawnColumns, core.min.x, core.max.x),
          up = SpansOf(rows, drawnRows, core.min.y, core.max.y);
    if (!core.IsEmpty()) {
        float width = 0, height = 0;
        for (const Span& span : across.All()) width += span.inCore ? span.to1 - span.to0 : 0;
        for (const Span& span : up.All()) height += span.inCore ? span.to1 - span.to0 : 0;
        const float pixels =
            std::abs(width * height * toWorld.Determinant()) * list.PixelsPerUnit() * list.PixelsPerUnit();
        if (pixels < leastCorePixels) {
            across = SpansOf(columns, drawnColumns, 0, 0);
            up = SpansOf(rows, drawnRows, 0, 0);
        } else {
            const auto inCore = [](const Spans& spans) {
                const auto all = spans.All();
                const auto first = std::ranges::find_if(all, &Span::inCore);
                const auto last = std::ranges::find_if(all.rbegin(), all.rend(), &Span::inCore);
                return std::pair{first->to0, last->to1};
            };
            const auto [left, right] = inCore(across);
            const auto [bottom, top] = inCore(up);
            list.Conceal(toWorld, {{left, bottom}, {right, top}}, paint);
        }
    }
    for (const Span& row : up.All())
        for (const Span& column : across.All()) {
            const bool isMiddle = sliced && column.cell == 1 && row.cell == 1;
            if (isMiddle && sprite->clearMiddle) continue;
            const bool opaque = sprite->opaque || (column.inCore && row.inCore) || (isMiddle && sprite->opaqueMiddle);
            DrawPiece(list, sprite, toWorld, {{column.from0, row.from0}, {column.from1, row.from1}},
                      {{column.to0, row.to0}, {column.to1, row.to1}}, paint, opaque);
        }
}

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
    if (!sprite->core.IsEmpty()) return DrawStretched(list, sprite, toWorld, sprite->bounds, paint);
    list.Quad(sprite->texture.get(), toWorld, sprite->ink, sprite->uv, paint, sprite->opaque);
}

void DrawStretched(DrawList& list, const Sprite& sprite, const Affine& toWorld, Rect area, const Paint& paint) {
    if (!sprite) return;
    if (sprite->core.IsEmpty()) return DrawPiece(list, sprite, toWorld, sprite->bounds, area, paint, sprite->opaque);
    const Rect from = sprite->bounds;
    const float columns[] = {from.min.x, from.max.x}, drawnColumns[] = {area.min.x, area.max.x};
    const float rows[] = {from.min.y, from.max.y}, drawnRows[] = {area.min.y, area.max.y};
    DrawCells(list, sprite, toWorld, columns, drawnColumns, rows, drawnRows, paint, false);
}

void DrawSliced(DrawList& list, const Sprite& sprite, const Affine& toWorld, Rect area, const Paint& paint,
                float borderScale) {
    if (!sprite || area.IsEmpty()) return;
    const Vec2 scale = glm::min(area.Size() / (sprite->sliceMin + sprite->sliceMax), borderScale);
    const Grid from = SlicesOf(sprite), to(area, sprite->sliceMin * scale, sprite->sliceMax * scale);
    std::array<float, 4> columns, drawnColumns, rows, drawnRows;
    for (int i = 0; i < 4; ++i) {
        columns[i] = from.lines[i].x;
        drawnColumns[i] = to.lines[i].x;
        rows[i] = from.lines[i].y;
        drawnRows[i] = to.lines[i].y;
    }
    DrawCells(list, sprite, toWorld, columns, drawnColumns, rows, drawnRows, paint, true);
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
