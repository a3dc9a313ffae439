#pragma once

#include "core/enums/EDestructReason.h"
#include "engine/base/LayerMask.h"
#include "engine/base/Math.h"

class SceneObject;

namespace MyDebug {

/// Rolls for the coin that a broken crate may drop. It goes straight to the hero's count, without "GetCoin".
void TryRandCoin(const SceneObject& tile);
/// The blast of the hero's burst and shield. Its sound rises with `burstcombo`.
void Explode(Vec2 pos, float radius, LayerMask layer, EDestructReason reason, int burstcombo, bool playSound);
/// Shows the wave that spreads from the hero as its skill ends.
void BoomWave();

}  // namespace MyDebug
