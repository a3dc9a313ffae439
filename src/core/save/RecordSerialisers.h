/*
 * Ties each saved record type to the ordered list of its members that goes into the save. An alias
 * names a RecordSerialiser built from member pointers, and the Serialiser specialisation for the
 * same type inherits from it, so generic code finds the field list from the type alone. A member
 * that is not in its list is not part of the saved form.
 */
#pragma once

#include "core/save/Records.h"
#include "platform/save/Serialiser.h"

// The order of each record's fields in the save file. Players' saves depend on it.

using SaveUserType_CharacterData =
    RecordSerialiser<CharacterData, &CharacterData::id, &CharacterData::isNew, &CharacterData::level,
                     &CharacterData::avatars, &CharacterData::attrLevelDict>;
using SaveUserType_CostumeData =
    RecordSerialiser<CostumeData, &CostumeData::id, &CostumeData::isNew, &CostumeData::level, &CostumeData::count>;
using SaveUserType_AccCharacterData =
    RecordSerialiser<AccCharacterData, &AccCharacterData::id, &AccCharacterData::lastGacha, &AccCharacterData::lastNew>;
using SaveUserType_LevelData = RecordSerialiser<LevelData, &LevelData::star, &LevelData::record, &LevelData::isdone>;
using SaveUserType_MissionSaveData =
    RecordSerialiser<MissionSaveData, &MissionSaveData::id, &MissionSaveData::param, &MissionSaveData::expire,
                     &MissionSaveData::isdone, &MissionSaveData::rewarded>;
using SaveUserType_StatData =
    RecordSerialiser<StatData, &StatData::bestScore, &StatData::bestCombo, &StatData::accuRun, &StatData::accuCoin,
                     &StatData::accuPowerup, &StatData::accuCrashTile, &StatData::accuCrashBubble,
                     &StatData::accuCrashMissile, &StatData::accuCrashRobot, &StatData::accuCrashLaser,
                     &StatData::accuDropTile, &StatData::accuCrashOilDrum, &StatData::accuExplosion,
                     &StatData::accuCrossLaser, &StatData::accuStompBubble, &StatData::accuStompRobot,
                     &StatData::bestScoreOld, &StatData::bestComboOld>;

// A specialisation must be declared before the first use that would instantiate the template for
// its type, so SaveData.h includes this header ahead of its typed values.
template <>
struct Serialiser<CharacterData> : SaveUserType_CharacterData {};
template <>
struct Serialiser<CostumeData> : SaveUserType_CostumeData {};
template <>
struct Serialiser<AccCharacterData> : SaveUserType_AccCharacterData {};
// LevelData has no id among its fields: the level number is the key of `levelDict`.
template <>
struct Serialiser<LevelData> : SaveUserType_LevelData {};
template <>
struct Serialiser<MissionSaveData> : SaveUserType_MissionSaveData {};
template <>
struct Serialiser<StatData> : SaveUserType_StatData {};
