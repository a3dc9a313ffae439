#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

/// The sprites of a baked atlas. Their pixels stay in the file. Throws when the file is not a whole atlas.
std::vector<Sprite> ReadAtlasSprites(const std::string& file);

/// The pixels of a sprite that came from an atlas, read from its file.
Picture ReadAtlasPixels(const Sprite& sprite);
