#pragma once

#include <optional>
#include <vector>

/// A rectangle of a picture's pixels, from its top left; right and bottom are past the last.
struct Box {
    int left, top, right, bottom;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    long Area() const { return static_cast<long>(Width()) * Height(); }

    bool operator==(const Box&) const = default;
};

/// The largest rectangle of the pixels that are marked, in rows of `width`; none when none is.
std::optional<Box> LargestBox(const std::vector<bool>& marked, int width, int height);
