/*
 * Joins veils and applies them to colours, each as a factor on what lies beneath and light added
 * to it.
 */
#include "engine/render/Veil.h"

#include <algorithm>

bool Veil::IsClear() const {
    return keep.at == 1 && IsFlat() && std::ranges::all_of(light, [](const Plane& each) { return each.at == 0; });
}

bool Veil::IsFlat() const {
    return keep.IsFlat() && std::ranges::all_of(light, &Plane::IsFlat);
}

std::optional<Veil> Veil::Under(const Veil& over) const {
    if (!IsFlat() && !over.IsFlat()) return std::nullopt;
    // One of each pair is flat, so each product changes evenly.
    const auto times = [](const Plane& a, const Plane& b) {
        return Plane{a.at * b.at, a.IsFlat() ? b.slope * a.at : a.slope * b.at};
    };
    const auto plus = [](const Plane& a, const Plane& b) { return Plane{a.at + b.at, a.slope + b.slope}; };
    Veil both{times(keep, over.keep)};
    // The upper veil dims the lower one's light too: light 0.2 under keep 0.5 and light 0.1 gives
    // 0.2 * 0.5 + 0.1 = 0.2.
    for (std::size_t i = 0; i < light.size(); ++i) both.light[i] = plus(times(light[i], over.keep), over.light[i]);
    return both;
}

Color Veil::Over(Color below, Vec2 point) const {
    const float kept = keep.At(point);
    // The colour is straight, so its alpha divides out of the light and stays as it is.
    return {below.r * kept + light[0].At(point), below.g * kept + light[1].At(point),
            below.b * kept + light[2].At(point), below.a};
}
