/*
 * Keeps the endless level's three slots filled, each with a saved record and a live mission at the
 * same position. CheckEndlessMissions redraws when the set has expired, restores the live list if
 * it is empty, and then gives slots without a valid mission a backup. Regular and backup missions
 * come from separate pools, each with its own cursor that DrawNext moves on, so successive draws
 * walk through a pool in order.
 */
#include "core/base/Lookup.h"
#include "core/rules/Costumes.h"
#include "core/rules/Dates.h"
#include "core/rules/Heroes.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "missions/model/MissionAnswers.h"
#include "missions/model/MissionManager.h"
#include "missions/model/MissionRecords.h"

namespace {

// Bounds the search when many missions are out of reach; the slots left over are filled by
// FillEndlessSlots.
constexpr int mostDraws = 10;

/// The row at a pool's cursor, which moves on. Null, with an error in the log, when the pool is empty.
const ResMission* DrawNext(EMissionCategory category, Cached<int>& cursor) {
    const auto& pool = Res::Instance().resMissionData->GetList(category);
    if (pool.empty()) {
        Log::Error("endless mission not found");
        return nullptr;
    }
    // The remainder wraps the cursor: in a pool of 5, cursor 5 yields position 0 and becomes 1. It
    // also keeps a cursor in range after the pool has shrunk.
    const std::size_t position = static_cast<std::size_t>(cursor.Get()) % pool.size();
    cursor = static_cast<int>(position) + 1;
    return pool[position];
}

/// Whether the mission needs a hero or a costume set that the player lacks.
bool IsOutOfReach(const ResMission& row) {
    if (row.precond <= 0) return false;
    const Res& res = Res::Instance();
    // The same id is sought among heroes and costume sets; found in neither, it demands nothing.
    const bool lacksHero = res.resCharacterData->Get(row.precond) && !MyDebug::IsCharacterUnlocked(row.precond);
    const bool lacksSet = res.resAvatarData->Get(row.precond) && !MyDebug::IsAvatarSetUnlocked(row.precond);
    if (lacksHero || lacksSet) Log::Info("{} depended mission passed: {}", lacksHero ? "character" : "costume", row.id);
    return lacksHero || lacksSet;
}

void ClearEndlessStars() {
    auto& levels = RuntimeData::Instance().levelDict;
    LevelData* level = Lookup(*levels, MyDebug::endlessLevelNumber);
    if (!level) return;
    level->star = 0;
    level->isdone = {};
    levels.Save();
    Log::Info("reset endless leveldata");
}

}  // namespace

bool MissionManager::CheckEndlessMissions() {
    const bool hasExpired = MyDebug::NeedRefreshEndlessMission();
    if (hasExpired) RefreshEndlessMissions();
    const auto& records = *RuntimeData::Instance().endlessMissionList;
    if (missionDataList.empty()) missionDataList = std::vector<MissionData>(records.begin(), records.end());
    FillEndlessSlots();
    MyDebug::PrintEndlessMissions();
    return hasExpired;
}

void MissionManager::RefreshEndlessMissions() {
    RuntimeData& data = RuntimeData::Instance();
    const SaveTransaction transaction;
    missionDataList.clear();
    data.endlessMissionList->clear();
    // The level's isdone flags belong to slots, not missions. Left set, they would make
    // OpenRunMission take the new missions for done.
    ClearEndlessStars();
    data.endlessToday = 0;

    for (int draw = 0; draw < mostDraws && std::ssize(missionDataList) < missionMaxNum; ++draw) {
        const ResMission* row = DrawNext(EMissionCategory::Endless, data.endlessMissionNext);
        if (!row) break;
        data.endlessMissionAccu += 1;
        if (IsOutOfReach(*row)) continue;
        data.endlessMissionList->push_back(NewMissionRecord(row->id));
        missionDataList.emplace_back(row->id);
    }
    MyDebug::PrintEndlessMissions();
    data.endlessMissionList.Save();
}

/// A slot is also empty when its mission has left the table.
void MissionManager::FillEndlessSlots() {
    auto& records = RuntimeData::Instance().endlessMissionList;
    if (std::ssize(*records) < missionMaxNum) {
        Log::Info("endless missions not enough");
        records->resize(missionMaxNum);
        records.Save();
    }
    for (int slot = 0; slot < missionMaxNum; ++slot)
        if (!MissionRow((*records)[slot].id)) DrawBackupMission(slot);
}

void MissionManager::ReplaceEndlessMission(int index) {
    const auto& records = *RuntimeData::Instance().endlessMissionList;
    if (index < 0 || index >= std::min<int>(std::ssize(records), missionMaxNum)) return;
    // Both flags are needed, since OnMissionComplete marks the record of Save missions alone.
    if (records[index].isdone || MyDebug::GetLevelData(MyDebug::endlessLevelNumber).isdone[index]) return;
    DrawBackupMission(index);
}

void MissionManager::ReplaceEndlessMission() {
    if (const std::optional<int> slot = MissionAnswers::Get().slotToReplace()) ReplaceEndlessMission(*slot);
}

void MissionManager::DrawBackupMission(int index) {
    RuntimeData& data = RuntimeData::Instance();
    const ResMission* row = DrawNext(EMissionCategory::EndlessBak, data.endlessBakMissionNext);
    if (!row) return;
    (*data.endlessMissionList)[index] = NewMissionRecord(row->id);
    data.endlessMissionList.Save();

    // After a refresh that found too few missions the live list is shorter than the records.
    if (index >= std::ssize(missionDataList)) missionDataList.resize(index + 1);
    missionDataList[index].Reset(row->id);
    // The list is empty while InitMissions is still about to fill it; that then reads the new id
    // from the record.
    if (index < std::ssize(currMissionList)) currMissionList[index] = row->id;
}
