#pragma once

#include "core/base/Tag.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

/// The hero's body, or one of its sensors.
inline bool IsHero(const Collider& collider) {
    return collider.Object().tag == Tag::Player;
}
/// Not once it has fallen: the step of a fatal hit may have queued further contacts.
inline bool IsHeroBody(const Collider& collider) {
    return IsHero(collider) && !collider.IsTrigger() && collider.Object().Layer() != Layers::Named("NoCollision");
}
