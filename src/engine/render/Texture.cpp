/*
 * Queues written pixels as patches until the device takes them. The factories all start from
 * `CreateTarget` and differ in what they add: a first patch, the coverage mark or an atlas path.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

std::shared_ptr<Texture> Texture::CreateTarget(PixelSize size) {
    // The constructor is private, so `std::make_shared` could not call it.
    std::shared_ptr<Texture> texture(new Texture);
    texture->size = size;
    return texture;
}

std::shared_ptr<Texture> Texture::Create(Picture picture) {
    std::shared_ptr<Texture> texture = CreateTarget(picture.size);
    texture->Write(0, 0, std::move(picture));
    return texture;
}

std::shared_ptr<Texture> Texture::CreateCoverage(PixelSize size) {
    std::shared_ptr<Texture> texture = CreateTarget(size);
    texture->holdsCoverage = true;
    return texture;
}

std::shared_ptr<Texture> Texture::FromAtlas(std::string file, PixelSize size) {
    std::shared_ptr<Texture> texture = CreateTarget(size);
    texture->atlasPath = std::move(file);
    return texture;
}

void Texture::Write(int x, int y, Picture part) {
    if (part.Empty()) return;
    const auto [width, height] = part.size;
    // In a texture 8 wide, a part 4 wide fits at x = 4, where it ends at 8, but not at 5.
    if (x < 0 || y < 0 || x + width > size.width || y + height > size.height)
        throw std::out_of_range("a part does not fit in its texture");
    patches.push_back({x, y, std::move(part)});
}

void Texture::WriteCoverage(int x, int y, PixelSize size, std::span<const std::uint8_t> coverage) {
    Picture part(size);
    if (coverage.size() != part.pixels.size()) throw std::invalid_argument("coverage does not match its size");
    std::ranges::transform(coverage, part.pixels.begin(), [](std::uint8_t a) { return Pixel{a, a, a, a}; });
    Write(x, y, std::move(part));
}

std::vector<Texture::Patch> Texture::TakePatches() const {
    // Leaves the queue empty, so each patch is handed out once, in the order of writing.
    return std::exchange(patches, {});
}
