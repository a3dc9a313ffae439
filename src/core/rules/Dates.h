#pragma once

#include "platform/time/PackedDate.h"

// Dates, and what comes due with them. Packed dates are on the clock that setting the device's date cannot move.
namespace MyDebug {

/// The device's own date, in Unix seconds.
std::int64_t GetTimestamp();
PackedDate Now();
/// Whether a date is now or earlier. 0 has always passed.
bool IsTimePassed(PackedDate timestamp);
/// Rounded up; 0 or less when the date lies ahead.
int GetPassedSecondSince(PackedDate timestamp);

bool IsGiftReady();
/// The next local midnight.
PackedDate GetDailyMissionExpire();
/// Whether there are no daily missions, or only expired ones.
bool NeedRefreshDailyMission();
/// Whether there are no endless missions, or only expired ones.
bool NeedRefreshEndlessMission();
bool HasDailyMissionToClaim();

/// Logs the saved daily missions.
void PrintDailyMissions();
/// Logs the saved endless missions and the endless level's record.
void PrintEndlessMissions();

}  // namespace MyDebug
