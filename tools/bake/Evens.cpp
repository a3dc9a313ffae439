#include "Evens.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

/// A gradient's steps lie within half a step of its even colour, and its drawing within a little more.
constexpr double tolerance = 1;
/// A part smaller than this share of the picture, or narrower than this many pixels, saves less than the pieces that
/// drawing it apart takes.
constexpr double leastShare = 0.005;
constexpr int narrowest = 16;
constexpr int channels = 3;

/// Each channel as at + slope · offset, measured from the middle of the box that it was fitted over.
struct Plane {
    double middleX, middleY;
    std::array<double, channels> at, slopeX, slopeY;

    double At(int channel, double x, double y) const {
        return at[channel] + slopeX[channel] * (x - middleX) + slopeY[channel] * (y - middleY);
    }
};

Box Grown(Box box, int by, const Bitmap& bitmap) {
    return {std::max(box.left - by, 0), std::max(box.top - by, 0), std::min(box.right + by, bitmap.width),
            std::min(box.bottom + by, bitmap.height)};
}

// On a whole grid of pixels about its middle the offsets across and up are independent, so each coefficient of the
// least squares plane is found apart.
std::optional<Plane> Fit(const Bitmap& bitmap, Box box) {
    Plane plane{(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0, {}, {}, {}};
    std::array<double, channels> sum{}, alongX{}, alongY{};
    double squaresX = 0, squaresY = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const double dx = x + 0.5 - plane.middleX, dy = y + 0.5 - plane.middleY;
            squaresX += dx * dx;
            squaresY += dy * dy;
            for (int c = 0; c < channels; ++c) {
                const double value = bitmap.At(x, y)[c];
                sum[c] += value;
                alongX[c] += dx * value;
                alongY[c] += dy * value;
            }
        }
    for (int c = 0; c < channels; ++c) {
        plane.at[c] = sum[c] / static_cast<double>(box.Area());
        plane.slopeX[c] = squaresX > 0 ? alongX[c] / squaresX : 0;
        plane.slopeY[c] = squaresY > 0 ? alongY[c] / squaresY : 0;
    }
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            for (int c = 0; c < channels; ++c)
                if (std::abs(bitmap.At(x, y)[c] - plane.At(c, x + 0.5, y + 0.5)) > tolerance) return std::nullopt;
    return plane;
}

/// The pixels about which the colour bends by no more than a gradient's steps do, each way.
std::vector<bool> FlatPixels(const Bitmap& bitmap) {
    const int width = bitmap.width, height = bitmap.height;
    std::vector<bool> flat(static_cast<std::size_t>(width) * height);
    const auto bend = [&](int x0, int y0, int x1, int y1, int x2, int y2, int c) {
        return std::abs(bitmap.At(x0, y0)[c] + bitmap.At(x2, y2)[c] - 2 * bitmap.At(x1, y1)[c]);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int left = std::max(x - 1, 0), right = std::min(x + 1, width - 1);
            const int up = std::max(y - 1, 0), down = std::min(y + 1, height - 1);
            bool even = bitmap.At(x, y)[Bitmap::alpha] == UINT8_MAX;
            for (int c = 0; c < channels && even; ++c)
                even =
                    bend(left, y, x, y, right, y, c) <= 2 * tolerance && bend(x, up, x, y, x, down, c) <= 2 * tolerance;
            flat[static_cast<std::size_t>(y) * width + x] = even;
        }
    return flat;
}

/// The pixels that are `around` from anything that is not marked; beyond the sides counts as marked.
std::vector<bool> Eroded(const std::vector<bool>& marked, int width, int height, int around) {
    const auto erode = [&](const std::vector<bool>& from, bool acrossRows) {
        std::vector<bool> kept(from.size());
        const int lines = acrossRows ? height : width, length = acrossRows ? width : height;
        for (int line = 0; line < lines; ++line) {
            const auto at = [&](int i) {
                return static_cast<std::size_t>(acrossRows ? line * width + i : i * width + line);
            };
            // How far back the nearest unmarked pixel lies, and so whether each window holds one.
            int lastGap = -length - around - 1;
            std::vector<int> gapBefore(length);
            for (int i = 0; i < length; ++i) gapBefore[i] = lastGap = from[at(i)] ? lastGap : i;
            int nextGap = 2 * length + around + 1;
            for (int i = length; i-- > 0;) {
                if (!from[at(i)]) nextGap = i;
                kept[at(i)] = i - gapBefore[i] > around && nextGap - i > around;
            }
        }
        return kept;
    };
    return erode(erode(marked, true), false);
}

/// The box, or failing that the largest part of it along one of its sides, that fits one plane with all around it.
std::optional<EvenPart> EvenAt(const Bitmap& bitmap, Box candidate, int around) {
    const auto fits = [&](Box box) { return Fit(bitmap, Grown(box, around, bitmap)); };
    std::optional<Box> best;
    if (fits(candidate)) best = candidate;
    using Side = Box (*)(Box, int);
    const Side sides[] = {[](Box b, int n) {
                              return Box{b.left, b.top, b.right, b.top + n};
                          },
                          [](Box b, int n) {
                              return Box{b.left, b.bottom - n, b.right, b.bottom};
                          },
                          [](Box b, int n) {
                              return Box{b.left, b.top, b.left + n, b.bottom};
                          },
                          [](Box b, int n) {
                              return Box{b.right - n, b.top, b.right, b.bottom};
                          }};
    for (std::size_t i = 0; i < std::size(sides) && best != candidate; ++i) {
        // A part of a part that fits fits too, so the longest is found by halving.
        int fitting = 0, failing = i < 2 ? candidate.Height() : candidate.Width();
        while (failing - fitting > 1) {
            const int middle = (fitting + failing) / 2;
            (fits(sides[i](candidate, middle)) ? fitting : failing) = middle;
        }
        const Box part = sides[i](candidate, fitting);
        if (fitting > 0 && (!best || part.Area() > best->Area())) best = part;
    }
    if (!best) return std::nullopt;
    const Plane plane = *fits(*best);
    EvenPart even{*best, {}};
    const double xs[] = {static_cast<double>(best->left), static_cast<double>(best->right)};
    const double corners[4][2] = {{xs[0], static_cast<double>(best->bottom)},
                                  {xs[1], static_cast<double>(best->bottom)},
                                  {xs[1], static_cast<double>(best->top)},
                                  {xs[0], static_cast<double>(best->top)}};
    for (int corner = 0; corner < 4; ++corner)
        for (int c = 0; c < channels; ++c)
            even.colors[corner][c] = static_cast<float>(
                std::clamp(plane.At(c, corners[corner][0], corners[corner][1]) / UINT8_MAX, 0.0, 1.0));
    return even;
}

}  // namespace

std::vector<EvenPart> FindEvens(const Bitmap& bitmap, int around, std::size_t most) {
    const int width = bitmap.width, height = bitmap.height;
    const double least = std::max(leastShare * width * height, static_cast<double>(narrowest * narrowest));
    std::vector<bool> free = Eroded(FlatPixels(bitmap), width, height, around);
    std::vector<EvenPart> evens;
    const auto take = [&](Box box) {
        for (int y = box.top; y < box.bottom; ++y)
            std::fill_n(free.begin() + static_cast<std::ptrdiff_t>(y) * width + box.left, box.Width(), false);
    };
    for (std::size_t tries = 0; evens.size() < most && tries < 4 * most; ++tries) {
        const std::optional<Box> candidate = LargestBox(free, width, height);
        if (!candidate || static_cast<double>(candidate->Area()) < least) break;
        const std::optional<EvenPart> part = EvenAt(bitmap, *candidate, around);
        const bool worth = part && static_cast<double>(part->box.Area()) >= least &&
                           std::min(part->box.Width(), part->box.Height()) >= narrowest;
        take(worth ? part->box : *candidate);
        if (worth) evens.push_back(*part);
    }
    return evens;
}
