#pragma once

#include <deque>

#include "core/enums/ERewardType.h"
#include "ui/panels/UIBase.h"

/// The rewards that wait for their cards. The queue works whether or not the panel is shown, and ends with the scene.
class UIRewardEx : public Panel<UIRewardEx> {
public:
    /// Takes the oldest reward off the queue.
    std::optional<RewardData> GetNextReward();

    std::deque<RewardData> rewardList;
};
