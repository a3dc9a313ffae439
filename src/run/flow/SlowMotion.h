#pragma once

// The slow motion that hazards and pickups ask for. It never slows a burst.
namespace MyDebug {

/// Holds time at `scale` for `duration` real seconds, while the hero is alive and the run is not over.
void SlowDown(float scale, float duration);
/// Drops time to `scale` and eases it back.
void SlowDownEx(float scale, float duration);

}  // namespace MyDebug
