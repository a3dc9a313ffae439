/*
 * Holds a colour as four floats, opaque white by default, with arithmetic that treats each channel
 * alone and does not clamp. Sums can thus pass 1 and differences can fall below 0.
 */
#pragma once

#include <optional>
#include <string_view>

/// Channels run from 0 to 1; the alpha is not multiplied in.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Only declared here, because the type is still incomplete; the values follow the struct.
    static const Color white, black, clear;

    /// "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales the alpha too: white times 0.5 is also half transparent.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
