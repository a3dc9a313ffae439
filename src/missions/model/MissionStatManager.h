#pragma once

#include "core/base/Singleton.h"

/// Turns what it hears on the bus into mission progress and lifetime statistics.
class MissionStatManager : public Singleton<MissionStatManager> {
public:
    static void Describe(Type<MissionStatManager>& type);

    void RunStart();
    void RunEnd();
    void RegisterMessages();
    void UnregisterMessages() { UnlistenAll(); }

    bool isAutoStarted = false;             ///< Listens from the start of the scene, as it does at home.
    std::vector<int> completedMissionList;  ///< The ids of this run's, in the order of their completion.

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
};
