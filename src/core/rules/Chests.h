#pragma once

#include <vector>

// Chests, which hold costume pieces for the current hero.
namespace MyDebug {

/// The pieces that the next chest can give.
std::vector<int> GetChestAvatarList();
/// The price in coins; -1 when the hero has no chests.
int GetOpenChestCost();
/// Whether a chest has a price, the player can pay it and something is left to win.
bool CanOpenChest();
/// Grants a random piece and returns its id; 0 when nothing is left. The caller charges the price.
int OpenChest();

}  // namespace MyDebug
