/*
 * Holds the arithmetic of scrolling and no state: the caller keeps position and velocity. Follow
 * and Wanted convert between finger and content during a drag, and Coast advances the free
 * movement.
 */
#include "engine/widgets/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float slack = 0.55f;  // The share of a finger's movement that the content follows just beyond an end.
constexpr float friction = 2.4f;
constexpr float springRate = 18;
constexpr float restingSpeed = 4;
constexpr float restingDistance = 0.05f;

}  // namespace

float ScrollAxis::Overshoot(float position) const {
    return position - std::clamp(position, least, most);
}

bool ScrollAxis::IsBeyondAnEnd(float position) const {
    return std::abs(Overshoot(position)) > restingDistance;
}

float ScrollAxis::Follow(float wanted) const {
    const float beyond = Overshoot(wanted);
    if (!elastic || viewLength <= 0) return wanted - beyond;
    // The distance beyond the end approaches the view's length without reaching it: in a view of
    // 100, a finger 100 beyond moves the content 55 / 1.55, about 35.5.
    return wanted - beyond + beyond * slack / (1 + std::abs(beyond) * slack / viewLength);
}

float ScrollAxis::Wanted(float position) const {
    const float beyond = Overshoot(position);
    // Follow gives no such position, so there is nothing to invert. This also keeps the divisor
    // below above zero.
    if (std::abs(beyond) >= viewLength) return position;
    return position - beyond + beyond / slack / (1 - std::abs(beyond) / viewLength);
}

void ScrollAxis::Coast(float& position, float& velocity, float seconds) const {
    const float beyond = Overshoot(position);
    if (beyond != 0 && elastic) {
        // A critically damped spring, solved exactly, so that it behaves alike at every frame rate.
        const float decay = std::exp(-springRate * seconds);
        const float drive = (velocity + springRate * beyond) * seconds;
        position += (beyond + drive) * decay - beyond;
        velocity = (velocity - springRate * drive) * decay;
    } else {
        const float decay = std::exp(-friction * seconds);
        // The exact distance for a speed that decays evenly; a glide from speed 240 covers at most
        // 240 / 2.4 = 100.
        position += velocity * (1 - decay) / friction;
        velocity *= decay;
    }

    const float left = std::abs(Overshoot(position));
    // An elastic axis must be both slow and close to its range, so a fast pass through the end
    // goes on. A rigid one stops as soon as it is beyond an end.
    if (elastic ? left < restingDistance && std::abs(velocity) < restingSpeed
                : left > 0 || std::abs(velocity) < restingSpeed) {
        position = std::clamp(position, least, most);
        velocity = 0;
    }
}
