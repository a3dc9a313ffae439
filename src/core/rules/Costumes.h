#pragma once

#include "core/rules/Ids.h"

struct ResUpgradeCostume;

// Costume pieces, their fragments, levels and bonuses.
namespace MyDebug {

/// Gives the player fragments of a piece; the first one unlocks it.
void AddCostumeCount(int avatarid, int fragCount);
/// A default piece, or one that was won.
bool IsAvatarUnlocked(int avatarid);
/// Whether all three pieces of this piece's set are unlocked.
bool IsAvatarSetUnlocked(int avatarid);
/// Owned, and not looked at yet.
bool IsNewCostume(int id);

/// How many sets the hero has, the default one included.
int GetAvatarSetNum(int characterid);
int GetUnlockedCostumeNum(int characterid);
int GetNewCostumeNum(int characterid);
int GetUpgradableCostumeNum(int characterid);
/// The first of the endless level's costume rewards that is still locked; 0 when there is none.
int GetNextEndlessReward();

/// -1 for a piece that is not owned.
int GetCostumeLevel(int avatarid);
bool IsCostumeLevelMax(int avatarid);
/// The tier row of an owned piece, or null.
const ResUpgradeCostume* GetUpgradeCostume(int avatarid);
/// Whether the piece has the fragments for its next level.
bool CanUpgradeCostume(int avatarid);
/// The fragments that the next level takes; -1 when there is no next level or the piece is not owned.
int GetUpgradeCostumeCount(int avatarid);
/// The coins that the next level takes; -1 likewise.
int GetUpgradeCostumeCost(int avatarid);

/// The piece's score bonus at its level, which is 0 while it is not owned.
int GetCostumeBonus(int avatarid);
int GetCostumeBonusBase(int avatarid);
int GetCostumeGiftBonus(int avatarid);

}  // namespace MyDebug
