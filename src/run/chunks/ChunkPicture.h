#pragma once

#include <vector>

#include "engine/base/Math.h"

class Node;

/// The picture of a chunk: one character to a unit, its last row standing on the ground.
struct ChunkPicture {
    static constexpr int height = 10;
    static constexpr float groundY = -5;

    struct Mark {
        char sign;
        Vec2 cell;  ///< The centre.
    };

    explicit ChunkPicture(const Node& text);

    std::vector<Mark> marks;  ///< From left to right.
    int width = 0;
};
