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

void UploadRows(int level, int width, Texture::Rows rows, const Pixel* pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, rows.first, width, rows.last - rows.first, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
}

void UploadLevel(std::istream& file, int level, PixelSize size) {
    Picture band({size.width, rowsAtOnce});
    for (int first = 0; first < size.height; first += rowsAtOnce) {
        const int count = std::min(rowsAtOnce, size.height - first);
        file.read(reinterpret_cast<char*>(band.pixels.data()), count * size.width * AtlasFile::bytesPerPixel);
        UploadRows(level, size.width, {first, first + count}, band.pixels.data());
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

void UploadPicture(const Picture& picture, Texture::Rows rows) {
    if (!picture.Empty() && rows.first < rows.last) UploadRows(0, picture.size.width, rows, &picture.At(0, rows.first));
}

}  // namespace

GLuint TextureCache::Bind(const Texture& texture) {
    // A texture that is gone may have left its address to this one.
    if (const auto old = copies.find(&texture); old != copies.end() && old->second.original.expired())
        copies.erase(old);
    const auto [place, isNew] = copies.try_emplace(&texture);
    Copy& copy = place->second;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    Texture::Rows changes = texture.TakeChanges();
    if (isNew) {
        copy.original = texture.weak_from_this();
        copy.isAtlas = !texture.AtlasPath().empty();
        copy.isAtlas ? UploadAtlas(texture) : Allocate(texture.Size(), 1);
        changes = {0, texture.Size().height};
    }
    UploadPicture(texture.Pixels(), changes);
    return copy.name;
}

void TextureCache::DropAtlases() {
    std::erase_if(copies, [](const auto& each) { return each.second.isAtlas; });
}

void TextureCache::Sweep() {
    std::erase_if(copies, [](const auto& each) { return each.second.original.expired(); });
}
