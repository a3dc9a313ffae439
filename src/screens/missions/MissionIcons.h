#pragma once

#include "core/enums/MissionEnums.h"
#include "engine/render/Sprite.h"

/// A picture of what a condition counts.
Sprite MissionIcon(EMissionConditionType type);
