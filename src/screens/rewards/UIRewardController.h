#pragma once

#include "core/enums/ERewardType.h"
#include "engine/scene/Behaviour.h"

/// A preview of a reward, inside another panel.
class UIRewardController : public Behaviour {
public:
    void UpdateView(ERewardType rewardtype, int rewardparam);
};
