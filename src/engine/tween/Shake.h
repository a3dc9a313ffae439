#pragma once

#include "engine/tween/Tweens.h"

struct ShakeSettings {
    float strength = 1;
    int vibrato = 10;       ///< Swings a second.
    float randomness = 90;  ///< Degrees by which a swing may miss the opposite side.
    bool fadeOut = true;
};

/// Swings a value about where it is when the tween starts, and leaves it there in the end.
Tween Shake(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, float seconds,
            ShakeSettings settings);

/// Shakes the local position.
Tween ShakePosition(TweenTarget target, float seconds, ShakeSettings settings);
