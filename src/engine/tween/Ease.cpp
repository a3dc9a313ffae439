#include "engine/tween/Ease.h"

namespace {

float Bounce(float t) {
    // Four parabolas, each a quarter as deep as the one before.
    constexpr float steepness = 7.5625f, width = 2.75f;
    const auto arc = [t](float middle, float top) {
        return steepness * (t - middle / width) * (t - middle / width) + top;
    };
    if (t < 1 / width) return arc(0, 0);
    if (t < 2 / width) return arc(1.5f, 0.75f);
    if (t < 2.5f / width) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

constexpr float overshoot = 1.70158f;  // Goes a tenth too far.
constexpr float elasticPeriod = 0.3f;

/// The "In" form of each family, in the order of `Ease`. The other two forms are mirrored from it.
constexpr float (*families[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / elasticPeriod); },
    [](float t) { return t * t * ((overshoot + 1) * t - overshoot); },
    [](float t) { return 1 - Bounce(1 - t); },
};

}  // namespace

float Eased(Ease ease, float share) {
    if (share <= 0 || share >= 1 || ease == Ease::Linear) return Clamp01(share);
    const int index = static_cast<int>(ease == Ease::Unset ? Ease::OutQuad : ease) - static_cast<int>(Ease::InSine);
    const auto in = families[index / 3];
    if (index % 3 == 0) return in(share);
    if (index % 3 == 1) return 1 - in(1 - share);
    return share < 0.5f ? in(2 * share) / 2 : 1 - in(2 - 2 * share) / 2;
}

Easing Reader<Easing>::Read(const Node& node) {
    return node.IsScalar() ? Easing(::Read<Ease>(node)) : Easing(::Read<Curve>(node));
}
