#include "engine/render/gl/TextureCache.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/render/AtlasFile.h"

namespace {

/// Atlases go through a buffer of this many rows, which stays in the processor's cache and adds nothing to the peak.
constexpr int rowsAtOnce = 32;

void Allocate(PixelSize size, int levels) {
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.width, size.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Upload(int level, int x, int y, PixelSize size, const Pixel* pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void UploadLevel(std::istream& file, int level, PixelSize size) {
    Picture band({size.width, rowsAtOnce});
    for (int first = 0; first < size.height; first += rowsAtOnce) {
        const int count = std::min(rowsAtOnce, size.height - first);
        file.read(reinterpret_cast<char*>(band.pixels.data()), count * size.width * AtlasFile::bytesPerPixel);
        Upload(level, 0, first, {size.width, count}, band.pixels.data());
    }
}

void UploadAtlas(const Texture& texture) {
    std::ifstream file(texture.AtlasPath(), std::ios::binary);
    AtlasFile::Header header;
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    file.seekg(static_cast<std::streamoff>(AtlasFile::LevelOffset(header, 0)));
    const PixelSize size = texture.Size();
    Allocate(size, AtlasFile::levelCount);
    for (int level = 0; level < AtlasFile::levelCount; ++level)
        UploadLevel(file, level, {size.width >> level, size.height >> level});
    if (!file) throw std::runtime_error(texture.AtlasPath() + ": cannot be read");
}

}  // namespace

GLuint TextureCache::Bind(const Texture& texture) {
    // A texture that is gone may have left its address to this one.
    if (const auto old = copies.find(&texture); old != copies.end() && old->second.original.expired())
        copies.erase(old);
    const auto [place, isNew] = copies.try_emplace(&texture);
    Copy& copy = place->second;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew) {
        copy.original = texture.weak_from_this();
        copy.isAtlas = !texture.AtlasPath().empty();
        copy.isAtlas ? UploadAtlas(texture) : Allocate(texture.Size(), 1);
    }
    for (const auto& [x, y, picture] : texture.TakePatches()) Upload(0, x, y, picture.size, picture.pixels.data());
    return copy.name;
}

void TextureCache::DropAtlasesBut(const std::set<const Texture*>& kept) {
    std::erase_if(copies, [&](const auto& each) { return each.second.isAtlas && !kept.contains(each.first); });
}

void TextureCache::Sweep() {
    std::erase_if(copies, [](const auto& each) { return each.second.original.expired(); });
}
