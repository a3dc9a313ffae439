#pragma once

#include "Bitmap.h"
#include "Drawings.h"
#include "engine/render/AtlasFile.h"

/// The longest side of an atlas, and so of a sprite, in pixels.
inline constexpr int maxAtlasSide = 4096;

struct BakedSprite {
    AtlasFile::Entry entry;  ///< Complete but for its position in the atlas.
    Bitmap ink;
};

/// Draws and trims every sprite, on several threads.
std::vector<BakedSprite> Rasterise(const Drawings& drawings);
