#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Goes on past both ends when `share` lies outside 0 to 1.
template <class T>
constexpr T Mix(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

/// Stops at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
    return Mix(from, to, Clamp01(share));
}

/// How far `value` lies from `from` to `to`, within 0 to 1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into 0 to `length`, also from below.
inline float Repeat(float value, float length) {
    return length > 0 ? value - std::floor(value / length) * length : 0;
}

/// A step of at most `distance` that never overshoots.
constexpr float MoveTowards(float from, float to, float distance) {
    return from < to ? std::min(from + distance, to) : std::max(from - distance, to);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float distance) {
    const float gap = glm::distance(from, to);
    return gap <= distance || gap == 0 ? to : from + (to - from) * (distance / gap);
}

/// The vector at length 1, or zero when it has no direction.
inline Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2(0, 0);
}

/// Angles are in degrees, anticlockwise from the x axis.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
inline float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

/// The shortest turn from one angle to another, within -180 to 180.
inline float DeltaAngle(float from, float to) {
    return Repeat(to - from + 180, 360) - 180;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
