#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

/// What a player could make out on the screen.
namespace Screen {

/// The active objects that a path fits. Each step is an object's name or the class of one of its components, and lies
/// at any depth below the step before. "Step[2]" takes only the third that fits.
std::vector<SceneObject*> FindAll(std::string_view path);
/// The first of them. Throws when there is none.
SceneObject& Find(std::string_view path);

/// Why a finger on the element's centre would not reach it; empty when it would.
std::string Obstacle(SceneObject& element);
/// The centre of the first element on the path that a finger can reach.
std::optional<Vec2> TouchablePoint(std::string_view path);

/// All that answers a touch and can be reached now.
std::vector<SceneObject*> Buttons();

/// A pixel for "left", "right", "center" or shares of the screen such as "0.3,0.8"; nothing for any other word.
std::optional<Vec2> NamedPoint(std::string_view word);

}  // namespace Screen
