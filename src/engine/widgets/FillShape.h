#pragma once

#include <optional>
#include <vector>

#include "engine/base/Rect.h"

/// The way in which a partly filled image grows: a bar towards one side, or a dial from twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// The part of the square from (0, 0) to (1, 1) that a bar covers; nothing for a dial.
std::optional<Rect> FilledBar(FillDirection direction, float amount);

/// The convex pieces that cover `amount` of that square.
std::vector<std::vector<Vec2>> FillShape(FillDirection direction, float amount);
