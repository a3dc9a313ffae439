#include "engine/render/SpriteDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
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

/// Leaving out what shows nothing costs the corners of another shape or two: in software each costs the tiles along
/// its edges, which is more than a sprite smaller than this on the target saves.
constexpr float leastCutPixels = 5000;

/// A convex outline in the sprite's own space, held without allocating.
class Outline {
public:
    static constexpr std::size_t capacity = DrawList::maxCorners;

    void Add(Vec2 point) {
        if (count < capacity && (count == 0 || (point != points[count - 1] && point != points[0])))
            points[count++] = point;
    }
    std::span<const Vec2> Points() const { return std::span(points).first(count); }

    /// Keeps what lies on the side of the line through `on` that `inwards` points to. A corner made on the line is
    /// found the same way from either side of it, so that pieces cut apart there meet without a seam.
    void Keep(Vec2 on, Vec2 inwards) {
        const auto depth = [&](Vec2 point) { return glm::dot(point - on, inwards); };
        Outline kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = points[i], to = points[(i + 1) % count];
            const float fromDepth = depth(from), toDepth = depth(to);
            if (fromDepth >= 0) kept.Add(from);
            if ((fromDepth < 0) != (toDepth < 0) && fromDepth != 0 && toDepth != 0) {
                const bool forwards = std::tie(from.x, from.y) < std::tie(to.x, to.y);
                const Vec2 start = forwards ? from : to, end = forwards ? to : from;
                const float startDepth = forwards ? fromDepth : toDepth, endDepth = forwards ? toDepth : fromDepth;
                kept.Add(Mix(start, end, startDepth / (startDepth - endDepth)));
            }
        }
        *this = kept.count >= 3 ? kept : Outline();
    }

    /// Leaves out the cut corners of `ink`, in the order of `SpriteData::cuts`.
    void CutCorners(Rect ink, const std::array<float, 4>& cuts) {
        const auto [bottomLeft, bottomRight, topRight, topLeft] = cuts;
        if (bottomLeft > 0) Keep({ink.min.x + bottomLeft, ink.min.y}, {1, 1});
        if (bottomRight > 0) Keep({ink.max.x - bottomRight, ink.min.y}, {-1, 1});
        if (topRight > 0) Keep({ink.max.x - topRight, ink.max.y}, {-1, -1});
        if (topLeft > 0) Keep({ink.min.x + topLeft, ink.max.y}, {1, -1});
    }

private:
    std::array<Vec2, capacity> points{};
    std::size_t count = 0;
};

Outline OutlineOf(Rect rectangle) {
    Outline outline;
    for (const Vec2 point :
         {rectangle.min, Vec2(rectangle.max.x, rectangle.min.y), rectangle.max, Vec2(rectangle.min.x, rectangle.max.y)})
        outline.Add(point);
    return outline;
}

/// Draws an outline that lies in `piece`, a part of the sprite's rectangle, stretched with it over `area`.
void DrawOutline(DrawList& list, const Sprite& sprite, const Affine& toWorld, const Outline& outline, Rect piece,
                 Rect area, const Paint& paint, bool opaque) {
    std::array<Vertex, Outline::capacity> corners;
    const std::span<const Vec2> points = outline.Points();
    for (std::size_t i = 0; i < points.size(); ++i)
        corners[i] = {toWorld * Map(points[i], piece, area), Map(points[i], sprite->ink, sprite->uv)};
    list.Polygon(sprite->texture.get(), std::span(corners).first(points.size()), paint, opaque);
}

/// How many pixels of the target `area` covers.
float PixelsOf(const DrawList& list, const Affine& toWorld, Rect area) {
    const Vec2 drawn = area.Size() * list.PixelsPerUnit();
    return std::abs(drawn.x * drawn.y * toWorld.Determinant());
}

/// The smallest mipmap that drawing `piece` of the sprite over `area` could read: a sampler chooses by the texels that
/// a step of a pixel passes over, which a renderer may measure along the sides of the step, up to a root of two more
/// than its length.
std::size_t DeepestLevel(const DrawList& list, const Sprite& sprite, const Affine& toWorld, Rect piece, Rect area) {
    constexpr float bias = -0.6f, spare = 0.1f;  // The bias is the sprite shaders' own.
    const Vec2 texels = sprite->uv.Size() / sprite->ink.Size() * piece.Size() *
                        Vec2(sprite->texture->Size().width, sprite->texture->Size().height);
    const Vec2 pixels = Vec2(glm::length(toWorld.x), glm::length(toWorld.y)) * area.Size() * list.PixelsPerUnit();
    const Vec2 each = glm::abs(texels) / pixels;
    const float lod = std::log2(std::max(each.x, each.y) * std::numbers::sqrt2_v<float>) + bias + spare;
    const float level = std::ceil(lod + 0.5f) - 1;
    return !(level < 2) ? 2 : level > 0 ? static_cast<std::size_t>(level) : 0;
}

/// Where an opaque sprite fills the view, as a backdrop does, the parts of it whose colour changes evenly are drawn
/// over it as that colour alone, which then hides it there: a pixel of colour costs under half of one read from a
/// texture. They are known at its full size, since a mipmap mixes in what lies beside them.
void DrawEvens(DrawList& list, const Sprite& sprite, const Affine& toWorld, Rect piece, Rect area, const Paint& paint) {
    if (sprite->evens.empty() || paint.color.a < 1 || paint.additive || toWorld.x.y != 0 || toWorld.y.x != 0) return;
    const float nearly = 0.5f / list.PixelsPerUnit();
    const Rect drawn = toWorld.Bounds(Map(piece.Intersection(sprite->ink), piece, area)).Grown({nearly, nearly});
    const Rect view = list.Visible();
    if (drawn.Intersection(view) != view || DeepestLevel(list, sprite, toWorld, piece, area) > 0) return;
    for (const SpriteData::Even& even : sprite->evens) {
        const Rect part = even.area.Intersection(piece);
        if (part.IsEmpty() || PixelsOf(list, toWorld, Map(part, piece, area)) < leastCorePixels) continue;
        const auto colorAt = [&](Vec2 point) {
            const Vec2 shares = (point - even.area.min) / even.area.Size();
            return Mix(Mix(even.colors[0], even.colors[1], shares.x), Mix(even.colors[3], even.colors[2], shares.x),
                       shares.y);
        };
        std::array<Vertex, 4> corners;
        const Vec2 points[] = {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
        for (std::size_t i = 0; i < corners.size(); ++i)
            corners[i] = {toWorld * Map(points[i], piece, area), {0, 0}, colorAt(points[i])};
        list.Polygon(nullptr, corners, paint, true);
    }
}

/// Stretches `piece`, a part of the sprite's rectangle, over `area`, without the corners of the sprite that show
/// nothing.
void DrawPiece(DrawList& list, const Sprite& sprite, const Affine& toWorld, Rect piece, Rect area, const Paint& paint,
               bool opaque) {
    const Rect ink = piece.Intersection(sprite->ink);
    if (ink.IsEmpty()) return;
    if (opaque || sprite->cuts[0] == std::array<float, 4>{} || PixelsOf(list, toWorld, area) < leastCutPixels) {
        list.Quad(sprite->texture.get(), toWorld, Map(ink, piece, area), Map(ink, sprite->ink, sprite->uv), paint,
                  opaque);
        if (opaque) DrawEvens(list, sprite, toWorld, piece, area, paint);
        return;
    }
    Outline outline = OutlineOf(ink);
    outline.CutCorners(sprite->ink, sprite->cuts[DeepestLevel(list, sprite, toWorld, piece, area)]);
    if (outline.Points().size() >= 3) DrawOutline(list, sprite, toWorld, outline, piece, area, paint, opaque);
}

/// A ring drawn at its own size as eight pieces around its hole, and so without it, when the hole is worth that.
bool DrawRing(DrawList& list, const Sprite& sprite, const Affine& toWorld, const Paint& paint) {
    // A hole smaller than this share of the rectangle's shorter half saves less than its pieces cost.
    constexpr float leastHollowShare = 0.4f;
    const Rect bounds = sprite->bounds, ink = sprite->ink;
    if (sprite->opaque || PixelsOf(list, toWorld, bounds) < leastCutPixels) return false;
    const std::size_t level = DeepestLevel(list, sprite, toWorld, bounds, bounds);
    const Vec2 middle = bounds.At({0.5f, 0.5f});
    const float room =
        std::min({middle.x - ink.min.x, middle.y - ink.min.y, ink.max.x - middle.x, ink.max.y - middle.y});
    const float hollow = std::min(sprite->hollow[level], room);
    if (!(hollow >= leastHollowShare * std::min(bounds.Size().x, bounds.Size().y) / 2)) return false;
    constexpr float half = std::numbers::sqrt2_v<float> / 2;
    constexpr std::array<Vec2, 8> ways{
        {{1, 0}, {half, half}, {0, 1}, {-half, half}, {-1, 0}, {-half, -half}, {0, -1}, {half, -half}}};
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    // Where each way meets the hole, and the side of the ink.
    std::array<Vec2, 8> inner, outer;
    for (std::size_t i = 0; i < ways.size(); ++i) {
        const Vec2 way = ways[i];
        inner[i] = middle + way * hollow;
        float reach = std::numeric_limits<float>::infinity();
        if (way.x != 0) reach = std::min(reach, ((way.x > 0 ? ink.max.x : ink.min.x) - middle.x) / way.x);
        if (way.y != 0) reach = std::min(reach, ((way.y > 0 ? ink.max.y : ink.min.y) - middle.y) / way.y);
        outer[i] = middle + way * reach;
    }
    const Vec2 inkCorners[] = {ink.min, {ink.max.x, ink.min.y}, ink.max, {ink.min.x, ink.max.y}};
    for (std::size_t i = 0; i < ways.size(); ++i) {
        const std::size_t next = (i + 1) % ways.size();
        Outline outline;
        outline.Add(inner[i]);
        outline.Add(outer[i]);
        for (const Vec2 corner : inkCorners)
            if (cross(ways[i], corner - middle) > 0 && cross(corner - middle, ways[next]) > 0) outline.Add(corner);
        outline.Add(outer[next]);
        outline.Add(inner[next]);
        outline.CutCorners(ink, sprite->cuts[level]);
        if (outline.Points().size() >= 3) DrawOutline(list, sprite, toWorld, outline, bounds, bounds, paint, false);
    }
    return true;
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
    if (!sprite || DrawRing(list, sprite, toWorld, paint)) return;
    // A ring shows nothing in its middle, which is much of its rectangle: its borders alone give the same picture.
    if (sprite->clearMiddle) return DrawSliced(list, sprite, toWorld, sprite->bounds, paint);
    if (!sprite->core.IsEmpty()) return DrawStretched(list, sprite, toWorld, sprite->bounds, paint);
    DrawPiece(list, sprite, toWorld, sprite->bounds, sprite->bounds, paint, sprite->opaque);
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
