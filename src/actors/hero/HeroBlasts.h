#pragma once

#include "core/enums/EDestructReason.h"
#include "engine/base/LayerMask.h"
#include "engine/base/Math.h"

namespace MyDebug {

/// The blast of the hero's burst and shield. Its sound rises with `burstcombo`.
void Explode(Vec2 pos, float radius, LayerMask layer, EDestructReason reason, int burstcombo, bool playSound);
/// Shows the wave that spreads from the hero as its skill ends.
void BoomWave();

}  // namespace MyDebug
