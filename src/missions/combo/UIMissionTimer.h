#pragma once

#include "core/enums/MissionEnums.h"
#include "engine/scene/Behaviour.h"

class UIMsgText;

/// The countdown of a keep-combo mission, which follows the hero. If it runs out it broadcasts "MissionTimer".
class UIMissionTimer : public Behaviour {
public:
    static void Describe(Type<UIMissionTimer>& type);

    /// Starts a countdown of `time` seconds, which fails when `failMsg` is broadcast.
    static void AddTimer(EMissionConditionType missionType, const Message<>& failMsg, int time);
    void Init(EMissionConditionType type, const Message<>& failMsg, int seconds);
    void OnFail();

private:
    void OnFrame() override;

    Ref<UIMsgText> msg;
    EMissionConditionType missionType = EMissionConditionType::Keep20Combo;
    int time = 60;
    float timer = 60;
    bool isFailed = false;
};
