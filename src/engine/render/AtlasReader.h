#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

/// The sprites of a baked atlas. Their pixels stay in the file. Throws when the file is not a whole atlas.
std::vector<Sprite> ReadAtlasSprites(const std::string& file);
