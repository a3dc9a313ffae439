/*
 * Copies the oldest reward before popping it, and answers an empty queue with nullopt.
 */
#include "screens/rewards/UIRewardEx.h"

AUTHORABLE(UIRewardEx);

std::optional<RewardData> UIRewardEx::GetNextReward() {
    if (rewardList.empty()) return std::nullopt;
    const RewardData next = rewardList.front();
    rewardList.pop_front();
    return next;
}
