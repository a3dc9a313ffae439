#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>

namespace {

/// From this share of the target on, slower pixels cost more than another draw call.
constexpr float largeShare = 0.06f;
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
    manyPixels = largeShare * static_cast<float>(target.width * target.height);
}

bool Batcher::Suits(const Batch& batch, const Texture* texture, float pixels, bool opaque, bool shrunk,
                    bool plain) const {
    const bool isLarge = pixels >= manyPixels;
    if (batch.blended ? opaque && isLarge : !opaque) return false;
    if (batch.mipmapped ? !shrunk && isLarge : shrunk && batch.pixels >= manyPixels) return false;
    if (batch.plain ? !plain && batch.pixels >= manyPixels : plain && isLarge) return false;
    const int textureCount = batch.textureCount + (texture && !NumberOf(batch, texture));
    if (textureCount <= 1) return true;
    const bool slowsLargeBatch = batch.textureCount == 1 && batch.pixels >= manyPixels;
    return textureCount <= maxTextures && !isLarge && !slowsLargeBatch;
}

void Batcher::Add(const Texture* texture, std::span<const Corner> shape, bool opaque) {
    const float pixels = AreaOf(shape);
    if (!(pixels > 0)) return;
    const bool shrunk = texture && IsShrunk(shape, texture->Size());
    const bool plain = texture && std::ranges::all_of(shape, IsUntinted);
    if (batches.empty() || !Suits(batches.back(), texture, pixels, opaque, shrunk, plain))
        batches.push_back({.blended = !opaque || pixels < manyPixels, .firstIndex = static_cast<int>(indices.size())});
    Batch& batch = batches.back();
    batch.mipmapped |= shrunk;
    if (texture && !NumberOf(batch, texture)) batch.textures[batch.textureCount++] = texture;
    if (shrunk) batch.shrunk[NumberOf(batch, texture) - 1] = true;
    batch.plain &= plain && batch.textureCount == 1;

    const auto first = static_cast<std::uint32_t>(corners.size());
    for (const Corner& corner : shape) corners.emplace_back(corner).add.a = NumberOf(batch, texture);
    for (auto last = first + 2; last < corners.size(); ++last) indices.insert(indices.end(), {first, last - 1, last});
    batch.indexCount = static_cast<int>(indices.size()) - batch.firstIndex;
    batch.pixels += pixels;
}

bool Batcher::Shrinks(const Texture& texture) const {
    return std::ranges::any_of(batches, [&](const Batch& batch) {
        const int number = NumberOf(batch, &texture);
        return number && batch.shrunk[number - 1];
    });
}
