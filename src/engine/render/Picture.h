#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// A size in pixels.
struct PixelSize {
    int width = 0, height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// One pixel, with its colour already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// A share from 0 to 1 as a channel, to the nearest step; a share beyond either end as that end.
    static constexpr std::uint8_t Channel(float share) {
        return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * UINT8_MAX + 0.5f);
    }

    bool operator==(const Pixel&) const = default;
};

/// Pixels in ordinary memory, in rows from the top down.
struct Picture {
    Picture() = default;
    explicit Picture(PixelSize size, Pixel fill = {})
        : size(size), pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

    /// Reads a PNG or JPEG file; nothing when it is missing or broken.
    static std::optional<Picture> Load(const std::string& file);
    /// These replace the file in one step and return whether that worked. They may run on any thread.
    [[nodiscard]] bool SavePng(const std::string& file) const;
    [[nodiscard]] bool SaveJpeg(const std::string& file) const;

    /// Half as large each way, rounded up, each pixel the mean of the two by two that it stands for: all of its rows,
    /// or `count` from `first`.
    Picture Halved(int first = 0, int count = INT_MAX) const;

    bool Empty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }

    PixelSize size;
    std::vector<Pixel> pixels;
};
