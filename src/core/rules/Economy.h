#pragma once

#include "core/enums/ERewardType.h"

// Coins, stamina, experience and rewards. Every change is saved at once. To save a price together with what it
// buys, hold a SaveTransaction round both.
namespace MyDebug {

/// Adds coins, or spends them with a negative change. Spending more than there is logs an error and returns false.
/// With `needNotify` a change is followed by "CoinChanged".
bool ChangeCoin(int change, bool needNotify);
/// Adds stamina, also beyond the cap, or spends it with a negative change. False when there is too little.
bool ChangeStamina(int change);

/// Adds experience, which may gain several levels, and returns the player level. It grants no level reward.
int AddXp(int add);
/// Turns the missions completed in this run into a point of experience each, and returns the player level.
int AddXp();
/// The experience once this run's missions are added, before any level is taken off it.
int GetAddedXp();
/// Whether the player is past the last row of the level table.
bool IsLevelMax();

/// Grants coins, a hero or one fragment of a costume: `param1` is the amount or the id. Other kinds grant nothing.
void GiveReward(ERewardType rewardtype, int param1, int param2 = 0);
/// Shows the level-up card, followed by the reward of the level just left. It grants nothing.
void ShowLevelUpReward();

/// The coins that a continue costs in this level.
int GetContinueCost();
/// The coins in the timed gift.
int GetGiftCoinNum();
/// The share of the gift's coins that the player level adds.
int GetGiftLevelBonus();

}  // namespace MyDebug
