/*
 * Builds the run missions of the chosen level and answers questions about run and daily missions
 * by slot or id. InitMissionData first gets the ids, which InitMissions takes from the level or,
 * on the endless level, from saved records, then opens a MissionData for each at the same
 * position. Both lists must therefore stay aligned. Daily lookups go through DailyMissionDataList,
 * so asking for one can itself draw new missions.
 */
#include "missions/model/MissionManager.h"

#include "core/rules/Ids.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "missions/model/MissionRecords.h"
#include "run/flow/GameManager.h"
#include "ui/panels/UIManager.h"

AUTHORABLE(MissionManager);

namespace {

// levelIndex counts from 0 and levels from 1, so index 0 is level 1.
int LevelNumber() {
    return GameManager::Instance().levelIndex + 1;
}

int IndexOf(const auto& list, int missionid, auto idOf) {
    const auto found = std::ranges::find(list, missionid, idOf);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

void MissionManager::InitMissionData() {
    currMissionList.clear();
    // The list must be empty before the next line: CheckEndlessMissions restores the saved
    // missions only into an empty one.
    missionDataList.clear();
    const std::vector<int>& ids = GetCurrMissionList();
    // This has to come before the loop, which may complete missions and so add to the list at
    // once.
    RuntimeData::Instance().CompletedMissionList().clear();

    // The endless level's missions have been restored from their records by now.
    const bool isEndless = MyDebug::IsEndlessLevel();
    missionDataList.resize(ids.size());
    for (int slot = 0; slot < std::ssize(ids); ++slot) {
        if (!isEndless) missionDataList[slot].Reset(ids[slot]);
        OpenRunMission(slot);
    }
    if (!isEndless) ShowTimeLimit();
}

void MissionManager::OpenRunMission(int slot) {
    // Taking over a saved completion first makes the check below return at once, so the mission is
    // not announced a second time.
    missionDataList[slot].isDone = MyDebug::GetLevelData(LevelNumber()).isdone[slot];
    CheckMissionDone(slot, false);
}

void MissionManager::ShowTimeLimit() const {
    for (const MissionData& mission : missionDataList) {
        const int limit = mission.FindCondition(EMissionConditionType::TimeLimit);
        // Just the first open mission with a time limit gets the timer.
        if (!mission.IsOpen() || limit < 0) continue;
        return UIManager::Instance().ShowMissionTimer(static_cast<float>(mission.res->conds[limit].param),
                                                      mission.Id());
    }
}

const std::vector<int>& MissionManager::GetCurrMissionList() {
    if (currMissionList.empty()) InitMissions(currMissionList);
    return currMissionList;
}

void MissionManager::InitMissions(std::vector<int>& missionList) {
    RuntimeData& data = RuntimeData::Instance();
    if (data.levelDict->try_emplace(LevelNumber()).second) data.levelDict.Save();

    const bool isEndless = MyDebug::IsEndlessLevel();
    // Afterwards there are at least missionMaxNum records, so at(slot) below stays in range.
    if (isEndless) CheckEndlessMissions();
    for (int slot = 0; slot < missionMaxNum; ++slot) {
        const int id =
            isEndless ? data.endlessMissionList->at(slot).id : MyDebug::GetLevelMissionID(LevelNumber(), slot + 1);
        if (!MissionRow(id)) {
            if (isEndless) return;  // Those after a gap would count into their neighbours' records.
            continue;
        }
        Log::Info("id {}", id);
        missionList.push_back(id);
    }
}

int MissionManager::GetCurrMissionID(int index) {
    const std::vector<int>& ids = GetCurrMissionList();
    return index >= 0 && index < std::ssize(ids) ? ids[index] : 0;
}

MissionData* MissionManager::GetMissionData(int index) {
    return index >= 0 && index < std::ssize(missionDataList) ? &missionDataList[index] : nullptr;
}

int MissionManager::CompletedMissionNum() const {
    return static_cast<int>(std::ranges::count(missionDataList, true, &MissionData::isDone));
}

int MissionManager::CheckMissionParam(EMissionConditionType type) const {
    for (const MissionData& mission : missionDataList)
        if (mission.IsOpen() && mission.FindCondition(type) == 0) return mission.res->conds.front().param;
    return -1;
}

int MissionManager::MissionID2Index(int missionid) {
    const ResMission* row = MissionRow(missionid);
    if (!row) return -1;
    if (IsDailyMission(*row)) return IndexOf(DailyMissionDataList(), missionid, &MissionData::Id);
    return IndexOf(GetCurrMissionList(), missionid, std::identity());
}

bool MissionManager::IsMissionDone(int missionid) {
    const ResMission* row = MissionRow(missionid);
    if (!row) return false;
    if (!IsDailyMission(*row)) return std::ranges::count(RuntimeData::Instance().CompletedMissionList(), missionid) > 0;
    // The lookup has run the daily check, so the index fits the list as it now stands.
    const int index = MissionID2Index(missionid);
    return index >= 0 && dailyMissionDataList[index].isDone;
}
