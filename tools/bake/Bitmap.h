#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// Premultiplied RGBA pixels, in rows from the top down.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;
    static constexpr int alpha = 3;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

/// Cairo keeps blue first where the game keeps red first. Swapping converts either way.
inline void SwapRedAndBlue(Bitmap& bitmap) {
    for (Bitmap::Pixel& pixel : bitmap.pixels) std::swap(pixel[0], pixel[2]);
}
