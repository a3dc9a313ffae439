#include "engine/render/Batcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/render/Shapes.h"

namespace {

/// From this share of the target on, slower pixels cost more than another draw call.
constexpr float largeShare = 0.06f;
/// Below this share of the target, a batch that reads a texture may take shapes that have none, which it reads for
/// nothing: beyond it, that costs more than another draw call.
constexpr float mixedShare = 0.015f;
/// From this share of the target on, pixels that choose among mipmaps for nothing cost more than another draw call.
constexpr float mipmappedShare = 0.015f;
/// How many batches back a shape may look for one of its own texture. Each step checks the shapes in between.
constexpr int farthestBatchBack = 8;
/// An opaque rectangle smaller than this is not worth the shapes that leaving out what it hides would take.
constexpr float smallestHiding = 1000;
/// At most so many are left out of one shape, which is then cut into at most about four times as many pieces.
constexpr std::size_t mostHoles = 4;

bool IsUntinted(const Batcher::Corner& corner) {
    return corner.multiply == Pixel{255, 255, 255, 255} && corner.add.r + corner.add.g + corner.add.b == 0 &&
           corner.echo == 0;
}

float ToShare(std::uint8_t value) {
    return static_cast<float>(value) / UINT8_MAX;
}

/// The veil that a translucent shape without texture or added light lays over the target, if its colour changes evenly.
std::optional<Veil> VeilOf(std::span<const Batcher::Corner> shape) {
    const auto translucent = [](const Batcher::Corner& corner) {
        return corner.add == Pixel{} && corner.multiply.a > 0 && corner.multiply.a < UINT8_MAX;
    };
    if (!std::ranges::all_of(shape, translucent)) return std::nullopt;
    const Vec2 origin = shape[0].position, a = shape[1].position - origin, b = shape[2].position - origin;
    const float across = a.x * b.y - a.y * b.x;
    if (std::abs(across) < 1) return std::nullopt;
    // The plane through the first three corners, which must hold the others.
    const auto fit = [&](auto channel, bool inverted) {
        const auto value = [&](const Batcher::Corner& corner) {
            const float share = ToShare(corner.multiply.*channel);
            return inverted ? 1 - share : share;
        };
        const float at = value(shape[0]), alongA = value(shape[1]) - at, alongB = value(shape[2]) - at;
        const Vec2 slope = Vec2(alongA * b.y - alongB * a.y, alongB * a.x - alongA * b.x) / across;
        return Veil::Plane{at - glm::dot(slope, origin), glm::length(slope) < 1e-7f ? Vec2(0, 0) : slope};
    };
    Veil veil{fit(&Pixel::a, true), {fit(&Pixel::r, false), fit(&Pixel::g, false), fit(&Pixel::b, false)}};
    for (const Batcher::Corner& corner : shape.subspan(3)) {
        const Color expected = veil.Over(Color::black, corner.position);
        const std::array<float, 4> wanted{1 - veil.keep.At(corner.position), expected.r, expected.g, expected.b},
            found{ToShare(corner.multiply.a), ToShare(corner.multiply.r), ToShare(corner.multiply.g),
                  ToShare(corner.multiply.b)};
        for (std::size_t i = 0; i < wanted.size(); ++i)
            if (std::abs(wanted[i] - found[i]) > 0.6f / UINT8_MAX) return std::nullopt;
    }
    return veil;
}

/// The texture's number in the batch, from 1; 0 when it is not there.
int NumberOf(const Batcher::Batch& batch, const Texture* texture) {
    for (int i = 0; i < batch.textureCount; ++i)
        if (batch.textures[i] == texture) return i + 1;
    return 0;
}

}  // namespace

void Batcher::Begin(PixelSize target) {
    shades.clear();
    corners.clear();
    indices.clear();
    batches.clear();
    extents.clear();
    targetPixels = static_cast<float>(target.width * target.height);
    targetHeight = target.height;
    manyPixels = largeShare * targetPixels;
    mixedPixels = mixedShare * targetPixels;
    covers = false;
    coveredByRectangle = false;
    hiding.clear();
    placed.clear();
    heldBatches = -1;
    heldCorners = 0;
    heldHiding = 0;
    hiddenBatches = -1;
    opaqueRectangles.clear();
}

void Batcher::Hold(bool outlasts) {
    heldBatches = static_cast<int>(batches.size());
    heldCorners = corners.size();
    heldHiding = hiding.size();
    heldPlaced = placed.size();
    heldRectangles = opaqueRectangles.size();
    heldCovers = covers;
    outlastsConcealing = outlasts;
}

std::size_t Batcher::HeldIndices() const {
    if (heldBatches < 0) return 0;
    return heldBatches < static_cast<int>(batches.size()) ? batches[heldBatches].firstIndex : indices.size();
}

bool Batcher::Suits(const Batch& batch, const Texture* texture, float pixels, bool opaque, bool shrunk, bool plain,
                    int level) const {
    const bool isLarge = pixels >= manyPixels;
    const int number = texture ? NumberOf(batch, texture) : 0;
    if (!batch.mipmapped && !shrunk && number && batch.levels[number - 1] != level) return false;
    if (batch.blended ? opaque && isLarge : !opaque) return false;
    // A call chooses among mipmaps for all of its pixels once one of its shapes must: in a dash through crates, a
    // turned scrap of debris had the blast about it, read at its own mipmap, chosen pixel by pixel.
    const float mipmappedPixels = mipmappedShare * targetPixels;
    if (batch.mipmapped ? !shrunk && pixels >= mipmappedPixels : shrunk && batch.pixels >= mipmappedPixels)
        return false;
    if (batch.plain ? !plain && batch.pixels >= manyPixels : plain && isLarge) return false;
    if ((texture || batch.textureCount > 0) && batch.untextured + (texture ? 0 : pixels) >= mixedPixels) return false;
    // A call reads each of its textures for every pixel, and one that mixes them is in the way of later shapes that
    // would join the calls of their own: home drew in more calls, and slower, when its labels and sprites shared.
    return batch.textureCount + Mixes(batch, texture) <= 1;
}

// The pieces of an opaque part that was concealed whole need not be left out one by one as well. What lies over any
// other opaque shape, such as a sky drawn as colour, is left out of it.
bool Batcher::IsHidden(Rect rectangle) const {
    constexpr float nearly = 1 / 64.f;
    if (hiding.empty() || !lastConcealed) return false;
    const Rect last = hiding.back();
    return rectangle.min.x >= last.min.x - nearly && rectangle.min.y >= last.min.y - nearly &&
           rectangle.max.x <= last.max.x + nearly && rectangle.max.y <= last.max.y + nearly;
}

bool Batcher::Mixes(const Batch& batch, const Texture* texture) const {
    return texture && batch.textureCount > 0 && !NumberOf(batch, texture);
}

bool Batcher::Overlaps(const Extent& extent, Rect bounds) const {
    return extent.bounds.Overlaps(bounds) &&
           std::ranges::any_of(extent.shapes, [&](Rect shape) { return shape.Overlaps(bounds); });
}

// An earlier batch that already reads the texture beats mixing another into the last one.
Batcher::Batch* Batcher::Choose(const Texture* texture, Rect bounds, float pixels, bool opaque, bool shrunk, bool plain,
                                int level) {
    const int floor = std::max({heldBatches, 0, shades.empty() ? 0 : shades.back().batch + 1});
    if (static_cast<int>(batches.size()) <= floor) return nullptr;
    const int last = static_cast<int>(batches.size()) - 1;
    for (int i = last; i >= floor && i >= last - farthestBatchBack; --i) {
        Batch& batch = batches[i];
        if (!Mixes(batch, texture) && Suits(batch, texture, pixels, opaque, shrunk, plain, level)) return &batch;
        if (Overlaps(extents[i], bounds)) break;
    }
    Batch& batch = batches.back();
    return Suits(batch, texture, pixels, opaque, shrunk, plain, level) ? &batch : nullptr;
}

void Batcher::Conceal(std::span<const Corner> shape) {
    if (shape.size() < 3) return;
    // Shapes arrive cut to the target, so a convex one as large as the target is all of it.
    if (const float pixels = Shapes::AreaOf(shape); pixels < targetPixels - 0.5f) {
        const std::optional<Rect> rectangle = Shapes::RectangleOf(shape, false);
        if (rectangle && pixels >= smallestHiding) {
            hiding.push_back(*rectangle);
            lastConcealed = true;
        }
        return;
    }
    if (heldBatches >= 0 && outlastsConcealing) return ConcealAboveHold();
    shades.clear();
    corners.clear();
    indices.clear();
    batches.clear();
    extents.clear();
    opaqueRectangles.clear();
    covers = true;
    coveredByRectangle = false;
    hiding.clear();
    placed.clear();
    heldBatches = -1;  // Nothing is left beneath to keep.
    heldCorners = 0;
    heldHiding = 0;
    hiddenBatches = -1;
}

// What lies beneath the hold stays as it was, for its picture, and only what came after it goes. Its shapes come
// first, and so do their corners and indices.
void Batcher::ConcealAboveHold() {
    corners.resize(heldCorners);
    indices.resize(HeldIndices());
    batches.resize(heldBatches);
    extents.resize(heldBatches);
    std::erase_if(shades, [&](const Shade& shade) { return shade.batch >= heldBatches; });
    hiding.resize(heldHiding);
    placed.resize(heldPlaced);
    opaqueRectangles.resize(heldRectangles);
    covers = true;
    coveredByRectangle = false;
    hiddenBatches = heldBatches;
}

// A cover that fades, such as a picture on a plain ground, shows that ground only through the picture: the two make
// one translucent colour at each pixel, so the picture takes the shade into its own colours, and what lies beneath
// keeps its own, which then need no tinting. Over a pixel of `d`, a shade `s` and over it a texel `t` of alpha 1 in
// colours `m` and `a` give t * m + a + (1 - m.a) * (s + (1 - s.a) * d).
std::span<const Batcher::Corner> Batcher::TakeShade(std::span<const Corner> shape) {
    if (shades.empty() || shades.back().batch + 1 != static_cast<int>(batches.size()) ||
        heldBatches > shades.back().batch || !shades.back().veil.IsFlat())
        return shape;
    const Veil veil = shades.back().veil;
    corners.resize(shades.back().cornersBefore);
    indices.resize(batches.back().firstIndex);
    batches.pop_back();
    extents.pop_back();
    shades.pop_back();
    taken.assign(shape.begin(), shape.end());
    for (Corner& corner : taken) {
        const float through = 1 - ToShare(corner.multiply.a);
        corner.multiply.a = Pixel::Channel(1 - through * veil.keep.at);
        for (const auto& [channel, light] :
             {std::pair{&Pixel::r, veil.light[0].at}, {&Pixel::g, veil.light[1].at}, {&Pixel::b, veil.light[2].at}})
            corner.add.*channel = Pixel::Channel(ToShare(corner.add.*channel) + through * light);
    }
    return taken;
}

void Batcher::Add(const Texture* texture, std::span<const Corner> shape, bool opaque, bool holeless) {
    const float pixels = Shapes::AreaOf(shape);
    if (!(pixels > 0)) return;
    // Shapes arrive cut to the target, so a convex one as large as the target is all of it.
    const bool fillsTarget = pixels >= targetPixels - 0.5f;
    if (texture && holeless && !opaque && fillsTarget) shape = TakeShade(shape);
    if (opaque && fillsTarget) Conceal(shape);
    const std::optional<Rect> rectangle = opaque ? Shapes::RectangleOf(shape, fillsTarget) : std::nullopt;
    if (rectangle && fillsTarget)
        coveredByRectangle = corners.empty();
    else if (rectangle && pixels >= smallestHiding && !IsHidden(*rectangle)) {
        hiding.push_back(*rectangle);
        lastConcealed = false;
    }
    // A page of glyphs has no mipmaps, and reads the same however far a shape shrinks it.
    const bool hasMipmaps = texture && !texture->HoldsCoverage();
    const std::optional<int> fixed =
        hasMipmaps && Shapes::IsShrunk(shape, texture->Size()) ? Shapes::FixedLevelOf(shape, texture->Size()) : 0;
    const bool shrunk = !fixed;
    const int level = fixed.value_or(0);
    const bool plain = texture && std::ranges::all_of(shape, IsUntinted);
    const bool echoed = texture && shape[0].echo != 0;
    const bool even =
        std::ranges::all_of(shape, [&](const Corner& corner) { return Shapes::IsEven(corner, shape[0]); });
    const Rect bounds = Shapes::BoundsOf(shape);
    if (opaque && shape.size() == 4 && pixels >= bounds.Size().x * bounds.Size().y - 0.5f)
        opaqueRectangles.push_back(bounds);
    const std::optional<Veil> veil = texture || !fillsTarget ? std::nullopt : VeilOf(shape);
    Batch* batch = veil ? nullptr : Choose(texture, bounds, pixels, opaque, shrunk, plain, level);
    if (veil) shades.push_back({static_cast<int>(batches.size()), corners.size(), *veil});
    if (!batch) {
        // A small opaque shape may as well blend, so that the translucent ones about it can join its call; but those
        // that come first over the target, which they are to hide together or lie on, are many.
        const bool fillsConcealed =
            covers && std::ranges::none_of(std::span(batches).subspan(FirstShown()), &Batch::blended);
        batch = &batches.emplace_back(Batch{.blended = !opaque || (pixels < manyPixels && !fillsConcealed),
                                            .firstIndex = static_cast<int>(indices.size())});
        extents.push_back({bounds, {}});
    }
    Extent& extent = extents[batch - batches.data()];
    extent.bounds = extent.bounds.Union(bounds);
    extent.shapes.push_back(bounds);
    batch->mipmapped |= shrunk;
    if (texture && !NumberOf(*batch, texture)) batch->textures[batch->textureCount++] = texture;
    if (shrunk || level > 0) batch->shrunk[NumberOf(*batch, texture) - 1] = true;
    if (texture) batch->levels[NumberOf(*batch, texture) - 1] = level;
    batch->echoed |= echoed;
    batch->plain &= plain && batch->textureCount == 1 && !batch->echoed;
    batch->even &= even;
    batch->pixels += pixels;
    if (!texture) batch->untextured += pixels;
    extent.placed.push_back(static_cast<int>(placed.size()));
    placed.push_back(
        {static_cast<std::uint32_t>(corners.size()), static_cast<std::uint32_t>(shape.size()), hiding.size()});
    Append(*batch, shape, texture);
}

// The parts left of the first shape join its batch where it stood, with its colours, their corners at the end, so the
// corners of the shapes after it keep their places. A shade lays its veil into the corners before it, so it may not
// have the parts at the end: with it, all is drawn.
void Batcher::LeaveOut(std::span<const Rect> hidden) {
    if (!coveredByRectangle || hidden.empty() || !shades.empty()) return;
    // A copy, since the parts' corners go into the same vector.
    const std::array<Corner, 4> whole{corners[0], corners[1], corners[2], corners[3]};
    if (!std::ranges::all_of(whole, [&](const Corner& corner) { return Shapes::IsEven(corner, whole[0]); })) return;
    const Vec2 origin = whole[0].position, a = whole[1].position - origin, b = whole[2].position - origin;
    const Vec2 uvA = whole[1].uv - whole[0].uv, uvB = whole[2].uv - whole[0].uv;
    const float across = a.x * b.y - a.y * b.x;
    const auto uvAt = [&](Vec2 point) {
        const Vec2 d = point - origin;
        return whole[0].uv + uvA * ((d.x * b.y - d.y * b.x) / across) + uvB * ((a.x * d.y - a.y * d.x) / across);
    };
    const Rect bounds = *Shapes::RectangleOf(whole, true);
    const std::vector<Rect> parts = Shapes::Outside(bounds, hidden);
    Batch& batch = batches.front();
    const std::size_t shapeIndices = 6;
    added.clear();
    for (const Rect& part : parts) {
        const auto first = static_cast<std::uint32_t>(corners.size());
        for (const Vec2 point : {part.min, Vec2(part.max.x, part.min.y), part.max, Vec2(part.min.x, part.max.y)})
            corners.push_back({point, uvAt(point), whole[0].multiply, whole[0].add});
        added.insert(added.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    const auto at = indices.begin() + batch.firstIndex;
    indices.insert(indices.erase(at, at + shapeIndices), added.begin(), added.end());
    const int grown = static_cast<int>(added.size()) - static_cast<int>(shapeIndices);
    batch.indexCount += grown;
    for (Batch& later : std::span(batches).subspan(1)) later.firstIndex += grown;
    float left = 0;
    for (const Rect& part : parts) left += part.Width() * part.Height();
    batch.pixels -= bounds.Width() * bounds.Height() - left;
    coveredByRectangle = false;
}

// A shape's pieces go at the end of the corners, and every batch's indices are laid anew, its shapes in their order.
void Batcher::LeaveOutUnder(std::span<const Rect> later) {
    if (!shades.empty()) return;
    if (hiding.empty() && later.empty()) return;
    std::vector<std::vector<std::vector<Corner>>> pieces(placed.size());
    std::vector<std::pair<float, Rect>> over;
    std::vector<Rect> holes;
    bool changed = false;
    for (std::size_t i = coveredByRectangle ? 1 : 0; i < placed.size(); ++i) {
        const Placed& shape = placed[i];
        const std::span<const Corner> whole(corners.data() + shape.firstCorner, shape.cornerCount);
        // A small one, such as a coin, could not lose enough to be worth the look.
        const float area = Shapes::AreaOf(whole);
        if (area < smallestHiding) continue;
        const Rect bounds = Shapes::BoundsOf(whole);
        over.clear();
        const auto consider = [&](const Rect& rectangle) {
            const Rect both = rectangle.Intersection(bounds);
            if (const float hidden = both.Width() * both.Height(); !both.IsEmpty() && hidden >= smallestHiding)
                over.emplace_back(hidden, rectangle);
        };
        for (const Rect& rectangle : std::span(hiding).subspan(shape.hidingBefore)) consider(rectangle);
        for (const Rect& rectangle : later) consider(rectangle);
        if (over.empty() || !Shapes::IsPlain(whole)) continue;
        // Those that hide the most, since each costs pieces.
        std::ranges::sort(over, std::greater{}, &std::pair<float, Rect>::first);
        holes.clear();
        for (const auto& [area, rectangle] : std::span(over).first(std::min(over.size(), mostHoles)))
            holes.push_back(rectangle);
        std::optional<std::vector<std::vector<Corner>>> left = Shapes::Subtract(whole, holes);
        if (!left) continue;
        float kept = 0;
        for (const auto& piece : *left) kept += Shapes::AreaOf(piece);
        if (area - kept < smallestHiding / 2) continue;
        pieces[i] = std::move(*left);
        changed = true;
    }
    if (!changed) return;
    std::vector<std::uint32_t> laid;
    laid.reserve(indices.size());
    const auto fan = [&](std::uint32_t first, std::size_t count) {
        for (auto last = first + 2; last < first + count; ++last) laid.insert(laid.end(), {first, last - 1, last});
    };
    for (std::size_t b = 0; b < batches.size(); ++b) {
        Batch& batch = batches[b];
        batch.firstIndex = static_cast<int>(laid.size());
        for (const int id : extents[b].placed) {
            const Placed& shape = placed[id];
            if (pieces[id].empty()) {
                fan(shape.firstCorner, shape.cornerCount);
                continue;
            }
            batch.pixels -= Shapes::AreaOf(std::span(corners.data() + shape.firstCorner, shape.cornerCount));
            for (const auto& piece : pieces[id]) {
                batch.pixels += Shapes::AreaOf(piece);
                const auto first = static_cast<std::uint32_t>(corners.size());
                corners.insert(corners.end(), piece.begin(), piece.end());
                fan(first, piece.size());
            }
        }
        batch.indexCount = static_cast<int>(laid.size()) - batch.firstIndex;
    }
    indices = std::move(laid);
}

// The corners go at the end, and the indices at the end of the batch's own.
void Batcher::Append(Batch& batch, std::span<const Corner> shape, const Texture* texture) {
    const auto first = static_cast<std::uint32_t>(corners.size());
    for (const Corner& corner : shape) corners.emplace_back(corner).add.a = NumberOf(batch, texture);
    added.clear();
    for (auto last = first + 2; last < corners.size(); ++last) added.insert(added.end(), {first, last - 1, last});
    indices.insert(indices.begin() + batch.firstIndex + batch.indexCount, added.begin(), added.end());
    const int count = static_cast<int>(added.size());
    batch.indexCount += count;
    for (Batch* later = &batch + 1; later != batches.data() + batches.size(); ++later) later->firstIndex += count;
}

Veil Batcher::LayShades(const Veil& over, bool beneath, int fromBatch, std::size_t fromCorner) {
    Veil veil = over;
    std::size_t end = corners.size();
    for (auto shade = shades.rbegin(); shade != shades.rend() && shade->batch >= fromBatch; ++shade) {
        const std::optional<Veil> both = shade->veil.Under(veil);
        if (!both || (!both->IsFlat() && !(beneath && IsEvenBefore(shade->cornersBefore)))) continue;
        Lay(veil, shade->cornersBefore, end);
        veil = *both;
        end = shade->cornersBefore;
        batches.erase(batches.begin() + shade->batch);
        extents.erase(extents.begin() + shade->batch);
        // A shade beneath a hold lies in the held picture by its colours instead.
        if (shade->batch < heldBatches) --heldBatches;
        if (shade->batch < hiddenBatches) --hiddenBatches;
    }
    Lay(veil, fromCorner, end);
    shades.clear();
    return veil;
}

bool Batcher::IsEvenBefore(std::size_t end) const {
    for (const Batch& batch : batches)
        for (int i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
            const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (std::max({a, b, c}) < end &&
                !(Shapes::IsEven(corners[a], corners[b]) && Shapes::IsEven(corners[a], corners[c])))
                return false;
        }
    return true;
}

// Blending mixes premultiplied colours by weights that sum to one, so laying a veil into each shape's colour and into
// the target's gives what laying it over the finished picture would.
void Batcher::Lay(const Veil& veil, std::size_t from, std::size_t to) {
    if (veil.IsClear() || from >= to) return;
    for (std::size_t i = from; i < to; ++i) {
        Corner& corner = corners[i];
        const float alpha = ToShare(corner.multiply.a), keep = veil.keep.At(corner.position);
        for (const auto& [channel, light] :
             {std::pair{&Pixel::r, &veil.light[0]}, {&Pixel::g, &veil.light[1]}, {&Pixel::b, &veil.light[2]}}) {
            corner.multiply.*channel = Pixel::Channel(ToShare(corner.multiply.*channel) * keep);
            corner.add.*channel =
                Pixel::Channel(ToShare(corner.add.*channel) * keep + light->At(corner.position) * alpha);
        }
    }
    // A veil that changes across the target leaves the corners of a shape colours of their own.
    for (Batch& batch : batches) {
        const auto first = indices.begin() + batch.firstIndex;
        const bool laid = std::any_of(first, first + batch.indexCount,
                                      [&](std::uint32_t index) { return index >= from && index < to; });
        batch.plain = batch.plain && !laid;
        batch.even = batch.even && (!laid || veil.IsFlat());
    }
}

// Rectangles that share their rows are joined side by side. A row counts only when the rectangles hold it whole, with
// a row to spare at either end, whichever way the rasterizer takes their edges.
std::vector<std::pair<int, int>> Batcher::FilledRows() const {
    std::vector<Rect> byRows = opaqueRectangles;
    std::ranges::sort(byRows, [](Rect a, Rect b) {
        return std::tie(a.min.y, a.max.y, a.min.x) < std::tie(b.min.y, b.max.y, b.min.x);
    });
    const float width = targetPixels / static_cast<float>(targetHeight);
    std::vector<std::pair<int, int>> rows;
    for (std::size_t first = 0; first < byRows.size();) {
        const Rect band = byRows[first];
        float reached = band.min.x > 0 ? -1 : band.max.x;
        std::size_t next = first + 1;
        for (; next < byRows.size() && byRows[next].min.y == band.min.y && byRows[next].max.y == band.max.y; ++next)
            if (byRows[next].min.x <= reached) reached = std::max(reached, byRows[next].max.x);
        first = next;
        const int bottom = static_cast<int>(std::ceil(band.min.y - 0.5f)) + 1;
        const int top = static_cast<int>(std::ceil(band.max.y - 0.5f)) - 2;
        if (reached >= width && bottom <= top) rows.emplace_back(bottom, top);
    }
    std::ranges::sort(rows);
    std::vector<std::pair<int, int>> joined;
    for (const auto& each : rows)
        if (!joined.empty() && each.first <= joined.back().second + 1)
            joined.back().second = std::max(joined.back().second, each.second);
        else
            joined.push_back(each);
    return joined;
}

bool Batcher::Shrinks(const Texture& texture) const {
    return std::ranges::any_of(batches, [&](const Batch& batch) {
        const int number = NumberOf(batch, &texture);
        return number && batch.shrunk[number - 1];
    });
}
