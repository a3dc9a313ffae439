#pragma once

/// What the last screen of a run may suggest.
enum class Suggestion { None, Gift, Daily, Chest, Upgrade, DoubleCoins };

/// Level 1 has its first star, and the only way on is home, where the costume guide waits.
bool IsGiftOnly();
/// The player has just reached the level at which the home screen teaches abilities.
bool IsAbilityGuideNext();

/// The most useful thing to do after a run that brought `coins`, of which `missionCoins` were for stars.
Suggestion ChooseSuggestion(int coins, int missionCoins);
/// Whether doubled coins are offered beside another suggestion. Only players who like that offer get it.
bool OffersBackupAdvertisement(int coins);
/// Whether this is a good moment to ask for a rating.
bool IsRatingDue(int missionCoins);
