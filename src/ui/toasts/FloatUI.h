#pragma once

#include "engine/pool/Pool.h"

/// Takes a toast, banner, flying coin or burst from their pool, and puts it on top of its parent's other children.
inline SceneObject& SpawnFloatUI(std::string_view templateName, SceneObject& parent) {
    SceneObject& object = Pool::Named("FloatUI").Spawn(Template::Named(templateName), {parent.Position(), 0, &parent});
    object.SetAsLastSibling();
    return object;
}
