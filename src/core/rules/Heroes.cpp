/*
 * Keeps track of unlocked heroes and works out their attributes and score bonus from the save and
 * the tables. Callers name an attribute by its slot index or by its id: the index finds the slot
 * in the hero's row, and the id is the key to saved levels and upgrade rows. An unknown hero or
 * slot yields a default slot instead of an error, so the attribute functions need no check by the
 * caller.
 */
#include "core/rules/Heroes.h"

#include <algorithm>

#include "core/base/Lookup.h"
#include "core/rules/Achievements.h"
#include "core/rules/Costumes.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "engine/base/Log.h"

namespace {

const ResUpgradeHero* UpgradeRow(int characterid, int attrid, int level) {
    return Res::Instance().resUpgradeHeroData->Get(MyDebug::GetUpgradeHeroID(characterid, attrid, level));
}

// Level n adds the rows 0 to n - 1. With a value of 10 and rows that add 2, 3 and 4, level 2 gives
// 15. A missing row adds nothing, and the steps after it still count.
int AttrAtLevel(int characterid, const ResCharacterAttr& slot, int level) {
    int value = slot.value;
    for (int step = 0; step < std::min(level, MyDebug::maxAttrLevel); ++step) {
        if (const ResUpgradeHero* row = UpgradeRow(characterid, slot.attr, step)) value += row->inc;
    }
    return value;
}

}  // namespace

namespace MyDebug {

void UnlockCharacter(int characterid) {
    // A hero who is already there is neither added nor reported a second time.
    if (IsCharacterUnlocked(characterid)) return;
    RuntimeData::Instance().AddCharacter(characterid);
    Achievements::Earn(Achievement::FirstHero);
}

bool IsCharacterUnlocked(int characterid) {
    return RuntimeData::Instance().characterDict->contains(characterid);
}

bool IsNewCharacter(int id) {
    const CharacterData* hero = Lookup(*RuntimeData::Instance().characterDict, id);
    return hero && hero->isNew;
}

int GetCharacterByConfigName(std::string_view configname) {
    const auto& rows = Res::Instance().resCharacterData->datalist;
    const auto found = std::ranges::find(rows, configname, &ResCharacter::configname);
    return found == rows.end() ? -1 : found->id;
}

const CharacterConfig* GetCharacterConfig(int characterid) {
    const ResCharacter* row = Res::Instance().resCharacterData->Get(characterid);
    if (row) return Res::Instance().GetCharacterConfig(row->configname);
    Log::Error("invalid characterid {}", characterid);
    return nullptr;
}

ResCharacterAttr GetAttrBase(int characterid, int index) {
    const ResCharacter* row = Res::Instance().resCharacterData->Get(characterid);
    return row && index >= 0 && index < std::ssize(row->attrs) ? row->attrs[index] : ResCharacterAttr{};
}

int AttrID2Index(int characterid, int attrid) {
    const ResCharacter* row = Res::Instance().resCharacterData->Get(characterid);
    if (!row) return -1;
    const auto found = std::ranges::find(row->attrs, attrid, &ResCharacterAttr::attr);
    // GetAttrBase accepts the -1 and answers with a default slot.
    return found == row->attrs.end() ? -1 : static_cast<int>(found - row->attrs.begin());
}

int GetAttrLevelByID(int characterid, int attrid) {
    const CharacterData* hero = Lookup(*RuntimeData::Instance().characterDict, characterid);
    const int* level = hero ? Lookup(hero->attrLevelDict, attrid) : nullptr;
    // A saved level wins. A hero who is not owned, or an attribute without a saved level, falls
    // back to the table's base level.
    return level ? *level : GetAttrBase(characterid, AttrID2Index(characterid, attrid)).baselevel;
}

int GetAttrLevel(int characterid, int index) {
    return GetAttrLevelByID(characterid, GetAttrBase(characterid, index).attr);
}

int GetAttrMaxLevel(int characterid, int index) {
    const int attrid = GetAttrBase(characterid, index).attr;
    // Counts rows from 0 up to the first gap, so rows 0 to 4 give a maximum of 5.
    int level = 0;
    while (level < maxAttrLevel && UpgradeRow(characterid, attrid, level)) ++level;
    return level;
}

int GetAttr(int characterid, int index) {
    return AttrAtLevel(characterid, GetAttrBase(characterid, index), GetAttrLevel(characterid, index));
}

int GetAttrBaseValue(int characterid, int index) {
    const ResCharacterAttr slot = GetAttrBase(characterid, index);
    // Takes the base level in place of the saved one, so the difference from GetAttr is what the
    // player's upgrades have added.
    return AttrAtLevel(characterid, slot, slot.baselevel);
}

int GetScoreBonus(int characterid) {
    RuntimeData& data = RuntimeData::Instance();
    // Player level 1 adds nothing.
    int bonus = Hardcode("levelscorebonus") * (data.level - 1);
    for (const auto& [avatarid, costume] : *data.costumeDict) {
        // Every owned piece of this hero counts, whether it is worn or not. A default piece
        // without a saved entry adds nothing.
        if (GetAvatarCharacterID(avatarid) == characterid) bonus += GetCostumeBonus(avatarid);
    }
    return bonus;
}

const std::vector<int>* GetUpgradeParams(EUpgradeEffect /*effect*/) {
    return nullptr;
}

void GetUpgradeParamList(EUpgradeEffect /*effect*/, int /*paramIndex*/, std::vector<int>& /*paramList*/) {}

}  // namespace MyDebug
