#pragma once

#include "playtest/autopilot/Autopilot.h"

struct ResMission;

/// How someone who has read the mission would play.
Style StyleFor(const ResMission& mission);
