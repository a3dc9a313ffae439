#include "core/state/RuntimeData.h"

std::vector<int>& RuntimeData::CompletedMissionList() {
    noMissions.clear();
    return noMissions;
}

void RuntimeData::Save() {}  // RUN
