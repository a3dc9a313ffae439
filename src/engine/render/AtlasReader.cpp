/*
 * Turns the header and entries of a baked atlas into sprites that share one texture, and later
 * fetches the pixels of a single sprite from the same file. The second step finds them through the
 * sprite's texture coordinates alone, so it has to undo exactly what the first did to make them.
 */
#include "engine/render/AtlasReader.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/render/AtlasFile.h"

namespace {

// Fills the value with raw bytes, so the type must lie in memory just as in the file. A short read
// shows only in the stream's state, which the caller has to check.
template <class T>
T Take(std::istream& stream) {
    T value;
    stream.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

Rect ToRect(AtlasFile::Sides sides) {
    return {{sides.left, sides.bottom}, {sides.right, sides.top}};
}

std::array<std::array<float, 4>, 3> CutsOf(const AtlasFile::Entry& entry) {
    // The 3 in these types and the three hollows listed in `ToSprite` have to follow the level
    // count.
    static_assert(AtlasFile::levelCount == 3);
    std::array<std::array<float, 4>, 3> cuts;
    for (std::size_t level = 0; level < cuts.size(); ++level) std::ranges::copy(entry.cuts[level], cuts[level].begin());
    return cuts;
}

std::vector<SpriteData::Even> EvensOf(const AtlasFile::Entry& entry) {
    std::vector<SpriteData::Even> evens;
    for (const AtlasFile::Even& even : entry.evens) {
        const Rect area = ToRect(even.area);
        // Those that are not empty come first, so the first empty one ends the list.
        if (area.IsEmpty()) break;
        SpriteData::Even& each = evens.emplace_back(SpriteData::Even{area, {}});
        for (std::size_t corner = 0; corner < each.colors.size(); ++corner) {
            const auto& [r, g, b] = even.colors[corner];
            each.colors[corner] = {r, g, b, 1};
        }
    }
    return evens;
}

Sprite ToSprite(const AtlasFile::Entry& entry, const std::shared_ptr<const Texture>& texture) {
    const Vec2 page(texture->Size().width, texture->Size().height);
    // Pixel rows count downwards, so the bottom edge has the larger y. On a page of 100 by 200, an
    // entry at 10, 20 of 30 by 40 runs from (0.1, 0.3) to (0.4, 0.1).
    const Vec2 bottomLeft(entry.x, entry.y + entry.height), topRight(entry.x + entry.width, entry.y);
    // A name that fills its whole array has no terminator, so the length is capped.
    return Sprite({.name = std::string(entry.name, strnlen(entry.name, AtlasFile::nameCapacity)),
                   .texture = texture,
                   .bounds = ToRect(entry.bounds),
                   .ink = ToRect(entry.ink),
                   .uv = {bottomLeft / page, topRight / page},
                   .sliceMin = ToRect(entry.slice).min,
                   .sliceMax = ToRect(entry.slice).max,
                   .opaque = entry.opaque != 0,
                   .opaqueMiddle = entry.opaqueMiddle != 0,
                   .clearMiddle = entry.clearMiddle != 0,
                   .core = ToRect(entry.core),
                   .cuts = CutsOf(entry),
                   .hollow = {entry.hollow[0], entry.hollow[1], entry.hollow[2]},
                   .evens = EvensOf(entry)});
}

}  // namespace

std::vector<Sprite> ReadAtlasSprites(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    const auto header = Take<AtlasFile::Header>(stream);
    // The count is checked before the size is worked out, where a negative one would turn into a
    // huge unsigned number. With no sprites, a page of 8 by 8 needs 16 + 256 + 64 + 16 = 352
    // bytes.
    if (!stream || header.signature != AtlasFile::signature || header.spriteCount < 0 ||
        std::filesystem::file_size(file) != AtlasFile::LevelOffset(header, AtlasFile::levelCount))
        throw std::runtime_error(file + ": is not a whole baked atlas");
    const std::shared_ptr<const Texture> texture = Texture::FromAtlas(file, {header.width, header.height});
    std::vector<Sprite> sprites;
    for (int i = 0; i < header.spriteCount; ++i) sprites.push_back(ToSprite(Take<AtlasFile::Entry>(stream), texture));
    return sprites;
}

Picture ReadAtlasPixels(const Sprite& sprite) {
    std::ifstream stream(sprite->texture->AtlasPath(), std::ios::binary);
    const auto header = Take<AtlasFile::Header>(stream);
    const Vec2 page(header.width, header.height);
    // Rounding takes away the error that dividing by the page size left.
    const glm::ivec2 topLeft = glm::round(sprite->uv.At({0, 1}) * page);
    // The height comes out negative, as the coordinates fall from bottom to top, hence the
    // absolute value.
    const glm::ivec2 size = glm::round(glm::abs(sprite->uv.Size()) * page);
    Picture picture({size.x, size.y});
    for (int row = 0; row < size.y; ++row) {
        // Rows of the sprite lie a whole page width apart, so each needs its own seek: from 10, 20
        // on a page 100 wide, row 2 starts at pixel 2210.
        const std::size_t first = static_cast<std::size_t>(topLeft.y + row) * header.width + topLeft.x;
        stream.seekg(static_cast<std::streamoff>(AtlasFile::LevelOffset(header, 0) + first * sizeof(Pixel)));
        stream.read(reinterpret_cast<char*>(&picture.At(0, row)), size.x * AtlasFile::bytesPerPixel);
    }
    return picture;
}
