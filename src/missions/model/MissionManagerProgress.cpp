/*
 * Moves the counters of run and daily missions and decides when one is failed or done.
 * UpdateMissionData visits both lists, and Count does the work for one mission: change the
 * counter, fail or go on, notify, save, check for completion. Saving and completing broadcast
 * messages whose listeners may come back here or replace a list, so state is settled before each
 * broadcast and missions are looked up again by index.
 */
#include "core/events/MsgType.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "missions/model/MissionManager.h"
#include "ui/panels/UINotification.h"

namespace {

/// Counters that rise many times a second do so in silence.
bool IsHeard(const ResMissionCondition& cond) {
    using enum EMissionConditionType;
    // A CrashTile target of 19 is still heard, one of 20 is not.
    constexpr int manyTiles = 20;
    constexpr std::array rapid{PowerupCrashTile, PowerupGetCoin, OnePowerupCrashTile, GetCombo, GetCoin, GetScore};
    return cond.type == CrashTile ? cond.param < manyTiles : std::ranges::count(rapid, cond.type) == 0;
}

void Notify(int counter, const ResMissionCondition& cond, bool soundOn) {
    if (UINotification* notification = UINotification::Existing())
        notification->UpdateCount(counter, cond.param, soundOn);
}

}  // namespace

// Any other comparison is a strict upper limit: with a target of 60, 59 passes and 60 fails.
bool MissionManager::IsMissionCondPass(const ResMissionCondition& cond, int param) {
    return cond.comp == EMissionConditionComp::GreaterEqual ? param >= cond.param : param < cond.param;
}

void MissionManager::UpdateMissionData(EMissionConditionType type, bool failIfNotMatch, bool needNotify, int value,
                                       bool isAdd) {
    // By position, since a listener that hears of one mission's progress may have the list drawn anew.
    for (const bool isDaily : {false, true})
        for (int index = 0; index < std::ssize(Missions(isDaily)); ++index)
            Count({type, failIfNotMatch, needNotify, value, isAdd}, index, isDaily);
}

void MissionManager::Count(const Progress& progress, int index, bool isDaily) {
    MissionData& mission = (isDaily ? dailyMissionDataList : missionDataList)[index];
    const int position = mission.FindCondition(progress.type);
    if (position < 0 || !mission.IsOpen() || mission.isMasked) return;

    const ResMissionCondition& cond = mission.res->conds[position];
    int& counter = mission.paramlist[position];
    counter = progress.isAdd ? counter + progress.value : progress.value;
    // This suits upper limits: a time limit of 60 fails on the tick that brings the counter to 60.
    // A GreaterEqual condition would fail on a step short of its target.
    mission.isFailed = progress.failIfNotMatch && !IsMissionCondPass(cond, counter);
    if (mission.isFailed) return;

    if (!isDaily && progress.needNotify) Notify(counter, cond, IsHeard(cond));
    if (mission.res->type == EMissionType::Save) SaveProgress(mission, index, isDaily);
    CheckMissionDone(index, isDaily);
}

void MissionManager::SaveProgress(const MissionData& mission, int index, bool isDaily) {
    // Ordinary run missions have no record to write.
    if (!isDaily && !MyDebug::IsEndlessLevel()) return;
    auto& records = isDaily ? RuntimeData::Instance().dailyMissionList : RuntimeData::Instance().endlessMissionList;
    records->at(index).param = mission.paramlist.front();
    records.Save();
    if (isDaily) MsgType::UpdateDaily.Broadcast();
}

void MissionManager::ResetMissionData(EMissionConditionType type) {
    for (MissionData& mission : missionDataList) {
        const int position = mission.FindCondition(type);
        if (position < 0 || !mission.IsOpen()) continue;
        mission.paramlist[position] = 0;
        Notify(0, mission.res->conds[position], false);
    }
}

void MissionManager::CheckMissionDone(int index, bool isDaily) {
    MissionData& mission = Missions(isDaily).at(index);
    if (!mission.IsOpen()) return;
    // All conditions must hold at the same moment, counter by counter. The flag is set before the
    // handlers run, so whatever they broadcast finds this mission closed.
    mission.isDone = std::ranges::equal(mission.res->conds, mission.paramlist, IsMissionCondPass);
    if (!mission.isDone) return;
    if (isDaily) return OnDailyMissionComplete(mission.Id(), index);
    OnMissionComplete(mission.Id(), index);
}
