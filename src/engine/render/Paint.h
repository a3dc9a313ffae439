#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// How a shape is coloured. Shapes with different paints still share a draw call.
struct Paint {
    Color color{1, 1, 1, 1};       ///< Multiplies the texture.
    float flash = 0;               ///< From 0, the texture's own colours, to 1, flat `flashColor` in its outline.
    Color flashColor{1, 1, 1, 1};  ///< Its alpha is not used.
    bool additive = false;         ///< Adds light in place of covering.
    /// Over a texture of coverage: how far up, in texture coordinates, the shape reads it once more, so that it lays
    /// the same coverage again lower down, under the first. Two layers in one colour, such as an outline and its
    /// shadow, then cost one shape.
    float echo = 0;
    /// The rows of texture coordinates, from the top, that hold the picture that is echoed, each in the middle of a
    /// clear row at its edge: neither layer reads beyond them, whatever lies there.
    Vec2 echoSpan{0, 0};

    /// The shape in one flat colour, faded by that colour's alpha.
    static Paint Silhouette(Color color) { return {.color = color, .flash = 1, .flashColor = color}; }
};
