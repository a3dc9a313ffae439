/*
 * Draws the day's missions for the player's tier, saves their records and rebuilds the live list
 * from these. Both OnFrame and DailyMissionDataList go through CheckDailyMissions, so an expired
 * set is replaced whoever notices first. Records and live missions match by position; a restore
 * replaces the entire list, and references into the old one do not survive it.
 */
#include "core/events/MsgType.h"
#include "core/rules/Dates.h"
#include "core/state/RuntimeData.h"
#include "missions/model/MissionManager.h"
#include "missions/model/MissionRecords.h"

namespace {

constexpr int framesBetweenChecks = 40;
constexpr std::array lastLevelOfTier{4, 8, 11};  ///< Beyond these lies the top tier.

// Counts the tiers the player has passed: level 4 gives 0, level 5 gives 1, level 9 gives 2 and
// level 12 gives 3.
int PlayerTier() {
    const int level = RuntimeData::Instance().level;
    return static_cast<int>(std::ranges::count_if(lastLevelOfTier, [level](int last) { return last < level; }));
}

/// Appends the first `count` missions of a pool in the player's tier. False when it has too few.
bool Draw(std::vector<int>& ids, EMissionCategory pool, int count) {
    for (const ResMission* row : Res::Instance().resMissionData->GetList(pool)) {
        // The hundreds digit of the id is its tier: 12205 % 1000 / 100 is 2, which suits levels 9
        // to 11.
        if (count == 0 || row->id % 1000 / 100 != PlayerTier()) continue;
        ids.push_back(row->id);
        --count;
    }
    return count == 0;
}

std::vector<int> TodaysMissions() {
    std::vector<int> ids;
    if (!Draw(ids, EMissionCategory::Daily, MissionManager::dailyMissionMaxNum)) Log::Error("daily mission not found");
    if (!Draw(ids, EMissionCategory::DailyAll, MissionManager::dailyAllMissionMaxNum))
        Log::Error("daily all mission not found");
    return ids;
}

bool IsLost(const MissionSaveData& record) {
    return !MissionRow(record.id);
}

/// Gives a record whose mission has left the table one of today's that is not in the list, or drops it.
void ReplaceLost(std::vector<MissionSaveData>& records) {
    std::vector<int> spare = TodaysMissions();
    // What the list already holds is struck out, so a replacement never doubles a mission in it.
    for (const MissionSaveData& record : records) std::erase(spare, record.id);
    for (MissionSaveData& record : records) {
        if (!IsLost(record) || spare.empty()) continue;
        record = NewMissionRecord(spare.front());
        spare.erase(spare.begin());
    }
    std::erase_if(records, IsLost);
}

}  // namespace

void MissionManager::OnFrame() {
    // Values 0 to 39 return early and 40 goes through, so one call in 41 makes the check.
    if (updateCounter++ < framesBetweenChecks) return;
    updateCounter = 0;
    if (CheckDailyMissions()) MsgType::UpdateDaily.Broadcast();
}

std::vector<MissionData>& MissionManager::DailyMissionDataList() {
    CheckDailyMissions();
    return dailyMissionDataList;
}

bool MissionManager::CheckDailyMissions() {
    const bool hasExpired = MyDebug::NeedRefreshDailyMission();
    if (hasExpired) RefreshDailyMissions();
    // Covers the first use after a start, when the records exist but the live list does not.
    if (dailyMissionDataList.empty()) RestoreDailyMissions();
    return hasExpired;
}

void MissionManager::RefreshDailyMissions() {
    auto& records = RuntimeData::Instance().dailyMissionList;
    records->clear();
    for (const int id : TodaysMissions()) records->push_back(NewMissionRecord(id));
    records.Save();
    RestoreDailyMissions();
}

void MissionManager::RestoreDailyMissions() {
    auto& records = RuntimeData::Instance().dailyMissionList;
    if (std::ranges::any_of(*records, IsLost)) {
        ReplaceLost(*records);
        records.Save();
    }
    dailyMissionDataList = std::vector<MissionData>(records->begin(), records->end());
}
