#pragma once

#include <deque>

#include "core/enums/ERewardType.h"
#include "ui/panels/UIBase.h"

/// The rewards that wait for their cards.
class UIRewardEx : public Panel<UIRewardEx> {
public:
    std::deque<RewardData> rewardList;
};
