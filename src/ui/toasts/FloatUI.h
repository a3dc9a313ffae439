#pragma once

#include "engine/pool/Pool.h"
#include "engine/widgets/Image.h"

/// Takes a toast, banner, flying coin or burst from their pool, and puts it on top of its parent's other children.
inline SceneObject& SpawnFloatUI(std::string_view templateName, SceneObject& parent) {
    SceneObject& object = Pool::Named("FloatUI").Spawn(Template::Named(templateName), {parent.Position(), 0, &parent});
    object.SetAsLastSibling();
    return object;
}

/// The local position at which a child of `parent` covers an icon, wherever that hangs in the interface.
inline Vec2 FlyTarget(const Image& icon, const SceneObject& parent) {
    return parent.ToWorld().Inverse() * icon.Object().Position();
}
