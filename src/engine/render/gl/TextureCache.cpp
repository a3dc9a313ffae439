#include "engine/render/gl/TextureCache.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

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

void UploadCoverage(int x, int y, PixelSize size, const std::uint8_t* coverage) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.width, size.height, GL_RED, GL_UNSIGNED_BYTE, coverage);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void UploadCoverage(int x, int y, const Picture& part) {
    std::vector<std::uint8_t> coverage(part.pixels.size());
    std::ranges::transform(part.pixels, coverage.begin(), &Pixel::a);
    UploadCoverage(x, y, part.size, coverage.data());
}

/// One channel, read back as white of that coverage. It starts clear, because glyphs are sampled a pixel beyond
/// their edges.
void AllocateBareCoverage(PixelSize size) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size.width, size.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

void AllocateCoverage(PixelSize size) {
    AllocateBareCoverage(size);
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(size.width) * rowsAtOnce);
    for (int first = 0; first < size.height; first += rowsAtOnce)
        UploadCoverage(0, first, {size.width, std::min(rowsAtOnce, size.height - first)}, clear.data());
}

}  // namespace

/// An atlas on its way from its file, band by band.
struct TextureCache::Reading {
    Reading(const Texture& atlas, int levels)
        : file(atlas.AtlasPath(), std::ios::binary), path(atlas.AtlasPath()), size(atlas.Size()), levels(levels) {
        AtlasFile::Header header;
        file.read(reinterpret_cast<char*>(&header), sizeof header);
        file.seekg(static_cast<std::streamoff>(AtlasFile::LevelOffset(header, 0)));
        Allocate(size, levels);
    }

    /// Returns whether the whole atlas is there. Throws when its file cannot be read.
    bool Step() {
        const PixelSize part{size.width >> level, size.height >> level};
        const int count = std::min(rowsAtOnce, part.height - row);
        file.read(reinterpret_cast<char*>(band.pixels.data()), count * part.width * AtlasFile::bytesPerPixel);
        if (!file) throw std::runtime_error(path + ": cannot be read");
        Upload(level, 0, row, {part.width, count}, band.pixels.data());
        if ((row += count) < part.height) return false;
        row = 0;
        return ++level == levels;
    }

    std::ifstream file;
    std::string path;
    PixelSize size;
    int levels;
    Picture band{{size.width, rowsAtOnce}};
    int level = 0, row = 0;
};

namespace {

std::size_t BytesOf(const Texture& texture, int levels) {
    const std::size_t pixels = static_cast<std::size_t>(texture.Size().width) * texture.Size().height;
    if (texture.HoldsCoverage()) return pixels;
    std::size_t bytes = 0;
    for (int level = 0; level < levels; ++level) bytes += (pixels >> (2 * level)) * AtlasFile::bytesPerPixel;
    return bytes;
}

}  // namespace

TextureCache::Copy& TextureCache::Place(const Texture& texture) {
    const bool mipmapped = shrunkAtlases.contains(texture.AtlasPath());
    const auto old = copies.find(&texture);
    // A texture that is gone may have left its address to this one. An atlas that has only been drawn at about its
    // own size has no mipmaps; the first time it is drawn shrunk, it is read again with them, after the copy without
    // them has gone, so that the two are never held at once.
    if (old != copies.end() &&
        (old->second.original.expired() || (mipmapped && old->second.isAtlas && old->second.levels == 1)))
        copies.erase(old);
    const auto [place, isNew] = copies.try_emplace(&texture);
    Copy& copy = place->second;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (!isNew) return copy;
    copy.original = texture.weak_from_this();
    copy.isAtlas = !texture.AtlasPath().empty();
    copy.levels = copy.isAtlas && mipmapped ? AtlasFile::levelCount : 1;
    copy.bytes = BytesOf(texture, copy.levels);
    if (copy.isAtlas) {
        copy.reading = std::make_shared<Reading>(texture, copy.levels);
    } else {
        texture.HoldsCoverage() ? AllocateCoverage(texture.Size()) : Allocate(texture.Size(), 1);
    }
    return copy;
}

bool TextureCache::ReadAhead(const Texture& atlas, const std::function<bool()>& hasTime) {
    Copy& copy = Place(atlas);
    while (copy.reading && hasTime())
        if (copy.reading->Step()) copy.reading = nullptr;
    return !copy.reading;
}

bool TextureCache::IsRead(const Texture& texture) const {
    if (texture.AtlasPath().empty()) return true;
    const auto copy = copies.find(&texture);
    return copy != copies.end() && !copy->second.reading && !LacksMipmaps(texture);
}

GLuint TextureCache::Bind(const Texture& texture, bool shrunk) {
    if (shrunk) ExpectShrunk(texture);
    Copy& copy = Place(texture);
    if (copy.reading) {
        ++atlasesReadWhenDrawn;
        while (!copy.reading->Step()) continue;
        copy.reading = nullptr;
    }
    for (const auto& [x, y, picture] : texture.TakePatches())
        texture.HoldsCoverage() ? UploadCoverage(x, y, picture) : Upload(0, x, y, picture.size, picture.pixels.data());
    return copy.name;
}

// Only the first level moves: a sampler without mipmaps reads that one alone, and the driver builds the same program
// for it as for the first of all.
void TextureCache::ReadFrom(const Texture& texture, std::optional<int> level) {
    const auto found = copies.find(&texture);
    if (found == copies.end() || found->second.levels <= 1) return;
    Copy& copy = found->second;
    const int first = level ? std::min(*level, copy.levels - 1) : 0;
    if (copy.firstRead != first) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, copy.firstRead = first);
}

void TextureCache::Fill(const Texture& target, const Picture& picture) {
    Place(target);
    Upload(0, 0, 0, picture.size, picture.pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

void TextureCache::FillHalved(const Texture& target, const Picture& picture) {
    Place(target);
    for (int y = 0; y < target.Size().height; y += rowsAtOnce) {
        const Picture rows = picture.Halved(y, rowsAtOnce);
        Upload(0, 0, y, rows.size, rows.pixels.data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void TextureCache::ExpectShrunk(const Texture& atlas) {
    if (!atlas.AtlasPath().empty()) shrunkAtlases.insert(atlas.AtlasPath());
}

int TextureCache::Levels(const Texture& texture) const {
    const auto found = copies.find(&texture);
    return found == copies.end() ? 0 : found->second.levels;
}

void TextureCache::AllocateLike(const DrawState::Sampled& like) {
    const PixelSize size{like.width, like.height};
    switch (like.kind) {
    case DrawState::Kind::atlas: Allocate(size, 1); break;
    case DrawState::Kind::mipmappedAtlas: Allocate(size, AtlasFile::levelCount); break;
    case DrawState::Kind::colour: Allocate(size, 1); break;
    case DrawState::Kind::coverage: AllocateBareCoverage(size); break;
    case DrawState::Kind::none: break;
    }
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, copy] : copies) bytes += copy.bytes;
    return bytes;
}

void TextureCache::DropAtlasesBut(const std::set<const Texture*>& kept) {
    std::erase_if(copies, [&](const auto& each) { return each.second.isAtlas && !kept.contains(each.first); });
}

void TextureCache::Sweep() {
    std::erase_if(copies, [](const auto& each) { return each.second.original.expired(); });
}
