#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

/// The hero's body, or one of its sensors.
inline bool IsHero(const Collider& collider) {
    return collider.Object().tag == "Player";
}
inline bool IsHeroBody(const Collider& collider) {
    return IsHero(collider) && !collider.IsTrigger();
}
