#pragma once

#include <cstddef>
#include <cstdint>

/// The layout of a baked atlas: a header, one entry per sprite, then each mipmap level as premultiplied RGBA rows
/// from the top down. Nothing is compressed, so loading is one copy. The bake tool shares this header.
namespace AtlasFile {

inline constexpr std::uint32_t signature = 0x344c5441;  // "ATL4"
inline constexpr int levelCount = 3;
inline constexpr int bytesPerPixel = 4;
inline constexpr std::size_t nameCapacity = 64;
inline constexpr int evenCount = 24;

struct Header {
    std::uint32_t signature = AtlasFile::signature;
    std::int32_t width = 0, height = 0, spriteCount = 0;
};

/// Sides in units, with y up.
struct Sides {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// A rectangle of a sprite across which its colour changes evenly, with all that filtering at its full size reads
/// around it, as a sky does: so where it is not shrunk it may be drawn as that colour alone, without reading the
/// texture.
struct Even {
    Sides area;
    /// Straight red, green and blue from 0 to 1 at its corners: bottom left, bottom right, top right, top left.
    float colors[4][3] = {};
};

struct Entry {
    char name[nameCapacity] = {};
    Sides bounds;                                      ///< The authored rectangle, around the pivot.
    Sides ink;                                         ///< What is left of it after trimming.
    Sides slice;                                       ///< Nine-slice insets.
    std::int32_t x = 0, y = 0, width = 0, height = 0;  ///< Where the ink lies in the atlas, in pixels.
    float sourcePixelsPerUnit = 1;
    std::uint16_t opaque = 0, tiles = 0;
    /// Of a sliced sprite: whether its middle, with all that filtering reads around it, is opaque, and whether it is
    /// clear.
    std::uint16_t opaqueMiddle = 0, clearMiddle = 0;
    /// A rectangle inside which every pixel that drawing could read, at any mipmap, is opaque; empty when the sprite
    /// has none worth drawing apart.
    Sides core;
    /// By the mipmap drawn from: how far in from each corner of the ink, along both of its sides, a cut across the
    /// corner leaves out only what shows nothing, with all that filtering there reads around it: bottom left, bottom
    /// right, top right, top left.
    float cuts[levelCount][4] = {};
    /// By the mipmap drawn from: how far from the middle of the authored rectangle nothing shows, as in a ring.
    float hollow[levelCount] = {};
    /// Of an opaque sprite, the largest parts whose colour changes evenly, those that are not empty first.
    Even evens[evenCount] = {};
};

inline std::size_t LevelBytes(const Header& header, int level) {
    return static_cast<std::size_t>(header.width >> level) * (header.height >> level) * bytesPerPixel;
}

/// Where a level's pixels start in the file. Level `levelCount` gives the size of the file.
inline std::size_t LevelOffset(const Header& header, int level) {
    std::size_t offset = sizeof(Header) + header.spriteCount * sizeof(Entry);
    for (int earlier = 0; earlier < level; ++earlier) offset += LevelBytes(header, earlier);
    return offset;
}

}  // namespace AtlasFile
