#pragma once

#include "core/enums/EDestructReason.h"
#include "core/enums/MissionEnums.h"

/// How what happens in the game moves the missions' counters.
namespace Counting {

enum class Victim { Tile, Bubble, OilDrum, Missile, Laser, Robot };

void Add(EMissionConditionType type, int value = 1);
void Set(EMissionConditionType type, int value);
void Reset(EMissionConditionType type);
bool IsDuringPowerup();

/// Raises the counters that depend on what was destroyed and by what. False when none does.
bool AddCrash(Victim victim, EDestructReason reason);

}  // namespace Counting
