/*
 * Fills in the starting state of records for newly won heroes, costume pieces and missions.
 */
#include "core/save/Records.h"

#include "core/rules/Dates.h"
#include "core/rules/Ids.h"
#include "core/tables/Res.h"

// Hero 2 starts with the pieces 2001, 2002 and so on, one per part. The default hero is not marked
// as new.
CharacterData::CharacterData(int characterid) : id(characterid), isNew(!MyDebug::IsDefaultCharacter(characterid)) {
    for (int part = 1; part <= MyDebug::avatarPartNum; ++part)
        avatars[part - 1] = MyDebug::GetDefaultAvatarID(id, part);
    CheckAttr();
}

void CharacterData::CheckAttr() {
    const ResCharacter* row = Res::Instance().resCharacterData->Get(id);
    if (!row) return;
    const std::size_t count = std::min<std::size_t>(row->attrs.size(), MyDebug::maxAttr);
    for (const ResCharacterAttr& slot : std::span(row->attrs).first(count)) {
        // An attribute already in the record keeps its level, so CheckAttr can run again on an
        // upgraded hero.
        if (slot.attr != 0) attrLevelDict.try_emplace(slot.attr, slot.baselevel);
    }
}

CostumeData::CostumeData(int avatarid, int fragCount)
    : id(avatarid), isNew(!MyDebug::IsDefaultAvatar(avatarid)), count(fragCount) {}

MissionSaveData::MissionSaveData() : expire(MyDebug::GetDailyMissionExpire()) {}
