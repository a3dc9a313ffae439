#pragma once

#include <span>

#include "engine/physics/Collider.h"

/// Two solid colliders in touch, as one of them sees it. It lasts only for the hook that is given it.
struct Collision {
    Collider& collider;            ///< The other one.
    std::span<const Vec2> points;  ///< In the world.
    Vec2 normal;                   ///< Out of the other one: up, for whoever stands on it.

    SceneObject& Object() const { return collider.Object(); }
};
