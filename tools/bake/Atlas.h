#pragma once

#include "Rasteriser.h"

struct Atlas {
    std::vector<AtlasFile::Entry> entries;
    Bitmap page;
};

/// Lays the sprites out on the smallest page that it finds, each with its edges repeated around it.
Atlas Pack(const std::vector<BakedSprite>& sprites);

/// Writes the atlas with its mipmaps. A reader sees the old file or the new one, never half of it.
void WriteAtlas(const Atlas& atlas, const std::string& file);
Atlas ReadAtlas(const std::string& file);
