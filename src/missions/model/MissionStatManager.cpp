/*
 * Ties the message listeners to the run: RunStart prepares the lists and begins listening, RunEnd
 * stops it. From its creation on, RuntimeData points to the list of completed missions held here.
 */
#include "missions/model/MissionStatManager.h"

#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "missions/model/MissionManager.h"
#include "run/flow/GameManager.h"

AUTHORABLE(MissionStatManager);

void MissionStatManager::Describe(Type<MissionStatManager>& type) {
    type.Field("isAutoStarted", &MissionStatManager::isAutoStarted);
}

void MissionStatManager::OnCreate() {
    Singleton::OnCreate();
    RuntimeData::Instance().runMissions = &completedMissionList;
}

void MissionStatManager::OnDestroy() {
    RuntimeData* data = RuntimeData::Existing();
    // Another instance may have put its own list there meanwhile, and that pointer must stay.
    if (data && data->runMissions == &completedMissionList) data->runMissions = nullptr;
}

void MissionStatManager::OnStart() {
    if (isAutoStarted) RegisterMessages();
}

void MissionStatManager::RunStart() {
    RuntimeData& data = RuntimeData::Instance();
    if (MyDebug::IsEndlessLevel()) {
        data.endlessToday += 1;
    } else {
        completedMissionList.clear();
    }
    // With no live missions, the tutorial's messages raise no run counter.
    if (GameManager::Instance().isTutorial && data.tutFinished == 0) MissionManager::Instance().missionDataList.clear();
    RegisterMessages();
}

void MissionStatManager::RunEnd() {
    UnregisterMessages();
    MissionManager::Instance().SaveMissionData();
}
