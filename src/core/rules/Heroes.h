#pragma once

#include <string_view>
#include <vector>

#include "core/tables/HeroRows.h"

struct CharacterConfig;

// Heroes and their attributes. An `index` is a slot of the hero row's `attrs`; an `attrid` is an EHeroAttr number.
namespace MyDebug {

/// Gives the player a hero and its default costume, unless it is owned already.
void UnlockCharacter(int characterid);
bool IsCharacterUnlocked(int characterid);
/// Owned, and not looked at yet.
bool IsNewCharacter(int id);
/// The hero's id, or -1.
int GetCharacterByConfigName(std::string_view configname);
/// Null, with an error in the log, for an id without a row.
const CharacterConfig* GetCharacterConfig(int characterid);

/// A slot of the hero's row; an empty one (attribute 0) where there is none.
ResCharacterAttr GetAttrBase(int characterid, int index);
/// The slot that holds an attribute, or -1.
int AttrID2Index(int characterid, int attrid);
/// The saved level of an attribute; its base level while the hero is not owned.
int GetAttrLevelByID(int characterid, int attrid);
int GetAttrLevel(int characterid, int index);
/// The level at which the attribute's upgrade rows run out.
int GetAttrMaxLevel(int characterid, int index);
/// The attribute's value with the upgrades bought so far.
int GetAttr(int characterid, int index);
/// The attribute's value at its base level.
int GetAttrBaseValue(int characterid, int index);

/// The percentage that the player level and the hero's costumes add to scores.
int GetScoreBonus(int characterid);

/// No upgrade effect has parameters: always null.
const std::vector<int>* GetUpgradeParams(EUpgradeEffect effect);
/// No upgrade effect has parameters: the list stays as it is.
void GetUpgradeParamList(EUpgradeEffect effect, int paramIndex, std::vector<int>& paramList);

}  // namespace MyDebug
