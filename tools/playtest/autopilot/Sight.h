#pragma once

#include <map>
#include <vector>

#include "engine/base/Rect.h"

class Collider;

/// Something on the screen that matters to the hero.
struct Thing {
    enum class Kind { Coin, Star, Crate, Drum, Bubble, Spring, Robot, Missile, Hazard };

    Kind kind = Kind::Coin;
    Rect box;
    Vec2 velocity{0, 0};
    bool hurtsDash = false;  ///< A shield in front, or a hazard that a dash does not cross.
    bool hurtsStomp = false;
    bool bounces = false;   ///< Off the ground and the ceiling.
    bool canClimb = false;  ///< A crate with room above it,
    bool canDuck = false;   ///< and below.
};

/// Sees what is on the screen, and nothing beyond it. It judges speeds from one look to the next.
class Sight {
public:
    static constexpr std::size_t mostThings = 256;

    /// From left to right.
    std::vector<Thing> Look();

private:
    std::map<const Collider*, Vec2> lastPlaces;
    float lastTime = 0;
};
