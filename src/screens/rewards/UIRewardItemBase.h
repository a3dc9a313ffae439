#pragma once

#include "core/enums/ERewardType.h"
#include "engine/scene/Behaviour.h"

/// A card that presents a reward.
class UIRewardItemBase : public Behaviour {
public:
    /// Shows a card at once. The queued ones follow it, and "RewardOver" follows the last.
    static UIRewardItemBase& Show(ERewardType rewardType, int rewardParam);
};
