#pragma once

#include "Recipe.h"
#include "Signal.h"

/// The finished mono sound: mixed, looped or trimmed, and brought to its level.
Signal Synthesise(const Recipe& recipe);
