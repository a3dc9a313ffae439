/*
 * Fills and resets the state of one mission, whose `res` row may be null, so the methods test it
 * before they read its conditions. Counters and conditions share positions.
 */
#include "missions/model/MissionData.h"

#include "core/events/MsgType.h"
#include "core/save/Records.h"
#include "core/tables/Res.h"

MissionData::MissionData(const MissionSaveData& record) : MissionData(record.id) {
    if (!res) return;
    // A record saves a single counter, that of the first condition; the others keep the 0 from
    // Reset.
    paramlist.front() = record.param;
    isDone = record.isdone;
}

void MissionData::Reset(int missionid) {
    res = Res::Instance().resMissionData->Get(missionid);
    paramlist.assign(res ? res->conds.size() : 0, 0);
    isDone = isFailed = isMasked = false;
}

void MissionData::Copy(const MissionData& value) {
    if (value.res) *this = value;
}

void MissionData::Mask(bool value) {
    isMasked = value;
    if (res) MsgType::MissionUnmask.Broadcast(res->id, res->conds.front().type);
}

int MissionData::FindCondition(EMissionConditionType type) const {
    if (!res) return -1;
    const auto found = std::ranges::find(res->conds, type, &ResMissionCondition::type);
    return found == res->conds.end() ? -1 : static_cast<int>(found - res->conds.begin());
}
