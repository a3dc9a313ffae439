#pragma once

#include "Atlas.h"

struct SheetOptions {
    double zoom = 1;                    ///< Sheet pixels per SVG pixel.
    bool grey = false;                  ///< Shows whether shapes can be told apart without colour.
    std::vector<std::string> prefixes;  ///< Only sprites whose names start with one of these; none means all.
};

/// Writes a PNG of the sprites with their names, rectangles and pivots. A tiling sprite is drawn across its seam.
void WriteContactSheet(Atlas atlas, const SheetOptions& options, const std::string& file);
