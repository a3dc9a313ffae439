#pragma once

#include "engine/base/Color.h"

/// How a shape is coloured. Shapes with different paints still share a draw call.
struct Paint {
    Color color{1, 1, 1, 1};       ///< Multiplies the texture.
    float flash = 0;               ///< From 0, the texture's own colours, to 1, flat `flashColor` in its outline.
    Color flashColor{1, 1, 1, 1};  ///< Its alpha is not used.
    bool additive = false;         ///< Adds light in place of covering.

    /// The shape in one flat colour, faded by that colour's alpha.
    static Paint Silhouette(Color color) { return {.color = color, .flash = 1, .flashColor = color}; }
};
