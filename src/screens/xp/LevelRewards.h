#pragma once

/// Grants the rewards of the player levels that were left on the way from `oldLevel` to the present one.
void GiveLevelRewardsSince(int oldLevel);
/// Shows the level-up card, and queues the cards of those rewards behind any that wait already. It grants nothing.
void ShowLevelUpSince(int oldLevel);
