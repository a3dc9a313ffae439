#pragma once

#include "core/save/Records.h"
#include "core/tables/Res.h"

// What the files of the mission manager share.

/// Null for an id that the table lacks.
inline const ResMission* MissionRow(int missionid) {
    return Res::Instance().resMissionData->Get(missionid);
}

inline bool IsDailyMission(const ResMission& row) {
    return row.category == EMissionCategory::Daily || row.category == EMissionCategory::DailyAll;
}

/// The saved record of a mission that has just been drawn. The draw is logged.
inline MissionSaveData NewMissionRecord(int missionid) {
    Log::Info("{}", missionid);
    MissionSaveData record;
    record.id = missionid;
    return record;
}
