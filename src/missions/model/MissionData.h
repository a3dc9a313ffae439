#pragma once

#include <vector>

#include "core/tables/Rows.h"

struct MissionSaveData;

/// How far one mission has got.
struct MissionData {
    MissionData() = default;
    explicit MissionData(int missionid) { Reset(missionid); }
    /// A daily or endless mission as it was saved.
    explicit MissionData(const MissionSaveData& record);

    /// Starts a mission afresh. An id without a row leaves no row and no counters.
    void Reset(int missionid);
    /// Does nothing when `value` has no row.
    void Copy(const MissionData& value);
    /// Broadcasts "MissionUnmask", whichever the value.
    void Mask(bool value);

    /// 0 without a row.
    int Id() const { return res ? res->id : 0; }
    /// Neither done nor failed.
    bool IsOpen() const { return res && !isDone && !isFailed; }
    /// The position of its first condition of a type, or -1.
    int FindCondition(EMissionConditionType type) const;

    const ResMission* res = nullptr;
    std::vector<int> paramlist;  ///< A counter for each condition.
    bool isDone = false;
    bool isFailed = false;
    bool isMasked = false;  ///< It counts nothing meanwhile.
};
