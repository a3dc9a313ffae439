#pragma once

#include "engine/content/Node.h"
#include "engine/scene/SceneObject.h"

// Makes scene objects from authored ones whose inheritance is worked out. All objects and components are made before
// any field is read, so a path may point anywhere in what is built. No hook runs, and an error leaves nothing behind.

/// The root is switched off, whatever was authored.
SceneObject& BuildObject(const Node& object);

/// Builds a list of objects as roots that are switched off, and gives those that are meant to be switched on.
std::vector<SceneObject*> BuildScene(const Node& objects);

bool IsAuthoredActive(const Node& object);
