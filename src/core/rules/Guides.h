#pragma once

// What the game has still to teach the player.
namespace MyDebug {

/// Whether the tutorial is unfinished.
bool IsFirstTimeGame();
/// Whether a guide (`guideCostumeIndex`, `guideAbilityIndex`) is due.
bool IsGuide(int index);
/// The index of the next loading tip: each one twice in order, then at random.
int GetTips();

}  // namespace MyDebug
