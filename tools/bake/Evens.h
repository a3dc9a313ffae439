#pragma once

#include <array>
#include <vector>

#include "Bitmap.h"
#include "Boxes.h"

/// A part of a picture whose colour changes evenly across it, as a sky's gradient does.
struct EvenPart {
    Box box;
    /// Straight red, green and blue from 0 to 1 at its corners: bottom left, bottom right, top right, top left.
    std::array<std::array<float, 3>, 4> colors;
};

/// The largest parts of an opaque picture, at most `most` of them and none of them overlapping, where every pixel that
/// drawing them could read, `around` each of them, is within a step or so of one even colour. Those too small to be
/// worth drawing apart are left out.
std::vector<EvenPart> FindEvens(const Bitmap& bitmap, int around, std::size_t most);
