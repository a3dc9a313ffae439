#pragma once

#include "engine/tween/Curve.h"

/// `Unset` acts as the default, `OutQuad`.
enum class Ease {
    // clang-format off
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// How far a tween has got after a share of its time. It is exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float share);

/// An ease or a curve. A curve is stretched so that its last key falls at the end; one without keys is the default
/// ease.
class Easing {
public:
    Easing(Ease ease = Ease::Unset) : ease(ease) {}
    Easing(Curve curve) : curve(std::move(curve)) {}

    float operator()(float share) const {
        return curve.IsEmpty() ? Eased(ease, share) : curve.Evaluate(share * curve.Keys().back().time);
    }

private:
    Ease ease = Ease::Unset;
    Curve curve;
};

/// An ease's name, or a curve's keys.
DECLARE_READER(Easing);
