#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

std::shared_ptr<Texture> Texture::CreateTarget(PixelSize size) {
    std::shared_ptr<Texture> texture(new Texture);
    texture->size = size;
    return texture;
}

std::shared_ptr<Texture> Texture::Create(Picture picture) {
    std::shared_ptr<Texture> texture = CreateTarget(picture.size);
    texture->picture = std::move(picture);
    return texture;
}

std::shared_ptr<Texture> Texture::FromAtlas(std::string file, PixelSize size) {
    std::shared_ptr<Texture> texture = CreateTarget(size);
    texture->atlasPath = std::move(file);
    return texture;
}

void Texture::Write(int x, int y, const Picture& part) {
    if (part.Empty()) return;
    const auto [width, height] = part.size;
    if (x < 0 || y < 0 || x + width > picture.size.width || y + height > picture.size.height)
        throw std::out_of_range("a part does not fit in its texture");
    for (int row = 0; row < height; ++row) std::copy_n(&part.At(0, row), width, &picture.At(x, y + row));
    if (changed.first == changed.last) changed = {y, y};
    changed = {std::min(changed.first, y), std::max(changed.last, y + height)};
}

void Texture::WriteCoverage(int x, int y, PixelSize size, std::span<const std::uint8_t> coverage) {
    Picture part(size);
    if (coverage.size() != part.pixels.size()) throw std::invalid_argument("coverage does not match its size");
    std::ranges::transform(coverage, part.pixels.begin(), [](std::uint8_t a) { return Pixel{a, a, a, a}; });
    Write(x, y, part);
}

Texture::Rows Texture::TakeChanges() const {
    return std::exchange(changed, {});
}
