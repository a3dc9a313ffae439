#pragma once

class SceneObject;

namespace MyDebug {

/// Rolls for the coin that a broken crate may drop. It goes straight to the hero's count, without "GetCoin".
void TryRandCoin(const SceneObject& tile);

}  // namespace MyDebug
