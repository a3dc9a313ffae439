#pragma once

#include "engine/content/Template.h"
#include "engine/pool/Pool.h"

/// Takes an effect from the pool "Misc". Its template sees to its own return.
inline SceneObject& SpawnEffect(const Template& effect, Vec2 position) {
    return Pool::Named("Misc").Spawn(effect, position);
}
inline SceneObject& SpawnEffect(std::string_view name, Vec2 position) {
    return SpawnEffect(Template::Named(name), position);
}
