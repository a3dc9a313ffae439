#include "engine/render/AtlasReader.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/render/AtlasFile.h"

namespace {

template <class T>
T Take(std::istream& stream) {
    T value;
    stream.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

Rect ToRect(AtlasFile::Sides sides) {
    return {{sides.left, sides.bottom}, {sides.right, sides.top}};
}

Sprite ToSprite(const AtlasFile::Entry& entry, const std::shared_ptr<const Texture>& texture) {
    const Vec2 page(texture->Size().width, texture->Size().height);
    const Vec2 bottomLeft(entry.x, entry.y + entry.height), topRight(entry.x + entry.width, entry.y);
    return Sprite({.name = std::string(entry.name, strnlen(entry.name, AtlasFile::nameCapacity)),
                   .texture = texture,
                   .bounds = ToRect(entry.bounds),
                   .ink = ToRect(entry.ink),
                   .uv = {bottomLeft / page, topRight / page},
                   .sliceMin = ToRect(entry.slice).min,
                   .sliceMax = ToRect(entry.slice).max,
                   .opaque = entry.opaque != 0});
}

}  // namespace

std::vector<Sprite> ReadAtlasSprites(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    const auto header = Take<AtlasFile::Header>(stream);
    if (!stream || header.signature != AtlasFile::signature || header.spriteCount < 0 ||
        std::filesystem::file_size(file) != AtlasFile::LevelOffset(header, AtlasFile::levelCount))
        throw std::runtime_error(file + ": is not a whole baked atlas");
    const std::shared_ptr<const Texture> texture = Texture::FromAtlas(file, {header.width, header.height});
    std::vector<Sprite> sprites;
    for (int i = 0; i < header.spriteCount; ++i) sprites.push_back(ToSprite(Take<AtlasFile::Entry>(stream), texture));
    return sprites;
}
