/*
 * Tells what is due by comparing saved packed dates with the platform's clock. The gift and both
 * mission lists go through IsTimePassed, so they agree on when a date has passed. Nothing here
 * changes the save: a list that needs a refresh is only reported.
 */
#include "core/rules/Dates.h"

#include <algorithm>
#include <limits>

#include "core/base/Lookup.h"
#include "core/state/RuntimeData.h"
#include "engine/base/Log.h"
#include "platform/Platform.h"
#include "platform/time/Clock.h"

namespace {

Clock& TheClock() {
    return Platform::Current().clock;
}

// The first mission's expiry stands for the whole list, so its missions must share one. The empty
// test comes first because front() needs an element.
bool NeedsRefresh(const std::vector<MissionSaveData>& missions) {
    return missions.empty() || MyDebug::IsTimePassed(missions.front().expire);
}

void Print(const std::vector<MissionSaveData>& missions) {
    for (const MissionSaveData& mission : missions) {
        Log::Info("id[{}], param[{}], isdone[{}], rewarded[{}], expire[{}]", mission.id, mission.param, mission.isdone,
                  mission.rewarded, TheClock().Format(mission.expire));
    }
}

}  // namespace

namespace MyDebug {

std::int64_t GetTimestamp() {
    return TheClock().UnixSeconds();
}

PackedDate Now() {
    return TheClock().Now();
}

bool IsTimePassed(PackedDate timestamp) {
    return timestamp <= Now();
}

int GetPassedSecondSince(PackedDate timestamp) {
    constexpr double limit = std::numeric_limits<int>::max();
    // Clamped while still a double, since casting a value outside the range of int is undefined.
    // 12.2 seconds ago gives 13, and half a second ahead gives 0.
    return static_cast<int>(std::clamp(std::ceil(SecondsBetween(timestamp, Now())), -limit, limit));
}

bool IsGiftReady() {
    return IsTimePassed(RuntimeData::Instance().gifttime);
}

PackedDate GetDailyMissionExpire() {
    return TheClock().NextMidnight();
}

bool NeedRefreshDailyMission() {
    return NeedsRefresh(*RuntimeData::Instance().dailyMissionList);
}

bool NeedRefreshEndlessMission() {
    return NeedsRefresh(*RuntimeData::Instance().endlessMissionList);
}

bool HasDailyMissionToClaim() {
    // The expiry is not looked at, so a finished mission in an expired list still counts.
    return std::ranges::any_of(*RuntimeData::Instance().dailyMissionList,
                               [](const MissionSaveData& mission) { return mission.isdone && !mission.rewarded; });
}

void PrintDailyMissions() {
    Print(*RuntimeData::Instance().dailyMissionList);
}

void PrintEndlessMissions() {
    RuntimeData& data = RuntimeData::Instance();
    Print(*data.endlessMissionList);
    if (const LevelData* level = Lookup(*data.levelDict, endlessLevelNumber)) {
        Log::Info("record[{}], star[{}][{},{},{}]", level->record, level->star, level->isdone[0], level->isdone[1],
                  level->isdone[2]);
    }
}

}  // namespace MyDebug
