#pragma once

#include "actors/hero/PlayerController.h"
#include "core/events/MsgType.h"
#include "missions/model/MissionManager.h"
#include "run/flow/GameManager.h"

// Short cuts to the end of a run, whatever the level and its missions are.

inline void MeetConditions(MissionData& mission) {
    std::ranges::transform(mission.res->conds, mission.paramlist.begin(), &ResMissionCondition::param);
}

/// Completes the run's first `count` missions.
inline void CompleteMissions(int count) {
    MissionManager& missions = MissionManager::Instance();
    for (int slot = 0; slot < count; ++slot) {
        MeetConditions(missions.missionDataList.at(slot));
        missions.CheckMissionDone(slot, false);
    }
}

inline void CompleteDailyMission(int index) {
    MissionManager& missions = MissionManager::Instance();
    MeetConditions(missions.DailyMissionDataList().at(index));
    missions.CheckMissionDone(index, true);
}

inline void ClearStage() {
    MsgType::StageClear.Broadcast();
}

inline void LoseRun() {
    TheHero().RunoutEnergy(false);
}
