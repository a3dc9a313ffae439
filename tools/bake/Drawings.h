#pragma once

#include <array>
#include <string>
#include <vector>

/// A sprite as its symbol declares it. Lengths are SVG pixels, with y down.
struct SpriteSource {
    std::string name;
    std::string place;  ///< "file:line", for errors.
    double x = 0, y = 0, width = 0, height = 0;
    double unit = 0, scale = 0;
    std::array<double, 4> slice{};  ///< Left, top, right, bottom.
    bool opaque = false, tiles = false;
};

/// The SVG files of one atlas, joined into one document in which each sprite is a group with the sprite's name,
/// placed with the top left corner of its rectangle at the document's origin.
struct Drawings {
    std::string document;
    std::vector<SpriteSource> sprites;
};

/// Throws an error that names file and line for anything that would not be drawn as it was meant.
Drawings ReadDrawings(const std::vector<std::string>& files);
