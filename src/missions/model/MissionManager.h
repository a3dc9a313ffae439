#pragma once

#include "core/base/Singleton.h"
#include "missions/model/MissionData.h"

/// Owns the live missions: the current level's, called run missions, and the day's. It draws them, counts their
/// progress, announces their completion and saves their records. It pays nothing.
class MissionManager : public PersistentSingleton<MissionManager> {
public:
    static constexpr int missionMaxNum = 3;
    static constexpr int dailyMissionMaxNum = 3;
    static constexpr int dailyAllMissionMaxNum = 1;

    // Run missions

    /// Builds the chosen level's missions. One whose conditions hold already is completed on the spot.
    void InitMissionData();
    /// Their ids by slot. It builds the list when that is empty.
    const std::vector<int>& GetCurrMissionList();
    /// Appends their ids, and gives the level a saved record if it has none.
    void InitMissions(std::vector<int>& missionList);
    /// 0 past the end.
    int GetCurrMissionID(int index);
    /// Null outside the list.
    MissionData* GetMissionData(int index);
    int CompletedMissionNum() const;
    /// The target of the first open run mission whose first condition is of this type, or -1.
    int CheckMissionParam(EMissionConditionType type) const;
    /// Records are saved as they change, so nothing is left to do at the end of a run.
    void SaveMissionData() {}
    /// Forgets the ids.
    void ResetData() { currMissionList.clear(); }

    std::vector<MissionData> missionDataList;  ///< By slot.

    // Any mission

    /// Its position among the run missions or the daily ones, or -1.
    int MissionID2Index(int missionid);
    /// A run mission counts as done only if that happened in this run.
    bool IsMissionDone(int missionid);
    static bool IsMissionCondPass(const ResMissionCondition& cond, int param);

    /// Adds `value` to the counter of `type` in every open mission, or sets it.
    void UpdateMissionData(EMissionConditionType type, bool failIfNotMatch, bool needNotify, int value, bool isAdd);
    /// Ends a streak. Daily missions keep their counters.
    void ResetMissionData(EMissionConditionType type);
    /// Completes an open mission if all its conditions hold.
    void CheckMissionDone(int index, bool isDaily);
    void OnMissionComplete(int missionid, int index);
    void OnDailyMissionComplete(int missionid, int index);

    // Daily missions

    /// Draws new ones if the old have expired, and tells whether it did.
    bool CheckDailyMissions();
    void RefreshDailyMissions();
    /// In the order of their saved records, after a check.
    std::vector<MissionData>& DailyMissionDataList();

    // The endless level's missions

    /// Draws new ones if the old have expired, and tells whether it did. Empty slots get backup missions.
    bool CheckEndlessMissions();
    /// This also clears the endless level's stars.
    void RefreshEndlessMissions();
    /// Puts the next backup mission into a slot, unless that is done.
    void ReplaceEndlessMission(int index);
    /// The same for the slot that the player chose before the run.
    void ReplaceEndlessMission();

private:
    struct Progress {
        EMissionConditionType type;
        bool failIfNotMatch;
        bool needNotify;
        int value;
        bool isAdd;
    };

    void OnFrame() override;

    std::vector<MissionData>& Missions(bool isDaily) { return isDaily ? DailyMissionDataList() : missionDataList; }
    void OpenRunMission(int slot);
    void ShowTimeLimit() const;
    void Count(const Progress& progress, int index, bool isDaily);
    void SaveProgress(const MissionData& mission, int index, bool isDaily);
    void RestoreDailyMissions();
    void FillEndlessSlots();
    void DrawBackupMission(int index);

    std::vector<int> currMissionList;
    std::vector<MissionData> dailyMissionDataList;
    int updateCounter = 0;
};
