#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>

namespace {

/// From this share of the target on, slower pixels cost more than another draw call.
constexpr float largeShare = 0.06f;
/// Below this share of the target, a batch may read several textures: beyond it, sampling all of them for each pixel
/// costs more than another draw call.
constexpr float mixedShare = 0.015f;
/// How many batches back a shape may look for one of its own texture. Each step checks the shapes in between.
constexpr int farthestBatchBack = 8;

/// Up to this many texels a pixel, the shader would choose the full picture anyway.
constexpr float mostTexelsUnshrunk = 2.1f;

float AreaOf(std::span<const Batcher::Corner> shape) {
    float twice = 0;
    for (std::size_t i = 2; i < shape.size(); ++i) {
        const Vec2 a = shape[i - 1].position - shape[0].position, b = shape[i].position - shape[0].position;
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

/// Whether a step of one pixel, across or up, passes over so many texels that it needs a mipmap.
bool IsShrunk(std::span<const Batcher::Corner> shape, PixelSize texture) {
    const Vec2 size(texture.width, texture.height);
    const Vec2 a = shape[1].position - shape[0].position, b = shape[2].position - shape[0].position;
    const Vec2 alongA = (shape[1].uv - shape[0].uv) * size, alongB = (shape[2].uv - shape[0].uv) * size;
    const float texels = std::max(glm::length(alongA * b.y - alongB * a.y), glm::length(alongB * a.x - alongA * b.x));
    return texels > mostTexelsUnshrunk * std::abs(a.x * b.y - a.y * b.x);
}

bool IsUntinted(const Batcher::Corner& corner) {
    return corner.multiply == Pixel{255, 255, 255, 255} && corner.add.r + corner.add.g + corner.add.b == 0;
}

Rect BoundsOf(std::span<const Batcher::Corner> shape) {
    Rect bounds{shape[0].position, shape[0].position};
    for (const Batcher::Corner& corner : shape) bounds = bounds.Union({corner.position, corner.position});
    return bounds;
}

/// The texture's number in the batch, from 1; 0 when it is not there.
int NumberOf(const Batcher::Batch& batch, const Texture* texture) {
    for (int i = 0; i < batch.textureCount; ++i)
        if (batch.textures[i] == texture) return i + 1;
    return 0;
}

}  // namespace

void Batcher::Begin(PixelSize target) {
    corners.clear();
    indices.clear();
    batches.clear();
    extents.clear();
    targetPixels = static_cast<float>(target.width * target.height);
    manyPixels = largeShare * targetPixels;
    mixedPixels = mixedShare * targetPixels;
    covers = false;
    heldBatches = -1;
    heldCorners = 0;
}

void Batcher::Hold() {
    heldBatches = static_cast<int>(batches.size());
    heldCorners = corners.size();
}

std::size_t Batcher::HeldIndices() const {
    if (heldBatches < 0) return 0;
    return heldBatches < static_cast<int>(batches.size()) ? batches[heldBatches].firstIndex : indices.size();
}

bool Batcher::Suits(const Batch& batch, const Texture* texture, float pixels, bool opaque, bool shrunk,
                    bool plain) const {
    const bool isLarge = pixels >= manyPixels;
    if (batch.blended ? opaque && isLarge : !opaque) return false;
    if (batch.mipmapped ? !shrunk && isLarge : shrunk && batch.pixels >= manyPixels) return false;
    if (batch.plain ? !plain && batch.pixels >= manyPixels : plain && isLarge) return false;
    const int textureCount = batch.textureCount + Mixes(batch, texture);
    return textureCount <= 1 || (textureCount <= maxTextures && batch.pixels + pixels < mixedPixels);
}

bool Batcher::Mixes(const Batch& batch, const Texture* texture) const {
    return texture && batch.textureCount > 0 && !NumberOf(batch, texture);
}

bool Batcher::Overlaps(const Extent& extent, Rect bounds) const {
    return extent.bounds.Overlaps(bounds) &&
           std::ranges::any_of(extent.shapes, [&](Rect shape) { return shape.Overlaps(bounds); });
}

// An earlier batch that already reads the texture beats mixing another into the last one.
Batcher::Batch* Batcher::Choose(const Texture* texture, Rect bounds, float pixels, bool opaque, bool shrunk,
                                bool plain) {
    const int floor = std::max(heldBatches, 0);
    if (static_cast<int>(batches.size()) <= floor) return nullptr;
    const int last = static_cast<int>(batches.size()) - 1;
    for (int i = last; i >= floor && i >= last - farthestBatchBack; --i) {
        Batch& batch = batches[i];
        if (!Mixes(batch, texture) && Suits(batch, texture, pixels, opaque, shrunk, plain)) return &batch;
        if (Overlaps(extents[i], bounds)) break;
    }
    Batch& batch = batches.back();
    return Suits(batch, texture, pixels, opaque, shrunk, plain) ? &batch : nullptr;
}

void Batcher::Conceal(std::span<const Corner> shape) {
    // Shapes arrive cut to the target, so a convex one as large as the target is all of it.
    if (shape.size() < 3 || AreaOf(shape) < targetPixels - 0.5f) return;
    corners.clear();
    indices.clear();
    batches.clear();
    extents.clear();
    covers = true;
    heldBatches = -1;  // Nothing is left beneath to keep.
    heldCorners = 0;
}

void Batcher::Add(const Texture* texture, std::span<const Corner> shape, bool opaque) {
    const float pixels = AreaOf(shape);
    if (!(pixels > 0)) return;
    if (opaque) Conceal(shape);
    const bool shrunk = texture && IsShrunk(shape, texture->Size());
    const bool plain = texture && std::ranges::all_of(shape, IsUntinted);
    const Rect bounds = BoundsOf(shape);
    Batch* batch = Choose(texture, bounds, pixels, opaque, shrunk, plain);
    if (!batch) {
        batch = &batches.emplace_back(
            Batch{.blended = !opaque || pixels < manyPixels, .firstIndex = static_cast<int>(indices.size())});
        extents.push_back({bounds, {}});
    }
    Extent& extent = extents[batch - batches.data()];
    extent.bounds = extent.bounds.Union(bounds);
    extent.shapes.push_back(bounds);
    batch->mipmapped |= shrunk;
    if (texture && !NumberOf(*batch, texture)) batch->textures[batch->textureCount++] = texture;
    if (shrunk) batch->shrunk[NumberOf(*batch, texture) - 1] = true;
    batch->plain &= plain && batch->textureCount == 1;
    batch->pixels += pixels;
    Append(*batch, shape, texture);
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

bool Batcher::Shrinks(const Texture& texture) const {
    return std::ranges::any_of(batches, [&](const Batch& batch) {
        const int number = NumberOf(batch, &texture);
        return number && batch.shrunk[number - 1];
    });
}
