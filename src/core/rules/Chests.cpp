/*
 * Works out which costume pieces the current hero can still win, and draws, grants and reports one
 * of them. The list is built anew from the save and the tables on each call, so a piece that was
 * just granted is missing from the next one.
 */
#include "core/rules/Chests.h"

#include "core/analytics/LogManager.h"
#include "core/events/MsgType.h"
#include "core/rules/Costumes.h"
#include "core/rules/Economy.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "engine/app/Application.h"

namespace MyDebug {

std::vector<int> GetChestAvatarList() {
    RuntimeData& data = RuntimeData::Instance();
    // The costume guide opens the very first chest, and then points at the hero's first set.
    if (IsDefaultCharacter(data.currCharacterID) && data.openChestCount == 0) {
        return {GetAvatarID(defaultCharacterID, 1, 2), GetAvatarID(defaultCharacterID, 1, 3)};
    }
    std::vector<int> list;
    for (const ResAvatar* row : Res::Instance().resAvatarData->GetList(data.currCharacterID)) {
        if (row->unlockcond == EUnlockType::Chest && !IsAvatarUnlocked(row->id)) list.push_back(row->id);
    }
    return list;
}

int GetOpenChestCost() {
    const ResCharacter* hero = Res::Instance().resCharacterData->Get(RuntimeData::Instance().currCharacterID);
    return hero ? Hardcode("openchestcost" + hero->configname) : -1;
}

bool CanOpenChest() {
    // The test for a cost above 0 also turns away the -1 of a hero without a table row.
    const int cost = GetOpenChestCost();
    return cost > 0 && RuntimeData::Instance().coin >= cost && !GetChestAvatarList().empty();
}

int OpenChest() {
    const std::vector<int> list = GetChestAvatarList();
    if (list.empty()) return 0;
    const int avatarid = Chance().Pick(list);
    RuntimeData& data = RuntimeData::Instance();
    // Held to the end of the function, so that the piece and the chest count are saved together.
    const SaveTransaction transaction;
    GiveReward(ERewardType::Avatar, avatarid);
    data.openChestCount += 1;
    MsgType::OpenChest.Broadcast();
    LogManager::Log(LogEvent::OpenChest, {data.currCharacterID.Get()});
    return avatarid;
}

}  // namespace MyDebug
