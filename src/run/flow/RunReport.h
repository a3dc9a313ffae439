#pragma once

#include <string>

/// What the analytics service calls the chosen level, in its reports of missions begun, completed and failed.
std::string LevelMissionName();
